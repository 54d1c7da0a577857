// Time texts of the guide and the clock.
#include "models/program_model.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include <QLocale>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

using namespace nv;

TEST(GuideTimes, TimeStrFromSeconds)
{
    struct Case { qint64 s; const char* text; };
    // 3725 is 1 * 3600 + 2 * 60 + 5, shown as "01 : 02 : 05". The hour part appears from 3600 on
    // and grows past two digits instead of wrapping, and negative input is shown as zero.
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
    // Plain text has to come back untouched, because the guide reader itself supplies "Unknown" as
    // a title. That word has seven characters, not a multiple of four, and "Evening news" contains
    // a space.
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
    // Declared before the storage, so the directory outlives it and is removed last.
    QTemporaryDir dir;
    appValues().storagePath = dir.path();
    StorageRepository storage;
    ASSERT_TRUE(QCoro::waitFor(storage.initCoreStorage()));
    UtilRepository util(storage, {});
    // A default-constructed QLocale copies the current default, so it has to be taken before the
    // next line replaces it.
    const QLocale saved;
    // Month names and the AM/PM marker come from the locale; fixing it keeps "Mar" and "PM" the
    // same on every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    struct Case { const char* setting; bool date; const char* pattern; const char* shown; };
    // Just the exact text "24-hour" selects the 24-hour clock. An empty setting, or "24 hour"
    // without the hyphen, falls back to the 12-hour one.
    const Case cases[] = {
        {"", false, "hh:mm a", "09:05 PM"},
        {"12-hour", false, "hh:mm a", "09:05 PM"},
        {"24-hour", false, "HH:mm", "21:05"},
        {"", true, "MMM dd . hh:mm a", "Mar 05 . 09:05 PM"},
        {"24-hour", true, "MMM dd . HH:mm", "Mar 05 . 21:05"},
        {"24 hour", false, "hh:mm a", "09:05 PM"},
    };
    // An evening hour, so the two clocks give different texts: 09:05 PM against 21:05.
    const QDateTime at(QDate(2024, 3, 5), QTime(21, 5));
    for (const Case& c : cases) {
        // The same util object serves all the cases, so the setting has to be read on each call
        // and not kept from construction.
        storage.saveCoreData(UtilRepository::TIME_FORMAT_KEY, QString::fromLatin1(c.setting));
        const DateTimePattern p = util.getTimeFormat(c.date);
        EXPECT_EQ(p.pattern(), QString::fromLatin1(c.pattern)) << c.setting;
        EXPECT_EQ(p.format(at), QString::fromLatin1(c.shown)) << c.setting;
    }

    storage.saveCoreData(UtilRepository::TIME_FORMAT_KEY, QString());
    // Takes epoch seconds as text and shows them in local time under the same setting; text that
    // isn't a number gives an empty string.
    EXPECT_EQ(util.getProgramTime(QString::number(at.toSecsSinceEpoch())), QStringLiteral("09:05 PM"));
    EXPECT_EQ(util.getProgramTime(QStringLiteral("soon")), QString());
    // The AM/PM marker is the default locale's own.
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
    EXPECT_EQ(util.getProgramTime(QString::number(at.toSecsSinceEpoch())), QStringLiteral("09:05 오후"));
    // The default locale belongs to the whole process, so tests that run later would otherwise see
    // the Korean one.
    QLocale::setDefault(saved);
}

TEST(GuideTimes, ProgrammesReadTheirTimesOnce)
{
    struct Case {
        const char* start;
        const char* stop;
        qint64 startSeconds;
        qint64 stopSeconds;
    };
    // Minus one marks a time that can't be read. Signs, fractions, hex prefixes and stray letters
    // are refused, even where a general number parser would take them, as with "+1700000000".
    // Start and stop are judged separately: an empty start leaves the stop readable.
    const Case cases[] = {
        {"1700000000", "1700003600", 1700000000, 1700003600},
        {" 1700000000 ", "1700003600\n", 1700000000, 1700003600},  // blanks around are allowed
        {"", "1700003600", -1, 1700003600},
        {"soon", "17000036OO", -1, -1},
        {"-60", "1.5", -1, -1},
        {"+1700000000", "0x10", -1, -1},
    };
    for (const Case& c : cases) {
        // Text takes an explicit length, so it has to match the literal exactly, blanks and line
        // break included.
        const ProgramModel p({.startTimestamp = Text(c.start, uint32_t(std::strlen(c.start))),
                              .stopTimestamp = Text(c.stop, uint32_t(std::strlen(c.stop)))});
        EXPECT_EQ(p.startSeconds(), c.startSeconds) << c.start;
        EXPECT_EQ(p.stopSeconds(), c.stopSeconds) << c.stop;
        // The static parser must agree with the value the model reports.
        EXPECT_EQ(ProgramModel::parseTimestamp(QString::fromLatin1(c.start)), c.startSeconds) << c.start;
    }
}

TEST(GuideTimes, OnAirIsStrictlyBetweenStartAndStop)
{
    const ProgramModel p({.startTimestamp = Text("1000", 4), .stopTimestamp = Text("2000", 4)});
    struct Case {
        qint64 now;
        bool onAir;
    };
    // Both ends are excluded: for 1000 to 2000 the on-air seconds run from 1001 to 1999.
    // Back-to-back programmes are thus never on air together, but neither is on air in the second
    // they share.
    const Case cases[] = {{999, false}, {1000, false}, {1001, true}, {1999, true}, {2000, false}, {2001, false}};
    for (const Case& c : cases)
        EXPECT_EQ(p.isOnAir(c.now), c.onAir) << c.now;
    // Without both times nothing is ever on air.
    const ProgramModel open({.startTimestamp = Text("1000", 4), .stopTimestamp = Text("", 0)});
    // The empty stop reads as -1, and 1500 is not before that.
    EXPECT_FALSE(open.isOnAir(1500));
}

TEST(GuideTimes, OneClockRuleForEveryScreen)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // A one-digit hour, so the leading zero is checked on both clocks.
    const QDateTime at(QDate(2024, 3, 5), QTime(9, 7));
    struct Case {
        bool h24;
        bool date;
        const char* shown;
    };
    const Case cases[] = {
        {false, false, "09:07 AM"},
        {true, false, "09:07"},
        {false, true, "Mar 05 . 09:07 AM"},
        {true, true, "Mar 05 . 09:07"},
    };
    for (const Case& c : cases) {
        // A date-time and its epoch seconds must give the same text, which holds because
        // formatEpoch reads the seconds in the local zone, where this date-time was made.
        EXPECT_EQ(ClockFormat::format(at, c.h24, c.date), QString::fromLatin1(c.shown));
        EXPECT_EQ(ClockFormat::formatEpoch(at.toSecsSinceEpoch(), c.h24, c.date), QString::fromLatin1(c.shown));
    }
    QLocale::setDefault(saved);
}
