// The catch-up panel's day grouping and duration texts, over small
// hand-made guides in the local time zone.
#include "reply/reply_days.h"
#include <QDateTime>
#include <QJsonObject>
#include <QLocale>
#include <gtest/gtest.h>

using namespace nv;

namespace {

qint64 at(const QDate& day, int hour, int minute = 0)
{
    return QDateTime(day, QTime(hour, minute)).toSecsSinceEpoch();
}

ProgramPtr programme(const QString& id, qint64 start, qint64 stop)
{
    return ProgramModel::fromJson(QJsonObject{{"id", id},
                                              {"title", id},
                                              {"start_timestamp", QString::number(start)},
                                              {"stop_timestamp", QString::number(stop)},
                                              {"description", ""},
                                              {"has_archive", 1}});
}

QStringList ids(const ProgramList& list)
{
    QStringList out;
    for (const ProgramPtr& p : list)
        out << p->id().toString();
    return out;
}

}  // namespace

TEST(ReplyDays, DurationText)
{
    const struct {
        qint64 seconds;
        const char* text;
    } cases[] = {
        {0, ""}, {59, ""}, {60, "1min"}, {3000, "50min"}, {6300, "1h 45min"}, {7200, "2h "}, {3659, "1h "},
        {100 * 3600 + 60, "100h 1min"}, {-5, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplyDays::durationText(c.seconds).toStdString(), c.text) << c.seconds;
}

// Three days of programmes; "night" starts before the third day's midnight
// and runs into it.
TEST(ReplyDays, OpeningDayAndTheProgrammeOnAirAcrossMidnight)
{
    const QDate d1(2026, 3, 10), d2 = d1.addDays(1), d3 = d1.addDays(2);
    const ProgramList guide{
        programme("d1-a", at(d1, 9), at(d1, 10)),
        programme("d1-b", at(d1, 20), at(d1, 21)),
        programme("d2-a", at(d2, 8), at(d2, 9)),
        programme("night", at(d2, 23, 30), at(d3, 3)),
        programme("d3-ident", at(d3, 3), at(d3, 3) + 45),
        programme("d3-a", at(d3, 3) + 45, at(d3, 5)),
    };
    const QStringList days{d1.toString("yyyy-MM-dd"), d2.toString("yyyy-MM-dd"), d3.toString("yyyy-MM-dd")};
    EXPECT_EQ(ReplyDays::days(guide), days);

    const struct {
        const char* name;
        qint64 now;
        int day;
        QStringList shown;
    } cases[] = {
        // Today has programmes: its tab opens, with the overnight one still on air.
        {"today, overnight on air", at(d3, 1), 2, {"night", "d3-ident", "d3-a"}},
        // Overnight programme over: today's programmes only.
        {"today, overnight over", at(d3, 6), 2, {"d3-ident", "d3-a"}},
        // Today is an earlier day of the list.
        {"today is the first day", at(d1, 22), 0, {"d1-a", "d1-b"}},
        // No programme today: the first day opens.
        {"no programme today", at(d3.addDays(3), 12), 0, {"d1-a", "d1-b"}},
    };
    for (const auto& c : cases) {
        const ReplyDays::Opening o = ReplyDays::open(guide, c.now);
        EXPECT_EQ(o.days, days) << c.name;
        EXPECT_EQ(o.dayIndex, c.day) << c.name;
        EXPECT_EQ(ids(o.programs), c.shown) << c.name;
    }
    // Choosing a tab lists what starts on that day, without the programme on air.
    EXPECT_EQ(ids(ReplyDays::programsOfDay(guide, days[2])), (QStringList{"d3-ident", "d3-a"}));
    EXPECT_EQ(ids(ReplyDays::programsOfDay(guide, days[1])), (QStringList{"d2-a", "night"}));
}

// Tab texts follow the interface language (the default locale).
TEST(ReplyDays, DayLabelsInTheInterfaceLanguage)
{
    const QLocale before;
    struct Case {
        QLocale locale;
        const char* day;
        const char* label;
    } const cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "2026-12-15", "Tue 15 Dec"},
        {QLocale(QLocale::German, QLocale::Germany), "2026-12-13", "So. 13 Dez."},
        {QLocale(QLocale::English, QLocale::UnitedStates), "not a day", "not a day"},
    };
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(ReplyDays::label(QString::fromLatin1(c.day)).toStdString(), c.label) << c.day;
    }
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const QString arabic = ReplyDays::label(QStringLiteral("2026-12-15"));
    EXPECT_FALSE(arabic.isEmpty());
    EXPECT_NE(arabic, QStringLiteral("Tue 15 Dec"));
    QLocale::setDefault(before);
}

TEST(ReplyDays, NoProgrammes)
{
    const ReplyDays::Opening o = ReplyDays::open({}, QDateTime::currentSecsSinceEpoch());
    EXPECT_TRUE(o.days.isEmpty());
    EXPECT_EQ(o.dayIndex, -1);
    EXPECT_TRUE(o.programs.isEmpty());
}
