// The recording engine against the bundled server's paced live stream: real
// files, read back with ffprobe and decoded with ffmpeg.
#include "recording/recording_files.h"
#include "recording/stream_recorder.h"
#include "support/local_server.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>

using namespace nv;
using nv::test::LocalServer;

namespace {

// Checks how StreamRecorder, and the record command of nuvarro-cli, end a file: at the time limit,
// on a stop, after a lost connection, on a full disk and after a kill. RecorderTest gives each
// test its own server and folder, so requests and file names of one test do not reach another;
// RecorderLoss and RecorderKill add parameters to it. Most tests run a recorder through runToEnd,
// then compare its end state with the JSON sidecar and the server's request log, while probe and
// decodes judge the media itself.
const QString kLive = QStringLiteral("/media/live/live-a.ts");

// What ffprobe reads of a file: the time of its last packet and the number
// of packets (-1: unreadable). Read from the packets, since a Matroska file
// cut off by a kill has no duration in its header.
struct Probe {
    // The highest packet time in seconds, so a position in the stream and not a length counted
    // from the first packet. The default of -1 makes every "greater than" check fail for a file
    // that could not be read.
    double duration = -1;
    int packets = -1;
};

// Lets ffprobe print one time for each packet as plain CSV and keeps the highest time and the
// count.
Probe probe(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                        QStringLiteral("packet=pts_time"), QStringLiteral("-of"),
                                        QStringLiteral("csv=p=0"), path});
    // A timeout or a failing exit returns the defaults, -1 for both fields.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    Probe r;
    // From here on 0 means a readable file without packets, as distinct from -1.
    r.packets = 0;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        bool ok = false;
        // A line such as "1.480000," gives 1.48. Blank lines and packets without a time do not
        // parse as numbers and are skipped, so they are not counted either.
        const double t = line.split(',').first().trimmed().toDouble(&ok);
        if (!ok)
            continue;
        ++r.packets;
        // The largest value is taken, not the last one: packets of several streams are interleaved
        // and video can be stored out of display order, so times may step back.
        r.duration = std::max(r.duration, t);
    }
    return r;
}

// Whether ffmpeg decodes the whole file without an error.
bool decodes(const QString& path)
{
    QProcess p;
    // With -xerror ffmpeg stops and fails on an error instead of carrying on, and the null output
    // throws the decoded frames away.
    p.start(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-xerror"),
                                       QStringLiteral("-i"), path, QStringLiteral("-f"), QStringLiteral("null"),
                                       QStringLiteral("-")});
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A missing or unreadable sidecar gives an empty object. Its values then read as empty strings or
// arrays, which fail the comparisons in the tests.
QJsonObject sidecar(const QString& path)
{
    QFile f(RecordingFiles::sidecarPath(path));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Runs a recorder until it finishes.
bool runToEnd(StreamRecorder& recorder, int timeoutMs = 60000)
{
    // QSignalSpy::wait counts only signals that arrive while it is waiting. So finished has to
    // come after start() has returned, even when the recorder gives up at once.
    QSignalSpy done(&recorder, &StreamRecorder::finished);
    recorder.start();
    return done.wait(timeoutMs);
}

class RecorderTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on a running
    // server and a usable folder.
    void SetUp() override
    {
        ASSERT_TRUE(server.isRunning()) << server.log().constData();
        ASSERT_TRUE(dir.isValid());
    }
    // Reserving creates an empty file, so asking twice for one name gives two paths. A test that
    // needs the path again must keep the result.
    QString path(const QString& name) { return RecordingFiles::reserveUniquePath(dir.path(), name); }
    RecordingSource live() const { return {server.baseUrl() + kLive, {}, {}, {}}; }

    // Recorders are locals of the test bodies, so they are destroyed before the server and the
    // folder.
    LocalServer server;
    QTemporaryDir dir;
};

TEST_F(RecorderTest, RecordsWithTheChannelsAgentAndHeaders)
{
    RecordingSource source = live();
    // Agent and referrer have fields of their own and go out as User-Agent and Referer, while
    // headerLines holds whole "Name: value" lines.
    source.userAgent = QStringLiteral("ChannelAgent/2.0");
    source.referrer = QStringLiteral("http://127.0.0.1/ref/");
    source.headerLines = {QStringLiteral("Origin: http://127.0.0.1"), QStringLiteral("X-Token: a\r\nX-Evil: 1")};
    RecorderOptions options;
    // The recorder ends by itself after 2.5 seconds. The check for more than 2.0 seconds below
    // leaves room for the cut at either end.
    options.maxDurationMs = 2500;
    StreamRecorder recorder(source, path(QStringLiteral("plain.ts")), options);
    ASSERT_TRUE(runToEnd(recorder));
    EXPECT_EQ(recorder.end(), StreamRecorder::End::DurationReached) << recorder.errorText().toStdString();

    const Probe p = probe(recorder.filePath());
    EXPECT_GT(p.duration, 2.0);
    EXPECT_TRUE(decodes(recorder.filePath()));
    EXPECT_EQ(sidecar(recorder.filePath()).value(QStringLiteral("end")).toString(), QStringLiteral("duration"));

    const QJsonArray seen = server.requests(kLive);
    ASSERT_FALSE(seen.isEmpty());
    // The last request is inspected, so if the recorder had to reconnect, the headers of the new
    // connection are the ones checked.
    const QJsonObject headers = seen.last().toObject().value(QStringLiteral("headers")).toObject();
    EXPECT_EQ(headers.value(QStringLiteral("User-Agent")).toString(), QStringLiteral("ChannelAgent/2.0"));
    EXPECT_EQ(headers.value(QStringLiteral("Referer")).toString(), QStringLiteral("http://127.0.0.1/ref/"));
    EXPECT_EQ(headers.value(QStringLiteral("Origin")).toString(), QStringLiteral("http://127.0.0.1"));
    // A line break in a value never becomes a header of its own.
    EXPECT_FALSE(headers.contains(QStringLiteral("X-Evil")));
}

// A stall and a dropped connection both reconnect, append, and are logged;
// the file plays on past the gap, in both containers.
struct LossCase {
    // The name of the fault as the server knows it. The recorder's own word for the result is kept
    // apart, since "drop" is logged as "dropped".
    const char* mode;
    const char* reason;
    // The extension chooses the container, MPEG-TS or Matroska.
    const char* file;
};

class RecorderLoss : public RecorderTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(RecorderLoss, ReconnectsAndPlaysOnPastTheGap)
{
    const LossCase c = GetParam();
    // The fault strikes once, so the next connection gets an undisturbed stream. That is why
    // exactly one gap is expected below.
    ASSERT_TRUE(server.addFault({.path = kLive, .mode = QString::fromLatin1(c.mode), .after = 2, .times = 1}));
    RecorderOptions options;
    // The stall limit is well under the 6 second recording, which leaves time to notice the
    // silence, reconnect and record more.
    options.stallTimeoutMs = 1500;
    options.maxDurationMs = 6000;
    StreamRecorder recorder(live(), path(QString::fromLatin1(c.file)), options);
    QSignalSpy gaps(&recorder, &StreamRecorder::gapLogged);
    ASSERT_TRUE(runToEnd(recorder));
    EXPECT_EQ(recorder.end(), StreamRecorder::End::DurationReached) << recorder.errorText().toStdString();

    const QList<RecordingGap> logged = recorder.gaps();
    ASSERT_EQ(logged.size(), 1);
    EXPECT_EQ(logged.first().reason, QString::fromLatin1(c.reason));
    // A valid time here means that data came again and the gap was closed, not just opened.
    EXPECT_TRUE(logged.first().resumedAt.isValid());
    EXPECT_GE(server.requests(kLive).size(), 2);

    const Probe p = probe(recorder.filePath());
    // The file must run at least 1.5 seconds past the gap: for a gap at 2000 ms the last packet
    // has to lie beyond 3.5 seconds.
    EXPECT_GT(p.duration, logged.first().atMs / 1000.0 + 1.5) << "the file ends at the gap";
    EXPECT_TRUE(decodes(recorder.filePath()));

    const QJsonArray side = sidecar(recorder.filePath()).value(QStringLiteral("gaps")).toArray();
    ASSERT_EQ(side.size(), 1);
    EXPECT_EQ(side.first().toObject().value(QStringLiteral("reason")).toString(), QString::fromLatin1(c.reason));
    EXPECT_TRUE(side.first().toObject().contains(QStringLiteral("resumedAt")));
}

INSTANTIATE_TEST_SUITE_P(Faults, RecorderLoss,
                         ::testing::Values(LossCase{"stall", "stall", "stall.ts"}, LossCase{"drop", "dropped", "drop.ts"},
                                           LossCase{"stall", "stall", "stall.mkv"}));

TEST_F(RecorderTest, GivesUpAfterTheWatchdogsAttemptsAndLeavesNoEmptyFile)
{
    RecordingSource source{server.baseUrl() + QStringLiteral("/dead/live.ts"), {}, {}, {}};
    const QString file = path(QStringLiteral("dead.ts"));
    StreamRecorder recorder(source, file, {});
    ASSERT_TRUE(runToEnd(recorder));
    // OpenFailed is the end for a stream that never delivered anything.
    EXPECT_EQ(recorder.end(), StreamRecorder::End::OpenFailed);
    EXPECT_FALSE(recorder.errorText().isEmpty());
    // The first opening and three more.
    EXPECT_EQ(server.requests(QStringLiteral("/dead/live.ts")).size(), 4);
    // path() had already created the file to hold its name, so the recorder has to remove it, and
    // no sidecar may stay behind.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(QFile::exists(RecordingFiles::sidecarPath(file)));
}

TEST_F(RecorderTest, StopsCleanlyWhenTheDiskFillsUp)
{
    // The file system's reading stands in: plenty at first, then under the
    // minimum once the file holds some data.
    RecorderOptions options;
    options.minFreeBytes = 1024LL * 1024 * 1024;
    // Atomic, because the callback may be called from another thread than the one that sets the
    // pointer. It is declared before the recorder and so outlives it, which the capture by
    // reference needs.
    std::atomic<StreamRecorder*> watched{nullptr};
    options.freeSpace = [&watched](const QString&) -> qint64 {
        // Without a recorder, or up to 204800 bytes, 50 GiB are reported. After that it is 500
        // MiB, which is below the 1 GiB minimum set above.
        StreamRecorder* r = watched.load();
        return r && r->bytesWritten() > 200 * 1024 ? 500LL * 1024 * 1024 : 50LL * 1024 * 1024 * 1024;
    };
    // An upper limit only: if the disk check did not act, the recording would end as
    // DurationReached and the comparison below would fail.
    options.maxDurationMs = 30000;
    StreamRecorder recorder(live(), path(QStringLiteral("full.ts")), options);
    // Set before the start, so the callback can see the byte count from the first data on.
    watched = &recorder;
    ASSERT_TRUE(runToEnd(recorder));
    EXPECT_EQ(recorder.end(), StreamRecorder::End::DiskFull);
    EXPECT_GT(probe(recorder.filePath()).duration, 0.5);
    EXPECT_TRUE(decodes(recorder.filePath()));
    EXPECT_EQ(sidecar(recorder.filePath()).value(QStringLiteral("end")).toString(), QStringLiteral("disk-full"));
}

TEST_F(RecorderTest, DoesNotStartOnAFullDisk)
{
    RecorderOptions options;
    options.freeSpace = [](const QString&) -> qint64 { return 10; };
    const QString file = path(QStringLiteral("none.ts"));
    StreamRecorder recorder(live(), file, options);
    ASSERT_TRUE(runToEnd(recorder));
    EXPECT_EQ(recorder.end(), StreamRecorder::End::DiskFull);
    // No request at all shows that the space is checked before the stream is opened.
    EXPECT_TRUE(server.requests(kLive).isEmpty());
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(RecorderTest, StopEndsTheFileProperly)
{
    StreamRecorder recorder(live(), path(QStringLiteral("stopped.mkv")), {});
    QSignalSpy progress(&recorder, &StreamRecorder::progress);
    // Both spies are connected before the start so that no early signal is missed. runToEnd does
    // not fit here, as the stop has to come in the middle.
    QSignalSpy done(&recorder, &StreamRecorder::finished);
    recorder.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.durationMs() > 1500; }, 30000));
    // stop() only asks for the end; the file may be read once finished has arrived.
    recorder.stop();
    ASSERT_TRUE(done.wait(30000));
    EXPECT_EQ(recorder.end(), StreamRecorder::End::Stopped);
    EXPECT_FALSE(progress.isEmpty());
    EXPECT_GT(probe(recorder.filePath()).duration, 1.0);
    EXPECT_TRUE(decodes(recorder.filePath()));
}

// kill -9 of a process in the middle of a recording: what it wrote reads
// back to its last complete packet, in both containers.
class RecorderKill : public RecorderTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RecorderKill, LeavesAReadableFile)
{
    // The path is put together by hand, not reserved through path(). A reserved file would already
    // exist, and the command would then write to a numbered name instead of this one.
    const QString file = QDir(dir.path()).filePath(QString::fromLatin1(GetParam()));
    QProcess cli;
    // NV_BIN_DIR is a string literal macro that the compiler joins with the rest of the path.
    cli.start(QStringLiteral(NV_BIN_DIR "/nuvarro-cli"),
              {QStringLiteral("record"), server.baseUrl() + kLive, QStringLiteral("--seconds"), QStringLiteral("120"),
               QStringLiteral("--out"), file});
    ASSERT_TRUE(cli.waitForStarted());
    // Waits for more than 409600 bytes on disk. The wait lasts at most 60 seconds and the command
    // records for 120, so the kill comes before its normal end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(file).size() > 400 * 1024; }, 60000));
    cli.kill();  // SIGKILL
    ASSERT_TRUE(cli.waitForFinished(10000));
    EXPECT_EQ(cli.exitStatus(), QProcess::CrashExit);
    const Probe p = probe(file);
    EXPECT_GT(p.duration, 1.0);
    EXPECT_GT(p.packets, 20);
    // The sidecar written at the start says it was still recording.
    EXPECT_EQ(sidecar(file).value(QStringLiteral("end")).toString(), QStringLiteral("recording"));
}

INSTANTIATE_TEST_SUITE_P(Containers, RecorderKill, ::testing::Values("killed.ts", "killed.mkv"));

TEST_F(RecorderTest, CliPrintsTheResultAndNeverOverwrites)
{
    const QString file = QDir(dir.path()).filePath(QStringLiteral("cli.ts"));
    {
        // The inner block closes the file before the command starts, so its content is on disk by
        // then.
        QFile existing(file);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
    }
    QProcess cli;
    cli.start(QStringLiteral(NV_BIN_DIR "/nuvarro-cli"),
              {QStringLiteral("record"), server.baseUrl() + kLive, QStringLiteral("--seconds"), QStringLiteral("2"),
               QStringLiteral("--out"), file, QStringLiteral("--user-agent"), QStringLiteral("CliAgent/1")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().constData();
    const QJsonObject out = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    const QString written = QDir(dir.path()).filePath(QStringLiteral("cli (2).ts"));
    // The printed path can differ from the one given with --out, so a caller has to take the file
    // name from this output.
    EXPECT_EQ(out.value(QStringLiteral("file")).toString(), written);
    EXPECT_EQ(out.value(QStringLiteral("end")).toString(), QStringLiteral("duration"));
    EXPECT_GT(out.value(QStringLiteral("bytes")).toInteger(), 0);
    EXPECT_TRUE(out.value(QStringLiteral("gaps")).isArray());
    QFile existing(file);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("keep me"));
    EXPECT_GT(probe(written).duration, 1.0);
    EXPECT_EQ(server.requests(kLive).last().toObject().value(QStringLiteral("headers")).toObject()
                  .value(QStringLiteral("User-Agent")).toString(),
              QStringLiteral("CliAgent/1"));
}

}  // namespace
