// The bundled server's XMLTV guides: the demo week in every packing, the
// provider's xmltv.php, the credential-free playlist that points at its guide,
// the generated large guide and the broken guides.
#include "repositories/content/m3u_parser.h"
#include "server_test_util.h"
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <lzma.h>
#include <zlib.h>

using namespace nv;
using namespace nv::test;

namespace {

constexpr qint64 kDay = 86400;
// Requests that carry this moment in their now parameter get a week that doesn't depend on when
// the test runs. It lies 16000 seconds, 4:26:40, after a UTC midnight, and both remainders used
// below, by day and by hour, start from it.
constexpr qint64 kNow = 1798000000;  // a fixed moment, so that runs see the same week

// Truncated is kept apart from Broken so that a gzip stream that merely ends early can be told
// from one whose bytes are wrong.
enum class Unpacked { Complete, Truncated, Broken };

// gzip or xz by the magic bytes, as a client must tell them.
Unpacked unpack(const QByteArray& in, QByteArray& out)
{
    out.clear();
    char buf[65536];
    if (in.startsWith("\x1f\x8b")) {
        z_stream z{};
        // 15 is the largest window, and the added 16 makes zlib expect a gzip header and trailer
        // instead of its own.
        if (inflateInit2(&z, 15 + 16) != Z_OK)
            return Unpacked::Broken;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        z.avail_in = uInt(in.size());
        int r = Z_OK;
        // Z_OK means there may be more, so the loop goes on with an empty buffer. When the input
        // has run out before the end marker, a further call can make no progress and returns
        // Z_BUF_ERROR, which is reported as Truncated.
        while (r == Z_OK) {
            z.next_out = reinterpret_cast<Bytef*>(buf);
            z.avail_out = sizeof buf;
            r = inflate(&z, Z_NO_FLUSH);
            out.append(buf, qsizetype(sizeof buf - z.avail_out));
        }
        inflateEnd(&z);
        return r == Z_STREAM_END ? Unpacked::Complete : (r == Z_BUF_ERROR ? Unpacked::Truncated : Unpacked::Broken);
    }
    // The literal is split because "\xfd7" would be read as one longer hex escape. The length 6 is
    // given because the magic ends in a zero byte, at which a plain C string would stop.
    if (in.startsWith(QByteArray("\xfd" "7zXZ\x00", 6))) {
        lzma_stream x = LZMA_STREAM_INIT;
        if (lzma_stream_decoder(&x, UINT64_MAX, 0) != LZMA_OK)
            return Unpacked::Broken;
        x.next_in = reinterpret_cast<const uint8_t*>(in.data());
        x.avail_in = size_t(in.size());
        lzma_ret r = LZMA_OK;
        while (r == LZMA_OK) {
            x.next_out = reinterpret_cast<uint8_t*>(buf);
            x.avail_out = sizeof buf;
            // LZMA_FINISH says that no input will follow, so a cut xz stream ends in an error
            // instead of waiting for more. That error counts as Broken: only gzip is ever reported
            // as Truncated.
            r = lzma_code(&x, LZMA_FINISH);
            out.append(buf, qsizetype(sizeof buf - x.avail_out));
        }
        lzma_end(&x);
        return r == LZMA_STREAM_END ? Unpacked::Complete : Unpacked::Broken;
    }
    out = in;
    return Unpacked::Complete;
}

// "YYYYMMDDhhmmss +hhmm" as seconds since 1970; -1 when it is no such time.
qint64 xmltvTime(const QString& text)
{
    // The whole text must match: fourteen digits, one space and a signed numeric offset. A missing
    // attribute arrives as an empty string and so gives -1, as does a zone written by name.
    static const QRegularExpression form(QStringLiteral(R"(^(\d{14}) ([+-])(\d\d)(\d\d)$)"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        return -1;
    QDateTime local = QDateTime::fromString(m.captured(1), QStringLiteral("yyyyMMddHHmmss"));
    // setTimeZone keeps the written digits and only changes the zone they are read in, so the time
    // zone of the machine running the test drops out of the result.
    local.setTimeZone(QTimeZone::utc());
    // Local time minus offset is UTC: for "20240101120000 +0200" the offset is 7200, and the
    // result is the second at which UTC reads 10:00.
    const int offset = (m.captured(3).toInt() * 3600 + m.captured(4).toInt() * 60) * (m.captured(2) == "-" ? -1 : 1);
    return local.toSecsSinceEpoch() - offset;
}

// Times are seconds since 1970. A time that xmltvTime could not read is kept as -1, so that tests
// can ask for exactly that.
struct Programme {
    qint64 start = 0;
    qint64 stop = 0;
    QString title;
};

struct Guide {
    QString error;
    QStringList channelIds;
    QHash<QString, QString> displayName;  // channel id -> first display name
    // Keyed by the channel attribute of the programme itself, whether or not a channel element
    // declares that id, and kept in document order.
    QHash<QString, QList<Programme>> programmes;
    int programmeCount = 0;
};

QString attr(const QXmlStreamReader& r, const char* name)
{
    return r.attributes().value(QLatin1String(name)).toString();
}

// One forward pass over the document. Two variables carry the state between elements: the id of
// the latest channel or programme, and the programme being filled. A programme enters the guide at
// its title, so one without a title is neither listed nor counted.
Guide read(const QByteArray& xml)
{
    Guide g;
    QXmlStreamReader r(xml);
    QString channel;
    Programme p;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        const auto name = r.name();
        if (name == u"channel") {
            channel = attr(r, "id");
            g.channelIds.append(channel);
        } else if (name == u"display-name" && !g.displayName.contains(channel)) {
            // readElementText moves the reader on to the end tag, so the text can be taken just
            // once. The condition above keeps the first display name and lets later ones pass
            // unread.
            g.displayName.insert(channel, r.readElementText());
        } else if (name == u"programme") {
            channel = attr(r, "channel");
            // The title stays empty here, as it comes in a child element of its own, read after
            // this one.
            p = {xmltvTime(attr(r, "start")), xmltvTime(attr(r, "stop")), {}};
        } else if (name == u"title") {
            p.title = r.readElementText();
            g.programmes[channel].append(p);
            ++g.programmeCount;
        }
    }
    // A syntax error also ends the loop above, since atEnd is then true. What was read before it
    // stays in the guide, so callers check error before they trust the counts.
    if (r.hasError())
        g.error = r.errorString();
    return g;
}

QByteArray fetch(const LocalServer& server, const QString& path, int* status = nullptr)
{
    const auto reply = server.get(path, {}, 60000);
    if (status)
        *status = reply.status;
    return reply.body;
}

// The query is put behind the now parameter and must therefore start with "&". For example, ".gz"
// with "&format=xz" gives /xmltv/demo.xml.gz?now=1798000000&format=xz.
QString demoGuide(const char* ending = "", const QString& query = {})
{
    return QStringLiteral("/xmltv/demo.xml%1?now=%2%3").arg(QLatin1String(ending)).arg(kNow).arg(query);
}

TEST(Xmltv, DemoGuideCoversAWeekEachWayWithTheProviderProgrammes)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    // The server's own clock, so that the per-channel answer below lies in the same week.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QString provider = QStringLiteral("/xmltv.php?username=%1&password=%2&now=%3")
                                 .arg(LocalServer::kDemoUser, LocalServer::kDemoPassword).arg(now);
    int status = 0;
    const QByteArray xml = fetch(server, provider, &status);
    ASSERT_EQ(status, 200);
    const Guide g = read(xml);
    ASSERT_TRUE(g.error.isEmpty()) << g.error.toStdString();
    ASSERT_EQ(g.channelIds.size(), 30);
    EXPECT_EQ(g.channelIds.first(), "ch1.nuvarro");
    EXPECT_EQ(g.displayName.value("ch1.nuvarro"), "===== NEWS =====");
    for (const QString& id : g.channelIds) {
        const auto& list = g.programmes.value(id);
        ASSERT_FALSE(list.isEmpty()) << id.toStdString();
        // The order of the list isn't assumed: the earliest start and the latest stop are searched
        // for, and each programme is checked for a positive length on the way.
        qint64 first = list.first().start, last = list.first().stop;
        for (const Programme& p : list) {
            ASSERT_GT(p.stop, p.start) << id.toStdString();
            first = std::min(first, p.start);
            last = std::max(last, p.stop);
        }
        // The guide must reach seven days back and seven ahead, with three hours of tolerance at
        // either end, since programmes need not start or stop exactly on the border.
        EXPECT_LE(first, now - 7 * kDay + 3 * 3600) << id.toStdString();
        EXPECT_GE(last, now + 7 * kDay - 3 * 3600) << id.toStdString();
        // Two programmes an hour for fourteen days are 672, and 40 more are allowed. A count of
        // 712 or above would point to repeated or far too short programmes.
        EXPECT_LT(list.size(), 14 * 24 * 2 + 40) << id.toStdString();
    }

    // The per-channel answer lists the same programmes at the same times.
    const QJsonArray listings =
        jsonOf(server.get(playerApi("get_simple_data_table") + "&stream_id=5")).object().value("epg_listings").toArray();
    ASSERT_FALSE(listings.isEmpty());
    // Stream 5 of the player API and guide channel ch5.nuvarro are the same channel, so the start
    // time serves as the key between the two answers.
    QHash<qint64, QString> byStart;
    for (const Programme& p : g.programmes.value("ch5.nuvarro"))
        byStart.insert(p.start, p.title);
    int compared = 0;
    for (const QJsonValue& v : listings) {
        const QJsonObject o = v.toObject();
        const qint64 start = o.value("start_timestamp").toString().toLongLong();
        if (start < now - 6 * kDay || start > now + 6 * kDay)
            continue;  // a second may have passed between the two requests
        ASSERT_TRUE(byStart.contains(start)) << start;
        EXPECT_EQ(byStart.value(start), QString::fromUtf8(QByteArray::fromBase64(o.value("title").toString().toLatin1())));
        ++compared;
    }
    // Without this the loop could skip each listing as out of range and still pass. An unreadable
    // start_timestamp becomes 0 and is skipped too, so a change of that field's form would show up
    // here.
    EXPECT_GT(compared, 50);
}

TEST(Xmltv, PackingsCarryTheSameGuide)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    const QByteArray plain = fetch(server, demoGuide());
    ASSERT_TRUE(plain.startsWith("<?xml"));
    struct Form {
        const char* ending;
        const char* query;
        QByteArray magic;
    };
    // The last case names .gz in the path but asks for xz: the format parameter wins over the
    // ending. The third shows that the parameter is enough on its own.
    const Form forms[] = {{".gz", "", "\x1f\x8b"}, {".xz", "", QByteArray("\xfd" "7zXZ", 5)},
                          {"", "&format=gz", "\x1f\x8b"}, {".gz", "&format=xz", QByteArray("\xfd" "7zXZ", 5)}};
    for (const Form& f : forms) {
        const QString path = demoGuide(f.ending, QLatin1String(f.query));
        const auto reply = server.get(path, {}, 60000);
        ASSERT_EQ(reply.status, 200) << path.toStdString();
        // The magic is checked apart from unpack, which would accept an unpacked guide as Complete
        // too.
        EXPECT_TRUE(reply.body.startsWith(f.magic)) << path.toStdString();
        QByteArray out;
        EXPECT_EQ(unpack(reply.body, out), Unpacked::Complete) << path.toStdString();
        EXPECT_EQ(out, plain) << path.toStdString();
    }
}

TEST(Xmltv, ProviderGuideChecksTheAccount)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    struct Case {
        QString path;
        int status;
    };
    // The statuses tell the reasons apart: 401 for a wrong or missing password, 403 for the
    // expired account and 404 for the eternal one. The second path shows that a prefix and a
    // doubled slash still reach the guide.
    const Case cases[] = {
        {"/xmltv.php?username=demo&password=demo1234", 200},
        {"/sub//xmltv.php?username=demo&password=demo1234", 200},
        {"/xmltv.php?username=shaped&password=shaped", 200},
        {"/xmltv.php?username=demo&password=wrong", 401},
        {"/xmltv.php", 401},
        {"/xmltv.php?username=expired&password=expired", 403},
        {"/xmltv.php?username=eternal&password=eternal", 404},
    };
    for (const Case& c : cases) {
        int status = 0;
        const QByteArray body = fetch(server, c.path, &status);
        EXPECT_EQ(status, c.status) << c.path.toStdString();
        if (c.status == 200) {
            EXPECT_TRUE(body.contains("<channel id=\"ch30.nuvarro\">")) << c.path.toStdString();
        }
    }
    // Credentials never reach the request log in the clear.
    const QJsonArray seen = server.requests("/xmltv.php");
    // An empty log would let the loop below pass without having looked at anything.
    ASSERT_FALSE(seen.isEmpty());
    for (const QJsonValue& v : seen)
        EXPECT_FALSE(v.toObject().value("target").toString().contains("demo1234"));
}

// The plain playlist names its guide, and each way of finding a channel in
// it has channels that need it; one channel's shift puts its times right.
TEST(Xmltv, PlaylistGuideMatchesEveryWay)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    const CatalogueLists lists = parseM3uText(fetch(server, "/m3u/demo.m3u"));
    ASSERT_EQ(lists.guideSources, QStringList{server.baseUrl() + "/xmltv/demo.xml.gz"});
    // Every one of these channels ends up in exactly one of the four counters below, so byId,
    // byTvgName, byName and none add up to 31.
    ASSERT_EQ(lists.channels.size(), 31);

    QByteArray xml;
    ASSERT_EQ(unpack(fetch(server, demoGuide(".gz")), xml), Unpacked::Complete);
    const Guide g = read(xml);
    ASSERT_TRUE(g.error.isEmpty());
    // Both guides are asked for the same moment, so their programmes can be compared second by
    // second.
    const Guide provider = read(fetch(server, QStringLiteral("/xmltv.php?username=demo&password=demo1234&now=%1").arg(kNow)));

    // Guide names are compared without regard to case and with underscores read as spaces, so
    // "News_One" equals "news one". The string is taken by value because replace changes it in
    // place.
    const auto fold = [](QString s) { return s.replace(QLatin1Char('_'), QLatin1Char(' ')).toCaseFolded(); };
    int byId = 0, byTvgName = 0, byName = 0, none = 0, shifted = 0;
    for (const ChannelPtr& c : lists.channels) {
        QString found;
        for (const QString& id : g.channelIds) {
            if (!c->epgChannelId().isEmpty() && id.compare(c->epgChannelId(), Qt::CaseInsensitive) == 0)
                found = id;
        }
        // The ways are tried in a fixed order: guide id, then tvg-name, then the channel's own
        // name. A later one is tried only when the earlier found nothing, so each channel is
        // counted under the first way that fits.
        if (!found.isEmpty()) {
            ++byId;
        } else {
            for (const QString& id : g.channelIds) {
                if (!c->tvgName().isEmpty() && fold(g.displayName.value(id)) == fold(c->tvgName()))
                    found = id;
            }
            if (!found.isEmpty()) {
                ++byTvgName;
            } else {
                for (const QString& id : g.channelIds) {
                    if (g.displayName.value(id).compare(c->name(), Qt::CaseInsensitive) == 0)
                        found = id;
                }
                found.isEmpty() ? ++none : ++byName;
            }
        }
        if (found.isEmpty())
            continue;
        // Once shifted, the playlist's guide has the provider's times.
        const qint64 shift = qint64(c->tvgShiftHours().value_or(0) * 3600);
        // A comparison counts as 0 or 1 here. The hours were multiplied before the cast to whole
        // seconds, so a shift of 1.5 hours would be 5400 and not 3600.
        shifted += shift != 0;
        const auto mine = g.programmes.value(found);
        const auto theirs = provider.programmes.value(found);
        // This must stop the test on a difference, because the loop below uses the same index for
        // both lists.
        ASSERT_EQ(mine.size(), theirs.size()) << found.toStdString();
        for (qsizetype i = 0; i < mine.size(); ++i) {
            EXPECT_EQ(mine[i].start + shift, theirs[i].start) << found.toStdString();
            EXPECT_EQ(mine[i].title, theirs[i].title);
        }
    }
    EXPECT_GE(byId, 15);
    EXPECT_GE(byTvgName, 4);
    EXPECT_GE(byName, 4);
    EXPECT_EQ(none, 1);  // the HLS channel has no guide
    EXPECT_EQ(shifted, 1);
}

TEST(Xmltv, GeneratedGuideFollowsItsParameters)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    // Rounding down to the UTC midnight gives 1797984000, the value that the first programme of
    // every channel is compared with below.
    const QString query = QStringLiteral("?channels=100&days=2&start=%1").arg(kNow - kNow % kDay);
    const QByteArray xml = fetch(server, "/xmltv/generated.xml" + query);
    EXPECT_EQ(fetch(server, "/xmltv/generated.xml" + query), xml);  // the same bytes every time
    const Guide g = read(xml);
    ASSERT_TRUE(g.error.isEmpty()) << g.error.toStdString();
    ASSERT_EQ(g.channelIds.size(), 100);
    EXPECT_TRUE(g.channelIds.contains("gen97&co.nuvarro"));  // decoded from "&amp;"
    // Between 20 and 32 programmes per channel and day, so between 4000 and 6400 in all, or an
    // average length of 45 to 72 minutes.
    EXPECT_GT(g.programmeCount, 100 * 2 * 20);
    EXPECT_LT(g.programmeCount, 100 * 2 * 32);
    // Together these checks say that each channel fills the two days exactly: it begins at the
    // start, ends at the end, and has no gap or overlap between.
    for (const auto& list : g.programmes) {
        EXPECT_EQ(list.first().start, kNow - kNow % kDay);
        EXPECT_EQ(list.last().stop, kNow - kNow % kDay + 2 * kDay);
        for (qsizetype i = 1; i < list.size(); ++i)
            EXPECT_EQ(list[i].start, list[i - 1].stop);
    }
    QByteArray unpacked;
    // The same buffer can be used for both packings because unpack empties it first.
    EXPECT_EQ(unpack(fetch(server, "/xmltv/generated.xml.gz" + query), unpacked), Unpacked::Complete);
    EXPECT_EQ(unpacked, xml);
    EXPECT_EQ(unpack(fetch(server, "/xmltv/generated.xml.xz" + query), unpacked), Unpacked::Complete);
    EXPECT_EQ(unpacked, xml);

    // Channels only.
    const Guide empty = read(fetch(server, "/xmltv/generated.xml?channels=1000&days=0"));
    EXPECT_EQ(empty.channelIds.size(), 1000);
    EXPECT_EQ(empty.programmeCount, 0);

    // Its playlist points at it and names every channel by its guide id.
    const CatalogueLists lists = parseM3uText(fetch(server, "/xmltv/generated.m3u" + query));
    ASSERT_EQ(lists.channels.size(), 100);
    ASSERT_EQ(lists.guideSources.size(), 1);
    // The playlist hands its own parameters on to the guide's address. Otherwise a player would
    // load a guide with other channels or days than the playlist has.
    EXPECT_TRUE(lists.guideSources[0].startsWith(server.baseUrl() + "/xmltv/generated.xml.gz?channels=100&days=2&start="));
    for (qsizetype i = 0; i < lists.channels.size(); ++i)
        EXPECT_EQ(lists.channels[i]->epgChannelId(), g.channelIds[i]);

    int status = 0;
    // Zero channels are refused while zero days were accepted above. Text where a number is
    // expected gives 400 as well, rather than a default.
    fetch(server, "/xmltv/generated.xml?channels=0", &status);
    EXPECT_EQ(status, 400);
    fetch(server, "/xmltv/generated.xml?days=x", &status);
    EXPECT_EQ(status, 400);
}

TEST(Xmltv, BrokenGuides)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    const QString now = QStringLiteral("?now=%1").arg(kNow);

    QByteArray out;
    EXPECT_EQ(unpack(fetch(server, "/xmltv/bad/truncated.xml.gz" + now), out), Unpacked::Truncated);
    // The cut guide must still yield its beginning but not its closing tag, which proves that the
    // cut lies inside the document.
    EXPECT_FALSE(out.isEmpty());
    EXPECT_FALSE(out.contains("</tv>"));

    const QByteArray bomb = fetch(server, "/xmltv/bad/bomb.xml");
    // The small size shows that the entities are sent unexpanded; they would grow only in a
    // parser. This guide and the next are checked as raw bytes and are not given to read().
    EXPECT_LT(bomb.size(), 4096);
    EXPECT_TRUE(bomb.contains("<!ENTITY lol9 \"&lol8;&lol8;"));
    EXPECT_TRUE(fetch(server, "/xmltv/bad/external-entity.xml").contains("SYSTEM \"file:///etc/passwd\""));

    // Not UTF-8 where it says so.
    const QByteArray bytes = fetch(server, "/xmltv/bad/bad-bytes.xml");
    // In UTF-8 the byte E9 opens a sequence of three bytes, and a space can't continue it. That
    // makes the text invalid although the header declares UTF-8.
    EXPECT_TRUE(bytes.contains("Caf\xE9 Latin"));
    EXPECT_TRUE(bytes.contains("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded = utf8.decode(bytes);
    // The decoder notes an error only while decoding, so the call above is needed even though its
    // text isn't used.
    EXPECT_TRUE(utf8.hasError());
    const Guide latin = read(fetch(server, "/xmltv/bad/latin1.xml"));
    EXPECT_TRUE(latin.error.isEmpty());
    EXPECT_EQ(latin.displayName.value("latin1.nuvarro"), QString::fromUtf8("Café Latin"));

    const Guide times = read(fetch(server, "/xmltv/bad/bad-times.xml" + now));
    ASSERT_TRUE(times.error.isEmpty()) << times.error.toStdString();
    // The programmes of all channels are put into one table by title. A repeated title would
    // overwrite the earlier one, so the count of 18 at the end also shows that the titles are
    // distinct.
    QHash<QString, Programme> byTitle;
    for (const auto& list : times.programmes)
        for (const Programme& p : list)
            byTitle.insert(p.title, p);
    // The full hour before kNow is 1797998400, 1600 seconds earlier, and the well-formed programme
    // starts an hour before that.
    const qint64 hour = kNow - kNow % 3600;
    EXPECT_EQ(byTitle.value("Well formed").start, hour - 3600);
    EXPECT_LT(byTitle.value("Stop before start").stop, byTitle.value("Stop before start").start);
    // A missing stop and an unreadable one look alike after reading: both are -1.
    EXPECT_EQ(byTitle.value("No stop").stop, -1);
    EXPECT_EQ(byTitle.value("Not a time").start, -1);
    EXPECT_EQ(byTitle.value("Zone by name").start, -1);
    EXPECT_TRUE(times.programmes.contains("nobody.nuvarro"));
    // The ampersand must be escaped inside an XML attribute, so finding the plain character here
    // shows that the reader decoded it.
    EXPECT_TRUE(times.programmes.contains("bt&3.nuvarro"));
    EXPECT_EQ(byTitle.size(), 18);

    int status = 0;
    fetch(server, "/xmltv/bad/none.xml", &status);
    EXPECT_EQ(status, 404);
}

}  // namespace
