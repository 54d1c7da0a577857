// The control overlay's logic: keys, bars, side panel, picture-in-picture,
// completion and the watchdog, over real libmpv (null output), real stores and
// the desktop program's window shell on a real window.
#include "http_probe.h"
#include "player/player_engine.h"
#include "qt_window_shell.h"
#include "repositories/player/player_repository.h"
#include "repositories/settings/settings_repository.h"
#include "shared/utils/ticker.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "test_media.h"
#include "views/widgets/player_control_bar_controller.h"
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

using namespace nv;
using Bar = PlayerControlBarController;
using Status = PlayerControlBarController::PlayerStatus;

namespace {

// Runs the control overlay against a real engine, window shell and stores, while the hide
// countdown and the watchdog hang on hand-driven tickers, so their time moves only when a test
// fires or ticks them. initTestCase() makes the stores once; init() gives every test and data row
// a new window, shell and engine, and makeBar() connects a bar to them. A test then sends keys,
// pointer moves, choices or ticks and looks at signals, engine state, stored values or the window.
// The bars are locals of the tests, so they are gone before cleanup() drops the engine.
TrackInfo track(const char* id, const char* title = "", const char* language = "")
{
    TrackInfo t;
    t.id = QString::fromLatin1(id);
    t.title = QString::fromLatin1(title);
    t.language = QString::fromLatin1(language);
    return t;
}

}  // namespace

class TestPlayerControlBar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keys_data();
    void keys();
    void heldKeysDoNotRepeat();
    void escapeLeavesFullScreenFirst();
    void volumeGuards();
    void controlsHideSevenSecondsAfterTheyAppeared();
    void sidePanelChoices();
    void subtitleSizeSlider_data();
    void subtitleSizeSlider();
    void loopToggles();
    void goBackActionRestoresTheWindowAfterFourThree();
    void pictureInPicture_data();
    void pictureInPicture();
    void trackChoices_data();
    void trackChoices();
    void trackLabels();
    void skipResetsTheWatchdog();
    void overlaysOverOneEngineShareItsWatchdog();
    void clockFollowsTheTimeFormatSetting();

    void watchdogPlaying();
    void watchdogReloadsADeadStreamThreeTimes();
    void watchdogGivesUpAfterTwentyOneBufferingSeconds();
    void watchdogRestsWhilePaused();
    void watchdogTakesANearlyFinishedMovieOffTheResumeList();
    void completion_data();
    void completion();
    void aLoopedEpisodeRepeatsInsteadOfMovingOn();

private:
    std::unique_ptr<Bar> makeBar(ContentsType type);
    void playClip(test::Media media = test::Media::Clip);
    // The bar's hide countdown, driven by hand.
    static ManualTicker* hideTicker(Bar& bar) { return qobject_cast<ManualTicker*>(bar.visibility()->ticker()); }
    // The watchdog is found through the engine, not through a bar: bars over the same engine get
    // the same one, so counters set here are the ones a test's bar works with.
    PlaybackWatchdog* watchdog() const { return PlaybackWatchdog::of(m_engine.get()); }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // repositories go before the storage they were built on, the engine before the ticker its
    // watchdog uses, and the directory after everything else.
    QTemporaryDir m_dir;
    std::unique_ptr<StorageRepository> m_storage;
    std::unique_ptr<UtilRepository> m_util;
    std::unique_ptr<SettingsRepository> m_settings;
    std::unique_ptr<PlayerRepository> m_repo;
    // The engine's watchdog ticks only when a test calls tick().
    ManualTicker m_watchdogTicker;
    std::unique_ptr<QWindow> m_window;
    std::unique_ptr<QtWindowShell> m_shell;
    std::unique_ptr<PlayerEngine> m_engine;
};

void TestPlayerControlBar::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The path has to be set before the storage is created and opened below.
    appValues().storagePath = m_dir.path();
    m_storage = std::make_unique<StorageRepository>();
    // Opening is a coroutine; waitFor() runs the event loop until it is done, so the repositories
    // below are built on an open storage.
    QVERIFY(QCoro::waitFor(m_storage->initCoreStorage()));
    m_util = std::make_unique<UtilRepository>(*m_storage, UtilRepository::IdentitySources{});
    m_settings = std::make_unique<SettingsRepository>(*m_storage);
    m_repo = std::make_unique<PlayerRepository>(*m_storage, *m_util, m_settings.get());
    // The clip is generated on first use. Asking for it here keeps that work out of the playback
    // time-outs, and when it cannot be made no test runs.
    QVERIFY(!test::mediaPath(test::Media::Clip).isEmpty());
}

void TestPlayerControlBar::init()
{
    m_window = std::make_unique<QWindow>();
    m_shell = std::make_unique<QtWindowShell>();
    // The shell works on a plain pointer to the window and does not own it, so the window is made
    // first and has to outlive the shell.
    m_shell->attach(m_window.get());
    m_shell->notifyRootReady();
    m_shell->setMinimumSize(Bar::kNormalWindow);
    m_shell->setSize(Bar::kNormalWindow);
    m_shell->show();
    m_engine = std::make_unique<PlayerEngine>(EngineConfig::headless());
    // Swapped in before any bar is started, so that no real timer counts seconds behind a test's
    // back.
    PlaybackWatchdog::of(m_engine.get())->setTicker(&m_watchdogTicker);
    // The storage lives through the whole run, so a corner or size saved by an earlier test would
    // still be there. The "unset" row of pictureInPicture() depends on this clearing.
    m_storage->deleteCoreData(QStringLiteral("pip-position"));
    m_storage->deleteCoreData(QStringLiteral("subtitle-size"));
}

void TestPlayerControlBar::cleanup()
{
    // The reverse of the order in init(): the shell still points to the window, so the window goes
    // last.
    m_engine.reset();
    m_shell.reset();
    m_window.reset();
}

// Everything the bar works with is handed over before start(). The caller owns the bar; the shell,
// settings and engine are only borrowed and have to outlive it.
std::unique_ptr<Bar> TestPlayerControlBar::makeBar(ContentsType type)
{
    auto bar = std::make_unique<Bar>();
    bar->setShell(m_shell.get());
    bar->setSettings(m_settings.get());
    // The bar is the ticker's parent, so both end together. hideTicker() casts to this type and
    // would give null with any other ticker.
    bar->visibility()->setTicker(new ManualTicker(bar.get()));
    bar->setEngine(m_engine.get());
    bar->setContentType(int(type));
    bar->start();
    return bar;
}

void TestPlayerControlBar::playClip(test::Media media)
{
    m_engine->openStream(test::mediaPath(media));
    // A first frame alone is not enough: the watchdog takes playing without a duration for
    // buffering, and tests that look for playing or seek need the length to be known.
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->hasFirstFrame() && m_engine->duration() > 0, 8000);
}

// backs and confirms are how many times back and confirmExitRequested are sent for one key press.
// handled is the return value, which is true for a key that is taken even when nothing comes of
// it, as with Escape in picture-in-picture.
void TestPlayerControlBar::keys_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("pictureMode");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<int>("backs");
    QTest::addColumn<int>("confirms");
    QTest::addColumn<bool>("paused");

    const int live = int(ContentsType::channel);
    const int movie = int(ContentsType::movie);
    QTest::newRow("escape leaves a live channel at once") << live << false << int(Qt::Key_Escape) << true << 1 << 0 << false;
    QTest::newRow("escape asks before leaving a movie") << movie << false << int(Qt::Key_Escape) << true << 0 << 1 << false;
    QTest::newRow("escape does nothing in picture-in-picture") << live << true << int(Qt::Key_Escape) << true << 0 << 0 << false;
    QTest::newRow("space pauses a live channel") << live << false << int(Qt::Key_Space) << true << 0 << 0 << true;
    QTest::newRow("enter is not ours") << movie << false << int(Qt::Key_Return) << false << 0 << 0 << false;
    QTest::newRow("a letter is not ours") << movie << false << int(Qt::Key_A) << false << 0 << 0 << false;
}

void TestPlayerControlBar::keys()
{
    QFETCH(int, type);
    QFETCH(bool, pictureMode);
    QFETCH(int, key);
    QFETCH(bool, handled);
    QFETCH(int, backs);
    QFETCH(int, confirms);
    QFETCH(bool, paused);

    auto bar = makeBar(ContentsType(type));
    if (pictureMode)
        bar->setPictureMode(true);
    // The spies start after the switch to picture mode, so they count only what the key itself
    // sets off.
    QSignalSpy back(bar.get(), &Bar::back);
    QSignalSpy confirm(bar.get(), &Bar::confirmExitRequested);
    QCOMPARE(bar->handleKeyboard(key), handled);
    QCOMPARE(back.count(), backs);
    QCOMPARE(confirm.count(), confirms);
    QCOMPARE(bar->isPaused(), paused);
    QVERIFY(!bar->controlsVisible());  // keys never show the controls
}

void TestPlayerControlBar::heldKeysDoNotRepeat()
{
    auto bar = makeBar(ContentsType::channel);
    // The second argument marks the press as an auto-repeat of a held key. It is turned down
    // before it can pause; otherwise holding Space would flip between pause and play.
    QVERIFY(!bar->handleKeyboard(Qt::Key_Space, true));
    QVERIFY(!bar->isPaused());
}

void TestPlayerControlBar::escapeLeavesFullScreenFirst()
{
    auto bar = makeBar(ContentsType::channel);
    m_shell->setFullScreen(true);
    QTRY_VERIFY(m_shell->isFullScreen());
    QSignalSpy back(bar.get(), &Bar::back);
    // This press is used up by leaving full screen. On a live channel Escape normally goes back at
    // once, so the count of 0 below shows that one press does not do both.
    bar->handleKeyboard(Qt::Key_Escape);
    QTRY_VERIFY(!m_shell->isFullScreen());
    QCOMPARE(back.count(), 0);
    bar->handleKeyboard(Qt::Key_Escape);
    QCOMPARE(back.count(), 1);
}

void TestPlayerControlBar::volumeGuards()
{
    auto bar = makeBar(ContentsType::movie);
    playClip();
    QSignalSpy stepped(bar.get(), &Bar::volumeStepped);

    // At either end of the range, 200 and 0, a further step changes nothing and sends no
    // volumeStepped.
    m_engine->setVolume(200);
    bar->handleKeyboard(Qt::Key_Up);
    QCOMPARE(m_engine->volume(), 200.0);
    QCOMPARE(stepped.count(), 0);

    m_engine->setVolume(0);
    bar->handleKeyboard(Qt::Key_Down);
    QCOMPARE(m_engine->volume(), 0.0);
    QCOMPARE(stepped.count(), 0);

    bar->handleKeyboard(Qt::Key_Up);
    bar->handleKeyboard(Qt::Key_Up);
    // Two steps up from 0 make 20, so a step is 10; both were real changes, hence two signals.
    QCOMPARE(m_engine->volume(), 20.0);
    QCOMPARE(stepped.count(), 2);

    // A step from 195 lands on the engine's ceiling, not above it.
    m_engine->setVolume(195);
    bar->volumeUp();
    QCOMPARE(m_engine->volume(), 200.0);

    // The slider runs from 0 to 1 over the engine's range of 0 to 200: 0.37 x 200 = 74.
    bar->setVolumeFromSlider(0.37);
    QCOMPARE(m_engine->volume(), 74.0);
    QTRY_COMPARE(m_engine->volume(), 74.0);  // and the engine agrees
}

void TestPlayerControlBar::controlsHideSevenSecondsAfterTheyAppeared()
{
    auto bar = makeBar(ContentsType::movie);
    ManualTicker* hide = hideTicker(*bar);
    QVERIFY(hide);
    bar->onHover();
    QVERIFY(bar->controlsVisible());
    QVERIFY(hide->isActive());
    QCOMPARE(hide->interval(), Bar::kHideAfterMs);
    // The countdown runs once for each appearance and does not repeat.
    QVERIFY(!hide->repeats());
    // Taken as a baseline: the checks below compare with it to tell whether a hover or a move has
    // started a new countdown.
    const int starts = hide->starts();
    bar->onHover();  // still moving: the 7 s are not restarted
    bar->onPointerMoved(QPointF(10, 10));
    bar->onPointerMoved(QPointF(12, 10));
    QCOMPARE(hide->starts(), starts);
    QVERIFY(hide->fire());  // the 7 s are over
    QVERIFY(!bar->controlsVisible());

    // A repeated hover event at the same place is not a move.
    bar->onPointerMoved(QPointF(12, 10));
    QVERIFY(!bar->controlsVisible());
    // One pixel away from the last position counts as a move: it shows the controls and starts
    // exactly one new countdown.
    bar->onPointerMoved(QPointF(13, 10));
    QVERIFY(bar->controlsVisible());
    QCOMPARE(hide->starts(), starts + 1);

    // Leaving hides at once and ends the countdown; coming back shows again.
    bar->onHoverExit();
    QVERIFY(!bar->controlsVisible());
    QVERIFY(!hide->isActive());
    bar->onHover();
    QVERIFY(bar->controlsVisible());

    // A tap shows the controls, but not on the preview.
    bar->onHoverExit();
    bar->onTap();
    QVERIFY(bar->controlsVisible());
    auto preview = makeBar(ContentsType::channel);
    preview->setPreview(true);
    preview->onTap();
    QVERIFY(!preview->controlsVisible());
}

void TestPlayerControlBar::sidePanelChoices()
{
    auto bar = makeBar(ContentsType::movie);
    playClip();

    const QVariantList speeds = bar->speedChoices();
    QCOMPARE(speeds.size(), 3);
    QCOMPARE(speeds[0].toMap().value("label").toString(), QStringLiteral("x0.5"));
    QCOMPARE(speeds[1].toMap().value("label").toString(), QStringLiteral("x1.0"));
    QCOMPARE(speeds[2].toMap().value("label").toString(), QStringLiteral("x2.0"));

    bar->openSidePanel();
    // A choice closes the panel and reaches the engine in the same call, so nothing has to be
    // waited for.
    bar->chooseSpeed(2.0);
    QVERIFY(!bar->sidePanelOpen());
    QCOMPARE(bar->speed(), 2.0);
    QCOMPARE(m_engine->speed(), 2.0);

    // Choosing the current value only closes the panel.
    QSignalSpy aspect(bar.get(), &Bar::aspectRatioChosen);
    bar->openSidePanel();
    bar->chooseAspect(0);
    QVERIFY(!bar->sidePanelOpen());
    QCOMPARE(aspect.count(), 0);
    // Index 1 sends true and index 0 sends false. The signal goes out only on a change, so the
    // count is still 1 here after the earlier choice of the current value.
    bar->chooseAspect(1);
    QCOMPARE(aspect.count(), 1);
    QCOMPARE(aspect.first().first().toBool(), true);
    bar->chooseAspect(0);
    QCOMPARE(aspect.last().first().toBool(), false);

    QCOMPARE(bar->pipCornerChoices().size(), 3);  // bottom-left is not offered
    QCOMPARE(bar->pipCorner(), 0);
    bar->openSidePanel();
    bar->choosePipCorner(2);
    QVERIFY(!bar->sidePanelOpen());
    QCOMPARE(bar->pipCorner(), 2);
    // The corner is stored as text under this key, and the repository reads the same entry back as
    // a number. Changing the key or the format on one side would lose the user's choice.
    QCOMPARE(m_storage->getCoreData(QStringLiteral("pip-position")), QStringLiteral("2"));
    QCOMPARE(m_repo->getPicturePostion(), 2);

    // goBackAction puts the speed back to 1.
    bar->goBackAction();
    QCOMPARE(m_engine->speed(), 1.0);
}

// Sizes are held between 20 and 100 and snapped to a step: 55 falls back to 52, 3 is raised to 20
// and 180 is cut to 100. The stored text keeps one decimal.
void TestPlayerControlBar::subtitleSizeSlider_data()
{
    QTest::addColumn<double>("moved");
    QTest::addColumn<double>("size");
    QTest::addColumn<QString>("stored");
    QTest::newRow("52") << 52.0 << 52.0 << "52.0";
    QTest::newRow("between steps snaps") << 55.0 << 52.0 << "52.0";
    QTest::newRow("lowest") << 3.0 << 20.0 << "20.0";
    QTest::newRow("highest") << 180.0 << 100.0 << "100.0";
}

void TestPlayerControlBar::subtitleSizeSlider()
{
    QFETCH(double, moved);
    QFETCH(double, size);
    QFETCH(QString, stored);
    auto bar = makeBar(ContentsType::movie);
    bar->openSidePanel();
    QSignalSpy chosen(bar.get(), &Bar::subtitleSizeChosen);
    // The snapped size, not the raw slider position, is what gets shown, stored and signalled:
    // moving to 55 sends 52. One move sends one signal.
    bar->setSubtitleSize(moved);
    QVERIFY(bar->sidePanelOpen());  // the panel stays open
    QCOMPARE(bar->subtitleSize(), size);
    QCOMPARE(m_storage->getCoreData(QStringLiteral("subtitle-size")), stored);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().toDouble(), size);
    QCOMPARE(m_repo->getSubtitleSize(), size);
}

void TestPlayerControlBar::loopToggles()
{
    auto bar = makeBar(ContentsType::episod);
    // The bar and the engine each report the loop state, and a toggle has to change both, or the
    // button would show something other than what happens at the end.
    bar->toggleLoop();
    QVERIFY(bar->isLoop());
    QVERIFY(m_engine->isLoop());
    bar->toggleLoop();
    QVERIFY(!bar->isLoop());
    QVERIFY(!m_engine->isLoop());
}

void TestPlayerControlBar::goBackActionRestoresTheWindowAfterFourThree()
{
    auto bar = makeBar(ContentsType::program);
    bar->chooseAspect(1);
    // init() made the normal size the minimum, so the limit is lowered first; it could otherwise
    // keep the window from shrinking to 900 x 600.
    m_shell->setMinimumSize(QSize(200, 150));
    m_shell->setSize(QSize(900, 600));
    // The small size has to have really arrived, or the later comparison with kNormalWindow could
    // pass without anything having been restored.
    QTRY_COMPARE(m_window->size(), QSize(900, 600));
    // Counters other than zero, so that the comparison at the end shows they were cleared.
    watchdog()->setCounters({7, 2});
    QSignalSpy back(bar.get(), &Bar::back);
    bar->goBackAction();
    QCOMPARE(back.count(), 1);
    QTRY_COMPARE(m_window->size(), Bar::kNormalWindow);
    QCOMPARE(watchdog()->counters(), Bar::Counters{});
}

void TestPlayerControlBar::pictureInPicture_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("corner");
    QTest::newRow("unset: bottom-right") << QString() << 0;
    QTest::newRow("top-right") << "1" << 1;
    QTest::newRow("top-left") << "2" << 2;
    QTest::newRow("stored bottom-left is honoured") << "3" << 3;
}

void TestPlayerControlBar::pictureInPicture()
{
    QFETCH(QString, stored);
    QFETCH(int, corner);
    // Stored before the bar is made, because its corner is expected to be right as soon as
    // makeBar() returns. An empty value stands for nothing stored and gives corner 0.
    if (!stored.isEmpty())
        m_storage->saveCoreData(QStringLiteral("pip-position"), stored);
    auto bar = makeBar(ContentsType::movie);
    QCOMPARE(bar->pipCorner(), corner);
    QSignalSpy switched(bar.get(), &Bar::pictureModeSwitched);

    bar->setPictureMode(true);
    QVERIFY(bar->isPictureMode());
    QCOMPARE(switched.count(), 1);
    QCOMPARE(switched.last().first().toBool(), true);
    // The window system may apply the new size later, so this waits; the limits, flags and
    // position are read after it has settled.
    QTRY_COMPARE(m_window->size(), Bar::kPictureSize);
    QCOMPARE(m_window->minimumSize(), Bar::kPictureMinimum);
    QCOMPARE(m_window->maximumSize(), Bar::kPictureMaximum);
    QVERIFY(m_window->flags() & Qt::WindowStaysOnTopHint);
    const QRect area = m_window->screen()->availableGeometry();
    const QPoint at = m_window->position();
    // Corners are numbered 0 bottom-right, 1 top-right, 2 top-left and 3 bottom-left.
    const bool right = corner == 0 || corner == 1;
    const bool bottom = corner == 0 || corner == 3;
    // QRect::right() is the last column inside the rectangle, hence the + 1. On an area from 0 to
    // 1919, a picture 400 wide would start at 1919 - 400 + 1 = 1520 and end at 1919. The same
    // holds for bottom() below.
    QCOMPARE(at.x(), right ? area.right() - Bar::kPictureSize.width() + 1 : area.left());
    QCOMPARE(at.y(), bottom ? area.bottom() - Bar::kPictureSize.height() + 1 : area.top());
    QVERIFY(!bar->showsLoading());  // no status layer in picture-in-picture

    // Escape does nothing here; the pip_out button returns.
    QSignalSpy back(bar.get(), &Bar::back);
    bar->handleKeyboard(Qt::Key_Escape);
    QCOMPARE(back.count(), 0);
    bar->setPictureMode(false);
    QCOMPARE(switched.last().first().toBool(), false);
    // Leaving puts the normal minimum back, lifts the maximum to the screen size, drops
    // stay-on-top and maximizes. With the small maximum still set, the window could not grow
    // again.
    QCOMPARE(m_window->minimumSize(), Bar::kNormalWindow);
    QCOMPARE(m_window->maximumSize(), QGuiApplication::primaryScreen()->size());
    QVERIFY(!(m_window->flags() & Qt::WindowStaysOnTopHint));
    QVERIFY(m_window->windowStates() & Qt::WindowMaximized);
}

void TestPlayerControlBar::trackChoices_data()
{
    QTest::addColumn<TrackList>("tracks");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<int>("selectedIndex");
    QTest::addColumn<int>("height");

    // "auto" and "no" are choices and not real tracks. They come first in a list, but on their own
    // they make no list at all.
    const TrackList pseudo{track("auto"), track("no")};
    QTest::newRow("three named tracks: 500 high")
        << pseudo + TrackList{track("1", "English", "eng"), track("2", "", "deu"), track("3", "Commentary")} << "2"
        << QStringList{"auto", "no", "1", "2", "3"} << 3 << 500;
    // Track 1 has neither title nor language, so it is left out. It is also the selected one, so
    // no entry is marked and the index is -1. The three entries that remain give a height of 400.
    QTest::newRow("an unnamed track is not offered")
        << pseudo + TrackList{track("1", "", ""), track("2", "", "fra")} << "1" << QStringList{"auto", "no", "2"} << -1
        << 400;
    TrackList many = pseudo;
    for (int i = 1; i <= 6; ++i)
        many.append(track(QByteArray::number(i).constData(), "Track"));
    // Three entries give 400 and five give 500, which is 50 for each one more. At that rate eight
    // would need 650; the height stops at 600.
    QTest::newRow("eight choices: at most 600") << many << "auto"
                                                << QStringList{"auto", "no", "1", "2", "3", "4", "5", "6"} << 0 << 600;
    QTest::newRow("only the pseudo tracks: a notice") << pseudo << "auto" << QStringList{} << -1 << 0;
    QTest::newRow("nothing loaded yet: a notice") << TrackList{} << "auto" << QStringList{} << -1 << 0;
}

void TestPlayerControlBar::trackChoices()
{
    QFETCH(TrackList, tracks);
    QFETCH(QString, selected);
    QFETCH(QStringList, ids);
    QFETCH(int, selectedIndex);
    QFETCH(int, height);
    // build() needs no bar or engine, only the track list and the selected id. An empty result has
    // height 0 and index -1, even when "auto" is the selected id.
    const TrackChoices choices = TrackChoices::build(tracks, selected);
    QStringList got;
    for (const TrackInfo& t : choices.choices)
        got << t.id;
    QCOMPARE(got, ids);
    QCOMPARE(choices.isEmpty(), ids.isEmpty());
    QCOMPARE(choices.selectedIndex, selectedIndex);
    QCOMPARE(choices.dialogHeight, height);
}

void TestPlayerControlBar::trackLabels()
{
    struct Case {
        TrackInfo track;
        const char* label;
    };
    // The ids "no" and "auto" take the words passed in by the caller. Other tracks show their
    // title, without one their language, and without either the word for unknown. All of it is put
    // in capitals.
    const Case cases[] = {
        {track("no"), "OFF"},
        {track("auto"), "AUTO"},
        {track("1", "Director's Commentary", "eng"), "DIRECTOR'S COMMENTARY"},
        {track("2", "", "deu"), "DEU"},
        {track("3", "", ""), "UNKNOWN"},
    };
    for (const Case& c : cases)
        QCOMPARE(TrackChoices::label(c.track, "Off", "Auto", "Unknown"), QString::fromUtf8(c.label));
}

void TestPlayerControlBar::skipResetsTheWatchdog()
{
    auto bar = makeBar(ContentsType::episod);
    // Paused first, so that the check after the skip shows that skipping also resumes.
    bar->playOrPause();
    QVERIFY(bar->isPaused());
    watchdog()->setCounters({5, 2});
    QSignalSpy skip(bar.get(), &Bar::skipRequested);
    // Both arguments are passed on unchanged in skipRequested. The status turns to buffering at
    // once, without waiting for a tick.
    bar->onSkip(true, 4);
    QVERIFY(!bar->isPaused());
    QCOMPARE(bar->status(), Status::buffering);
    QCOMPARE(watchdog()->counters(), Bar::Counters{});
    QCOMPARE(skip.count(), 1);
    QCOMPARE(skip.first().at(0).toBool(), true);
    QCOMPARE(skip.first().at(1).toInt(), 4);
}

void TestPlayerControlBar::overlaysOverOneEngineShareItsWatchdog()
{
    // The preview and the full-window player over the live engine count
    // together; a player over another engine has counters of its own.
    auto preview = makeBar(ContentsType::channel);
    auto full = makeBar(ContentsType::channel);
    QCOMPARE(preview->watchdog(), full->watchdog());
    QVERIFY(m_watchdogTicker.isActive());
    QSignalSpy statusOfFull(full.get(), &Bar::statusChanged);
    // The skip is made on one bar and seen on the other: status, pause and counters belong to the
    // shared watchdog, and a change is signalled once to each bar.
    preview->onSkip(true, -1);
    QCOMPARE(full->status(), Status::buffering);
    QCOMPARE(statusOfFull.count(), 1);
    full->playOrPause();
    QVERIFY(preview->isPaused());

    PlayerEngine other(EngineConfig::headless());
    ManualTicker otherTicker;
    PlaybackWatchdog::of(&other)->setTicker(&otherTicker);
    // Built by hand because makeBar() always connects to m_engine, and this bar needs the other
    // engine.
    auto elsewhere = std::make_unique<Bar>();
    elsewhere->setEngine(&other);
    elsewhere->start();
    QVERIFY(elsewhere->watchdog() != preview->watchdog());
    preview->watchdog()->setCounters({9, 2});
    QCOMPARE(elsewhere->watchdog()->counters(), Bar::Counters{});
    QVERIFY(!elsewhere->isPaused());

    // The ticker runs while any overlay over the engine exists.
    preview.reset();
    QVERIFY(m_watchdogTicker.isActive());
    // This was the last bar over m_engine, so its ticker stops. The other engine still has a bar
    // and keeps its own ticker running.
    full.reset();
    QVERIFY(!m_watchdogTicker.isActive());
    QVERIFY(otherTicker.isActive());
}

void TestPlayerControlBar::clockFollowsTheTimeFormatSetting()
{
    // The default locale holds for the whole process. It is fixed here so that the 12-hour text
    // reads "PM", and the saved one is put back at the end.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_settings->setTimeFormat(QStringLiteral("12-hour"));
    auto bar = makeBar(ContentsType::movie);
    QDateTime now(QDate(2024, 3, 5), QTime(21, 5));
    // The variable is captured by reference, so changing now later moves the bar's clock.
    bar->setNow([&] { return now; });
    QCOMPARE(bar->clockText(), QStringLiteral("09:05 PM"));

    // A new choice shows at once.
    QSignalSpy changed(bar.get(), &Bar::clockTextChanged);
    m_settings->setTimeFormat(QStringLiteral("24-hour"));
    QCOMPARE(bar->clockText(), QStringLiteral("21:05"));
    QCOMPARE(changed.count(), 1);

    // The time itself is redrawn every ten watchdog seconds.
    now = now.addSecs(60);
    // One tick short of a refresh, so the old minute still shows although the time has moved on;
    // the next tick redraws it.
    for (int i = 1; i < Bar::kClockRefreshTicks; ++i)
        bar->tick();
    QCOMPARE(bar->clockText(), QStringLiteral("21:05"));
    bar->tick();
    QCOMPARE(bar->clockText(), QStringLiteral("21:06"));
    m_settings->setTimeFormat(QStringLiteral("12-hour"));
    QLocale::setDefault(saved);
}

void TestPlayerControlBar::watchdogPlaying()
{
    auto bar = makeBar(ContentsType::channel);
    QCOMPARE(bar->status(), Status::none);
    // The clip is only 3 s long. Looping keeps it from ending before the tick looks at it.
    m_engine->setLoop(true);
    playClip();
    watchdog()->setCounters({4, 2});
    bar->tick();
    QCOMPARE(bar->status(), Status::playing);
    // Seeing the stream play clears what earlier trouble has counted, so a later fault starts with
    // its full number of reloads.
    QCOMPARE(watchdog()->counters(), Bar::Counters{});
    QCOMPARE(bar->resolutionText(), QStringLiteral("160 x 120"));
    QVERIFY(!bar->showsLoading());
    QVERIFY(!bar->showsNoSignal());
}

void TestPlayerControlBar::watchdogReloadsADeadStreamThreeTimes()
{
    QTcpServer closed;
    // Port 0 lets the system pick a free port. Closing the listener leaves an address where
    // connections are refused, so each attempt fails quickly.
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const QString dead = QStringLiteral("http://127.0.0.1:%1/live/u/p/9.ts").arg(closed.serverPort());
    closed.close();

    auto bar = makeBar(ContentsType::channel);
    // The owner re-opens the stream when asked, as the live player does.
    int reloads = 0;
    connect(bar.get(), &Bar::reloadRequested, this, [&] {
        ++reloads;
        m_engine->openStream(dead);
    });
    QSignalSpy errors(m_engine.get(), &PlayerEngine::errorOccurred);
    m_engine->openStream(dead);
    for (int round = 1; round <= 3; ++round) {
        // Each round waits for the error of the latest opening before it ticks. A tick asks for a
        // reload, the handler above opens the stream again, and that brings the next error.
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), round, 5000);
        bar->tick();
        QCOMPARE(reloads, round);
        QCOMPARE(watchdog()->counters().reloadAttempts, round);
        QVERIFY(bar->status() != Status::error);
    }
    // The first opening and three reloads make four errors. With the three attempts used up, this
    // tick ends in the error status instead of asking again.
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 4, 5000);
    bar->tick();
    QCOMPARE(reloads, 3);
    QCOMPARE(bar->status(), Status::error);
    QVERIFY(bar->showsNoSignal());
    // Nothing listens there: the picture says so in words.
    QCOMPARE(bar->noSignalReason(), qtTrId("stream_failed_unreachable"));
    bar->tick();  // and it stays there quietly
    QCOMPARE(reloads, 3);
    QCOMPARE(bar->status(), Status::error);
}

void TestPlayerControlBar::watchdogGivesUpAfterTwentyOneBufferingSeconds()
{
    test::HttpProbe server;
    QVERIFY(server.listen());
    server.setStall(test::HttpProbe::Stall::Silent);
    auto bar = makeBar(ContentsType::channel);
    QSignalSpy reload(bar.get(), &Bar::reloadRequested);
    m_engine->openStream(server.url(QStringLiteral("/live/u/p/3.ts")));
    // The request has to have reached the server first, so that the ticks meet a stream that is
    // open and silent.
    QTRY_VERIFY(!server.requests().isEmpty());
    // The engine sits in "playing without a duration" until its network
    // time-out; the ticks run faster than that here.
    for (int i = 1; i <= 21; ++i) {
        bar->tick();
        QCOMPARE(bar->status(), Status::buffering);
        QVERIFY(bar->showsLoading());
    }
    QCOMPARE(watchdog()->counters().bufferingTicks, 21);
    QVERIFY(bar->noSignalReason().isEmpty());
    bar->tick();  // the 22nd
    QCOMPARE(bar->status(), Status::error);
    QVERIFY(bar->showsNoSignal());
    QCOMPARE(bar->noSignalReason(), qtTrId("stream_failed_stalled"));
    // A stalled stream ends in an error without a reload; reloads are for a stream that has
    // failed, as in the test before.
    QCOMPARE(reload.count(), 0);
}

void TestPlayerControlBar::watchdogRestsWhilePaused()
{
    auto bar = makeBar(ContentsType::channel);
    playClip();
    bar->handleKeyboard(Qt::Key_Space);
    QVERIFY(bar->isPaused());
    // The engine follows the pause a little later. Ticks before that would still find it playing.
    QTRY_VERIFY(!m_engine->isPlaying());
    QSignalSpy reload(bar.get(), &Bar::reloadRequested);
    // The status is compared with itself, since the point is that paused ticks change nothing,
    // whatever it was.
    const Status before = bar->status();
    for (int i = 0; i < 5; ++i)
        bar->tick();
    QCOMPARE(reload.count(), 0);
    QCOMPARE(bar->status(), before);
    QCOMPARE(watchdog()->counters().bufferingTicks, 0);
    bar->handleKeyboard(Qt::Key_Space);
    QTRY_VERIFY(m_engine->isPlaying());
    bar->tick();
    QCOMPARE(bar->status(), Status::playing);
}

void TestPlayerControlBar::watchdogTakesANearlyFinishedMovieOffTheResumeList()
{
    const QString longClip = test::mediaPath(test::Media::Long);
    // initTestCase() makes only the short clip, so this one may be generated here and has to be
    // checked here.
    QVERIFY(!longClip.isEmpty());
    auto bar = makeBar(ContentsType::movie);
    QSignalSpy remove(bar.get(), &Bar::removeFromContinueWatchRequested);
    playClip(test::Media::Long);
    bar->tick();
    QCOMPARE(remove.count(), 0);  // 40 s left
    // From 20000 ms of a 40 s clip, 20 s are left. The removal is asked for at this point but not
    // with the full 40 s left.
    m_engine->seek(20000);        // 20 s left
    QTRY_VERIFY(m_engine->position() >= 20000);
    bar->tick();
    QCOMPARE(remove.count(), 1);
    m_engine->seek(36000);  // 4 s left: the completion rule takes over
    QTRY_VERIFY(m_engine->position() >= 36000);
    bar->tick();
    QCOMPARE(remove.count(), 1);
}

// When an item ends, a movie is taken off the resume list and paused, an episode asks for the next
// one and is not paused, and a live channel does neither.
void TestPlayerControlBar::completion_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<int>("removes");
    QTest::addColumn<int>("skips");
    QTest::addColumn<bool>("paused");
    QTest::newRow("a movie leaves the resume list and rests") << int(ContentsType::movie) << false << 1 << 0 << true;
    QTest::newRow("an episode goes on to the next") << int(ContentsType::episod) << false << 0 << 1 << false;
    QTest::newRow("a live channel that ends is left to the watchdog") << int(ContentsType::channel) << false << 0 << 0
                                                                     << false;
}

void TestPlayerControlBar::completion()
{
    QFETCH(int, type);
    QFETCH(bool, loop);
    QFETCH(int, removes);
    QFETCH(int, skips);
    QFETCH(bool, paused);
    auto bar = makeBar(ContentsType(type));
    if (loop)
        bar->toggleLoop();
    QSignalSpy remove(bar.get(), &Bar::removeFromContinueWatchRequested);
    QSignalSpy skip(bar.get(), &Bar::skipRequested);
    // The counters as the skip goes out: later watchdog ticks see the finished
    // item idle and count a reload of their own.
    int attemptsAtSkip = -1;
    connect(bar.get(), &Bar::skipRequested, this, [&] { attemptsAtSkip = watchdog()->counters().reloadAttempts; });
    // Starts with counts that are not zero: an episode's counters have to be cleared before
    // skipRequested goes out, so that the next one begins fresh.
    watchdog()->setCounters({3, 1});
    playClip();
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->isCompleted(), 8000);
    QCOMPARE(remove.count(), removes);
    QCOMPARE(skip.count(), skips);
    QCOMPARE(bar->isPaused(), paused);
    if (skips) {
        QCOMPARE(skip.first().at(0).toBool(), true);
        QCOMPARE(attemptsAtSkip, 0);
    }
}

void TestPlayerControlBar::aLoopedEpisodeRepeatsInsteadOfMovingOn()
{
    auto bar = makeBar(ContentsType::episod);
    bar->toggleLoop();
    QSignalSpy skip(bar.get(), &Bar::skipRequested);
    playClip();
    // Two waits show the jump back to the start: past 2500 ms of a 3 s clip, then below 1000 ms.
    // The second alone would already hold when playback begins.
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->position() > 2500, 6000);
    QTRY_VERIFY_WITH_TIMEOUT(m_engine->position() < 1000, 6000);
    QCOMPARE(skip.count(), 0);
    QVERIFY(!bar->isPaused());
}

// These tests open a real window, so they need the main function that creates a GUI application.
QTEST_MAIN(TestPlayerControlBar)
#include "test_player_control_bar.moc"
