// The programme guide: reading the provider's listings and the on-air test.
#include "repositories/content/program_guide.h"
#include "repositories/util/util_repository.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace nv;

namespace {

// Formats in the machine's local zone, the same zone the reader assumes, so the epochs used in the
// tests are not tied to one time zone.
QString wallClock(qint64 epoch) { return QDateTime::fromSecsSinceEpoch(epoch).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// One listing entry from local epoch seconds.
QJsonObject entry(const char* id, qint64 start, qint64 stop, QJsonValue archive = QJsonValue::Undefined,
                  QJsonValue title = QStringLiteral("VGl0bGU="))
{
    QJsonObject o{{"id", id}, {"start", wallClock(start)}, {"end", wallClock(stop)}, {"description", "RGVzYw=="}};
    // Undefined leaves the key out altogether, which is not the same as 0 or null; the "none"
    // entry in the archive case depends on it.
    if (!archive.isUndefined())
        o.insert("has_archive", archive);
    if (!title.isUndefined())
        o.insert("title", title);
    return o;
}

QByteArray listings(const QJsonArray& entries) { return QJsonDocument(QJsonObject{{"epg_listings", entries}}).toJson(); }

// A missing programme list looks the same as an empty one here, so callers check has_value()
// first.
QStringList ids(const ProgramGuide& g)
{
    QStringList out;
    for (const ProgramPtr& p : g.programs.value_or(ProgramList()))
        out << p->id();
    return out;
}

QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(NV_TEST_DATA "/provider/shaped/") + QString::fromLatin1(name));
    // Empty bytes are not JSON, so a fixture that can't be opened shows up as an answer without a
    // guide.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(ProgramGuide, OnAirIsStrictAndTheFirstOverlapWins)
{
    // Integer division drops the seconds, for example 125 / 60 * 60 = 120. The value is passed to
    // the reader as its "now", so the real clock moving on during the test changes nothing.
    const qint64 now = QDateTime::currentSecsSinceEpoch() / 60 * 60;
    struct Case { const char* name; QJsonArray entries; bool onlyArchived; const char* current; QStringList listed; };
    // In the first case now is both the stop of "a" and the start of "b", so neither counts;
    // moving the boundary one second later puts "a" on air. The catch-up case shows that the
    // archive filter shortens the list but not the search for the current programme: "b" is left
    // out and still current. Archive flags count as the number 1 or the text "1".
    const Case cases[] = {
        {"started exactly now is not on air", {entry("a", now - 600, now), entry("b", now, now + 600)}, false, "", {"a", "b"}},
        {"inside", {entry("a", now - 600, now + 1), entry("b", now + 1, now + 600)}, false, "a", {"a", "b"}},
        {"first of two overlapping", {entry("a", now - 600, now + 600), entry("b", now - 60, now + 60)}, false, "a", {"a", "b"}},
        {"catch-up list leaves the live one out", {entry("a", now - 1200, now - 600, 1), entry("b", now - 600, now + 600, 0)},
         true, "b", {"a"}},
        {"archive flags", {entry("n1", 0, 60, 1), entry("s1", 0, 60, "1"), entry("n0", 0, 60, 0), entry("s0", 0, 60, "0"),
                           entry("none", 0, 60)},
         true, "", {"n1", "s1"}},
    };
    for (const Case& c : cases) {
        const ProgramGuide g = readProgramGuide(listings(c.entries), now, 0, c.onlyArchived);
        ASSERT_TRUE(g.programs.has_value()) << c.name;
        EXPECT_EQ(ids(g), c.listed) << c.name;
        // No current programme is turned into an empty string, which Qt compares equal to the ""
        // in the table.
        EXPECT_EQ(g.currentProgram ? QString(g.currentProgram->id()) : QString(), QString::fromLatin1(c.current)) << c.name;
    }
}

TEST(ProgramGuide, TimestampsAreLocalWallClockPlusOffset)
{
    const QDateTime start(QDate(2018, 8, 25), QTime(20, 0));
    // The numeric id is expected as text, the null title as "Unknown", and "start_timestamp" is
    // there to be ignored: the expected times follow from "start" and "end" alone.
    const QJsonArray entries{QJsonObject{{"id", 7}, {"start", "2018-08-25 20:00:00"}, {"end", "2018-08-25 21:45:30"},
                                         {"description", ""}, {"title", QJsonValue::Null}, {"start_timestamp", "1"}}};
    for (qint64 offset : {0, 3600, -7200}) {
        const ProgramGuide g = readProgramGuide(listings(entries), 0, offset, false);
        ASSERT_EQ(g.programs->size(), 1);
        const ProgramPtr& p = g.programs->first();
        EXPECT_EQ(QString(p->startTimestamp()), QString::number(start.toSecsSinceEpoch() + offset));
        // 20:00:00 to 21:45:30 is 105 minutes and 30 seconds, so 105 * 60 + 30 = 6330. The offset
        // is added to both ends, which leaves the length unchanged.
        EXPECT_EQ(QString(p->stopTimestamp()), QString::number(start.toSecsSinceEpoch() + 6330 + offset));
        EXPECT_EQ(QString(p->id()), QStringLiteral("7"));
        EXPECT_EQ(QString(p->title()), QStringLiteral("Unknown"));
    }
}

TEST(ProgramGuide, UnusableAnswersGiveNoGuide)
{
    const qint64 now = 1'700'000'000;
    // Each broken entry starts as a valid one with a single thing altered, so a rejection can be
    // put down to that change.
    QJsonObject noDescription = entry("a", now, now + 60);
    noDescription.remove("description");
    QJsonObject numberDescription = entry("a", now, now + 60);
    numberDescription.insert("description", 5);
    QJsonObject badDate = entry("a", now, now + 60);
    // Only the T between date and time departs from the accepted form.
    badDate.insert("start", "2018-08-25T20:00:00");
    QJsonObject noEnd = entry("a", now, now + 60);
    noEnd.remove("end");
    struct Case { const char* name; QByteArray body; };
    // The first case puts a valid entry before the bad one: one unreadable entry costs the whole
    // guide, not just itself.
    const Case cases[] = {
        {"bad date", listings({entry("ok", now, now + 60), badDate})},
        {"no end", listings({noEnd})},
        {"missing description", listings({noDescription})},
        {"description not a text", listings({numberDescription})},
        {"no listings", R"({"user_info":{}})"},
        {"bare list", "[]"},
        {"listings not a list", R"({"epg_listings":{}})"},
        {"not JSON", "<html>"},
        {"entry not an object", R"({"epg_listings":[1]})"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(readProgramGuide(c.body, now, 0, false).isEmpty()) << c.name;
    // An empty listing is a guide without programmes, not a failure.
    const ProgramGuide empty = readProgramGuide(fixture("get_simple_data_table.empty.json"), now, 0, false);
    // This is what separates the two outcomes: a failed read has no list at all, while an empty
    // listing has a list of size zero.
    ASSERT_TRUE(empty.programs.has_value());
    EXPECT_TRUE(empty.programs->isEmpty());
}

TEST(ProgramGuide, ShapedCaptureReadsWhole)
{
    // With the archive filter off, all three programmes are listed, including the second, which
    // has no archive.
    const ProgramGuide g = readProgramGuide(fixture("get_simple_data_table.json"), 0, 0, false);
    ASSERT_EQ(g.programs.value_or(ProgramList()).size(), 3);
    // The guide keeps titles in their base64 form, so whoever displays them has to decode them.
    // The third title checks text beyond ASCII.
    EXPECT_EQ(UtilRepository::decodeBase64(g.programs->at(0)->title()), QStringLiteral("Sky Sports News"));
    EXPECT_EQ(UtilRepository::decodeBase64(g.programs->at(2)->title()), QStringLiteral("Сегодня вечером"));
    EXPECT_TRUE(g.programs->at(0)->hasArchive());
    EXPECT_FALSE(g.programs->at(1)->hasArchive());
}

TEST(ProgramGuide, WallClockPattern)
{
    EXPECT_EQ(parseLocalWallClock(QStringLiteral("2018-08-25 20:00:00")),
              QDateTime(QDate(2018, 8, 25), QTime(20, 0)).toSecsSinceEpoch());
    // The variants lack seconds, have a one-digit month, or name an hour or day that doesn't
    // exist. The last has 19 characters, as many as a valid text, so checking the length alone
    // would let it through.
    for (const char* bad : {"2018-08-25 20:00", "2018-8-25 20:00:00", "2018-08-25 25:00:00", "2018-02-30 20:00:00",
                            "", "2018-08-25  20:00:0"})
        EXPECT_FALSE(parseLocalWallClock(QString::fromLatin1(bad)).has_value()) << bad;
}
