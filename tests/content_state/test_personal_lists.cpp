// Personal lists in a real data store: the exact stored text forms.
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include <QCoroTask>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nv;

namespace {

// Each test gets its own directory and stores, so lists start out empty and nothing carries over
// between tests.
class PersonalLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        appValues().storagePath = m_dir.path();
        ASSERT_TRUE(QCoro::waitFor(m_storage.initCoreStorage()));
        // The lists live in this second store; without it liked() returns false, as
        // FailWithoutWriting shows.
        ASSERT_TRUE(QCoro::waitFor(m_storage.initDataStroage(QStringLiteral("lists"))));
    }
    // Reads the raw text past PlayerRepository, so the tests pin the exact separators and order,
    // not just which ids are present.
    QString stored(const char* key) { return m_storage.getStringData(QString::fromLatin1(key)); }
    // Plants a raw text directly, which allows starting forms the repository didn't write itself,
    // such as a list without a trailing comma.
    void store(const char* key, const char* value) { m_storage.saveStringData(QString::fromLatin1(key), QString::fromUtf8(value)); }

    // Later members hold on to earlier ones, so this order also makes the repositories go before
    // the storage, and the storage before its directory.
    QTemporaryDir m_dir;
    StorageRepository m_storage;
    UtilRepository m_util{m_storage, {}};
    PlayerRepository m_repo{m_storage, m_util};
};

}  // namespace

TEST_F(PersonalLists, LikedTogglesAndKeepsTheLeadingEmptyElement)
{
    // An empty text counts as one empty element, so adding 12 gives "" and "12", joined as ",12".
    // New likes are appended at the end.
    EXPECT_TRUE(QCoro::waitFor(m_repo.liked(ContentsType::movie, QStringLiteral("12"))));
    EXPECT_EQ(stored("favorite-movies"), QStringLiteral(",12"));
    EXPECT_TRUE(QCoro::waitFor(m_repo.liked(ContentsType::movie, QStringLiteral("13"))));
    EXPECT_EQ(stored("favorite-movies"), QStringLiteral(",12,13"));
    // Liking an id that is already listed takes it out: ",12,13" becomes ",13".
    EXPECT_TRUE(QCoro::waitFor(m_repo.liked(ContentsType::movie, QStringLiteral("12"))));
    EXPECT_EQ(stored("favorite-movies"), QStringLiteral(",13"));
    EXPECT_TRUE(QCoro::waitFor(m_repo.liked(ContentsType::movie, QStringLiteral("13"))));
    // With the last id gone only the empty element is left, which is the empty text the test began
    // with.
    EXPECT_EQ(stored("favorite-movies"), QString());
}

TEST_F(PersonalLists, EveryTypeHasItsOwnKey)
{
    struct Case { ContentsType type; const char* favorites; const char* watched; };
    const Case cases[] = {
        {ContentsType::movie, "favorite-movies", "watched-movies"},
        {ContentsType::series, "favorite-series", "watched-series"},
        {ContentsType::episod, "favorite-episods", "watched-episods"},
        {ContentsType::channel, "favorite-channels", "watched-channels"},
    };
    // The same id is used for every type on purpose. If two types shared a favourites key, the
    // second like would toggle 7 off and leave the text empty.
    for (const Case& c : cases) {
        EXPECT_TRUE(QCoro::waitFor(m_repo.liked(c.type, QStringLiteral("7"))));
        EXPECT_TRUE(QCoro::waitFor(m_repo.watched(c.type, QStringLiteral("7"))));
        EXPECT_EQ(stored(c.favorites), QStringLiteral(",7")) << c.favorites;
        EXPECT_EQ(stored(c.watched), QStringLiteral("7,")) << c.watched;
    }
    // Other kinds have no lists: nothing is stored.
    for (ContentsType t : {ContentsType::program, ContentsType::none, ContentsType::m3u}) {
        // False reports a kind without lists; it does not mean that writing failed.
        EXPECT_FALSE(QCoro::waitFor(m_repo.liked(t, QStringLiteral("1"))));
        EXPECT_FALSE(QCoro::waitFor(m_repo.watched(t, QStringLiteral("1"))));
    }
}

TEST_F(PersonalLists, WatchedPutsNewestFirstOnce)
{
    EXPECT_TRUE(QCoro::waitFor(m_repo.watched(ContentsType::channel, QStringLiteral("5"))));
    // Unlike liked(), a repeated call neither removes the id nor lists it twice.
    EXPECT_TRUE(QCoro::waitFor(m_repo.watched(ContentsType::channel, QStringLiteral("5"))));
    EXPECT_EQ(stored("watched-channels"), QStringLiteral("5,"));
    EXPECT_TRUE(QCoro::waitFor(m_repo.watched(ContentsType::channel, QStringLiteral("9"))));
    // New ids go to the front. The trailing comma is the empty element of the original empty text,
    // pushed to the end.
    EXPECT_EQ(stored("watched-channels"), QStringLiteral("9,5,"));
}

TEST_F(PersonalLists, ResumeEntries)
{
    struct Case {
        const char* before;
        ContentsType type;
        const char* id;
        double fraction;
        const char* key;
        const char* after;
    };
    // In the first case the old entry for 7 is taken out, and the new one goes to the front with
    // 0.456 rounded to "0.46", giving "7-0.46,3-0.20". A trailing comma appears only when the list
    // started empty. Episode ids keep their "S1:" part, so S1:98 and S1:99 remain separate
    // entries.
    const Case cases[] = {
        {"3-0.20,7-0.10", ContentsType::movie, "7", 0.456, "continue-watch-movies", "7-0.46,3-0.20"},
        {"", ContentsType::movie, "7", 0.5, "continue-watch-movies", "7-0.50,"},
        {"", ContentsType::episod, "S1:99", 0.5, "continue-watch-episods", "S1:99-0.50,"},
        {"S1:98-0.10", ContentsType::episod, "S1:99", 0.25, "continue-watch-episods", "S1:99-0.25,S1:98-0.10"},
        // only the first entry of the id is replaced
        {"7-0.10,7-0.30", ContentsType::movie, "7", 0.2, "continue-watch-movies", "7-0.20,7-0.30"},
        // any other kind writes the movie list
        {"", ContentsType::series, "4", 1.0, "continue-watch-movies", "4-1.00,"},
        // a fraction the player could not compute stays within 0..1
        {"", ContentsType::movie, "8", std::numeric_limits<double>::quiet_NaN(), "continue-watch-movies", "8-0.00,"},
        {"", ContentsType::movie, "8", 1.7, "continue-watch-movies", "8-1.00,"},
    };
    for (const Case& c : cases) {
        // Overwrites what the previous case left under the same key, so the cases don't depend on
        // their order.
        store(c.key, c.before);
        EXPECT_TRUE(QCoro::waitFor(m_repo.saveToContinueWatching(c.type, QString::fromLatin1(c.id), c.fraction)));
        EXPECT_EQ(stored(c.key), QString::fromLatin1(c.after)) << c.before << " + " << c.id;
    }
}

TEST_F(PersonalLists, RemoveFromContinueWatching)
{
    store("continue-watch-movies", "7-0.46,3-0.20");
    // The entry is found by its id alone; the caller doesn't need to know the stored fraction.
    EXPECT_TRUE(QCoro::waitFor(m_repo.removeFromContinueWatching(QStringLiteral("7"))));
    EXPECT_EQ(stored("continue-watch-movies"), QStringLiteral("3-0.20"));
    // Removing an id that is no longer there still returns true, so the result can't be used to
    // tell whether an entry was removed.
    EXPECT_TRUE(QCoro::waitFor(m_repo.removeFromContinueWatching(QStringLiteral("7"))));
    EXPECT_EQ(stored("continue-watch-movies"), QStringLiteral("3-0.20"));
    // "37" is not "3": entries match on the whole id before the dash
    EXPECT_TRUE(QCoro::waitFor(m_repo.removeFromContinueWatching(QStringLiteral("37"))));
    EXPECT_EQ(stored("continue-watch-movies"), QStringLiteral("3-0.20"));
}

TEST_F(PersonalLists, EntryRules)
{
    // The id has to be followed directly by the dash. "12" also begins "123-0.45", but there the
    // next character is 3, so that entry belongs to another id.
    EXPECT_TRUE(PlayerRepository::entryBelongsTo(u"12-0.45", u"12"));
    EXPECT_FALSE(PlayerRepository::entryBelongsTo(u"123-0.45", u"12"));
    EXPECT_TRUE(PlayerRepository::entryBelongsTo(u"S1:99-0.50", u"S1:99"));
    // Lists contain empty elements from their leading or trailing comma; these must not match,
    // even for an empty id.
    EXPECT_FALSE(PlayerRepository::entryBelongsTo(u"", u""));
    EXPECT_DOUBLE_EQ(PlayerRepository::entryFraction(u"12-0.45"), 0.45);
    // A fraction that can't be read counts as not started.
    EXPECT_DOUBLE_EQ(PlayerRepository::entryFraction(u"12-x"), 0.0);
}

TEST(PersonalListsWithoutStore, FailWithoutWriting)
{
    // Neither store is opened here, so the calls have to report failure by returning false.
    StorageRepository storage;
    UtilRepository util(storage, {});
    PlayerRepository repo(storage, util);
    EXPECT_FALSE(QCoro::waitFor(repo.liked(ContentsType::movie, QStringLiteral("1"))));
    EXPECT_FALSE(QCoro::waitFor(repo.removeFromContinueWatching(QStringLiteral("1"))));
}
