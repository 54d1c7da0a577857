// Reminders in the real application, in a real window under X, against the
// bundled server, on a hand-driven clock and ticker: a programme of the live
// screen set and removed by key and click with its bell; a due reminder's
// notice, whose Switch opens the channel on the live screen; the setting
// that switches by itself; and the desktop notification on a private
// session bus, sent only while the window is not in front.
// Screens are saved as screenshots/<step>-<lang>.png in the build folder.
#include "../platform/notification_server.h"
#include "blocs/content/content_bloc.h"
#include "channels/channels_controller.h"
#include "main/app_main.h"
#include "qt_window_shell.h"
#include "repositories/reminders/reminder_service.h"
#include "repositories/settings/settings_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "settings/choice_panel_model.h"
#include "settings/setting_controller.h"
#include "shared/config/service_registry.h"
#include "shared/utils/clock_format.h"
#include "shared/utils/ticker.h"
#include "shared/widgets/dialogs.h"
#include "support/local_server.h"
#include "support/window_capture.h"
#include "views/app/app_context.h"
#include "views/app/app_controller.h"
#include <QDBusConnection>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <xcb/xcb.h>

using namespace nv;

class TestRemindersGui : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::LocalServer> m_server;
    std::unique_ptr<QtWindowShell> m_shell;
    QTemporaryDir m_home;
    QProcess m_bus;
    QString m_busAddress;
    std::unique_ptr<test::NotificationServer> m_notifications;
    ManualTicker* m_ticker = nullptr;
    qint64 m_now = 0;

    AppContext* context() const { return AppContext::of(qmlEngine()); }
    AppController* app() const { return context()->app(); }
    ReminderService* reminders() const { return context()->reminders(); }
    QQuickWindow* window() const { return nv::test::appWindow(qmlEngine()); }

    QList<QObject*> all() const
    {
        QSet<QObject*> seen;
        QList<QObject*> out;
        nv::test::collectObjects(window(), seen, out);
        return out;
    }
    template <class T>
    T* findType() const
    {
        for (QObject* o : all())
            if (auto* t = qobject_cast<T*>(o))
                return t;
        return nullptr;
    }
    QQuickItem* visibleItem(const QString& name) const
    {
        for (QObject* o : all())
            if (auto* i = qobject_cast<QQuickItem*>(o); i && o->objectName() == name && i->isVisible())
                return i;
        return nullptr;
    }
    static bool opaque(const QQuickItem* item)
    {
        for (; item; item = item->parentItem())
            if (!item->isVisible() || item->opacity() < 0.99)
                return false;
        return true;
    }
    void shoot(const QString& step, const QString& whenShown = {})
    {
        if (!whenShown.isEmpty())
            QTRY_VERIFY(opaque(visibleItem(whenShown)));
        const QString path = QStringLiteral(NV_SCREENSHOT_DIR "/%1-%2.png").arg(step, app()->languageCode());
        QVERIFY2(test::captureWindow(window(), path), qPrintable(path));
    }
    void clickNamed(const QString& name)
    {
        QQuickItem* item = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((item = visibleItem(name)), qPrintable(name), 10000);
        nv::test::clickAtRest(item);
    }
    void key(Qt::Key k) { QTest::keyClick(window(), k); }
    QQuickItem* currentPage() const
    {
        QQuickItem* slot = visibleItem(QStringLiteral("pageSlot"));
        return slot ? slot->property("currentItem").value<QQuickItem*>() : nullptr;
    }
    bool onPage(const char* name) const { return currentPage() && currentPage()->objectName() == QLatin1String(name); }

    void writeEnv()
    {
        QFile env(QCoreApplication::applicationDirPath() + QStringLiteral("/.env"));
        QVERIFY(env.open(QIODevice::WriteOnly | QIODevice::Truncate));
        env.write(QStringLiteral("API_URL=%1\nTMDB_KEY=%2\nAPP_VERSION=1.0.0\nTMDB_API_URL=%3\nTMDB_IMAGE_URL=%4\n")
                      .arg(m_server->apiUrl(), QString::fromLatin1(test::LocalServer::kTmdbKey),
                           m_server->tmdbApiUrl(), m_server->tmdbImageUrl())
                      .toUtf8());
    }

    // Channels of the catalogue that open without the PIN.
    QList<ChannelPtr> plainChannels() const
    {
        const ContentState& s = context()->contentBloc()->state();
        QList<ChannelPtr> out;
        for (const ChannelPtr& c : s.channels) {
            bool adult = UtilRepository::isAdult(c->name().toString());
            for (const CategoryPtr& cat : s.channelCategories)
                if (cat->id() == c->categoryId() && UtilRepository::isAdult(cat->title().toString()))
                    adult = true;
            if (!adult)
                out << c;
        }
        return out;
    }

    // A reminder of a made-up programme an hour from the test's now.
    Reminder reminderFor(const ChannelPtr& channel, const QString& title) const
    {
        return {channel->id().toString(), channel->name().toString(), title, m_now + 3600, m_now + 5400};
    }

    // The test's clock passes the minute before the first reminder, and the ticker wakes.
    void reachFirstReminder()
    {
        QVERIFY(!reminders()->all().isEmpty());
        m_now = reminders()->all().constFirst().startUtc - ReminderService::LEAD_SECONDS;
        QVERIFY(m_ticker->fire());
    }

    // Away from the live screen, so that a switch shows.
    void openSettings()
    {
        clickNamed(QStringLiteral("menuEntry_settings"));
        QTRY_VERIFY(onPage("settingScreen"));
    }

    // X gives the keyboard to no window of ours (another program took it);
    // the application then is not in front.
    void leaveWindow()
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        QVERIFY2(x11, "needs the xcb platform");
        xcb_set_input_focus(x11->connection(), XCB_INPUT_FOCUS_POINTER_ROOT, XCB_NONE, XCB_CURRENT_TIME);
        xcb_flush(x11->connection());
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::applicationState() != Qt::ApplicationActive, 10000);
    }
    void returnToWindow()
    {
        if (QGuiApplication::applicationState() != Qt::ApplicationActive) {
            auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
            QVERIFY(x11);
            xcb_set_input_focus(x11->connection(), XCB_INPUT_FOCUS_POINTER_ROOT, xcb_window_t(window()->winId()),
                                XCB_CURRENT_TIME);
            xcb_flush(x11->connection());
        }
        window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window(), 10000));
        QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
    }

private slots:
    void initTestCase()
    {
        prepareProcess();
        QVERIFY(m_home.isValid());
        qputenv("XDG_CACHE_HOME", (m_home.path() + QStringLiteral("/cache")).toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toUtf8());
        qputenv("LANG", "en_US.UTF-8");
        // A private session bus with a recording notification server, before
        // the application first asks for the bus.
        if (!QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
            m_bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                        QStringLiteral("--print-address=1")});
            QVERIFY(m_bus.waitForStarted(10000));
            QVERIFY(m_bus.waitForReadyRead(10000));
            m_busAddress = QString::fromUtf8(m_bus.readLine().trimmed());
            qputenv("DBUS_SESSION_BUS_ADDRESS", m_busAddress.toUtf8());
            QDBusConnection serverBus = QDBusConnection::connectToBus(m_busAddress, QStringLiteral("notifications"));
            m_notifications = std::make_unique<test::NotificationServer>();
            QVERIFY(m_notifications->registerOn(serverBus));
        } else {
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");  // never the desktop's own bus
        }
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
        QVERIFY(reminders());
        QVERIFY(context()->notifier());
        // The service runs on the test's clock and ticker from here on.
        m_now = QDateTime::currentSecsSinceEpoch();
        m_ticker = new ManualTicker;
        reminders()->setTicker(m_ticker);
        reminders()->setClock([this] { return m_now; });
        QVERIFY(plainChannels().size() >= 3);
    }

    void cleanupTestCase()
    {
        nv::test::releaseEngine(qmlEngine());
        ServiceRegistry::instance().reset();
        m_shell.reset();
        m_notifications.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("notifications"));
        if (m_bus.state() != QProcess::NotRunning) {
            m_bus.kill();
            m_bus.waitForFinished(10000);
        }
    }

    void cleanup()
    {
        while (Dialogs::instance()->openCount() > 0)
            Dialogs::instance()->closeTop();
        for (const Reminder& r : reminders()->all())
            reminders()->toggle(r);
        context()->settings()->setReminderAutoSwitch(false);
        if (m_notifications)
            m_notifications->calls.clear();
    }

    // A programme still to come on the live screen: Tab to the programme
    // rows, Enter sets the reminder and shows the bell, a click removes it.
    void liveScreenProgrammeByKeyAndClick()
    {
        clickNamed(QStringLiteral("menuEntry_live_tv"));
        QTRY_VERIFY(onPage("channelsScreen"));
        auto* live = currentPage()->findChild<ChannelsController*>();
        QVERIFY(live);
        QTRY_VERIFY_WITH_TIMEOUT(live->hasChannel() && live->programs()->count() >= 2, 30000);
        const qint64 start = live->programs()->programs().at(1)->startSeconds();
        const QString channelId = live->channelId();
        QVERIFY(start > m_now);
        // A programme starting within the reminder's lead is due at once and
        // the reminder is spent: another path than this test's.
        if (start - QDateTime::currentSecsSinceEpoch() < 3 * 60)
            QSKIP("the next programme starts within the reminder's lead");
        QVERIFY(live->programs()->index(1).data(ProgramListModel::CanRemindRole).toBool());
        // The programme on air gets none.
        QVERIFY(!live->programs()->index(0).data(ProgramListModel::CanRemindRole).toBool());
        QVERIFY(!live->toggleReminder(0));

        QTest::mouseMove(window(), QPoint(window()->width() / 2, 8));
        QQuickItem* rows = nullptr;
        QTRY_VERIFY((rows = visibleItem(QStringLiteral("programList"))));
        // From the channel list, Right goes on to the programmes.
        QQuickItem* channels = visibleItem(QStringLiteral("channelList"));
        QVERIFY(channels);
        channels->forceActiveFocus();
        QTRY_VERIFY(channels->hasActiveFocus());
        key(Qt::Key_Right);
        QTRY_VERIFY(rows->hasActiveFocus());
        key(Qt::Key_Down);
        QTRY_COMPARE(rows->property("currentIndex").toInt(), 1);
        key(Qt::Key_Return);
        QTRY_VERIFY(reminders()->has(channelId, start));
        const Reminder set = reminders()->all().constFirst();
        QCOMPARE(set.channelName, live->channelName());
        QVERIFY(!set.title.isEmpty());
        QTRY_VERIFY(visibleItem(QStringLiteral("programRow1"))
                    && visibleItem(QStringLiteral("programRow1"))->findChild<QQuickItem*>(QStringLiteral("programBell"))->isVisible());
        shoot(QStringLiteral("live-reminder-bell"));
        // Off the row, the bell stays for the reminded programme; the
        // highlighted one without a reminder shows a faint one.
        auto bell = [this](int row) {
            QQuickItem* item = visibleItem(QStringLiteral("programRow%1").arg(row));
            return item ? item->findChild<QQuickItem*>(QStringLiteral("programBell")) : nullptr;
        };
        if (live->programs()->count() > 2) {
            key(Qt::Key_Down);
            QTRY_COMPARE(rows->property("currentIndex").toInt(), 2);
            QTRY_VERIFY(bell(2) && bell(2)->isVisible() && bell(2)->opacity() < 0.9);
        }
        QVERIFY(bell(1)->isVisible() && bell(1)->opacity() > 0.99);
        // A click on the row removes it.
        nv::test::clickAtRest(visibleItem(QStringLiteral("programRow1")));
        QTRY_VERIFY(!reminders()->has(channelId, start));
        QTRY_VERIFY(!bell(1)->isVisible() || bell(1)->opacity() < 0.9);
    }

    // The notice offers the switch; Dismiss leaves things as they are, Switch
    // opens the channel on the live screen. In front, nothing goes to the desktop.
    void noticeOffersTheSwitch_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("ar") << "ar";
    }
    void noticeOffersTheSwitch()
    {
        QFETCH(QString, language);
        app()->setSelectedLanguage(language);
        QTRY_COMPARE(app()->languageCode(), language);
        returnToWindow();
        const QList<ChannelPtr> channels = plainChannels();
        openSettings();

        // Dismiss first.
        QVERIFY(reminders()->toggle(reminderFor(channels.at(1), QStringLiteral("Evening News"))));
        reachFirstReminder();
        QTRY_VERIFY(visibleItem(QStringLiteral("yesButton")));
        QCOMPARE(visibleItem(QStringLiteral("dialogTitle"))->property("text").toString(), QStringLiteral("Evening News"));
        QVERIFY(visibleItem(QStringLiteral("dialogDescription"))->property("text").toString().contains(channels.at(1)->name().toString()));
        QCOMPARE(visibleItem(QStringLiteral("yesButton"))->property("text").toString(), qtTrId("reminder_switch"));
        QCOMPARE(visibleItem(QStringLiteral("noButton"))->property("text").toString(), qtTrId("reminder_dismiss"));
        clickNamed(QStringLiteral("noButton"));
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        QVERIFY(onPage("settingScreen"));
        QVERIFY(reminders()->all().isEmpty());

        // Then Switch, by the keyboard.
        const ChannelPtr target = channels.at(2);
        QVERIFY(reminders()->toggle(reminderFor(target, QStringLiteral("Late Film"))));
        reachFirstReminder();
        QTRY_VERIFY(visibleItem(QStringLiteral("yesButton")));
        shoot(QStringLiteral("reminder-notice"), QStringLiteral("dialogBox"));
        key(Qt::Key_Tab);  // highlights Switch
        key(Qt::Key_Return);
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        QTRY_VERIFY(onPage("channelsScreen"));
        auto* live = currentPage()->findChild<ChannelsController*>();
        QVERIFY(live);
        QTRY_COMPARE(live->channelId(), target->id().toString());
        shoot(QStringLiteral("reminder-switched"));
        if (m_notifications)
            QCOMPARE(m_notifications->calls.size(), 0);
    }

    // With the setting on (chosen in the settings screen), a due reminder
    // switches by itself, without a notice.
    void automaticSwitch()
    {
        app()->setSelectedLanguage(QStringLiteral("en"));
        QTRY_COMPARE(app()->languageCode(), QStringLiteral("en"));
        returnToWindow();
        openSettings();
        QVERIFY(!context()->settings()->reminderAutoSwitch());  // off by default
        clickNamed(QStringLiteral("settingEntry%1").arg(int(SettingController::ReminderAutoSwitch)));
        ChoicePanelModel* panel = nullptr;
        QTRY_VERIFY((panel = findType<ChoicePanelModel>()) && panel->kind() == int(ChoicePanelModel::ReminderAutoSwitch));
        QCOMPARE(panel->chosenRow(), 1);  // Off
        clickNamed(QStringLiteral("choiceRow0"));
        QTRY_COMPARE(panel->chosenRow(), 0);
        clickNamed(QStringLiteral("panelOk"));
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        QVERIFY(context()->settings()->reminderAutoSwitch());
        QCOMPARE(context()->storage()->getCoreData(QStringLiteral("reminder-auto-switch")), QStringLiteral("1"));

        const ChannelPtr target = plainChannels().at(1);
        QVERIFY(reminders()->toggle(reminderFor(target, QStringLiteral("Match"))));
        reachFirstReminder();
        QTRY_VERIFY(onPage("channelsScreen"));
        auto* live = currentPage()->findChild<ChannelsController*>();
        QVERIFY(live);
        QTRY_COMPARE(live->channelId(), target->id().toString());
        QCOMPARE(Dialogs::instance()->openCount(), 0);
    }

    // Not in front: the desktop is told too, once, as plain text.
    void desktopNotificationWhenNotInFront()
    {
        if (!m_notifications)
            QSKIP("dbus-daemon is missing (package dbus): no session bus for the desktop notification");
        app()->setSelectedLanguage(QStringLiteral("en"));
        QTRY_COMPARE(app()->languageCode(), QStringLiteral("en"));
        const ChannelPtr target = plainChannels().at(1);
        QVERIFY(reminders()->toggle(reminderFor(target, QStringLiteral("Quiz <Night>"))));
        const qint64 start = m_now + 3600;
        leaveWindow();
        reachFirstReminder();
        QTRY_COMPARE_WITH_TIMEOUT(m_notifications->calls.size(), 1, 20000);
        const test::NotificationServer::Call call = m_notifications->calls.constFirst();
        QCOMPARE(call.summary, QStringLiteral("Quiz <Night>"));
        QCOMPARE(call.appName, QStringLiteral("Nuvarro IPTV Player"));
        QVERIFY(call.body.contains(target->name().toString().toHtmlEscaped()));
        QVERIFY(call.body.contains(ClockFormat::formatEpoch(start, context()->settings()->use24HourClock())));
        // The window still offers the switch for when the user comes back.
        QTRY_VERIFY(visibleItem(QStringLiteral("yesButton")));
        returnToWindow();
        QCOMPARE(m_notifications->calls.size(), 1);
    }
};

QTEST_MAIN(TestRemindersGui)
#include "test_reminders_gui.moc"
