// StorageRepository over real store files in a temporary storage directory.
#include "repositories/storage/storage_repository.h"
#include "repositories/storage/kv_store.h"
#include "shared/config/app_values.h"
#include "storage_test_util.h"
#include <QCoroTask>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

using namespace nv;
using namespace nv::test;

namespace {

// Runs StorageRepository against real files, with the global storagePath pointed into a fresh
// temporary directory for each test. openRepository opens the core store and then, if asked, the
// store of one playlist; the tests read and write through the repository and sometimes inspect the
// files underneath. A restart is played by letting one repository go out of scope before another
// opens the same directory. The path has to be set before a store is opened, which SetUp takes
// care of.
class StorageRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // QTemporaryDir makes only its own directory, so localData does not exist yet and opening
        // the core store has to create it.
        m_storage = m_tmp.path() + "/localData";
        appValues().storagePath = m_storage;
    }
    // appValues() outlives the fixture, so without this the path would go on naming a directory
    // that is deleted with m_tmp.
    void TearDown() override { appValues().storagePath.clear(); }

    // A null playlist opens the core store alone. Failures are recorded with EXPECT, not ASSERT,
    // because a function that returns a value cannot use ASSERT; the repository is returned either
    // way.
    std::unique_ptr<StorageRepository> openRepository(const QString& playlist = QStringLiteral("p1"))
    {
        auto repo = std::make_unique<StorageRepository>();
        EXPECT_TRUE(QCoro::waitFor(repo->initCoreStorage()));
        // The test is for null, not empty, since an empty id is a valid one and gets a store of
        // its own.
        if (!playlist.isNull()) {
            EXPECT_TRUE(QCoro::waitFor(repo->initDataStroage(playlist)));
        }
        return repo;
    }

    // Deletes the directory and its contents when the fixture is destroyed, after the repositories
    // local to the test body are gone.
    QTemporaryDir m_tmp;
    QString m_storage;
};

}  // namespace

TEST_F(StorageRepositoryTest, CoreStoreReadsWritesAndSurvivesARestart)
{
    {
        auto repo = openRepository(QString());
        EXPECT_TRUE(QFileInfo::exists(m_storage + "/vorlit-core-box.box"));
        // The default is handed back but not stored: the next read, without a default, still finds
        // nothing.
        EXPECT_EQ(repo->getCoreData(QStringLiteral("lock-code"), QStringLiteral("6394")), QStringLiteral("6394"));
        EXPECT_EQ(repo->getCoreData(QStringLiteral("lock-code")), QString());
        repo->saveCoreData(QStringLiteral("lock-code"), QStringLiteral("1234"));
        repo->saveCoreData(QStringLiteral("language-code"), QStringLiteral("pt_br"));
        // A read right after a save sees it, before it reached the disk.
        EXPECT_EQ(repo->getCoreData(QStringLiteral("lock-code"), QStringLiteral("6394")), QStringLiteral("1234"));
        // This key was saved just above, so the save may still be pending; after the restart it
        // must read as absent, not come back.
        repo->deleteCoreData(QStringLiteral("language-code"));
    }
    auto repo = openRepository(QString());
    EXPECT_EQ(repo->getCoreData(QStringLiteral("lock-code")), QStringLiteral("1234"));
    EXPECT_EQ(repo->getCoreData(QStringLiteral("language-code"), QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_TRUE(QCoro::waitFor(repo->initCoreStorage()));  // opening twice is harmless

    // The wait matters because the file size is checked right after.
    QCoro::waitFor(repo->clearCoreData());
    EXPECT_EQ(repo->getCoreData(QStringLiteral("lock-code")), QString());
    EXPECT_EQ(QFileInfo(m_storage + "/vorlit-core-box.box").size(), 0);
}

// An absent key and an empty value both read as one empty string, and splitting that at commas
// gives a list with one empty element, not an empty list. Saving joins in the given order, so 3
// and 1 become "3,1" and not a sorted "1,3".
TEST_F(StorageRepositoryTest, ListDataFollowsTheCommaRules)
{
    auto repo = openRepository();
    EXPECT_EQ(repo->getListData(QStringLiteral("never-written")), QStringList{QString()});
    repo->saveStringData(QStringLiteral("empty"), QString());
    EXPECT_EQ(repo->getListData(QStringLiteral("empty")), QStringList{QString()});
    repo->saveListData(QStringLiteral("category-order-movie"), {QStringLiteral("3"), QStringLiteral("1")});
    EXPECT_EQ(repo->getStringData(QStringLiteral("category-order-movie")), QStringLiteral("3,1"));
    EXPECT_EQ(repo->getListData(QStringLiteral("category-order-movie")),
              (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
    EXPECT_EQ(repo->getStringData(QStringLiteral("user-agent")), QString());
}

// One row of the table: the key each of the three getters must read for a type. A nullptr expects
// an empty list even though the store is full.
struct ListKeyCase {
    ContentsType type;
    const char* watched;   // nullptr: the type has no list
    const char* favorite;
    const char* locked;
};

class StorageListKeys : public StorageRepositoryTest, public ::testing::WithParamInterface<ListKeyCase> {};

// Each key stores its own name followed by ",2", so "watched-movies" must read back as the list
// "watched-movies", "2". The first element tells which key was read, the second that the value was
// split.
TEST_P(StorageListKeys, ReadTheKeyOfTheType)
{
    auto repo = openRepository();
    const ListKeyCase c = GetParam();
    // Every key of every table holds something, so a wrong key shows.
    const char* all[] = {"watched-movies", "watched-episods", "watched-series", "watched-channels",
                         "favorite-movies", "favorite-episods", "favorite-series", "favorite-channels",
                         "locked-movies", "locked-episods", "locked-series", "locked-channels"};
    for (const char* key : all)
        repo->saveStringData(QString::fromLatin1(key), QString::fromLatin1(key) + QStringLiteral(",2"));
    auto expected = [](const char* key) {
        return key ? QStringList{QString::fromLatin1(key), QStringLiteral("2")} : QStringList();
    };
    EXPECT_EQ(repo->getWatchedContents(c.type), expected(c.watched));
    EXPECT_EQ(repo->getFavoriteContents(c.type), expected(c.favorite));
    EXPECT_EQ(repo->getLockedCategories(c.type), expected(c.locked));

    // An empty value is an empty list here (unlike getListData).
    for (const char* key : all)
        repo->saveStringData(QString::fromLatin1(key), QString());
    EXPECT_TRUE(repo->getWatchedContents(c.type).isEmpty());
    EXPECT_TRUE(repo->getFavoriteContents(c.type).isEmpty());
    EXPECT_TRUE(repo->getLockedCategories(c.type).isEmpty());
}

// Episodes have watched and favorite lists but no locked one, so the stored "locked-episods" must
// be ignored. The last three types have no list at all.
INSTANTIATE_TEST_SUITE_P(
    Table, StorageListKeys,
    ::testing::Values(ListKeyCase{ContentsType::movie, "watched-movies", "favorite-movies", "locked-movies"},
                      ListKeyCase{ContentsType::episod, "watched-episods", "favorite-episods", nullptr},
                      ListKeyCase{ContentsType::series, "watched-series", "favorite-series", "locked-series"},
                      ListKeyCase{ContentsType::channel, "watched-channels", "favorite-channels", "locked-channels"},
                      ListKeyCase{ContentsType::program, nullptr, nullptr, nullptr},
                      ListKeyCase{ContentsType::none, nullptr, nullptr, nullptr},
                      ListKeyCase{ContentsType::m3u, nullptr, nullptr, nullptr}));

// In these cases letters, digits, "-" and "_" stay, and other characters become the
// percent-escaped bytes of their UTF-8 form, so "é" gives %C3%A9. The percent sign is escaped too:
// "%41" becomes "%2541" and cannot be taken for an escaped "A". Letter case is kept here, although
// the file name is lower case.
TEST_F(StorageRepositoryTest, BoxNames)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("ABC"), QStringLiteral("oru-ABC")},
        {QStringLiteral("a-b_9"), QStringLiteral("oru-a-b_9")},
        {QString(), QStringLiteral("oru-")},
        {QStringLiteral("../x"), QStringLiteral("oru-%2E%2E%2Fx")},
        {QStringLiteral("a/b"), QStringLiteral("oru-a%2Fb")},
        {QStringLiteral(".."), QStringLiteral("oru-%2E%2E")},
        {QStringLiteral("%41"), QStringLiteral("oru-%2541")},
        {QStringLiteral("é"), QStringLiteral("oru-%C3%A9")},
    };
    for (const auto& [id, name] : cases)
        EXPECT_EQ(StorageRepository::setBoxName(id), name) << id.toStdString();
}

TEST_F(StorageRepositoryTest, UpperAndLowerCaseIdsShareOneFile)
{
    {
        auto repo = openRepository(QStringLiteral("ABC"));
        // The pointer is held across later selections, which works only because the repository
        // keeps replaced stores alive.
        KvStore* abc = repo->dataStore();
        repo->saveStringData(QStringLiteral("favorite-movies"), QStringLiteral("7"));
        ASSERT_TRUE(QCoro::waitFor(repo->initDataStroage(QStringLiteral("abc"))));
        EXPECT_EQ(repo->dataStore(), abc);  // the open store is returned
        ASSERT_TRUE(QCoro::waitFor(repo->initDataStroage(QStringLiteral("other"))));
        EXPECT_NE(repo->dataStore(), abc);
        ASSERT_TRUE(QCoro::waitFor(repo->initDataStroage(QStringLiteral("AbC"))));
        EXPECT_EQ(repo->dataStore(), abc);  // a replaced store stays open
        EXPECT_EQ(abc->filePath(), QFileInfo(m_storage + "/oru-abc.box").absoluteFilePath());
    }
    auto repo = openRepository(QStringLiteral("abc"));
    EXPECT_EQ(repo->getFavoriteContents(ContentsType::movie), QStringList{QStringLiteral("7")});
}

TEST_F(StorageRepositoryTest, HostileIdsStayInsideTheDirectoryAndApart)
{
    // Covers path separators, dots, an id that already looks escaped, non-ASCII text, an embedded
    // zero character, and two ids too long to be used whole: 300 letters, and 120 characters of
    // three UTF-8 bytes each.
    const QString ids[] = {QStringLiteral("../x"),  QStringLiteral("a/b"),   QStringLiteral(".."),
                           QStringLiteral("."),     QString(),               QStringLiteral("/etc/passwd"),
                           QStringLiteral("日本語"), QStringLiteral("Ünï"),   QStringLiteral("a b"),
                           QStringLiteral("%2E%2E"), QStringLiteral("a%2Fb"), QStringLiteral("~"),
                           QStringLiteral("x\\y"),   QString(300, QLatin1Char('q')),
                           QString(120, QChar(0x65E5)), QStringLiteral("a") + QChar(0) + QStringLiteral("b")};
    auto repo = openRepository(QString());
    std::set<QString> files;
    for (const QString& id : ids) {
        SCOPED_TRACE(id.toStdString());
        ASSERT_TRUE(QCoro::waitFor(repo->initDataStroage(id)));
        const QFileInfo file(repo->dataStore()->filePath());
        EXPECT_EQ(file.absolutePath(), QFileInfo(m_storage).absoluteFilePath());
        EXPECT_TRUE(file.fileName().startsWith(QStringLiteral("oru-")));
        // Stays 40 bytes under the usual limit of 255 bytes for a file name. It is measured in
        // UTF-8 bytes, not characters.
        EXPECT_LE(file.fileName().toUtf8().size(), 255 - 40);
        files.insert(file.fileName());
        repo->saveStringData(QStringLiteral("id"), id);
    }
    // The set drops duplicates, so equal sizes mean that no two ids share a file.
    EXPECT_EQ(files.size(), std::size(ids));
    // Each store holds only its own id.
    for (const QString& id : ids) {
        ASSERT_TRUE(QCoro::waitFor(repo->initDataStroage(id)));
        EXPECT_EQ(repo->getStringData(QStringLiteral("id")), id);
    }
    // Nothing was created outside the storage directory.
    EXPECT_EQ(QDir(m_tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("localData")});
    // The walk goes into subdirectories and lists hidden entries, so a "/" taken literally from an
    // id would show up as a directory and fail the isFile check.
    QDirIterator it(m_storage, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        EXPECT_TRUE(it.fileInfo().isFile()) << it.filePath().toStdString();
    }
}

TEST_F(StorageRepositoryTest, LargeTextsKeepTheirBytes)
{
    auto repo = openRepository();
    // U+0416 takes two bytes in UTF-8, so the name alone is 600,000 bytes.
    QByteArray json = "[{\"name\":\"" + QString(300000, QChar(0x0416)).toUtf8() + "\"}]";
    repo->saveStringDataUtf8(QStringLiteral("saved-movies"), json);
    EXPECT_EQ(repo->getStringDataUtf8(QStringLiteral("saved-movies")), json);
    repo->deleteStringData(QStringLiteral("saved-movies"));
    // A deleted key reads as a null byte array, not just an empty one.
    EXPECT_TRUE(repo->getStringDataUtf8(QStringLiteral("saved-movies")).isNull());
    EXPECT_EQ(repo->getStringData(QStringLiteral("saved-movies")), QString());
}

// With no playlist store selected, a save is dropped and reads answer as for an absent key,
// including the one-element list from getListData.
TEST_F(StorageRepositoryTest, DataOperationsBeforeASelectionAreHarmless)
{
    auto repo = openRepository(QString());
    EXPECT_FALSE(repo->hasDataStore());
    repo->saveStringData(QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_EQ(repo->getStringData(QStringLiteral("k")), QString());
    EXPECT_EQ(repo->getListData(QStringLiteral("k")), QStringList{QString()});
    EXPECT_TRUE(repo->getWatchedContents(ContentsType::movie).isEmpty());
}

TEST_F(StorageRepositoryTest, CoreStoreFailsWithoutAStorageDirectory)
{
    // Undoes what SetUp did, before the repository exists. openRepository is not used because it
    // expects the core store to open.
    appValues().storagePath.clear();
    StorageRepository repo;
    EXPECT_FALSE(QCoro::waitFor(repo.initCoreStorage()));
    EXPECT_EQ(repo.getCoreData(QStringLiteral("k"), QStringLiteral("d")), QStringLiteral("d"));
}
