// Stores written by another process that is killed or asked to terminate.
#include "repositories/storage/kv_store.h"
#include "storage_test_util.h"
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace nv;
using namespace nv::test;

namespace {

const QString kHelper = QStringLiteral(NV_BIN_DIR "/storage_helper");

// Mirrors the helper's stream of writes.
QString streamKey(int i) { return QStringLiteral("k%1").arg(i % 37); }
QString streamValue(int i) { return QString::number(i) + QString((i % 13) * 50, QLatin1Char('x')); }

bool waitForReady(QProcess& p)
{
    while (p.state() != QProcess::NotRunning) {
        if (p.canReadLine() && p.readLine().trimmed() == "ready")
            return true;
        p.waitForReadyRead(200);
    }
    return false;
}

}  // namespace

// Whenever the process dies, the file reopens to the state after some prefix
// of the writes: never a mix, never a write that was not made.
TEST(StorageProcesses, KilledDuringAStreamOfWritesReopensToAPrefix)
{
    for (int delayMs : {0, 15, 60, 250}) {
        SCOPED_TRACE(delayMs);
        QTemporaryDir tmp;
        const QString file = tmp.path() + "/stream.box";
        QProcess p;
        p.start(kHelper, {QStringLiteral("stream"), file, QStringLiteral("5000000")});
        ASSERT_TRUE(waitForReady(p)) << p.readAllStandardError().toStdString();
        QThread::msleep(delayMs);
        p.kill();  // SIGKILL
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);

        KvStore s;
        ASSERT_TRUE(s.openFile(file));
        const Contents got = contentsOf(s);
        int made = 0;  // writes that reached the file
        for (const auto& [key, value] : got)
            made = std::max(made, value.section(QLatin1Char('x'), 0, 0).toInt() + 1);
        EXPECT_GT(made, 100);
        Contents expected;
        for (int i = std::max(0, made - 37); i < made; ++i)
            expected[streamKey(i)] = streamValue(i);
        EXPECT_EQ(got, expected) << "after " << made << " writes";
    }
}

// A large value rewritten over and over is compacted by size again and again;
// a kill at any moment, in a compaction or between, loses nothing that was
// written before the last whole frame: the large value and the counter written
// after it always agree, and the small keys are all there.
TEST(StorageProcesses, KilledWhileLargeValuesAreCompactedLosesNothing)
{
    for (int delayMs : {0, 40, 150, 400}) {
        SCOPED_TRACE(delayMs);
        QTemporaryDir tmp;
        const QString file = tmp.path() + "/refresh.box";
        QProcess p;
        p.start(kHelper, {QStringLiteral("refresh"), file, QStringLiteral("100000")});
        ASSERT_TRUE(waitForReady(p)) << p.readAllStandardError().toStdString();
        QThread::msleep(delayMs);
        p.kill();  // SIGKILL
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);

        KvStore s;
        ASSERT_TRUE(s.openFile(file));
        EXPECT_FALSE(QFileInfo::exists(tmp.path() + "/refresh.boxc")) << "an unfinished compaction is removed";
        const QString big = s.value(QStringLiteral("catalogue"), QString());
        ASSERT_EQ(big.size(), 2 << 20);
        const int last = big.section(QLatin1Char('-'), 0, 0).toInt();
        EXPECT_GE(last, 3) << "the flushed writes are there";
        EXPECT_EQ(big, QString::number(last) + QLatin1Char('-')
                           + QString((2 << 20) - QString::number(last).size() - 1, QLatin1Char('c')));
        const int counter = s.value(QStringLiteral("counter"), QString()).toInt();
        EXPECT_TRUE(counter == last || counter == last - 1) << counter << " after value " << last;
        EXPECT_EQ(s.size(), 22);
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(s.value(QStringLiteral("small%1").arg(i), QString()), QString::number(i));
        EXPECT_LE(QFileInfo(file).size(), 3 * s.liveFileBytes() + (1 << 20));
    }
}

// SIGTERM quits the event loop, and quitting puts every pending write on disk,
// even one of 24 MB that was still being written.
TEST(StorageProcesses, SigtermFlushesPendingWrites)
{
    QTemporaryDir tmp;
    QProcess p;
    p.start(kHelper, {QStringLiteral("term"), tmp.path()});
    ASSERT_TRUE(waitForReady(p)) << p.readAllStandardError().toStdString();
    p.terminate();  // SIGTERM
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    KvStore s;
    ASSERT_TRUE(s.open(tmp.path(), QStringLiteral("vorlit-core-box")));
    EXPECT_FALSE(s.openReport().damaged);
    EXPECT_EQ(s.size(), 2002);
    EXPECT_EQ(s.value(QStringLiteral("key1999"), QString()), QStringLiteral("1999"));
    EXPECT_EQ(s.valueUtf8(QStringLiteral("big")).size(), 24 << 20);
    EXPECT_EQ(s.value(QStringLiteral("last"), QString()), QStringLiteral("written"));
}
