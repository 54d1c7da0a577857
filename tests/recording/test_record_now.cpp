// Record now from a live player: the recording reads the player's channel on
// its own connection, goes on while the player switches channels, and stops
// on the second toggle with a file that plays.
#include "channels/channel_player_controller.h"
#include "guide/guide_importer.h"
#include "guide/guide_service.h"
#include "guide_fixtures.h"
#include "recording/recording_service.h"
#include "recordings/record_now_controller.h"
#include "recordings/recordings_controller.h"
#include "repositories/player/player_repository.h"
#include "shared/widgets/dialogs.h"
#include <QAbstractItemModelTester>
#include "repositories/settings/settings_repository.h"
#include "support/local_server.h"
#include "support/screen_repositories.h"
#include "views/app/app_context.h"
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace nv;

// Drives real recordings through the record button's controller, the recording service with its
// scheduler, and the recordings list, against a local server. The three long tests build the same
// stack in the same order: server, repositories, opened storage, settings with a temporary folder,
// then the service, the AppServices that point to it and the AppContext, and controllers last. All
// of these are locals destroyed in reverse, so the controllers go before the context and services
// they use. A recording is followed by its id, and every stop is polled for because the recorder
// ends some time after the call. The last two slots check text formatting alone.
class TestRecordNow : public QObject {
    Q_OBJECT
private slots:
    void recordsWhileTheUserSwitchesChannels()
    {
        test::LocalServer server;
        QVERIFY(server.isRunning());
        test::ScreenRepositories repos;
        QVERIFY(repos.ready());
        // The coroutine is waited for to its end, since the settings and the recording service
        // below are both built on this storage.
        QVERIFY(QCoro::waitFor(repos.storage.initDataStroage(QStringLiteral("rec"))));
        QTemporaryDir folder;
        SettingsRepository settings(repos.storage);
        settings.setValue(SettingsRepository::Setting::RecordingFolder, folder.path());
        RecordingService recordings(repos.storage, &settings, nullptr);
        AppServices services = repos.services();
        services.settings = &settings;
        services.recordings = &recordings;
        AppContext context(services);
        // This flag is reached through a free function, not through the context, so each test that
        // gives the player playlist channels sets it itself.
        appValues().isM3uPlaylist = true;

        // Each call makes a new channel object. Going back to channel 11 below therefore passes a
        // different object with the same values, and the running recording has to be recognised by
        // those values, not by the pointer.
        auto channel = [&](const char* id, const char* name, const char* file) {
            ChannelModel::Values v;
            v.id = QString::fromLatin1(id);
            v.name = QString::fromUtf8(name);
            v.m3uUrl = server.baseUrl() + QStringLiteral("/media/live/") + QLatin1String(file);
            return ChannelRef(ChannelModel::create(v));
        };
        ChannelPlayerController player;
        player.setContext(&context);
        player.setChannel(channel("11", "Eleven: News", "live-a.ts"));
        RecordNowController record;
        record.setPlayer(&player);
        QVERIFY(record.isAvailable());
        QVERIFY(!record.isRecording());

        record.toggle();
        QVERIFY(record.isRecording());
        RecordingScheduler* scheduler = recordings.scheduler();
        QVERIFY(scheduler);
        // The lookup goes from channel id to recording id. The recording id is kept because it
        // stays valid while the player shows another channel, and after the recording has ended.
        const QString id = recordings.activeRecordingOf(QStringLiteral("11"));
        QVERIFY(!id.isEmpty());
        StreamRecorder* recorder = scheduler->recorder(id);
        QVERIFY(recorder);
        // More than 102400 bytes must arrive first, so the channel switch below happens in the
        // middle of a recording that really receives data.
        QTRY_VERIFY_WITH_TIMEOUT(recorder->bytesWritten() > 100 * 1024, 30000);
        // The controller's text is polled separately, as it need not change at the same moment as
        // the recorder's own byte count.
        QTRY_VERIFY_WITH_TIMEOUT(!record.sizeText().isEmpty(), 10000);
        QVERIFY(!record.elapsedText().isEmpty());

        // Another channel: this one does not record, the first goes on.
        player.setChannel(channel("12", "Twelve", "live-b.ts"));
        QVERIFY(!record.isRecording());
        QVERIFY(scheduler->recorder(id));
        player.setChannel(channel("11", "Eleven: News", "live-a.ts"));
        QVERIFY(record.isRecording());

        record.toggle();
        // The scheduler returns null for the recorder once the recording is over, so the recorder
        // pointer taken earlier is not used again. The Done status and the file path are read only
        // after this point.
        QTRY_VERIFY_WITH_TIMEOUT(!scheduler->recorder(id), 30000);
        QVERIFY(!record.isRecording());
        const auto done = scheduler->schedule(id);
        QVERIFY(done);
        QCOMPARE(done->status, RecordingSchedule::Status::Done);
        QVERIFY(done->filePath.startsWith(folder.path()));
        // The colon may not stand in a file name and becomes an underscore, so "Eleven: News"
        // turns into "Eleven_ News". The rest of the name holds the start time and is left out of
        // the comparison.
        QVERIFY(QFileInfo(done->filePath).fileName().startsWith(QStringLiteral("Eleven_ News - ")));

        QProcess probe;
        probe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), done->filePath});
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
        // One request in the whole test means the recorder opened the stream once, and that
        // switching away and back caused no second connection.
        QCOMPARE(server.requests(QStringLiteral("/media/live/live-a.ts")).size(), 1);
    }

    // With "this programme" chosen, Record now on a live channel stops at the
    // end of the programme the guide has on air; without it, only on the
    // second press.
    void recordNowStopsAtTheProgrammeEnd()
    {
        test::LocalServer server;
        QVERIFY(server.isRunning());
        test::ScreenRepositories repos;
        QVERIFY(repos.ready());
        QVERIFY(QCoro::waitFor(repos.storage.initDataStroage(QStringLiteral("rec3"))));
        QTemporaryDir folder;
        SettingsRepository settings(repos.storage);
        settings.setValue(SettingsRepository::Setting::RecordingFolder, folder.path());

        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // The programme began ten minutes ago and has an hour left, so it stays on air for the
        // whole test and its end can be compared exactly.
        const qint64 end = now + 3600;
        QByteArray body = guide::test::channelXml("x", {"Twenty-one"});
        body += guide::test::programmeXml({"x", now - 600, end, "Evening News"});
        guide::PlaylistGuideInput in;
        // The playlist channel has id 21 while the guide file calls it "x". The third argument
        // ties the two together, which is why the programme stored under "x" can be asked for as
        // "21" below.
        in.channels = {guide::test::channel(QStringLiteral("21"), QStringLiteral("Twenty-one"), QStringLiteral("x"))};
        const QString file = folder.filePath(QStringLiteral("g.xml"));
        QVERIFY(guide::test::writeFile(file, guide::test::xmltv(body)));
        in.sources = {file};
        const QString db = folder.filePath(QStringLiteral("guide.sqlite"));
        guide::GuideImporter importer(db, in, guide::ImportWindow{now, 7, 7});
        // The import has to run as begin, importFile, finish, and the guide service opens the
        // database only after finish has reported success.
        QVERIFY(importer.begin());
        importer.importFile(file, file);
        QVERIFY(importer.finish().ok);
        guide::GuideService guideService;
        QVERIFY(guideService.openDatabase(db));
        // This makes sure the guide has a programme on air. Without it, the title and stop time
        // compared in the loop would have no source.
        QVERIFY(guideService.onAir(QStringLiteral("21"), now));

        // The guide is handed to the recording service directly, besides its place in AppServices.
        // The other tests pass null here and record without programme data.
        RecordingService recordings(repos.storage, &settings, &guideService);
        AppServices services = repos.services();
        services.settings = &settings;
        services.recordings = &recordings;
        services.guide = &guideService;
        AppContext context(services);
        appValues().isM3uPlaylist = true;

        ChannelModel::Values v;
        v.id = QStringLiteral("21");
        v.name = QStringLiteral("Twenty-one");
        v.m3uUrl = server.baseUrl() + QStringLiteral("/media/live/live-a.ts");
        ChannelPlayerController player;
        player.setContext(&context);
        player.setChannel(ChannelRef(ChannelModel::create(v)));
        RecordNowController record;
        record.setPlayer(&player);
        QVERIFY(record.isAvailable());

        // The setting changes between two recordings made by the same objects, so it has to take
        // effect at the next toggle. The open-ended case runs first, then the one that ends with
        // the programme.
        for (const bool toEnd : {false, true}) {
            settings.setRecordNowToProgrammeEnd(toEnd);
            record.toggle();
            QVERIFY(record.isRecording());
            const QString id = recordings.activeRecordingOf(QStringLiteral("21"));
            QVERIFY(!id.isEmpty());
            const auto s = recordings.scheduler()->schedule(id);
            QVERIFY(s);
            QCOMPARE(s->title, QStringLiteral("Evening News"));
            // A stop of 0 stands for no planned end. With toEnd false both values are 0 and only
            // the second toggle ends the recording; with toEnd true both equal now + 3600. The
            // title comes from the guide in either case.
            QCOMPARE(s->stop, toEnd ? end : qint64(0));
            QCOMPARE(s->windowEnd(), toEnd ? end : qint64(0));
            record.toggle();
            // The recorder must be gone before the next round, whose first toggle has to start a
            // new recording on the same channel.
            QTRY_VERIFY_WITH_TIMEOUT(!recordings.scheduler()->recorder(id), 30000);
        }
    }

    // The Recordings screen over real entries: a finished recording, a
    // schedule and a running one; delete asks first, cancel drops the schedule.
    void recordingsScreenActions()
    {
        test::LocalServer server;
        QVERIFY(server.isRunning());
        test::ScreenRepositories repos;
        QVERIFY(repos.ready());
        QVERIFY(QCoro::waitFor(repos.storage.initDataStroage(QStringLiteral("rec2"))));
        QTemporaryDir folder;
        SettingsRepository settings(repos.storage);
        settings.setValue(SettingsRepository::Setting::RecordingFolder, folder.path());
        RecordingService recordings(repos.storage, &settings, nullptr);
        DesktopLinks links({});
        AppServices services = repos.services();
        services.settings = &settings;
        services.recordings = &recordings;
        services.links = &links;
        AppContext context(services);
        RecordingScheduler* scheduler = recordings.scheduler();
        QVERIFY(scheduler);

        // Only the address is filled in. All three entries use this one source, so they differ
        // just in channel, title and state.
        const RecordingSource live{server.baseUrl() + QStringLiteral("/media/live/live-a.ts"), {}, {}, {}};
        const QString done = scheduler->recordNow(QStringLiteral("1"), QStringLiteral("One"), live, QStringLiteral("Done show"));
        // The recorder is tested for null before its bytes are read, as this condition is
        // evaluated again and again. More than 51200 bytes gives the finished entry a size to show
        // and a file to play.
        QTRY_VERIFY_WITH_TIMEOUT(scheduler->recorder(done) && scheduler->recorder(done)->bytesWritten() > 50 * 1024, 30000);
        scheduler->stopRecording(done);
        QTRY_VERIFY_WITH_TIMEOUT(!scheduler->recorder(done), 30000);
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // It starts in two hours and lasts 30 minutes, so it is still waiting when the test ends.
        const QString planned = scheduler->scheduleProgramme(QStringLiteral("2"), QStringLiteral("Two"), live,
                                                             QStringLiteral("Later"), now + 7200, now + 9000).id;
        const QString running = scheduler->recordNow(QStringLiteral("3"), QStringLiteral("Three"), live, QStringLiteral("Now"));

        RecordingsController screen;
        // The tester is attached before the context is set, so it also watches the rows arrive,
        // and later the delete and the cancel. In this mode a broken model rule counts as a test
        // failure.
        QAbstractItemModelTester tester(screen.recordings(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        screen.setContext(&context);
        RecordingListModel* model = screen.recordings();
        QCOMPARE(model->rowCount(), 3);
        // Running first, then waiting, then finished.
        QCOMPARE(model->data(model->index(0), RecordingListModel::IdRole).toString(), running);
        QCOMPARE(model->data(model->index(1), RecordingListModel::IdRole).toString(), planned);
        QCOMPARE(model->data(model->index(2), RecordingListModel::IdRole).toString(), done);
        QVERIFY(model->data(model->index(2), RecordingListModel::CanPlayRole).toBool());
        QVERIFY(!model->data(model->index(2), RecordingListModel::SizeRole).toString().isEmpty());
        QVERIFY(model->data(model->index(1), RecordingListModel::CanCancelRole).toBool());
        // The running entry offers no delete; it has to be stopped first.
        QVERIFY(!model->data(model->index(0), RecordingListModel::CanDeleteRole).toBool());

        // A folder is shown; a file never is.
        const QString file = scheduler->schedule(done)->filePath;
        QVERIFY(!links.openFolder(file));
        // A relative path is turned down too, since the folder it means would depend on the
        // working directory.
        QVERIFY(!links.openFolder(QStringLiteral("relative/folder")));

        // The resume position the movie player keeps for the file.
        repos.storage.saveListData(PlayerRepository::CONTINUE_MOVIES_KEY,
                                   {RecordingsController::contentId(done) + QStringLiteral("-0.4")});
        // A stored entry is the content id, a dash and the fraction watched, so the text ending in
        // "-0.4" reads back as 0.4.
        QCOMPARE(screen.resumeFraction(done), 0.4);

        // Delete asks first; No keeps the file.
        const int dialog = screen.askDelete(2);
        QVERIFY(dialog > 0);
        QVERIFY(Dialogs::instance()->isOpen(dialog));
        Dialogs::instance()->answerNo(dialog);
        QVERIFY(QFile::exists(file));
        // The first dialog has been answered, so a new one is needed to say yes.
        const int again = screen.askDelete(2);
        Dialogs::instance()->answerYes(again);
        // Only the media file is polled for. The sidecar, the schedule entry and the resume
        // position are checked right after it, so they must be gone by the time the file is.
        QTRY_VERIFY(!QFile::exists(file));
        QVERIFY(!QFile::exists(RecordingFiles::sidecarPath(file)));
        QVERIFY(!scheduler->schedule(done));
        for (const QString& e : repos.storage.getListData(PlayerRepository::CONTINUE_MOVIES_KEY))
            QVERIFY(!e.startsWith(RecordingsController::contentId(done)));

        // The deleted entry was the last row, so the waiting schedule is still row 1. After the
        // cancel only the running recording is left.
        screen.cancel(1);  // the schedule
        QVERIFY(!scheduler->schedule(planned));
        QCOMPARE(model->rowCount(), 1);
        // The last recording is ended and waited for before the service and the temporary folder
        // are destroyed.
        scheduler->stopRecording(running);
        QTRY_VERIFY_WITH_TIMEOUT(!scheduler->recorder(running), 30000);
    }

    // Only the end of the Started text is compared, which leaves the wording before the title
    // free. A Moved notice gives an empty text even though it carries a title.
    void noticeTexts()
    {
        using Kind = RecordingScheduler::Notice::Kind;
        QVERIFY(RecordingsController::noticeText({Kind::Started, {}, QStringLiteral("One"), QStringLiteral("Film")})
                    .endsWith(QStringLiteral(" · Film")));
        QVERIFY(RecordingsController::noticeText({Kind::Moved, {}, {}, QStringLiteral("Film")}).isEmpty());
    }

    // Below an hour the minutes are not padded: 75 seconds give 1:15. From an hour on they take
    // two digits: 10861 seconds are 3 hours, 1 minute and 1 second, so 3:01:01.
    void elapsedText()
    {
        QCOMPARE(RecordNowController::elapsedFor(0), QStringLiteral("0:00"));
        QCOMPARE(RecordNowController::elapsedFor(75), QStringLiteral("1:15"));
        QCOMPARE(RecordNowController::elapsedFor(3 * 3600 + 61), QStringLiteral("3:01:01"));
    }
};

// The test class has Q_OBJECT and is declared in a .cpp, so its generated moc code must be
// included after it; the build fails without that.
QTEST_MAIN(TestRecordNow)
#include "test_record_now.moc"
