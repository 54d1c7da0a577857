// The guide import over real files into a real database: matching, offsets,
// bad programmes, keeping the old guide, damaged files, the worker thread.
#include "guide/guide_database.h"
#include "guide/guide_importer.h"
#include "guide/guide_refresher.h"
#include "guide/guide_service.h"
#include "guide_fixtures.h"
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nv::guide;
using namespace nv::guide::test;

namespace {

class GuideImportTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString db() const { return dir.filePath(QStringLiteral("guide.sqlite")); }
    QString file(const QString& name, const QByteArray& data)
    {
        const QString p = dir.filePath(name);
        EXPECT_TRUE(writeFile(p, data));
        return p;
    }
    ImportResult import(const PlaylistGuideInput& in, qint64 now = kNow)
    {
        GuideImporter imp(db(), in, ImportWindow{now, 7, 7});
        EXPECT_TRUE(imp.begin());
        for (const QString& s : in.sources)
            imp.importFile(s, s);
        return imp.finish();
    }
    std::optional<GuideProgramme> onAir(const QString& id, qint64 at, qint64 offset = 0)
    {
        GuideDatabase d;
        EXPECT_TRUE(d.open(db()));
        return d.onAir(id, at, offset);
    }
    QList<GuideProgramme> all(const QString& id)
    {
        GuideDatabase d;
        EXPECT_TRUE(d.open(db()));
        return d.programmes(id, kNow - 30 * 86400, kNow + 30 * 86400, 0);
    }
};

// Two channels with an hour-long programme each at kNow and kNow + 1 h.
QByteArray simpleGuide(const QByteArray& titlePrefix = "Show")
{
    QByteArray body = channelXml("one.uk", {"One"}) + channelXml("two.uk", {"Two"});
    for (const char* ch : {"one.uk", "two.uk"})
        for (int h = 0; h < 2; ++h)
            body += programmeXml({ch, kNow + h * 3600, kNow + (h + 1) * 3600,
                                  titlePrefix + ' ' + ch + ' ' + QByteArray::number(h)});
    return xmltv(body);
}

}  // namespace

TEST_F(GuideImportTest, SourceKindsReadAlike)
{
    const QByteArray doc = simpleGuide();
    // Plain, gzip and xz, named misleadingly: the bytes decide.
    for (const auto& [name, data] : {std::pair{"a.gz", doc}, std::pair{"b.xml", gzip(doc)}, std::pair{"c.xml", xz(doc)},
                                     std::pair{"d.xml", gzip(doc.left(200)) + gzip(doc.mid(200))}}) {
        SCOPED_TRACE(name);
        QFile::remove(db());
        PlaylistGuideInput in;
        in.channels = {channel("0", "One", "one.uk"), channel("1", "Two", "two.uk")};
        in.sources = {file(QString::fromLatin1(name), data)};
        const ImportResult r = import(in);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        ASSERT_EQ(r.sources.size(), 1);
        EXPECT_EQ(r.sources[0].channels, 2);
        EXPECT_EQ(r.sources[0].programmes, 4);
        EXPECT_EQ(r.sources[0].matched, 2);
        const auto p = onAir(QStringLiteral("1"), kNow + 60);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->title, QStringLiteral("Show two.uk 0"));
        EXPECT_EQ(p->start, kNow);
        EXPECT_EQ(p->stop, kNow + 3600);
    }
}

struct MatchCase {
    const char* what;
    PlaylistChannel channel;
    int expectedGuide;  // index into the guide's channels, -1: none
};

class MatchingTest : public GuideImportTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(MatchingTest, Passes)
{
    // Guide channels, in file order: 0 "bbc1.uk" "BBC One"; 1 "news" "Sky_News"; 2 "x" "BBC One HD".
    QByteArray body = channelXml("BBC1.uk", {"BBC One"}) + channelXml("news", {"Sky News Intl", "Sky_News"})
                      + channelXml("x", {"bbc one hd"}) + channelXml("a&amp;e", {"A and E"});
    const QByteArray ids[] = {"BBC1.uk", "news", "x", "a&amp;e"};
    for (int i = 0; i < 4; ++i)
        body += programmeXml({ids[i], kNow, kNow + 3600, "P" + QByteArray::number(i)});
    PlaylistGuideInput in;
    in.channels = {GetParam().channel};
    in.sources = {file(QStringLiteral("g.xml"), xmltv(body))};
    const ImportResult r = import(in);
    const int expected = GetParam().expectedGuide;
    if (expected < 0) {
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(QStringLiteral("no channel")));
        return;
    }
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const auto p = onAir(GetParam().channel.id, kNow + 10);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->title, QStringLiteral("P%1").arg(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Guide, MatchingTest,
    ::testing::Values(
        MatchCase{"id ignoring case", channel("7", "Whatever", "bbc1.UK"), 0},
        MatchCase{"id with an entity", channel("7", "Whatever", "A&E"), 3},
        MatchCase{"tvg-name, underscore as space", channel("7", "Whatever", {}, "sky news"), 1},
        MatchCase{"tvg-name, space as underscore", channel("7", "Whatever", {}, "SKY_NEWS_INTL"), 1},
        MatchCase{"name ignoring case", channel("7", "BBC ONE HD"), 2},
        MatchCase{"id beats an earlier name match", channel("7", "BBC One", "x"), 2},
        MatchCase{"id beats tvg-name", channel("7", "Whatever", "news", "BBC One"), 1},
        MatchCase{"tvg-name beats the name", channel("7", "Sky News Intl", {}, "BBC_One"), 0},
        MatchCase{"unknown id falls to the name", channel("7", "bbc one", "nothing"), 0},
        MatchCase{"nothing matches", channel("7", "Other", "other", "Other"), -1}),
    [](const auto& info) {
        QString n = QString::fromLatin1(info.param.what);
        n.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
        return n.toStdString();
    });

TEST_F(GuideImportTest, ManualMappingWinsAndCountsPerSource)
{
    const QString a = file(QStringLiteral("a.xml"), simpleGuide("A"));
    const QString b = file(QStringLiteral("b.xml"), simpleGuide("B"));
    PlaylistGuideInput in;
    in.channels = {channel("0", "One", "one.uk"), channel("1", "Two", "two.uk"), channel("2", "Three")};
    in.sources = {a, b};
    ImportResult r = import(in);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.sources.size(), 2);
    EXPECT_EQ(r.sources[0].matched, 2);  // the first source wins ties
    EXPECT_EQ(r.sources[1].matched, 0);
    EXPECT_EQ(r.matchedChannels, 2);
    {
        GuideDatabase d;
        ASSERT_TRUE(d.open(db()));
        // Channel 0 takes the second source's "two.uk"; channel 2 has no match of its own.
        ASSERT_TRUE(d.setManualMapping(QStringLiteral("0"), b, QStringLiteral("TWO.uk")));
        ASSERT_TRUE(d.setManualMapping(QStringLiteral("2"), a, QStringLiteral("one.uk")));
        EXPECT_EQ(d.guideChannels(QStringLiteral("two")).size(), 2);
    }
    r = import(in);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.sources[0].matched, 2);
    EXPECT_EQ(r.sources[1].matched, 1);
    EXPECT_EQ(onAir(QStringLiteral("0"), kNow + 10)->title, QStringLiteral("B two.uk 0"));
    EXPECT_EQ(onAir(QStringLiteral("1"), kNow + 10)->title, QStringLiteral("A two.uk 0"));
    EXPECT_EQ(onAir(QStringLiteral("2"), kNow + 10)->title, QStringLiteral("A one.uk 0"));
}

struct OffsetCase {
    const char* what;
    const char* zone;                    // the guide's offset on its times
    std::optional<double> channelShift;  // tvg-shift on the channel
    std::optional<double> headerShift;   // tvg-shift on the header
    qint64 globalOffset;                 // seconds
    qint64 expectedShift;                // start - kNow after all of it
};

class OffsetTest : public GuideImportTest, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(OffsetTest, Rules)
{
    const OffsetCase& c = GetParam();
    // The programme's wall clock reads kNow's UTC time in its own zone.
    const QByteArray wall = QDateTime::fromSecsSinceEpoch(kNow, QTimeZone::utc()).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    const QByteArray stop = QDateTime::fromSecsSinceEpoch(kNow + 3600, QTimeZone::utc()).toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    const QByteArray body = channelXml("c", {"C"}) + "<programme start=\"" + wall + ' ' + c.zone + "\" stop=\"" + stop + ' '
                            + c.zone + "\" channel=\"c\"><title>T</title></programme>\n";
    PlaylistGuideInput in;
    in.channels = {channel("0", "C", "c", {}, c.channelShift)};
    in.headerShiftHours = c.headerShift;
    in.sources = {file(QStringLiteral("g.xml"), xmltv(body))};
    ASSERT_TRUE(import(in).ok);
    GuideDatabase d;
    ASSERT_TRUE(d.open(db()));
    const auto list = d.programmes(QStringLiteral("0"), kNow - 86400, kNow + 86400, c.globalOffset);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].start - kNow, c.expectedShift);
    EXPECT_EQ(list[0].stop - list[0].start, 3600);
}

INSTANTIATE_TEST_SUITE_P(
    Guide, OffsetTest,
    ::testing::Values(
        OffsetCase{"utc", "+0000", {}, {}, 0, 0},
        OffsetCase{"guide plus one hour", "+0100", {}, {}, 0, -3600},
        OffsetCase{"guide minus five thirty", "-0530", {}, {}, 0, 5 * 3600 + 1800},
        OffsetCase{"guide Z", "Z", {}, {}, 0, 0},
        OffsetCase{"guide named zone in winter", "Europe/Berlin", {}, {}, 0, -3600},
        OffsetCase{"unknown zone read as utc", "Mars/Olympus", {}, {}, 0, 0},
        OffsetCase{"channel shift two hours", "+0000", 2.0, {}, 0, 7200},
        OffsetCase{"channel shift minus one and a half", "+0000", -1.5, {}, 0, -5400},
        OffsetCase{"header shift is the default", "+0000", {}, 1.0, 0, 3600},
        OffsetCase{"channel shift beats the header", "+0000", -2.0, 1.0, 0, -7200},
        OffsetCase{"global offset with the header", "+0000", {}, 1.0, 1800, 5400},
        OffsetCase{"global offset with the channel", "+0100", 0.5, 3.0, -3600, -3600 + 1800 - 3600}),
    [](const auto& info) {
        QString n = QString::fromLatin1(info.param.what);
        n.replace(QLatin1Char(' '), QLatin1Char('_'));
        return n.toStdString();
    });

TEST_F(GuideImportTest, FailedRefreshKeepsTheOldGuide)
{
    PlaylistGuideInput in;
    in.channels = {channel("0", "One", "one.uk")};
    in.sources = {file(QStringLiteral("g.xml"), simpleGuide("Old"))};
    ASSERT_TRUE(import(in).ok);

    const QByteArray fresh = gzip(simpleGuide("New"));
    struct Bad {
        const char* what;
        QByteArray data;
        const char* error;
    };
    const Bad cases[] = {
        {"truncated gzip", fresh.left(fresh.size() / 2), "ends too early"},
        {"truncated xz", xz(simpleGuide("New")).chopped(20), "xz"},
        {"cut XML", simpleGuide("New").left(300), "not valid XML"},
        {"not XML", QByteArray("<html><body>Forbidden</body>"), "not valid XML"},
        {"empty", QByteArray(), "empty"},
        {"no channel matches", xmltv(channelXml("z", {"Z"}) + programmeXml({"z", kNow, kNow + 60, "New"})), "no channel"},
    };
    for (const Bad& b : cases) {
        SCOPED_TRACE(b.what);
        writeFile(in.sources[0], b.data);
        const ImportResult r = import(in);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(QLatin1String(b.error))) << r.error.toStdString();
        const auto p = onAir(QStringLiteral("0"), kNow + 10);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->title, QStringLiteral("Old one.uk 0"));
    }
    // A missing file fails alike; a good one replaces the old guide.
    PlaylistGuideInput missing = in;
    missing.sources = {dir.filePath(QStringLiteral("nothing.xml"))};
    EXPECT_FALSE(import(missing).ok);
    writeFile(in.sources[0], fresh);
    ASSERT_TRUE(import(in).ok);
    EXPECT_EQ(onAir(QStringLiteral("0"), kNow + 10)->title, QStringLiteral("New one.uk 0"));
    EXPECT_EQ(all(QStringLiteral("0")).size(), 2);
}

TEST_F(GuideImportTest, BadProgrammesAreMendedOrDropped)
{
    const qint64 h = 3600;
    QByteArray body = channelXml("c", {"C"});
    body += programmeXml({"c", kNow - 10 * 86400, kNow - 10 * 86400 + h, "Too old"});
    body += programmeXml({"c", kNow, kNow - h, "Stops before it starts"});
    body += programmeXml({"c", kNow, kNow, "No length"});
    body += programmeXml({"c", kNow, 0, "No stop"});
    body += programmeXml({"c", kNow + h, kNow + 4 * h, "Long"});
    body += programmeXml({"c", kNow + 2 * h, kNow + 3 * h, "Overlapping"});
    body += programmeXml({"c", kNow + 2 * h, kNow + 3 * h, "Same start"});
    body += programmeXml({"unknown", kNow, kNow + h, "Unknown channel"});
    body += programmeXml({"c", kNow + 20 * 86400, kNow + 20 * 86400 + h, "Too far ahead"});
    body += programmeXml({"c", kNow + 5 * h, 0, "Last without stop"});
    body += "<programme stop=\"20260101000000\" channel=\"c\"><title>No start</title></programme>\n";
    body += "<programme start=\"garbage\" channel=\"c\"><title>Bad start</title></programme>\n";
    PlaylistGuideInput in;
    in.channels = {channel("0", "C", "c")};
    in.sources = {file(QStringLiteral("g.xml"), xmltv(body))};
    const ImportResult r = import(in);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const QList<GuideProgramme> list = all(QStringLiteral("0"));
    QStringList got;
    for (const GuideProgramme& p : list)
        got << QStringLiteral("%1 %2-%3").arg(p.title).arg((p.start - kNow) / 60).arg((p.stop - kNow) / 60);
    const QStringList expected = {
        QStringLiteral("No stop 0-60"),       QStringLiteral("Long 60-120"),
        QStringLiteral("Same start 120-180"), QStringLiteral("Last without stop 300-360"),
    };
    EXPECT_EQ(got, expected) << got.join(QLatin1String(", ")).toStdString();
    // The channel with no <channel> element is listed, without programmes kept.
    GuideDatabase d;
    ASSERT_TRUE(d.open(db()));
    EXPECT_EQ(d.guideChannels().size(), 2);
}

TEST_F(GuideImportTest, ManyChannelsWithoutProgrammes)
{
    QByteArray body;
    body.reserve(100000 * 90);
    for (int i = 0; i < 100000; ++i)
        body += channelXml("ch" + QByteArray::number(i), {"Channel " + QByteArray::number(i)});
    body += programmeXml({"ch99999", kNow, kNow + 3600, "Only one"});
    PlaylistGuideInput in;
    in.channels = {channel("0", "channel 99999"), channel("1", "Nothing")};
    in.sources = {file(QStringLiteral("g.xml.gz"), gzip(xmltv(body)))};
    const ImportResult r = import(in);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.sources[0].channels, 100000);
    EXPECT_EQ(r.sources[0].programmes, 1);
    EXPECT_EQ(r.matchedChannels, 1);
    EXPECT_EQ(onAir(QStringLiteral("0"), kNow + 1)->title, QStringLiteral("Only one"));
    EXPECT_FALSE(onAir(QStringLiteral("1"), kNow + 1));
}

TEST_F(GuideImportTest, DamagedFileIsSetAsideAndRebuilt)
{
    ASSERT_TRUE(writeFile(db(), QByteArray(8192, 'x')));
    GuideDatabase d;
    ASSERT_TRUE(d.open(db()));
    EXPECT_EQ(d.generation(), 0);
    EXPECT_TRUE(QFileInfo::exists(db() + QStringLiteral(".damaged")));
    d.close();
    PlaylistGuideInput in;
    in.channels = {channel("0", "One", "one.uk")};
    in.sources = {file(QStringLiteral("g.xml"), simpleGuide())};
    ASSERT_TRUE(import(in).ok);
    EXPECT_EQ(QFileInfo(db()).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_TRUE(onAir(QStringLiteral("0"), kNow + 1));
}

TEST_F(GuideImportTest, NowNextAndSearch)
{
    PlaylistGuideInput in;
    in.channels = {channel("0", "One", "one.uk"), channel("1", "Two", "two.uk"), channel("2", "None")};
    in.sources = {file(QStringLiteral("g.xml"), simpleGuide("Évening News"))};
    ASSERT_TRUE(import(in).ok);
    GuideDatabase d;
    ASSERT_TRUE(d.open(db()));
    const auto nn = d.nowAndNext({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}, kNow + 5, 0);
    EXPECT_EQ(nn.size(), 2);
    EXPECT_EQ(nn.value(QStringLiteral("0")).now->title, QStringLiteral("Évening News one.uk 0"));
    EXPECT_EQ(nn.value(QStringLiteral("0")).next->title, QStringLiteral("Évening News one.uk 1"));
    // The strict on-air test: nothing is on air at the very second a programme starts.
    EXPECT_FALSE(d.onAir(QStringLiteral("0"), kNow, 0));
    const auto found = d.searchTitles(QStringLiteral("even"), kNow, kNow + 86400, 0);
    EXPECT_EQ(found.size(), 4);
    EXPECT_EQ(d.searchTitles(QStringLiteral("evening two"), kNow, kNow + 86400, 0).size(), 2);
    EXPECT_EQ(d.searchTitles(QStringLiteral("\" OR *"), kNow, kNow + 86400, 0).size(), 0);
}

// Short prefixes are answered from prefix indexes, longer ones by walking
// the terms: every length must find exactly the titles that have a word
// starting with it, ignoring case and accents.
TEST_F(GuideImportTest, SearchFindsEveryPrefixLength)
{
    const QList<QByteArray> titles = {"Documentary Hour", "Documents of Time", "DOCUMENTARIES tonight",
                                      "Évening documentarian", "Ночь кино", "Ночной эфир", "Talk", "Talkative people",
                                      "Underdocumented"};
    QByteArray body = channelXml("one.uk", {"One"});
    for (qsizetype i = 0; i < titles.size(); ++i)
        body += programmeXml({"one.uk", kNow + i * 600, kNow + (i + 1) * 600, titles[i]});
    PlaylistGuideInput in;
    in.channels = {channel("0", "One", "one.uk")};
    in.sources = {file(QStringLiteral("g.xml"), xmltv(body))};
    ASSERT_TRUE(import(in).ok);
    GuideDatabase d;
    ASSERT_TRUE(d.open(db()));
    const auto plain = [](const QString& s) {
        return s.normalized(QString::NormalizationForm_D).remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
    };
    const auto expected = [&](const QString& prefix) {
        QStringList out;
        for (const QByteArray& t : titles) {
            const QString title = QString::fromUtf8(t);
            for (const QString& word : plain(title).split(QLatin1Char(' ')))
                if (word.startsWith(plain(prefix), Qt::CaseInsensitive)) {
                    out << title;
                    break;
                }
        }
        return out;
    };
    for (const char* word : {"documentaries", "documentarian", "ночной", "talkative", "evening"}) {
        const QString w = QString::fromUtf8(word);
        for (qsizetype n = 1; n <= w.size(); ++n) {
            const QString prefix = w.left(n);
            QStringList found;
            for (const GuideProgramme& p : d.searchTitles(prefix, kNow, kNow + 86400, 0))
                found << p.title;
            EXPECT_EQ(found, expected(prefix)) << prefix.toStdString();
        }
    }
    EXPECT_EQ(d.searchTitles(QStringLiteral("DOCUMENTAR hour"), kNow, kNow + 86400, 0).size(), 1);
    EXPECT_EQ(d.searchTitles(QStringLiteral("hour documentary"), kNow, kNow + 86400, 0).size(), 1);
    EXPECT_EQ(d.searchTitles(QStringLiteral("documentaryx"), kNow, kNow + 86400, 0).size(), 0);
}

// Now and next are kept per channel for as long as they hold: asked moment
// after moment (forwards, backwards, with shifts and offsets), a database
// that has answered before must say what a freshly opened one says.
TEST_F(GuideImportTest, NowNextKeptAnswersEqualFreshOnes)
{
    QByteArray body = channelXml("one.uk", {"One"}) + channelXml("two.uk", {"Two"});
    // One: back to back, then a gap, then a programme without a stop.
    body += programmeXml({"one.uk", kNow, kNow + 600, "A"}) + programmeXml({"one.uk", kNow + 600, kNow + 1200, "B"})
            + programmeXml({"one.uk", kNow + 1800, kNow + 2400, "C"}) + programmeXml({"one.uk", kNow + 3000, 0, "D"});
    // Two: overlapping and starting together.
    body += programmeXml({"two.uk", kNow + 300, kNow + 1500, "E"}) + programmeXml({"two.uk", kNow + 300, kNow + 900, "F"})
            + programmeXml({"two.uk", kNow + 900, kNow + 2000, "G"});
    PlaylistGuideInput in;
    in.channels = {channel("0", "One", "one.uk"), channel("1", "Two", "two.uk"), channel("2", "One shifted", "one.uk")};
    in.channels[2].tvgShiftHours = 1.0;
    in.sources = {file(QStringLiteral("g.xml"), xmltv(body))};
    ASSERT_TRUE(import(in).ok);
    const QStringList ids = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    const auto text = [](const QHash<QString, NowNext>& all) {
        QStringList out;
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            const auto one = [](const std::optional<GuideProgramme>& p) {
                return p ? QStringLiteral("%1 %2-%3 %4").arg(p->title).arg(p->start).arg(p->stop).arg(p->channelId)
                         : QStringLiteral("-");
            };
            out << it.key() + QLatin1Char(':') + one(it->now) + QLatin1Char('/') + one(it->next);
        }
        out.sort();
        return out.join(QLatin1Char(' '));
    };
    GuideDatabase kept;
    ASSERT_TRUE(kept.open(db()));
    QList<qint64> moments;
    for (qint64 t = kNow - 4000; t <= kNow + 8000; t += 150)
        moments << t;
    for (qint64 t = kNow + 8000; t >= kNow - 4000; t -= 299)
        moments << t;
    for (qint64 t : {kNow + 300, kNow + 299, kNow + 301, kNow + 600, kNow + 601, kNow + 900, kNow + 901, kNow + 1200})
        moments << t;
    for (qint64 offset : {qint64(0), qint64(-3600)}) {
        for (qint64 t : moments) {
            GuideDatabase fresh;
            ASSERT_TRUE(fresh.open(db()));
            EXPECT_EQ(text(kept.nowAndNext(ids, t, offset)).toStdString(), text(fresh.nowAndNext(ids, t, offset)).toStdString())
                << "at " << t - kNow << " offset " << offset;
        }
    }
}

TEST_F(GuideImportTest, ServiceImportsOnItsThreadAndQueuesRefreshes)
{
    PlaylistGuideInput in;
    in.channels = {channel("0", "One", "one.uk")};
    in.sources = {file(QStringLiteral("g.xml"), simpleGuide("First"))};
    GuideService service;
    ASSERT_TRUE(service.openDatabase(db()));
    service.setClock([] { return kNow; });
    QSignalSpy done(&service, &GuideService::importFinished);
    service.refresh(in);
    EXPECT_TRUE(service.isImporting());
    // A second refresh while the first runs waits for it.
    const QString second = file(QStringLiteral("h.xml"), simpleGuide("Second"));
    PlaylistGuideInput in2 = in;
    in2.sources = {second};
    service.refresh(in2);
    ASSERT_TRUE(done.wait(60000));
    if (done.size() < 2) {
        ASSERT_TRUE(done.wait(60000));
    }
    EXPECT_TRUE(done.at(0).at(0).value<ImportResult>().ok);
    EXPECT_TRUE(done.at(1).at(0).value<ImportResult>().ok);
    EXPECT_EQ(service.onAir(QStringLiteral("0"), kNow + 1)->title, QStringLiteral("Second one.uk 0"));
    service.setGlobalOffsetSeconds(1800);
    EXPECT_EQ(service.onAir(QStringLiteral("0"), kNow + 1800 + 1)->start, kNow + 1800);
}

TEST_F(GuideImportTest, RefreshFollowsTheUpdatePeriodAndReload)
{
    PlaylistGuideInput in;
    in.channels = {channel("0", "One", "one.uk")};
    in.sources = {file(QStringLiteral("g.xml"), simpleGuide())};
    GuideService service;
    ASSERT_TRUE(service.openDatabase(db()));
    qint64 clock = kNow;
    service.setClock([&clock] { return clock; });
    GuideRefresher refresher(service, nullptr);  // the default period: a day
    refresher.setClock([&clock] { return clock; });
    QSignalSpy done(&service, &GuideService::importFinished);

    refresher.catalogueLoaded(in);  // no guide yet
    ASSERT_TRUE(service.isImporting());
    ASSERT_TRUE(done.wait(60000));
    clock = kNow + 3600;
    refresher.catalogueLoaded(in);  // an hour later: still fresh
    EXPECT_FALSE(service.isImporting());
    refresher.forceNextRefresh();  // Reload
    refresher.catalogueLoaded(in);
    ASSERT_TRUE(service.isImporting());
    ASSERT_TRUE(done.wait(60000));
    clock = kNow + 3600 + 86400;  // a day after the last import
    refresher.catalogueLoaded(in);
    ASSERT_TRUE(service.isImporting());
    ASSERT_TRUE(done.wait(60000));
    EXPECT_EQ(done.size(), 3);
    EXPECT_EQ(service.database().importedAt(), kNow + 3600 + 86400);
}

// The grid's batch read: every asked channel that has a guide, each with its
// own shift, programmes overlapping the range only (a programme that ends at
// the range's start, or starts at its end, is not in it), as the single
// channel read gives them.
TEST_F(GuideImportTest, ProgrammesOfSeveralChannelsAtOnce)
{
    PlaylistGuideInput in;
    in.channels = {channel("0", "One", "one.uk"), channel("1", "Two", "two.uk", {}, 1.0),
                   channel("2", "None", "none.uk")};
    in.sources = {file(QStringLiteral("g.xml"), simpleGuide())};
    ASSERT_TRUE(import(in).ok);
    GuideDatabase d;
    ASSERT_TRUE(d.open(db()));
    const QStringList ids = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0")};
    struct Case {
        const char* name;
        qint64 from, to;
        int one, two;  // programmes of channel 0 and of channel 1 (shifted by an hour)
    };
    for (const Case& c : {Case{"whole day", kNow - 86400, kNow + 86400, 2, 2},
                          Case{"first hour", kNow, kNow + 3600, 1, 0},
                          Case{"second hour", kNow + 3600, kNow + 7200, 1, 1},
                          Case{"across a boundary", kNow + 3599, kNow + 3601, 2, 1},
                          Case{"after all", kNow + 3 * 3600, kNow + 4 * 3600, 0, 0},
                          Case{"empty range", kNow + 60, kNow + 60, 0, 0}}) {
        SCOPED_TRACE(c.name);
        const auto got = d.programmesFor(ids, c.from, c.to, 0);
        EXPECT_FALSE(got.contains(QStringLiteral("2")));
        EXPECT_EQ(got.value(QStringLiteral("0")).size(), c.one);
        EXPECT_EQ(got.value(QStringLiteral("1")).size(), c.two);
        for (const QString& id : {QStringLiteral("0"), QStringLiteral("1")}) {
            const QList<GuideProgramme> single = d.programmes(id, c.from, c.to, 0);
            const QList<GuideProgramme> batch = got.value(id);
            ASSERT_EQ(batch.size(), c.from < c.to ? single.size() : 0);
            for (int i = 0; i < batch.size(); ++i) {
                EXPECT_EQ(batch[i].start, single[i].start);
                EXPECT_EQ(batch[i].title, single[i].title);
                EXPECT_EQ(batch[i].channelId, id);
            }
        }
    }
    // The global offset moves every channel alike.
    const auto moved = d.programmesFor({QStringLiteral("0")}, kNow + 1800, kNow + 1801, 1800);
    ASSERT_EQ(moved.value(QStringLiteral("0")).size(), 1);
    EXPECT_EQ(moved.value(QStringLiteral("0"))[0].start, kNow + 1800);
}
