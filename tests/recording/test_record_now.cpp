// Record now from a live player: the recording reads the player's channel on
// its own connection, goes on while the player switches channels, and stops
// on the second toggle with a file that plays.
#include "channels/channel_player_controller.h"
#include "recording/recording_service.h"
#include "recordings/record_now_controller.h"
#include "repositories/settings/settings_repository.h"
#include "support/local_server.h"
#include "support/screen_repositories.h"
#include "views/app/app_context.h"
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace nv;

class TestRecordNow : public QObject {
    Q_OBJECT
private slots:
    void recordsWhileTheUserSwitchesChannels()
    {
        test::LocalServer server;
        QVERIFY(server.isRunning());
        test::ScreenRepositories repos;
        QVERIFY(repos.ready());
        QVERIFY(QCoro::waitFor(repos.storage.initDataStroage(QStringLiteral("rec"))));
        QTemporaryDir folder;
        SettingsRepository settings(repos.storage);
        settings.setValue(SettingsRepository::Setting::RecordingFolder, folder.path());
        RecordingService recordings(repos.storage, &settings, nullptr);
        AppServices services = repos.services();
        services.settings = &settings;
        services.recordings = &recordings;
        AppContext context(services);
        appValues().isM3uPlaylist = true;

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
        const QString id = recordings.activeRecordingOf(QStringLiteral("11"));
        QVERIFY(!id.isEmpty());
        StreamRecorder* recorder = scheduler->recorder(id);
        QVERIFY(recorder);
        QTRY_VERIFY_WITH_TIMEOUT(recorder->bytesWritten() > 100 * 1024, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!record.sizeText().isEmpty(), 10000);
        QVERIFY(!record.elapsedText().isEmpty());

        // Another channel: this one does not record, the first goes on.
        player.setChannel(channel("12", "Twelve", "live-b.ts"));
        QVERIFY(!record.isRecording());
        QVERIFY(scheduler->recorder(id));
        player.setChannel(channel("11", "Eleven: News", "live-a.ts"));
        QVERIFY(record.isRecording());

        record.toggle();
        QTRY_VERIFY_WITH_TIMEOUT(!scheduler->recorder(id), 30000);
        QVERIFY(!record.isRecording());
        const auto done = scheduler->schedule(id);
        QVERIFY(done);
        QCOMPARE(done->status, RecordingSchedule::Status::Done);
        QVERIFY(done->filePath.startsWith(folder.path()));
        QVERIFY(QFileInfo(done->filePath).fileName().startsWith(QStringLiteral("Eleven_ News - ")));

        QProcess probe;
        probe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), done->filePath});
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(server.requests(QStringLiteral("/media/live/live-a.ts")).size(), 1);
    }

    void elapsedText()
    {
        QCOMPARE(RecordNowController::elapsedFor(0), QStringLiteral("0:00"));
        QCOMPARE(RecordNowController::elapsedFor(75), QStringLiteral("1:15"));
        QCOMPARE(RecordNowController::elapsedFor(3 * 3600 + 61), QStringLiteral("3:01:01"));
    }
};

QTEST_MAIN(TestRecordNow)
#include "test_record_now.moc"
