// A channel's request headers and backup addresses on a real engine against
// the bundled server, whose guarded streams answer only with the right
// headers and whose dead address always fails.
#include "player/playback_watchdog.h"
#include "player/player_engine.h"
#include "player/stream_failover.h"
#include "shared/config/app_values.h"
#include "shared/utils/ticker.h"
#include "support/local_server.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <gtest/gtest.h>

using namespace nv;
using nv::test::LocalServer;

namespace {

// The demo playlist's guard values (tools/server/media_guarded.h).
constexpr char kAgent[] = "NuvarroGuard/1.0 (demo)";
constexpr char kReferrer[] = "http://127.0.0.1/guard/";

// The lookup walks every header because a key lookup in a QJsonObject is case-sensitive, while
// HTTP header names are not. A missing header and one with an empty value both come back as an
// empty string, so a check against QString() cannot tell the two apart.
QString headerOf(const QJsonObject& request, const QString& name)
{
    const QJsonObject headers = request.value(QStringLiteral("headers")).toObject();
    for (auto it = headers.begin(); it != headers.end(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value().toString();
    return {};
}

// Each field is filled, with an empty text for whatever the caller leaves out. An empty text means
// "not set by the entry": OtherHeadersAndOriginAreSent passes an empty agent and expects the
// application's default agent in the request.
StreamHeaders headers(const char* agent, const char* referrer, const char* origin = "", const char* extra = "")
{
    StreamHeaders h;
    h.userAgent = Text(agent, uint32_t(std::strlen(agent)));
    h.referrer = Text(referrer, uint32_t(std::strlen(referrer)));
    h.origin = Text(origin, uint32_t(std::strlen(origin)));
    h.extra = Text(extra, uint32_t(std::strlen(extra)));
    return h;
}

// FailedSources is one object for the whole process, so a failure noted in one test would reorder
// the sources of the next. The fixture therefore empties it both before and after each test.
class StreamSources : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.isRunning()) << server.log().constData();
        FailedSources::instance().clear();
        // The lambda reads the member on each call, so a test moves time forward simply by adding
        // to `now`.
        FailedSources::instance().setClock([this] { return now; });
    }
    void TearDown() override
    {
        // The clock lambda holds a pointer to this fixture, so it has to be replaced before the
        // fixture is destroyed.
        FailedSources::instance().setClock({});
        FailedSources::instance().clear();
    }

    LocalServer server;
    // Counted in milliseconds: the tests add 9 * 60 * 1000 for nine minutes. It stands still
    // unless a test changes it, so real waiting never ages a failure.
    qint64 now = 1'000'000'000;
};

}  // namespace

TEST_F(StreamSources, GuardedStreamPlaysOnlyWithTheEntrysHeaders)
{
    const QString url = server.baseUrl() + QStringLiteral("/guarded/live.ts");
    {
        PlayerEngine engine(EngineConfig::headless());
        // With the log emptied first, the first entry read below belongs to this engine's own
        // request.
        ASSERT_TRUE(server.clearRequests());
        engine.openStream(MediaItem::stream(url, headers(kAgent, kReferrer)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return engine.hasFirstFrame(); }, 15000));
        const QJsonArray seen = server.requests(QStringLiteral("/guarded/*"));
        ASSERT_GE(seen.size(), 1);
        const QJsonObject r = seen.first().toObject();
        EXPECT_EQ(headerOf(r, QStringLiteral("User-Agent")), kAgent);
        EXPECT_EQ(headerOf(r, QStringLiteral("Referer")), kReferrer);
        // The header line that every stream request carries has the entry's agent too.
        EXPECT_EQ(headerOf(r, QStringLiteral("http-user-agent")), kAgent);
    }
    {
        // The playlist's agent alone: refused, no picture; the next item on
        // the same engine sends no referrer left over from the last one.
        PlayerEngine engine(EngineConfig::headless());
        // Playing once with the entry's headers gives the engine an agent and a referrer that
        // could leak into the next item.
        engine.openStream(MediaItem::stream(url, headers(kAgent, kReferrer)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return engine.hasFirstFrame(); }, 15000));
        // Emptied again after the picture has come, so that the first logged request below is the
        // one made without the entry's headers.
        ASSERT_TRUE(server.clearRequests());
        QString error;
        QObject::connect(&engine, &PlayerEngine::errorOccurred, [&](const QString& m) { error = m; });
        engine.openStream(url);
        // Both conditions are needed: a logged request proves that the second open reached the
        // server, and the end of loading means that its outcome is known before the picture is
        // checked.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests(QStringLiteral("/guarded/*")).isEmpty() && !engine.isLoading(); }, 15000));
        // This was true a moment ago for the first item, so opening another one must also have
        // reset it.
        EXPECT_FALSE(engine.hasFirstFrame());
        const QJsonObject r = server.requests(QStringLiteral("/guarded/*")).first().toObject();
        EXPECT_EQ(headerOf(r, QStringLiteral("User-Agent")), AppConstants::USER_AGENT);
        EXPECT_EQ(headerOf(r, QStringLiteral("Referer")), QString());
    }
}

TEST_F(StreamSources, OtherHeadersAndOriginAreSent)
{
    PlayerEngine engine(EngineConfig::headless());
    engine.openStream(MediaItem::stream(server.baseUrl() + QStringLiteral("/guarded/token/live.ts"),
                                        headers("", "", "http://127.0.0.1", "X-Nuvarro-Token: guard-token-1")));
    // The picture itself is the proof that the origin and the extra header arrived, since a
    // guarded stream answers only when its headers are right.
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine.hasFirstFrame(); }, 15000));
    const QJsonObject r = server.requests(QStringLiteral("/guarded/*")).first().toObject();
    EXPECT_EQ(headerOf(r, QStringLiteral("User-Agent")), AppConstants::USER_AGENT) << "the playlist's agent stays the default";
}

TEST_F(StreamSources, DeadFirstAddressFallsOverToTheBackupAndIsTriedLastLater)
{
    // The order matters: the dead address is number 1 and the working one number 2. Numbers count
    // from one, so number 2 is `sources[1]`.
    const QList<MediaItem> sources{MediaItem::stream(server.baseUrl() + QStringLiteral("/dead/live.ts")),
                                   MediaItem::stream(server.baseUrl() + QStringLiteral("/media/live/live-a.ts"))};
    {
        PlayerEngine engine(EngineConfig::headless());
        ManualTicker ticker;
        PlaybackWatchdog* watchdog = PlaybackWatchdog::of(&engine);
        // With a manual ticker the watchdog's seconds pass only when the test calls fire(), so the
        // test need not sit through them in real time.
        watchdog->setTicker(&ticker);
        watchdog->attach();
        StreamFailover* failover = StreamFailover::of(&engine);
        EXPECT_EQ(StreamFailover::of(&engine), failover) << "one per engine";
        failover->setSources(sources);
        ASSERT_EQ(failover->currentNumber(), 1);
        // The test does the reopening itself. When the watchdog asks for a reload, the handler
        // opens whichever item the failover points to at that moment, which is how the change of
        // source reaches the engine.
        QObject::connect(watchdog, &PlaybackWatchdog::reloadRequested, [&] { engine.openStream(failover->currentItem()); });
        engine.openStream(failover->currentItem());
        // The watchdog's seconds, one after another once the engine has answered.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            // No second passes while a request is still open. The wait polls many times a second,
            // so without this check the watchdog would count far more seconds than the engine had
            // to answer.
            if (!engine.isLoading())
                ticker.fire();
            return failover->currentNumber() == 2;
        }, 30000));
        EXPECT_EQ(watchdog->status(), PlaybackWatchdog::Status::buffering) << "a new start, not the no-signal picture";
        ASSERT_TRUE(QTest::qWaitFor([&] { return engine.hasFirstFrame(); }, 15000));
        EXPECT_EQ(engine.currentUrl(), sources[1].url);
        // The same list again (the full-window player over the same engine) keeps the source.
        failover->setSources(sources);
        EXPECT_EQ(failover->currentNumber(), 2);
        // The ticker is declared after the engine and so is destroyed before it. Detaching here
        // ends the watch while the ticker that the watchdog was given still exists.
        watchdog->detach();
    }
    {
        // Within ten minutes the dead address comes last...
        PlayerEngine engine(EngineConfig::headless());
        // A new engine brings a new failover, so what it knows about the dead address can come
        // only from the shared FailedSources.
        StreamFailover* failover = StreamFailover::of(&engine);
        now += 9 * 60 * 1000;
        failover->setSources(sources);
        // The number is the position in the list as given, not the order of trying: the working
        // address is tried first now, yet it is still number 2.
        EXPECT_EQ(failover->currentNumber(), 2);
        EXPECT_EQ(failover->currentItem().url, sources[1].url);
    }
    {
        // ... and after them it is first again.
        PlayerEngine engine(EngineConfig::headless());
        StreamFailover* failover = StreamFailover::of(&engine);
        // Time adds up over the blocks: the failure was noted before `now` moved, so 9 + 2 = 11
        // minutes have passed, beyond the ten-minute limit.
        now += 2 * 60 * 1000;
        failover->setSources(sources);
        EXPECT_EQ(failover->currentNumber(), 1);
    }
}

TEST_F(StreamSources, EverySourceFailedLeavesTheNoSignalState)
{
    PlayerEngine engine(EngineConfig::headless());
    ManualTicker ticker;
    PlaybackWatchdog* watchdog = PlaybackWatchdog::of(&engine);
    watchdog->setTicker(&ticker);
    watchdog->attach();
    StreamFailover* failover = StreamFailover::of(&engine);
    // The different queries make these two distinct addresses, so the failure of one does not
    // stand for the other.
    failover->setSources({MediaItem::stream(server.baseUrl() + QStringLiteral("/dead/live.ts?n=1")),
                          MediaItem::stream(server.baseUrl() + QStringLiteral("/dead/live.ts?n=2"))});
    QObject::connect(watchdog, &PlaybackWatchdog::reloadRequested, [&] { engine.openStream(failover->currentItem()); });
    engine.openStream(failover->currentItem());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        if (!engine.isLoading())
            ticker.fire();
        // The same loop as in the test above, but it must run through both sources: the first
        // failure moves on to number 2, and only the second one ends the round.
        return failover->isExhausted();
    }, 30000));
    // An exhausted round stays on its last source and does not wrap round to the first.
    EXPECT_EQ(failover->currentNumber(), 2);
    // After a change of source the status is buffering; error is reached here because no source is
    // left to try.
    EXPECT_EQ(watchdog->status(), PlaybackWatchdog::Status::error);
    EXPECT_FALSE(engine.hasFirstFrame());
    // A new round (the user's reload) starts again from the first.
    failover->newRound();
    EXPECT_FALSE(failover->isExhausted());
    // The new round keeps the list, so both addresses can be tried again.
    EXPECT_EQ(failover->count(), 2);
    watchdog->detach();
}
