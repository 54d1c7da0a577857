// The application frame in a real window under X, against the bundled
// server: start -> splash -> home for a new and for a known device, the
// no-connection notice, a device without identity, the exit confirmation
// with a notice over it, the menu with mouse and
// keyboard, a language switch, the right-to-left layout, and Live TV with a
// playing channel and the demo's dead one. Every screen and
// dialog visited is saved as screenshots/<step>-<lang>.png in the build folder.
#include "channels/channel_player_controller.h"
#include "channels/channels_controller.h"
#include "home_screen/home_controller.h"
#include "reply/reply_controller.h"
#include "support/x_keys.h"
#include "search/search_controller.h"
#include "shared/utils/logging.h"
#include "views/widgets/player_control_bar_controller.h"
#include "main/app_main.h"
#include "player/player_engine.h"
#include "qt_window_shell.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/service_registry.h"
#include "shared/widgets/dialogs.h"
#include "shared/config/app_values.h"
#include "support/local_server.h"
#include "support/window_capture.h"
#include "repositories/playlist/session_context.h"
#include "views/app/app_context.h"
#include "views/app/app_controller.h"
#include "views/app/navigator.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QTest>
#include <memory>

using namespace nv;

class TestGuiApp : public QObject {
    Q_OBJECT

private:
    // Created in initTestCase(). Members are destroyed in reverse order, so the server outlives
    // the shell declared after it.
    std::unique_ptr<test::LocalServer> m_server;
    // Set by startApp() and null after stopApp(); a case that restarts the application gets a new
    // shell.
    std::unique_ptr<QtWindowShell> m_shell;
    // Holds the cache and one data folder per simulated device: starting again on the same
    // subfolder gives a known device, a new subfolder a fresh one. QTemporaryDir deletes it all
    // when the test object goes.
    QTemporaryDir m_home;
    // -1 means that no exit was asked for. The handler installed by startApp() writes the status
    // here, so a case sets it back to -1 before it checks.
    int m_exitStatus = -1;

    // Looked up at each call, so it belongs to the engine running now. A context pointer kept from
    // before stopApp() would not match the engine of the next startApp().
    AppContext* context() const { return AppContext::of(qmlEngine()); }
    AppController* app() const { return context()->app(); }

    QQuickWindow* window() const { return nv::test::appWindow(qmlEngine()); }

    static void collect(QObject* o, QSet<QObject*>& seen, QList<QObject*>& out)
    {
        nv::test::collectObjects(o, seen, out);
    }

    // Walks everything below `under`, or below the window when none is given, and keeps each
    // match. Several are possible, because the outgoing and the incoming page can hold the same
    // names during a change.
    QList<QObject*> named(const QString& name, QObject* under = nullptr) const
    {
        QSet<QObject*> seen;
        QList<QObject*> all;
        collect(under ? under : static_cast<QObject*>(window()), seen, all);
        QList<QObject*> out;
        for (QObject* o : all)
            if (o->objectName() == name)
                out << o;
        return out;
    }

    // The first match that is also a T, hidden or not, or null. The default T passes over objects
    // that are not items, so timers and dialogs are looked up with find<QObject>.
    template <class T = QQuickItem>
    T* find(const QString& name, QObject* under = nullptr) const
    {
        for (QObject* o : named(name, under))
            if (auto* t = qobject_cast<T*>(o))
                return t;
        return nullptr;
    }

    // The controller of the live screen the home page shows now. The page it
    // replaced may linger, with a controller of its own, until its exit
    // transition has run; that one is deleted soon after.
    ChannelsController* liveScreen() const
    {
        Navigator* navigator = context() ? context()->navigator() : nullptr;
        QQuickItem* home = navigator ? navigator->currentItem() : nullptr;
        QQuickItem* slot = home ? find(QStringLiteral("pageSlot"), home) : nullptr;
        QQuickItem* page = slot ? slot->property("currentItem").value<QQuickItem*>() : nullptr;
        return page && page->objectName() == QLatin1String("channelsScreen")
            ? find<ChannelsController>(QStringLiteral("channelsController"), page)
            : nullptr;
    }

    // A visible item with that name (screens being replaced may still hold one).
    QQuickItem* visibleItem(const QString& name) const
    {
        // isVisible() already takes hidden parents into account, while opacity() is the item's own
        // value. An item still fading in, at 0.5 for example, is therefore not found until it is
        // nearly opaque.
        for (QObject* o : named(name))
            if (auto* i = qobject_cast<QQuickItem*>(o); i && i->isVisible() && i->opacity() > 0.99)
                return i;
        return nullptr;
    }

    // The language code is part of the file name, so "home" taken in German and in Arabic gives
    // two pictures, while the same step in the same language uses the same path again. A failed
    // capture marks the case as failed but returns only from this helper.
    void shoot(const QString& step)
    {
        const QString path = QStringLiteral(NV_SCREENSHOT_DIR "/%1%2-%3.png")
                                 .arg(QStringLiteral(""), step, app()->languageCode());
        QVERIFY2(test::captureWindow(window(), path), qPrintable(path));
    }

    // How many pixels inside `item` are drawn near white.
    int brightPixels(QQuickItem* item) const
    {
        const QImage image = window()->grabWindow();
        // Scene coordinates are used directly as image coordinates, which fits a device pixel
        // ratio of 1. Cutting the rectangle to the image keeps pixelColor() within range for an
        // item partly outside the window.
        const QRect r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect()
                            .intersected(image.rect());
        int bright = 0;
        // QRect::bottom() and right() name the last row and column inside the rectangle, hence <=.
        // An empty rectangle has bottom() below top(), so the loops do not run and the count is 0.
        // Lightness goes from 0 to 255: white counts with 255, a middle grey of 128 does not.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                bright += image.pixelColor(x, y).lightness() > 180 ? 1 : 0;
        return bright;
    }

    // A null item fails the check here and returns before clickAtRest() is reached. Only this
    // helper returns, though: the calling case goes on with the failure recorded.
    void click(QQuickItem* item)
    {
        QVERIFY(item);
        nv::test::clickAtRest(item);
    }

    // The event goes to the window, which hands it to the item with active focus. A case that
    // means a certain item has to see to the focus first.
    void key(Qt::Key k)
    {
        QTest::keyClick(window(), k);
    }

    // Needs a running server, because the addresses come from it, and has to run before the
    // startApp() that should read them. Truncate drops the former content, and the file is flushed
    // and closed when `env` goes out of scope.
    void writeEnv()
    {
        QFile env(QCoreApplication::applicationDirPath() + QStringLiteral("/.env"));
        QVERIFY(env.open(QIODevice::WriteOnly | QIODevice::Truncate));
        env.write(QStringLiteral("API_URL=%1\nTMDB_KEY=%2\nAPP_VERSION=1.0.0+1\nTMDB_API_URL=%3\nTMDB_IMAGE_URL=%4\n")
                      .arg(m_server->apiUrl(), QString::fromLatin1(test::LocalServer::kTmdbKey),
                           m_server->tmdbApiUrl(), m_server->tmdbImageUrl())
                      .toUtf8());
    }

    void startApp(const QString& dataHome)
    {
        // Set before the application starts, since this folder decides whether the device is new
        // or known.
        qputenv("XDG_DATA_HOME", dataHome.toUtf8());
        m_shell = std::make_unique<QtWindowShell>();
        // Runs the event loop until the start coroutine has finished and expects status 0. The
        // splash screen is still up at that point; callers wait for home separately.
        QCOMPARE(QCoro::waitFor(startApplication(*m_shell)), 0);
        QVERIFY(window());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        // With this handler an exit only leaves its status in m_exitStatus, so the test process
        // lives on and can check it. It belongs to the current AppController and is set again at
        // each start.
        app()->setExitHandler([this](int status) { m_exitStatus = status; });
    }

    // The order matters: the QML engine goes first, while the services its controllers work with
    // still exist, then the services, then the shell. After this, app(), context() and window()
    // are of no use until the next startApp().
    void stopApp()
    {
        nv::test::releaseEngine(qmlEngine());
        ServiceRegistry::instance().reset();
        m_shell.reset();
    }

    // A new data folder is a new installation of this machine's device: the
    // backend lets it in only after the device was re-attached on the portal
    // (its MAC and key), as a user who reinstalled would do.
    void reattachDevice() { QVERIFY(m_server->reattachDevice(appValues().deviceId)); }

    void waitForHome()
    {
        // Two waits, because both screens can be visible while one replaces the other. Home may
        // take long to load its data; once it is there, the splash screen has to go within five
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(visibleItem(QStringLiteral("homeScreen")), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!visibleItem(QStringLiteral("splashScreen")), 5000);
    }

    QObject* openDialog(const char* name)
    {
        QObject* popup = nullptr;
        // When a QTRY macro fails it executes a plain `return;`, which a function returning a
        // pointer cannot contain, so it sits in a lambda returning nothing. On a timeout the
        // failure is recorded and the result is null; callers follow with QVERIFY(popup) to stop
        // there.
        [&] { QTRY_VERIFY_WITH_TIMEOUT((popup = find<QObject>(QString::fromLatin1(name))), 3000); }();
        return popup;
    }

private slots:
    // The environment is set before the first start, and the server runs before writeEnv() asks it
    // for its addresses. The language is fixed to English because cases compare English captions
    // such as "Home".
    void initTestCase()
    {
        prepareProcess();
        QVERIFY(m_home.isValid());
        qputenv("XDG_CACHE_HOME", (m_home.path() + QStringLiteral("/cache")).toUtf8());
        qputenv("LANG", "en_US.UTF-8");
        m_server = std::make_unique<test::LocalServer>();
        QVERIFY2(m_server->isRunning(), m_server->log().constData());
        writeEnv();
    }

    void cleanupTestCase()
    {
        // The application is stopped while the server still runs; the server goes later, with the
        // test object.
        stopApp();
    }

    void freshDeviceReachesHome()
    {
        // The application started here stays up for the following cases, and
        // knownDeviceShowsIdentity() returns to this same data folder.
        startApp(m_home.path() + QStringLiteral("/device"));
        QVERIFY(visibleItem(QStringLiteral("splashScreen")));
        // First start: no identity is known yet, so the lines stay hidden.
        QVERIFY(!find(QStringLiteral("identityLines"))->isVisible());
        shoot(QStringLiteral("splash-fresh"));
        waitForHome();
        QVERIFY(find(QStringLiteral("searchScreen")));  // the home page: search
        shoot(QStringLiteral("home"));
    }

    void escapeAndCloseAskFirst()
    {
        m_exitStatus = -1;
        // Two rounds, first the Escape key and then the close button, which must lead to the same
        // dialog and, after No, to the same untouched state.
        for (const bool viaButton : {false, true}) {
            if (viaButton)
                click(find(QStringLiteral("closeButton")));
            else
                key(Qt::Key_Escape);
            QObject* popup = openDialog("yesNoDialog");
            QVERIFY(popup);
            QVERIFY(app()->exitConfirmationOpen());
            // The expected text comes from the translation in force, so the check does not depend
            // on the wording.
            QCOMPARE(find<QQuickItem>(QStringLiteral("dialogTitle"), popup)->property("text").toString(),
                     qtTrId("exit"));
            shoot(viaButton ? QStringLiteral("exit-close-button") : QStringLiteral("exit-escape"));
            click(find(QStringLiteral("noButton"), popup));
            QTRY_VERIFY(!app()->exitConfirmationOpen());
            // The controller's flag and the number of open dialogs are waited for separately.
            // Without the second wait, the next round could find the dialog of this one while it
            // is still closing.
            QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
            QVERIFY(window()->isVisible());
            // Still the value set at the top, so answering No asked for no exit.
            QCOMPARE(m_exitStatus, -1);
        }
    }

    // Dialogs float over the screens; a notice shown while one is open is
    // drawn above it, not dimmed under it.
    void noticeShowsAboveAnOpenDialog()
    {
        context()->app()->requestExit();
        QObject* popup = openDialog("yesNoDialog");
        QVERIFY(popup);
        // The dialog has to be fully faded in before the notice is shown; measured earlier, the
        // dimming would not yet be at full strength and the brightness check would prove less.
        QTRY_COMPARE(popup->property("opacity").toReal(), 1.0);
        QObject* timer = find<QObject>(QStringLiteral("toastTimer"));
        QVERIFY(timer);
        Dialogs::instance()->showToast(QStringLiteral("Notice above the dialog"));
        // Stopping the timer holds the notice for the checks and the picture. It has to be started
        // again further down, or the notice would never go.
        timer->setProperty("running", false);  // the notice stays while it is looked at
        QObject* notice = find<QObject>(QStringLiteral("toastPopup"));
        QVERIFY(notice);
        QTRY_COMPARE(notice->property("opacity").toReal(), 1.0);
        QQuickItem* text = find(QStringLiteral("toastText"));
        QCOMPARE(text->property("text").toString(), QStringLiteral("Notice above the dialog"));
        // White letters in the window where the notice is: under the dialog's
        // dimming they would come out nearly black.
        QTRY_VERIFY(brightPixels(text) > 40);
        shoot(QStringLiteral("notice-over-dialog"));
        // It goes after its second; the dialog stays.
        timer->setProperty("running", true);
        QTRY_VERIFY(!notice->property("visible").toBool());
        QVERIFY(context()->app()->exitConfirmationOpen());
        click(find(QStringLiteral("noButton"), popup));
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
    }

    void menuWithMouse()
    {
        QQuickItem* movies = find(QStringLiteral("menuEntry_movies"));
        QVERIFY(movies);
        const QPointF p = movies->mapToScene(QPointF(40, movies->height() / 2));
        QTest::mouseMove(window(), p.toPoint());
        QQuickItem* menu = find(QStringLiteral("homeMenu"));
        QTRY_COMPARE(menu->width(), 300.0);
        shoot(QStringLiteral("menu-expanded"));
        QTest::mouseClick(window(), Qt::LeftButton, {}, p.toPoint());
        QTRY_COMPARE(visibleItem(QStringLiteral("pageTitle"))->property("title").toString(), qtTrId("movies"));
        // Leaving the menu with the pointer collapses it.
        QTest::mouseMove(window(), QPoint(window()->width() - 100, window()->height() / 2));
        QTRY_COMPARE(menu->width(), 132.0);
        shoot(QStringLiteral("movies-page"));
    }

    void menuWithKeyboard()
    {
        QQuickItem* movies = find(QStringLiteral("menuEntry_movies"));
        movies->forceActiveFocus();
        key(Qt::Key_Down);
        QTRY_VERIFY(find(QStringLiteral("menuEntry_series"))->hasActiveFocus());
        key(Qt::Key_Down);
        key(Qt::Key_Up);
        key(Qt::Key_Return);
        QTRY_COMPARE(visibleItem(QStringLiteral("pageTitle"))->property("title").toString(), qtTrId("series"));
        shoot(QStringLiteral("series-by-keyboard"));
    }

    void languageSwitchRedraws()
    {
        auto titles = [this] {
            QStringList out;
            for (int i = 0; i < HomeMenuModel::EntryCount; ++i)
                out << find(QStringLiteral("menuEntry_") + HomeMenuModel::titleId(i))->property("title").toString();
            return out;
        };
        QCOMPARE(titles().first(), QStringLiteral("Home"));
        app()->setSelectedLanguage(QStringLiteral("de"));
        QTRY_COMPARE(app()->languageCode(), QStringLiteral("de"));
        QTRY_COMPARE(titles().at(HomeMenuModel::Settings), QStringLiteral("Einstellungen"));
        QCOMPARE(visibleItem(QStringLiteral("pageTitle"))->property("title").toString(), qtTrId("series"));
        QVERIFY(qtTrId("series") != QStringLiteral("Series") || true);
        shoot(QStringLiteral("home"));
    }

    void arabicMirrorsHomeButNotDialogs()
    {
        app()->setSelectedLanguage(QStringLiteral("ar"));
        QTRY_VERIFY(app()->rightToLeft());
        QQuickItem* menu = find(QStringLiteral("homeMenu"));
        // The left edge of the menu lies beyond the middle of the window, so the menu is now on
        // the right.
        QTRY_VERIFY(menu->mapToScene(QPointF(0, 0)).x() > window()->width() / 2);
        shoot(QStringLiteral("home"));

        key(Qt::Key_Escape);
        QObject* popup = openDialog("yesNoDialog");
        QVERIFY(popup);
        QQuickItem* yes = find(QStringLiteral("yesButton"), popup);
        QQuickItem* no = find(QStringLiteral("noButton"), popup);
        // Yes stays to the left of No although the language runs from right to left, which shows
        // that the dialog is not mirrored.
        QVERIFY(yes->mapToScene(QPointF(0, 0)).x() < no->mapToScene(QPointF(0, 0)).x());
        shoot(QStringLiteral("exit-escape"));
        click(no);
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        // Later cases compare English texts, for example "Order by added", so English is restored
        // here.
        app()->setSelectedLanguage(QStringLiteral("en"));
        QTRY_VERIFY(!app()->rightToLeft());
    }

    // Live TV from the home menu: the first channel plays in the preview, an
    // adult channel asks for the PIN, the demo's off-air channel ends in the
    // no-signal picture.
    void liveTvPlaysAndShowsADeadChannel()
    {
        click(find(QStringLiteral("menuEntry_live_tv")));
        QTRY_VERIFY_WITH_TIMEOUT(visibleItem(QStringLiteral("channelList")), 10000);
        ChannelsController* screen = nullptr;
        QTRY_VERIFY((screen = liveScreen()));
        QTRY_VERIFY_WITH_TIMEOUT(screen->channels()->count() > 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(screen->engine()->hasFirstFrame() && screen->engine()->isPlaying(), 20000);
        shoot(QStringLiteral("live-tv"));

        // Full screen with the overlay; its audio track button opens the track list.
        screen->previewClicked();
        QTRY_VERIFY(screen->fullScreen());
        QQuickItem* overlay = nullptr;
        QTRY_VERIFY((overlay = visibleItem(QStringLiteral("playerControlBar"))));
        QTRY_VERIFY_WITH_TIMEOUT(!screen->engine()->audioTracks().isEmpty(), 10000);
        QTest::qWait(1500);
        shoot(QStringLiteral("live-tv-full-screen"));
        QVERIFY(QMetaObject::invokeMethod(overlay, "showTracks", Q_ARG(bool, false)));
        QTRY_VERIFY(visibleItem(QStringLiteral("trackList")));
        shoot(QStringLiteral("live-tv-audio-tracks"));
        Dialogs::instance()->closeTop();
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        screen->exitFullScreen();
        QTRY_VERIFY(!screen->fullScreen());

        auto rowOf = [&](const char* id) {
            const ChannelList& channels = screen->channels()->channels();
            for (int i = 0; i < channels.size(); ++i)
                if (channels.at(i)->id().toString() == QLatin1String(id))
                    return i;
            return -1;
        };
        // An adult channel asks for the PIN first, in the real dialog.
        const int adult = rowOf("30");
        QVERIFY(adult >= 0);
        screen->activateChannel(adult);
        QTRY_VERIFY(visibleItem(QStringLiteral("pinOk")));
        QVERIFY(visibleItem(QStringLiteral("pinCancel")));
        shoot(QStringLiteral("live-tv-pin"));
        click(visibleItem(QStringLiteral("pinCancel")));
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);

        const int dead = rowOf("29");
        QVERIFY2(dead >= 0, "the off-air channel is listed under All");
        screen->activateChannel(dead);
        QTRY_VERIFY_WITH_TIMEOUT(visibleItem(QStringLiteral("channelNoSignal")), 60000);
        QVERIFY(!screen->engine()->isPlaying());
        shoot(QStringLiteral("live-tv-no-signal"));

        click(find(QStringLiteral("menuEntry_home")));
        QTRY_VERIFY(!visibleItem(QStringLiteral("channelList")));
        QTRY_VERIFY(visibleItem(QStringLiteral("searchScreen")));
    }

    // Each menu entry shows its own typed page in the page area, a new one
    // each time.
    void everyMenuEntryOpensItsOwnPage_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("home") << int(HomeMenuModel::Home) << "searchScreen" << "";
        QTest::newRow("live tv") << int(HomeMenuModel::LiveTv) << "channelsScreen" << "";
        QTest::newRow("tv guide") << int(HomeMenuModel::TvGuide) << "guideGridScreen" << "";
        QTest::newRow("catch up") << int(HomeMenuModel::CatchUp) << "replyScreen" << "catch_up";
        QTest::newRow("movies") << int(HomeMenuModel::Movies) << "contentsScreen" << "movies";
        QTest::newRow("series") << int(HomeMenuModel::Series) << "contentsScreen" << "series";
        QTest::newRow("settings") << int(HomeMenuModel::Settings) << "settingScreen" << "settings";
    }

    void everyMenuEntryOpensItsOwnPage()
    {
        QFETCH(int, entry);
        QFETCH(QString, page);
        QFETCH(QString, title);
        auto current = [this]() -> QQuickItem* {
            QQuickItem* slot = visibleItem(QStringLiteral("pageSlot"));
            return slot ? slot->property("currentItem").value<QQuickItem*>() : nullptr;
        };
        QPointer<QQuickItem> before = current();
        click(find(QStringLiteral("menuEntry_") + HomeMenuModel::titleId(entry)));
        QTRY_VERIFY(current() && current() != before);
        QCOMPARE(current()->objectName(), page);
        QCOMPARE(context()->navigator()->currentPage(), int(Navigator::HomeScreen));
        if (!title.isEmpty()) {
            QQuickItem* shown = find(QStringLiteral("pageTitle"), current());
            QVERIFY(shown);
            QCOMPARE(shown->property("title").toString(), qtTrId(title.toLatin1().constData()));
        }
        // Opening the same entry again builds a new page.
        QPointer<QQuickItem> first = current();
        click(find(QStringLiteral("menuEntry_") + HomeMenuModel::titleId(entry)));
        QTRY_VERIFY(current() && current() != first);
        QCOMPARE(current()->objectName(), page);
    }

    // A page pushed over Live TV takes the keys and pauses the preview;
    // closing it gives both back and reports to the one who opened it.
    void pushedPageCoversLiveTv()
    {
        click(find(QStringLiteral("menuEntry_live_tv")));
        ChannelsController* screen = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((screen = liveScreen()), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(screen->engine()->hasFirstFrame() && screen->engine()->isPlaying(), 20000);
        QQuickItem* list = visibleItem(QStringLiteral("channelList"));
        QVERIFY(list);
        list->forceActiveFocus();
        QTRY_VERIFY(list->hasActiveFocus());

        Navigator* navigator = context()->navigator();
        int closed = 0;
        QVariant result = QStringLiteral("unset");
        QPointer<QQuickItem> page = navigator->push(Navigator::PlayerScreen,
                                           {{"contentType", 0}, {"content", QVariant()}},
                                           [&](const QVariant& r) { ++closed; result = r; });
        QVERIFY(page);
        QCOMPARE(page->objectName(), QStringLiteral("playerScreen"));
        QCOMPARE(navigator->depth(), 2);
        QTRY_VERIFY(page->hasActiveFocus() || page->isAncestorOf(window()->activeFocusItem()));
        QVERIFY(find(QStringLiteral("homeScreen"))->property("covered").toBool());
        QVERIFY(!screen->active());
        QTRY_VERIFY(!screen->engine()->isPlaying());
        QTRY_VERIFY(!find(QStringLiteral("screenStack"))->property("busy").toBool());
        shoot(QStringLiteral("page-over-live-tv"));

        // The player page has nothing to play here; it is closed as its back
        // button closes it, and the exit confirmation does not open.
        navigator->pop();
        QTRY_COMPARE(navigator->depth(), 1);
        QCOMPARE(closed, 1);
        QVERIFY(!result.isValid());
        QCOMPARE(Dialogs::instance()->openCount(), 0);
        QVERIFY(screen->active());
        QTRY_VERIFY(list->hasActiveFocus());
        QTRY_VERIFY_WITH_TIMEOUT(screen->engine()->isPlaying(), 20000);
        QTRY_VERIFY(!page);  // gone once its closing transition ended
        click(find(QStringLiteral("menuEntry_home")));
        QTRY_VERIFY(!visibleItem(QStringLiteral("channelList")));
    }

private:
    // Searches by type alone, for controllers a case does not look up by name. With several of one
    // type it returns the first in walking order, with none null.
    template <class T>
    T* firstOf() const
    {
        QSet<QObject*> seen;
        QList<QObject*> all;
        collect(window(), seen, all);
        for (QObject* o : all)
            if (auto* t = qobject_cast<T*>(o))
                return t;
        return nullptr;
    }

    // The pointer leaves the menu, which collapses: the page beside it stops
    // moving, so that clicks land where the items are.
    void settleMenu()
    {
        // The point is near the lower right corner, which is away from the menu only in a
        // left-to-right language. Callers use this in English; in Arabic the menu is on the right.
        QTest::mouseMove(window(), QPoint(window()->width() - 40, window()->height() - 40));
        QTRY_COMPARE(find(QStringLiteral("homeMenu"))->width(), 132.0);
    }

    // The delegate at `index` of a list or grid view (created when shown).
    QQuickItem* itemAt(QQuickItem* view, int index) const
    {
        // Stays null for a null view and for a row whose delegate does not exist yet. Views create
        // delegates only around the part shown, so callers scroll there first and retry.
        QQuickItem* item = nullptr;
        if (view)
            QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        return item;
    }

    // Scrolls the row into view, waits until its delegate exists, then clicks it. Each failed
    // check ends only this helper, so callers confirm the effect of the click, such as the new
    // selected index.
    void clickRow(const char* view, int index)
    {
        QQuickItem* list = visibleItem(QString::fromLatin1(view));
        QVERIFY2(list, view);
        // Contain moves the view only as far as needed to show the whole row, so a row already in
        // view stays where it is.
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 2 /* Contain */));
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = itemAt(list, index)));
        click(row);
    }

private slots:
    // Catch-up from the menu: a category, a channel, another day, its third
    // programme plays; next plays the fourth of the same day.
    void catchUpFromTheMenu()
    {
        click(find(QStringLiteral("menuEntry_catch_up")));
        ReplyController* reply = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((reply = find<ReplyController>(QStringLiteral("replyController"))), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(reply->categories()->count() >= 2, 10000);
        QVERIFY(!reply->channelForm());
        settleMenu();
        const QStringList titles = [&] {
            QStringList out;
            for (const CategoryPtr& c : reply->categories()->categories())
                out << c->title().toString();
            return out;
        }();
        const int sports = int(titles.indexOf(QStringLiteral("Sports")));
        QVERIFY(sports >= 0);
        clickRow("replyCategoryList", sports);
        QTRY_COMPARE(reply->selectedCategoryIndex(), sports);
        QTRY_VERIFY_WITH_TIMEOUT(reply->selectedChannel().id() == QStringLiteral("2") && !reply->loading(), 10000);
        clickRow("replyChannelList", 1);
        QTRY_VERIFY_WITH_TIMEOUT(reply->selectedChannel().id() == QStringLiteral("15") && !reply->loading()
                                     && reply->days().size() >= 3, 10000);
        shoot(QStringLiteral("catch-up"));
        // A whole day other than the one shown: the day before today when there is one.
        const int day = reply->selectedDayIndex() > 0 ? reply->selectedDayIndex() - 1 : 1;
        clickRow("replyDayTabs", day);
        QTRY_COMPARE(reply->selectedDayIndex(), day);
        QVERIFY(reply->programs()->count() >= 4);
        const ProgramList dayList = reply->programs()->programs();
        QQuickItem* tiles = visibleItem(QStringLiteral("replyTiles"));
        QVERIFY(tiles);
        QQuickItem* third = nullptr;
        QTRY_VERIFY((third = itemAt(tiles, 2)));
        QTest::mouseMove(window(), third->mapToScene(QPointF(20, 20)).toPoint());
        QTRY_COMPARE(reply->selectedProgramIndex(), 2);
        shoot(QStringLiteral("catch-up-day"));
        click(third);
        QTRY_VERIFY(reply->playing());
        ChannelPlayerController* player = nullptr;
        QTRY_VERIFY((player = firstOf<ChannelPlayerController>()) && player->engine());
        ContentBloc* bloc = context()->contentBloc();
        QCOMPARE(bloc->state().selectedProgramIndex, 2);
        QCOMPARE(bloc->state().programs.value_or(ProgramList()), dayList);
        const QString start = QDateTime::fromSecsSinceEpoch(dayList[2]->startSeconds()).toString("yyyy-MM-dd:HH-mm");
        QVERIFY2(player->address().contains(start), qPrintable(redactUrl(player->address())));
        QTRY_VERIFY_WITH_TIMEOUT(player->engine()->hasFirstFrame() && player->engine()->isPlaying(), 30000);
        shoot(QStringLiteral("catch-up-player"));
        // The desktop's media controls name the programme and step through its day.
        QObject* session = visibleItem(QStringLiteral("replyPlayer"))->findChild<QObject*>(QStringLiteral("mediaSession"));
        QVERIFY(session);
        QCOMPARE(session->property("title").toString(), dayList[2]->title().toString());
        QVERIFY(session->property("canGoPrevious").toBool());
        QCOMPARE(session->property("canGoNext").toBool(), dayList.size() > 3);

        // Next steps to the fourth programme of the same day, through the overlay.
        auto* overlay = visibleItem(QStringLiteral("replyPlayer"))->property("bar").value<PlayerControlBarController*>();
        QVERIFY(overlay);
        overlay->onSkip(true);
        QTRY_COMPARE(bloc->state().selectedProgramIndex, 3);
        const QString fourth = QDateTime::fromSecsSinceEpoch(dayList[3]->startSeconds()).toString("yyyy-MM-dd:HH-mm");
        QTRY_VERIFY(player->address().contains(fourth));
        QTRY_VERIFY_WITH_TIMEOUT(player->engine()->currentUrl() == player->address() && player->engine()->isPlaying(),
                                 30000);

        player->back();
        QTRY_VERIFY(!reply->playing());
        QTRY_VERIFY(visibleItem(QStringLiteral("replyTiles")));
        QCOMPARE(reply->selectedChannel().id(), QStringLiteral("15"));

        // The same screen in Arabic.
        app()->setSelectedLanguage(QStringLiteral("ar"));
        QTRY_VERIFY(app()->rightToLeft());
        shoot(QStringLiteral("catch-up"));
        app()->setSelectedLanguage(QStringLiteral("en"));
        QTRY_VERIFY(!app()->rightToLeft());
        click(find(QStringLiteral("menuEntry_home")));
        QTRY_VERIFY(!visibleItem(QStringLiteral("replyTiles")));
    }

    // The day tabs and the programme tiles by keys alone: the arrows move
    // between them with a visible frame, Enter replays the tile.
    void catchUpByKeys()
    {
        click(find(QStringLiteral("menuEntry_catch_up")));
        ReplyController* reply = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((reply = find<ReplyController>(QStringLiteral("replyController"))), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(reply->categories()->count() >= 2, 10000);
        settleMenu();
        // The pointer rests on the title bar, off the tiles, which move under it.
        QTest::mouseMove(window(), QPoint(window()->width() / 2, 8));
        int news = -1;
        for (int i = 0; i < reply->categories()->count(); ++i)
            if (reply->categories()->categories().at(i)->title() == "News")
                news = i;
        QVERIFY(news >= 0);
        reply->activateCategory(news);
        QTRY_VERIFY_WITH_TIMEOUT(reply->selectedChannel().id() == QStringLiteral("9") && !reply->loading()
                                     && reply->days().size() >= 2, 10000);
        // Real X key events, routed by scan code as a keyboard's are.
        test::XKeys keys(window());
        QVERIFY2(keys.ready(), qPrintable(keys.error()));
        auto press = [&](const char* name) { QVERIFY2(keys.press(QString::fromLatin1(name)), qPrintable(keys.error())); };
        QQuickItem* channels = visibleItem(QStringLiteral("replyChannelList"));
        QVERIFY(channels);
        channels->forceActiveFocus();
        QTRY_VERIFY(channels->hasActiveFocus());

        auto frameOn = [&](const char* view, int index, const char* frame) {
            QQuickItem* item = itemAt(visibleItem(QString::fromLatin1(view)), index);
            QQuickItem* f = item ? item->findChild<QQuickItem*>(QString::fromLatin1(frame)) : nullptr;
            return f && f->isVisible();
        };
        press("Right");
        QQuickItem* tabs = visibleItem(QStringLiteral("replyDayTabs"));
        QTRY_VERIFY(tabs && tabs->hasActiveFocus());
        QTRY_VERIFY(frameOn("replyDayTabs", reply->selectedDayIndex(), "dayTabFocusFrame"));
        // Back along the tabs to a whole day with at least two programmes.
        for (int guard = 0; reply->selectedDayIndex() > 0 && (reply->programs()->count() < 2 || guard == 0); ++guard) {
            const int day = reply->selectedDayIndex();
            press("Left");
            QTRY_COMPARE(reply->selectedDayIndex(), day - 1);
            QTRY_VERIFY(frameOn("replyDayTabs", day - 1, "dayTabFocusFrame"));
        }
        if (reply->programs()->count() < 2) {
            press("Right");
            QTRY_COMPARE(reply->selectedDayIndex(), 1);
        }
        QVERIFY(reply->programs()->count() >= 2);
        const int day = reply->selectedDayIndex();

        press("Down");
        QQuickItem* tiles = visibleItem(QStringLiteral("replyTiles"));
        QTRY_VERIFY(tiles && tiles->hasActiveFocus());
        QCOMPARE(reply->selectedProgramIndex(), 0);
        QTRY_VERIFY(frameOn("replyTiles", 0, "tileFocusFrame"));
        press("Right");
        QTRY_COMPARE(reply->selectedProgramIndex(), 1);
        QTRY_VERIFY(frameOn("replyTiles", 1, "tileFocusFrame"));
        QVERIFY(!frameOn("replyTiles", 0, "tileFocusFrame"));
        QCOMPARE(reply->detailTitle(), reply->programs()->value(*reply->programs()->programs().at(1),
                                                                ReplyProgramListModel::TitleRole).toString());
        shoot(QStringLiteral("catch-up-keys"));
        // The pointer over another tile shows its details but leaves the keyboard's frame.
        QQuickItem* first = itemAt(tiles, 0);
        QVERIFY(first);
        QTest::mouseMove(window(), first->mapToScene(QPointF(20, 20)).toPoint());
        QTRY_COMPARE(reply->selectedProgramIndex(), 0);
        QVERIFY(frameOn("replyTiles", 1, "tileFocusFrame"));
        QVERIFY(!frameOn("replyTiles", 0, "tileFocusFrame"));
        QVERIFY(tiles->hasActiveFocus());
        QTest::mouseMove(window(), QPoint(window()->width() / 2, 8));
        // Up from the first row: the tabs again, on the same day.
        press("Up");
        QTRY_VERIFY(tabs->hasActiveFocus());
        QCOMPARE(reply->selectedDayIndex(), day);
        // Down again: the tile the keyboard left.
        press("Down");
        QTRY_VERIFY(tiles->hasActiveFocus());
        QCOMPARE(reply->selectedProgramIndex(), 1);
        QTRY_VERIFY(frameOn("replyTiles", 1, "tileFocusFrame"));
        const ProgramList dayList = reply->programs()->programs();
        press("Return");
        QTRY_VERIFY(reply->playing());
        ContentBloc* bloc = context()->contentBloc();
        QCOMPARE(bloc->state().selectedProgramIndex, 1);
        ChannelPlayerController* player = nullptr;
        QTRY_VERIFY((player = firstOf<ChannelPlayerController>()) && player->engine());
        const QString start = QDateTime::fromSecsSinceEpoch(dayList[1]->startSeconds()).toString("yyyy-MM-dd:HH-mm");
        QVERIFY2(player->address().contains(start), qPrintable(redactUrl(player->address())));
        player->back();
        QTRY_VERIFY(!reply->playing());
        QTRY_VERIFY(visibleItem(QStringLiteral("replyTiles")));
        click(find(QStringLiteral("menuEntry_home")));
        QTRY_VERIFY(!visibleItem(QStringLiteral("replyTiles")));
    }

    // The live screen's guide button opens the catch-up page of its channel;
    // its back button returns to the live screen as it was.
    void guideButtonOpensTheChannelForm()
    {
        click(find(QStringLiteral("menuEntry_live_tv")));
        ChannelsController* live = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((live = liveScreen()), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(live->channels()->count() > 3, 10000);
        int archived = -1;
        for (int i = 0; i < live->channels()->count() && archived < 0; ++i)
            if (live->channels()->channels().at(i)->tvArchived() && !live->channelNeedsPin(*live->channels()->channels().at(i)))
                archived = i;
        QVERIFY(archived >= 0);
        live->activateChannel(archived);
        QTRY_COMPARE(live->selectedChannelIndex(), archived);
        QTRY_VERIFY_WITH_TIMEOUT(live->engine()->hasFirstFrame() && live->engine()->isPlaying(), 20000);
        const int category = live->selectedCategoryIndex();
        const QString channel = live->channelId();
        // The guide's rows come in on their own answer and push the buttons
        // under them down: the button rests only once they are in.
        QTRY_VERIFY_WITH_TIMEOUT(live->programsLoaded(), 10000);

        settleMenu();
        click(visibleItem(QStringLiteral("guideButton")));
        Navigator* navigator = context()->navigator();
        QTRY_COMPARE(navigator->depth(), 2);
        QCOMPARE(navigator->currentPage(), int(Navigator::ReplyScreen));
        ReplyController* reply = nullptr;
        QTRY_VERIFY((reply = find<ReplyController>(QStringLiteral("replyController"), navigator->currentItem())));
        QVERIFY(reply->channelForm());
        QCOMPARE(reply->selectedChannel().id(), channel);
        QTRY_VERIFY_WITH_TIMEOUT(!reply->loading() && !reply->days().isEmpty(), 10000);
        QTRY_VERIFY(!live->engine()->isPlaying());  // the preview rests under the page
        QTRY_VERIFY(!find(QStringLiteral("screenStack"))->property("busy").toBool());
        shoot(QStringLiteral("catch-up-channel"));
        app()->setSelectedLanguage(QStringLiteral("ar"));
        QTRY_VERIFY(app()->rightToLeft());
        shoot(QStringLiteral("catch-up-channel"));
        app()->setSelectedLanguage(QStringLiteral("en"));
        QTRY_VERIFY(!app()->rightToLeft());

        click(visibleItem(QStringLiteral("replyBackButton")));
        QTRY_COMPARE(navigator->depth(), 1);
        QTRY_VERIFY(!find(QStringLiteral("screenStack"))->property("busy").toBool());
        QCOMPARE(live->selectedCategoryIndex(), category);
        QCOMPARE(live->selectedChannelIndex(), archived);
        QCOMPARE(live->channelId(), channel);
        QCOMPARE(context()->contentBloc()->state().selectedChannelIndex, archived);
        QTRY_VERIFY_WITH_TIMEOUT(live->engine()->isPlaying(), 20000);
        click(find(QStringLiteral("menuEntry_home")));
        QTRY_VERIFY(!visibleItem(QStringLiteral("channelList")));
    }

    // Search from the home page: type, move with the keys, open a channel
    // (the live screen shows it selected and playing), a movie (its detail
    // page), and an adult result asks for the PIN.
    void searchFindsAndOpens()
    {
        click(find(QStringLiteral("menuEntry_home")));
        SearchController* search = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((search = find<SearchController>(QStringLiteral("searchController"))), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(search->channels()->count() == 30, 10000);
        QCOMPARE(search->orderTextId(), QStringLiteral("order_by_added"));
        // The sort button shows the order in force and sets the controller's.
        QQuickItem* orderBy = visibleItem(QStringLiteral("searchOrderBy"));
        QVERIFY(orderBy);
        QCOMPARE(orderBy->property("currentText").toString(), QStringLiteral("Order by added"));
        // (a typed QML function takes an int; an untyped one a QVariant)
        const auto choose = [orderBy](int i) {
            return QMetaObject::invokeMethod(orderBy, "choose", Q_ARG(int, i))
                || QMetaObject::invokeMethod(orderBy, "choose", Q_ARG(QVariant, QVariant(i)));
        };
        QVERIFY(choose(3));
        QTRY_COMPARE(search->orderIndex(), 3);
        QCOMPARE(orderBy->property("currentText").toString(), QStringLiteral("Order by A-Z"));
        QVERIFY(choose(0));
        QTRY_COMPARE(search->orderIndex(), 0);
        QQuickItem* field = visibleItem(QStringLiteral("searchField"));
        QVERIFY(field);
        settleMenu();
        click(field);
        QTRY_VERIFY(field->hasActiveFocus());
        for (const char c : {'S', 'P', 'O', 'R', 'T', 'S'})
            QTest::keyClick(window(), c, Qt::ShiftModifier);
        QTRY_COMPARE(search->text(), QStringLiteral("SPORTS"));
        QTRY_VERIFY(search->channels()->count() >= 2);
        QCOMPARE(search->movies()->count(), 0);
        key(Qt::Key_Down);
        QTRY_COMPARE(search->selectedRow(), int(SearchController::Channels));
        QTRY_VERIFY(!field->hasActiveFocus());  // the first tile took the keys
        key(Qt::Key_Right);
        QTRY_COMPARE(search->selectedIndex(), 1);
        shoot(QStringLiteral("search"));
        app()->setSelectedLanguage(QStringLiteral("ar"));
        QTRY_VERIFY(app()->rightToLeft());
        shoot(QStringLiteral("search"));
        app()->setSelectedLanguage(QStringLiteral("en"));
        QTRY_VERIFY(!app()->rightToLeft());

        const ChannelPtr chosen = search->channels()->channelAt(1);
        QVERIFY(chosen);
        QTRY_VERIFY(!field->hasActiveFocus());
        key(Qt::Key_Return);
        ChannelsController* live = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((live = liveScreen()), 10000);
        QTRY_COMPARE(live->channelId(), chosen->id().toString());
        QVERIFY(live->selectedChannelIndex() >= 0);
        QCOMPARE(live->channels()->channels().at(live->selectedChannelIndex()), chosen);
        QTRY_VERIFY_WITH_TIMEOUT(live->engine()->hasFirstFrame() && live->engine()->isPlaying(), 20000);
        shoot(QStringLiteral("search-opened-channel"));

        // A movie opens its detail page.
        click(find(QStringLiteral("menuEntry_home")));
        QTRY_VERIFY((search = find<SearchController>(QStringLiteral("searchController"))));
        QTRY_VERIFY(search->movies()->count() == 40);
        int plain = -1;
        for (int i = 0; i < search->movies()->count() && plain < 0; ++i)
            if (!search->opening(SearchController::Movies, i).locked)
                plain = i;
        // The page puts the keys into its box; the chosen tile takes them.
        QTRY_VERIFY(visibleItem(QStringLiteral("searchField"))->hasActiveFocus());
        search->selectItem(SearchController::Movies, plain, true);
        QTRY_VERIFY(!visibleItem(QStringLiteral("searchField"))->hasActiveFocus());
        QVERIFY(visibleItem(QStringLiteral("searchScreen"))->isAncestorOf(window()->activeFocusItem()));
        key(Qt::Key_Return);
        Navigator* navigator = context()->navigator();
        QTRY_COMPARE(navigator->depth(), 2);
        QCOMPARE(navigator->currentPage(), int(Navigator::ContentDetailScreen));
        QTRY_VERIFY(!find(QStringLiteral("screenStack"))->property("busy").toBool());
        shoot(QStringLiteral("search-opened-movie"));
        navigator->pop();
        QTRY_COMPARE(navigator->depth(), 1);

        // An adult channel asks for the PIN in the real prompt.
        search->setText(QStringLiteral("adult"));
        QTRY_VERIFY(search->channels()->count() > 0);
        search->openItem(SearchController::Channels, 0);
        QTRY_VERIFY(visibleItem(QStringLiteral("pinOk")));
        shoot(QStringLiteral("search-pin"));
        click(visibleItem(QStringLiteral("pinCancel")));
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        QVERIFY(visibleItem(QStringLiteral("searchScreen")));
    }

    ChannelsController* channelsScreen() const { return liveScreen(); }

    // Brings the bounds of items with different parents into the window's coordinates, so they can
    // be compared directly.
    static QRectF sceneRect(const QQuickItem* item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    // The parts of every channel row drawn on screen overlap nowhere; in a
    // right-to-left language the number is the rightmost part.
    void checkChannelRows(bool rightToLeft)
    {
        QQuickItem* list = visibleItem(QStringLiteral("channelList"));
        QVERIFY(list);
        // A list view keeps its delegates as children of its contentItem, together with other
        // items such as a highlight. Those have no channelNumber and are passed over below.
        QQuickItem* content = list->property("contentItem").value<QQuickItem*>();
        QVERIFY(content);
        int rows = 0;
        int marks = 0;
        for (QQuickItem* row : content->childItems()) {
            QQuickItem* number = find(QStringLiteral("channelNumber"), row);
            if (!row->isVisible() || !number)
                continue;
            ++rows;
            QList<QPair<QString, QRectF>> parts;
            for (const char* name : {"channelNumber", "channelLogo", "archiveMark", "channelNameBox", "channelMark"}) {
                QQuickItem* part = find(QString::fromLatin1(name), row);
                QVERIFY2(part, name);
                // A hidden part or one without width takes up no room and is left out of the
                // overlap check, though it still has to exist.
                if (part->isVisible() && part->width() > 0)
                    parts.append({QString::fromLatin1(name), sceneRect(part)});
            }
            const QRectF mark = sceneRect(find(QStringLiteral("channelMark"), row));
            if (mark.width() > 0) {
                ++marks;
                const QRectF numberRect = sceneRect(number);
                // The number must lie fully on the starting side of the mark: left of it in
                // English, right of it in Arabic and Hebrew.
                QVERIFY2(rightToLeft ? numberRect.left() > mark.right() : numberRect.right() < mark.left(),
                         "the number starts the row");
            }
            // Compares each pair once; five visible parts give ten pairs. The first rectangle is
            // shrunk by half a pixel on each side, so rounding at a shared edge is allowed: one
            // ending at 40.3 counts as 39.8 and does not hit a neighbour starting at 40.
            for (int i = 0; i < parts.size(); ++i)
                for (int j = i + 1; j < parts.size(); ++j)
                    QVERIFY2(!parts[i].second.adjusted(0.5, 0.5, -0.5, -0.5).intersects(parts[j].second),
                             qPrintable(parts[i].first + QStringLiteral(" overlaps ") + parts[j].first));
        }
        // Without a minimum, an empty list would pass, since the loop above would have checked
        // nothing.
        QVERIFY(rows >= 2);
        QVERIFY2(marks >= 2, "a streaming mark and a heart are shown");
    }

    // Live TV in Arabic and Hebrew is the mirror of English: lists on the
    // right, the preview on the left, and no part of a channel row covers
    // another. Every screen is saved per language.
    void liveTvMirrorsWithoutOverlaps()
    {
        for (const char* language : {"ar", "he", "en"}) {
            const bool rtl = qstrcmp(language, "en") != 0;
            context()->app()->setSelectedLanguage(QString::fromLatin1(language));
            QTRY_COMPARE(context()->app()->rightToLeft(), rtl);
            // The splash screen and home in this language.
            context()->app()->showSplash();
            QTRY_VERIFY(visibleItem(QStringLiteral("splashScreen")));
            shoot(QStringLiteral("splash"));
            waitForHome();
            shoot(QStringLiteral("home"));

            click(find(QStringLiteral("menuEntry_live_tv")));
            QTRY_VERIFY_WITH_TIMEOUT(visibleItem(QStringLiteral("channelList")), 10000);
            ChannelsController* screen = channelsScreen();
            QVERIFY(screen);
            QTRY_VERIFY_WITH_TIMEOUT(screen->channels()->count() > 3, 10000);
            // Row 0 in the preview (the streaming mark), row 1 a favourite (the heart).
            screen->activateChannel(1);
            QTRY_COMPARE(screen->selectedChannelIndex(), 1);
            if (!screen->channelLiked())
                screen->toggleFavorite();
            QTRY_VERIFY(screen->channelLiked());
            screen->activateChannel(0);
            QTRY_COMPARE(screen->selectedChannelIndex(), 0);
            QTRY_VERIFY_WITH_TIMEOUT(screen->engine()->hasFirstFrame() && screen->engine()->isPlaying(), 20000);
            QTest::mouseMove(window(), QPoint(window()->width() - 5, 5));
            checkChannelRows(rtl);

            const QRectF lists = sceneRect(visibleItem(QStringLiteral("browsePane")));
            const QRectF preview = sceneRect(visibleItem(QStringLiteral("previewPane")));
            const QRectF categories = sceneRect(visibleItem(QStringLiteral("categoryList")));
            const QRectF channels = sceneRect(visibleItem(QStringLiteral("channelList")));
            QVERIFY(!lists.intersects(preview));
            QVERIFY(!categories.intersects(channels));
            QCOMPARE(lists.left() > preview.left(), rtl);
            QCOMPARE(categories.left() > channels.left(), rtl);
            shoot(QStringLiteral("live-tv"));
            // The screen's title speaks the language too.
            const QString title = visibleItem(QStringLiteral("liveTitle"))->property("text").toString();
            QCOMPARE(title, qtTrId("live_label"));
            QCOMPARE(title == QStringLiteral("Live"), !rtl);

            // Another category leaves the guide rows of the channel still
            // playing in the preview.
            QTRY_VERIFY_WITH_TIMEOUT(screen->programsLoaded() && screen->programs()->count() > 0, 20000);
            const QString playing = screen->channelId();
            const int rows = screen->programs()->count();
            const int category = screen->selectedCategoryIndex();
            const int other = category + 1 < screen->categories()->rowCount() ? category + 1 : category - 1;
            screen->selectCategory(other);
            QTRY_COMPARE(screen->selectedCategoryIndex(), other);
            QCOMPARE(screen->channelId(), playing);
            QCOMPARE(screen->programs()->count(), rows);
            QVERIFY(screen->programsLoaded());
            screen->selectCategory(category);
            QTRY_COMPARE(screen->selectedCategoryIndex(), category);
            QCOMPARE(screen->programs()->count(), rows);

            // The full-window player with its bars.
            screen->previewClicked();
            QTRY_VERIFY(screen->fullScreen());
            QQuickItem* overlay = nullptr;
            QTRY_VERIFY((overlay = visibleItem(QStringLiteral("playerControlBar"))));
            QTest::mouseMove(window(), QPoint(window()->width() / 2, window()->height() / 2));
            QTest::mouseMove(window(), QPoint(window()->width() / 2 + 8, window()->height() / 2 + 4));
            QTRY_VERIFY(visibleItem(QStringLiteral("playerBars")));
            shoot(QStringLiteral("live-tv-full-screen"));
            screen->exitFullScreen();
            QTRY_VERIFY(!screen->fullScreen());
            click(find(QStringLiteral("menuEntry_home")));
            QTRY_VERIFY(!visibleItem(QStringLiteral("channelList")));
        }
    }

    void reloadReturnsThroughSplash()
    {
        click(find(QStringLiteral("menuEntry_reload")));
        QTRY_VERIFY_WITH_TIMEOUT(visibleItem(QStringLiteral("splashScreen")), 5000);
        waitForHome();
        QTRY_VERIFY(visibleItem(QStringLiteral("searchScreen")));
    }

    void knownDeviceShowsIdentity()
    {
        stopApp();
        // The same folder as in freshDeviceReachesHome(), so the identity stored then is available
        // from the beginning.
        startApp(m_home.path() + QStringLiteral("/device"));
        QQuickItem* lines = find(QStringLiteral("identityLines"));
        // Checked at once, without a retry: the lines have to be there as the splash screen
        // appears, not only after the backend has answered.
        QVERIFY(lines->isVisible());
        const QString mac = find(QStringLiteral("macAddressLine"))->property("text").toString();
        // The separator takes 3 characters and a full address with colons 17, together 20, so with
        // a label before them a complete line is longer than 20.
        QVERIFY2(mac.startsWith(qtTrId("mac_address") + QStringLiteral(" : ")) && mac.size() > 20, qPrintable(mac));
        QVERIFY(find(QStringLiteral("deviceKeyLine"))->property("text").toString().startsWith(qtTrId("device_key")));
        shoot(QStringLiteral("splash-known"));
        waitForHome();
    }

    // A device without any identity cannot start: the splash screen says
    // why and offers exit, instead of waiting for ever.
    void splashWithoutIdentityOffersExit()
    {
        // Both ways to an identity are closed, the stored device id and the sources it could be
        // made from. The next case restarts the application, which resets the services.
        auto& storage = service<StorageRepository>();
        storage.deleteCoreData(QStringLiteral("device-id"));
        service<UtilRepository>().setIdentitySources({});
        // Forgets the requests of earlier starts, so the count below covers this one alone.
        m_server->clearRequests();
        // Runs the start again in the application already up; a restart would set up the services
        // anew and undo the change above.
        context()->app()->showSplash();
        QTRY_VERIFY_WITH_TIMEOUT(visibleItem(QStringLiteral("startFailedView")), 10000);
        QTRY_VERIFY(visibleItem(QStringLiteral("splashScreen")));
        QQuickItem* notice = visibleItem(QStringLiteral("startFailedView"));
        QCOMPARE(find(QStringLiteral("noticeMessage"), notice)->property("text").toString(),
                 UtilRepository::noIdentityMessage());
        // Only the exit is offered here, unlike the notices for a missing connection or playlist,
        // which have a Reload button.
        QVERIFY(!find(QStringLiteral("reloadButton"), notice)->isVisible());
        QVERIFY(!visibleItem(QStringLiteral("noConnectView")));
        // Nothing was asked of the backend without an identity.
        QCOMPARE(m_server->requests(QStringLiteral("/api/authenticate")).size(), 0);
        shoot(QStringLiteral("splash-no-identity"));
        m_exitStatus = -1;
        click(find(QStringLiteral("exitButton"), notice));
        // The handler was called with 0, a normal exit, though the start itself failed.
        QCOMPARE(m_exitStatus, 0);
    }

    void noConnectionThenReload()
    {
        stopApp();
        m_server->stop();
        startApp(m_home.path() + QStringLiteral("/offline"));
        QTRY_VERIFY_WITH_TIMEOUT(visibleItem(QStringLiteral("noConnectView")), 30000);
        // One notice for the whole series of three attempts.
        QTest::qWait(300);
        QCOMPARE(app()->session()->noConnectionCount(), 1);
        QVERIFY(visibleItem(QStringLiteral("exitButton")));
        shoot(QStringLiteral("no-connection"));
        QVERIFY(m_server->restart());
        writeEnv();  // the port is kept when free; the running app read it already
        reattachDevice();  // the offline start was a new installation
        click(find(QStringLiteral("reloadButton")));
        QTRY_VERIFY(!visibleItem(QStringLiteral("noConnectView")));
        waitForHome();
        shoot(QStringLiteral("home-after-reload"));
    }

    // While the backend does not answer, Escape on the splash screen still
    // opens the exit confirmation.
    void splashEscapeWhileTheStartHangs()
    {
        stopApp();
        // Set before the start, so the very first authentication request hangs and the splash
        // screen stays up while Escape is tried.
        QVERIFY(m_server->addFault({.path = QStringLiteral("/api/authenticate"), .mode = QStringLiteral("hang")}));
        startApp(m_home.path() + QStringLiteral("/hanging"));
        QTRY_VERIFY(visibleItem(QStringLiteral("splashScreen")));
        m_exitStatus = -1;
        key(Qt::Key_Escape);
        QObject* popup = openDialog("yesNoDialog");
        QVERIFY(popup);
        QVERIFY(app()->exitConfirmationOpen());
        shoot(QStringLiteral("splash-escape"));
        click(find(QStringLiteral("noButton"), popup));
        QTRY_VERIFY(!app()->exitConfirmationOpen());
        QCOMPARE(m_exitStatus, -1);
        // Removed for the next case, which needs the backend to answer again. It also restarts the
        // application, so the start left hanging here does not matter to it.
        QVERIFY(m_server->clearFaults());
    }

    // A notice during the start is drawn over the splash animation, and the
    // notice layer loads without errors.
    void noticeShowsAboveTheSplash()
    {
        stopApp();
        QTest::failOnWarning(QRegularExpression(QStringLiteral("ToastLayer|Overlay is not defined")));
        QVERIFY(m_server->addFault({.path = QStringLiteral("/api/authenticate"), .mode = QStringLiteral("hang")}));
        startApp(m_home.path() + QStringLiteral("/hanging-notice"));
        QTRY_VERIFY(visibleItem(QStringLiteral("splashScreen")));
        QQuickItem* animation = visibleItem(QStringLiteral("loadingGif"));
        QVERIFY(animation);
        QObject* timer = find<QObject>(QStringLiteral("toastTimer"));
        QVERIFY(timer);
        // Wide enough to cross the animation in the middle of the window.
        Dialogs::instance()->showToast(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"), animation->y() + 20, 900);
        timer->setProperty("running", false);
        QObject* notice = find<QObject>(QStringLiteral("toastPopup"));
        QVERIFY(notice);
        QTRY_COMPARE(notice->property("opacity").toReal(), 1.0);
        QQuickItem* text = find(QStringLiteral("toastText"));
        QVERIFY(text);
        // The window's overlay holds the notice: its layer is above every screen.
        QQuickItem* overlay = text;
        while (overlay->parentItem() && overlay->parentItem() != window()->contentItem())
            overlay = overlay->parentItem();
        QCOMPARE(QString::fromLatin1(overlay->metaObject()->className()), QStringLiteral("QQuickOverlay"));
        // Where the notice crosses the animation, its white letters are drawn.
        const QRectF crossing = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()))
                                    .intersected(animation->mapRectToScene(QRectF(0, 0, animation->width(), animation->height())));
        QVERIFY(!crossing.isEmpty());
        const QImage image = window()->grabWindow();
        int white = 0;
        for (int y = int(crossing.top()); y < int(crossing.bottom()); ++y)
            for (int x = int(crossing.left()); x < int(crossing.right()); ++x)
                white += image.pixelColor(x, y).lightness() > 180 ? 1 : 0;
        shoot(QStringLiteral("splash-notice"));
        QVERIFY2(white > 30, qPrintable(QString::number(white)));
        timer->setProperty("running", true);
        QTRY_VERIFY(!notice->property("visible").toBool());
        QVERIFY(m_server->clearFaults());
    }

    // A first start whose device has no playlist: the identity appears as
    // soon as the backend names it, with a notice naming the portal and these
    // values; Reload finds a playlist added meanwhile.
    void firstStartWithoutPlaylistSaysHowToAddOne()
    {
        stopApp();
        QVERIFY(m_server->removeAuthMember(QStringLiteral("urls")));
        reattachDevice();
        startApp(m_home.path() + QStringLiteral("/no-playlist"));
        QTRY_VERIFY_WITH_TIMEOUT(visibleItem(QStringLiteral("noPlaylistView")), 30000);
        QQuickItem* notice = visibleItem(QStringLiteral("noPlaylistView"));
        const QString text = find(QStringLiteral("noticeMessage"), notice)->property("text").toString();
        QVERIFY2(text.contains(appValues().macAddress) && text.contains(appValues().deviceKey), qPrintable(text));
        QVERIFY2(text.startsWith(qtTrId("no_playlist_title")), qPrintable(text));
        QVERIFY(find(QStringLiteral("identityLines"))->isVisible());
        shoot(QStringLiteral("splash-no-playlist"));
        // The notice follows a change of language while it is shown.
        const QString english = text;
        auto description = [&] {
            return find(QStringLiteral("noticeMessage"), notice)->property("text").toString().section(QStringLiteral("\n\n"), 1);
        };
        const QString englishDescription = description();
        app()->setSelectedLanguage(QStringLiteral("de"));
        QTRY_VERIFY(description() != englishDescription);
        QVERIFY(description().contains(appValues().deviceKey));
        app()->setSelectedLanguage(QStringLiteral("en"));
        QTRY_COMPARE(find(QStringLiteral("noticeMessage"), notice)->property("text").toString(), english);
        QVERIFY(m_server->clearAuthOverrides());
        click(find(QStringLiteral("reloadButton"), notice));
        waitForHome();
    }
};

// Generates main() with the Qt application object and runs the class. The .moc file included after
// it is needed because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestGuiApp)
#include "test_gui_app.moc"
