// The engine against the bundled server: live MPEG-TS and HLS channels, and
// the playlist's user agent on every request for a stream.
#include "player/player_engine.h"
#include "player/playback_watchdog.h"
#include "shared/utils/ticker.h"
#include <QElapsedTimer>
#include "shared/config/app_values.h"
#include "support/local_server.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <gtest/gtest.h>

using namespace nv;
using nv::test::LocalServer;

namespace {

// QJsonObject looks keys up with case, while HTTP header names have none, so the headers are
// walked and compared one by one. A missing header gives a null string, which cannot equal the
// non-empty agent the test expects.
QString headerOf(const QJsonObject& request, const QString& name)
{
    const QJsonObject headers = request.value(QStringLiteral("headers")).toObject();
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value().toString();
    }
    return {};
}

struct StreamCase {
    const char* name;
    const char* path;         // after the base address
    const char* recorded;     // filter for the requests the server saw
    int minimumRequests;
};

// USER_AGENT is global to the program, so the fixture keeps the old value in SetUp and puts it
// back in TearDown. Otherwise later tests would send this one's agent.
class EngineOnServer : public ::testing::TestWithParam<StreamCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.isRunning()) << server.log().constData();
        saved = AppConstants::USER_AGENT;
        AppConstants::USER_AGENT = QStringLiteral("Stored Agent/3.1 (box; x)");
    }
    void TearDown() override { AppConstants::USER_AGENT = saved; }

    LocalServer server;
    QString saved;
};

}  // namespace

TEST_P(EngineOnServer, PlaysWithTheStoredUserAgentInBothForms)
{
    const StreamCase c = GetParam();
    PlayerEngine engine(EngineConfig::headless());
    // Cleared before the stream is opened, so the requests read further down belong to this
    // stream.
    ASSERT_TRUE(server.clearRequests());
    engine.openStream(server.baseUrl() + QString::fromLatin1(c.path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine.hasFirstFrame(); }, 15000)) << c.name;
    // A first frame may come from a single decoded picture; a position past 1000 shows that
    // playback moves on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine.position() > 1000; }, 10000)) << c.name;
    EXPECT_TRUE(engine.isPlaying());
    EXPECT_GT(engine.duration(), 100);  // the watchdog's test for "playing"

    const QJsonArray seen = server.requests(QString::fromLatin1(c.recorded));
    // The loop below passes on an empty array, so the count is asserted first. For HLS, two
    // requests mean that more than the playlist was fetched.
    ASSERT_GE(seen.size(), c.minimumRequests) << c.name;
    for (const QJsonValue& v : seen) {
        const QJsonObject r = v.toObject();
        EXPECT_EQ(headerOf(r, QStringLiteral("User-Agent")), AppConstants::USER_AGENT) << qPrintable(r.value("path").toString());
        EXPECT_EQ(headerOf(r, QStringLiteral("http-user-agent")), AppConstants::USER_AGENT)
            << qPrintable(r.value("path").toString());
    }
}

// The lambda turns the case name into the test's suffix, such as "mpegts", so a name may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Streams, EngineOnServer,
    ::testing::Values(StreamCase{"mpegts", "/live/demo/demo1234/1.ts", "/live/*", 1},
                      // the playlist and its segments
                      StreamCase{"hls", "/live/demo/demo1234/1.m3u8", "", 2}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

struct LoopCase {
    const char* name;
    const char* path;
};

class LoopingPlaylist : public ::testing::TestWithParam<LoopCase> {
protected:
    void SetUp() override { ASSERT_TRUE(server.isRunning()) << server.log().constData(); }
    LocalServer server;
};

}  // namespace

// A live playlist that names itself never gives a frame; the engine used to
// reload it hundreds of times a second for ever, so the watchdog saw a
// stream that was always about to start. Now each open ends soon, and the
// watchdog's reloads end in the error state (the no-signal picture) well
// within 20 s. A tick is fired each time the open has ended, as the
// one-second watchdog would find it then.
TEST_P(LoopingPlaylist, EndsInNoSignalSoon)
{
    const LoopCase c = GetParam();
    const QString url = server.baseUrl() + QString::fromLatin1(c.path);
    PlayerEngine engine(EngineConfig::headless());
    PlaybackWatchdog* watchdog = PlaybackWatchdog::of(&engine);
    ManualTicker ticker;
    watchdog->setTicker(&ticker);
    watchdog->attach();
    watchdog->restart();
    int reloads = 0;
    QObject::connect(watchdog, &PlaybackWatchdog::reloadRequested, &engine, [&] {
        ++reloads;
        engine.openStream(url);
    });
    // The server numbers the requests it sees (it keeps only the last few hundred).
    const auto lastSeq = [&] {
        server.get(QStringLiteral("/"));
        return server.requests().last().toObject().value(QStringLiteral("seq")).toInteger();
    };
    const qint64 before = lastSeq();
    QElapsedTimer clock;
    clock.start();
    engine.openStream(url);
    int ticks = 0;
    while (watchdog->status() != PlaybackWatchdog::Status::error && ticks < 10) {
        // The open ends by itself: the engine is neither playing nor loading.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !engine.isPlaying() && !engine.isBuffering() && !engine.isLoading(); },
                                    4000))
            << c.name << ": the playlist is still being loaded after 4 s (open " << reloads + 1 << ", "
            << lastSeq() - before << " requests)";
        EXPECT_EQ(engine.failure(), PlayerEngine::Failure::NotAStream) << c.name;
        ASSERT_TRUE(ticker.fire());
        ++ticks;
    }
    EXPECT_EQ(watchdog->status(), PlaybackWatchdog::Status::error) << c.name;
    EXPECT_EQ(reloads, PlaybackWatchdog::kReloadLimit) << c.name;
    EXPECT_FALSE(engine.hasFirstFrame());
    // One tick a second on top of the opens: within 20 s in all.
    EXPECT_LT(clock.elapsed() + ticks * 1000, 20000) << c.name;
    const qint64 requests = lastSeq() - before - 1;
    EXPECT_LT(requests, 500) << c.name << ": the engine's reloads are not bounded";
}

INSTANTIATE_TEST_SUITE_P(
    SelfReferencing, LoopingPlaylist,
    ::testing::Values(LoopCase{"variant", "/hls/loop.m3u8?as=variant"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EngineFailure, MessagesNameTheirCause)
{
    using F = PlayerEngine::Failure;
    const std::pair<const char*, F> cases[] = {
        {"http: HTTP error 403 Forbidden", F::Refused},
        {"http: Server returned 404 Not Found", F::Refused},
        {"HTTP error 503 Service Unavailable", F::Refused},
        {"tcp: Connection to tcp://127.0.0.1:9 failed: Connection refused", F::Unreachable},
        {"tcp: Failed to resolve hostname nowhere.invalid: Name or service not known", F::Unreachable},
        {"tcp: Connection to tcp://10.0.0.1:80 failed: Connection timed out", F::Unreachable},
        {"Failed to recognize file format.", F::NotAStream},
        {"Invalid data found when processing input", F::NotAStream},
        {"hls: Error when loading first segment 'http://x/loop.m3u8'", F::NotAStream},
        {"Failed to open http://x/a.ts.", F::None},
        {"", F::None},
    };
    for (const auto& [message, expected] : cases)
        EXPECT_EQ(PlayerEngine::failureOf(QString::fromLatin1(message)), expected) << message;
}

// What the engine names as the cause when a stream fails to open.
TEST(EngineFailureOnServer, NamesTheCause)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning()) << server.log().constData();
    ASSERT_TRUE(server.addFault({.path = QStringLiteral("/live/*"), .mode = QStringLiteral("status"), .code = 403}));
    struct Case {
        const char* name;
        QString url;
        PlayerEngine::Failure expected;
    };
    const Case cases[] = {
        {"refused", server.baseUrl() + QStringLiteral("/live/demo/demo1234/1.ts"), PlayerEngine::Failure::Refused},
        {"not a stream", server.baseUrl() + QStringLiteral("/"), PlayerEngine::Failure::NotAStream},
        {"not reachable", QStringLiteral("http://127.0.0.1:9/live/demo/demo1234/1.ts"), PlayerEngine::Failure::Unreachable},
    };
    for (const Case& c : cases) {
        PlayerEngine engine(EngineConfig::headless());
        bool failed = false;
        QObject::connect(&engine, &PlayerEngine::errorOccurred, &engine, [&] { failed = true; });
        engine.openStream(c.url);
        ASSERT_TRUE(QTest::qWaitFor([&] { return failed; }, 15000)) << c.name;
        // The engine's messages may come just after the failure itself.
        EXPECT_TRUE(QTest::qWaitFor([&] { return engine.failure() == c.expected; }, 5000))
            << c.name << ": " << int(engine.failure());
    }
}
