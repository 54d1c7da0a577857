// The movie player driven by real key presses (X key events made by XTest,
// with scan codes and modifiers as a keyboard gives them), in the real
// application under X against the bundled server: Tab and Shift+Tab walk the
// bar's buttons and never leave the player, Enter and Space press the
// focused button, Space, Escape and the arrows keep driving playback, also
// after the full-screen button was clicked; the title bar steps aside in
// full screen and in picture-in-picture. The pointer rests where it covers no
// button, so that hover stays out of the walk.
#include "blocs/content/content_bloc.h"
#include "main/app_main.h"
#include "player/player_engine.h"
#include "player/player_screen_controller.h"
#include "qt_window_shell.h"
#include "series_detail/series_detail_controller.h"
#include "shared/config/service_registry.h"
#include "shared/widgets/dialogs.h"
#include "support/local_server.h"
#include "support/window_capture.h"
#include "support/x_keys.h"
#include "views/app/app_context.h"
#include "views/app/app_controller.h"
#include "views/app/navigator.h"
#include "views/dialogs/parental_gate.h"
#include "widgets/player_control_bar_controller.h"
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace nv;

namespace {
// Software decoding on a loaded machine.
constexpr int kPlayTimeoutMs = 60000;
}  // namespace

class TestGuiPlayerKeys : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::LocalServer> m_server;
    std::unique_ptr<QtWindowShell> m_shell;
    std::unique_ptr<test::XKeys> m_keys;
    QTemporaryDir m_home;
    PlayerScreenController* m_player = nullptr;

    AppContext* context() const { return AppContext::of(qmlEngine()); }
    AppController* app() const { return context()->app(); }
    QQuickWindow* window() const { return nv::test::appWindow(qmlEngine()); }
    PlayerControlBarController* bar() const { return m_player ? m_player->overlay() : nullptr; }

    QList<QObject*> named(const QString& name, QObject* under = nullptr) const
    {
        QSet<QObject*> seen;
        QList<QObject*> all;
        nv::test::collectObjects(under ? under : static_cast<QObject*>(window()), seen, all);
        QList<QObject*> out;
        for (QObject* o : all)
            if (o->objectName() == name)
                out << o;
        return out;
    }

    QQuickItem* visibleItem(const QString& name, QObject* under = nullptr) const
    {
        for (QObject* o : named(name, under))
            if (auto* i = qobject_cast<QQuickItem*>(o); i && i->isVisible() && i->opacity() > 0.99)
                return i;
        return nullptr;
    }

    QQuickItem* playerScreen() const { return visibleItem(QStringLiteral("playerScreen")); }
    QQuickItem* focused() const { return window() ? window()->activeFocusItem() : nullptr; }

    bool focusIn(const QString& name) const
    {
        QQuickItem* f = focused();
        if (!f)
            return false;
        for (QObject* o : named(name))
            if (auto* i = qobject_cast<QQuickItem*>(o); i && i->isVisible() && (i == f || i->isAncestorOf(f)))
                return true;
        return false;
    }

    QString describeFocus() const { return nv::test::describeFocus(window()); }

    bool focusVisible() const { return nv::test::focusShown(window()); }

    void press(const QString& k) { QVERIFY2(m_keys->press(k), qPrintable(m_keys->error())); }

    void shoot(const QString& step)
    {
        QVERIFY(nv::test::waitForFrame(window()));
        const QString path = QStringLiteral(NV_SCREENSHOT_DIR "/player-keys-%1-%2.png").arg(step, app()->languageCode());
        QVERIFY2(test::captureWindow(window(), path), qPrintable(path));
    }

    // Over the video, away from every button: the pointer there shows the
    // bars as a user's resting mouse would, and takes no button's hover.
    void parkPointer() { QTest::mouseMove(window(), QPoint(window()->width() / 2, window()->height() / 3)); }

    void writeEnv()
    {
        QFile env(QCoreApplication::applicationDirPath() + QStringLiteral("/.env"));
        QVERIFY(env.open(QIODevice::WriteOnly | QIODevice::Truncate));
        env.write(QStringLiteral("API_URL=%1\nTMDB_KEY=%2\nAPP_VERSION=1.0.0+1\nTMDB_API_URL=%3\nTMDB_IMAGE_URL=%4\n")
                      .arg(m_server->apiUrl(), QString::fromLatin1(test::LocalServer::kTmdbKey),
                           m_server->tmdbApiUrl(), m_server->tmdbImageUrl())
                      .toUtf8());
    }

    ContentPtr movie() const
    {
        for (const ContentPtr& m : context()->contentBloc()->state().movies)
            if (m->extension() == QStringLiteral("mkv") && !ParentalGate::isAdult(m->title()) && m->progress() == 0)
                return m;
        return nullptr;
    }

    void openPlayer()
    {
        const ContentPtr m = movie();
        QVERIFY(m);
        // As a user comes: the movie's details, then Watch Now by Enter.
        context()->navigator()->push(Navigator::ContentDetailScreen,
                                     {{QStringLiteral("content"), QVariant::fromValue(m)}}, Navigator::Closed{});
        QTRY_VERIFY(visibleItem(QStringLiteral("contentDetailScreen")));
        QTRY_VERIFY2(focusIn(QStringLiteral("contentDetailScreen")), qPrintable(describeFocus()));
        press(QStringLiteral("Return"));
        QTRY_VERIFY_WITH_TIMEOUT(playerScreen(), 10000);
        m_player = nullptr;
        QSet<QObject*> seen;
        QList<QObject*> all;
        nv::test::collectObjects(playerScreen(), seen, all);
        for (QObject* o : all)
            if ((m_player = qobject_cast<PlayerScreenController*>(o)))
                break;
        QVERIFY(m_player);
        QTRY_VERIFY_WITH_TIMEOUT(m_player->engine() && m_player->engine()->hasFirstFrame()
                                     && m_player->engine()->isPlaying(),
                                 kPlayTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(bar()->status(), PlayerControlBarController::PlayerStatus::playing, kPlayTimeoutMs);
        QTRY_VERIFY2(focusIn(QStringLiteral("playerScreen")), qPrintable(describeFocus()));
    }

    // Space pauses and Space plays on: the keys reach the player.
    void spaceToggles(const char* where)
    {
        const bool paused = bar()->isPaused();
        press(QStringLiteral("space"));
        QTRY_VERIFY2(bar()->isPaused() != paused, where);
        press(QStringLiteral("space"));
        QTRY_VERIFY2(bar()->isPaused() == paused, where);
    }

    // Escape asks whether to stop; Escape again closes the question, and the
    // focus is back in the player.
    void escapeAsksToLeave(const char* where)
    {
        QCOMPARE(Dialogs::instance()->openCount(), 0);
        press(QStringLiteral("Escape"));
        QTRY_VERIFY2(Dialogs::instance()->openCount() == 1, where);
        press(QStringLiteral("Escape"));
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        QTRY_VERIFY2(focusIn(QStringLiteral("playerScreen")), qPrintable(describeFocus()));
    }

private slots:
    void initTestCase()
    {
        prepareProcess();
        QVERIFY(m_home.isValid());
        qputenv("XDG_CACHE_HOME", (m_home.path() + QStringLiteral("/cache")).toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toUtf8());
        qputenv("LANG", "en_US.UTF-8");
        m_server = std::make_unique<test::LocalServer>();
        QVERIFY2(m_server->isRunning(), m_server->log().constData());
        writeEnv();
        m_shell = std::make_unique<QtWindowShell>();
        QCOMPARE(QCoro::waitFor(startApplication(*m_shell)), 0);
        QVERIFY(window());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        app()->setExitHandler([](int) {});
        QTRY_VERIFY_WITH_TIMEOUT(visibleItem(QStringLiteral("homeScreen")), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!visibleItem(QStringLiteral("splashScreen")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(context()->contentBloc()->state().movies.size() > 10, 30000);
        m_keys = std::make_unique<test::XKeys>(window());
        QVERIFY2(m_keys->ready(), qPrintable(m_keys->error()));
    }

    void init()
    {
        openPlayer();
        parkPointer();
    }

    void cleanupTestCase()
    {
        m_keys.reset();
        nv::test::releaseEngine(qmlEngine());
        ServiceRegistry::instance().reset();
        m_shell.reset();
    }

    void cleanup()
    {
        if (bar() && bar()->isPictureMode())
            bar()->setPictureMode(false);
        if (window()->windowStates() & Qt::WindowFullScreen)
            window()->showNormal();
        while (Dialogs::instance()->openCount() > 0)
            Dialogs::instance()->closeTop();
        Navigator* navigator = context()->navigator();
        while (navigator->depth() > 1 && navigator->pop()) {
        }
        QTRY_VERIFY(!playerScreen());
        m_player = nullptr;
    }

    // Tab and Shift+Tab walk the bar's buttons, in order, and come round
    // again without ever leaving the player; the focused button wears the
    // frame. Space, Escape and the arrows still drive the player meanwhile.
    void tabWalksTheBarAndStaysInThePlayer()
    {
        const QStringList order = {"audioTrackButton", "subtitleButton", "previousButton", "rewindButton",
                                   "playPauseButton", "forwardButton", "nextButton", "loopButton",
                                   "settingsButton", "fullScreenButton", "pipInButton"};
        for (const QString& name : order) {
            press(QStringLiteral("Tab"));
            QTRY_VERIFY2(focusIn(name), qPrintable(name + QStringLiteral(": ") + describeFocus()));
            QTRY_VERIFY2(focusVisible(), qPrintable(describeFocus()));
        }
        shoot(QStringLiteral("tab-walk"));
        press(QStringLiteral("Tab"));
        QTRY_VERIFY2(focusIn(order.first()), qPrintable(describeFocus()));
        press(QStringLiteral("shift+Tab"));
        QTRY_VERIFY2(focusIn(order.last()), qPrintable(describeFocus()));
        press(QStringLiteral("shift+Tab"));
        QTRY_VERIFY2(focusIn(order.at(order.size() - 2)), qPrintable(describeFocus()));

        // The arrows still step the volume; Escape still asks to stop.
        QSignalSpy volume(bar(), &PlayerControlBarController::volumeStepped);
        press(QStringLiteral("Down"));
        QTRY_COMPARE(volume.count(), 1);
        QVERIFY2(focusIn(QStringLiteral("playerScreen")), qPrintable(describeFocus()));
        escapeAsksToLeave("escape from a bar button");
    }

    // One Tab from the player must not hand the keyboard to the page below.
    void oneTabKeepsTheKeys()
    {
        press(QStringLiteral("Tab"));
        QTRY_VERIFY2(focusIn(QStringLiteral("playerBars")), qPrintable(describeFocus()));
        QVERIFY2(focusVisible(), qPrintable(describeFocus()));
        QSignalSpy volume(bar(), &PlayerControlBarController::volumeStepped);
        press(QStringLiteral("Up"));
        QTRY_COMPARE(volume.count(), 1);
        escapeAsksToLeave("after one Tab");
    }

    // When the bars fade out, the focused button gives the keyboard back to
    // the overlay: no frame is left on a hidden button, Space still pauses.
    void fadingBarsReturnTheKeys()
    {
        press(QStringLiteral("Tab"));
        QTRY_VERIFY2(focusIn(QStringLiteral("audioTrackButton")), qPrintable(describeFocus()));
        bar()->onHoverExit();
        QTRY_VERIFY(!bar()->controlsVisible());
        QTRY_COMPARE(focused()->objectName(), QStringLiteral("playerControlBar"));
        spaceToggles("after the bars faded");
        // The next Tab brings them up again, on the first button.
        press(QStringLiteral("Tab"));
        QTRY_VERIFY(bar()->controlsVisible());
        QTRY_VERIFY2(focusIn(QStringLiteral("audioTrackButton")), qPrintable(describeFocus()));
        QTRY_VERIFY2(focusVisible(), qPrintable(describeFocus()));
    }

    // Enter and Space press the focused button.
    void enterAndSpacePressTheFocusedButton()
    {
        auto focusButton = [this](const QString& name) {
            for (int i = 0; i < 14 && !focusIn(name); ++i)
                press(QStringLiteral("Tab"));
            QVERIFY2(focusIn(name), qPrintable(describeFocus()));
        };
        focusButton(QStringLiteral("loopButton"));
        const bool loop = bar()->isLoop();
        press(QStringLiteral("Return"));
        QTRY_COMPARE(bar()->isLoop(), !loop);
        press(QStringLiteral("space"));
        QTRY_COMPARE(bar()->isLoop(), loop);

        focusButton(QStringLiteral("playPauseButton"));
        press(QStringLiteral("Return"));
        QTRY_VERIFY(bar()->isPaused());
        press(QStringLiteral("space"));
        QTRY_VERIFY(!bar()->isPaused());

        focusButton(QStringLiteral("settingsButton"));
        press(QStringLiteral("Return"));
        QTRY_VERIFY(bar()->sidePanelOpen());
        // Escape closes the panel, and only the panel.
        press(QStringLiteral("Escape"));
        QTRY_VERIFY(!bar()->sidePanelOpen());
        QCOMPARE(Dialogs::instance()->openCount(), 0);
        QTRY_VERIFY2(focusIn(QStringLiteral("playerScreen")), qPrintable(describeFocus()));
        spaceToggles("after the side panel");
    }

    // An episode: Tab reaches the episode strip's button, Enter opens the
    // strip with the keyboard in it.
    void episodeStripByKeys()
    {
        cleanup();  // this case comes by a series, not the movie
        ContentPtr series;
        for (const ContentPtr& s : context()->contentBloc()->state().series)
            if (!ParentalGate::isAdult(s->title())) {
                series = s;
                break;
            }
        QVERIFY(series);
        context()->navigator()->push(Navigator::SeriesDetailScreen,
                                     {{QStringLiteral("content"), QVariant::fromValue(series)}}, Navigator::Closed{});
        QTRY_VERIFY(visibleItem(QStringLiteral("seriesDetailScreen")));
        SeriesDetailController* detail = nullptr;
        {
            QSet<QObject*> seen;
            QList<QObject*> all;
            nv::test::collectObjects(visibleItem(QStringLiteral("seriesDetailScreen")), seen, all);
            for (QObject* o : all)
                if ((detail = qobject_cast<SeriesDetailController*>(o)))
                    break;
        }
        QVERIFY(detail);
        QTRY_VERIFY_WITH_TIMEOUT(!detail->loading() && detail->episodes()->rowCount() > 0, 20000);
        press(QStringLiteral("Down"));  // the season tabs
        press(QStringLiteral("Down"));  // the episodes
        QTRY_COMPARE(detail->focusZone(), int(SeriesDetailController::Grid));
        press(QStringLiteral("Return"));
        QTRY_VERIFY_WITH_TIMEOUT(playerScreen(), 10000);
        m_player = nullptr;
        QSet<QObject*> seen;
        QList<QObject*> all;
        nv::test::collectObjects(playerScreen(), seen, all);
        for (QObject* o : all)
            if ((m_player = qobject_cast<PlayerScreenController*>(o)))
                break;
        QVERIFY(m_player);
        QTRY_VERIFY_WITH_TIMEOUT(m_player->engine() && m_player->engine()->isPlaying(), kPlayTimeoutMs);
        parkPointer();
        for (int i = 0; i < 14 && !focusIn(QStringLiteral("episodesButton")); ++i)
            press(QStringLiteral("Tab"));
        QVERIFY2(focusIn(QStringLiteral("episodesButton")), qPrintable(describeFocus()));
        QVERIFY2(focusVisible(), qPrintable(describeFocus()));
        press(QStringLiteral("Return"));
        QTRY_VERIFY(m_player->stripOpen());
        QTRY_VERIFY2(focusIn(QStringLiteral("episodeStrip")), qPrintable(describeFocus()));
    }

    // After the full-screen button is clicked, Space and Escape work as
    // before; Escape leaves full screen first. The title bar is gone while
    // the window fills the screen.
    void keysAfterTheFullScreenButton()
    {
        QTRY_VERIFY(visibleItem(QStringLiteral("fullScreenButton")));
        QVERIFY(visibleItem(QStringLiteral("titleBar"), playerScreen()));
        nv::test::clickAtRest(visibleItem(QStringLiteral("fullScreenButton")));
        QTRY_VERIFY(window()->windowStates() & Qt::WindowFullScreen);
        parkPointer();
        spaceToggles("in full screen after the button");
        QTRY_VERIFY(!visibleItem(QStringLiteral("titleBar"), playerScreen()));
        shoot(QStringLiteral("full-screen"));
        press(QStringLiteral("Escape"));
        QTRY_VERIFY(!(window()->windowStates() & Qt::WindowFullScreen));
        QCOMPARE(Dialogs::instance()->openCount(), 0);
        QTRY_VERIFY(visibleItem(QStringLiteral("titleBar"), playerScreen()));
        spaceToggles("after full screen");
        escapeAsksToLeave("after full screen");
    }

    // Picture-in-picture, also straight from full screen: the small window
    // has the picture to itself; the title bar is hidden.
    void pictureInPictureHasNoTitleBar_data()
    {
        QTest::addColumn<bool>("fromFullScreen");
        QTest::newRow("from the window") << false;
        QTest::newRow("from full screen") << true;
    }
    void pictureInPictureHasNoTitleBar()
    {
        QFETCH(bool, fromFullScreen);
        if (fromFullScreen) {
            bar()->toggleFullScreen();
            QTRY_VERIFY(window()->windowStates() & Qt::WindowFullScreen);
        }
        bar()->setPictureMode(true);
        QTRY_VERIFY(!(window()->windowStates() & Qt::WindowFullScreen));
        QTRY_VERIFY(bar()->isPictureMode());
        QTRY_VERIFY(window()->width() < 800);
        QTRY_VERIFY(!visibleItem(QStringLiteral("titleBar"), playerScreen()));
        QQuickItem* video = visibleItem(QStringLiteral("playerVideo"), playerScreen());
        QVERIFY(video);
        QTRY_VERIFY2(video->height() >= window()->height() - 2,
                     qPrintable(QStringLiteral("video %1 of %2").arg(video->height()).arg(window()->height())));
        // The bars done fading out: the picture alone.
        QTRY_VERIFY(!named(QStringLiteral("playerBars"), playerScreen()).isEmpty()
                    && !qobject_cast<QQuickItem*>(named(QStringLiteral("playerBars"), playerScreen()).first())->isVisible());
        shoot(fromFullScreen ? QStringLiteral("picture-in-picture-from-full-screen")
                             : QStringLiteral("picture-in-picture"));
        spaceToggles("in picture-in-picture");
        bar()->setPictureMode(false);
        QTRY_VERIFY(visibleItem(QStringLiteral("titleBar"), playerScreen()));
    }
};

QTEST_MAIN(TestGuiPlayerKeys)
#include "test_gui_player_keys.moc"
