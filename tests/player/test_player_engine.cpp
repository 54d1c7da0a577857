// The engine against real libmpv (null video and audio output) on generated media.
#include "http_probe.h"
#include "player/mpv_core.h"
#include "player/player_engine.h"
#include "shared/config/app_values.h"
#include "test_media.h"
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <mpv/client.h>

using namespace nv;
using nv::test::Media;
using nv::test::mediaPath;

namespace {

// qWaitFor runs the event loop while it polls, so queued signals reach the engine and the spies
// during the wait. It returns false when the time runs out. The default of 6000 ms leaves room for
// the 3 s clip to load and play through.
bool waitUntil(const std::function<bool()>& predicate, int timeoutMs = 6000)
{
    return QTest::qWaitFor(predicate, timeoutMs);
}

// A file that cannot be opened gives the same empty array as an empty file, so a bad path shows up
// later as a stream without a frame.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The result points into the list passed in, and is null when no track has the id. The first match
// wins.
const TrackInfo* findTrack(const TrackList& tracks, const QString& id)
{
    for (const TrackInfo& t : tracks) {
        if (t.id == id)
            return &t;
    }
    return nullptr;
}

// GoogleTest builds a new fixture for each test, so no pause, volume or loop setting carries over
// from one test to the next. A failed ASSERT in SetUp keeps the test body from running, so the
// bodies use the engine without checking it. Spies and probe servers are locals of the bodies and
// are gone before the engine is destroyed.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clip = mediaPath(Media::Clip);
        ASSERT_FALSE(clip.isEmpty()) << "ffmpeg could not make the test clip";
        engine = std::make_unique<PlayerEngine>(EngineConfig::headless());
        ASSERT_TRUE(engine->isValid());
    }

    QString clip;
    std::unique_ptr<PlayerEngine> engine;
};

}  // namespace

TEST_F(EngineTest, PlaysToTheEndAndKeepsTheLastFrame)
{
    // Both spies are connected before openStream, so the counts at the end cover the whole run,
    // including anything emitted during the open.
    QSignalSpy positions(engine.get(), &PlayerEngine::positionChanged);
    QSignalSpy completed(engine.get(), &PlayerEngine::completedChanged);
    engine->openStream(clip);
    EXPECT_EQ(engine->currentUrl(), clip);
    EXPECT_TRUE(engine->isPlaying());  // an opened item counts as playing at once

    ASSERT_TRUE(waitUntil([&] { return engine->hasFirstFrame(); }));
    EXPECT_GE(engine->timeToFirstFrame(), 0);
    // The duration may be off by 150 ms, since a container rarely gives exactly 3000.
    EXPECT_NEAR(engine->duration(), 3000, 150);
    EXPECT_TRUE(waitUntil([&] { return engine->videoWidth() == 160 && engine->videoHeight() == 120; }));
    ASSERT_TRUE(waitUntil([&] { return engine->position() > 1000; }));
    EXPECT_TRUE(engine->isPlaying());
    EXPECT_FALSE(engine->isBuffering());

    ASSERT_TRUE(waitUntil([&] { return engine->isCompleted(); }));
    EXPECT_FALSE(engine->isPlaying());
    // One emission in the whole run means that opening the item does not announce "not completed"
    // first. The single signal carries true as its argument.
    EXPECT_EQ(completed.count(), 1);
    EXPECT_TRUE(completed.first().first().toBool());
    // At the end the position stays near 3000 and does not fall back to 0.
    EXPECT_GT(engine->position(), 2500);
    // Still the current item: keep-open leaves it loaded.
    EXPECT_EQ(engine->currentUrl(), clip);

    // Position reports are coalesced: a 3 s clip at 25 fps gives ~75 frame
    // updates, of which at most ~10 a second may be reported.
    EXPECT_GE(positions.count(), 10);
    // 3 s at 10 reports a second is about 30. The limit of 45 allows for extra reports around
    // start and end, yet stays well below the 75 that uncoalesced updates would give.
    EXPECT_LE(positions.count(), 45);
}

TEST_F(EngineTest, PausesResumesAndSeeks)
{
    engine->openStream(clip);
    ASSERT_TRUE(waitUntil([&] { return engine->position() > 300; }));

    engine->pause();
    ASSERT_TRUE(waitUntil([&] { return engine->isPaused(); }));
    EXPECT_FALSE(engine->isPlaying());
    // Reports already under way when the pause took effect get 300 ms to arrive. Without this
    // wait, a late one could change the position after it was noted and fail the comparison below.
    QTest::qWait(300);
    const qint64 held = engine->position();
    QTest::qWait(500);
    EXPECT_EQ(engine->position(), held);

    // The engine is still paused here, so this also shows that a seek moves the reported position
    // without playback running.
    engine->seek(2000);
    ASSERT_TRUE(waitUntil([&] { return std::abs(engine->position() - 2000) < 100; }));
    // This counts from the seek above: 2000 - 1500 = 500. The wait before it makes sure that the
    // first seek has landed.
    engine->seekRelative(-1500);
    ASSERT_TRUE(waitUntil([&] { return std::abs(engine->position() - 500) < 100; }));

    // Until libmpv reports the resume, the engine is getting going: it
    // counts as buffering, never as neither playing nor buffering (which a
    // watchdog takes for a stall), and it buffers no more once it plays.
    engine->playOrPause();
    EXPECT_TRUE(engine->isPlaying() || engine->isBuffering());
    ASSERT_TRUE(waitUntil([&] { return engine->isPlaying(); }));
    EXPECT_TRUE(waitUntil([&] { return !engine->isBuffering(); }));
    // The position was about 500 before the resume, so passing 900 shows that the media really
    // advances and not just that the flags changed.
    EXPECT_TRUE(waitUntil([&] { return engine->position() > 900; }));

    // A new item always starts playing, even after a pause.
    engine->pause();
    ASSERT_TRUE(waitUntil([&] { return engine->isPaused(); }));
    engine->openStream(clip);
    EXPECT_TRUE(waitUntil([&] { return !engine->isPaused() && engine->hasFirstFrame(); }));
}

// One input for a setter and the value its getter must give back. The volume and the speed tests
// share it, each with its own range.
struct ClampCase {
    double asked;
    double expected;
};

class VolumeClamp : public EngineTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(VolumeClamp, StaysWithinZeroAndTwoHundred)
{
    engine->openStream(clip);
    ASSERT_TRUE(waitUntil([&] { return engine->hasFirstFrame(); }));
    engine->setVolume(GetParam().asked);
    // Checked straight after the setter, with no event loop in between: the getter must already
    // give the limited value, so 250 reads as 200 and -10 as 0.
    EXPECT_DOUBLE_EQ(engine->volume(), GetParam().expected);
    // and the engine itself agrees once it reports back
    QTest::qWait(200);
    // A second look after 200 ms catches a report from libmpv that would overwrite the value with
    // a different one.
    EXPECT_DOUBLE_EQ(engine->volume(), GetParam().expected);
}

// 200 and 0 are the limits themselves and must pass unchanged, 250 and -10 lie just outside, and
// 150 shows that nothing is cut at 100.
INSTANTIATE_TEST_SUITE_P(Engine, VolumeClamp,
                         ::testing::Values(ClampCase{250, 200}, ClampCase{200, 200}, ClampCase{150, 150},
                                           ClampCase{0, 0}, ClampCase{-10, 0}));

class SpeedClamp : public EngineTest, public ::testing::WithParamInterface<ClampCase> {};

// No item is opened here, so the limits must hold on an idle engine too.
TEST_P(SpeedClamp, StaysWithinTheEnginesRange)
{
    engine->setSpeed(GetParam().asked);
    EXPECT_DOUBLE_EQ(engine->speed(), GetParam().expected);
    QTest::qWait(200);
    EXPECT_DOUBLE_EQ(engine->speed(), GetParam().expected);
}

// 0.0 becomes 0.01 rather than a standstill, and 1000 becomes 100. The two values inside the range
// come back as they were.
INSTANTIATE_TEST_SUITE_P(Engine, SpeedClamp,
                         ::testing::Values(ClampCase{0.5, 0.5}, ClampCase{2.0, 2.0}, ClampCase{0.0, 0.01},
                                           ClampCase{1000, 100}));

TEST_F(EngineTest, SpeedChangesPlaybackRate)
{
    // Set before the open, so the speed has to carry over to an item loaded later.
    engine->setSpeed(2.0);
    engine->openStream(clip);
    ASSERT_TRUE(waitUntil([&] { return engine->hasFirstFrame(); }));
    // The clock starts at the first frame, which keeps the loading time out of the measurement.
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(waitUntil([&] { return engine->isCompleted(); }));
    // 3 s of media at double speed
    EXPECT_LT(clock.elapsed(), 2500);
}

TEST_F(EngineTest, LoopModeRepeatsTheItem)
{
    engine->setLoop(true);
    EXPECT_TRUE(engine->isLoop());
    engine->openStream(clip);
    // The order of these two waits is the proof: the position must first pass 2500 and then be
    // found below 1000, which without a seek only a restart of the item explains.
    ASSERT_TRUE(waitUntil([&] { return engine->position() > 2500; }));
    ASSERT_TRUE(waitUntil([&] { return engine->position() < 1000; }));
    EXPECT_FALSE(engine->isCompleted());
    EXPECT_TRUE(engine->isPlaying());

    // Switched off in the middle of a pass, the loop must let that pass run to its end and then
    // complete. Up to 3 s of media may remain, hence the longer wait.
    engine->setLoop(false);
    EXPECT_FALSE(engine->isLoop());
    ASSERT_TRUE(waitUntil([&] { return engine->isCompleted(); }, 8000));
}

TEST_F(EngineTest, ListsAndSelectsTracks)
{
    const QString mkv = mediaPath(Media::Tracks);
    ASSERT_FALSE(mkv.isEmpty());
    QSignalSpy subtitleTexts(engine.get(), &PlayerEngine::subtitleTextChanged);
    engine->openStream(mkv);
    // Both lists start with the entries "auto" and "no", so 4 audio entries are two real tracks
    // and 3 subtitle entries are one. Real tracks begin at index 2. They turn up only once the
    // file is read, hence the wait.
    ASSERT_TRUE(waitUntil([&] { return engine->audioTracks().size() == 4 && engine->subtitleTracks().size() == 3; }));

    const TrackList audio = engine->audioTracks();
    EXPECT_EQ(audio[0].id, "auto");
    EXPECT_EQ(audio[1].id, "no");
    EXPECT_EQ(audio[2].language, "eng");
    EXPECT_EQ(audio[2].title, "English");
    EXPECT_EQ(audio[3].language, "deu");
    EXPECT_EQ(audio[3].title, "Deutsch");
    const TrackList subs = engine->subtitleTracks();
    EXPECT_EQ(subs[2].language, "eng");
    EXPECT_EQ(engine->videoTracks().size(), 1);

    // "auto" picks no subtitle of this file by itself; choose it.
    EXPECT_NE(engine->selectedSubtitleTrack(), subs[2].id);
    engine->selectSubtitleTrack(subs[2].id);
    // The selection reads back only after libmpv has reported it, so it is waited for rather than
    // compared at once.
    ASSERT_TRUE(waitUntil([&] { return engine->selectedSubtitleTrack() == subs[2].id; }));
    // The subtitle text arrives although the engine does not draw it.
    ASSERT_TRUE(waitUntil([&] { return engine->subtitleText() == test::kSecondCue; }));

    // The change has to show in two places: the selected id, and the flag on the entry in the
    // track list.
    engine->selectAudioTrack(audio[3].id);
    ASSERT_TRUE(waitUntil([&] { return engine->selectedAudioTrack() == audio[3].id; }));
    ASSERT_TRUE(waitUntil([&] {
        const TrackInfo* t = findTrack(engine->audioTracks(), audio[3].id);
        return t && t->selected;
    }));

    // "no" is an id like the others and switches subtitles off. The text must then be cleared too,
    // or the last cue would stay on screen.
    engine->selectSubtitleTrack(QStringLiteral("no"));
    ASSERT_TRUE(waitUntil([&] { return engine->selectedSubtitleTrack() == "no"; }));
    EXPECT_TRUE(waitUntil([&] { return engine->subtitleText().isEmpty(); }));
    EXPECT_GE(subtitleTexts.count(), 2);  // the cue, then empty
}

TEST_F(EngineTest, AddsAnExternalSubtitle)
{
    engine->openStream(clip);
    ASSERT_TRUE(waitUntil([&] { return engine->hasFirstFrame(); }));
    // The clip has no subtitles of its own, so the count going from 2 to 3 below can only come
    // from the added file.
    EXPECT_EQ(engine->subtitleTracks().size(), 2);  // only "auto" and "no"
    engine->addSubtitle(mediaPath(Media::Subtitles), QStringLiteral("Extra"), QStringLiteral("fra"));
    ASSERT_TRUE(waitUntil([&] { return engine->subtitleTracks().size() == 3; }));
    const TrackInfo added = engine->subtitleTracks().last();
    EXPECT_TRUE(added.external);
    EXPECT_EQ(added.title, "Extra");
    EXPECT_EQ(added.language, "fra");
    // Nothing selects the new track here, so its text arriving shows that adding a subtitle also
    // selects it.
    EXPECT_TRUE(waitUntil([&] { return engine->subtitleText() == test::kSecondCue; }));
}

TEST_F(EngineTest, ReportsAnErrorForADeadAddress)
{
    QTcpServer closed;  // take a free port, then give it up: nobody listens there
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    // Read before close(), because a QTcpServer that is not listening reports port 0.
    const quint16 port = closed.serverPort();
    closed.close();

    QSignalSpy errors(engine.get(), &PlayerEngine::errorOccurred);
    engine->openStream(QStringLiteral("http://127.0.0.1:%1/live/u/p/1.ts").arg(port));
    ASSERT_TRUE(waitUntil([&] { return errors.count() > 0; }));
    EXPECT_FALSE(engine->isPlaying());
    EXPECT_FALSE(engine->isBuffering());
    EXPECT_FALSE(engine->hasFirstFrame());
    // The message never carries the account in the address.
    EXPECT_FALSE(errors.first().first().toString().contains(QStringLiteral("/u/p/")));
}

// What a start watchdog has to work with when a server stalls.
TEST_F(EngineTest, ASilentServerLooksLikeLoadingUntilTheNetworkTimeOut)
{
    test::HttpProbe server;
    ASSERT_TRUE(server.listen());
    server.setStall(test::HttpProbe::Stall::Silent);
    QSignalSpy errors(engine.get(), &PlayerEngine::errorOccurred);
    QSignalSpy frames(engine.get(), &PlayerEngine::firstFrame);
    engine->openStream(server.url(QStringLiteral("/live/u/p/1.ts")));
    // 4 s is below the 5 s network time-out, so the checks that follow see the engine in
    // mid-stall. The later wait adds up to 4 s more, which reaches well past the time-out.
    QTest::qWait(4000);
    // The request did arrive, so this is a server that stays silent and not one that cannot be
    // reached.
    EXPECT_FALSE(server.requests().isEmpty());
    EXPECT_EQ(errors.count(), 0);
    EXPECT_EQ(frames.count(), 0);
    EXPECT_TRUE(engine->isLoading());
    EXPECT_GE(engine->msSinceLoadStarted(), 4000);
    EXPECT_EQ(engine->duration(), 0);
    // "playing" without a duration, and buffering
    EXPECT_TRUE(engine->isPlaying());
    // Playing and buffering are both true here: the two flags do not exclude each other.
    EXPECT_TRUE(engine->isBuffering());
    // the engine's 5 s network time-out ends it as an error
    ASSERT_TRUE(waitUntil([&] { return errors.count() > 0; }, 4000));
    EXPECT_FALSE(engine->isPlaying());
    EXPECT_FALSE(engine->isBuffering());
}

TEST_F(EngineTest, AServerStallingMidStreamNeverReportsAnError)
{
    test::HttpProbe server;
    ASSERT_TRUE(server.listen());
    server.serve("/live/u/p/2.ts", "video/mp2t", readFile(clip));
    // An MPEG-TS packet has 188 bytes, so the server sends 9400 bytes and then stalls.
    server.setStall(test::HttpProbe::Stall::MidResponse, 188 * 50);  // less than one picture
    QSignalSpy errors(engine.get(), &PlayerEngine::errorOccurred);
    engine->openStream(server.url(QStringLiteral("/live/u/p/2.ts")));
    QTest::qWait(4000);
    EXPECT_FALSE(engine->hasFirstFrame());
    EXPECT_TRUE(engine->isLoading());
    EXPECT_TRUE(engine->isBuffering());
    // After the network time-out the stream just "ends": no error at all.
    ASSERT_TRUE(waitUntil([&] { return engine->isCompleted(); }, 5000));
    // Unlike the silent server, this one ends in completion, so code that listens for errors alone
    // would miss it.
    EXPECT_EQ(errors.count(), 0);
    EXPECT_FALSE(engine->isPlaying());
    EXPECT_FALSE(engine->isBuffering());
}

TEST_F(EngineTest, SendsTheUserAgentInBothForms)
{
    const QString saved = AppConstants::USER_AGENT;
    // Set before openStream, so that the request made for the stream can carry it.
    AppConstants::USER_AGENT = QStringLiteral("NuvarroTest/2.0 (probe)");
    test::HttpProbe server;
    ASSERT_TRUE(server.listen());
    server.serve("/live/user/pass/7.ts", "video/mp2t", readFile(clip));
    engine->openStream(server.url(QStringLiteral("/live/user/pass/7.ts")));
    ASSERT_TRUE(waitUntil([&] { return engine->hasFirstFrame(); }));
    // The same value must go out twice, in the standard header and in one named http-user-agent.
    // The first frame was waited for, so the server has seen the request by now.
    EXPECT_EQ(server.headerValue("User-Agent"), "NuvarroTest/2.0 (probe)");
    EXPECT_EQ(server.headerValue("http-user-agent"), "NuvarroTest/2.0 (probe)");
    AppConstants::USER_AGENT = saved;
}

TEST_F(EngineTest, RemotePlaylistsCannotReachLocalFiles)
{
    const QString playlist = QStringLiteral(
                                 "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:3\n#EXTINF:3.0,\nfile://%1\n"
                                 "#EXT-X-ENDLIST\n")
                                 .arg(clip);
    // A local playlist may name local segments...
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("local.m3u8"));
    {
        // The block closes the file, which flushes it to disk before the engine opens it.
        QFile f(local);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(playlist.toUtf8());
    }
    // This is also the control: it shows that the playlist itself is well formed, so the refusal
    // of the same text below is due to where it came from.
    engine->openStream(local);
    EXPECT_TRUE(waitUntil([&] { return engine->hasFirstFrame(); }));

    // ...a remote one may not.
    test::HttpProbe server;
    ASSERT_TRUE(server.listen());
    server.serve("/evil.m3u8", "application/vnd.apple.mpegurl", playlist.toUtf8());
    QSignalSpy errors(engine.get(), &PlayerEngine::errorOccurred);
    engine->openStream(server.url(QStringLiteral("/evil.m3u8")));
    // Either outcome counts as a refusal, an error or simply an end of playback.
    EXPECT_TRUE(waitUntil([&] { return errors.count() > 0 || !engine->isPlaying(); }));
    // The local playlist had given a frame just before, so this also needs the flag to be reset by
    // the new open.
    EXPECT_FALSE(engine->hasFirstFrame());
}

TEST(EngineRender, HoldsTheLoadUntilAVideoViewExists)
{
    PlayerEngine engine;  // render output, and no view in this test
    ASSERT_TRUE(engine.isValid());
    QSignalSpy loaded(&engine, &PlayerEngine::fileLoaded);
    engine.openStream(mediaPath(Media::Clip));
    EXPECT_EQ(engine.currentUrl(), mediaPath(Media::Clip));
    QTest::qWait(700);
    // The address is set at once, but the file must not be loaded while there is nothing to draw
    // into. The engine reports this waiting as loading.
    EXPECT_EQ(loaded.count(), 0);
    EXPECT_TRUE(engine.isLoading());
    // Stopping must also drop the load that is being held. The address is cleared at once, while
    // the playing state may follow later and is waited for.
    engine.stop();
    EXPECT_TRUE(engine.currentUrl().isEmpty());
    EXPECT_TRUE(waitUntil([&] { return !engine.isPlaying(); }));
}

TEST(MediaItem, CarriesTheUserAgentHeaderAndNoLineBreaks)
{
    const QString saved = AppConstants::USER_AGENT;
    // A CR LF inside a header value would begin a second header. Only the two line-break
    // characters are dropped, so the rest joins up as "AgentX-Injected: 1".
    AppConstants::USER_AGENT = QStringLiteral("Agent\r\nX-Injected: 1");
    const MediaItem item = MediaItem::stream(QStringLiteral("http://h/live/u/p/1.ts"));
    EXPECT_EQ(item.url, "http://h/live/u/p/1.ts");
    // Comparing the whole list also shows that there is exactly one header line.
    EXPECT_EQ(item.headerLines(), QStringList{QStringLiteral("http-user-agent: AgentX-Injected: 1")});
    AppConstants::USER_AGENT = saved;
}

TEST(EngineConfig, BufferSizes)
{
    // 33554432 is 32 MiB. The live screen has twice that forward, 64 MiB, and 16 MiB back.
    EXPECT_EQ(EngineConfig{}.demuxerBytes, 33554432);
    EXPECT_EQ(EngineConfig{}.demuxerBackBytes, -1);
    EXPECT_EQ(EngineConfig::liveScreen().demuxerBytes, 67108864);
    EXPECT_EQ(EngineConfig::liveScreen().demuxerBackBytes, 16777216);
}

// What libmpv holds: the live screen's back buffer is 16 MiB and stays so
// (it does not take the forward buffer's unused part); every other engine
// keeps back as much as forward, libmpv's way.
TEST(EngineConfig, BackBufferAsTheEngineHoldsIt)
{
    // The expected values are strings because libmpv is asked for its properties as text: sizes
    // come as decimal digits and flags as "yes" or "no".
    struct Case {
        const char* name;
        EngineConfig config;
        const char* back;
        const char* donate;
    };
    EngineConfig live = EngineConfig::liveScreen();
    // Only the output is replaced, so the engine needs no video view. The buffer sizes under test
    // stay those of the live screen.
    live.videoOutput = EngineConfig::VideoOutput::Null;
    const Case cases[] = {
        {"live screen", live, "16777216", "no"},
        {"movie player", EngineConfig::headless(), "33554432", "yes"},
    };
    for (const Case& c : cases) {
        PlayerEngine engine(c.config);
        ASSERT_TRUE(engine.isValid()) << c.name;
        // The handle belongs to the engine, which lives for one pass of the loop, so it must not
        // be kept beyond that.
        mpv_handle* handle = engine.core()->handle();
        // Asking libmpv itself, not the config, shows that the options were really applied.
        char* back = mpv_get_property_string(handle, "demuxer-max-back-bytes");
        char* donate = mpv_get_property_string(handle, "demuxer-donate-buffer");
        // libmpv returns null when a property cannot be read, and that must stop the test before
        // the strings are compared.
        ASSERT_TRUE(back && donate) << c.name;
        EXPECT_STREQ(back, c.back) << c.name;
        EXPECT_STREQ(donate, c.donate) << c.name;
        // Strings from mpv_get_property_string are owned by the caller and must be released with
        // mpv_free, not with free or delete.
        mpv_free(back);
        mpv_free(donate);
    }
}
