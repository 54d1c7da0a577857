// The application driven by real key presses alone (X key events made by
// XTest, with scan codes and modifiers as a keyboard gives them), in a real
// window under X against the bundled server. After every step the test
// checks which item holds the keyboard focus and that it can be seen: shown,
// not transparent, inside the window. The pointer rests on the title bar
// throughout, where it covers no tile.
#include "channels/channels_controller.h"
#include "cast/cast_movies_controller.h"
#include "content_detail/content_detail_controller.h"
#include "series_detail/series_detail_controller.h"
#include "main/app_main.h"
#include "qt_window_shell.h"
#include "search/search_controller.h"
#include "search/search_result_model.h"
#include "settings/setting_controller.h"
#include "shared/config/service_registry.h"
#include "shared/widgets/dialogs.h"
#include "support/local_server.h"
#include "support/window_capture.h"
#include "support/x_keys.h"
#include "views/app/app_context.h"
#include "views/app/app_controller.h"
#include "views/app/navigator.h"
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace nv;

// One application instance serves the whole class: initTestCase starts it, the tests run on it in
// the order they are declared, and cleanup brings it back between them to no open dialog and a
// single screen. The page chosen in the menu is left as it is, so a test either opens the page it
// needs or first looks whether it is already there. Keys go in through press and typeText; the
// outcome is read from the item tree by object name and from the controllers found under the
// pages. The helpers check with QtTest macros, which return only from the helper, so tests look at
// currentTestFailed before they build on its result.
class TestGuiKeys : public QObject {
    Q_OBJECT

private:
    // Has to run before writeEnv, which copies its addresses into the settings the application is
    // started with.
    std::unique_ptr<test::LocalServer> m_server;
    // startApplication gets this by reference, so it must outlive the application: it is made
    // before the start and released last in cleanupTestCase.
    std::unique_ptr<QtWindowShell> m_shell;
    // Built on the application window, so it is made only once that window is exposed and is
    // dropped before the engine is released.
    std::unique_ptr<test::XKeys> m_keys;
    // Holds the cache and data directories of the run, which keeps it apart from the user's own
    // files; QTemporaryDir removes the directory when the test object goes.
    QTemporaryDir m_home;
    // Counts how often the exit question has opened, not how often it changed. pinPromptByKeys
    // compares it before and after an Escape, which also catches a question that opened and closed
    // again in between.
    int m_exitRequests = 0;

    // Looked up from the engine at each call, so it is usable only between startApplication and
    // the release of the engine; app() and the tests dereference the result unchecked.
    AppContext* context() const { return AppContext::of(qmlEngine()); }
    AppController* app() const { return context()->app(); }
    QQuickWindow* window() const { return nv::test::appWindow(qmlEngine()); }

    // Collects the objects below `under`, or below the window when none is given, and keeps those
    // with this object name. Plain QObjects count too, which is how the toast's timer and popup
    // are found. Several objects may share a name and hidden ones are included, so callers that
    // need a shown one filter the list.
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

    // The first shown item of that name. The opacity limit leaves out an item that is still
    // fading: at 0.5 it is not found, at 1.0 it is, so a QTRY_ check on this also waits for the
    // fade to end. Only the item's own opacity is read, not that of its parents. Objects that are
    // not items, such as popups, are never returned.
    QQuickItem* visibleItem(const QString& name, QObject* under = nullptr) const
    {
        for (QObject* o : named(name, under))
            if (auto* i = qobject_cast<QQuickItem*>(o); i && i->isVisible() && i->opacity() > 0.99)
                return i;
        return nullptr;
    }

    // Null when there is no window or when no item in it has the active focus; focusIn counts that
    // as a failure to match.
    QQuickItem* focused() const { return window() ? window()->activeFocusItem() : nullptr; }

    // What a named object draws in: the item itself, or a popup's frame.
    static QQuickItem* itemOf(QObject* o)
    {
        if (auto* i = qobject_cast<QQuickItem*>(o))
            return i;
        // A popup is not an item itself, but its content is, and the parent of that content is the
        // item that also holds the popup's other parts. An object without a contentItem gives a
        // null pointer here and then a null result.
        auto* content = o->property("contentItem").value<QQuickItem*>();
        return content ? content->parentItem() : nullptr;
    }

    // The focus is on `name` or inside it.
    bool focusIn(const QString& name) const
    {
        QQuickItem* f = focused();
        if (!f)
            return false;
        // Tries each object of the name, so a hidden copy does not mask the shown one. Being
        // visible is enough and the opacity is not asked, unlike in visibleItem: a dialog already
        // counts while it fades in. The item itself is compared as well, because isAncestorOf does
        // not hold for an item and itself.
        for (QObject* o : named(name))
            if (QQuickItem* i = itemOf(o); i && i->isVisible() && (i == f || i->isAncestorOf(f)))
                return true;
        return false;
    }

    QString describeFocus() const { return nv::test::describeFocus(window()); }

    bool focusVisible() const { return nv::test::focusShown(window()); }

    // A key that cannot be sent marks the test as failed, but the macro returns only from here:
    // the calling test runs on until its own next check.
    void press(const QString& k)
    {
        QVERIFY2(m_keys->press(k), qPrintable(m_keys->error()));
    }

    void typeText(const QString& text)
    {
        QVERIFY2(m_keys->type(text), qPrintable(m_keys->error()));
    }

    // The page now in the slot, or null when the slot is not shown or is empty. Callers that poll
    // for a page therefore test the pointer before they read its name.
    QQuickItem* currentPage() const
    {
        QQuickItem* slot = visibleItem(QStringLiteral("pageSlot"));
        return slot ? slot->property("currentItem").value<QQuickItem*>() : nullptr;
    }

    void shoot(const QString& step)
    {
        // At rest: dialogs faded in, the menu done folding.
        QTRY_VERIFY([this] {
            // The lambda runs afresh at each poll, so dialogs that appear meanwhile are seen. A
            // hidden dialog is passed over; a visible one at opacity 0.4, for instance, makes the
            // poll go round again.
            for (const char* name : {"alertDialog", "yesNoDialog", "lockDialog"})
                for (QObject* o : named(QLatin1String(name)))
                    if (o->property("visible").toBool() && o->property("opacity").toReal() < 1.0)
                        return false;
            // The menu counts as still only at exactly one of its two resting widths, 132 or 300;
            // at 210 it is on its way between them. Without a menu in sight there is nothing to
            // wait for. A change of these widths in the layout has to be made here too, or the
            // wait runs out.
            QQuickItem* menu = visibleItem(QStringLiteral("homeMenu"));
            return !menu || menu->width() == 132.0 || menu->width() == 300.0;
        }());
        // The language is part of the name so that a step repeated in another language does not
        // overwrite the earlier picture: the step "pin" in Arabic gives keys-pin-ar.png.
        const QString path = QStringLiteral(NV_SCREENSHOT_DIR "/keys-%1-%2.png").arg(step, app()->languageCode());
        QVERIFY2(test::captureWindow(window(), path), qPrintable(path));
    }

    // The middle of the width, 8 down from the top: (640, 8) in a window 1280 wide. A test that
    // has moved the pointer onto the content calls this before it relies on the keys again, since
    // an item under the pointer could react to it.
    void parkPointer() { QTest::mouseMove(window(), QPoint(window()->width() / 2, 8)); }

    // The key towards the menu: Left, or Right where the layout runs right
    // to left.
    QString towardsMenu() const { return app()->rightToLeft() ? QStringLiteral("Right") : QStringLiteral("Left"); }

    // Leaves the page for the menu (the key towards it, at most a few times:
    // a text field takes it until its cursor reaches the start), then moves
    // by Down until `entry` has the focus.
    void focusMenuEntry(const char* entry)
    {
        // The entries are named after their identifiers, so "live_tv" is looked for as
        // menuEntry_live_tv.
        const QString name = QStringLiteral("menuEntry_") + QLatin1String(entry);
        for (int i = 0; i < 4 && !focusIn(QStringLiteral("homeMenu")); ++i)
            press(towardsMenu());
        // Without this check the Down presses below would go to the page and move its selection
        // instead of the menu's.
        QVERIFY2(focusIn(QStringLiteral("homeMenu")), qPrintable(describeFocus()));
        // The limit turns an entry that is missing or cannot be reached into a failed check
        // instead of an endless loop. An entry that has the focus already gets no key at all.
        for (int i = 0; i < 20 && !focusIn(name); ++i)
            press(QStringLiteral("Down"));
        QVERIFY2(focusIn(name), qPrintable(describeFocus()));
    }

    void openFromMenu(const char* entry, const char* page)
    {
        // A failure in there returns only from focusMenuEntry. Going on would send Return to
        // whatever has the focus and open a different page, so the flag is looked at first.
        focusMenuEntry(entry);
        if (QTest::currentTestFailed())
            return;
        press(QStringLiteral("Return"));
        QTRY_VERIFY(currentPage() && currentPage()->objectName() == QLatin1String(page));
    }

    // Writes the settings file next to the test program, replacing an earlier one. The order in
    // initTestCase matters: the server must be running, because its addresses are written here,
    // and the application must not have started yet. The file is flushed and closed when `env`
    // goes out of scope.
    void writeEnv()
    {
        QFile env(QCoreApplication::applicationDirPath() + QStringLiteral("/.env"));
        QVERIFY(env.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The four values go into one arg call, which fills the places in a single pass: a percent
        // sign followed by a digit inside an address is not taken for a further place.
        env.write(QStringLiteral("API_URL=%1\nTMDB_KEY=%2\nAPP_VERSION=1.0.0+1\nTMDB_API_URL=%3\nTMDB_IMAGE_URL=%4\n")
                      .arg(m_server->apiUrl(), QString::fromLatin1(test::LocalServer::kTmdbKey),
                           m_server->tmdbApiUrl(), m_server->tmdbImageUrl())
                      .toUtf8());
    }

private slots:
    void initTestCase()
    {
        prepareProcess();
        QVERIFY(m_home.isValid());
        // Both directories have to be set before the application starts, or it could already have
        // settled on the user's own cache and data.
        qputenv("XDG_CACHE_HOME", (m_home.path() + QStringLiteral("/cache")).toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toUtf8());
        // A fixed locale, so that the run does not depend on the language of the machine it is on.
        qputenv("LANG", "en_US.UTF-8");
        m_server = std::make_unique<test::LocalServer>();
        QVERIFY2(m_server->isRunning(), m_server->log().constData());
        writeEnv();
        m_shell = std::make_unique<QtWindowShell>();
        // startApplication is a coroutine; waitFor keeps the event loop turning until it has
        // finished and hands back its result, where 0 is the success expected here.
        QCOMPARE(QCoro::waitFor(startApplication(*m_shell)), 0);
        QVERIFY(window());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        // The handler is replaced by one that does nothing, so a confirmed exit would not end the
        // test process in the middle of the run.
        app()->setExitHandler([](int) {});
        // The signal comes for opening and for closing alike; reading the state keeps the count to
        // the openings, so a question asked once and dismissed adds one, not two.
        connect(app(), &AppController::exitConfirmationOpenChanged, this, [this] {
            if (app()->exitConfirmationOpen())
                ++m_exitRequests;
        });
        // Three separate waits: the home screen may exist while the splash still covers it, and
        // the page slot is what currentPage reads. The first has the longest limit, as the whole
        // start falls into it.
        QTRY_VERIFY_WITH_TIMEOUT(visibleItem(QStringLiteral("homeScreen")), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!visibleItem(QStringLiteral("splashScreen")), 10000);
        QTRY_VERIFY(visibleItem(QStringLiteral("pageSlot")));
        m_keys = std::make_unique<test::XKeys>(window());
        QVERIFY2(m_keys->ready(), qPrintable(m_keys->error()));
        parkPointer();
    }

    // The order is the reverse of the dependencies: the key sender refers to the window, so it
    // goes first, then the engine with the QML objects, then the services, and last the shell that
    // the application was started with.
    void cleanupTestCase()
    {
        m_keys.reset();
        nv::test::releaseEngine(qmlEngine());
        ServiceRegistry::instance().reset();
        m_shell.reset();
    }

    // Runs after each test and each data row, also after a failed one. It does not choose a page
    // or put the language back, so a test that changes the language restores it itself.
    void cleanup()
    {
        // A failed step may leave a dialog open: the next one starts clean.
        while (Dialogs::instance()->openCount() > 0)
            Dialogs::instance()->closeTop();
        // Pops the screens lying above the first one, such as a detail page. A pop that is refused
        // ends the loop, which would otherwise spin for ever at the same depth.
        Navigator* navigator = context()->navigator();
        while (navigator->depth() > 1 && navigator->pop()) {
        }
        // Waits out the transition the pops started, so that the next test does not press keys
        // while a screen is still moving.
        QTRY_VERIFY(!visibleItem(QStringLiteral("screenStack"))->property("busy").toBool());
    }

    // The home page, search, has the focus in its field: typing searches.
    void startsInTheSearchField()
    {
        // Relies on being the first test: the application has just started and no key has been
        // pressed, so the focus is where the home page itself put it.
        QTRY_VERIFY2(focusIn(QStringLiteral("searchField")), qPrintable(describeFocus()));
        QTRY_VERIFY2(focusVisible(), qPrintable(describeFocus()));
    }

    // Escape asks to exit; Escape again closes the question, and the focus
    // is back where it was: typing goes on in the field, and the menu is one
    // key away.
    void exitQuestionByKeys()
    {
        // Goes on from the state the first test left, without opening a page: the search page is
        // still shown and its field is empty.
        QTRY_VERIFY(focusIn(QStringLiteral("searchField")));
        press(QStringLiteral("Escape"));
        QTRY_VERIFY(app()->exitConfirmationOpen());
        QTRY_VERIFY2(focusIn(QStringLiteral("yesNoDialog")), qPrintable(describeFocus()));
        press(QStringLiteral("Escape"));
        QTRY_VERIFY(!app()->exitConfirmationOpen());
        // The flag and the dialog are checked apart, because the controller's state can change
        // before the dialog has left the list of open ones.
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        QTRY_VERIFY2(focusIn(QStringLiteral("searchField")), qPrintable(describeFocus()));
        QTRY_VERIFY2(focusVisible(), qPrintable(describeFocus()));
        // One press is enough here because the field is empty: its cursor is already at the start,
        // so the key is not used up inside the text.
        press(towardsMenu());
        QTRY_VERIFY2(focusIn(QStringLiteral("menuEntry_home")), qPrintable(describeFocus()));
        QTRY_VERIFY2(focusVisible(), qPrintable(describeFocus()));
        // The same question from the menu, and back to the menu.
        press(QStringLiteral("Escape"));
        QTRY_VERIFY(app()->exitConfirmationOpen());
        QTRY_VERIFY2(focusIn(QStringLiteral("yesNoDialog")), qPrintable(describeFocus()));
        press(QStringLiteral("Escape"));
        QTRY_VERIFY(!app()->exitConfirmationOpen());
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        QTRY_VERIFY2(focusIn(QStringLiteral("menuEntry_home")), qPrintable(describeFocus()));
        QTRY_VERIFY2(focusVisible(), qPrintable(describeFocus()));
        // Down and Up again show that the menu really answers the keys after the dialog, beyond
        // merely reporting the focus.
        press(QStringLiteral("Down"));
        QTRY_VERIFY2(focusIn(QStringLiteral("menuEntry_live_tv")), qPrintable(describeFocus()));
        press(QStringLiteral("Up"));
        QTRY_VERIFY2(focusIn(QStringLiteral("menuEntry_home")), qPrintable(describeFocus()));
    }

    // A page opened from the menu takes the focus: Movies starts on its first
    // category; the key towards the menu brings it back there.
    void pagesFromTheMenuTakeTheFocus_data()
    {
        // Movies and series share one page name, so the rows differ in the menu entry; firstStop
        // names the item inside the page that must have the focus on arrival.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("firstStop");
        QTest::newRow("movies") << "movies" << "contentsScreen" << "categoryList";
        QTest::newRow("series") << "series" << "contentsScreen" << "categoryList";
        QTest::newRow("settings") << "settings" << "settingScreen" << "settingEntry0";
    }

    void pagesFromTheMenuTakeTheFocus()
    {
        QFETCH(QString, entry);
        QFETCH(QString, page);
        QFETCH(QString, firstStop);
        // The byte arrays made by toLatin1 live until the end of the whole statement, so the
        // pointers into them stay valid for the length of the call.
        openFromMenu(entry.toLatin1().constData(), page.toLatin1().constData());
        // Both names are needed: the page alone would also match with the focus on a wrong item in
        // it, and firstStop alone would not show that it belongs to the page just opened.
        QTRY_VERIFY2(focusIn(page) && focusIn(firstStop), qPrintable(describeFocus()));
        QTRY_VERIFY2(focusVisible(), qPrintable(describeFocus()));
        press(towardsMenu());
        // Back in the menu the focus must be on the entry this page was opened from, not simply on
        // the first one.
        QTRY_VERIFY2(focusIn(QStringLiteral("menuEntry_") + entry), qPrintable(describeFocus()));
        QTRY_VERIFY2(focusVisible(), qPrintable(describeFocus()));
        // And Right (towards the page) enters the page again.
        press(app()->rightToLeft() ? QStringLiteral("Left") : QStringLiteral("Right"));
        QTRY_VERIFY2(focusIn(firstStop), qPrintable(describeFocus()));
    }

    // Tab goes forwards through the settings, Shift+Tab backwards.
    void shiftTabGoesBackwards()
    {
        openFromMenu("settings", "settingScreen");
        if (QTest::currentTestFailed())
            return;
        // The controller is an object below the page item, so it has to be fetched again after a
        // page has been opened; a pointer from an earlier page must not be kept.
        auto* screen = currentPage()->findChild<SettingController*>();
        QVERIFY(screen);
        QTRY_VERIFY2(focusIn(QStringLiteral("settingEntry0")), qPrintable(describeFocus()));
        press(QStringLiteral("Tab"));
        QTRY_VERIFY2(screen->focusedIndex() == 1, qPrintable(describeFocus()));
        press(QStringLiteral("Tab"));
        QTRY_COMPARE(screen->focusedIndex(), 2);
        // Qt reports this combination as Key_Backtab rather than as Tab with a modifier, so a
        // handler for Tab alone does not see it. From entry 2 it must lead to 1, not on to 3.
        press(QStringLiteral("shift+Tab"));
        QTRY_COMPARE(screen->focusedIndex(), 1);
        QTRY_VERIFY2(focusIn(QStringLiteral("settingEntry1")), qPrintable(describeFocus()));
        QTRY_VERIFY2(focusVisible(), qPrintable(describeFocus()));
    }

    // A settings panel opened with the mouse holds the keys; closed with
    // Escape, the focus returns to its entry, the only one highlighted.
    void settingsPanelHoldsTheKeys_data()
    {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("opened by key") << false;
        QTest::newRow("opened by mouse") << true;
    }

    void settingsPanelHoldsTheKeys()
    {
        QFETCH(bool, byMouse);
        // The second data row usually finds the settings page still open from the first, as
        // cleanup leaves the page alone; the menu is used only when another page is shown.
        if (!currentPage() || currentPage()->objectName() != QLatin1String("settingScreen"))
            openFromMenu("settings", "settingScreen");
        if (QTest::currentTestFailed())
            return;
        auto* screen = currentPage()->findChild<SettingController*>();
        QVERIFY(screen);
        // The enum value serves both as the index in the controller and as the number in the
        // tile's object name, so the two numberings must stay the same.
        const int entry = int(SettingController::TimeFormat);
        QQuickItem* tile = visibleItem(QStringLiteral("settingEntry%1").arg(entry));
        QVERIFY(tile);
        if (byMouse) {
            // After the click the pointer leaves the tile, so that what follows depends on the
            // keys alone and not on something still being hovered.
            nv::test::clickAtRest(tile);
            parkPointer();
        } else {
            // The entry is chosen through the controller, since the way there by arrows is not
            // what this test is about; opening it is still a real key press.
            screen->setFocusedIndex(entry);
            QTRY_VERIFY(focusIn(QStringLiteral("settingEntry%1").arg(entry)));
            press(QStringLiteral("Return"));
        }
        QTRY_VERIFY(visibleItem(QStringLiteral("panelOk")));
        QTRY_VERIFY2(focusIn(QStringLiteral("alertDialog")), qPrintable(describeFocus()));
        QTRY_VERIFY2(focusVisible(), qPrintable(describeFocus()));
        // Keys stay in the panel: nothing opens behind it.
        press(QStringLiteral("Down"));
        press(QStringLiteral("Up"));
        QVERIFY2(focusIn(QStringLiteral("alertDialog")), qPrintable(describeFocus()));
        QCOMPARE(currentPage()->objectName(), QStringLiteral("settingScreen"));
        // The index behind the panel is compared as well: the focus could stay in the dialog while
        // the arrows still moved the selection of the page below.
        QCOMPARE(screen->focusedIndex(), entry);
        press(QStringLiteral("Escape"));
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        // The same key asks to exit when no dialog is open, so this shows that the panel used up
        // the Escape and did not pass it on.
        QCOMPARE(app()->exitConfirmationOpen(), false);
        QTRY_VERIFY2(focusIn(QStringLiteral("settingEntry%1").arg(entry)), qPrintable(describeFocus()));
        QTRY_VERIFY2(focusVisible(), qPrintable(describeFocus()));
        QCOMPARE(screen->focusedIndex(), entry);
        // The index alone would not reveal a second tile left lit, for example the one that was
        // hovered; counting the active tiles over all entries gives 2 in that case.
        int highlighted = 0;
        for (int i = 0; i < screen->entryCount(); ++i)
            if (QQuickItem* t = visibleItem(QStringLiteral("settingEntry%1").arg(i)))
                highlighted += t->property("active").toBool() ? 1 : 0;
        QCOMPARE(highlighted, 1);
        // The arrows work at once, without a click.
        press(QStringLiteral("Down"));
        // Only a change is asked for, not a certain index, so the test does not depend on how the
        // entries are laid out.
        QTRY_VERIFY(screen->focusedIndex() != entry);
    }

    // The playlists: the focus enters the tiles; the add tile opens the
    // editor with the focus in the name field; Escape closes it, and the key
    // towards the menu leads back there.
    void playlistsAndTheEditor()
    {
        if (!currentPage() || currentPage()->objectName() != QLatin1String("settingScreen"))
            openFromMenu("settings", "settingScreen");
        if (QTest::currentTestFailed())
            return;
        auto* screen = currentPage()->findChild<SettingController*>();
        screen->setFocusedIndex(0);
        QTRY_VERIFY(focusIn(QStringLiteral("settingEntry0")));
        press(QStringLiteral("Return"));
        QTRY_VERIFY(currentPage() && currentPage()->objectName() == QLatin1String("playlistScreen"));
        QTRY_VERIFY2(focusIn(QStringLiteral("playlistTiles")), qPrintable(describeFocus()));
        QTRY_VERIFY2(focusVisible(), qPrintable(describeFocus()));
        // To the add tile, the last one.
        for (int i = 0; i < 10 && !focusIn(QStringLiteral("playlistTile2")); ++i)
            press(QStringLiteral("Down"));
        QTRY_VERIFY2(focusIn(QStringLiteral("playlistTile2")), qPrintable(describeFocus()));
        press(QStringLiteral("Return"));
        QTRY_VERIFY(visibleItem(QStringLiteral("playlistNameInput")));
        QTRY_VERIFY2(focusIn(QStringLiteral("playlistNameInput")), qPrintable(describeFocus()));
        typeText(QStringLiteral("abc"));
        // Reading the text back proves that the keys arrived in the field, which the focus alone
        // does not.
        QTRY_COMPARE(visibleItem(QStringLiteral("playlistNameInput"))->property("text").toString(), QStringLiteral("abc"));
        press(QStringLiteral("Escape"));
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        QTRY_VERIFY2(focusIn(QStringLiteral("playlistTile2")), qPrintable(describeFocus()));
        press(towardsMenu());
        QTRY_VERIFY2(focusIn(QStringLiteral("homeMenu")), qPrintable(describeFocus()));
        QTRY_VERIFY2(focusVisible(), qPrintable(describeFocus()));
    }

    // Movies by keys: Right from the categories into the posters, Enter
    // opens the detail with the focus in it; Left and Right walk its
    // buttons, Enter on Favourite toggles it and its label shows whole;
    // the pointer over the cast row selects nobody; Escape closes the detail
    // and the focus is back on the poster.
    void movieDetailByKeys()
    {
        openFromMenu("movies", "contentsScreen");
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2(focusIn(QStringLiteral("categoryList")), qPrintable(describeFocus()));
        // The posters arrive after the page does. With an empty grid the next key would find no
        // tile to enter, so the count is waited for as well as the grid.
        QTRY_VERIFY(visibleItem(QStringLiteral("contentGrid")) && visibleItem(QStringLiteral("contentGrid"))->property("count").toInt() > 0);
        press(app()->rightToLeft() ? QStringLiteral("Left") : QStringLiteral("Right"));
        QTRY_VERIFY2(focusIn(QStringLiteral("contentGrid")), qPrintable(describeFocus()));
        QTRY_VERIFY2(focusVisible(), qPrintable(describeFocus()));
        press(QStringLiteral("Return"));
        QQuickItem* detail = nullptr;
        // The first poster of the first category may be locked: the PIN
        // prompt has the focus, and the PIN typed opens the detail.
        QTRY_VERIFY(Dialogs::instance()->openCount() > 0 || visibleItem(QStringLiteral("contentDetailScreen")));
        if (Dialogs::instance()->openCount() > 0) {
            QTRY_VERIFY2(focusIn(QStringLiteral("lockInput")), qPrintable(describeFocus()));
            typeText(QStringLiteral("6394"));
            press(QStringLiteral("Return"));
        }
        // The assignment is part of the polled condition, hence the extra brackets: each poll
        // stores what it finds, and after success `detail` is the screen that ended the wait.
        QTRY_VERIFY_WITH_TIMEOUT((detail = visibleItem(QStringLiteral("contentDetailScreen"))), 10000);
        QTRY_VERIFY2(focusIn(QStringLiteral("contentDetailScreen")), qPrintable(describeFocus()));
        auto* controller = detail->findChild<ContentDetailController*>();
        QVERIFY(controller);
        QTRY_VERIFY_WITH_TIMEOUT(!controller->loading(), 10000);
        // The pointer over the cast row: nobody is selected.
        if (QQuickItem* cast = visibleItem(QStringLiteral("castRow"))) {
            // mapToScene gives the position at this moment only, so a row still sliding in would
            // have moved away from under the point by the time the pointer arrives.
            nv::test::waitForRest(cast);
            // A point 60 in from the row's left edge at half its height: for a row 200 high that
            // is (60, 100), turned into window coordinates.
            QTest::mouseMove(window(), cast->mapToScene(QPointF(60, cast->height() / 2)).toPoint());
            // A frame has to pass first. Checked straight after the move, the index would still be
            // -1 simply because the hover had not been handled yet.
            QTRY_VERIFY(nv::test::waitForFrame(window()));
            QCOMPARE(controller->castIndex(), -1);
            parkPointer();
        }
        // Three steps in the reading direction end on Favourite, so a button added or removed
        // before it changes this number.
        for (int i = 0; i < 3; ++i)
            press(app()->rightToLeft() ? QStringLiteral("Left") : QStringLiteral("Right"));
        QTRY_COMPARE(controller->buttonIndex(), int(ContentDetailController::Favourite));
        QQuickItem* favourite = visibleItem(QStringLiteral("favoriteButton"), detail);
        QVERIFY(favourite);
        QTRY_VERIFY(favourite->property("highlighted").toBool());
        // The state is read first because the film may already be a favourite; the test then
        // expects the opposite, whichever it was.
        const bool liked = controller->liked();
        press(QStringLiteral("Return"));
        QTRY_COMPARE(controller->liked(), !liked);
        QQuickItem* label = visibleItem(QStringLiteral("buttonLabel"), favourite);
        QVERIFY(label);
        // Measured after the toggle, when the label shows the text for the new state.
        QTRY_VERIFY2(!label->property("overflowing").toBool(), qPrintable(label->property("text").toString()));
        // The second Return puts the favourite back as it was found, so the test leaves no change
        // for those after it.
        press(QStringLiteral("Return"));
        QTRY_COMPARE(controller->liked(), liked);
        press(QStringLiteral("Escape"));
        QTRY_VERIFY(!visibleItem(QStringLiteral("contentDetailScreen")));
        QTRY_VERIFY2(focusIn(QStringLiteral("contentGrid")), qPrintable(describeFocus()));
        QTRY_VERIFY2(focusVisible(), qPrintable(describeFocus()));
    }

    // The cast by keys: Down on the movie detail selects the first member,
    // Enter opens their movies with the focus in that page; Right walks
    // them, Enter finds the movie in search (find mode), Escape there goes
    // back to the cast page, and Escape twice more back to the poster.
    void castAndFindByKeys()
    {
        openFromMenu("movies", "contentsScreen");
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY(visibleItem(QStringLiteral("contentGrid")) && visibleItem(QStringLiteral("contentGrid"))->property("count").toInt() > 1);
        press(app()->rightToLeft() ? QStringLiteral("Left") : QStringLiteral("Right"));
        QTRY_VERIFY2(focusIn(QStringLiteral("contentGrid")), qPrintable(describeFocus()));
        press(QStringLiteral("Return"));
        QTRY_VERIFY(Dialogs::instance()->openCount() > 0 || visibleItem(QStringLiteral("contentDetailScreen")));
        if (Dialogs::instance()->openCount() > 0) {
            typeText(QStringLiteral("6394"));
            press(QStringLiteral("Return"));
        }
        QQuickItem* detail = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((detail = visibleItem(QStringLiteral("contentDetailScreen"))), 10000);
        auto* movie = detail->findChild<ContentDetailController*>();
        // Finished loading is not enough: Down can select a cast member only if there is one.
        QTRY_VERIFY_WITH_TIMEOUT(!movie->loading() && movie->cast()->rowCount() > 0, 10000);
        press(QStringLiteral("Down"));
        QTRY_COMPARE(movie->castIndex(), 0);
        press(QStringLiteral("Return"));
        QQuickItem* castPage = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((castPage = visibleItem(QStringLiteral("castMoviesScreen"))), 10000);
        QTRY_VERIFY2(focusIn(QStringLiteral("castMoviesScreen")), qPrintable(describeFocus()));
        auto* cast = castPage->findChild<CastMoviesController*>();
        QVERIFY(cast);
        QTRY_VERIFY_WITH_TIMEOUT(!cast->loading() && cast->movies()->rowCount() > 1, 10000);
        // The starting selection is remembered rather than assumed to be 0; the step is proved by
        // the index growing.
        const int before = cast->selectedIndex();
        press(app()->rightToLeft() ? QStringLiteral("Left") : QStringLiteral("Right"));
        QTRY_VERIFY(cast->selectedIndex() > before);
        press(QStringLiteral("Return"));
        QQuickItem* find = nullptr;
        // The home page's search goes by the same object name, so the name alone does not tell the
        // two apart; the find mode does.
        QTRY_VERIFY_WITH_TIMEOUT((find = visibleItem(QStringLiteral("searchScreen"))) && find->findChild<SearchController*>()->isFindMode(), 10000);
        QTRY_VERIFY2(focusIn(QStringLiteral("searchScreen")), qPrintable(describeFocus()));
        press(QStringLiteral("Escape"));
        // The missing back button shows that the find page has really gone, and not merely that
        // the cast page is visible again.
        QTRY_VERIFY(visibleItem(QStringLiteral("castMoviesScreen")) && !visibleItem(QStringLiteral("searchBackButton")));
        QTRY_VERIFY2(focusIn(QStringLiteral("castMoviesScreen")), qPrintable(describeFocus()));
        // From here each Escape must take off exactly one screen, cast page and then detail, with
        // the focus landing in the screen uncovered. Two closing at once would fail the focus
        // check in between.
        press(QStringLiteral("Escape"));
        QTRY_VERIFY(!visibleItem(QStringLiteral("castMoviesScreen")));
        QTRY_VERIFY2(focusIn(QStringLiteral("contentDetailScreen")), qPrintable(describeFocus()));
        press(QStringLiteral("Escape"));
        QTRY_VERIFY(!visibleItem(QStringLiteral("contentDetailScreen")));
        QTRY_VERIFY2(focusIn(QStringLiteral("contentGrid")), qPrintable(describeFocus()));
    }

    // Series by keys: the detail takes the focus; Down reaches the season
    // tabs, Right chooses the next season, Down the episodes, Shift+Tab goes
    // back to the seasons, Up to Play; Escape returns to the poster.
    void seriesDetailByKeys()
    {
        openFromMenu("series", "contentsScreen");
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2(focusIn(QStringLiteral("categoryList")), qPrintable(describeFocus()));
        QTRY_VERIFY(visibleItem(QStringLiteral("contentGrid")) && visibleItem(QStringLiteral("contentGrid"))->property("count").toInt() > 0);
        press(app()->rightToLeft() ? QStringLiteral("Left") : QStringLiteral("Right"));
        QTRY_VERIFY2(focusIn(QStringLiteral("contentGrid")), qPrintable(describeFocus()));
        // A series with more than one season: the posters in turn.
        SeriesDetailController* controller = nullptr;
        // Opens up to eight posters in turn. A series with one season is closed again and the
        // focus moves on to the next poster; the first with more ends the loop with its detail
        // still open, which the rest of the test needs.
        for (int attempt = 0; attempt < 8 && !controller; ++attempt) {
            press(QStringLiteral("Return"));
            QTRY_VERIFY(Dialogs::instance()->openCount() > 0 || visibleItem(QStringLiteral("seriesDetailScreen")));
            if (Dialogs::instance()->openCount() > 0) {
                QTRY_VERIFY2(focusIn(QStringLiteral("lockInput")), qPrintable(describeFocus()));
                typeText(QStringLiteral("6394"));
                press(QStringLiteral("Return"));
            }
            QQuickItem* detail = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((detail = visibleItem(QStringLiteral("seriesDetailScreen"))), 10000);
            QTRY_VERIFY2(focusIn(QStringLiteral("seriesDetailScreen")), qPrintable(describeFocus()));
            auto* c = detail->findChild<SeriesDetailController*>();
            QVERIFY(c);
            // The episodes are waited for too, because Down into the grid later needs tiles to
            // land on.
            QTRY_VERIFY_WITH_TIMEOUT(!c->loading() && c->episodes()->rowCount() > 0, 10000);
            if (c->seasons().size() > 1) {
                controller = c;
                break;
            }
            press(QStringLiteral("Escape"));
            QTRY_VERIFY(!visibleItem(QStringLiteral("seriesDetailScreen")));
            QTRY_VERIFY2(focusIn(QStringLiteral("contentGrid")), qPrintable(describeFocus()));
            // Closing the detail put the focus back on the poster just tried, so one step leads to
            // the next one and none is tried twice.
            press(app()->rightToLeft() ? QStringLiteral("Left") : QStringLiteral("Right"));
        }
        QVERIFY2(controller, "a series with two seasons");
        QCOMPARE(controller->focusZone(), int(SeriesDetailController::Buttons));
        press(QStringLiteral("Down"));
        QTRY_COMPARE(controller->focusZone(), int(SeriesDetailController::Seasons));
        // Compared by difference and not as plus one, since season numbers need not follow each
        // other without gaps.
        const int season = controller->selectedSeason();
        press(app()->rightToLeft() ? QStringLiteral("Left") : QStringLiteral("Right"));
        QTRY_VERIFY(controller->selectedSeason() != season);
        // The new season brings its own list of episodes; without any, the next Down would have
        // nowhere to go.
        QTRY_VERIFY(controller->episodes()->rowCount() > 0);
        press(QStringLiteral("Down"));
        QTRY_COMPARE(controller->focusZone(), int(SeriesDetailController::Grid));
        press(QStringLiteral("shift+Tab"));
        QTRY_COMPARE(controller->focusZone(), int(SeriesDetailController::Seasons));
        press(QStringLiteral("Up"));
        QTRY_COMPARE(controller->focusZone(), int(SeriesDetailController::Buttons));
        // Coming back up must land on the first button, whose index is 0.
        QCOMPARE(controller->buttonIndex(), 0);
        press(QStringLiteral("Escape"));
        QTRY_VERIFY(!visibleItem(QStringLiteral("seriesDetailScreen")));
        QTRY_VERIFY2(focusIn(QStringLiteral("contentGrid")), qPrintable(describeFocus()));
    }

    // Search by keys: typing is kept while the pointer rests over results
    // that change under it; Down enters the channel row, the key of the
    // reading direction goes to the next tile (Left in Arabic), and the tile
    // with the focus is the one framed, inside the window.
    void searchByKeys_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("ar") << "ar";
    }

    void searchByKeys()
    {
        QFETCH(QString, language);
        app()->setSelectedLanguage(language);
        // The direction follows from the language, so it is waited for before any key is sent:
        // towardsMenu and the row keys below read it at the time of the press.
        QTRY_COMPARE(app()->rightToLeft(), language == QLatin1String("ar"));
        openFromMenu("home", "searchScreen");
        if (QTest::currentTestFailed())
            return;
        auto* search = currentPage()->findChild<SearchController*>();
        QVERIFY(search);
        QTRY_VERIFY2(focusIn(QStringLiteral("searchField")), qPrintable(describeFocus()));
        typeText(QStringLiteral("a"));
        // More than two results are needed, so that there is a next tile to step to and a further
        // one for the walk along the row.
        QTRY_VERIFY_WITH_TIMEOUT(search->channels()->count() > 2 && !search->loading(), 10000);
        // The pointer rests over the channel row while the results change.
        QQuickItem* row = visibleItem(QStringLiteral("channelResults"));
        QVERIFY(row);
        // A quarter along the row at half its height: (200, 100) in a row of 800 by 200, which
        // puts the pointer over the results and not over the search field.
        QTest::mouseMove(window(), row->mapToScene(QPointF(row->width() / 4, row->height() / 2)).toPoint());
        typeText(QStringLiteral("n"));
        QTRY_COMPARE(visibleItem(QStringLiteral("searchField"))->property("text").toString(), QStringLiteral("an"));
        QTRY_VERIFY_WITH_TIMEOUT(!search->loading(), 10000);
        // Checked once, without a retry: the focus must not have left the field at all, and a
        // retry would hide a short absence.
        QVERIFY2(focusIn(QStringLiteral("searchField")), qPrintable(describeFocus()));
        // New results slide in under a pointer that does not move. That must not count as choosing
        // one of them, so no row may be selected.
        QCOMPARE(search->selectedRow(), int(SearchController::None));
        press(QStringLiteral("BackSpace"));
        QTRY_COMPARE(visibleItem(QStringLiteral("searchField"))->property("text").toString(), QStringLiteral("a"));
        QTRY_VERIFY_WITH_TIMEOUT(search->channels()->count() > 2 && !search->loading(), 10000);
        QVERIFY2(focusIn(QStringLiteral("searchField")), qPrintable(describeFocus()));
        // Off the row before the keys take over, or the tile under the pointer could compete with
        // the one the arrows select.
        parkPointer();
        press(QStringLiteral("Down"));
        QTRY_COMPARE(search->selectedRow(), int(SearchController::Channels));
        QTRY_VERIFY2(focusIn(QStringLiteral("channelResults")), qPrintable(describeFocus()));
        QCOMPARE(search->selectedIndex(), 0);
        press(app()->rightToLeft() ? QStringLiteral("Left") : QStringLiteral("Right"));
        QTRY_COMPARE(search->selectedIndex(), 1);
        QTRY_VERIFY2(focusIn(QStringLiteral("channelResults")), qPrintable(describeFocus()));
        QTRY_VERIFY2(focusVisible(), qPrintable(describeFocus()));
        // Along the row as far as it goes: the framed tile stays in sight.
        for (int i = 1; i < search->channels()->count() - 1; ++i)
            press(app()->rightToLeft() ? QStringLiteral("Left") : QStringLiteral("Right"));
        QTRY_COMPARE(search->selectedIndex(), search->channels()->count() - 1);
        QTRY_VERIFY2(focusVisible(), qPrintable(describeFocus()));
        press(QStringLiteral("Up"));
        QTRY_VERIFY2(focusIn(QStringLiteral("searchField")), qPrintable(describeFocus()));
        // cleanup does not restore the language, and the next test presses Right literally, which
        // moves forward only in a left-to-right layout.
        app()->setSelectedLanguage(QStringLiteral("en"));
        QTRY_VERIFY(!app()->rightToLeft());
    }

    // A locked channel found by search and opened by keys: the PIN prompt
    // has the focus, and after the PIN the live screen shows that channel
    // selected and in its preview, without asking again.
    void lockedChannelFromSearch()
    {
        openFromMenu("home", "searchScreen");
        if (QTest::currentTestFailed())
            return;
        auto* search = currentPage()->findChild<SearchController*>();
        QVERIFY(search);
        QTRY_VERIFY2(focusIn(QStringLiteral("searchField")), qPrintable(describeFocus()));
        int locked = -1;
        QString channelId;
        // One letter may not bring up a locked channel, so several are tried. -1 in `locked` means
        // none has been found yet and also ends the inner search as soon as one has.
        for (const QString& letter : {QStringLiteral("a"), QStringLiteral("e"), QStringLiteral("o"), QStringLiteral("i")}) {
            typeText(letter);
            QTRY_VERIFY_WITH_TIMEOUT(search->channels()->count() > 0 && !search->loading(), 10000);
            for (int i = 0; i < search->channels()->count() && locked < 0; ++i)
                if (ChannelPtr c = search->channels()->channelAt(i); c && c->categoryId().toString() == QLatin1String("7")) {
                    locked = i;
                    // The id is copied out as text because the search page is left before it is
                    // compared; the index belongs to the search results only and says nothing
                    // about the live list.
                    channelId = c->id().toString();
                }
            if (locked >= 0)
                break;
            // Empties the field again so that the next letter is searched for alone: "e", not
            // "ae".
            press(QStringLiteral("BackSpace"));
        }
        QVERIFY2(locked >= 0, "an adult channel among the results");
        press(QStringLiteral("Down"));
        QTRY_COMPARE(search->selectedRow(), int(SearchController::Channels));
        // Down enters the row at index 0, so the number of steps equals the index: a channel at 3
        // takes three presses.
        for (int i = 0; i < locked; ++i)
            press(QStringLiteral("Right"));
        QTRY_COMPARE(search->selectedIndex(), locked);
        press(QStringLiteral("Return"));
        QTRY_VERIFY(visibleItem(QStringLiteral("lockInput")));
        QTRY_VERIFY2(focusIn(QStringLiteral("lockInput")), qPrintable(describeFocus()));
        typeText(QStringLiteral("6394"));
        press(QStringLiteral("Return"));
        QTRY_VERIFY_WITH_TIMEOUT(currentPage() && currentPage()->objectName() == QLatin1String("channelsScreen"), 10000);
        ChannelsController* live = nullptr;
        QTRY_VERIFY((live = currentPage()->findChild<ChannelsController*>()));
        // Two checks, because the id alone only says what was asked for; an index of 0 or more
        // says that the channel was also found in the list on screen.
        QTRY_COMPARE(live->channelId(), channelId);
        QTRY_VERIFY(live->selectedChannelIndex() >= 0);
        QCOMPARE(Dialogs::instance()->openCount(), 0);
    }

    // Every screen reached by keys, in English, Arabic and Hebrew, saved as
    // screenshots/keys-<step>-<language>.png for a look; in each the focus
    // is on something shown.
    void everyScreenInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("ar") << "ar";
        QTest::newRow("he") << "he";
    }

    void everyScreenInEveryLanguage()
    {
        QFETCH(QString, language);
        app()->setSelectedLanguage(language);
        // The language code is waited for and not the direction: Arabic and Hebrew both run right
        // to left, so the direction would not change between those two rows.
        QTRY_COMPARE(app()->languageCode(), language);
        // A failed check inside leaves only the lambda, so the test looks at currentTestFailed
        // itself before it presses keys that depend on the page.
        auto visit = [&](const char* entry, const char* page, const QString& step) {
            openFromMenu(entry, page);
            if (QTest::currentTestFailed())
                return;
            QTRY_VERIFY2(focusVisible(), qPrintable(describeFocus()));
            shoot(step);
        };
        visit("home", "searchScreen", QStringLiteral("search"));
        visit("live_tv", "channelsScreen", QStringLiteral("live"));
        visit("movies", "contentsScreen", QStringLiteral("movies"));
        if (QTest::currentTestFailed())
            return;
        press(app()->rightToLeft() ? QStringLiteral("Left") : QStringLiteral("Right"));
        QTRY_VERIFY2(focusIn(QStringLiteral("contentGrid")), qPrintable(describeFocus()));
        // The second poster (the first may be locked).
        press(app()->rightToLeft() ? QStringLiteral("Left") : QStringLiteral("Right"));
        press(QStringLiteral("Return"));
        QTRY_VERIFY(Dialogs::instance()->openCount() > 0 || visibleItem(QStringLiteral("contentDetailScreen")));
        if (Dialogs::instance()->openCount() > 0) {
            // This picture is taken only when the prompt comes up, so whether there is one depends
            // on the film behind the second poster.
            shoot(QStringLiteral("pin"));
            typeText(QStringLiteral("6394"));
            press(QStringLiteral("Return"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(visibleItem(QStringLiteral("contentDetailScreen")), 10000);
        QTRY_VERIFY2(focusIn(QStringLiteral("contentDetailScreen")), qPrintable(describeFocus()));
        shoot(QStringLiteral("movie-detail"));
        press(QStringLiteral("Escape"));
        // The detail has to be gone before the next visit, which looks for the menu beside the
        // page underneath.
        QTRY_VERIFY(!visibleItem(QStringLiteral("contentDetailScreen")));
        visit("series", "contentsScreen", QStringLiteral("series"));
        if (QTest::currentTestFailed())
            return;
        press(app()->rightToLeft() ? QStringLiteral("Left") : QStringLiteral("Right"));
        QTRY_VERIFY2(focusIn(QStringLiteral("contentGrid")), qPrintable(describeFocus()));
        press(QStringLiteral("Return"));
        QTRY_VERIFY(Dialogs::instance()->openCount() > 0 || visibleItem(QStringLiteral("seriesDetailScreen")));
        if (Dialogs::instance()->openCount() > 0) {
            typeText(QStringLiteral("6394"));
            press(QStringLiteral("Return"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(visibleItem(QStringLiteral("seriesDetailScreen")), 10000);
        // Moves from the buttons to the seasons, so the picture shows the focus there.
        press(QStringLiteral("Down"));
        shoot(QStringLiteral("series-detail"));
        press(QStringLiteral("Escape"));
        QTRY_VERIFY(!visibleItem(QStringLiteral("seriesDetailScreen")));
        visit("settings", "settingScreen", QStringLiteral("settings"));
        if (QTest::currentTestFailed())
            return;
        auto* screen = currentPage()->findChild<SettingController*>();
        QVERIFY(screen);
        // The panels are opened one after another from the same page. Each must be closed, with
        // the focus back on its entry, before the next index is set, or Return would go to the old
        // dialog.
        for (const int entry : {int(SettingController::ChangeLanguage), int(SettingController::ParentControl),
                                int(SettingController::TimeFormat), int(SettingController::Subtitles)}) {
            screen->setFocusedIndex(entry);
            QTRY_VERIFY(focusIn(QStringLiteral("settingEntry%1").arg(entry)));
            press(QStringLiteral("Return"));
            QTRY_VERIFY(Dialogs::instance()->openCount() > 0);
            QTRY_VERIFY2(focusIn(QStringLiteral("alertDialog")), qPrintable(describeFocus()));
            // The number in the file name is the entry's enum value, so reordering the enum
            // renames the pictures.
            shoot(QStringLiteral("settings-panel-%1").arg(entry));
            press(QStringLiteral("Escape"));
            QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
            QTRY_VERIFY2(focusIn(QStringLiteral("settingEntry%1").arg(entry)), qPrintable(describeFocus()));
        }
        screen->setFocusedIndex(0);
        QTRY_VERIFY(focusIn(QStringLiteral("settingEntry0")));
        press(QStringLiteral("Return"));
        QTRY_VERIFY(currentPage() && currentPage()->objectName() == QLatin1String("playlistScreen"));
        QTRY_VERIFY2(focusVisible(), qPrintable(describeFocus()));
        shoot(QStringLiteral("playlists"));
        // With no dialog open and no screen pushed on top, Escape asks to exit, and that question
        // is the last picture of the round.
        press(QStringLiteral("Escape"));
        QTRY_VERIFY(app()->exitConfirmationOpen());
        QTRY_VERIFY2(focusIn(QStringLiteral("yesNoDialog")), qPrintable(describeFocus()));
        shoot(QStringLiteral("exit"));
        press(QStringLiteral("Escape"));
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        // Back to English for the tests that follow, as cleanup leaves the language as it is.
        app()->setSelectedLanguage(QStringLiteral("en"));
        QTRY_COMPARE(app()->languageCode(), QStringLiteral("en"));
    }

    // Deleting the demo playlist by keys: the notice that it cannot be
    // deleted shows, drawn above everything.
    void demoPlaylistCannotBeDeleted()
    {
        openFromMenu("settings", "settingScreen");
        if (QTest::currentTestFailed())
            return;
        auto* screen = currentPage()->findChild<SettingController*>();
        screen->setFocusedIndex(0);
        QTRY_VERIFY(focusIn(QStringLiteral("settingEntry0")));
        press(QStringLiteral("Return"));
        QTRY_VERIFY(currentPage() && currentPage()->objectName() == QLatin1String("playlistScreen"));
        QTRY_VERIFY2(focusIn(QStringLiteral("playlistTile0")), qPrintable(describeFocus()));
        press(QStringLiteral("Return"));
        QTRY_VERIFY(Dialogs::instance()->openCount() == 1);
        QTRY_VERIFY2(focusIn(QStringLiteral("playlistActions")), qPrintable(describeFocus()));
        press(QStringLiteral("Down"));
        // Each step is waited for, so that Return below acts on the third action, index 2, and not
        // on one passed along the way.
        QTRY_COMPARE(named(QStringLiteral("playlistActions")).value(0)->property("current").toInt(), 1);
        press(QStringLiteral("Down"));
        QTRY_COMPARE(named(QStringLiteral("playlistActions")).value(0)->property("current").toInt(), 2);
        press(QStringLiteral("Return"));
        QTRY_VERIFY(visibleItem(QStringLiteral("yesButton")));
        QTRY_VERIFY2(focusIn(QStringLiteral("yesNoDialog")), qPrintable(describeFocus()));
        // Looked up by name among all objects, because a timer is not an item and the popup is
        // still hidden at this point; visibleItem would find neither.
        QObject* timer = named(QStringLiteral("toastTimer")).value(0);
        QVERIFY(timer);
        QObject* notice = named(QStringLiteral("toastPopup")).value(0);
        QVERIFY(notice);
        // Tab highlights Yes first (nothing is highlighted before).
        press(QStringLiteral("Tab"));
        QTRY_COMPARE(named(QStringLiteral("yesNoDialog")).value(0)->property("highlighted").toInt(), 0);
        press(QStringLiteral("Return"));
        QTRY_VERIFY(notice->property("visible").toBool());
        timer->setProperty("running", false);  // the notice stays while it is looked at
        // Full opacity is the end of the fade-in, so the picture taken below shows the notice
        // whole.
        QTRY_COMPARE(notice->property("opacity").toReal(), 1.0);
        // Compared through the translation id, so the check does not depend on the wording.
        QCOMPARE(named(QStringLiteral("toastText")).value(0)->property("text").toString(), qtTrId("cant_delete_demo"));
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        shoot(QStringLiteral("demo-delete"));
        // Starts the timer that was stopped above, so the notice goes away in its usual manner and
        // does not remain for the next test.
        timer->setProperty("running", true);
        QTRY_VERIFY(!notice->property("visible").toBool());
        // Two dialogs were opened one from the other, the actions and the question; after both the
        // focus must be on the tile where it all began.
        QTRY_VERIFY2(focusIn(QStringLiteral("playlistTile0")), qPrintable(describeFocus()));
    }

    // The PIN prompt: the field has the focus; after a wrong PIN the next
    // digits still land in it; Escape closes the prompt and does not ask to
    // exit.
    void pinPromptByKeys()
    {
        openFromMenu("live_tv", "channelsScreen");
        if (QTest::currentTestFailed())
            return;
        ChannelsController* live = nullptr;
        QTRY_VERIFY((live = currentPage()->findChild<ChannelsController*>()));
        // The page is there before its channels are, so the list is waited for before it is
        // searched.
        QTRY_VERIFY_WITH_TIMEOUT(live->channels()->count() > 0, 20000);
        int adult = -1;
        // Finds the position of the channel with id 30, since activateChannel takes an index into
        // this list and the id stays the same if the order changes.
        for (int i = 0; i < live->channels()->channels().size(); ++i)
            if (live->channels()->channels().at(i)->id().toString() == QLatin1String("30"))
                adult = i;
        QVERIFY(adult >= 0);
        // The Escape round comes first because it leaves the channel locked. The second round
        // expects the prompt to appear again and then unlocks it.
        for (const bool escape : {true, false}) {
            live->activateChannel(adult);
            QTRY_VERIFY(visibleItem(QStringLiteral("lockInput")));
            QTRY_VERIFY2(focusIn(QStringLiteral("lockInput")), qPrintable(describeFocus()));
            QTRY_VERIFY2(focusVisible(), qPrintable(describeFocus()));
            if (escape) {
                const int before = m_exitRequests;
                press(QStringLiteral("Escape"));
                QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
                // The counter would show a question that had opened and closed again by now; the
                // flag below shows one that is still open.
                QCOMPARE(m_exitRequests, before);
                QVERIFY(!app()->exitConfirmationOpen());
                QTRY_VERIFY2(focusIn(QStringLiteral("channelsScreen")), qPrintable(describeFocus()));
                continue;
            }
            typeText(QStringLiteral("1111"));
            press(QStringLiteral("Return"));
            // The item may be there without a message, so its text must not be empty either.
            QTRY_VERIFY(visibleItem(QStringLiteral("wrongPin"))
                        && !visibleItem(QStringLiteral("wrongPin"))->property("text").toString().isEmpty());
            // Not retried: the digits typed next need the field at once, without waiting for the
            // focus to come back.
            QVERIFY2(focusIn(QStringLiteral("lockInput")), qPrintable(describeFocus()));
            typeText(QStringLiteral("6394"));
            // An exact match also proves that the wrong digits were cleared: left in place, they
            // would make the text eight characters long instead of four.
            QTRY_COMPARE(visibleItem(QStringLiteral("lockInput"))->property("text").toString(), QStringLiteral("6394"));
            press(QStringLiteral("Return"));
            QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
            QTRY_VERIFY2(focusIn(QStringLiteral("channelsScreen")), qPrintable(describeFocus()));
        }
    }
};

// Creates the application object and then runs the private slots in the order they are declared,
// which the first tests rely on; initTestCase and cleanupTestCase enclose them.
QTEST_MAIN(TestGuiKeys)
#include "test_gui_keys.moc"
