// nuvarro-cli store dump/set/delete against real store files.
#include "repositories/storage/kv_store.h"
#include "storage_test_util.h"
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nv;
using namespace nv::test;

namespace {

// Runs nuvarro-cli as a child process and compares its exit status, its output and the files it
// leaves behind. The cli helper puts "store" before the arguments and gathers the result here. The
// tests expect 0 for success, 1 for an operation that failed, 2 for a dump without a file and 3
// for a dump of a damaged file.
struct CliRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

CliRun cli(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(NV_BIN_DIR "/nuvarro-cli"), QStringList{QStringLiteral("store")} + args);
    p.waitForFinished(60000);
    // A crash becomes -1, a status no test expects, so it cannot pass for an exit code.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

QJsonObject json(const QByteArray& out) { return QJsonDocument::fromJson(out).object(); }

}  // namespace

TEST(StoreCli, SetDeleteAndDumpGoThroughTheStore)
{
    QTemporaryDir tmp;
    // The directory "new" does not exist, so the first set has to create it.
    const QString file = tmp.path() + "/new/vorlit-core-box.box";
    EXPECT_EQ(cli({"set", file, "lock-code", "1234"}).status, 0);
    EXPECT_EQ(cli({"set", file, "language-code", "Ελληνικά"}).status, 0);
    EXPECT_EQ(cli({"set", file, "gone", "x"}).status, 0);
    EXPECT_EQ(cli({"delete", file, "gone"}).status, 0);
    // A key of 256 characters is refused, and the dump below shows that nothing of it was stored.
    EXPECT_EQ(cli({"set", file, QString(256, QLatin1Char('k')), "x"}).status, 1);

    const CliRun dump = cli({"dump", file});
    EXPECT_EQ(dump.status, 0) << dump.err.toStdString();
    EXPECT_EQ(dump.out, QByteArray("{\"language-code\":\"Ελληνικά\",\"lock-code\":\"1234\"}\n"));

    KvStore s;
    ASSERT_TRUE(s.openFile(file));
    EXPECT_EQ(s.value(QStringLiteral("lock-code"), QString()), QStringLiteral("1234"));
    // The store is locked while open here: the tool waits, then gives up.
    EXPECT_EQ(cli({"set", file, "k", "v"}).status, 1);
}

TEST(StoreCli, DumpOfADamagedFileLeavesItAlone)
{
    QTemporaryDir tmp;
    const QString file = tmp.path() + "/d.box";
    {
        KvStore s;
        ASSERT_TRUE(s.openFile(file));
        s.put(QStringLiteral("a"), QStringLiteral("1"));
        s.put(QStringLiteral("b"), QStringLiteral("2"));
    }
    const QByteArray intact = readBytes(file);
    // The length is given because the bytes include zeros, at which a plain C string would end.
    const QByteArray damaged = intact + QByteArray("\x30\x00\x00\x00garbage", 11);
    writeBytes(file, damaged);
    // Removes the lock file that may remain from the store above, so the listing below shows
    // whether dump made one.
    QFile::remove(tmp.path() + "/d.lock");

    const CliRun dump = cli({"dump", file});
    EXPECT_EQ(dump.status, 3);
    EXPECT_EQ(json(dump.out), (QJsonObject{{"a", "1"}, {"b", "2"}}));
    // The reported offset is where the intact part ends and the added tail begins.
    EXPECT_TRUE(dump.err.contains("at byte " + QByteArray::number(intact.size()))) << dump.err.toStdString();
    // Nothing was written: same bytes, no lock file, no copy of the tail.
    EXPECT_EQ(readBytes(file), damaged);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{QStringLiteral("d.box")});

    EXPECT_EQ(cli({"dump", tmp.path() + "/missing.box"}).status, 1);
    EXPECT_EQ(cli({"dump"}).status, 2);

    // set repairs the file the way the player would.
    EXPECT_EQ(cli({"set", file, "c", "3"}).status, 0);
    // The status is now 0 instead of 3, and the repair has left one file that damagedFiles finds.
    EXPECT_EQ(cli({"dump", file}).status, 0);
    EXPECT_EQ(damagedFiles(tmp.path()).size(), 1);
}
