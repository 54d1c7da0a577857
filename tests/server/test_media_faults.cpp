// Streams and the fault switches tests rely on.
#include "server_test_util.h"
#include <QElapsedTimer>

using nv::test::LocalServer;
using namespace nv::test;

// The live half bounds how many bytes arrive within a fixed reading time; the file half compares a
// ranged answer with the same bytes cut out of a full download.
TEST(Media, LiveStreamsRunAtRealTimeAndFilesServeRanges)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    // The last argument is how many seconds the probe reads, so endedByServer must stay false: the
    // probe stops first, not the server.
    const auto live = server.probeStream("/live/demo/demo1234/1.ts", 4.0);
    EXPECT_EQ(live.status, 200);
    EXPECT_FALSE(live.endedByServer);
    EXPECT_LT(live.firstByteAt, 1.0);
    // An MPEG-TS packet is 188 bytes and starts with 0x47. Finding it at 0 and again at 188 shows
    // that the stream begins on a packet boundary. The second check needs at least 189 bytes in
    // head.
    EXPECT_EQ(live.head.at(0), 0x47);
    EXPECT_EQ(live.head.at(188), 0x47);
    // About two seconds up front, then real time: 4 s of reading gives ~6 s of a ~80 KB/s stream.
    EXPECT_GT(live.bytes, 300000);
    // At about 80 KB/s, 800000 bytes are ten seconds of stream, so a server that sent as fast as
    // the socket takes it would break this limit. The lower limit, 300000, is under four seconds'
    // worth.
    EXPECT_LT(live.bytes, 800000);

    const auto whole = server.get("/media/movie.mkv");
    ASSERT_EQ(whole.status, 200);
    const auto part = server.get("/movie/demo/demo1234/10002.mkv", {{"Range", "bytes=1000-1999"}});
    EXPECT_EQ(part.status, 206);
    // Both ends of a byte range are inclusive: 1000-1999 is 1000 bytes, hence mid(1000, 1000) and
    // not 999.
    EXPECT_EQ(part.body, whole.body.mid(1000, 1000));
    EXPECT_EQ(part.header("Content-Range"), "bytes 1000-1999/" + QByteArray::number(whole.body.size()));
    EXPECT_EQ(server.get("/movie/demo/demo1234/5.mkv").status, 404);  // not a movie id
}

namespace {

// The first PTS (90 kHz) in an MPEG-TS body, or -1.
qint64 firstPts(const QByteArray& ts)
{
    // Steps in whole packets from offset 0 and never searches for the sync byte, so the body must
    // start on a packet boundary. A shorter rest at the end is ignored.
    for (qsizetype at = 0; at + 188 <= ts.size(); at += 188) {
        const auto* p = reinterpret_cast<const unsigned char*>(ts.constData() + at);
        // 0x40 marks a packet in which a new payload unit starts; a PES header can only be at the
        // front of such a packet.
        if (!(p[1] & 0x40))
            continue;
        // The payload follows the 4-byte packet header, or the adaptation field if there is one.
        // That field's length byte does not count itself: with p[3] = 0x30 and p[4] = 7, pes
        // becomes 4 + 1 + 7 = 12.
        qsizetype pes = 4;
        if ((p[3] >> 4) & 2)
            pes += 1 + p[4];
        // The bounds test has to come first, because p[4] can push pes past the packet. 14 bytes
        // are the 9 fixed header bytes plus the 5 of the PTS. The 00 00 01 prefix rules out tables
        // such as the PAT, and 0x80 says that a PTS is present.
        if (pes + 14 > 188 || p[pes] != 0 || p[pes + 1] != 0 || p[pes + 2] != 1 || !(p[pes + 7] & 0x80))
            continue;
        const unsigned char* t = p + pes + 9;
        // The 33 bits are stored as 3, 15 and 15 with a marker bit after each group, which the
        // masks and the last shift drop. Bytes 21 00 37 77 41 (hex) give 54 << 14 = 884736, 119 <<
        // 7 = 15232 and 65 >> 1 = 32, together 900000, or ten seconds. An int would be too narrow
        // for the top bits.
        return (qint64(t[0] & 0x0e) << 29) | (qint64(t[1]) << 22) | (qint64(t[2] & 0xfe) << 14) | (qint64(t[3]) << 7)
            | (qint64(t[4]) >> 1);
    }
    // A real PTS is never negative, so callers can tell this result apart.
    return -1;
}

}  // namespace

TEST(Media, HlsWindowAdvancesWithContinuousTimeStamps)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    // filter keeps the lines containing this text, which leaves the segment addresses and drops
    // the playlist's tags.
    const QStringList uris = QString::fromUtf8(server.get("/hls/live.m3u8").body).split('\n').filter(".ts?n=");
    ASSERT_EQ(uris.size(), 3);
    // The same segment one pass (five segments, ten seconds) later carries time stamps ten seconds later.
    const qint64 first = firstPts(server.get("/hls/seg/0.ts?n=0").body);
    // If this body had no PTS, later would be -1 and the difference below negative, so the final
    // check covers that case as well.
    const qint64 later = firstPts(server.get("/hls/seg/0.ts?n=5").body);
    ASSERT_GE(first, 0);
    EXPECT_NEAR(double(later - first) / 90000.0, 10.0, 0.1);
}

TEST(Faults, StatusDelayAndHang)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    // Only requests matching both path and action use up the two times: the get_live_streams
    // request between them is answered normally and does not count.
    ASSERT_TRUE(server.addFault({.path = "/player_api.php", .action = "get_vod_streams", .mode = "status",
        .code = 503, .times = 2}));
    EXPECT_EQ(server.get(playerApi("get_vod_streams")).status, 503);
    EXPECT_EQ(server.get(playerApi("get_live_streams")).status, 200);  // another action
    EXPECT_EQ(server.get(playerApi("get_vod_streams")).status, 503);
    EXPECT_EQ(server.get(playerApi("get_vod_streams")).status, 200);  // used up

    ASSERT_TRUE(server.addFault({.path = "/api/authenticate", .mode = "delay", .ms = 700}));
    QElapsedTimer timer;
    timer.start();
    server.postBackend("authenticate", authParams(deviceIdOf("slow")));
    EXPECT_GE(timer.elapsed(), 690);

    // This pattern also matches /api/authenticate, so the faults must be cleared before the last
    // request. Status 0 is what the helper reports when no answer came within its 1500 ms.
    ASSERT_TRUE(server.addFault({.path = "/api/*", .mode = "hang"}));
    timer.restart();
    EXPECT_EQ(server.post("/api/playlists", "{}", "application/json", 1500).status, 0);  // client gives up
    ASSERT_TRUE(server.clearFaults());
    EXPECT_EQ(server.postBackend("authenticate", authParams(deviceIdOf("fast"))).status, 200);
}

TEST(Faults, TruncatedBodiesAndWrongTypes)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    // Fetched before any fault is set, as the full length to compare the cut answer with.
    const QByteArray full = server.get(playerApi("get_live_streams")).body;
    ASSERT_TRUE(server.addFault({.action = "get_live_streams", .mode = "truncate", .times = 1}));
    const auto cut = server.get(playerApi("get_live_streams"));
    EXPECT_TRUE(cut.status == 0 || cut.body.size() < full.size());  // the connection closes half way

    ASSERT_TRUE(server.addFault({.action = "get_live_streams", .mode = "types", .times = 1}));
    // The body must still parse as JSON; only the types are swapped, numbers to strings and
    // strings to numbers. With times = 1 the following request sees stream_id as a number again.
    const QJsonObject first = jsonOf(server.get(playerApi("get_live_streams"))).array().at(1).toObject();
    EXPECT_TRUE(first.value("stream_id").isString());
    EXPECT_TRUE(first.value("name").isDouble());
    EXPECT_TRUE(first.value("tv_archive").isString());
    EXPECT_TRUE(jsonOf(server.get(playerApi("get_live_streams"))).array().at(1).toObject().value("stream_id").isDouble());

    ASSERT_TRUE(server.addFault({.path = "/movie/*", .mode = "truncate", .times = 1}));
    const auto movie = server.get("/movie/demo/demo1234/10002.mkv");
    EXPECT_LT(movie.body.size(), server.get("/media/movie.mkv").body.size());
}

TEST(Faults, StreamsStallOrDropAfterSomeSeconds)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    // A stall keeps the connection open but silent, while the drop below closes it. Probing for 8
    // s leaves about 6 s after the fault sets in to tell the two apart.
    ASSERT_TRUE(server.addFault({.stream = "4", .mode = "stall", .after = 2}));
    const auto stalled = server.probeStream("/live/demo/demo1234/4.ts", 8.0);
    EXPECT_TRUE(stalled.stalled);
    EXPECT_GT(stalled.bytes, 0);
    EXPECT_LT(stalled.lastByteAt, 3.0);

    ASSERT_TRUE(server.addFault({.stream = "5", .mode = "drop", .after = 2}));
    const auto dropped = server.probeStream("/live/demo/demo1234/5.ts", 8.0);
    EXPECT_TRUE(dropped.endedByServer);
    EXPECT_GE(dropped.lastByteAt, 1.5);
    EXPECT_LT(dropped.lastByteAt, 3.5);

    // Other streams are untouched.
    EXPECT_FALSE(server.probeStream("/live/demo/demo1234/6.ts", 2.5).endedByServer);
}

TEST(Faults, CommandLineSwitches)
{
    LocalServer server({.args = {"--fault", "path=/api/authenticate&mode=status&code=500"}});
    ASSERT_TRUE(server.isRunning());
    EXPECT_EQ(server.postBackend("authenticate", authParams(deviceIdOf("x"))).status, 500);
    // The fault has no times value, so it is still listed after the request above has met it.
    EXPECT_EQ(QJsonDocument::fromJson(server.get("/_control/faults").body).array().size(), 1);
}

TEST(Requests, RecordsWhatPlayersSentWithoutCredentials)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    server.probeStream("/live/demo/demo1234/7.ts", 0.5,
        {{"User-Agent", "Nuvarro Test"}, {"http-user-agent", "Custom Agent"}});
    const QJsonArray seen = server.requests("/live/*");
    ASSERT_EQ(seen.size(), 1);
    const QJsonObject r = seen.at(0).toObject();
    // The user name and password are path segments here, so both are masked while the stream's
    // file name stays readable.
    EXPECT_EQ(r.value("path").toString(), "/live/***/***/7.ts");
    EXPECT_EQ(r.value("headers").toObject().value("User-Agent").toString(), "Nuvarro Test");
    EXPECT_EQ(r.value("headers").toObject().value("http-user-agent").toString(), "Custom Agent");

    server.get(playerApi("get_vod_streams"));
    // In this address the credentials are in the query, so the recorded target is checked too: the
    // password must be gone and the action kept.
    const QString target = server.requests("/player_api.php").last().toObject().value("target").toString();
    EXPECT_FALSE(target.contains("demo1234"));
    EXPECT_TRUE(target.contains("action=get_vod_streams"));
    ASSERT_TRUE(server.clearRequests());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST(Security, ForeignHostNamesAreRefused)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    EXPECT_EQ(server.get(playerApi(), {{"Host", "attacker.example"}}).status, 403);
    // Only the host name decides: localhost passes with a port that need not be the server's own.
    EXPECT_EQ(server.get(playerApi(), {{"Host", "localhost:1234"}}).status, 200);
}

// The streams that need request headers answer only with them; the dead
// address never does; the backup demo playlist points at them.
TEST(Media, GuardedStreamsNeedTheirHeaders)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    EXPECT_EQ(server.get("/guarded/live.ts").status, 403);
    // One right header is not enough: this stream also wants the Referer, and the token stream
    // below also wants the Origin.
    EXPECT_EQ(server.get("/guarded/live.ts", {{"User-Agent", "NuvarroGuard/1.0 (demo)"}}).status, 403);
    const auto guarded = server.probeStream("/guarded/live.ts", 1.0,
                                            {{"User-Agent", "NuvarroGuard/1.0 (demo)"}, {"Referer", "http://127.0.0.1/guard/"}});
    EXPECT_EQ(guarded.status, 200);
    EXPECT_EQ(guarded.head.at(0), 0x47);
    EXPECT_EQ(server.get("/guarded/token/live.ts", {{"X-Nuvarro-Token", "guard-token-1"}}).status, 403);
    const auto token = server.probeStream("/guarded/token/live.ts", 1.0,
                                          {{"X-Nuvarro-Token", "guard-token-1"}, {"Origin", "http://127.0.0.1"}});
    EXPECT_EQ(token.status, 200);
    EXPECT_EQ(server.get("/dead/live.ts").status, 404);
    const auto playlist = server.get("/m3u/backup-demo.m3u");
    ASSERT_EQ(playlist.status, 200);
    EXPECT_TRUE(playlist.body.startsWith("#EXTM3U"));
    // The entry carries the base address of this running server, so a player can open it as it
    // stands.
    EXPECT_TRUE(playlist.body.contains(server.baseUrl().toUtf8() + "/dead/live.ts"));
    EXPECT_TRUE(playlist.body.contains("#EXTVLCOPT:http-user-agent=NuvarroGuard/1.0 (demo)"));
}
