// The playlist screen and the settings in the real application, in a real
// window under X, against the bundled server: playlists added, switched,
// edited and deleted through the backend, the device's values copied to the
// clipboard, the portal; every settings panel and its effect on the screen
// that reads it. Screens visited are saved as screenshots/<step>-<lang>.png
// in the build folder.
#include "channels/channels_controller.h"
#include "main/app_main.h"
#include "player/player_engine.h"
#include "playlist/edit_playlist_controller.h"
#include "playlist/playlist_controller.h"
#include "qt_window_shell.h"
#include "repositories/settings/settings_repository.h"
#include "repositories/storage/storage_repository.h"
#include "settings/choice_panel_model.h"
#include "settings/setting_controller.h"
#include "settings/subtitle_settings_controller.h"
#include "shared/config/app_values.h"
#include "shared/config/service_registry.h"
#include "shared/widgets/dialogs.h"
#include "support/local_server.h"
#include "support/window_capture.h"
#include "views/app/app_context.h"
#include "views/app/app_controller.h"
#include "views/app/navigator.h"
#include "views/dialogs/parental_gate.h"
#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <memory>

using namespace nv;

// Stands in for the system browser and the application store.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    // In the order in which they were opened. init() empties the list, so its size counts the
    // openings of one case only.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by name, through the string "open" given in initTestCase. It
    // must therefore stay a slot that takes one QUrl, or the addresses no longer arrive here.
    void open(const QUrl& url) { urls.append(url); }
};

// All cases run against one application, started once, in the order of their declaration. What one
// leaves behind is what the next finds: the playlists on the backend, the selected playlist, the
// PIN. A case that is moved, removed or run alone may need its starting state set up first. The
// helpers use the QVERIFY macros, which on failure return from the helper only, so the calling
// case goes on unless it checks for itself.
class TestSettingsGui : public QObject {
    Q_OBJECT

private:
    // Declared first and so destroyed last, after the shell and the temporary folder.
    std::unique_ptr<test::LocalServer> m_server;
    std::unique_ptr<QtWindowShell> m_shell;
    // Holds the cache and data folders of the run and is deleted with the test object.
    QTemporaryDir m_home;
    OpenedUrls m_opened;
    // Every notice since the start; it isn't cleared between cases. To prove that a notice is new,
    // a case compares the size before and after, since lastToast() alone may still give an older
    // one.
    QStringList m_toasts;

    AppContext* context() const { return AppContext::of(qmlEngine()); }
    AppController* app() const { return context()->app(); }

    QQuickWindow* window() const { return nv::test::appWindow(qmlEngine()); }

    static void collect(QObject* o, QSet<QObject*>& seen, QList<QObject*>& out)
    {
        nv::test::collectObjects(o, seen, out);
    }

    // Walks the object tree anew at each call, because dialogs and pages come and go. The pointers
    // hold only as long as the objects do, so don't keep them past the closing of a dialog or a
    // change of page.
    QList<QObject*> all() const
    {
        QSet<QObject*> seen;
        QList<QObject*> out;
        collect(window(), seen, out);
        return out;
    }

    // Gives the first object of the type in the order of the walk, or null. With two such objects
    // alive it may be the wrong one.
    template <class T>
    T* findType() const
    {
        for (QObject* o : all())
            if (auto* t = qobject_cast<T*>(o))
                return t;
        return nullptr;
    }

    // An item counts only when it and its parents are visible and its own opacity is close to
    // full. An item still fading in is therefore not found yet, and callers poll until it is. Null
    // means that there is none at the moment.
    QQuickItem* visibleItem(const QString& name) const
    {
        for (QObject* o : all())
            if (auto* i = qobject_cast<QQuickItem*>(o);
                i && o->objectName() == name && i->isVisible() && i->opacity() > 0.99)
                return i;
        return nullptr;
    }

    void shoot(const QString& step)
    {
        // The language is part of the file name, so the same step can be saved in English and in
        // Arabic without one picture replacing the other.
        const QString path = QStringLiteral(NV_SCREENSHOT_DIR "/%1%2-%3.png")
                                 .arg(QStringLiteral(""), step, app()->languageCode());
        QVERIFY2(test::captureWindow(window(), path), qPrintable(path));
    }

    void click(QQuickItem* item)
    {
        QVERIFY(item);
        nv::test::clickAtRest(item);
    }

    void clickNamed(const QString& name)
    {
        QQuickItem* item = nullptr;
        // The macro evaluates the expression again at each attempt, so the assignment inside it
        // looks the item up afresh for up to ten seconds. The item that ends the wait is the one
        // clicked.
        QTRY_VERIFY2_WITH_TIMEOUT((item = visibleItem(name)), qPrintable(name), 10000);
        click(item);
    }

    void key(Qt::Key k) { QTest::keyClick(window(), k); }
    void typeText(const QString& text)
    {
        // Sends one key click per character through Latin-1, which is enough for the digits typed
        // here. Characters outside Latin-1 would be lost.
        for (QChar c : text)
            QTest::keyClick(window(), c.toLatin1());
    }

    // The application is pointed at the bundled server by a .env file beside the test program. It
    // has to be written after the server runs, as the addresses come from it, and before the
    // application starts. APP_VERSION is the version that updateCheck gives as the newest in its
    // "same" row.
    void writeEnv()
    {
        QFile env(QCoreApplication::applicationDirPath() + QStringLiteral("/.env"));
        QVERIFY(env.open(QIODevice::WriteOnly | QIODevice::Truncate));
        env.write(QStringLiteral("API_URL=%1\nTMDB_KEY=%2\nAPP_VERSION=1.0.0\nTMDB_API_URL=%3\nTMDB_IMAGE_URL=%4\n"
                                 "PORTAL_URL=%5/portal/\n")
                      .arg(m_server->apiUrl(), QString::fromLatin1(test::LocalServer::kTmdbKey),
                           m_server->tmdbApiUrl(), m_server->tmdbImageUrl(), m_server->baseUrl())
                      .toUtf8());
    }

    void waitForHome()
    {
        // The order matters: the home screen can exist beneath the splash screen, so the splash
        // must be gone, then the stack at rest, before the page slot is worth looking at.
        QTRY_VERIFY_WITH_TIMEOUT(visibleItem(QStringLiteral("homeScreen")), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!visibleItem(QStringLiteral("splashScreen")), 10000);
        // Clicks land where the menu is drawn only once the stack's transition ended.
        QTRY_VERIFY(visibleItem(QStringLiteral("screenStack"))
                    && !visibleItem(QStringLiteral("screenStack"))->property("busy").toBool());
        QTRY_VERIFY(visibleItem(QStringLiteral("pageSlot")));
    }

    QQuickItem* currentPage() const
    {
        // The page is asked from the slot each time, since navigation replaces it. The result is
        // null while no slot is visible, so callers test it before use.
        QQuickItem* slot = visibleItem(QStringLiteral("pageSlot"));
        return slot ? slot->property("currentItem").value<QQuickItem*>() : nullptr;
    }

    void openSettings()
    {
        // Goes through the side menu from whatever page is shown, so it also leaves another page.
        // It returns once the first entry is drawn, not merely when the page object exists.
        clickNamed(QStringLiteral("menuEntry_settings"));
        QTRY_VERIFY(currentPage() && currentPage()->objectName() == QLatin1String("settingScreen"));
        QTRY_VERIFY(visibleItem(QStringLiteral("settingEntry0")));
    }

    PlaylistController* openPlaylists()
    {
        // The QTRY macros fail with a plain return, which a function that returns a pointer can't
        // contain. The lambda gives them a function without a result; after a failure the code
        // goes on below it.
        [&] {
            openSettings();
            clickNamed(QStringLiteral("settingEntry0"));
            QTRY_VERIFY(currentPage() && currentPage()->objectName() == QLatin1String("playlistScreen"));
        }();
        // May be null after a failed wait, so every caller checks the controller before use.
        return currentPage() ? currentPage()->findChild<PlaylistController*>() : nullptr;
    }

    ChannelsController* openLive()
    {
        // A void lambda around the waiting macros, as in openPlaylists. Calling this with the live
        // page already open is allowed, and some cases do so to see changed settings.
        [&] {
            clickNamed(QStringLiteral("menuEntry_live_tv"));
            QTRY_VERIFY(currentPage() && currentPage()->objectName() == QLatin1String("channelsScreen"));
        }();
        return currentPage() ? currentPage()->findChild<ChannelsController*>() : nullptr;
    }

    // Opens a settings entry with the keyboard alone: focus it, then Enter.
    void openEntryByKeyboard(int entry)
    {
        auto* screen = currentPage()->findChild<SettingController*>();
        QVERIFY(screen);
        // The pointer rests on the title bar, off the tiles: a tile scrolling
        // under a resting pointer would take the highlight as a hover does.
        QTest::mouseMove(window(), QPoint(window()->width() / 2, 8));
        // The walk starts from a known place, whatever entry was focused before.
        screen->setFocusedIndex(0);
        QTRY_VERIFY(visibleItem(QStringLiteral("settingEntry0"))->hasActiveFocus());
        // Down goes through the entries in index order, so entry 12 takes twelve presses. Waiting
        // after each one keeps a press from being sent before the last has moved the focus.
        for (int i = 0; i < entry; ++i) {
            key(Qt::Key_Down);
            QTRY_COMPARE(screen->focusedIndex(), i + 1);
        }
        // Repeats the last check of the loop, but also covers entry 0, for which the loop doesn't
        // run.
        QTRY_COMPARE(screen->focusedIndex(), entry);
        // The controller's index can change before the item holds the keyboard focus, and Return
        // goes to whatever has the focus.
        QTRY_VERIFY(visibleItem(QStringLiteral("settingEntry%1").arg(entry))->hasActiveFocus());
        key(Qt::Key_Return);
    }

    ChoicePanelModel* openPanel(int entry)
    {
        [&] {
            openSettings();
            openEntryByKeyboard(entry);
            QTRY_VERIFY(visibleItem(QStringLiteral("panelOk")));
        }();
        // Takes the first panel model in the tree. Cases that open several panels wait for the
        // dialog count to reach 0 in between, so that the earlier model isn't found again.
        return findType<ChoicePanelModel>();
    }

    QStringList categoryIds(ChannelsController* live) const
    {
        QStringList ids;
        for (const CategoryPtr& c : live->categories()->categories())
            ids << c->id().toString();
        return ids;
    }

    // The demo provider account (it has a programme guide and an adult category).
    void useDemoProvider()
    {
        // Playlist id "0" is the demo provider, so nothing is loaded again when it is already
        // selected.
        if (context()->playListBloc()->currentSelectedPlaylistId() == QLatin1String("0"))
            return;
        PlaylistController* screen = openPlaylists();
        QVERIFY(screen);
        screen->setSwitchBusyMs(100);
        screen->connectTo(0);
        // The selection changes before the catalogue has arrived, which is why the content gets a
        // wait of its own.
        QTRY_COMPARE(context()->playListBloc()->currentSelectedPlaylistId(), QStringLiteral("0"));
        // LOADED alone could still describe the playlist shown before. Only together with
        // isM3uPlaylist being false does it mean the provider's content.
        QTRY_VERIFY_WITH_TIMEOUT(context()->contentBloc()->state().status == ContentProcessStatus::LOADED
                                     && !context()->values().isM3uPlaylist,
                                 60000);
    }

    // An empty string when there has been no notice yet, so comparisons need no check of their
    // own.
    QString lastToast() const { return m_toasts.isEmpty() ? QString() : m_toasts.constLast(); }

    QString deviceIdParam() const
    {
        // The server's device() is asked with the id as Base64 of its UTF-8 bytes, not with the
        // plain id.
        return QString::fromLatin1(context()->values().deviceId.toUtf8().toBase64());
    }

    QJsonArray backendPlaylists() const
    {
        // Read from the server and not from the application, so it shows what a request really
        // changed there. The add tile isn't part of it: two playlists here are three tiles on the
        // screen.
        return m_server->device(deviceIdParam()).toObject().value(QLatin1String("playlists")).toArray();
    }

    // The active tile's check mark sits in the corner at the end of the
    // reading direction, and the name and address never run under it.
    void verifyMarkClearOfTexts(bool rightToLeft)
    {
        QQuickItem* tile = nullptr;
        QTRY_VERIFY((tile = visibleItem(QStringLiteral("playlistTile0"))));
        auto* mark = tile->findChild<QQuickItem*>(QStringLiteral("activeMark"));
        QVERIFY(mark);
        QTRY_VERIFY(mark->isVisible());
        // Mark, texts and tile have different parents. Mapped to the scene, their rectangles share
        // one coordinate system and can be compared.
        auto sceneRect = [](QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
        const QRectF markRect = sceneRect(mark);
        const QRectF tileRect = sceneRect(tile);
        // Only the halves are compared: the centre of the mark must lie right of the tile's
        // centre, or left of it when the language runs from right to left.
        QVERIFY2(rightToLeft ? markRect.center().x() < tileRect.center().x() : markRect.center().x() > tileRect.center().x(),
                 "the mark is at the end of the reading direction");
        for (const QString& name : {QStringLiteral("playlistName"), QStringLiteral("playlistUrl")}) {
            auto* text = tile->findChild<QQuickItem*>(name);
            QVERIFY2(text, qPrintable(name));
            const QRectF textRect = sceneRect(text);
            // A text squeezed to almost nothing would never touch the mark. Asking for more than
            // half the tile's width keeps the next check from passing for that reason.
            QVERIFY2(textRect.width() > tileRect.width() / 2, qPrintable(name));
            QVERIFY2(!textRect.intersects(markRect), qPrintable(name));
        }
        // The name starts beside the icon, whatever script it is written in.
        QCOMPARE(tile->findChild<QQuickItem*>(QStringLiteral("playlistName"))->property("effectiveHorizontalAlignment").toInt(),
                 int(rightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    }

private slots:
    // The order is needed: the environment is set before anything reads it, the server runs before
    // writeEnv asks for its addresses, and the file exists before the application starts.
    void initTestCase()
    {
        prepareProcess();
        QVERIFY(m_home.isValid());
        // On Linux Qt takes its cache and data locations from these two variables. The run starts
        // with empty folders and leaves the user's own alone.
        qputenv("XDG_CACHE_HOME", (m_home.path() + QStringLiteral("/cache")).toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toUtf8());
        qputenv("LANG", "en_US.UTF-8");
        // Opening an address with one of these schemes now ends in m_opened, and no browser or
        // store starts. http serves the portal button and appstream the update check.
        for (const char* scheme : {"http", "https", "appstream"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_opened, "open");
        m_server = std::make_unique<test::LocalServer>();
        QVERIFY2(m_server->isRunning(), m_server->log().constData());
        writeEnv();
        m_shell = std::make_unique<QtWindowShell>();
        // The start is a coroutine; waitFor runs the event loop until it is done. Its result must
        // be 0.
        QCOMPARE(QCoro::waitFor(startApplication(*m_shell)), 0);
        QVERIFY(window());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        // An empty handler, so that an exit asked for by the application doesn't end the test
        // process.
        app()->setExitHandler([](int) {});
        // Connected only after the start, so notices shown during it are not recorded.
        connect(Dialogs::instance(), &Dialogs::toastRequested, this,
                [this](const QString& message, qreal, qreal) { m_toasts << message; });
        waitForHome();
    }

    void cleanupTestCase()
    {
        // The handlers point at m_opened, so they are removed while it still exists.
        for (const char* scheme : {"http", "https", "appstream"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        // Takes things down from the top: first the engine with the screens and their controllers,
        // then the registered services, then the shell. The other way round, objects of the
        // screens could reach for something already gone.
        nv::test::releaseEngine(qmlEngine());
        ServiceRegistry::instance().reset();
        m_shell.reset();
    }

    // QtTest calls this before each case, and for a case with data before each row.
    void init() { m_opened.urls.clear(); }

    // QtTest calls this after each case, and languageRedrawsAtOnce calls it by hand to dismiss the
    // PIN panel. Only the topmost dialog is closed at a time, so the loop ends when none is left.
    void cleanup()
    {
        // A failed case leaves no dialog over the next one.
        while (Dialogs::instance()->openCount() > 0)
            Dialogs::instance()->closeTop();
    }

    // Right and Left walk the grid column by column; Up, Down and Tab in index order.
    void gridMoves_data()
    {
        // The index of the focused entry, where -1 means that none has the focus.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("move");
        QTest::addColumn<int>("to");
        QTest::newRow("right on 0 stays") << 0 << int(SettingController::Right) << 0;
        // The sideways rows describe a walk of its own, not index order: 1 leads to 7 and 7 to 2,
        // while 6 leads to 7 as well. Entry 7 is passed more than once, and a move from it counts
        // from its first place in the walk.
        QTest::newRow("right on 1 goes to 7") << 1 << int(SettingController::Right) << 7;
        QTest::newRow("right on 7 goes to 2") << 7 << int(SettingController::Right) << 2;
        QTest::newRow("right on 6 goes to 7") << 6 << int(SettingController::Right) << 7;
        QTest::newRow("left on 1 stays") << 1 << int(SettingController::Left) << 1;
        QTest::newRow("left on 2 goes to 7") << 2 << int(SettingController::Left) << 7;
        QTest::newRow("left on 7 goes to 1 (first occurrence)") << 7 << int(SettingController::Left) << 1;
        // From entry 11 on, Down continues plainly with the next index. Entries from 12 upwards
        // take no part in the sideways walk, so Right leaves them where they are.
        QTest::newRow("down from 11 to the guide's entries") << 11 << int(SettingController::Down) << 12;
        QTest::newRow("down from 13 to the switches") << 13 << int(SettingController::Down) << 14;
        QTest::newRow("right on 12 stays") << 12 << int(SettingController::Right) << 12;
        QTest::newRow("tab goes on") << 4 << int(SettingController::Tab) << 5;
        QTest::newRow("up stops at 0") << 0 << int(SettingController::Up) << 0;
        QTest::newRow("nothing focused: entry 0") << -1 << int(SettingController::Down) << 0;
    }
    void gridMoves()
    {
        QFETCH(int, from);
        QFETCH(int, move);
        QFETCH(int, to);
        // target is a static function of the index and the move alone, so these rows need neither
        // a page nor the focus.
        QCOMPARE(SettingController::target(from, move), to);
    }

    void settingsGridByKeyboard()
    {
        openSettings();
        auto* screen = currentPage()->findChild<SettingController*>();
        QVERIFY(screen);
        // Opening the page is enough to put the focus on entry 0; nothing is pressed before this
        // check.
        QTRY_COMPARE(screen->focusedIndex(), 0);
        QTRY_VERIFY(visibleItem(QStringLiteral("settingEntry0"))->hasActiveFocus());
        key(Qt::Key_Right);  // entry 0 is not in the sideways walk
        QTRY_VERIFY(visibleItem(QStringLiteral("settingEntry0"))->hasActiveFocus());
        QCOMPARE(screen->focusedIndex(), 0);
        // Down leads from 0 to 1 and Right from 1 to 7, the second row of gridMoves_data, now
        // through the real key handling.
        key(Qt::Key_Down);
        key(Qt::Key_Right);
        QTRY_COMPARE(screen->focusedIndex(), 7);
        // The index belongs to the controller and the focus to the drawn item. Checking both shows
        // that the two move together.
        QTRY_VERIFY(visibleItem(QStringLiteral("settingEntry7"))->hasActiveFocus());
        shoot(QStringLiteral("settings"));
    }

    // The tiles: the active playlist checked, a provider password never shown.
    void tilesMaskPasswordsAndMarkTheActivePlaylist()
    {
        PlaylistController* screen = openPlaylists();
        QVERIFY(screen);
        // Two playlists and the add tile, which is the last one.
        QTRY_COMPARE(screen->tileCount(), 3);
        const QModelIndex demo = screen->tiles()->index(0);
        const QString shown = demo.data(PlaylistTilesModel::ShownUrlRole).toString();
        // The user name must still be readable in the next check, so the address is masked and not
        // simply left out.
        QVERIFY2(!shown.contains(QLatin1String(test::LocalServer::kDemoPassword)), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("username=demo")), qPrintable(shown));
        QVERIFY(demo.data(PlaylistTilesModel::CurrentRole).toBool());
        QVERIFY(!screen->tiles()->index(1).data(PlaylistTilesModel::CurrentRole).toBool());
        QVERIFY(screen->tiles()->index(2).data(PlaylistTilesModel::AddTileRole).toBool());
        // What the tile draws is the masked text too.
        QQuickItem* tile = visibleItem(QStringLiteral("playlistTile0"));
        QVERIFY(tile);
        bool sawMasked = false;
        // The model could mask the address while the tile draws another text, so the drawn text
        // itself is searched for the asterisks.
        for (QObject* o : all())
            if (o->objectName() == QLatin1String("playlistUrl") && o->property("text").toString().contains("***"))
                sawMasked = true;
        QVERIFY(sawMasked);
        // The editor still holds the real address.
        QCOMPARE(screen->playlistAt(0).value("url").toString(), m_server->providerUrl());
        verifyMarkClearOfTexts(false);
        // A failed check inside the helper returns from the helper only. Without this the case
        // would go on and save a picture of the faulty screen.
        if (QTest::currentTestFailed())
            return;
        shoot(QStringLiteral("playlists"));
    }

    // The demo playlist can be neither edited nor deleted.
    void demoPlaylistRules()
    {
        PlaylistController* screen = openPlaylists();
        QVERIFY(screen);
        // mayEdit isn't a mere question: a refusal also shows the notice that the next line
        // expects.
        QVERIFY(!screen->mayEdit(0));
        QCOMPARE(lastToast(), qtTrId("cant_edit_demo"));
        QVERIFY(screen->mayEdit(2));  // the add tile
        // Deleting is refused only after the question has been answered with yes, unlike editing,
        // which is refused at once.
        screen->askDelete(0);
        clickNamed(QStringLiteral("yesButton"));
        QTRY_COMPARE(lastToast(), qtTrId("cant_delete_demo"));
        // Still both playlists on the server, so the refused deletion didn't reach it.
        QCOMPARE(backendPlaylists().size(), 2);
    }

    void copyButtonsFillTheClipboard()
    {
        PlaylistController* screen = openPlaylists();
        QVERIFY(screen);
        const QString mac = context()->values().macAddress;
        const QString key = context()->values().deviceKey;
        QVERIFY(!mac.isEmpty() && !key.isEmpty());
        // The two cards are laid out one below the other before a click.
        QTRY_VERIFY(visibleItem(QStringLiteral("copyMac")) && visibleItem(QStringLiteral("copyKey"))
                    && visibleItem(QStringLiteral("copyKey"))->mapToScene(QPointF()).y()
                           > visibleItem(QStringLiteral("copyMac"))->mapToScene(QPointF()).y() + 20);
        // A known other text, so that the check below can't be met by what an earlier copy left in
        // the clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        clickNamed(QStringLiteral("copyMac"));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), mac);
        // The notices follow the clipboard and are polled for on their own. Their texts differ,
        // which also shows that the right button was hit.
        QTRY_COMPARE(lastToast(), QStringLiteral("Copied MAC address"));
        clickNamed(QStringLiteral("copyKey"));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), key);
        QTRY_COMPARE(lastToast(), QStringLiteral("Copied Device Key"));
    }

    void portalButtonOpensTheBundledPortal()
    {
        PlaylistController* screen = openPlaylists();
        QVERIFY(screen);
        clickNamed(QStringLiteral("openPortal"));
        // The address is compared as a whole, and then the same path is fetched from the server to
        // show that the button leads to a page that exists.
        QTRY_COMPARE(m_opened.urls.size(), 1);
        QCOMPARE(m_opened.urls.constFirst().toString(), m_server->baseUrl() + QStringLiteral("/portal/playlists/"));
        // And the page is there.
        const auto page = m_server->get(QStringLiteral("/portal/playlists/"));
        QCOMPARE(page.status, 200);
        QVERIFY(page.body.contains("mac_address"));
    }

    // The editor's checks, as a user types them.
    void editorRefusesBadInput_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("nameValid");
        QTest::addColumn<bool>("urlValid");
        // An empty message marks a row that is accepted, for which no notice may appear.
        QTest::addColumn<QString>("message");
        // Only the field at fault is marked: with a missing name the address stays valid, and the
        // other way round.
        QTest::newRow("no name") << "" << "http://example.org/a.m3u" << false << true << qtTrId("playlist_name_is_required");
        QTest::newRow("blank name") << "   " << "http://example.org/a.m3u" << false << true << qtTrId("playlist_name_is_required");
        QTest::newRow("no address") << "Mine" << "" << true << false << qtTrId("m3u_is_required");
        QTest::newRow("bare host") << "Mine" << "example.org" << true << false << "Invalid URL";
        QTest::newRow("ftp") << "Mine" << "ftp://example.org/a.m3u" << true << false << "Invalid URL";
        // The file exists on a usual Linux system, so existence alone isn't enough: it has to be
        // recognised as a playlist.
        QTest::newRow("file that is no playlist") << "Mine" << "file:///etc/passwd" << true << false << "Invalid URL";
        // A real playlist from the test data, given once as a plain path and once as a file
        // address. Both forms are accepted.
        const QString playlist = QStringLiteral(NV_TEST_DATA "/m3u/live_screen.m3u");
        QTest::newRow("playlist file by path") << "Mine" << playlist << true << true << "";
        QTest::newRow("playlist file by address") << "Mine" << QUrl::fromLocalFile(playlist).toString() << true << true << "";
        QTest::newRow("missing file") << "Mine" << "/nonexistent/tv.m3u" << true << false << "Invalid URL";
        QTest::newRow("no host") << "Mine" << "http://" << true << false << "Invalid URL";
        QTest::newRow("https") << "Mine" << "https://example.org/a.m3u" << true << true << "";
    }
    void editorRefusesBadInput()
    {
        QFETCH(QString, name);
        QFETCH(QString, url);
        QFETCH(bool, nameValid);
        QFETCH(bool, urlValid);
        QFETCH(QString, message);
        // The editor is used without its dialog. It needs only the context, through which it shows
        // its notices.
        EditPlaylistController editor;
        editor.setContext(context());
        const int before = m_toasts.size();
        QCOMPARE(editor.validate(name, url), nameValid && urlValid);
        QCOMPARE(editor.nameValid(), nameValid);
        QCOMPARE(editor.urlValid(), urlValid);
        if (!message.isEmpty()) {
            QCOMPARE(editor.message(), message);
            QCOMPARE(lastToast(), message);
        } else {
            // Input that is accepted must pass silently, so the number of notices stays as it was.
            QCOMPARE(m_toasts.size(), before);
        }
    }

    // Add (the demo is active, so the application starts again), switch
    // (its catalogue loads), edit, delete (the selection moves back).
    void addSwitchEditDelete()
    {
        PlaylistController* screen = openPlaylists();
        QVERIFY(screen);
        // With the keyboard alone: Down to the add tile, Enter opens the editor.
        // The pointer rests away from the tiles: hovering a tile selects it.
        QTest::mouseMove(window(), QPoint(window()->width() - 5, window()->height() - 5));
        // With nothing selected the first Down lands on tile 0, so three presses give 0, 1 and 2,
        // and tile 2 is the add tile.
        screen->setSelectedIndex(-1);
        QTRY_VERIFY(currentPage()->hasActiveFocus());
        for (int i = 0; i < 3; ++i) {
            key(Qt::Key_Down);
            QTRY_COMPARE(screen->selectedIndex(), i);
        }
        key(Qt::Key_Return);
        QTRY_VERIFY(visibleItem(QStringLiteral("editorOk")));
        shoot(QStringLiteral("playlist-add"));
        QQuickItem* nameInput = visibleItem(QStringLiteral("playlistNameInput"));
        QQuickItem* urlInput = visibleItem(QStringLiteral("playlistUrlInput"));
        QVERIFY(nameInput && urlInput);
        // The fields are filled through their property and not by keys, since the address contains
        // characters that typing would have to map one by one.
        nameInput->setProperty("text", QStringLiteral("Live Screen"));
        urlInput->setProperty("text", m_server->m3uUrl(QStringLiteral("live_screen.m3u")));
        // The spy must exist before OK is clicked, because the request for the splash screen may
        // follow at once.
        QSignalSpy restart(app(), &AppController::screenRequested);
        clickNamed(QStringLiteral("editorOk"));
        QTRY_COMPARE_WITH_TIMEOUT(lastToast(), QStringLiteral("Success to add playlist"), 15000);
        QTRY_COMPARE(backendPlaylists().size(), 3);
        // The demo playlist was active: the application starts again.
        QTRY_VERIFY(!restart.isEmpty());
        // The first request must be the splash screen and the last the home screen: a full new
        // start and not a mere refresh.
        QCOMPARE(restart.constFirst().at(0).value<AppController::Screen>(), AppController::Splash);
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(restart.size() >= 2
                                     && restart.constLast().at(0).value<AppController::Screen>() == AppController::Home,
                                 60000);
        waitForHome();

        // The restart built the screens anew, so the controller is fetched again. The pointer from
        // the start of the case must not be used any more.
        screen = openPlaylists();
        QVERIFY(screen);
        QTRY_COMPARE(screen->tileCount(), 4);
        // The backend gives the new playlist its id, so the id is read from the tile rather than
        // written here. Index 2 is the place of the former add tile, which has moved on to 3.
        const QString newId = screen->tiles()->index(2).data(PlaylistTilesModel::IdRole).toString();
        QCOMPARE(screen->tiles()->index(2).data(PlaylistTilesModel::NameRole).toString(), QStringLiteral("Live Screen"));

        // Switch, behind the busy overlay.
        screen->setSwitchBusyMs(300);
        clickNamed(QStringLiteral("playlistTile2"));
        clickNamed(QStringLiteral("actionConnect"));
        // The overlay lasts only for the busy time set above, so it is looked for straight after
        // the click.
        QTRY_VERIFY(visibleItem(QStringLiteral("playlistBusy")));
        shoot(QStringLiteral("playlist-switching"));
        QTRY_COMPARE(context()->playListBloc()->currentSelectedPlaylistId(), newId);
        // The end of the overlay and the arrival of the content are separate events. The second is
        // waited for on its own below, with isM3uPlaylist telling the new content from the
        // provider's.
        QTRY_VERIFY_WITH_TIMEOUT(!screen->busy(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(context()->contentBloc()->state().status == ContentProcessStatus::LOADED
                                     && context()->values().isM3uPlaylist,
                                 30000);
        QStringList titles;
        for (const CategoryPtr& c : context()->contentBloc()->state().channelCategories)
            titles << c->title().toString();
        // A group that the file live_screen.m3u has, which proves that the catalogue on hand comes
        // from this playlist.
        QVERIFY2(titles.contains(QStringLiteral("Cinema")), qPrintable(titles.join(',')));
        QTRY_VERIFY(screen->tiles()->index(2).data(PlaylistTilesModel::CurrentRole).toBool());
        shoot(QStringLiteral("playlist-switched"));

        // Connect on the active playlist does nothing.
        clickNamed(QStringLiteral("playlistTile2"));
        clickNamed(QStringLiteral("actionConnect"));
        // The action box closes, and the controller isn't busy afterwards: no second load was
        // started.
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        QVERIFY(!screen->busy());

        // Edit: the editor opens with the playlist's values.
        clickNamed(QStringLiteral("playlistTile2"));
        clickNamed(QStringLiteral("actionEdit"));
        QTRY_VERIFY(visibleItem(QStringLiteral("editorOk")));
        // A new dialog with new fields. The earlier pointers belonged to the one used for adding,
        // which has closed since.
        nameInput = visibleItem(QStringLiteral("playlistNameInput"));
        QCOMPARE(nameInput->property("text").toString(), QStringLiteral("Live Screen"));
        QCOMPARE(visibleItem(QStringLiteral("playlistUrlInput"))->property("text").toString(),
                 m_server->m3uUrl(QStringLiteral("live_screen.m3u")));
        nameInput->setProperty("text", QStringLiteral("Live Screen 2"));
        // The action box and the editor can be open together for a moment. Waiting for one dialog
        // keeps the click on OK from landing while the box is still closing.
        QTRY_COMPARE(Dialogs::instance()->openCount(), 1);  // the action box is gone: only the editor
        clickNamed(QStringLiteral("editorOk"));
        QTRY_COMPARE_WITH_TIMEOUT(lastToast(), QStringLiteral("Success to edit playlist"), 15000);
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        QTRY_COMPARE(screen->tiles()->index(2).data(PlaylistTilesModel::NameRole).toString(),
                     QStringLiteral("Live Screen 2"));
        // The tile shows the new name already; this shows that it reached the server too.
        QCOMPARE(backendPlaylists().at(2).toObject().value("name").toString(), QStringLiteral("Live Screen 2"));

        // Delete the active playlist, the last of three: the one before it
        // becomes active. A dialog opened while the request runs stays open:
        // the progress indicator closes by its own id.
        QVERIFY(m_server->addFault({.path = "/api/playlists/delete", .mode = "delay", .ms = 1500, .times = 1}));
        clickNamed(QStringLiteral("playlistTile2"));
        clickNamed(QStringLiteral("actionDelete"));
        clickNamed(QStringLiteral("yesButton"));
        QTRY_VERIFY(visibleItem(QStringLiteral("progressDialog")) || Dialogs::instance()->openCount() > 0);
        // The id must be taken before the next dialog opens, because that one then lies on top.
        const int progress = Dialogs::instance()->topmostId();
        QCOMPARE(Dialogs::instance()->kindOf(progress), Dialogs::Progress);
        // Opened over the indicator on purpose. If the end of the request closed whatever is
        // topmost, this question would vanish and the indicator would stay, which the two checks
        // after the wait would notice.
        const int other = Dialogs::instance()->showYesNo(QStringLiteral("still here"), QStringLiteral("x"), 200, [] {});
        QTRY_COMPARE_WITH_TIMEOUT(lastToast(), QStringLiteral("Success to delete playlist"), 15000);
        QVERIFY(!Dialogs::instance()->isOpen(progress));
        QVERIFY(Dialogs::instance()->isOpen(other));
        Dialogs::instance()->close(other);
        QTRY_COMPARE(screen->tileCount(), 3);
        // The deleted playlist had index 2 and was the last, so the selection falls to index 1,
        // whose id is "1".
        QTRY_COMPARE(context()->playListBloc()->currentSelectedPlaylistId(), QStringLiteral("1"));
        QCOMPARE(backendPlaylists().size(), 2);
        shoot(QStringLiteral("playlist-deleted"));
    }

    // The portal attaches a playlist; the player sees it after Reload.
    void portalPlaylistAppearsAfterReload()
    {
        const QString mac = context()->values().macAddress;
        const QString key = context()->values().deviceKey;
        // Builds the body of the portal's form. The device key is a parameter so that the same
        // form can be sent with a wrong one.
        auto form = [&](const QString& k, const QString& name) {
            QUrlQuery q;
            auto add = [&](const char* field, const QString& value) {
                // Each value is percent-encoded by itself first. The "&" in the playlist's name
                // becomes %26 and isn't taken for the start of another field.
                q.addQueryItem(QString::fromLatin1(field), QString::fromUtf8(QUrl::toPercentEncoding(value)));
            };
            add("mac_address", mac);
            add("device_key", k);
            add("playlist_name", name);
            add("playlist_url", m_server->m3uUrl(QStringLiteral("real-small.m3u")));
            return q.toString(QUrl::FullyEncoded).toUtf8();
        };
        const QByteArray type = "application/x-www-form-urlencoded";
        const auto refused = m_server->post(QStringLiteral("/portal/playlists/"), form(QStringLiteral("wrong"), "X"), type);
        // The address of the device is right and only its key is wrong, so the refusal rests on
        // the key.
        QCOMPARE(refused.status, 403);
        const QString name = QStringLiteral("<b>Portal & \"list\"</b>");
        const auto added = m_server->post(QStringLiteral("/portal/playlists/"), form(key, name), type);
        QCOMPARE(added.status, 200);
        // The page shows the name back and must write it as text: the raw tag may not appear, and
        // its escaped form must.
        QVERIFY2(!added.body.contains("<b>Portal"), added.body.constData());
        QVERIFY(added.body.contains("&lt;b&gt;Portal &amp; &quot;list&quot;&lt;/b&gt;"));

        // Counted on the server, where the new playlist already is, while the application doesn't
        // know of it yet.
        const int before = backendPlaylists().size();
        QSignalSpy screens(app(), &AppController::screenRequested);
        clickNamed(QStringLiteral("menuEntry_reload"));  // Reload
        QTRY_VERIFY_WITH_TIMEOUT(!screens.isEmpty() && screens.constLast().at(0).value<AppController::Screen>()
                                                           == AppController::Home,
                                 60000);
        waitForHome();
        PlaylistController* screen = openPlaylists();
        QVERIFY(screen);
        // The playlists plus the add tile. With three on the server there are four tiles, and the
        // new one is at index 2, the last before the add tile.
        QTRY_COMPARE(screen->tileCount(), before + 1);
        // The name comes back exactly as it was sent, markup and quotes included: it was escaped
        // for the portal's page only, not in the stored value.
        QCOMPARE(screen->tiles()->index(before - 1).data(PlaylistTilesModel::NameRole).toString(), name);
    }

    // The rules every choice panel shares, over the real stores.
    void choicePanelRules_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");  // "<absent>" for none
        // The ticked row and the highlighted row are separate columns because they can differ; -1
        // in this one means that no row is ticked.
        QTest::addColumn<int>("tickedAtStart");
        QTest::addColumn<int>("highlightAtStart");
        QTest::addColumn<int>("choose");       // -1: OK with nothing chosen
        QTest::addColumn<QString>("afterOk");
        const int U = ChoicePanelModel::UpdatePeriod, T = ChoicePanelModel::TimeFormat, S = ChoicePanelModel::LiveSort;
        const QString period = QStringLiteral("content-update-period"), time = QStringLiteral("time-format"),
                      sort = QStringLiteral("sort-channel-type");
        // With nothing stored, the default is row 1. Choosing row 2 and accepting then stores "2".
        QTest::newRow("period absent ticks the default") << U << period << "<absent>" << 1 << 1 << 2 << "2";
        QTest::newRow("period stored") << U << period << "0" << 0 << 0 << 1 << "1";
        // A stored value that no row stands for ticks nothing and puts the highlight on row 0. OK
        // without a choice must leave it alone; the first row isn't taken merely because it is
        // highlighted.
        QTest::newRow("period outside the list, OK without choice") << U << period << "7" << -1 << 0 << -1 << "7";
        QTest::newRow("period outside the list, a choice") << U << period << "7" << -1 << 0 << 0 << "0";
        QTest::newRow("time absent") << T << time << "<absent>" << 0 << 0 << 1 << "24-hour";
        QTest::newRow("time stored 24") << T << time << "24-hour" << 1 << 1 << 0 << "12-hour";
        QTest::newRow("time unknown, OK without choice") << T << time << "25-hour" << -1 << 0 << -1 << "25-hour";
        // Here the highlight doesn't start on the ticked row: "a-z" is row 1, yet the highlight is
        // on row 0.
        QTest::newRow("sort a-z is ticked, highlight on the first row") << S << sort << "a-z" << 1 << 0 << 2 << "z-a";
        QTest::newRow("sort unknown, OK without choice") << S << sort << "shuffle" << -1 << 0 << -1 << "shuffle";
    }
    void choicePanelRules()
    {
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, tickedAtStart);
        QFETCH(int, highlightAtStart);
        QFETCH(int, choose);
        QFETCH(QString, afterOk);
        StorageRepository* storage = context()->storage();
        // A missing value and a stored one are different cases, so the key is really deleted
        // rather than set to an empty string.
        if (stored == QLatin1String("<absent>"))
            storage->deleteCoreData(key);
        else
            storage->saveCoreData(key, stored);
        ChoicePanelModel panel;
        // Watches the model while it is filled and changed, and fails the test when its signals or
        // indexes contradict each other.
        QAbstractItemModelTester tester(&panel);
        // The context comes before the kind, as in all these cases. The stored value must be in
        // place by then too, because the ticks are compared right after setKind.
        panel.setContext(context());
        panel.setKind(kind);
        QCOMPARE(panel.chosenRow(), tickedAtStart);
        for (int row = 0; row < panel.rowCount(); ++row)
            QCOMPARE(panel.index(row).data(ChoicePanelModel::CheckedRole).toBool(), row == tickedAtStart);
        QCOMPARE(panel.highlighted(), highlightAtStart);
        if (choose >= 0)
            panel.choose(choose);
        // accept() says whether there was something to store. In the rows without a choice nothing
        // is ticked either, so it returns false and the stored value stays.
        QCOMPARE(panel.accept(), choose >= 0);
        QCOMPARE(storage->getCoreData(key), afterOk);
        storage->deleteCoreData(key);
        // The archive icon is set back to shown. liveScreenFollowsTheSettings finds it hidden once
        // the sort panel has been accepted, so the rows for the sort would otherwise leave it
        // changed.
        storage->saveCoreData(QStringLiteral("visible-archive-icon"), QStringLiteral("1"));
    }

    // The three on/off switches: where the grid's keys reach them, and what
    // their panels tick, highlight and store.
    void switchEntryMoves_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("move");
        QTest::addColumn<int>("to");
        // Short names for the three switches, which follow one another in the grid in this order.
        const int groups = SettingController::GroupBackupSources, last = SettingController::StartWithLastChannel,
                  remind = SettingController::ReminderAutoSwitch;
        QTest::newRow("tab from the offset to the grouping") << int(SettingController::GuideOffset)
                                                             << int(SettingController::Tab) << groups;
        QTest::newRow("down to the last channel") << groups << int(SettingController::Down) << last;
        QTest::newRow("down to the reminder switch") << last << int(SettingController::Down) << remind;
        const int recordEnd = SettingController::RecordNowToProgrammeEnd;
        // The chain of Down doesn't end with the switches; the recording entries follow directly.
        QTest::newRow("down on to the recording margin") << remind << int(SettingController::Down)
                                                         << int(SettingController::RecordingMarginBefore);
        // Down and Tab both stop at the last entry and don't wrap round to the first.
        QTest::newRow("down stops at the last entry") << recordEnd << int(SettingController::Down) << recordEnd;
        QTest::newRow("tab stops at the last entry") << recordEnd << int(SettingController::Tab) << recordEnd;
        QTest::newRow("right on the recording folder stays") << int(SettingController::RecordingFolder)
                                                             << int(SettingController::Right)
                                                             << int(SettingController::RecordingFolder);
        QTest::newRow("up back to the last channel") << remind << int(SettingController::Up) << last;
        QTest::newRow("up back to the grouping") << last << int(SettingController::Up) << groups;
        QTest::newRow("right on the grouping stays") << groups << int(SettingController::Right) << groups;
        QTest::newRow("left on the last channel stays") << last << int(SettingController::Left) << last;
        QTest::newRow("left on the reminder switch stays") << remind << int(SettingController::Left) << remind;
    }
    void switchEntryMoves()
    {
        QFETCH(int, from);
        QFETCH(int, move);
        QFETCH(int, to);
        // A new entry changes this number. It is then also the moment to look at the rows above,
        // since the last entry may be another one.
        QCOMPARE(SettingController::entryCount(), 23);
        QCOMPARE(SettingController::titleId(SettingController::RecordingFolder), QStringLiteral("recording_folder"));
        QCOMPARE(SettingController::target(from, move), to);
        QCOMPARE(SettingController::titleId(SettingController::ReminderAutoSwitch), QStringLiteral("reminder_auto_switch"));
        QCOMPARE(SettingController::titleId(SettingController::GroupBackupSources), QStringLiteral("group_backup_sources"));
        QCOMPARE(SettingController::titleId(SettingController::StartWithLastChannel),
                 QStringLiteral("start_with_last_channel"));
    }

    void switchPanels_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");  // "<absent>" for none
        QTest::addColumn<int>("tickedAtStart");  // row 0 On, row 1 Off
        QTest::addColumn<int>("choose");         // -1: OK with nothing chosen
        QTest::addColumn<QString>("afterOk");
        // Whether OK shows the notice that the change needs a reload. Only the grouping has it,
        // and only when the value really changes.
        QTest::addColumn<bool>("reloadNotice");
        const int G = ChoicePanelModel::GroupBackupSources, L = ChoicePanelModel::StartWithLastChannel,
                  R = ChoicePanelModel::ReminderAutoSwitch;
        const QString groups = QStringLiteral("group-backup-sources"), last = QStringLiteral("start-with-last-channel"),
                      remind = QStringLiteral("reminder-auto-switch");
        // The grouping is the one switch here that is on without a stored value; the other two
        // start off.
        QTest::newRow("grouping absent is on") << G << groups << "<absent>" << 0 << 1 << "0" << true;
        QTest::newRow("grouping off, turned on") << G << groups << "0" << 1 << 0 << "1" << true;
        QTest::newRow("grouping on, kept on: no notice") << G << groups << "1" << 0 << 0 << "1" << false;
        QTest::newRow("grouping on, OK without a new choice") << G << groups << "1" << 0 << -1 << "1" << false;
        // A value that is neither "0" nor "1" reads as off, although a missing one reads as on.
        // Turning it on is therefore a change, with its notice.
        QTest::newRow("grouping unreadable reads off") << G << groups << "yes" << 1 << 0 << "1" << true;
        QTest::newRow("last channel absent is off") << L << last << "<absent>" << 1 << 0 << "1" << false;
        QTest::newRow("last channel on, turned off") << L << last << "1" << 0 << 1 << "0" << false;
        QTest::newRow("last channel off, kept off") << L << last << "0" << 1 << 1 << "0" << false;
        QTest::newRow("reminder switch absent is off") << R << remind << "<absent>" << 1 << 0 << "1" << false;
        QTest::newRow("reminder switch on, turned off") << R << remind << "1" << 0 << 1 << "0" << false;
    }
    void switchPanels()
    {
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, tickedAtStart);
        QFETCH(int, choose);
        QFETCH(QString, afterOk);
        QFETCH(bool, reloadNotice);
        StorageRepository* storage = context()->storage();
        if (stored == QLatin1String("<absent>"))
            storage->deleteCoreData(key);
        else
            storage->saveCoreData(key, stored);
        ChoicePanelModel panel;
        QAbstractItemModelTester tester(&panel);
        panel.setContext(context());
        panel.setKind(kind);
        QVERIFY(!panel.multiple());
        QCOMPARE(panel.rowCount(), 2);
        QCOMPARE(panel.index(0).data(ChoicePanelModel::TitleIdRole).toString(), QStringLiteral("switch_on"));
        QCOMPARE(panel.index(1).data(ChoicePanelModel::TitleIdRole).toString(), QStringLiteral("switch_off"));
        QCOMPARE(panel.chosenRow(), tickedAtStart);
        // For the switches the highlight starts on the ticked row, so Enter or Space doesn't
        // change the value by surprise.
        QCOMPARE(panel.highlighted(), tickedAtStart);
        if (choose >= 0)
            panel.choose(choose);
        const int toasts = m_toasts.size();
        // True even when nothing was chosen anew, because a switch has one of its two rows ticked
        // from the start. In choicePanelRules accept() is false only where no row is ticked.
        QVERIFY(panel.accept());
        QCOMPARE(storage->getCoreData(key), afterOk);
        // Counted rather than read from lastToast(), as an equal notice from the row before would
        // still be the last one.
        QCOMPARE(m_toasts.size(), toasts + (reloadNotice ? 1 : 0));
        if (reloadNotice)
            QCOMPARE(lastToast(), qtTrId("takes_effect_after_reload"));
        storage->deleteCoreData(key);
    }

    // The recording panels: their steps, the stored value ticked, what OK stores.
    void recordingPanels_data()
    {
        // Each kind of panel has its own key and steps. A row gives the number of steps, the one
        // ticked at first, and the value that a chosen row must store.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");  // "<absent>" for none
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("tickedAtStart");  // -1: none
        QTest::addColumn<int>("choose");
        QTest::addColumn<QString>("afterOk");
        const QString before = QStringLiteral("recording-margin-before"), after = QStringLiteral("recording-margin-after"),
                      at = QStringLiteral("recording-concurrency"), free = QStringLiteral("recording-min-free-mb"),
                      end = QStringLiteral("record-now-programme-end");
        // Row 2 stands for 2 minutes and row 4 for 5, so the rows are steps of their own and not
        // simply the numbers from 0.
        QTest::newRow("margin before: 2 by default") << int(ChoicePanelModel::RecordingMarginBefore) << before
                                                     << "<absent>" << 8 << 2 << 4 << "5";
        // 7 isn't one of the steps. It isn't rounded to a neighbour: no row is ticked until the
        // user chooses one.
        QTest::newRow("margin before: a stored 7 ticks none") << int(ChoicePanelModel::RecordingMarginBefore) << before
                                                              << "7" << 8 << -1 << 0 << "0";
        QTest::newRow("margin after: 5 by default") << int(ChoicePanelModel::RecordingMarginAfter) << after
                                                    << "<absent>" << 7 << 2 << 6 << "60";
        QTest::newRow("at once: 2 by default") << int(ChoicePanelModel::RecordingConcurrency) << at << "<absent>" << 4
                                               << 1 << 0 << "1";
        // The value is stored in megabytes: choosing row 4 stores "5120", five times the default
        // of one gigabyte.
        QTest::newRow("free space: 1 GiB by default") << int(ChoicePanelModel::RecordingMinFree) << free << "<absent>"
                                                      << 6 << 2 << 4 << "5120";
        QTest::newRow("record now to the end: off by default") << int(ChoicePanelModel::RecordNowToProgrammeEnd) << end
                                                               << "<absent>" << 2 << 1 << 0 << "1";
    }
    void recordingPanels()
    {
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, rows);
        QFETCH(int, tickedAtStart);
        QFETCH(int, choose);
        QFETCH(QString, afterOk);
        StorageRepository* storage = context()->storage();
        if (stored == QLatin1String("<absent>"))
            storage->deleteCoreData(key);
        else
            storage->saveCoreData(key, stored);
        ChoicePanelModel panel;
        QAbstractItemModelTester tester(&panel);
        panel.setContext(context());
        panel.setKind(kind);
        QVERIFY(!panel.multiple());
        QCOMPARE(panel.rowCount(), rows);
        QCOMPARE(panel.chosenRow(), tickedAtStart);
        // A row has either a ready text, such as a number with its unit, or the id of a translated
        // one. A row with neither would be drawn empty.
        for (int row = 0; row < rows; ++row)
            QVERIFY(!panel.index(row).data(ChoicePanelModel::TitleRole).toString().isEmpty()
                    || !panel.index(row).data(ChoicePanelModel::TitleIdRole).toString().isEmpty());
        panel.choose(choose);
        QVERIFY(panel.accept());
        QCOMPARE(storage->getCoreData(key), afterOk);
        storage->deleteCoreData(key);
    }

    // The recording folder: typed paths checked, only a usable one stored.
    void recordingFolder()
    {
        // A real folder for the run, so that the paths are checked against an existing folder, an
        // existing file and names that don't exist.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("a-file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        struct Case {
            QString typed;
            bool usable;
        };
        // A folder that isn't there yet is accepted, but not a path that leads through a file, as
        // no folder could be made below it.
        const Case cases[] = {
            {QString(), true},                                     // the videos folder
            {dir.path(), true},
            {QStringLiteral("  ") + dir.path() + QStringLiteral("/new/sub/ "), true},  // made at the first recording
            {QStringLiteral("relative/folder"), false},
            {dir.filePath(QStringLiteral("a-file")), false},
            {dir.filePath(QStringLiteral("a-file/below")), false},
        };
        SettingController screen;
        screen.setContext(context());
        // A known folder is stored first, and again after each refusal, so every path is tried
        // from the same state.
        context()->settings()->setValue(SettingsRepository::Setting::RecordingFolder, dir.path());
        for (const Case& c : cases) {
            // The check that the panel shows while typing and the setter must agree on every path.
            QCOMPARE(SettingController::recordingFolderProblem(c.typed).isEmpty(), c.usable);
            const int toasts = m_toasts.size();
            QCOMPARE(screen.setRecordingFolder(c.typed), c.usable);
            if (c.usable) {
                // What is stored is trimmed and cleaned: "  /tmp/x/new/sub/ " becomes
                // "/tmp/x/new/sub". An empty entry stays empty and stands for the default folder.
                QCOMPARE(screen.recordingFolder(), c.typed.trimmed().isEmpty() ? QString() : QDir::cleanPath(c.typed.trimmed()));
            } else {
                QTRY_COMPARE(m_toasts.size(), toasts + 1);
                QCOMPARE(lastToast(), qtTrId("recording_folder_invalid"));
                context()->settings()->setValue(SettingsRepository::Setting::RecordingFolder, dir.path());
            }
        }
        QVERIFY(!SettingController::defaultRecordingFolder().isEmpty());
        context()->storage()->deleteCoreData(QStringLiteral("recording-folder"));
    }

    // The recording folder by keyboard alone: Enter on the entry, type a
    // path, Enter stores it.
    void recordingFolderByKeyboard()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        context()->storage()->deleteCoreData(QStringLiteral("recording-folder"));
        openSettings();
        auto* screen = currentPage()->findChild<SettingController*>();
        QVERIFY(screen);
        // The focus is set directly on the entry here; the walk down to a late entry is covered by
        // other cases.
        screen->setFocusedIndex(SettingController::RecordingFolder);
        QQuickItem* entry = nullptr;
        QTRY_VERIFY((entry = visibleItem(QStringLiteral("settingEntry%1").arg(int(SettingController::RecordingFolder))))
                    && entry->hasActiveFocus());
        key(Qt::Key_Return);
        QQuickItem* field = nullptr;
        QTRY_VERIFY((field = visibleItem(QStringLiteral("inputField"))) && field->hasActiveFocus());
        QCOMPARE(field->property("text").toString(), QString());
        // The default folder is only shown as a hint. The field itself is empty, so accepting it
        // unchanged doesn't fix the default as a stored path.
        QCOMPARE(field->property("placeholderText").toString(), SettingController::defaultRecordingFolder());
        // A relative path is refused: the panel stays, the border turns red.
        for (const char c : QByteArrayLiteral("videos"))
            QTest::keyClick(window(), c);
        QTRY_VERIFY(!visibleItem(QStringLiteral("recordingFolderInput"))->property("valid").toBool());
        key(Qt::Key_Return);
        QTRY_COMPARE(lastToast(), qtTrId("recording_folder_invalid"));
        // Enter on a refused path leaves the dialog open with the text still there to be
        // corrected.
        QCOMPARE(Dialogs::instance()->openCount(), 1);
        // The refused text is removed first; otherwise the new path would be added behind it. The
        // focus is asked for again because the refusal may have moved it.
        field->setProperty("text", QString());
        field->forceActiveFocus();
        for (const char c : dir.path().toLatin1())
            QTest::keyClick(window(), c);
        QTRY_VERIFY(visibleItem(QStringLiteral("recordingFolderInput"))->property("valid").toBool());
        shoot(QStringLiteral("settings-recording-folder"));
        key(Qt::Key_Return);
        // Depending on where the focus is, the first Return may only leave the field and the
        // second one then accepts. Pressing it twice blindly could open the entry again.
        if (Dialogs::instance()->openCount() > 0)
            key(Qt::Key_Return);  // the field gave up the focus first
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        QCOMPARE(context()->settings()->recordingFolder(), dir.path());
        context()->storage()->deleteCoreData(QStringLiteral("recording-folder"));
    }

    // The grouping switch by keyboard alone: Down past the first twelve
    // entries, Enter, Down onto Off, Space, Tab onto OK, Enter.
    void groupingSwitchByKeyboard()
    {
        // Without a stored value the grouping is on, which the next line makes sure of, so that
        // turning it off below is a change.
        context()->storage()->deleteCoreData(QStringLiteral("group-backup-sources"));
        QVERIFY(context()->settings()->groupBackupSources());
        const int toasts = m_toasts.size();
        ChoicePanelModel* panel = openPanel(SettingController::GroupBackupSources);
        QVERIFY(panel);
        QCOMPARE(panel->kind(), int(ChoicePanelModel::GroupBackupSources));
        QTRY_VERIFY(visibleItem(QStringLiteral("choiceRow1")));
        QCOMPARE(visibleItem(QStringLiteral("choiceRow0"))->property("title").toString(), qtTrId("switch_on"));
        QCOMPARE(panel->chosenRow(), 0);
        shoot(QStringLiteral("settings-group-backups"));
        // Down moves only the highlight, and the tick follows with Space. This is why the two are
        // waited for separately.
        key(Qt::Key_Down);
        QTRY_COMPARE(panel->highlighted(), 1);
        key(Qt::Key_Space);
        QTRY_COMPARE(panel->chosenRow(), 1);
        key(Qt::Key_Tab);  // onto OK
        QTRY_VERIFY(visibleItem(QStringLiteral("panelOk"))->property("highlighted").toBool());
        key(Qt::Key_Return);
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        // The setting is read back both through the repository and as the raw stored text.
        QVERIFY(!context()->settings()->groupBackupSources());
        QCOMPARE(context()->storage()->getCoreData(QStringLiteral("group-backup-sources")), QStringLiteral("0"));
        QTRY_COMPARE(m_toasts.size(), toasts + 1);
        QCOMPARE(lastToast(), qtTrId("takes_effect_after_reload"));
        // The other switch by the mouse: its default Off is ticked, Cancel keeps it.
        context()->storage()->deleteCoreData(QStringLiteral("start-with-last-channel"));
        clickNamed(QStringLiteral("settingEntry%1").arg(int(SettingController::StartWithLastChannel)));
        QTRY_VERIFY(visibleItem(QStringLiteral("panelOk")));
        // The model of the panel just closed may still be in the tree, so the lookup is repeated
        // until a model of the right kind is found.
        QTRY_VERIFY((panel = findType<ChoicePanelModel>())
                    && panel->kind() == int(ChoicePanelModel::StartWithLastChannel));
        QCOMPARE(panel->chosenRow(), 1);
        click(visibleItem(QStringLiteral("choiceRow0")));
        // The choice is visible in the panel before Cancel, so the check afterwards shows that it
        // was dropped and not merely missed by the click.
        QTRY_COMPARE(panel->chosenRow(), 0);
        clickNamed(QStringLiteral("panelCancel"));
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        QVERIFY(!context()->settings()->startWithLastChannel());
        context()->storage()->deleteCoreData(QStringLiteral("group-backup-sources"));
    }

    // In a wide, short window the last row lies below the page: the keyboard
    // brings it into view.
    void lastEntryInViewInAShortWindow()
    {
        const QSize before = window()->size();
        // Whatever happens here, the next cases find the former size.
        const auto restore = qScopeGuard([&] {
            // The guard runs however the case is left, also by the return inside a failed check,
            // so a failure here doesn't spoil the cases that follow.
            window()->resize(before);
            QTRY_COMPARE(window()->size(), before);
        });
        window()->resize(1900, 820);
        QTRY_COMPARE(window()->size(), QSize(1900, 820));
        openSettings();
        // The pointer rests on the page title, so that no entry moving under
        // it as the grid scrolls takes or drops the focus.
        QQuickItem* title = visibleItem(QStringLiteral("pageTitle"));
        QVERIFY(title);
        QTest::mouseMove(window(), title->mapToScene(QPointF(title->width() / 2, title->height() / 2)).toPoint());
        auto* screen = currentPage()->findChild<SettingController*>();
        QVERIFY(screen);
        QQuickItem* grid = visibleItem(QStringLiteral("settingGrid"));
        QVERIFY(grid);
        // The case proves something only if the entries don't fit. Should the layout change so
        // that they do, it fails here instead of passing for nothing.
        QTRY_VERIFY(grid->property("contentHeight").toReal() > grid->height());
        auto sceneRect = [](QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
        const int last = SettingController::EntryCount - 1;
        // The focus is put on the last but one entry and the last step is left to the key, since
        // it is the keyboard's move that must scroll.
        screen->setFocusedIndex(last - 1);
        QTRY_VERIFY(visibleItem(QStringLiteral("settingEntry%1").arg(last - 1))
                    && visibleItem(QStringLiteral("settingEntry%1").arg(last - 1))->hasActiveFocus());
        key(Qt::Key_Down);
        QTRY_COMPARE(screen->focusedIndex(), last);
        QQuickItem* entry = nullptr;
        QTRY_VERIFY((entry = visibleItem(QStringLiteral("settingEntry%1").arg(last))) && entry->hasActiveFocus());
        // The whole entry must lie inside the grid, with one pixel of tolerance on each side for
        // rounding.
        QTRY_VERIFY2(sceneRect(grid).adjusted(-1, -1, 1, 1).contains(sceneRect(entry)),
                     qPrintable(QStringLiteral("%1,%2").arg(sceneRect(entry).bottom()).arg(sceneRect(grid).bottom())));
        shoot(QStringLiteral("settings-short-window"));
        // Back to the top and the former size for what follows.
        screen->setFocusedIndex(1);
        QTRY_VERIFY(visibleItem(QStringLiteral("settingEntry1")) && visibleItem(QStringLiteral("settingEntry1"))->hasActiveFocus());
        // Up from entry 1 to entry 0 must scroll back fully. The top is compared with originY
        // because in Qt's item views the content need not begin at 0.
        key(Qt::Key_Up);
        QTRY_COMPARE(grid->property("contentY").toReal(), grid->property("originY").toReal());
    }

    // Hidden categories: a stored id of a category absent today survives OK.
    void hiddenCategoriesKeepAbsentIds()
    {
        StorageRepository* storage = context()->storage();
        // An id that no category has, as if its category had been hidden and then left the
        // provider's list.
        storage->saveLockedCategories(ContentsType::channel, {QStringLiteral("gone-1")});
        ChoicePanelModel panel;
        panel.setContext(context());
        panel.setKind(ChoicePanelModel::HideLive);
        QVERIFY(panel.rowCount() > 1);
        for (int row = 0; row < panel.rowCount(); ++row) {
            const QString id = panel.index(row).data(ChoicePanelModel::ValueRole).toString();
            // The built-in lists are no categories of the provider and must not be offered for
            // hiding.
            QVERIFY2(id != "all" && id != "recent" && id != "favorites", qPrintable(id));
        }
        const QString first = panel.index(0).data(ChoicePanelModel::ValueRole).toString();
        panel.choose(0);
        QVERIFY(panel.accept());
        // The ids of the ticked rows come first and the absent ones after them. The comparison is
        // exact, so the order counts too.
        QCOMPARE(storage->getLockedCategories(ContentsType::channel), (QStringList{first, QStringLiteral("gone-1")}));
        // Reopened: the row is ticked; unticked and OK keeps only the absent id.
        ChoicePanelModel again;
        again.setContext(context());
        again.setKind(ChoicePanelModel::HideLive);
        // A second model reads the stored list afresh, so the tick comes from the store and not
        // from the first model's memory.
        QVERIFY(again.isChecked(0));
        // In this panel a choice toggles: choosing a ticked row takes the tick away.
        again.choose(0);
        QVERIFY(again.accept());
        QCOMPARE(storage->getLockedCategories(ContentsType::channel), QStringList{QStringLiteral("gone-1")});
        // Nothing may stay hidden, as the cases that follow look for the live categories.
        storage->saveLockedCategories(ContentsType::channel, {});
    }

    // The time format reaches the programme rows of the live screen, the
    // sort its channel order, a hidden category leaves its list.
    void liveScreenFollowsTheSettings()
    {
        // The programme rows checked below need a guide, which the demo account has.
        useDemoProvider();
        // 24-hour clock, chosen with the keyboard.
        ChoicePanelModel* panel = openPanel(SettingController::TimeFormat);
        QVERIFY(panel);
        shoot(QStringLiteral("settings-time-format"));
        key(Qt::Key_Down);
        QTRY_COMPARE(panel->highlighted(), 1);
        key(Qt::Key_Space);
        QTRY_COMPARE(panel->chosenRow(), 1);
        key(Qt::Key_Tab);  // onto OK
        QTRY_VERIFY(visibleItem(QStringLiteral("panelOk"))->property("highlighted").toBool());
        key(Qt::Key_Return);
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        QCOMPARE(context()->settings()->timeFormat(), QStringLiteral("24-hour"));

        // Z to A.
        panel = openPanel(SettingController::LiveSort);
        QVERIFY(panel);
        click(visibleItem(QStringLiteral("choiceRow2")));
        // Row 2 stands for "z-a", the same row as in choicePanelRules_data.
        QTRY_COMPARE(panel->chosenRow(), 2);
        shoot(QStringLiteral("settings-live-sort"));
        clickNamed(QStringLiteral("panelOk"));
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        QCOMPARE(context()->settings()->channelSort(), QStringLiteral("z-a"));
        // Accepting the sort panel also took over its choice about the archive icon, which wasn't
        // ticked here.
        QVERIFY(!context()->settings()->archiveIconVisible());

        // Hide the first live category.
        panel = openPanel(SettingController::HideLive);
        QVERIFY(panel);
        QVERIFY(panel->rowCount() > 0);
        // Noted while the panel is open, because the live screen below must be searched for
        // exactly this id.
        const QString hiddenId = panel->index(0).data(ChoicePanelModel::ValueRole).toString();
        click(visibleItem(QStringLiteral("choiceRow0")));
        QTRY_VERIFY(panel->isChecked(0));
        shoot(QStringLiteral("settings-hide-live"));
        clickNamed(QStringLiteral("panelOk"));
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);

        ChannelsController* live = openLive();
        QVERIFY(live);
        // At least two channels are needed, or the comparison of neighbours below would have
        // nothing to compare.
        QTRY_VERIFY_WITH_TIMEOUT(live->channels()->count() > 1, 20000);
        QVERIFY2(!categoryIds(live).contains(hiddenId), qPrintable(categoryIds(live).join(',')));
        QCOMPARE(live->sortMode(), QStringLiteral("z-a"));
        const ChannelList& channels = live->channels()->channels();
        // Each name must not come before the next one's in alphabetical order, ignoring case.
        // Equal names are allowed, hence the comparison with 0 included.
        for (int i = 1; i < channels.size(); ++i)
            QVERIFY2(channels.at(i - 1)->name().toString().compare(channels.at(i)->name().toString(), Qt::CaseInsensitive) >= 0,
                     qPrintable(channels.at(i)->name().toString()));
        QTRY_VERIFY_WITH_TIMEOUT(live->programs()->count() > 0, 20000);
        // "18:30" fits, while "6:30 PM" doesn't, as nothing may follow the minutes.
        const QRegularExpression clock24(QStringLiteral("^\\d\\d:\\d\\d$"));
        const QString start = live->programs()->index(0).data(ProgramListModel::StartRole).toString();
        QVERIFY2(clock24.match(start).hasMatch(), qPrintable(start));
        shoot(QStringLiteral("live-after-settings"));

        // Back to 12-hour: the rows follow.
        context()->settings()->setTimeFormat(QStringLiteral("12-hour"));
        // The page is opened again after the change, so its rows are built with the new format.
        live = openLive();
        QTRY_VERIFY_WITH_TIMEOUT(live->programs()->count() > 0, 20000);
        const QString start12 = live->programs()->index(0).data(ProgramListModel::StartRole).toString();
        QVERIFY2(start12.contains(QStringLiteral("AM")) || start12.contains(QStringLiteral("PM")), qPrintable(start12));
        // The hidden list and the order are put back; the 12-hour clock stays as set.
        context()->storage()->saveLockedCategories(ContentsType::channel, {});
        context()->settings()->setChannelSort(QStringLiteral("default"));
    }

    // A language takes effect at once, from the panel.
    void languageRedrawsAtOnce()
    {
        ChoicePanelModel* panel = openPanel(SettingController::ChangeLanguage);
        // A picture of the screen is the only hint to what was there instead of the panel, so it
        // is taken before the check ends the case.
        if (!panel)
            shoot(QStringLiteral("settings-language-missing"));
        QVERIFY(panel);
        const int english = panel->chosenRow();
        // The rest of the run expects English; the case starts from it and returns to it at the
        // end.
        QCOMPARE(panel->index(english).data(ChoicePanelModel::ValueRole).toString(), QStringLiteral("en"));
        shoot(QStringLiteral("settings-language"));
        click(visibleItem(QStringLiteral("choiceRow0")));  // Arabic
        clickNamed(QStringLiteral("panelOk"));
        QTRY_COMPARE(app()->languageCode(), QStringLiteral("ar"));
        QTRY_COMPARE(visibleItem(QStringLiteral("pageTitle"))->property("title").toString(), qtTrId("settings"));
        // An id without a translation would give equal texts on both sides above. That the word
        // differs from the English one shows that the Arabic texts are really loaded.
        QVERIFY(qtTrId("settings") != QStringLiteral("Settings"));
        shoot(QStringLiteral("settings"));
        PlaylistController* screen = openPlaylists();
        QVERIFY(screen);
        // The same check as in the English tiles, mirrored: the mark must now be on the left.
        verifyMarkClearOfTexts(true);
        if (QTest::currentTestFailed())
            return;
        shoot(QStringLiteral("playlists"));
        openSettings();
        openEntryByKeyboard(SettingController::ParentControl);
        QTRY_VERIFY(visibleItem(QStringLiteral("lockOk")));
        shoot(QStringLiteral("settings-pin"));
        // Closes the PIN panel before the language is switched back, so that no dialog lies over
        // the page.
        cleanup();
        app()->setSelectedLanguage(QStringLiteral("en"));
        QTRY_COMPARE(app()->languageCode(), QStringLiteral("en"));
    }

    // A new PIN goes to the backend, then the adult category asks for it.
    void pinChangeThenAdultCategoryAsksTheNewPin()
    {
        openSettings();
        openEntryByKeyboard(SettingController::ParentControl);
        QTRY_VERIFY(visibleItem(QStringLiteral("lockOk")));
        // Replaces the text of a field by real key presses. Focus and an empty field are made sure
        // of first, since the keys go to whatever has the focus and would be added to what is
        // there.
        auto type = [&](const char* name, const char* text) {
            QQuickItem* input = visibleItem(QString::fromLatin1(name));
            QVERIFY(input);
            input->forceActiveFocus();
            QTRY_VERIFY(input->hasActiveFocus());
            input->setProperty("text", QString());
            typeText(QString::fromLatin1(text));
            // The field holds four digits: typing "12345" must leave "1234", which is the PIN used
            // in the rest of this case and in the next.
            QTRY_COMPARE(input->property("text").toString(), QString::fromLatin1(text).left(4));
        };
        // An empty confirmation is refused and marked.
        type("currentPin", "6394");
        type("newPin", "12345");  // a fifth digit has no effect
        clickNamed(QStringLiteral("lockOk"));
        QTRY_COMPARE(lastToast(), qtTrId("password_confirm_is_required"));
        // The refusal marks the field that is missing, and the dialog stays open with the two
        // typed PINs, so only the confirmation has to be added.
        QCOMPARE(visibleItem(QStringLiteral("confirmPin"))->property("valid").toBool(), false);
        shoot(QStringLiteral("settings-pin-refused"));
        // (Set directly: the refusal's notice may still be taking the keys.)
        visibleItem(QStringLiteral("confirmPin"))->setProperty("text", QStringLiteral("1234"));
        clickNamed(QStringLiteral("lockOk"));
        QTRY_COMPARE(lastToast(), qtTrId("parent_pass_changed"));
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        QCOMPARE(context()->settings()->lockCode(), QStringLiteral("1234"));
        // The settings hold the new PIN and the server must have it too; its own check is asked,
        // not the application's copy.
        QVERIFY(m_server->pinMatches(context()->values().macAddress, QStringLiteral("1234")));

        ChannelsController* live = openLive();
        QVERIFY(live);
        // The demo provider's categories must have arrived before the list is searched for the
        // adult one.
        QTRY_VERIFY_WITH_TIMEOUT(live->categories()->count() > 3, 20000);
        int adult = -1;
        for (int i = 0; i < live->categories()->count(); ++i)
            if (live->categories()->categories().at(i)->title().toString().contains(QLatin1String("Adult")))
                adult = i;
        QVERIFY(adult >= 0);
        live->activateCategory(adult);
        QTRY_VERIFY(visibleItem(QStringLiteral("pinOk")));
        // The PIN from before the change. It must be refused now, with a notice inside the dialog,
        // which stays open.
        typeText(QStringLiteral("6394"));
        clickNamed(QStringLiteral("pinOk"));
        QTRY_VERIFY(visibleItem(QStringLiteral("wrongPin"))
                    && !visibleItem(QStringLiteral("wrongPin"))->property("text").toString().isEmpty());
        // Typed without clearing the field first, so the refusal must have left it ready for a new
        // PIN.
        typeText(QStringLiteral("1234"));
        clickNamed(QStringLiteral("pinOk"));
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        // The category is selected only after the right PIN, not already by the click that asked
        // for it.
        QTRY_COMPARE(live->selectedCategoryIndex(), adult);
    }

    // A PIN change the backend does not take leaves the old PIN in force.
    void pinChangeFailsWithoutTheBackend()
    {
        // The fault answers one request with status 500 and is then used up, so later PIN changes
        // aren't affected.
        QVERIFY(m_server->addFault({.path = "/api/parent-control/update", .mode = "status", .code = 500, .times = 1}));
        openSettings();
        openEntryByKeyboard(SettingController::ParentControl);
        QTRY_VERIFY(visibleItem(QStringLiteral("lockOk")));
        // 1234 is the PIN set by the case before, and both new entries agree. The input is in
        // order, so only the server's answer can be the cause of the refusal.
        visibleItem(QStringLiteral("currentPin"))->setProperty("text", QStringLiteral("1234"));
        visibleItem(QStringLiteral("newPin"))->setProperty("text", QStringLiteral("5555"));
        visibleItem(QStringLiteral("confirmPin"))->setProperty("text", QStringLiteral("5555"));
        clickNamed(QStringLiteral("lockOk"));
        // The id of the notice for a failed update is parent_account_password_changed; a change
        // that succeeds shows parent_pass_changed.
        QTRY_COMPARE(lastToast(), qtTrId("parent_account_password_changed"));
        QCOMPARE(context()->settings()->lockCode(), QStringLiteral("1234"));
    }

    // Size and colours chosen in the panel are those of the subtitles of a
    // playing video; the picker's Cancel gives back the colour it opened with.
    void subtitleAppearanceInAPlayingVideo()
    {
        // 47 lies off the panel's steps of ten. The panel must show it as it is and not round it
        // when opening.
        context()->settings()->setSubtitleSize(47);  // as the player's own slider may store it
        openSettings();
        openEntryByKeyboard(SettingController::Subtitles);
        QTRY_VERIFY(visibleItem(QStringLiteral("subtitleOk")));
        auto* panel = findType<SubtitleSettingsController>();
        QVERIFY(panel);
        QCOMPARE(panel->size(), 47.0);  // opens unchanged
        QCOMPARE(visibleItem(QStringLiteral("subtitleSizeLabel"))->property("text").toString(), QStringLiteral("47px"));

        // The picker: a click on the wheel previews at once, Cancel restores.
        const QColor before = panel->textColor();
        click(visibleItem(QStringLiteral("textColorSwatch")));
        QQuickItem* wheel = nullptr;
        QTRY_VERIFY((wheel = visibleItem(QStringLiteral("colorWheel"))));
        // A point close to the right rim at half height, where the wheel is strongly coloured and
        // so differs clearly from the colour before.
        QTest::mouseClick(window(), Qt::LeftButton, {},
                          wheel->mapToScene(QPointF(wheel->width() * 0.95, wheel->height() / 2)).toPoint());
        QTRY_VERIFY(panel->textColor() != before);
        // Compared as rgba values, because two QColor objects with the same colour are unequal
        // when one was made from HSV and the other from RGB.
        QCOMPARE(visibleItem(QStringLiteral("subtitlePreviewText"))->property("color").value<QColor>().rgba(),
                 panel->textColor().rgba());
        shoot(QStringLiteral("settings-subtitle-picker"));
        clickNamed(QStringLiteral("colorPickerCancel"));
        QTRY_COMPARE(panel->textColor().rgba(), before.rgba());

        // Yellow text on opaque blue, size 60.
        panel->setTextColor(QColor(255, 255, 0));
        panel->setBackgroundColor(QColor(0, 0, 255));
        panel->setSize(60);
        // The preview follows the controller while the panel is open, before anything is stored.
        QTRY_COMPARE(visibleItem(QStringLiteral("subtitlePreviewText"))->property("font").value<QFont>().pixelSize(), 60);
        shoot(QStringLiteral("settings-subtitles"));
        clickNamed(QStringLiteral("subtitleOk"));
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        // The size is stored as text with one decimal, and the colour as the decimal number of its
        // ARGB value: opaque yellow, FFFFFF00, is 4294967040.
        QCOMPARE(context()->storage()->getCoreData(QStringLiteral("subtitle-size")), QStringLiteral("60.0"));
        QCOMPARE(context()->storage()->getCoreData(QStringLiteral("subtitle-color")),
                 QString::number(QColor(255, 255, 0).rgba()));

        // The live player draws its subtitles in the stored style: checked on
        // the subtitle line of the playing preview. (A foreign video cannot be
        // put into the live engine for real cues: its watchdog reopens the
        // channel over it.)
        ChannelsController* live = openLive();
        QVERIFY(live);
        QTRY_VERIFY_WITH_TIMEOUT(live->channels()->count() > 0, 20000);
        // The subtitle line belongs to the running player, so a first frame and a playing state
        // are waited for.
        QTRY_VERIFY_WITH_TIMEOUT(live->engine()->hasFirstFrame() && live->engine()->isPlaying(), 30000);
        QQuickItem* box = nullptr;
        QQuickItem* text = nullptr;
        // Searched without visibleItem, as the line need not be visible while no subtitle is
        // spoken.
        for (QObject* o : all()) {
            if (o->objectName() == QLatin1String("subtitleBox"))
                box = qobject_cast<QQuickItem*>(o);
            if (o->objectName() == QLatin1String("subtitleText"))
                text = qobject_cast<QQuickItem*>(o);
        }
        QVERIFY(box && text);
        QCOMPARE(text->property("font").value<QFont>().pixelSize(), 60);
        QCOMPARE(text->property("color").value<QColor>().rgba(), QColor(255, 255, 0).rgba());
        QCOMPARE(box->property("color").value<QColor>().rgba(), QColor(0, 0, 255).rgba());
        shoot(QStringLiteral("live-subtitle-style"));
        // The preview isn't needed any more and would otherwise go on playing during the rest of
        // the case.
        live->engine()->stop();

        // The movie player's subtitle line, bound as its screen binds it
        // (the line's bindings are evaluated before the context arrives).
        QQmlComponent component(qmlEngine());
        component.setData(R"(import QtQuick
import Nuvarro
Item {
    Rectangle {
        objectName: "probeBox"
        color: player.subtitleBackground
        Text { objectName: "probeText"; color: player.subtitleColor; font.pixelSize: player.subtitleSize }
    }
    PlayerScreenController { id: player; context: AppContext }
}
)", QUrl(QStringLiteral("qrc:/Nuvarro/SubtitleProbe.qml")));
        // A syntax error or a missing type shows up here with its text, instead of as a null
        // object below.
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // An object made by create() belongs to the caller; the pointer deletes it at the end of
        // the case.
        std::unique_ptr<QObject> probe(component.create());
        QVERIFY(probe);
        auto* probeText = probe->findChild<QObject*>(QStringLiteral("probeText"));
        auto* probeBox = probe->findChild<QObject*>(QStringLiteral("probeBox"));
        QVERIFY(probeText && probeBox);
        QCOMPARE(probeText->property("font").value<QFont>().pixelSize(), 60);
        QCOMPARE(probeText->property("color").value<QColor>().rgba(), QColor(255, 255, 0).rgba());
        QCOMPARE(probeBox->property("color").value<QColor>().rgba(), QColor(0, 0, 255).rgba());
    }

    // The subtitle panel and its colour picker by keyboard alone.
    void subtitleAppearanceByKeyboard()
    {
        // Every value the panel shows is set first, so the steps below can be counted: size 50,
        // white text, and a background of one half in hue, saturation, brightness and opacity.
        context()->settings()->setSubtitleEnabled(true);
        context()->settings()->setSubtitleSize(50);
        context()->settings()->setSubtitleColor(QColor(Qt::white));
        context()->settings()->setSubtitleBackgroundColor(QColor::fromHsvF(0.5, 0.5, 0.5, 0.5));
        openSettings();
        openEntryByKeyboard(SettingController::Subtitles);
        QQuickItem* root = nullptr;
        QTRY_VERIFY((root = visibleItem(QStringLiteral("subtitlePanel"))));
        QTRY_VERIFY(root->hasActiveFocus());
        // Looked up below the open panel, so it is surely this panel's controller and not one left
        // from an earlier dialog.
        auto* panel = root->findChild<SubtitleSettingsController*>();
        QVERIFY(panel);
        const QColor background = panel->backgroundColor();
        // The picker is open and takes the keys.
        auto pickerHasKeys = [&] {
            // The picker is a popup, and its content item holds the focus. An open picker without
            // the focus counts as not ready, because keys would still go to the panel behind it.
            for (QObject* o : all())
                if (o->objectName() == QLatin1String("colorPicker") && o->property("opened").toBool())
                    if (auto* content = o->property("contentItem").value<QQuickItem*>())
                        return content->hasActiveFocus();
            return false;
        };

        // The switch first: Enter turns subtitles off and on again.
        key(Qt::Key_Return);
        QTRY_VERIFY(!panel->enabled());
        // Space has the same effect as Enter on the switch, so subtitles are on again for the
        // following steps.
        key(Qt::Key_Space);
        QTRY_VERIFY(panel->enabled());

        // The size: one step up, two down.
        key(Qt::Key_Tab);
        // One step is 10: from 50 up to 60, then twice down to 40, the size that the rest of the
        // case expects.
        key(Qt::Key_Right);
        QTRY_COMPARE(panel->size(), 60.0);
        key(Qt::Key_Left);
        key(Qt::Key_Left);
        QTRY_COMPARE(panel->size(), 40.0);
        QTRY_COMPARE(visibleItem(QStringLiteral("subtitleSizeLabel"))->property("text").toString(),
                     QStringLiteral("40px"));

        // The text colour: Enter opens the picker, an arrow previews, Escape
        // restores; then two steps and Enter keep the colour.
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QTRY_VERIFY(visibleItem(QStringLiteral("colorWheel")));
        // The wheel can be visible before the picker has the focus, so both are waited for before
        // the next key.
        QTRY_VERIFY(pickerHasKeys());
        QCOMPARE(visibleItem(QStringLiteral("colorPickerTitle"))->property("text").toString(),
                 qtTrId("select_subtitle_color"));
        key(Qt::Key_Right);
        // The preview goes straight into the controller's colour, so Escape has something to undo.
        QTRY_VERIFY(panel->textColor().rgba() != QColor(Qt::white).rgba());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!visibleItem(QStringLiteral("colorWheel")));
        QTRY_COMPARE(panel->textColor().rgba(), QColor(Qt::white).rgba());
        // Escape closes the picker only. If the panel took the same key as well, the count would
        // be 0 and the whole dialog lost.
        QCOMPARE(Dialogs::instance()->openCount(), 1);  // the panel stays
        // The focus must be back on the panel before the next Return, or the picker wouldn't open
        // again.
        QTRY_VERIFY(root->hasActiveFocus());
        key(Qt::Key_Return);
        QTRY_VERIFY(visibleItem(QStringLiteral("colorWheel")));
        QTRY_VERIFY(pickerHasKeys());
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        key(Qt::Key_Down);
        // Right turns the hue by a twelfth of the circle, so two steps give 2/12, or 60 degrees, a
        // yellow; Down leaves the saturation at 0.9.
        const QColor chosen = QColor::fromHsvF(2.0 / 12, 0.9, 1.0);
        QTRY_COMPARE(panel->textColor().rgba(), chosen.rgba());
        key(Qt::Key_Return);
        QTRY_VERIFY(!visibleItem(QStringLiteral("colorWheel")));
        QCOMPARE(panel->textColor().rgba(), chosen.rgba());
        QCOMPARE(visibleItem(QStringLiteral("subtitlePreviewText"))->property("color").value<QColor>().rgba(),
                 chosen.rgba());

        // The background colour opens its own picker; Escape leaves it as it was.
        QTRY_VERIFY(root->hasActiveFocus());
        // Tab goes on from the text colour to the background colour, and Return opens the picker
        // under the other title.
        key(Qt::Key_Tab);
        key(Qt::Key_Return);
        QTRY_VERIFY(visibleItem(QStringLiteral("colorWheel")));
        QTRY_VERIFY(pickerHasKeys());
        QCOMPARE(visibleItem(QStringLiteral("colorPickerTitle"))->property("text").toString(),
                 qtTrId("select_background_color"));
        // A change is made before Escape, so that the check below tests restoring and not an
        // untouched colour.
        key(Qt::Key_Up);
        key(Qt::Key_Escape);
        QTRY_VERIFY(!visibleItem(QStringLiteral("colorWheel")));
        QTRY_COMPARE(panel->backgroundColor().rgba(), background.rgba());
        QTRY_VERIFY(root->hasActiveFocus());

        // Brightness and opacity by keyboard: Tab frames the wheel, then the
        // brightness slider, then the opacity slider, and round again
        // (Shift+Tab back); the arrows step the framed control by a tenth.
        key(Qt::Key_Return);
        QTRY_VERIFY(visibleItem(QStringLiteral("colorWheel")));
        QTRY_VERIFY(pickerHasKeys());
        // Follows the lookup without a check for null, so it may be used only while the picker is
        // open.
        auto framed = [&](const char* name) { return visibleItem(QLatin1String(name))->property("highlighted").toBool(); };
        auto framedOnly = [&](const char* name) {
            // All three frames are looked at: the named one must be highlighted and the other two
            // must not.
            for (const char* n : {"colorWheelArea", "brightnessFrame", "opacityFrame"})
                if (framed(n) != (qstrcmp(n, name) == 0))
                    return false;
            return true;
        };
        // Close enough: the picker works in floating point, a colour keeps 16 bits.
        auto near = [](const QColor& a, const QColor& b) {
            // The tolerance of 0.01 is a tenth of one step, so a step too many or too few is still
            // noticed.
            return qAbs(a.hsvHueF() - b.hsvHueF()) < 0.01 && qAbs(a.hsvSaturationF() - b.hsvSaturationF()) < 0.01
                && qAbs(a.valueF() - b.valueF()) < 0.01 && qAbs(a.alphaF() - b.alphaF()) < 0.01;
        };
        QVERIFY(framedOnly("colorWheelArea"));
        key(Qt::Key_Tab);
        QTRY_VERIFY(framedOnly("brightnessFrame"));
        // One step raises the brightness from 0.5 to 0.6; hue, saturation and opacity stay.
        key(Qt::Key_Right);
        QTRY_VERIFY(near(panel->backgroundColor(), QColor::fromHsvF(0.5, 0.5, 0.6, 0.5)));
        QCOMPARE(visibleItem(QStringLiteral("brightnessSlider"))->property("value").toReal(), 0.6);
        key(Qt::Key_Tab);
        QTRY_VERIFY(framedOnly("opacityFrame"));
        // Down and Left both lower a slider, so the opacity goes from 0.5 over 0.4 to 0.3.
        key(Qt::Key_Down);
        key(Qt::Key_Left);
        QTRY_VERIFY(near(panel->backgroundColor(), QColor::fromHsvF(0.5, 0.5, 0.6, 0.3)));
        QCOMPARE(visibleItem(QStringLiteral("opacitySlider"))->property("value").toReal(), 0.3);
        QTest::keyClick(window(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(framedOnly("brightnessFrame"));
        // Up raises a slider as Right does: the brightness goes on from 0.6 to 0.7 and the opacity
        // keeps its 0.3.
        key(Qt::Key_Up);
        QTRY_VERIFY(near(panel->backgroundColor(), QColor::fromHsvF(0.5, 0.5, 0.7, 0.3)));
        // Round to the wheel, whose arrows turn the hue as before.
        key(Qt::Key_Tab);
        // From the brightness the first Tab reaches the opacity and the second wraps round to the
        // wheel.
        key(Qt::Key_Tab);
        QTRY_VERIFY(framedOnly("colorWheelArea"));
        key(Qt::Key_Right);
        // The hue stood at 0.5, which is 6/12, and one step to the right makes it 7/12. The
        // brightness and opacity set with the sliders must survive the turn.
        const QColor dimmed = QColor::fromHsvF(7.0 / 12, 0.5, 0.7, 0.3);
        QTRY_VERIFY(near(panel->backgroundColor(), dimmed));
        shoot(QStringLiteral("settings-subtitle-picker-keyboard"));
        key(Qt::Key_Return);
        QTRY_VERIFY(!visibleItem(QStringLiteral("colorWheel")));
        QVERIFY(near(panel->backgroundColor(), dimmed));
        QTRY_VERIFY(root->hasActiveFocus());
        // Opened again, the picker starts on the wheel.
        key(Qt::Key_Return);
        QTRY_VERIFY(visibleItem(QStringLiteral("colorWheel")));
        // The picker was closed from the wheel last time too, but had been on the sliders in
        // between. This fixes where the keys work at first.
        QTRY_VERIFY(framedOnly("colorWheelArea"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!visibleItem(QStringLiteral("colorWheel")));
        // Escape restores the colour the picker was opened with this time, which is the one
        // accepted before, not the panel's first.
        QTRY_VERIFY(near(panel->backgroundColor(), dimmed));
        QTRY_VERIFY(root->hasActiveFocus());

        // OK and Cancel: Right and Left move between them, Enter on OK stores.
        key(Qt::Key_Down);
        // Down from the background colour, the last field, goes to OK.
        QTRY_VERIFY(visibleItem(QStringLiteral("subtitleOk"))->property("highlighted").toBool());
        key(Qt::Key_Right);
        QTRY_VERIFY(visibleItem(QStringLiteral("subtitleCancel"))->property("highlighted").toBool());
        QVERIFY(!visibleItem(QStringLiteral("subtitleOk"))->property("highlighted").toBool());
        key(Qt::Key_Left);
        QTRY_VERIFY(visibleItem(QStringLiteral("subtitleOk"))->property("highlighted").toBool());
        shoot(QStringLiteral("settings-subtitles-keyboard"));
        key(Qt::Key_Return);
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        QCOMPARE(context()->settings()->subtitleSize(), 40.0);
        // The size and colour accepted with OK are now stored; up to here they lived only in the
        // panel.
        QCOMPARE(context()->settings()->subtitleColor().rgba(), chosen.rgba());

        // Tab walks on to Cancel, which stores nothing.
        openSettings();
        openEntryByKeyboard(SettingController::Subtitles);
        QTRY_VERIFY((root = visibleItem(QStringLiteral("subtitlePanel"))));
        QTRY_VERIFY(root->hasActiveFocus());
        panel = root->findChild<SubtitleSettingsController*>();
        QVERIFY(panel);
        QTRY_COMPARE(panel->size(), 40.0);
        key(Qt::Key_Tab);
        key(Qt::Key_Right);
        QTRY_COMPARE(panel->size(), 50.0);
        // From the size, the four Tabs pass the text colour, the background colour and OK, and end
        // on Cancel.
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Tab);
        QTRY_VERIFY(visibleItem(QStringLiteral("subtitleCancel"))->property("highlighted").toBool());
        key(Qt::Key_Return);
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        // The panel showed 50, but Cancel left the stored 40.
        QCOMPARE(context()->settings()->subtitleSize(), 40.0);
    }

    // Clearing the live history empties "Recently Viewed".
    void clearHistoryEmptiesRecent()
    {
        // The "recent" row of the live screen's categories, as it is drawn.
        auto recentCount = [&](ChannelsController* live) {
            // Reads the count through the model's roles, as the view does. -1 means that there is
            // no such row, which keeps that apart from a row that counts 0.
            auto* model = live->categories();
            for (int i = 0; i < model->count(); ++i)
                if (model->index(i).data(ChannelCategoryListModel::IdRole).toString() == QLatin1String("recent"))
                    return model->index(i).data(ChannelCategoryListModel::CountRole).toInt();
            return -1;
        };
        ChannelsController* live = openLive();
        QVERIFY(live);
        QTRY_VERIFY_WITH_TIMEOUT(live->channels()->count() > 0, 20000);
        // A channel watched in the full window enters the recent list.
        int plain = -1;
        // An adult channel would ask for the PIN instead of playing, so the first other one is
        // taken.
        for (int i = 0; i < live->channels()->count() && plain < 0; ++i)
            if (!ParentalGate::isAdult(live->channels()->channels().at(i)->name().toString()))
                plain = i;
        QVERIFY(plain >= 0);
        live->activateChannel(plain);
        QTRY_VERIFY_WITH_TIMEOUT(live->selectedChannelIndex() == plain, 10000);
        // A click on the preview goes to full screen, and that is what makes the channel count as
        // watched.
        live->previewClicked();
        QTRY_VERIFY(live->fullScreen());
        live->exitFullScreen();
        QTRY_VERIFY(!live->fullScreen());
        // The entry is written some time after the full window was shown, so it is polled for.
        QTRY_VERIFY_WITH_TIMEOUT(!context()->storage()->getWatchedContents(ContentsType::channel).isEmpty(), 20000);
        // The page is opened again so that its categories are counted afresh.
        live = openLive();
        QTRY_VERIFY_WITH_TIMEOUT(recentCount(live) > 0, 20000);

        ChoicePanelModel* panel = openPanel(SettingController::ClearHistory);
        QVERIFY(panel);
        // Cancel clears nothing.
        click(visibleItem(QStringLiteral("choiceRow2")));
        clickNamed(QStringLiteral("panelCancel"));
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        // The row was clicked but not accepted, so the history must still be there.
        QVERIFY(!context()->storage()->getWatchedContents(ContentsType::channel).isEmpty());
        panel = openPanel(SettingController::ClearHistory);
        click(visibleItem(QStringLiteral("choiceRow2")));  // Live
        // Row 2 is the live history. The tick is waited for before OK, as OK with nothing ticked
        // would clear nothing.
        QTRY_VERIFY(panel->isChecked(2));
        shoot(QStringLiteral("settings-clear-history"));
        clickNamed(QStringLiteral("panelOk"));
        QTRY_VERIFY(context()->storage()->getWatchedContents(ContentsType::channel).isEmpty());
        live = openLive();
        QTRY_VERIFY_WITH_TIMEOUT(live->categories()->count() > 0, 20000);
        // The row itself stays and counts 0; a missing row would give -1 and fail.
        QTRY_COMPARE(recentCount(live), 0);
        shoot(QStringLiteral("live-recent-cleared"));
    }

    // "Update Now": the store page only for a known, different newest version.
    void updateCheck_data()
    {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<bool>("opensStore");
        QTest::addColumn<QString>("notice");
        // An empty version means that none is known. That gets a notice of its own and isn't taken
        // for a newer one.
        QTest::newRow("unknown") << "" << false << qtTrId("latest_version_unknown");
        QTest::newRow("same") << "1.0.0" << false << qtTrId("current_is_latest_version");
        QTest::newRow("newer") << "2.0.0" << true << "";
    }
    void updateCheck()
    {
        QFETCH(QString, latest);
        QFETCH(bool, opensStore);
        QFETCH(QString, notice);
        // Written straight into the values, so no answer from a server is needed for each row.
        context()->values().latestVersion = latest;
        openSettings();
        const int toasts = m_toasts.size();
        clickNamed(QStringLiteral("settingEntry11"));
        if (opensStore) {
            QTRY_COMPARE(m_opened.urls.size(), 1);
            // The scheme shows that the store's page was asked for; it ends in m_opened and no
            // store is started.
            QCOMPARE(m_opened.urls.constFirst().scheme(), QStringLiteral("appstream"));
            // Opening the store replaces the notice: only one of the two may happen.
            QCOMPARE(m_toasts.size(), toasts);
        } else {
            QTRY_COMPARE(lastToast(), notice);
            QCOMPARE(m_opened.urls.size(), 0);
        }
    }
};

// Makes the application object and runs the private slots above in order. The class is declared in
// a source file, so the moc output has to be included after it.
QTEST_MAIN(TestSettingsGui)
#include "test_settings_gui.moc"
