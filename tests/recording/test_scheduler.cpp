// Scheduled recordings on a hand-driven clock and ticker (no real-time
// waits for the schedule), real stores on disk, a real guide database and
// real recordings of the bundled server's live stream.
#include "../guide/guide_fixtures.h"
#include "guide/guide_service.h"
#include "recording/recording_scheduler.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_values.h"
#include "shared/utils/ticker.h"
#include "support/local_server.h"
#include <QCoroTask>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace nv;
using nv::test::LocalServer;
using Status = RecordingSchedule::Status;
using Kind = RecordingScheduler::Notice::Kind;

namespace {

// Tests the scheduler's decisions by jumping time: a test sets clock, then calls ticker.fire() so
// that the scheduler looks at the new time. The recordings this starts are real transfers, so
// their data and their end are waited for in real time. make() builds a scheduler that the test
// must still start(), and restart() drops scheduler and storage and reopens the same files. The
// last test hands the store to a separate command-line process, which lives on the real clock.
constexpr qint64 kT0 = 1798000000;  // the tests' clock starts here
// Also passed to the command-line program as --playlist, so that both processes open the same data
// store.
const QString kPlaylist = QStringLiteral("p1");

// ffprobe prints one line per packet, so the newlines are the count: 25 packets give 25. A failed
// or unfinished probe gives -1, which fails a check such as "more than 20".
int packets(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                        QStringLiteral("packet=pts_time"), QStringLiteral("-of"),
                                        QStringLiteral("csv=p=0"), path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return -1;
    return int(p.readAllStandardOutput().count('\n'));
}

class SchedulerTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so server, directory and clock start afresh.
    // storagePath is global and must be set before openStore().
    void SetUp() override
    {
        ASSERT_TRUE(server.isRunning());
        ASSERT_TRUE(dir.isValid());
        appValues().storagePath = dir.filePath(QStringLiteral("store"));
        folder = dir.filePath(QStringLiteral("recordings"));
        openStore();
    }
    // Call it with storage already reset. The assignment builds the new repository before it
    // destroys the old one, whose locks would still be held. An ASSERT here leaves this helper
    // alone, not the calling test.
    void openStore()
    {
        storage = std::make_unique<StorageRepository>();
        ASSERT_TRUE(QCoro::waitFor(storage->initCoreStorage()));
        ASSERT_TRUE(QCoro::waitFor(storage->initDataStroage(kPlaylist)));
    }
    // A restart: the scheduler and the stores go, new ones read the files.
    void restart()
    {
        // The scheduler works on the storage, so it goes first. The flush puts pending writes on
        // disk before the files are opened again.
        scheduler.reset();
        storage->flush();
        storage.reset();
        openStore();
    }
    // Does not start the scheduler, so that a test can still add a guide or move the clock first.
    RecordingScheduler& make(int concurrency = 2)
    {
        scheduler = std::make_unique<RecordingScheduler>(RecordingScheduleStore(*storage));
        // Reads the fixture's field on each call, so assigning to clock is enough to move the
        // time.
        scheduler->setClock([this] { return clock; });
        scheduler->setTicker(&ticker);
        scheduler->setStallTimeoutMs(3000);
        // The concurrency is captured by value because the scheduler asks for the policy after
        // make() has returned.
        scheduler->setPolicy([this, concurrency] {
            RecordingPolicy p;
            p.concurrency = concurrency;
            p.folder = folder;
            return p;
        });
        return *scheduler;
    }
    RecordingSource live() const { return {server.baseUrl() + QStringLiteral("/media/live/live-a.ts"), {}, {}, {}}; }
    // Waits (on the recorder's own signals) until a running recording has data.
    bool recordsData(const QString& id)
    {
        // False at once when nothing is recording under this id. The wait keeps the raw pointer,
        // so the recording must not end meanwhile.
        StreamRecorder* r = scheduler->recorder(id);
        return r && QTest::qWaitFor([r] { return r->bytesWritten() > 50 * 1024; }, 30000);
    }
    // Also true for a recording that never began, so callers check the status as well.
    bool finishes(const QString& id)
    {
        return QTest::qWaitFor([&] { return !scheduler->recorder(id); }, 30000);
    }
    QList<Kind> kinds() const
    {
        QList<Kind> out;
        for (const auto& n : scheduler->notices())
            out.append(n.kind);
        return out;
    }

    LocalServer server;
    QTemporaryDir dir;
    QString folder;
    // Declared before the scheduler and therefore destroyed after it, as the scheduler's store
    // refers to this object.
    std::unique_ptr<StorageRepository> storage;
    std::unique_ptr<RecordingScheduler> scheduler;
    ManualTicker ticker;
    qint64 clock = kT0;
};

TEST_F(SchedulerTest, RecordsTheProgrammeWithItsMarginsAndSurvivesARestart)
{
    make().start();
    // With 2 minutes before and 5 after, the recording window is kT0 + 480 to kT0 + 1500. The
    // slash in the channel name is there for the file name check below.
    const auto added = scheduler->scheduleProgramme(QStringLiteral("7"), QStringLiteral("News/24"), live(),
                                                    QStringLiteral("Evening"), kT0 + 600, kT0 + 1200);
    ASSERT_FALSE(added.id.isEmpty());
    EXPECT_TRUE(added.notRecording.isEmpty());

    restart();
    make().start();
    ASSERT_EQ(scheduler->schedules().size(), 1);
    EXPECT_EQ(scheduler->schedules().first().title, QStringLiteral("Evening"));
    EXPECT_EQ(scheduler->schedules().first().status, Status::Scheduled);

    // 600 - 121 = 479, one second short of the window; the next tick, at 480, is the first that
    // may record.
    clock = kT0 + 600 - 121;  // just before the 2 minutes of margin
    ticker.fire();
    EXPECT_EQ(scheduler->runningCount(), 0);
    clock = kT0 + 600 - 120;
    ticker.fire();
    ASSERT_EQ(scheduler->schedule(added.id)->status, Status::Recording);
    ASSERT_TRUE(recordsData(added.id));
    const QString file = scheduler->schedule(added.id)->filePath;
    EXPECT_TRUE(file.startsWith(folder));
    // The slash has become an underscore, so the channel name cannot add a directory level.
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith(QStringLiteral("News_24 - Evening - ")));

    // 1200 + 299 = 1499 is still inside the window, while 1500 ends it: the start second belongs
    // to the window and the end second does not.
    clock = kT0 + 1200 + 299;  // the 5 minutes after still record
    ticker.fire();
    EXPECT_TRUE(scheduler->recorder(added.id)->isActive());
    clock = kT0 + 1200 + 300;
    ticker.fire();
    ASSERT_TRUE(finishes(added.id));
    EXPECT_EQ(scheduler->schedule(added.id)->status, Status::Done);
    EXPECT_GT(packets(file), 20);
    // Compared as a whole list, so an extra or misplaced notice fails too.
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::Started, Kind::Finished}));
}

TEST_F(SchedulerTest, AStartMissedWhileClosedBeginsAtOnceOrIsReported)
{
    make().start();
    // At kT0 + 3600 this one is still on air until 7200, while the one below ended at 1300, or
    // 1600 with its margin.
    const QString onAir = scheduler->scheduleProgramme(QStringLiteral("1"), QStringLiteral("One"), live(),
                                                       QStringLiteral("Long film"), kT0 + 1000, kT0 + 7200).id;
    const QString over = scheduler->scheduleProgramme(QStringLiteral("2"), QStringLiteral("Two"), live(),
                                                      QStringLiteral("Short news"), kT0 + 1000, kT0 + 1300).id;
    EXPECT_EQ(scheduler->runningCount(), 0);
    restart();
    // Moved between restart() and start(), with no tick afterwards: start() itself has to deal
    // with the missed starts.
    clock = kT0 + 3600;  // the program was closed over both starts
    make().start();
    EXPECT_EQ(scheduler->schedule(onAir)->status, Status::Recording);
    EXPECT_EQ(scheduler->schedule(over)->status, Status::Missed);
    EXPECT_TRUE(kinds().contains(Kind::Missed));
    ASSERT_TRUE(recordsData(onAir));
}

TEST_F(SchedulerTest, BeyondTheConcurrencyTheUserIsToldWhichWillNotRecord)
{
    make(1).start();
    const auto first = scheduler->scheduleProgramme(QStringLiteral("1"), QStringLiteral("One"), live(),
                                                    QStringLiteral("Match"), kT0 + 600, kT0 + 3600);
    EXPECT_TRUE(first.notRecording.isEmpty());
    // With the margins the windows are 480 to 3900 and 1080 to 3300. They overlap and one
    // recording is allowed, so the later start loses and its own id is returned.
    const auto second = scheduler->scheduleProgramme(QStringLiteral("2"), QStringLiteral("Two"), live(),
                                                     QStringLiteral("Film"), kT0 + 1200, kT0 + 3000);
    EXPECT_EQ(second.notRecording, QStringList{second.id});
    ASSERT_EQ(scheduler->notices().size(), 1);
    EXPECT_EQ(scheduler->notices().first().kind, Kind::NotRecorded);
    EXPECT_EQ(scheduler->notices().first().title, QStringLiteral("Film"));

    // The first tick since scheduling, with both starts already due, so a single pass has to pick
    // the earlier one and turn the other down.
    clock = kT0 + 1200;
    ticker.fire();
    EXPECT_EQ(scheduler->schedule(first.id)->status, Status::Recording);
    EXPECT_EQ(scheduler->schedule(second.id)->status, Status::NotRecorded);
    EXPECT_EQ(scheduler->runningCount(), 1);
    EXPECT_EQ(kinds().count(Kind::NotRecorded), 2);  // when scheduled, and at its start
    ASSERT_TRUE(recordsData(first.id));
}

TEST_F(SchedulerTest, AProgrammeTheGuideMovesIsFollowed)
{
    using namespace nv::guide;
    guide::GuideService guide;
    ASSERT_TRUE(guide.openDatabase(dir.filePath(QStringLiteral("guide.db"))));
    guide.setClock([] { return kT0; });
    const QString xml = dir.filePath(QStringLiteral("guide.xml"));
    // Writes two half-hour programmes back to back from the given start and waits for the import.
    // The spy is created before refresh() so that the signal cannot be missed.
    auto importGuide = [&](qint64 start) {
        QFile f(xml);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(guide::test::xmltv(guide::test::channelXml("c7", {"Seven"})
                                   + guide::test::programmeXml({"c7", start, start + 1800, "Late show"})
                                   + guide::test::programmeXml({"c7", start + 1800, start + 3600, "Night news"})));
        f.close();
        PlaylistGuideInput in;
        in.channels = {{QStringLiteral("7"), QStringLiteral("Seven"), QStringLiteral("c7"), {}, {}}};
        in.sources = {xml};
        QSignalSpy done(&guide, &GuideService::importFinished);
        guide.refresh(in);
        EXPECT_TRUE(done.wait(30000));
    };
    importGuide(kT0 + 3600);
    // The guide is set before start(), so the scheduler has it from its first pass.
    make().setGuide([&guide](const QString& c, qint64 from, qint64 to) { return guide.programmes(c, from, to); });
    scheduler->start();
    const QString id = scheduler->scheduleProgramme(QStringLiteral("7"), QStringLiteral("Seven"), live(),
                                                    QStringLiteral("Late show"), kT0 + 3600, kT0 + 5400).id;
    // Channel and title stay the same and the times move by 1800 seconds; nothing is left in the
    // old slot at 3600.
    importGuide(kT0 + 5400);  // half an hour later
    ticker.fire();
    EXPECT_EQ(scheduler->schedule(id)->start, kT0 + 5400);
    EXPECT_EQ(scheduler->schedule(id)->stop, kT0 + 7200);
    EXPECT_TRUE(kinds().contains(Kind::Moved));

    // The old window would have opened at 3480, so a schedule that had not moved would be
    // recording by now. The new one opens at 5400 - 120 = 5280.
    clock = kT0 + 3600;  // the old start: nothing yet
    ticker.fire();
    EXPECT_EQ(scheduler->schedule(id)->status, Status::Scheduled);
    clock = kT0 + 5400 - 120;
    ticker.fire();
    EXPECT_EQ(scheduler->schedule(id)->status, Status::Recording);
    ASSERT_TRUE(recordsData(id));
}

TEST_F(SchedulerTest, KillDuringARecordingLeavesTheFileAndTheSchedule)
{
    // Real time, because the separate process started below cannot see the fixture's clock.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    make().start();
    const QString id = scheduler->scheduleProgramme(QStringLiteral("1"), QStringLiteral("One"), live(),
                                                    QStringLiteral("Marathon"), now + 1800, now + 3600).id;
    restart();
    scheduler.reset();
    storage->flush();
    storage.reset();  // the stores' locks go with it

    // The programme "starts" now for the headless scheduler: its start is
    // moved into the past through the store itself.
    {
        openStore();
        RecordingScheduleStore store(*storage);
        QList<RecordingSchedule> list = store.load();
        ASSERT_EQ(list.size(), 1);
        // The stop stays at now + 3600, so the programme is a minute in and far from over when the
        // process loads it.
        list[0].start = now - 60;
        store.save(list);
        storage->flush();
        // Released before the process starts, as it opens the same store.
        storage.reset();
    }
    QProcess cli;
    // Shared by both runs: with --run added the program records, without it the program prints the
    // schedules as JSON.
    const QStringList common{QStringLiteral("recordings"), QStringLiteral("--storage"), appValues().storagePath,
                             QStringLiteral("--playlist"), kPlaylist, QStringLiteral("--folder"), folder};
    cli.start(QStringLiteral(NV_BIN_DIR "/nuvarro-cli"), common + QStringList{QStringLiteral("--run")});
    ASSERT_TRUE(cli.waitForStarted());
    // Lists the directory anew on each call, so the size is current; 0 until a file exists.
    auto fileSize = [&] {
        const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.ts")}, QDir::Files);
        return files.isEmpty() ? qint64(0) : files.first().size();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return fileSize() > 300 * 1024; }, 60000)) << cli.readAllStandardError().constData();
    // A kill gives the process no chance to close the file or save a status, so what follows rests
    // on what it had already written.
    cli.kill();
    ASSERT_TRUE(cli.waitForFinished(10000));

    QProcess list;
    list.start(QStringLiteral(NV_BIN_DIR "/nuvarro-cli"), common);
    ASSERT_TRUE(list.waitForFinished(30000));
    ASSERT_EQ(list.exitCode(), 0) << list.readAllStandardError().constData();
    const QJsonObject out = QJsonDocument::fromJson(list.readAllStandardOutput()).object();
    const QJsonArray schedules = out.value(QStringLiteral("schedules")).toArray();
    ASSERT_EQ(schedules.size(), 1);
    const QJsonObject s = schedules.first().toObject();
    EXPECT_EQ(s.value(QStringLiteral("id")).toString(), id);
    // Still "recording", since the killed process could not store an end.
    EXPECT_EQ(s.value(QStringLiteral("status")).toString(), QStringLiteral("recording"));
    EXPECT_FALSE(QString::fromUtf8(QJsonDocument(out).toJson()).contains(QStringLiteral("/media/live")))
        << "stream addresses are never printed";
    const QString file = s.value(QStringLiteral("file")).toString();
    // A transport stream needs no index at its end, so a file cut off at any point can still be
    // read.
    EXPECT_GT(packets(file), 20);
    ASSERT_EQ(out.value(QStringLiteral("files")).toArray().size(), 1);

    // Started again after the programme ended: it is marked interrupted and keeps its file.
    openStore();
    // Well past the end of the window at now + 3600 + 300, so there is nothing left to resume.
    clock = now + 7200;
    make().start();
    EXPECT_EQ(scheduler->schedule(id)->status, Status::Interrupted);
    EXPECT_EQ(scheduler->schedule(id)->filePath, file);
    EXPECT_TRUE(QFile::exists(file));
}

}  // namespace
