// The store on real files: recovery, compaction, failed writes, locking.
#include "repositories/storage/kv_format.h"
#include "repositories/storage/kv_store.h"
#include "storage_test_util.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace nv;
using namespace nv::test;

namespace {

// Gives each test an empty directory, in which the store named t lives as t.box.
class KvStoreTest : public ::testing::Test {
protected:
    QString dir() const { return m_tmp.path(); }
    QString path(const QString& name = QStringLiteral("t")) const { return dir() + QLatin1Char('/') + name + ".box"; }

    // Writes `ops` through a store and returns the file it leaves.
    QByteArray writeThroughStore(const std::vector<Op>& ops)
    {
        // Appends to whatever the file already holds, so a second call in one test returns the
        // earlier frames too. The checks are EXPECT because gtest's ASSERT cannot be used in a
        // function that returns a value.
        KvStore s;
        EXPECT_TRUE(s.open(dir(), QStringLiteral("t")));
        for (const Op& op : ops) {
            if (op.value)
                EXPECT_TRUE(s.put(op.key, *op.value));
            else
                EXPECT_TRUE(s.remove(op.key));
        }
        // Flushed before the close so that a failed write shows up in a return value.
        EXPECT_TRUE(s.flush());
        s.close();
        return readBytes(path());
    }

    // The loops below expect exactly one side file per damaged store, so each pass has to clear
    // away its own.
    void removeDamagedCopies()
    {
        for (const QString& f : damagedFiles(dir()))
            QFile::remove(dir() + QLatin1Char('/') + f);
    }

    QTemporaryDir m_tmp;
};

// The bytes the present values take as frames: what a compacted file holds.
qint64 liveFrameBytes(const KvStore& s)
{
    qint64 n = 0;
    for (const QString& key : s.keys())
        n += kv::putFrameLength(key.toUtf8().size(), s.valueUtf8(key).size());
    return n;
}

// Covers a non-ASCII key and value, a deletion, a key written again after it, and an empty value.
// The few outdated frames are far below the compaction limit, so the file keeps one frame per
// operation and can be compared with replay().
const std::vector<Op> kSample = {
    {QStringLiteral("a"), QStringLiteral("1")},
    {QStringLiteral("ключ"), QStringLiteral("значение ✓")},
    {QStringLiteral("a"), std::nullopt},
    {QStringLiteral("b"), QString(24, QLatin1Char('b'))},
    {QStringLiteral("a"), QStringLiteral("2")},
    {QStringLiteral("c"), QString()},
};

}  // namespace

TEST_F(KvStoreTest, WritesReachTheFileInOrderAndReopen)
{
    const QByteArray bytes = writeThroughStore(kSample);
    const auto ends = frameEnds(bytes);
    ASSERT_EQ(ends.size(), kSample.size());
    EXPECT_EQ(ends.back(), bytes.size());

    KvStore s;
    ASSERT_TRUE(s.open(dir(), QStringLiteral("T")));  // the name is not case sensitive
    EXPECT_EQ(contentsOf(s), replay(kSample, kSample.size()));
    EXPECT_FALSE(s.openReport().damaged);
    // The second argument is returned only for a key that is not in the store.
    EXPECT_EQ(s.value(QStringLiteral("missing"), QStringLiteral("dflt")), QStringLiteral("dflt"));
    EXPECT_EQ(s.valueUtf8(QStringLiteral("ключ")), QStringLiteral("значение ✓").toUtf8());
}

// Every possible cut of the file reopens to exactly the frames before the
// cut, and the cut bytes are kept beside the store.
TEST_F(KvStoreTest, TruncationAtEveryOffsetKeepsTheIntactPrefix)
{
    const QByteArray bytes = writeThroughStore(kSample);
    const auto ends = frameEnds(bytes);
    for (qsizetype cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        writeBytes(path(), bytes.left(cut));
        // Counts the frames that end at or before the cut. The first frame is 17 bytes, so a cut
        // at 20 gives one whole frame, an intactEnd of 17 and 3 bytes for the side file.
        size_t whole = 0;
        while (whole < ends.size() && ends[whole] <= cut)
            ++whole;
        const qsizetype intactEnd = whole ? ends[whole - 1] : 0;
        {
            // The inner block closes the store before the file is read back and cut anew.
            KvStore s;
            ASSERT_TRUE(s.openFile(path()));
            EXPECT_EQ(contentsOf(s), replay(kSample, whole));
            // A cut exactly between two frames, or at 0, leaves a valid shorter file, which must
            // not be reported as damage.
            EXPECT_EQ(s.openReport().damaged, cut > intactEnd);
        }
        EXPECT_EQ(readBytes(path()), bytes.left(intactEnd));
        const QStringList side = damagedFiles(dir());
        if (cut > intactEnd) {
            ASSERT_EQ(side.size(), 1);
            EXPECT_TRUE(side.first().startsWith(QStringLiteral("t.box.damaged-")));
            EXPECT_EQ(readBytes(dir() + QLatin1Char('/') + side.first()), bytes.mid(intactEnd, cut - intactEnd));
        } else {
            EXPECT_TRUE(side.isEmpty());
        }
        removeDamagedCopies();
    }
}

// Every single-bit flip is caught by the reader; the store repairs the file
// to the frames before the damaged one (one flipped bit per byte is opened
// for real, as each repair syncs the disk).
TEST_F(KvStoreTest, SingleBitFlipsKeepTheFramesBeforeTheDamage)
{
    const QByteArray bytes = writeThroughStore(kSample);
    const auto ends = frameEnds(bytes);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Finds the frame that holds byte i. The loop needs no bound, because the last end equals
        // the file size and i is below it.
        size_t frame = 0;
        while (ends[frame] <= i)
            ++frame;
        const qsizetype intactEnd = frame ? ends[frame - 1] : 0;
        for (int bit = 0; bit < 8; ++bit) {
            SCOPED_TRACE(testing::Message() << "byte " << i << " bit " << bit);
            QByteArray flipped = bytes;
            flipped[i] = char(flipped[i] ^ (1 << bit));
            // No callback is needed here; the result alone carries the offset and the frame count.
            const kv::ScanResult scan =
                kv::scanFrames(std::string_view(flipped.constData(), size_t(flipped.size())), nullptr);
            EXPECT_EQ(scan.validEnd, intactEnd);
            EXPECT_EQ(scan.frames, qsizetype(frame));
            // Byte 0 is opened with bit 0, byte 1 with bit 1 and so on, so the opened cases still
            // pass through all eight bit positions.
            if (bit != i % 8)
                continue;
            writeBytes(path(), flipped);
            {
                KvStore s;
                ASSERT_TRUE(s.openFile(path()));
                EXPECT_EQ(contentsOf(s), replay(kSample, frame));
                EXPECT_EQ(s.openReport().damageOffset, intactEnd);
            }
            EXPECT_EQ(readBytes(path()).size(), intactEnd);
            const QStringList side = damagedFiles(dir());
            ASSERT_EQ(side.size(), 1);
            // A bad first frame keeps the whole file.
            EXPECT_EQ(readBytes(dir() + QLatin1Char('/') + side.first()), flipped.mid(intactEnd));
            removeDamagedCopies();
        }
    }
}

TEST_F(KvStoreTest, ZeroFilledTailIsCutAndKept)
{
    const QByteArray bytes = writeThroughStore(kSample);
    // A run of zeros reads as a frame of length 0, which is too short to be one, so the whole tail
    // is damage.
    writeBytes(path(), bytes + QByteArray(4096, '\0'));
    KvStore s;
    ASSERT_TRUE(s.openFile(path()));
    EXPECT_EQ(contentsOf(s), replay(kSample, kSample.size()));
    EXPECT_EQ(s.openReport().damageOffset, bytes.size());
    // The report names the side file, so it can be found without searching the directory.
    EXPECT_EQ(readBytes(s.openReport().sideFile), QByteArray(4096, '\0'));
    // Writing after the repair appends right after the last good frame.
    ASSERT_TRUE(s.put(QStringLiteral("after"), QStringLiteral("repair")));
    ASSERT_TRUE(s.flush());
    s.close();
    KvStore again;
    ASSERT_TRUE(again.openFile(path()));
    EXPECT_FALSE(again.openReport().damaged);
    EXPECT_EQ(again.value(QStringLiteral("after"), QString()), QStringLiteral("repair"));
}

TEST_F(KvStoreTest, FrameWithRightChecksumButUnreadableContentIsDamage)
{
    QByteArray bytes = writeThroughStore({{QStringLiteral("x"), QStringLiteral("1")}});
    const qsizetype good = bytes.size();
    bytes += rawFrame(QByteArray("\x01\x01k\x09", 4) + le32(1) + "v");
    // This second call appends y after x, and mid(good) cuts out the frame of y alone. The bytes
    // are then put together as x, bad frame, y and written over the file.
    bytes += writeThroughStore({{QStringLiteral("y"), QStringLiteral("2")}}).mid(good);
    writeBytes(path(), bytes);
    KvStore s;
    ASSERT_TRUE(s.openFile(path()));
    EXPECT_EQ(contentsOf(s), (Contents{{QStringLiteral("x"), QStringLiteral("1")}}));
    EXPECT_EQ(s.openReport().damageOffset, good);
    // The frame of y is intact but lies behind the damage, so it goes to the side file and not
    // into the store.
    EXPECT_EQ(readBytes(s.openReport().sideFile), bytes.mid(good));
}

TEST_F(KvStoreTest, SixtyTwoWritesOfOneKeyCompactToOneFrame)
{
    KvStore s;
    ASSERT_TRUE(s.open(dir(), QStringLiteral("t")));
    for (int i = 1; i <= 61; ++i)
        s.put(QStringLiteral("k"), QString::number(i));
    ASSERT_TRUE(s.flush());
    // 61 writes leave 60 outdated frames, which is not yet more than 60, so nothing is compacted.
    EXPECT_EQ(frameEnds(readBytes(path())).size(), 61u);
    // The 62nd write makes 61 outdated frames and so triggers the compaction.
    s.put(QStringLiteral("k"), QStringLiteral("62"));
    ASSERT_TRUE(s.flush());
    const QByteArray bytes = readBytes(path());
    EXPECT_EQ(frameEnds(bytes).size(), 1u);
    // One key byte and the two bytes of "62", 18 bytes with the frame's own 15.
    EXPECT_EQ(bytes.size(), kv::putFrameLength(1, 2));
    EXPECT_FALSE(QFileInfo::exists(dir() + "/t.boxc"));
    EXPECT_EQ(s.obsoleteFrames(), 0);
    // Later writes append to the compacted file.
    s.put(QStringLiteral("j"), QStringLiteral("after"));
    // There is no flush after the last put, so close() itself has to write what is pending.
    s.close();
    KvStore again;
    ASSERT_TRUE(again.open(dir(), QStringLiteral("t")));
    EXPECT_EQ(contentsOf(again), (Contents{{QStringLiteral("k"), QStringLiteral("62")},
                                           {QStringLiteral("j"), QStringLiteral("after")}}));
}

// A catalogue cache of a few megabytes refreshed again and again, beside the
// small keys of personal lists: the file stays within twice the live frames
// plus 1 MiB after every write, well before 60 frames are obsolete, and every
// value survives the compactions.
TEST_F(KvStoreTest, LargeValueRefreshedManyTimesStaysWithinTwiceItsLiveSize)
{
    constexpr qint64 kFloor = 1 << 20;
    KvStore s;
    ASSERT_TRUE(s.open(dir(), QStringLiteral("t")));
    for (int i = 0; i < 20; ++i)
        s.put(QStringLiteral("watched-%1").arg(i), QString::number(i * 7));
    qint64 largest = 0;
    for (int day = 0; day < 12; ++day) {
        SCOPED_TRACE(day);
        s.put(QStringLiteral("saved-movies"), QString(3 << 20, QChar(u'a' + day)));
        s.put(QStringLiteral("saved-series"), QString(512 << 10, QChar(u'A' + day)));
        s.put(QStringLiteral("watched-%1").arg(day), QStringLiteral("day %1").arg(day));
        ASSERT_TRUE(s.flush());
        const qint64 file = QFileInfo(path()).size();
        const qint64 live = liveFrameBytes(s);
        largest = std::max(largest, file);
        EXPECT_LE(file, 2 * live + kFloor) << file << " bytes for " << live << " live";
        EXPECT_EQ(s.liveFileBytes(), live);
        EXPECT_EQ(s.liveFileBytes() + s.obsoleteFileBytes(), file);
    }
    EXPECT_LT(largest, 10 << 20) << "twelve refreshes would be 42 MB without compaction";
    s.close();
    KvStore again;
    ASSERT_TRUE(again.open(dir(), QStringLiteral("t")));
    EXPECT_FALSE(again.openReport().damaged);
    EXPECT_EQ(again.value(QStringLiteral("saved-movies"), QString()), QString(3 << 20, QChar(u'a' + 11)));
    EXPECT_EQ(again.value(QStringLiteral("saved-series"), QString()), QString(512 << 10, QChar(u'A' + 11)));
    EXPECT_EQ(again.value(QStringLiteral("watched-11"), QString()), QStringLiteral("day 11"));
    EXPECT_EQ(again.value(QStringLiteral("watched-15"), QString()), QStringLiteral("105"));
    EXPECT_EQ(again.size(), 22);
}

// A store file written before compaction went by size, grown to many times
// its live size: it opens as it is, and its first write compacts it.
TEST_F(KvStoreTest, GrownFileFromEarlierRunsIsCompactedByTheNextWrite)
{
    QByteArray bytes;
    kv::appendPutFrame(bytes, "lock-code", "1234");
    for (int day = 0; day < 9; ++day)
        kv::appendPutFrame(bytes, "saved-channels", QByteArray(2 << 20, char('a' + day)));
    writeBytes(path(), bytes);
    KvStore s;
    ASSERT_TRUE(s.open(dir(), QStringLiteral("t")));
    EXPECT_FALSE(s.openReport().damaged);
    EXPECT_EQ(s.obsoleteFrames(), 8);
    EXPECT_EQ(s.liveFileBytes(), liveFrameBytes(s));
    EXPECT_EQ(s.liveFileBytes() + s.obsoleteFileBytes(), bytes.size());
    s.put(QStringLiteral("watched-channels"), QStringLiteral("7"));
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(QFileInfo(path()).size(), liveFrameBytes(s));
    EXPECT_FALSE(QFileInfo::exists(dir() + "/t.boxc"));
    s.close();
    KvStore again;
    ASSERT_TRUE(again.open(dir(), QStringLiteral("t")));
    EXPECT_EQ(again.valueUtf8(QStringLiteral("saved-channels")), QByteArray(2 << 20, 'i'));
    EXPECT_EQ(again.value(QStringLiteral("lock-code"), QString()), QStringLiteral("1234"));
    EXPECT_EQ(again.value(QStringLiteral("watched-channels"), QString()), QStringLiteral("7"));
}

// Small stores are compacted by the count of obsolete frames alone: the size
// rule leaves alone a store whose obsolete bytes stay below 1 MiB.
TEST_F(KvStoreTest, SmallStoresAreNotRewrittenBySize)
{
    KvStore s;
    ASSERT_TRUE(s.open(dir(), QStringLiteral("t")));
    for (int i = 0; i < 40; ++i)
        s.put(QStringLiteral("k"), QString(20000, QChar(u'a' + i % 26)));
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(frameEnds(readBytes(path())).size(), 40u) << "40 frames of 20 kB: 780 kB obsolete";
    EXPECT_EQ(s.obsoleteFrames(), 39);
}

TEST_F(KvStoreTest, CompactsWhenNoLiveKeyIsLeft)
{
    KvStore s;
    ASSERT_TRUE(s.open(dir(), QStringLiteral("t")));
    for (int i = 0; i < 61; ++i)
        s.put(QStringLiteral("k"), QString::number(i));
    // Deleting the last key pushes the count over the limit. The deletion frame is dropped as
    // well, since no older frame is left for it to cancel, and the file ends up empty.
    s.remove(QStringLiteral("k"));
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(readBytes(path()).size(), 0);
}

TEST_F(KvStoreTest, CompactionKeepsLiveFramesInFileOrder)
{
    KvStore s;
    ASSERT_TRUE(s.open(dir(), QStringLiteral("t")));
    std::vector<Op> ops;
    for (int i = 0; i < 400; ++i)
        ops.push_back({QStringLiteral("key%1").arg(i), QString::number(i)});
    // Rewrites key0, key3 and so on up to key207, each once, so every rewrite makes one more frame
    // outdated. The 61st is the first above both limits, 60 and 15 % of 400, which is also 60.
    for (int i = 0; i < 70; ++i)  // 70 > 60 and > 15 % of 400
        ops.push_back({QStringLiteral("key%1").arg(i * 3), QStringLiteral("again%1").arg(i)});
    ops.push_back({QStringLiteral("key5"), std::nullopt});
    for (const Op& op : ops)
        op.value ? s.put(op.key, *op.value) : s.remove(op.key);
    ASSERT_TRUE(s.flush());
    const QByteArray bytes = readBytes(path());
    std::vector<std::string> order;
    kv::scanFrames(std::string_view(bytes.constData(), size_t(bytes.size())),
                   [&](const kv::FrameView& f) { order.emplace_back(f.key); });
    // Compaction ran after the 61st rewrite; what came later was appended.
    ASSERT_EQ(order.size(), 400u + 9u + 1u);
    std::vector<std::string> expected;
    // First come the keys not rewritten before the compaction. key183 to key207 are among them:
    // their old frames stay in place and their new ones follow in the second loop.
    for (int i = 0; i < 400; ++i) {
        if (i % 3 == 0 && i / 3 < 61)
            continue;  // rewritten before compaction: now after the untouched keys
        expected.push_back("key" + std::to_string(i));
    }
    for (int i = 0; i < 70; ++i)
        expected.push_back("key" + std::to_string(i * 3));
    // A deletion is a frame with a key too, so key5 appears twice: once as its old value and once
    // here.
    expected.push_back("key5");
    EXPECT_EQ(order, expected);
    s.close();
    KvStore again;
    ASSERT_TRUE(again.open(dir(), QStringLiteral("t")));
    EXPECT_EQ(contentsOf(again), replay(ops, ops.size()));
}

TEST_F(KvStoreTest, KeysOverTwoHundredFiftyFiveBytesAreRefused)
{
    KvStore s;
    ASSERT_TRUE(s.open(dir(), QStringLiteral("t")));
    // The limit counts UTF-8 bytes, not characters. U+00E9 takes two, so 127 of them and an x make
    // 255, while 128 make 256.
    const QString longest = QString(127, QChar(0x00E9)) + QLatin1Char('x');  // 255 UTF-8 bytes
    const QString tooLong = QString(128, QChar(0x00E9));                      // 256
    EXPECT_TRUE(s.put(longest, QStringLiteral("ok")));
    EXPECT_FALSE(s.put(tooLong, QStringLiteral("no")));
    // Removal is refused as well, since a deletion frame would have to hold the same key.
    EXPECT_FALSE(s.remove(tooLong));
    EXPECT_FALSE(s.contains(tooLong));
    s.close();
    KvStore again;
    ASSERT_TRUE(again.open(dir(), QStringLiteral("t")));
    EXPECT_EQ(contentsOf(again), (Contents{{longest, QStringLiteral("ok")}}));
}

TEST_F(KvStoreTest, InvalidUtf8IsRepairedBeforeItIsWritten)
{
    KvStore s;
    ASSERT_TRUE(s.open(dir(), QStringLiteral("t")));
    // The byte 0xff cannot occur in UTF-8, and a lone surrogate has no valid encoding. Written as
    // they are, they would be taken for damage at the next open, and all later frames would be cut
    // off with them.
    ASSERT_TRUE(s.putUtf8(QStringLiteral("k"), QByteArray("ok\xff", 3)));
    ASSERT_TRUE(s.put(QStringLiteral("lone"), QString(QChar(0xD800))));
    s.close();
    KvStore again;
    ASSERT_TRUE(again.open(dir(), QStringLiteral("t")));
    EXPECT_FALSE(again.openReport().damaged);
    EXPECT_EQ(again.size(), 2);
}

// A write that cannot reach the disk leaves memory as it was. The file size
// limit of the process makes the append fail for real (partly written, then
// EFBIG), exactly as a full disk would.
TEST_F(KvStoreTest, FailedWritesLeaveMemoryAsItWas)
{
    std::signal(SIGXFSZ, SIG_IGN);
    KvStore s;
    ASSERT_TRUE(s.open(dir(), QStringLiteral("t")));
    QStringList failedKeys;
    s.setWriteFailedHandler([&](const QString& key) { failedKeys << key; });
    s.put(QStringLiteral("keep"), QStringLiteral("1"));
    s.put(QStringLiteral("k"), QStringLiteral("old"));
    ASSERT_TRUE(s.flush());
    const qint64 before = QFileInfo(path()).size();

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit tight = saved;
    tight.rlim_cur = rlim_t(before + 40);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);

    s.put(QStringLiteral("k"), QString(1000, QLatin1Char('x')));   // fails; a later write of k follows
    EXPECT_EQ(s.value(QStringLiteral("k"))->size(), 1000);         // memory changed at once
    s.put(QStringLiteral("new"), QString(500, QLatin1Char('y')));  // fails; the key was absent
    s.remove(QStringLiteral("keep"));                              // 14 bytes: fits
    s.put(QStringLiteral("k"), QStringLiteral("s"));               // 17 bytes: fits
    s.put(QStringLiteral("gone"), QString(300, QLatin1Char('z'))); // fails
    s.put(QStringLiteral("gone"), QString(301, QLatin1Char('z'))); // fails too: back to absent
    const bool flushed = s.flush();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);

    EXPECT_FALSE(flushed);
    const Contents expected{{QStringLiteral("k"), QStringLiteral("s")}};
    EXPECT_EQ(contentsOf(s), expected);
    EXPECT_EQ(failedKeys, (QStringList{QStringLiteral("k"), QStringLiteral("new"), QStringLiteral("gone"),
                                       QStringLiteral("gone")}));
    EXPECT_EQ(QFileInfo(path()).size(), before + 14 + 17);
    EXPECT_EQ(s.liveFileBytes(), liveFrameBytes(s));
    EXPECT_EQ(s.liveFileBytes() + s.obsoleteFileBytes(), QFileInfo(path()).size()) << "failed frames are not counted";

    // The store keeps working once there is room again.
    EXPECT_TRUE(s.put(QStringLiteral("later"), QStringLiteral("fine")));
    EXPECT_TRUE(s.flush());
    s.close();
    KvStore again;
    ASSERT_TRUE(again.open(dir(), QStringLiteral("t")));
    EXPECT_FALSE(again.openReport().damaged);
    EXPECT_EQ(contentsOf(again), (Contents{{QStringLiteral("k"), QStringLiteral("s")},
                                           {QStringLiteral("later"), QStringLiteral("fine")}}));
}

TEST_F(KvStoreTest, FailedRewriteFallsBackToTheValueOnDisk)
{
    std::signal(SIGXFSZ, SIG_IGN);
    KvStore s;
    ASSERT_TRUE(s.open(dir(), QStringLiteral("t")));
    s.put(QStringLiteral("k"), QStringLiteral("old"));
    ASSERT_TRUE(s.flush());
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tight = saved;
    tight.rlim_cur = rlim_t(QFileInfo(path()).size());
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    s.put(QStringLiteral("k"), QStringLiteral("new1"));
    s.remove(QStringLiteral("k"));
    s.put(QStringLiteral("k"), QStringLiteral("new3"));
    const bool flushed = s.flush();
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(flushed);
    EXPECT_EQ(s.value(QStringLiteral("k"), QString()), QStringLiteral("old"));
    EXPECT_EQ(s.obsoleteFrames(), 0);
    EXPECT_EQ(s.liveFileBytes(), liveFrameBytes(s));
    EXPECT_EQ(s.obsoleteFileBytes(), 0);
}

TEST_F(KvStoreTest, ClearTruncatesTheFile)
{
    writeThroughStore(kSample);
    KvStore s;
    ASSERT_TRUE(s.open(dir(), QStringLiteral("t")));
    s.put(QStringLiteral("z"), QStringLiteral("1"));
    // Drops the sample read at open and the put of z, which may still be waiting to be written.
    s.clear();
    EXPECT_EQ(s.size(), 0);
    s.put(QStringLiteral("fresh"), QStringLiteral("1"));
    ASSERT_TRUE(s.flush());
    // Exactly one frame of 15 + 5 + 1 = 21 bytes: nothing from before the clear is in the file,
    // and the new write begins at offset 0.
    EXPECT_EQ(readBytes(path()).size(), kv::putFrameLength(5, 1));
    s.close();
    KvStore again;
    ASSERT_TRUE(again.open(dir(), QStringLiteral("t")));
    EXPECT_EQ(contentsOf(again), (Contents{{QStringLiteral("fresh"), QStringLiteral("1")}}));
}

TEST_F(KvStoreTest, FilesAreOwnerOnlyAndTheDirectoryIsCreated)
{
    // Neither of the two levels exists yet, so open() has to create both.
    const QString sub = dir() + "/deeper/localData";
    KvStore s;
    ASSERT_TRUE(s.open(sub, QStringLiteral("Core")));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(sub).constData(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // The store was opened as Core, but its files have lower case names.
    ASSERT_EQ(::stat(QFile::encodeName(sub + "/core.box").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(sub + "/core.lock").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(KvStoreTest, LockIsExclusiveWhileOpen)
{
    KvStore first;
    ASSERT_TRUE(first.open(dir(), QStringLiteral("t")));
    KvStore second;
    // The other store is not closed during the attempt, so a short timeout merely saves waiting.
    second.setLockTimeout(50);
    EXPECT_FALSE(second.open(dir(), QStringLiteral("t")));
    // A store that failed to open refuses writes instead of keeping them in memory.
    EXPECT_FALSE(second.put(QStringLiteral("k"), QStringLiteral("v")));
    first.close();
    // A failed open leaves the object usable, and closing the first store frees the lock.
    EXPECT_TRUE(second.open(dir(), QStringLiteral("t")));
}

TEST_F(KvStoreTest, LeftoverCompactionFiles)
{
    const QByteArray bytes = writeThroughStore(kSample);
    // The main file is there: an unfinished compaction is thrown away.
    writeBytes(dir() + "/t.boxc", QByteArray("garbage"));
    {
        // The block closes this store, so its lock is free and the file is not in use when it is
        // renamed below.
        KvStore s;
        ASSERT_TRUE(s.open(dir(), QStringLiteral("t")));
        EXPECT_EQ(contentsOf(s), replay(kSample, kSample.size()));
        EXPECT_FALSE(QFileInfo::exists(dir() + "/t.boxc"));
    }
    // Only the compaction file is there: it becomes the main file.
    QFile::rename(path(), dir() + "/t.boxc");
    KvStore s;
    ASSERT_TRUE(s.open(dir(), QStringLiteral("t")));
    EXPECT_TRUE(s.openReport().restoredCompaction);
    EXPECT_EQ(contentsOf(s), replay(kSample, kSample.size()));
    // The file is taken over unchanged, not written anew.
    EXPECT_EQ(readBytes(path()), bytes);
}

TEST_F(KvStoreTest, LargeValuesSurviveRewritesOfSmallOnes)
{
    // Values read at open share one buffer; replacing most of it must not
    // disturb the others.
    {
        // The block ends without flush() or close(), so the destructor has to write the pending
        // saves.
        KvStore s;
        ASSERT_TRUE(s.open(dir(), QStringLiteral("t")));
        s.put(QStringLiteral("big"), QString(12 << 20, QLatin1Char('j')));
        for (int i = 0; i < 100; ++i)
            s.put(QStringLiteral("s%1").arg(i), QString::number(i));
    }
    KvStore s;
    ASSERT_TRUE(s.open(dir(), QStringLiteral("t")));
    // Makes most of the buffer read at open unused: 12 << 20 characters, 12 MiB as UTF-8, give way
    // to nine. The small values must still read correctly after that.
    s.put(QStringLiteral("big"), QStringLiteral("small now"));
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(s.value(QStringLiteral("s%1").arg(i), QString()), QString::number(i));
    EXPECT_EQ(s.value(QStringLiteral("big"), QString()), QStringLiteral("small now"));
}

// A large value read as UTF-8 is held once: the bytes handed out become the
// store's own, so a caller that keeps them (a catalogue pointing into its
// playlist text) shares them with the store instead of doubling them. The
// other values read at open, and what a reopen finds, stay as they were.
TEST_F(KvStoreTest, LargeValueReadAsUtf8IsSharedWithTheStore)
{
    const QByteArray big(12 << 20, 'm');
    {
        KvStore s;
        ASSERT_TRUE(s.open(dir(), QStringLiteral("t")));
        s.putUtf8(QStringLiteral("big"), big);
        for (int i = 0; i < 50; ++i)
            s.put(QStringLiteral("s%1").arg(i), QString::number(i));
    }
    {
        KvStore s;
        ASSERT_TRUE(s.open(dir(), QStringLiteral("t")));
        const QByteArray first = s.shareUtf8(QStringLiteral("big"));
        const QByteArray second = s.shareUtf8(QStringLiteral("big"));
        EXPECT_EQ(first, big);
        EXPECT_EQ(first.constData(), second.constData());
        EXPECT_GE(first.capacity() - first.size(), 64);  // a parser's room
        EXPECT_EQ(s.valueSize(QStringLiteral("big")), big.size());
        EXPECT_EQ(s.valueSize(QStringLiteral("absent")), 0);
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(s.value(QStringLiteral("s%1").arg(i), QString()), QString::number(i));
        s.put(QStringLiteral("s0"), QStringLiteral("changed"));
        EXPECT_EQ(first, big);  // the caller's bytes do not move
    }
    KvStore s;
    ASSERT_TRUE(s.open(dir(), QStringLiteral("t")));
    EXPECT_EQ(s.valueUtf8(QStringLiteral("big")), big);
    EXPECT_EQ(s.value(QStringLiteral("s0"), QString()), QStringLiteral("changed"));
    EXPECT_EQ(s.value(QStringLiteral("s49"), QString()), QStringLiteral("49"));
}

// Large values found at open stay in the file, not in memory: they read back
// whole (as UTF-8 and as text) however often, survive a compaction that
// rewrites the file under them, a rewrite of the value and clear().
TEST_F(KvStoreTest, LargeValuesFoundAtOpenAreReadFromTheFile)
{
    QByteArray big(3 << 20, 'x');
    for (qsizetype i = 0; i < big.size(); i += 4096)
        big[i] = char('a' + (i / 4096) % 26);
    {
        KvStore s;
        ASSERT_TRUE(s.open(dir(), QStringLiteral("t")));
        s.putUtf8(QStringLiteral("big"), big);
        s.put(QStringLiteral("small"), QStringLiteral("kept"));
    }
    KvStore s;
    ASSERT_TRUE(s.open(dir(), QStringLiteral("t")));
    EXPECT_EQ(s.valueSize(QStringLiteral("big")), big.size());
    for (int round = 0; round < 2; ++round) {
        const QByteArray read = s.valueUtf8(QStringLiteral("big"));
        EXPECT_EQ(read, big);
        EXPECT_GE(read.capacity() - read.size(), 64);  // a parser's room
    }
    EXPECT_EQ(s.value(QStringLiteral("big"), QString()).toUtf8(), big);
    EXPECT_EQ(s.value(QStringLiteral("small"), QString()), QStringLiteral("kept"));
    // Enough rewrites of a small key to compact the file: the new file holds
    // the large value too, and this store still reads it.
    auto inode = [&] {
        struct stat st {};
        ::stat(QFile::encodeName(path()).constData(), &st);
        return st.st_ino;
    };
    const auto before = inode();
    for (int i = 0; i < 200; ++i)
        s.put(QStringLiteral("small"), QString::number(i));
    ASSERT_TRUE(s.flush());
    EXPECT_NE(inode(), before);  // compacted: another file now
    EXPECT_EQ(s.valueUtf8(QStringLiteral("big")), big);
    s.close();
    {
        KvStore again;
        ASSERT_TRUE(again.open(dir(), QStringLiteral("t")));
        EXPECT_EQ(again.valueUtf8(QStringLiteral("big")), big);
        EXPECT_EQ(again.value(QStringLiteral("small"), QString()), QStringLiteral("199"));
        // Replaced, the value lives in memory like any written one.
        QByteArray other(2 << 20, 'y');
        again.putUtf8(QStringLiteral("big"), other);
        EXPECT_EQ(again.valueUtf8(QStringLiteral("big")), other);
        again.clear();
        EXPECT_FALSE(again.contains(QStringLiteral("big")));
        EXPECT_TRUE(again.valueUtf8(QStringLiteral("big")).isNull());
    }
}

// Saves reach the file by themselves once the owner's event loop runs: no
// flush needed, and nothing written by the caller waits for the disk.
TEST_F(KvStoreTest, SavesReachTheFileFromTheEventLoop)
{
    KvStore s;
    ASSERT_TRUE(s.open(dir(), QStringLiteral("t")));
    s.put(QStringLiteral("k"), QStringLiteral("v"));
    QElapsedTimer waited;
    waited.start();
    // The time limit of 10 seconds turns a store that never writes into a failed check instead of
    // an endless loop.
    while (QFileInfo(path()).size() == 0 && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The loop stops at the first byte seen, so this also checks that the frame arrived whole, all
    // 17 bytes of it.
    EXPECT_EQ(QFileInfo(path()).size(), kv::putFrameLength(1, 1));
}
