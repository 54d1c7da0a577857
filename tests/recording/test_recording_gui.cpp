// Recording in the real application, in a real window under X, against the
// bundled server: R on a programme row of the live screen schedules it and
// marks the row; R in the live player records the channel with a red dot,
// the elapsed time and the size, and R again stops it with a file that
// ffprobe reads.
#include "blocs/content/content_bloc.h"
#include "channels/channels_controller.h"
#include "main/app_main.h"
#include "qt_window_shell.h"
#include "recording/recording_service.h"
#include "repositories/settings/settings_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/service_registry.h"
#include "shared/widgets/dialogs.h"
#include "support/local_server.h"
#include "support/window_capture.h"
#include "views/app/app_context.h"
#include "views/app/app_controller.h"
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace nv;

// Runs one application instance for all the tests: initTestCase starts it against the bundled
// server and cleanupTestCase takes it down. The tests act as a user would, with keys and clicks,
// then poll by object name for the visible result, because the interface and the recordings change
// asynchronously. Qt Test runs the slots in declaration order in the same window, so a test
// inherits the page and the schedules its predecessor left. Results are checked twice, on screen
// and in the RecordingService behind it.
class TestRecordingGui : public QObject {
    Q_OBJECT

private:
    // Declared before the shell so that it is destroyed after it: the addresses written to .env
    // point at this server for as long as the application runs.
    std::unique_ptr<test::LocalServer> m_server;
    std::unique_ptr<QtWindowShell> m_shell;
    QTemporaryDir m_home;
    QTemporaryDir m_folder;
    // Toast texts in order of arrival. A test clears the list before its key press, so index 0 is
    // the answer to that key.
    QStringList m_toasts;

    // The accessors below all start from qmlEngine(), so they can be used only after
    // startApplication and before releaseEngine.
    AppContext* context() const { return AppContext::of(qmlEngine()); }
    AppController* app() const { return context()->app(); }
    RecordingService* recordings() const { return context()->services().recordings; }
    QQuickWindow* window() const { return nv::test::appWindow(qmlEngine()); }

    // Collected anew on each call, because pages and rows come and go while the tests run; the
    // pointers should not be kept across events.
    QList<QObject*> all() const
    {
        QSet<QObject*> seen;
        QList<QObject*> out;
        nv::test::collectObjects(window(), seen, out);
        return out;
    }
    // isVisible() is also false when a parent is hidden, so an item on a hidden page does not
    // match. The result is null rather than a failure, which lets callers poll it.
    QQuickItem* visibleItem(const QString& name) const
    {
        for (QObject* o : all())
            if (auto* i = qobject_cast<QQuickItem*>(o); i && o->objectName() == name && i->isVisible())
                return i;
        return nullptr;
    }
    void clickNamed(const QString& name)
    {
        QQuickItem* item = nullptr;
        // The assignment sits inside the macro so that each retry looks the item up again. On
        // timeout the macro returns from clickNamed alone; the caller carries on and must check
        // the outcome itself.
        QTRY_VERIFY2_WITH_TIMEOUT((item = visibleItem(name)), qPrintable(name), 10000);
        nv::test::clickAtRest(item);
    }
    void key(Qt::Key k) { QTest::keyClick(window(), k); }
    QQuickItem* currentPage() const
    {
        QQuickItem* slot = visibleItem(QStringLiteral("pageSlot"));
        return slot ? slot->property("currentItem").value<QQuickItem*>() : nullptr;
    }
    // False, not a crash, while there is no visible page slot or no current item, so it can be
    // polled during a page change.
    bool onPage(const char* name) const { return currentPage() && currentPage()->objectName() == QLatin1String(name); }

    void writeEnv()
    {
        // Needs the server to be up, since its addresses go into the text, and has to happen
        // before startApplication. Truncating removes the addresses of an earlier run.
        QFile env(QCoreApplication::applicationDirPath() + QStringLiteral("/.env"));
        QVERIFY(env.open(QIODevice::WriteOnly | QIODevice::Truncate));
        env.write(QStringLiteral("API_URL=%1\nTMDB_KEY=%2\nAPP_VERSION=1.0.0\nTMDB_API_URL=%3\nTMDB_IMAGE_URL=%4\n")
                      .arg(m_server->apiUrl(), QString::fromLatin1(test::LocalServer::kTmdbKey),
                           m_server->tmdbApiUrl(), m_server->tmdbImageUrl())
                      .toUtf8());
    }

    // The live screen on a channel that opens without the PIN and has at
    // least one programme to come.
    ChannelsController* openLive()
    {
        // The second test usually finds this page already open and then skips the menu.
        if (!onPage("channelsScreen")) {
            clickNamed(QStringLiteral("menuEntry_live_tv"));
            // qWaitFor is used here because the QTRY macros return without a value on failure,
            // which a function returning a pointer cannot do.
            if (!QTest::qWaitFor([this] { return onPage("channelsScreen"); }, 10000))
                return nullptr;
        }
        auto* live = currentPage()->findChild<ChannelsController*>();
        // Two rows are needed because the tests take row 1 as the next programme. The null check
        // comes first, as the lambda dereferences the pointer.
        if (!live || !QTest::qWaitFor([live] { return live->hasChannel() && live->programs()->count() >= 2; }, 30000))
            return nullptr;
        return live;
    }

private slots:
    void initTestCase()
    {
        prepareProcess();
        QVERIFY(m_home.isValid());
        QVERIFY(m_folder.isValid());
        // Set before the application starts, so that its cache and data go to the temporary
        // directory and not to the user's own.
        qputenv("XDG_CACHE_HOME", (m_home.path() + QStringLiteral("/cache")).toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toUtf8());
        qputenv("LANG", "en_US.UTF-8");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");  // never the desktop's own bus
        m_server = std::make_unique<test::LocalServer>();
        QVERIFY2(m_server->isRunning(), m_server->log().constData());
        writeEnv();
        m_shell = std::make_unique<QtWindowShell>();
        // startApplication is a coroutine; waitFor keeps the event loop turning until it ends with
        // its exit code, where 0 means it started.
        QCOMPARE(QCoro::waitFor(startApplication(*m_shell)), 0);
        QVERIFY(window());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        // A handler that does nothing, so a request to exit cannot end the test process.
        app()->setExitHandler([](int) {});
        QTRY_VERIFY_WITH_TIMEOUT(visibleItem(QStringLiteral("homeScreen")), 60000);
        // Both screens can be visible during the change, so the home screen alone does not show
        // that the splash has gone.
        QTRY_VERIFY_WITH_TIMEOUT(!visibleItem(QStringLiteral("splashScreen")), 10000);
        QVERIFY(recordings());
        // Set before any test records; the second test checks that its file lies under this path.
        context()->settings()->setValue(SettingsRepository::Setting::RecordingFolder, m_folder.path());
        connect(Dialogs::instance(), &Dialogs::toastRequested, this,
                [this](const QString& message) { m_toasts << message; });
    }

    void cleanupTestCase()
    {
        // The order matters: the QML objects go first because they can reach the services, then
        // the services, and last the shell the application was started with.
        nv::test::releaseEngine(qmlEngine());
        ServiceRegistry::instance().reset();
        m_shell.reset();
    }

    // R on a programme row schedules it (the one to come and the one on
    // air), says so, and the row shows the record mark.
    void programmeRowRecordedByR()
    {
        ChannelsController* live = openLive();
        QVERIFY(live);
        // Polled because the scheduler may still be null when the page is ready; the lines below
        // dereference it unchecked.
        QTRY_VERIFY_WITH_TIMEOUT(recordings()->scheduler(), 10000);
        const QString channelId = live->channelId();
        const ProgramPtr later = live->programs()->programs().at(1);
        QVERIFY(later->startSeconds() > QDateTime::currentSecsSinceEpoch());
        // Inside the margin before its start a schedule records at once, which
        // is another path than this test's (the guide's programmes change
        // every half hour, so this window comes round at any time of day).
        if (later->startSeconds() - QDateTime::currentSecsSinceEpoch() < 5 * 60)
            QSKIP("the next programme starts within the recording margin");
        // Makes sure the mark seen later comes from the key press.
        QVERIFY(!live->programs()->index(1).data(ProgramListModel::RecordScheduledRole).toBool());

        QTest::mouseMove(window(), QPoint(window()->width() / 2, 8));
        QQuickItem* rows = nullptr;
        QTRY_VERIFY((rows = visibleItem(QStringLiteral("programList"))));
        QQuickItem* channels = visibleItem(QStringLiteral("channelList"));
        QVERIFY(channels);
        // The focus goes from the channel list to the programme list, then down from row 0 to row
        // 1. Each step is waited for, since a key sent too early would reach the wrong list.
        channels->forceActiveFocus();
        QTRY_VERIFY(channels->hasActiveFocus());
        key(Qt::Key_Right);
        QTRY_VERIFY(rows->hasActiveFocus());
        key(Qt::Key_Down);
        QTRY_COMPARE(rows->property("currentIndex").toInt(), 1);
        m_toasts.clear();
        key(Qt::Key_R);

        // Returns a copy, so the schedule found stays usable after the scheduler's list changes.
        // An empty id means nothing matched.
        auto scheduledAt = [this, channelId](qint64 start) {
            for (const RecordingSchedule& s : recordings()->scheduler()->schedules())
                if (s.isPending() && s.channelId == channelId && s.start == start)
                    return s;
            return RecordingSchedule{};
        };
        QTRY_VERIFY(!scheduledAt(later->startSeconds()).id.isEmpty());
        const RecordingSchedule s = scheduledAt(later->startSeconds());
        // The schedule keeps the programme's own times and holds the margins apart: a programme
        // from 20:00 to 21:00 is recorded from 19:58 to 21:05.
        QCOMPARE(s.stop, later->stopSeconds());
        // The programme list carries titles in base64, while the schedule stores the decoded text.
        QCOMPARE(s.title, UtilRepository::decodeBase64(later->title().toString()));
        QCOMPARE(s.channelName, live->channelName());
        QCOMPARE(s.marginBeforeSeconds, 2 * 60);
        QCOMPARE(s.marginAfterSeconds, 5 * 60);
        QTRY_COMPARE(m_toasts.value(0), qtTrId("recording_scheduled"));
        // The row is looked up again on each retry, as its delegate may be replaced when the model
        // changes.
        QTRY_VERIFY(visibleItem(QStringLiteral("programRow1"))
                    && visibleItem(QStringLiteral("programRow1"))
                           ->findChild<QQuickItem*>(QStringLiteral("programRecordMark"))
                           ->isVisible());
        QCOMPARE(recordings()->scheduler()->schedules().size(), 1);

        // Asked again: the same schedule, not a second one.
        key(Qt::Key_R);
        // The second toast proves that the key was handled. Without this wait the count below
        // would pass before anything had happened.
        QTRY_COMPARE(m_toasts.size(), 2);
        QCOMPARE(recordings()->scheduler()->schedules().size(), 1);

        // Cancelling must clear the mark, and it leaves no pending recording behind for the next
        // test.
        recordings()->scheduler()->cancel(s.id);
        QTRY_VERIFY(!visibleItem(QStringLiteral("programRow1"))
                         ->findChild<QQuickItem*>(QStringLiteral("programRecordMark"))
                         ->isVisible());
    }

    // In the live player (full window), R records: the red dot, the elapsed
    // time and the size show; R again stops, and the file plays.
    void recordNowInTheLivePlayer()
    {
        ChannelsController* live = openLive();
        QVERIFY(live);
        const QString channelId = live->channelId();
        // A click on the playing preview: the whole window.
        live->previewClicked();
        QTRY_VERIFY_WITH_TIMEOUT(live->fullScreen(), 10000);
        QCOMPARE(live->channelId(), channelId);
        QTest::mouseMove(window(), QPoint(window()->width() / 2, 8));
        QQuickItem* overlay = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((overlay = visibleItem(QStringLiteral("channelOverlay"))), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(visibleItem(QStringLiteral("recordNowBadge")), 30000);
        // The baseline: no elapsed time is shown before R is pressed.
        QVERIFY(!visibleItem(QStringLiteral("recordElapsed")));

        key(Qt::Key_R);
        QString id;
        // The id is kept from the poll because it is needed after the recording has stopped, to
        // find its schedule.
        QTRY_VERIFY_WITH_TIMEOUT(!(id = recordings()->activeRecordingOf(channelId)).isEmpty(), 10000);
        // recorder(id) is null when no recording runs under that id, so it is tested before use.
        // Waiting for 102400 bytes gives ffprobe something to read later.
        QTRY_VERIFY_WITH_TIMEOUT(recordings()->scheduler()->recorder(id)
                                     && recordings()->scheduler()->recorder(id)->bytesWritten() > 100 * 1024,
                                 30000);
        QQuickItem* dot = visibleItem(QStringLiteral("recordDot"));
        QVERIFY(dot);
        QCOMPARE(dot->property("color").value<QColor>(), QColor(QStringLiteral("#E53935")));
        QQuickItem* elapsed = nullptr;
        QQuickItem* size = nullptr;
        // A colon tells a formatted time such as 0:05 from a label that is still empty.
        QTRY_VERIFY_WITH_TIMEOUT((elapsed = visibleItem(QStringLiteral("recordElapsed")))
                                     && elapsed->property("text").toString().contains(QLatin1Char(':')),
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT((size = visibleItem(QStringLiteral("recordSize")))
                                     && !size->property("text").toString().isEmpty(),
                                 10000);

        key(Qt::Key_R);
        // Stopping takes time. The status and the file are read only once the recorder is gone.
        QTRY_VERIFY_WITH_TIMEOUT(!recordings()->scheduler()->recorder(id), 30000);
        QTRY_VERIFY(!visibleItem(QStringLiteral("recordElapsed")));
        const auto done = recordings()->scheduler()->schedule(id);
        QVERIFY(done);
        QCOMPARE(done->status, RecordingSchedule::Status::Done);
        QVERIFY(done->filePath.startsWith(m_folder.path()));
        QVERIFY(QFileInfo(done->filePath).size() > 100 * 1024);
        QProcess probe;
        probe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), done->filePath});
        // Also false if ffprobe could not be started, so a machine without it fails here and not
        // on the exit code.
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
    }
};

// Supplies main() with the application object. The moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestRecordingGui)
#include "test_recording_gui.moc"
