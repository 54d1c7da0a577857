// The playback watchdog: its rule as a table of ticks, one watchdog per
// engine shared by the overlays over it, and a ticker that runs while an
// overlay is attached. Ticks are driven by hand; nothing here waits.
#include "player/playback_watchdog.h"
#include "player/player_engine.h"
#include "shared/utils/ticker.h"
#include <QPointer>
#include <QSignalSpy>
#include <memory>
#include <gtest/gtest.h>

using namespace nv;
using Status = PlaybackWatchdog::Status;
using Counters = PlaybackWatchdog::Counters;

// Checks the rule alone: decide() gets counters, status and observation as arguments and returns
// the step, so no engine or ticker is needed.
TEST(PlaybackWatchdog, RuleOfOneTick)
{
    struct Case {
        const char* name;
        Counters before;
        Status status;
        PlaybackWatchdog::Observation seen;
        Counters after;
        Status result;
        bool reload;
    };
    // Counters read as {buffering seconds, reloads}, observations as {playing, duration in ms,
    // buffering}. Buffering from 20 seconds gives 21, and from 21 it gives an error with the
    // counter left at 21. A reload sets the seconds back to 0 and adds one to the reloads, so {7,
    // 0} becomes {0, 1}.
    const Case cases[] = {
        {"playing with a duration clears both counters", {4, 2}, Status::buffering, {true, 5000, false}, {0, 0},
         Status::playing, false},
        {"a duration of 100 ms is not enough", {0, 1}, Status::none, {true, 100, false}, {1, 1}, Status::buffering,
         false},
        {"buffering counts a second", {3, 1}, Status::playing, {false, 0, true}, {4, 1}, Status::buffering, false},
        {"the 21st buffering second still counts", {20, 0}, Status::buffering, {false, 0, true}, {21, 0},
         Status::buffering, false},
        {"the 22nd is an error", {21, 0}, Status::buffering, {false, 0, true}, {21, 0}, Status::error, false},
        {"idle asks for a reload", {7, 0}, Status::buffering, {false, 0, false}, {0, 1}, Status::buffering, true},
        {"the third reload", {0, 2}, Status::buffering, {false, 0, false}, {0, 3}, Status::buffering, true},
        {"after three reloads an error", {0, 3}, Status::buffering, {false, 0, false}, {0, 3}, Status::error, false},
        {"an error stays quiet", {0, 1}, Status::error, {false, 0, false}, {0, 1}, Status::error, false},
        {"an error recovers when playback runs", {21, 3}, Status::error, {true, 9000, false}, {0, 0},
         Status::playing, false},
    };
    for (const Case& c : cases) {
        const PlaybackWatchdog::Step step = PlaybackWatchdog::decide(c.before, c.status, c.seen);
        EXPECT_EQ(step.counters, c.after) << c.name;
        EXPECT_EQ(step.status, c.result) << c.name;
        EXPECT_EQ(step.reload, c.reload) << c.name;
    }
}

// Asking twice for one engine must give the same object, which is how several overlays come to
// share counters, while another engine's counters stay untouched.
TEST(PlaybackWatchdog, OnePerEngine)
{
    PlayerEngine a(EngineConfig::headless());
    PlayerEngine b(EngineConfig::headless());
    PlaybackWatchdog* wa = PlaybackWatchdog::of(&a);
    ASSERT_NE(wa, nullptr);
    EXPECT_EQ(PlaybackWatchdog::of(&a), wa);
    EXPECT_NE(PlaybackWatchdog::of(&b), wa);
    EXPECT_EQ(PlaybackWatchdog::of(nullptr), nullptr);
    wa->setCounters({5, 2});
    EXPECT_EQ(PlaybackWatchdog::of(&b)->counters(), Counters{});
}

TEST(PlaybackWatchdog, TicksWhileAnOverlayIsAttached)
{
    PlayerEngine engine(EngineConfig::headless());
    ManualTicker ticker;
    PlaybackWatchdog* w = PlaybackWatchdog::of(&engine);
    // Replaces the ticker before the first attach(), so that ticks happen only when the test calls
    // fire().
    w->setTicker(&ticker);
    EXPECT_FALSE(ticker.isActive());
    w->attach();
    w->attach();
    EXPECT_TRUE(ticker.isActive());
    EXPECT_TRUE(ticker.repeats());
    EXPECT_EQ(ticker.interval(), PlaybackWatchdog::kIntervalMs);
    w->detach();
    EXPECT_TRUE(ticker.isActive());  // one overlay is still there
    w->detach();
    EXPECT_FALSE(ticker.isActive());
    // The count of overlays must not drop below zero, or a later attach() would not bring it back
    // to one.
    w->detach();  // one too many changes nothing
    EXPECT_FALSE(ticker.isActive());
}

// Follows the counters through real ticks: the reloads go 1, 2, 3, the fourth tick turns to error
// and the fifth changes nothing.
TEST(PlaybackWatchdog, AnIdleEngineIsReloadedThreeTimesThenFails)
{
    PlayerEngine engine(EngineConfig::headless());  // nothing opened: neither playing nor buffering
    ManualTicker ticker;
    PlaybackWatchdog* w = PlaybackWatchdog::of(&engine);
    w->setTicker(&ticker);
    w->attach();
    QSignalSpy reload(w, &PlaybackWatchdog::reloadRequested);
    QSignalSpy ticked(w, &PlaybackWatchdog::ticked);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(ticker.fire());
    EXPECT_EQ(reload.count(), 3);
    EXPECT_NE(w->status(), Status::error);
    ticker.fire();
    EXPECT_EQ(w->status(), Status::error);
    ticker.fire();
    EXPECT_EQ(reload.count(), 3);
    // ticked is emitted on each of the five ticks, including those that end in or stay in error.
    EXPECT_EQ(ticked.count(), 5);

    // Paused, it rests; a skip starts afresh.
    w->restart();
    // restart() leaves the error state and clears the counters, so the three reloads are available
    // again.
    EXPECT_EQ(w->status(), Status::buffering);
    EXPECT_EQ(w->counters(), Counters{});
    // A paused tick neither asks for a reload nor counts, although the engine is just as idle as
    // before.
    w->setPaused(true);
    ticker.fire();
    EXPECT_EQ(reload.count(), 3);
    EXPECT_EQ(w->counters(), Counters{});
    w->setPaused(false);
    ticker.fire();
    // The first tick after the pause finds the engine still idle and asks for the first reload of
    // the new round, the fourth in all.
    EXPECT_EQ(reload.count(), 4);
}

TEST(PlaybackWatchdog, GoesWithItsEngine)
{
    auto engine = std::make_unique<PlayerEngine>(EngineConfig::headless());
    // The QPointer turns null when the watchdog is destroyed, which shows that it went with the
    // engine although an overlay was still attached.
    QPointer<PlaybackWatchdog> w = PlaybackWatchdog::of(engine.get());
    // Outlives the engine here, so the last fire() reaches a ticker whose watchdog is gone.
    ManualTicker ticker;
    w->setTicker(&ticker);
    w->attach();
    engine.reset();
    EXPECT_TRUE(w.isNull());
    ticker.fire();  // nobody listens any more: nothing happens
}
