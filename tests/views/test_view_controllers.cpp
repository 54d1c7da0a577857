// Controllers and helpers of the application frame: focus list, keys,
// dialog service, exit confirmation, language at first start, home screen.
#include "home_screen/home_controller.h"
#include "shared/widgets/dialogs.h"
#include "shared/widgets/focus_list.h"
#include "shared/widgets/keyboard.h"
#include "models/content_order.h"
#include "shared/widgets/ui_util.h"
#include "shared/theme/app_fonts.h"
#include "views/app/app_context.h"
#include "views/app/app_controller.h"
#include "views/app/navigator.h"
#include "views/app/window_controller.h"
#include "views/dialogs/parental_gate.h"
#include "views/dialogs/pin_code_controller.h"
#include <QJSEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace nv;

// The functions share one AppContext without services and the process-wide Dialogs instance.
// Dialog ids go from the show call, or from topmostId, to the answer calls, and several checks
// count open dialogs exactly. So each function must close the dialogs it opens and undo changes to
// shared state, such as the language.
class TestViewControllers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The context is a child of the test object and is deleted with it. The AppServices value
        // is left at its defaults, so these functions must keep to behaviour that works without
        // real services.
        m_context = new AppContext(AppServices{}, this);
        // Records the exit status instead of ending the process, so that exitConfirmation can
        // check it.
        m_context->app()->setExitHandler([this](int status) { m_exitStatus = status; });
    }

    // Each row gives a Qt key, a scan code and the repeat flag, with the key that physicalKey must
    // report. Together the rows fix the order of precedence: repeat first, then the scan code,
    // then the Qt key when there is no scan code.
    void physicalKeys_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("scanCode");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("expected");
        // The Qt key says A while the scan code says Enter, so this row passes only if the scan
        // code wins.
        QTest::newRow("enter by scan code") << int(Qt::Key_A) << 36 << false << int(Keyboard::Enter);
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << 104 << false << int(Keyboard::Enter);
        QTest::newRow("escape") << int(Qt::Key_Escape) << 9 << false << int(Keyboard::Escape);
        QTest::newRow("tab") << int(Qt::Key_Tab) << 23 << false << int(Keyboard::Tab);
        QTest::newRow("space") << int(Qt::Key_Space) << 65 << false << int(Keyboard::Space);
        // Without a Qt key, the scan code alone must be enough.
        QTest::newRow("arrows by scan code") << 0 << 116 << false << int(Keyboard::ArrowDown);
        // A scan code of 0 stands for an event without a physical key, so the Qt key has to
        // decide.
        QTest::newRow("synthesised up") << int(Qt::Key_Up) << 0 << false << int(Keyboard::ArrowUp);
        QTest::newRow("synthesised left") << int(Qt::Key_Left) << 0 << false << int(Keyboard::ArrowLeft);
        // The same scan code as in the arrow row above, but the repeat flag alone turns the answer
        // into None.
        QTest::newRow("auto-repeat ignored") << int(Qt::Key_Down) << 116 << true << int(Keyboard::None);
        // The same Qt key as in the first row; only the scan code differs, and no handled key
        // belongs to it.
        QTest::newRow("other key") << int(Qt::Key_A) << 38 << false << int(Keyboard::None);
    }

    void physicalKeys()
    {
        QFETCH(int, qtKey);
        QFETCH(int, scanCode);
        QFETCH(bool, repeat);
        QFETCH(int, expected);
        QCOMPARE(int(Keyboard::physicalKey(qtKey, quint32(scanCode), repeat)), expected);
    }

    // Covers the two stages of a move: the index changes at once, while the focus follows after a
    // pause and is reported by focusMoved. Each step therefore checks the state before and after
    // waiting for that signal.
    void focusListMovesFocusAfterPause()
    {
        QQuickWindow window;
        window.resize(200, 200);
        // The items are children of the window's content item but live on the stack. Declared
        // after the window, they are destroyed before it and leave their parent in time, so none
        // is deleted twice.
        QQuickItem a(window.contentItem()), b(window.contentItem()), c(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        FocusList list;
        list.setHandles({&a, &b, &c});
        // Both spies are created after setHandles, so they count only what the steps below cause.
        QSignalSpy index(&list, &FocusList::indexChanged);
        QSignalSpy moved(&list, &FocusList::focusMoved);

        // Nothing focused: checkHasFocus answers false and focuses the first.
        QVERIFY(!list.checkHasFocus());
        QVERIFY(!a.hasActiveFocus());  // only after the pause
        // wait() runs the event loop until the signal comes; 500 ms is the upper limit, not the
        // expected pause.
        QVERIFY(moved.wait(500));
        QVERIFY(a.hasActiveFocus());
        QVERIFY(list.checkHasFocus());

        // The index is stored (and announced) before the focus moves.
        list.changeFocus(2);
        QCOMPARE(list.index(), 2);
        // One signal in total: the move from 0 to 2. Focusing the first item earlier did not
        // announce an index.
        QCOMPARE(index.count(), 1);
        QVERIFY(!c.hasActiveFocus());
        QVERIFY(moved.wait(500));
        QVERIFY(c.hasActiveFocus());

        // Tab wraps, focusNext without wrap stays on the last.
        QVERIFY(list.focusNext(false));
        // Even when the focus stays on the last item, focusNext answers true and focusMoved is
        // emitted.
        QVERIFY(moved.wait(500));
        QVERIFY(c.hasActiveFocus());
        // With wrapping allowed, the step from the last index, 2, leads back to the first item.
        QVERIFY(list.focusNext(true));
        QVERIFY(moved.wait(500));
        QVERIFY(a.hasActiveFocus());

        // A negative index takes the focus away.
        list.changeFocus(-1);
        // No wait here: unlike a move, taking the focus away happens at once.
        QVERIFY(!a.hasActiveFocus());
        QCOMPARE(list.focusedIndex(), -1);
    }

    // Records the closed signal and the callbacks in a single list, because their order is the
    // contract: Yes and the right PIN close the dialog before the callback runs, while No runs its
    // callback while the dialog is still open.
    void dialogCallbacksRunInOrder()
    {
        auto* dialogs = Dialogs::instance();
        QStringList order;
        QSignalSpy closed(dialogs, &Dialogs::closed);
        connect(dialogs, &Dialogs::closed, this, [&] { order << QStringLiteral("closed"); });

        int id = dialogs->showYesNo(QStringLiteral("d"), QStringLiteral("t"), 250,
                                    [&] { order << QStringLiteral("confirm"); },
                                    [&] { order << QStringLiteral("cancel"); });
        QCOMPARE(dialogs->openCount(), 1);
        dialogs->answerYes(id);
        // Closing first means that the confirm callback no longer finds its own dialog open, for
        // example when it opens another one.
        QCOMPARE(order, (QStringList{"closed", "confirm"}));

        order.clear();
        id = dialogs->showYesNo(QStringLiteral("d"), QStringLiteral("t"), 250, [&] { order << "confirm"; },
                                [&] { order << "cancel"; });
        dialogs->answerNo(id);
        // The reverse of Yes: the cancel callback comes before the closed signal.
        QCOMPARE(order, (QStringList{"cancel", "closed"}));

        // A click outside runs neither callback.
        order.clear();
        id = dialogs->showYesNo(QStringLiteral("d"), QStringLiteral("t"), 250, [&] { order << "confirm"; },
                                [&] { order << "cancel"; });
        dialogs->dismiss(id);
        QCOMPARE(order, QStringList{"closed"});
        QCOMPARE(dialogs->openCount(), 0);

        // The PIN prompt closes first, then unlocks; closeTop closes the newest.
        order.clear();
        const int lock = dialogs->showLock([&] { order << "unlock"; });
        const int busy = dialogs->showProgressing();
        // The progress dialog was opened last and lies on top, so closeTop must take it and leave
        // the PIN prompt below untouched.
        QCOMPARE(dialogs->topmostId(), busy);
        dialogs->closeTop();
        QVERIFY(dialogs->isOpen(lock));
        dialogs->unlock(lock);
        // The first "closed" belongs to the progress dialog and the second to the PIN prompt,
        // whose unlock callback follows.
        QCOMPARE(order, (QStringList{"closed", "closed", "unlock"}));
        // The lambda refers to the local `order`, while Dialogs outlives this function. Left
        // connected, it would write to a dead list when a later function closes a dialog.
        disconnect(dialogs, &Dialogs::closed, this, nullptr);
    }

    void exitConfirmation()
    {
        auto* app = m_context->app();
        auto* dialogs = Dialogs::instance();
        QSignalSpy opened(dialogs, &Dialogs::opened);
        // -1 means that no exit has happened. The real status is 0, so the two cannot be confused.
        m_exitStatus = -1;

        app->requestExit();
        app->requestExit();  // a second request while open adds nothing
        QCOMPARE(opened.count(), 1);
        QVERIFY(app->exitConfirmationOpen());
        // The first argument of the opened signal is the dialog's id, which every answer call
        // needs.
        const int id = opened.at(0).at(0).toInt();
        QCOMPARE(dialogs->params(id).value("height").toReal(), 250.0);
        QCOMPARE(dialogs->params(id).value("title").toString(), qtTrId("exit"));

        // Each way of closing must also clear exitConfirmationOpen. Otherwise the guard against a
        // second dialog would block the next request.
        dialogs->answerNo(id);  // No keeps running
        QVERIFY(!app->exitConfirmationOpen());
        QCOMPARE(m_exitStatus, -1);

        app->requestExit();  // a click outside also ends it; it can open again
        dialogs->dismiss(dialogs->topmostId());
        QVERIFY(!app->exitConfirmationOpen());

        app->requestExit();
        dialogs->answerYes(dialogs->topmostId());
        // The handler set in initTestCase has already run when answerYes returns, so no wait is
        // needed.
        QCOMPARE(m_exitStatus, 0);
    }

    void languageSwitchAndDirection()
    {
        auto* app = m_context->app();
        QSignalSpy changed(app, &AppController::languageChanged);
        app->setSelectedLanguage(QStringLiteral("AR"));
        // The code is given in capitals and must come back in lower case.
        QCOMPARE(app->languageCode(), QStringLiteral("ar"));
        QVERIFY(app->rightToLeft());
        app->setSelectedLanguage(QStringLiteral("he"));
        QVERIFY(app->rightToLeft());
        app->setSelectedLanguage(QStringLiteral("de"));
        QVERIFY(!app->rightToLeft());
        // The translated text is available right after the switch, without a turn of the event
        // loop.
        QCOMPARE(qtTrId("settings"), QStringLiteral("Einstellungen"));
        QCOMPARE(changed.count(), 3);
        // The context is shared, so the language is put back for the functions that follow. This
        // comes after the count, which covers just the three switches above.
        app->setSelectedLanguage(QStringLiteral("en"));
    }

    // Checks that the cover changes only after a pause with no new choice, and that each new
    // choice starts the delay again.
    void homeCoverDebounce()
    {
        HomeController home;
        home.setContext(m_context);
        home.setCoverDelayMs(400);
        QSignalSpy cover(&home, &HomeController::coverUrlChanged);
        home.onClick(HomeMenuModel::Movies);
        // Moving on every 100 ms never changes the cover ...
        for (int i = 0; i < 5; ++i) {
            home.setCoverImage(QStringLiteral("http://x/%1.jpg").arg(i));
            // Five steps of 100 ms take 500 ms, more than the 400 ms delay. A timer that was not
            // restarted by each call would have fired by now and spoilt the count of 0.
            QTest::qWait(100);
        }
        QCOMPARE(cover.count(), 0);
        // ... resting on one does.
        QVERIFY(cover.wait(1000));
        // Only the last picture arrives; the four passed over on the way are never announced.
        QCOMPARE(home.coverUrl(), QStringLiteral("http://x/4.jpg"));

        // Catch Up keeps no cover; opening an entry clears it.
        home.onClick(HomeMenuModel::CatchUp);
        QCOMPARE(home.coverUrl(), QString());
        home.setCoverImage(QStringLiteral("http://x/y.jpg"));
        // Waits longer than the 400 ms delay, so a cover that was merely late would be noticed.
        QTest::qWait(600);
        QCOMPARE(home.coverUrl(), QString());
    }

    // Follows the selected entry and the shown page together: a click changes both, replacePage
    // can show a page under another entry, and Reload goes through AppController instead of the
    // page.
    void homeMenuEntries()
    {
        HomeController home;
        home.setContext(m_context);
        QSignalSpy page(&home, &HomeController::pageChanged);
        QCOMPARE(home.selectedIndex(), 0);
        QCOMPARE(home.page(), int(Navigator::SearchScreen));
        home.setMenuExpanded(true);
        home.onClick(HomeMenuModel::Settings);
        QCOMPARE(home.selectedIndex(), int(HomeMenuModel::Settings));
        QCOMPARE(home.page(), int(Navigator::SettingScreen));
        // The controller hands itself to the settings page, so that the page can call back into
        // it.
        QCOMPARE(home.pageArguments().value("home").value<HomeController*>(), &home);
        QVERIFY(!home.menuExpanded());  // clicking an entry collapses the menu
        QCOMPARE(page.count(), 1);
        home.onClick(HomeMenuModel::Settings);  // a new page each time
        // The second click on the same entry must signal again, so an unchanged page number is no
        // reason to stay silent.
        QCOMPARE(page.count(), 2);

        // A page opened from the settings marks Home selected.
        home.replacePage(Navigator::SearchScreen, {{"findMode", "playlists"}}, true);
        // Settings was selected just before. The last argument, true, moves the selection to entry
        // 0 although the page was not opened from the menu.
        QCOMPARE(home.selectedIndex(), 0);
        QCOMPARE(home.page(), int(Navigator::SearchScreen));
        QCOMPARE(home.pageArguments().value("findMode").toString(), QStringLiteral("playlists"));

        // Reload returns to a new splash screen.
        QSignalSpy screen(m_context->app(), &AppController::screenRequested);
        home.onClick(HomeMenuModel::Reload);
        QCOMPARE(screen.count(), 1);
        QCOMPARE(screen.at(0).at(0).value<AppController::Screen>(), AppController::Splash);

        HomeMenuModel model;
        // The menu's enum values serve as row numbers below, so a new entry changes this count and
        // must keep the enum and the rows in step.
        QCOMPARE(model.rowCount(), 8);
        QCOMPARE(model.data(model.index(HomeMenuModel::Reload), HomeMenuModel::PictureRole).toString(), QStringLiteral("reload.png"));
        QCOMPARE(HomeMenuModel::titleId(1), QStringLiteral("live_tv"));
        // The TV guide sits between Live TV and Catch Up, with its own picture.
        QCOMPARE(HomeMenuModel::titleId(HomeMenuModel::TvGuide), QStringLiteral("tv_guide"));
        QCOMPARE(HomeMenuModel::titleId(HomeMenuModel::TvGuide + 1), QStringLiteral("catch_up"));
        QCOMPARE(HomeMenuModel::picture(HomeMenuModel::TvGuide), QStringLiteral("menu_guide.png"));
        QCOMPARE(HomeMenuModel::page(HomeMenuModel::TvGuide), int(Navigator::GuideGridScreen));
    }

    // Both sides must exceed their limit: 1401 by 801 is large, 1400 by 800 is not, and 1920 by
    // 800 fails on its height alone.
    void largeWindowSizes()
    {
        QVERIFY(WindowController::isLargeSize(1401, 801));
        QVERIFY(!WindowController::isLargeSize(1400, 800));
        QVERIFY(!WindowController::isLargeSize(1920, 800));
    }

    void utilities()
    {
        // The ending counts, whatever its case; "svg" elsewhere in the name does not, as the next
        // line shows.
        QVERIFY(UiUtil::isSvgFile(QStringLiteral("automatic.SVG")));
        QVERIFY(!UiUtil::isSvgFile(QStringLiteral("svg.png")));
        // Has no scheme, although "example.com" before the colon could be read as one by a URL
        // parser.
        QVERIFY(!UiUtil::isValidURL(QStringLiteral("example.com:8080")));
        QVERIFY(UiUtil::isValidURL(QStringLiteral("http://example.com:8080/get.php")));
        // The lists are compared as sets: {a, a, b} equals {b, a}, so order and duplicates do not
        // matter.
        QVERIFY(UiUtil::isEqualLists({"a", "a", "b"}, {"b", "a"}));
        QVERIFY(!UiUtil::isEqualLists({"a"}, {"a", "c"}));
        // The sort menu's texts in the order of the sort orders' values.
        const QStringList expected{"order_by_added", "order_by_number", "order_by_rating", "sort_a_z", "sort_z_a"};
        QCOMPARE(UiUtil::contentOrderTextIds(), expected);
        // Ties the texts to the number of sort orders, so a new order without a text fails here.
        QCOMPARE(UiUtil::contentOrderTextIds().size(), kContentOrderCount);
    }

    void pinCheck()
    {
        // The gate reads this variable through the lambda, so changing it later shows exactly when
        // the PIN is fetched: setGate takes 6394, and the switch to 1111 afterwards has no effect.
        QString stored = QStringLiteral("6394");
        ParentalGate gate([&] { return stored; }, Dialogs::instance());
        PinCodeController pin;
        pin.setGate(&gate);
        stored = QStringLiteral("1111");  // read when the prompt opens, not on every check
        QSignalSpy accepted(&pin, &PinCodeController::accepted);
        QSignalSpy rejected(&pin, &PinCodeController::rejected);
        QVERIFY(!pin.check(QStringLiteral("1234")));
        QVERIFY(pin.wrongPin());
        // The first three digits of the right PIN are still a wrong PIN and count as the second
        // rejection.
        QVERIFY(!pin.check(QStringLiteral("639")));
        QCOMPARE(rejected.count(), 2);
        QVERIFY(pin.check(QStringLiteral("6394")));
        QCOMPARE(accepted.count(), 1);
    }

    void textStyles()
    {
        const QFont title = AppFonts::titleMedium();
        QCOMPARE(title.family(), QStringLiteral("Roboto"));
        QCOMPARE(title.pixelSize(), 16);
        QCOMPARE(title.weight(), QFont::Medium);
        // QFont stores letter spacing in steps of 1/64, so 0.8 comes back as about 0.797 and an
        // exact comparison would fail.
        QVERIFY(qAbs(title.letterSpacing() - 0.8) < 0.02);
        QCOMPARE(AppFonts::headlineLarge().weight(), QFont::Bold);
        // The sum is close to 0 only if the spacing is negative, about -0.4.
        QVERIFY(qAbs(AppFonts::bodySmall().letterSpacing() + 0.4) < 0.02);
        QCOMPARE(AppFonts::sized(AppFonts::Style::HeadlineMedium, 38).pixelSize(), 38);
        QVERIFY(AppFonts::loadRoboto());
    }

    // The parental lock's rules, one row per place the PIN may be asked.
    void parentalRules_data()
    {
        // openTitle and unlocked describe the category that is open and whether it was unlocked;
        // ownTitle is the category the item itself belongs to. The last two columns are the
        // expected answers of itemNeedsPin and mayBeRemembered.
        QTest::addColumn<QString>("openTitle");
        QTest::addColumn<bool>("unlocked");
        QTest::addColumn<QString>("ownTitle");
        QTest::addColumn<QString>("itemTitle");
        QTest::addColumn<bool>("needsPin");
        QTest::addColumn<bool>("remembered");
        QTest::newRow("harmless") << "Sports" << false << "Sports" << "Euro Goals" << false << true;
        QTest::newRow("adult own category") << "All" << false << "Adult Zone" << "Night Show" << true << false;
        QTest::newRow("adult name, any case") << "All" << false << "Shows" << "PORNhouse Late" << true << false;
        QTest::newRow("xxx in capitals") << "All" << false << "XXX" << "Late" << true << false;
        // The word is matched anywhere in the title, so "Adulthood" asks for the PIN as well.
        QTest::newRow("inside a longer word") << "All" << false << "Adulthood" << "Talk" << true << false;
        // Unlocking spares the items of that same category a second prompt, but they still may not
        // be remembered.
        QTest::newRow("unlocked adult category") << "Adult Zone" << true << "Adult Zone" << "Night Show" << false
                                                 << false;
        QTest::newRow("selected, not unlocked") << "Adult Zone" << false << "Adult Zone" << "Night Show" << true
                                                << false;
        // The unlocked flag counts only for the category that is open: it belongs to Sports and
        // does not cover an adult title from Shows.
        QTest::newRow("unlocked flag on a harmless category") << "Sports" << true << "Shows" << "Porn Late" << true
                                                              << false;
        // Here the two answers part: the item and its own category are harmless, so no PIN is
        // needed, but the adult open category alone keeps it from being remembered.
        QTest::newRow("adult open category only") << "Adult Zone" << false << "Sports" << "Euro Goals" << false
                                                  << false;
        // An empty category title is treated as harmless, so the item's own title decides.
        QTest::newRow("unknown own category") << "All" << false << "" << "Euro Goals" << false << true;
    }

    void parentalRules()
    {
        QFETCH(QString, openTitle);
        QFETCH(bool, unlocked);
        QFETCH(QString, ownTitle);
        QFETCH(QString, itemTitle);
        QFETCH(bool, needsPin);
        QFETCH(bool, remembered);
        QCOMPARE(ParentalGate::itemNeedsPin({openTitle, unlocked}, itemTitle, ownTitle), needsPin);
        // Takes no unlocked flag: an adult word in any of the three titles is enough for false,
        // whether or not the PIN was given.
        QCOMPARE(ParentalGate::mayBeRemembered(openTitle, itemTitle, ownTitle), remembered);
        QCOMPARE(ParentalGate::categoryNeedsPin(openTitle), ParentalGate::isAdult(openTitle));
    }

    // The prompt runs the action only after the right PIN, and never for an
    // owner that is gone.
    void parentalGatePrompt()
    {
        ParentalGate gate([] { return QStringLiteral("6394"); }, Dialogs::instance());
        auto* dialogs = Dialogs::instance();
        int runs = 0;
        // With no PIN needed the action runs inside the call itself and no dialog opens.
        gate.guard(false, this, [&] { ++runs; });
        QCOMPARE(runs, 1);
        QCOMPARE(dialogs->openCount(), 0);

        gate.guard(true, this, [&] { ++runs; });
        QCOMPARE(dialogs->kindOf(dialogs->topmostId()), Dialogs::Lock);
        // Answering No closes the prompt and drops the action, so the count stays at 1.
        dialogs->answerNo(dialogs->topmostId());
        QCOMPARE(runs, 1);
        gate.guard(true, this, [&] { ++runs; });
        dialogs->unlock(dialogs->topmostId());
        QCOMPARE(runs, 2);

        auto* owner = new QObject;
        gate.guard(true, owner, [&] { ++runs; });
        // The owner goes while the prompt is still open. The right PIN then closes the prompt but
        // must not run the action, which could otherwise touch a deleted object.
        delete owner;
        dialogs->unlock(dialogs->topmostId());
        QCOMPARE(runs, 2);
        QCOMPARE(dialogs->openCount(), 0);

        // From QML: a function runs after the right PIN.
        QJSEngine js;
        js.globalObject().setProperty(QStringLiteral("hits"), 0);
        // The script function is kept until the PIN is right, so the engine must outlive the open
        // prompt; here it is unlocked before `js` leaves scope.
        gate.ask(js.evaluate(QStringLiteral("(function() { hits = hits + 1 })")));
        QCOMPARE(js.globalObject().property(QStringLiteral("hits")).toInt(), 0);
        dialogs->unlock(dialogs->topmostId());
        QCOMPARE(js.globalObject().property(QStringLiteral("hits")).toInt(), 1);
    }

private:
    AppContext* m_context = nullptr;
    // -1 stands for no exit so far; exitConfirmation sets it again before it starts.
    int m_exitStatus = -1;
};

QTEST_MAIN(TestViewControllers)
#include "test_view_controllers.moc"
