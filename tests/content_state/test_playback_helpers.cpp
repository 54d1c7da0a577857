// Play addresses, volume and seek steps, stored appearance getters.
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nv;

namespace {

class Playback : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the core store is opened: the appearance settings are kept there, and building play
        // addresses needs no personal lists.
        ASSERT_TRUE(m_dir.isValid());
        appValues().storagePath = m_dir.path();
        ASSERT_TRUE(QCoro::waitFor(m_storage.initCoreStorage()));
        m_saved = appValues();
        // The repository reads these account values when an address is built, which is why tests
        // can change them after it has been constructed.
        appValues().providerHost = QStringLiteral("http://prov.example:8080");
        appValues().providerUsername = QStringLiteral("bob");
        appValues().providerPassword = QStringLiteral("s3cret");
        appValues().providerTimeOffset = 0;
    }
    // The account values are process-wide, so they are put back for the tests that follow.
    void TearDown() override { appValues() = m_saved; }

    QTemporaryDir m_dir;
    AppValues m_saved;
    StorageRepository m_storage;
    UtilRepository m_util{m_storage, {}};
    PlayerRepository m_repo{m_storage, m_util};
};

// The engine surface the steps use, in milliseconds like the player's.
struct FakeEngine {
    double vol = 100;
    // Minus one means no seek has happened, because 0 is a valid target.
    qint64 pos = 0, dur = 0, sought = -1;
    double volume() const { return vol; }
    // Stores the value without limiting it, so any limit seen in a test would come from the step
    // itself.
    void setVolume(double v) { vol = v; }
    qint64 position() const { return pos; }
    qint64 duration() const { return dur; }
    // Records the target and leaves the position alone, so each case sets its own starting point.
    void seek(qint64 p) { sought = p; }
};

// Reads the date and time in the local zone, as the catch-up address does when it writes its start
// text.
qint64 localEpoch(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s)).toSecsSinceEpoch();
}

}  // namespace

TEST_F(Playback, PlayAddresses)
{
    struct Case { const char* kind; const char* id; const char* ext; const char* url; };
    // Live streams get ".ts" whatever extension is passed, even "m3u8". Movies and series keep
    // theirs, and an empty extension falls back to "ts".
    const Case cases[] = {
        {"live", "42", "m3u8", "http://prov.example:8080/live/bob/s3cret/42.ts"},
        {"live", "42", "", "http://prov.example:8080/live/bob/s3cret/42.ts"},
        {"movie", "7", "mkv", "http://prov.example:8080/movie/bob/s3cret/7.mkv"},
        {"series", "99", "mp4", "http://prov.example:8080/series/bob/s3cret/99.mp4"},
        {"series", "99", "", "http://prov.example:8080/series/bob/s3cret/99.ts"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_repo.getPlayUrl(QString::fromLatin1(c.kind), QString::fromLatin1(c.id), QString::fromLatin1(c.ext)),
                  QString::fromLatin1(c.url));
}

TEST_F(Playback, CredentialsCannotReshapeTheAddress)
{
    appValues().providerUsername = QStringLiteral("a/b");
    // Left as they are, these characters would start a query or a fragment or add a parameter, and
    // the slash in the name would add a path segment. They must be percent-encoded in the path and
    // in the query alike.
    appValues().providerPassword = QStringLiteral("p?w#&x=1");
    EXPECT_EQ(m_repo.getPlayUrl(QStringLiteral("movie"), QStringLiteral("7"), QStringLiteral("mp4")),
              QStringLiteral("http://prov.example:8080/movie/a%2Fb/p%3Fw%23%26x%3D1/7.mp4"));
    const QString catchup = m_repo.getProgramPlayUrl(QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("60"));
    // Compares just this part, because the start text for epoch 0 depends on the machine's time
    // zone.
    EXPECT_TRUE(catchup.contains(QStringLiteral("username=a%2Fb&password=p%3Fw%23%26x%3D1&stream=3&"))) << catchup.toStdString();
}

TEST_F(Playback, CatchUpAddresses)
{
    struct Case { qint64 offset; qint64 start; qint64 stop; const char* startText; const char* minutes; };
    const qint64 s = localEpoch(2024, 3, 5, 20, 0);
    // Durations are cut to whole minutes: 105 * 60 + 30 seconds gives 105, and 59 seconds gives 0.
    // The offset is subtracted from the start, so 3600 turns 20:00 into 19:00 and -1800 turns it
    // into 20:30. This undoes the offset that readProgramGuide adds, and the duration is
    // unaffected.
    const Case cases[] = {
        {0, s, s + 105 * 60 + 30, "2024-03-05:20-00", "105"},
        {0, s, s + 59, "2024-03-05:20-00", "0"},
        {3600, s, s + 3600, "2024-03-05:19-00", "60"},
        {-1800, s, s + 600, "2024-03-05:20-30", "10"},
    };
    for (const Case& c : cases) {
        // Set after the repository was built, so the offset has to be read on each call.
        appValues().providerTimeOffset = c.offset;
        EXPECT_EQ(m_repo.getProgramPlayUrl(QStringLiteral("11"), QString::number(c.start), QString::number(c.stop)),
                  QStringLiteral("http://prov.example:8080/streaming/timeshift.php?username=bob&password=s3cret&stream=11"
                                 "&start=%1&duration=%2")
                      .arg(QString::fromLatin1(c.startText), QString::fromLatin1(c.minutes)));
    }
}

TEST(PlaybackSteps, VolumeAndSeek)
{
    FakeEngine e;
    PlayerRepository::volumUp(e);
    // One step is 10, and it may go above 100; two steps down then lead from 110 to 90.
    EXPECT_EQ(e.vol, 110);
    PlayerRepository::volumDown(e);
    PlayerRepository::volumDown(e);
    EXPECT_EQ(e.vol, 90);

    struct Case { qint64 pos, dur; bool forward; qint64 target; };
    // A step is 10,000 ms, held between 0 and the duration: 25,000 goes back to 15,000, 7,000
    // stops at 0, and 56,000 forward stops at 60,000 instead of 66,000.
    const Case cases[] = {
        {7'000, 60'000, false, 0},        {10'000, 60'000, false, 0},       {25'000, 60'000, false, 15'000},
        {56'000, 60'000, true, 60'000},   {50'000, 60'000, true, 60'000},   {20'000, 60'000, true, 30'000},
    };
    for (const Case& c : cases) {
        e.pos = c.pos;
        e.dur = c.dur;
        // seekPreview is the backward step.
        c.forward ? PlayerRepository::seekForward(e) : PlayerRepository::seekPreview(e);
        EXPECT_EQ(e.sought, c.target) << c.pos << (c.forward ? " forward" : " back");
    }
}

TEST_F(Playback, StoredAppearance)
{
    // Nothing has been stored yet, so these are the defaults. The flag chooses the background
    // colour, which is black and slightly see-through, over the text colour.
    EXPECT_EQ(m_repo.getSubtitleColor(false), QColor(255, 255, 255, 255));
    EXPECT_EQ(m_repo.getSubtitleColor(true), QColor(0, 0, 0, 221));
    EXPECT_EQ(m_repo.getSubtitleSize(), 40.0);
    EXPECT_TRUE(m_repo.getSubtitleEnabled());
    EXPECT_EQ(m_repo.getPicturePostion(), 0);

    // Colours are stored as the decimal text of a 32-bit number with alpha in the top byte:
    // 0xFFFFEB3B is alpha FF, red FF, green EB, blue 3B. QColor takes alpha last, hence the
    // different order in the expectation.
    m_storage.saveCoreData(QStringLiteral("subtitle-color"), QString::number(0xFFFFEB3Bu));
    // This value is one above the largest signed 32-bit integer, so it has to be read as unsigned.
    m_storage.saveCoreData(QStringLiteral("subtitle-background-color"), QStringLiteral("2147483648"));  // 0x80000000
    m_storage.saveCoreData(QStringLiteral("subtitle-size"), QStringLiteral("28.5"));
    m_storage.saveCoreData(QStringLiteral("subtitle-enabled"), QStringLiteral("0"));
    m_storage.saveCoreData(QStringLiteral("pip-position"), QStringLiteral("3"));
    EXPECT_EQ(m_repo.getSubtitleColor(false), QColor(0xFF, 0xEB, 0x3B, 0xFF));
    EXPECT_EQ(m_repo.getSubtitleColor(true), QColor(0, 0, 0, 0x80));
    EXPECT_EQ(m_repo.getSubtitleSize(), 28.5);
    EXPECT_FALSE(m_repo.getSubtitleEnabled());
    EXPECT_EQ(m_repo.getPicturePostion(), 3);

    // Unreadable values fall back to the defaults.
    m_storage.saveCoreData(QStringLiteral("subtitle-color"), QStringLiteral("white"));
    // A negative size is a proper number but not a usable size, so the default of 40 applies.
    m_storage.saveCoreData(QStringLiteral("subtitle-size"), QStringLiteral("-3"));
    // A valid value, unlike its neighbours: it switches subtitles back on after the "0" above.
    m_storage.saveCoreData(QStringLiteral("subtitle-enabled"), QStringLiteral("1"));
    m_storage.saveCoreData(QStringLiteral("pip-position"), QStringLiteral("9"));
    EXPECT_EQ(m_repo.getSubtitleColor(false), QColor(255, 255, 255, 255));
    EXPECT_EQ(m_repo.getSubtitleSize(), 40.0);
    EXPECT_TRUE(m_repo.getSubtitleEnabled());
    // Position 3 was accepted earlier, but 9 is out of range and gives 0.
    EXPECT_EQ(m_repo.getPicturePostion(), 0);
}
