// Time texts of the guide and the clock.
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nv;

TEST(GuideTimes, TimeStrFromSeconds)
{
    struct Case { qint64 s; const char* text; };
    const Case cases[] = {
        {0, "00 : 00"},          {59, "00 : 59"},           {60, "01 : 00"},
        {3599, "59 : 59"},       {3600, "01 : 00 : 00"},    {3725, "01 : 02 : 05"},
        {359999, "99 : 59 : 59"}, {360000, "100 : 00 : 00"}, {-5, "00 : 00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UtilRepository::getTimeStrFromSeconds(c.s), QString::fromLatin1(c.text)) << c.s;
}

TEST(GuideTimes, DecodeBase64)
{
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"SGVsbG8=", "Hello"},
        {"0J3QvtCy0L7RgdGC0Lg=", "Новости"},
        {"zpXOuc60zq7Pg861zrnPgg==", "Ειδήσεις"},
        {"", ""},
        // not base64 holding UTF-8: shown as it is
        {"Unknown", "Unknown"},
        {"Evening news", "Evening news"},
        {"/w==", "/w=="},  // one byte 0xFF: not UTF-8
    };
    for (const Case& c : cases)
        EXPECT_EQ(UtilRepository::decodeBase64(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(GuideTimes, PatternsFollowTheClockSetting)
{
    QTemporaryDir dir;
    appValues().storagePath = dir.path();
    StorageRepository storage;
    ASSERT_TRUE(QCoro::waitFor(storage.initCoreStorage()));
    UtilRepository util(storage, {});
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    struct Case { const char* setting; bool date; const char* pattern; const char* shown; };
    const Case cases[] = {
        {"", false, "hh:mm a", "09:05 PM"},
        {"12-hour", false, "hh:mm a", "09:05 PM"},
        {"24-hour", false, "HH:mm", "21:05"},
        {"", true, "MMM dd . hh:mm a", "Mar 05 . 09:05 PM"},
        {"24-hour", true, "MMM dd . HH:mm", "Mar 05 . 21:05"},
        {"24 hour", false, "hh:mm a", "09:05 PM"},
    };
    const QDateTime at(QDate(2024, 3, 5), QTime(21, 5));
    for (const Case& c : cases) {
        storage.saveCoreData(UtilRepository::TIME_FORMAT_KEY, QString::fromLatin1(c.setting));
        const DateTimePattern p = util.getTimeFormat(c.date);
        EXPECT_EQ(p.pattern(), QString::fromLatin1(c.pattern)) << c.setting;
        EXPECT_EQ(p.format(at), QString::fromLatin1(c.shown)) << c.setting;
    }

    storage.saveCoreData(UtilRepository::TIME_FORMAT_KEY, QString());
    EXPECT_EQ(util.getProgramTime(QString::number(at.toSecsSinceEpoch())), QStringLiteral("09:05 PM"));
    EXPECT_EQ(util.getProgramTime(QStringLiteral("soon")), QString());
    // The AM/PM marker is the default locale's own.
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
    EXPECT_EQ(util.getProgramTime(QString::number(at.toSecsSinceEpoch())), QStringLiteral("09:05 오후"));
    QLocale::setDefault(saved);
}
