// ContentRepository against the bundled server: the six lists in their order,
// the cache and its freshness, failures per list, personal lists, M3U playlists.
#include "repositories/content/content_repository.h"
#include "repositories/content/m3u_parser.h"
#include "repositories/content/record_cache.h"
#include "repositories/settings/settings_repository.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_values.h"
#include "support/local_server.h"
#include <QCoroTask>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUrl>
#include <gtest/gtest.h>
#include <httplib.h>
#include <cstdio>
#include <cstring>
#include <thread>

using namespace nv;

namespace {

// The order matters: the Reload test saves the texts in this order and later reads cached[3] as
// saved-movies and cached[4] as saved-series. The playlist text, saved-m3u-data, is a seventh key
// and is checked by name where needed.
const QStringList kCacheKeys{QStringLiteral("saved-movie-categories"), QStringLiteral("saved-series-categories"),
                             QStringLiteral("saved-channel-categories"), QStringLiteral("saved-movies"),
                             QStringLiteral("saved-series"), QStringLiteral("saved-channels")};

// Joins the ids in list order with commas, so one comparison checks both content and order. Tests
// cut the front off to look at the special categories alone: "recent,all,favorites" is 20
// characters, "continue-watching,all,favorites" is 31.
std::string ids(const CategoryList& list)
{
    std::string out;
    for (const auto& c : list)
        out += (out.empty() ? "" : ",") + std::string(c->id().view());
    return out;
}

// GoogleTest builds a new object for each test, so the server, directory, storage and repository
// are never shared between tests. appValues() is the exception: it is reached through a global
// function, so SetUp overwrites its values each time.
class ContentRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.isRunning()) << m_server.log().toStdString();
        ASSERT_TRUE(m_dir.isValid());
        // The path has to be in place before the storage is initialised, so that the texts and
        // record files end up in this test's temporary directory. A failed ASSERT in SetUp keeps
        // the test body from running at all.
        appValues().storagePath = m_dir.path();
        ASSERT_TRUE(QCoro::waitFor(m_storage.initCoreStorage()));
        ASSERT_TRUE(QCoro::waitFor(m_storage.initDataStroage(QStringLiteral("catalogue"))));
        useAccount(QString::fromLatin1(test::LocalServer::kDemoUser), QString::fromLatin1(test::LocalServer::kDemoPassword));
        // Request counts in the tests start from zero here, whatever the setup asked for.
        m_server.clearRequests();
    }

    // The address is put together from baseUrl() at the moment of the call, so tests that stop and
    // start the server call this again before the next load. The two-argument arg() fills both
    // places in one pass, so a percent sign in the user name is not taken for a placeholder.
    void useAccount(const QString& user, const QString& password)
    {
        appValues().playerApiUrl = m_server.baseUrl() + QStringLiteral("/player_api.php?username=%1&password=%2").arg(user, password);
    }

    // One catalogue load in the order the content state uses.
    CatalogueLists load()
    {
        // waitFor runs the event loop until each task ends, so the six lists are asked for
        // strictly one after the other. The failures field of the result stays at its default
        // here; after load() the tests read m_repo.failures() instead, whereas parseM3U fills the
        // field itself.
        CatalogueLists l;
        l.movieCategories = QCoro::waitFor(m_repo.getCategories(ContentsType::movie));
        l.seriesCategories = QCoro::waitFor(m_repo.getCategories(ContentsType::series));
        l.channelCategories = QCoro::waitFor(m_repo.getCategories(ContentsType::channel));
        l.movies = QCoro::waitFor(m_repo.getContents(ContentsType::movie));
        l.series = QCoro::waitFor(m_repo.getContents(ContentsType::series));
        l.channels = QCoro::waitFor(m_repo.getChannels());
        return l;
    }

    // Counts the catalogue requests only, as playlists and media have other paths. A load that
    // reads nothing from the cache makes 6.
    qsizetype apiRequests() const { return m_server.requests(QStringLiteral("/player_api.php")).size(); }
    QString stored(const QString& key) const { return m_storage.getStringData(key); }
    // The date is kept to the hour, minutes dropped: 23 hours before 14:35 is stored as 15 of the
    // day before. A negative value puts the date in the future. Loads write this date as well, so
    // call this after them.
    void setUpdateDate(qint64 secondsAgo)
    {
        m_storage.saveCoreData(QStringLiteral("saved-content-update-date"),
                               QDateTime::currentDateTime().addSecs(-secondsAgo).toString(QStringLiteral("yyyy-MM-dd HH")));
    }

    // Declaration order is construction order: the repository holds on to the storage and must
    // come after it. Destruction runs the other way, so the repository goes first and the
    // directory outlives the storage.
    test::LocalServer m_server;
    QTemporaryDir m_dir;
    StorageRepository m_storage;
    ContentRepository m_repo{m_storage};
};

TEST_F(ContentRepositoryTest, FirstLoadAsksForEverythingAndCachesIt)
{
    const CatalogueLists l = load();
    EXPECT_EQ(apiRequests(), 6);
    // The special categories come before those of the provider. The sizes below count both kinds:
    // 3 special and 7 of the provider make 10 movie categories.
    EXPECT_EQ(ids(l.movieCategories).substr(0, 31), "continue-watching,all,favorites");
    EXPECT_EQ(ids(l.seriesCategories).substr(0, 20), "recent,all,favorites");
    EXPECT_EQ(ids(l.channelCategories).substr(0, 20), "recent,all,favorites");
    EXPECT_EQ(l.movieCategories.size(), 3 + 7);
    EXPECT_EQ(l.seriesCategories.size(), 3 + 4);
    EXPECT_EQ(l.channelCategories.size(), 3 + 7);
    EXPECT_EQ(l.movies.size(), 40);
    EXPECT_EQ(l.series.size(), 12);
    EXPECT_EQ(l.channels.size(), 30);
    EXPECT_EQ(l.movies[0]->id(), QStringLiteral("10000"));
    EXPECT_EQ(l.movies[0]->tmdb().view(), "550");
    // Only the equals signs go; the spaces around the word stay, so a name such as "== NEWS =="
    // comes out as " NEWS ".
    EXPECT_EQ(l.channels[0]->name().view(), " NEWS ") << "equals signs are removed from channel names";
    // The cache holds the answer as JSON text, and a list begins with a bracket.
    for (const QString& key : kCacheKeys)
        EXPECT_TRUE(stored(key).startsWith(QLatin1Char('['))) << key.toStdString();
    EXPECT_FALSE(m_storage.getCoreData(QStringLiteral("saved-content-update-date")).isEmpty());
    // Still true although the load has just written the date. It therefore does not tell whether
    // the next load will ask: with the date just written, the next load reads the cache.
    EXPECT_TRUE(m_repo.cacheIsStale());
}

TEST_F(ContentRepositoryTest, FreshCacheIsReadWithoutRequests)
{
    load();
    // The period is a number of days, held as text, and the cache is stale once its age reaches
    // the period times 24 hours: with "1", 23 hours is fresh and 24 is not, with "2" the edge lies
    // between 47 and 48. A period of "0" asks every time, except when the date lies in the future,
    // which counts as fresh.
    struct Case {
        const char* period;
        qint64 hoursAgo;
        bool requests;
    };
    for (const Case c : {Case{"1", 23, false}, Case{"1", 24, true}, Case{"", 23, false}, Case{"2", 47, false},
                         Case{"2", 48, true}, Case{"0", 0, true}, Case{"0", -2, false}, Case{"1", -30, false}}) {
        // The cases share one cache, left by the load above or by an earlier case. Each sets both
        // the period and the date, so their order does not matter.
        m_storage.saveCoreData(QStringLiteral("content-update-period"), QString::fromLatin1(c.period));
        setUpdateDate(c.hoursAgo * 3600);
        const QString before = m_storage.getCoreData(QStringLiteral("saved-content-update-date"));
        // Without this, the requests of earlier cases would be counted again.
        m_server.clearRequests();
        const CatalogueLists l = load();
        EXPECT_EQ(apiRequests(), c.requests ? 6 : 0) << "period " << c.period << ", " << c.hoursAgo << " h ago";
        EXPECT_EQ(l.movies.size(), 40);
        EXPECT_EQ(l.channels.size(), 30);
        EXPECT_EQ(l.channelCategories.size(), 10);
        const QString after = m_storage.getCoreData(QStringLiteral("saved-content-update-date"));
        // Only a load that downloaded moves the date to the current hour. One served from the
        // cache leaves it as it was, even a date 30 hours ahead; otherwise each start of the
        // program would put off the next refresh.
        if (c.requests)
            EXPECT_EQ(after, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH")));
        else
            EXPECT_EQ(after, before);
    }
}

TEST_F(ContentRepositoryTest, AnEmptyCachedListIsAskedForAgain)
{
    load();
    // An empty text is the mark for "not cached". It is looked at list by list, so with a fresh
    // date the other five lists still come from the cache and one request is made.
    m_storage.saveStringData(QStringLiteral("saved-series"), QString());
    m_server.clearRequests();
    const CatalogueLists l = load();
    const QJsonArray requests = m_server.requests(QStringLiteral("/player_api.php"));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_TRUE(requests[0].toObject().value(QStringLiteral("target")).toString().contains(QStringLiteral("action=get_series")));
    EXPECT_EQ(l.series.size(), 12);
    EXPECT_EQ(l.movies.size(), 40);
}

TEST_F(ContentRepositoryTest, EmptyAnswersAreNotCached)
{
    useAccount(QStringLiteral("eternal"), QStringLiteral("eternal"));  // a real panel with no movies and no series
    const CatalogueLists l = load();
    EXPECT_TRUE(l.series.isEmpty());
    EXPECT_TRUE(l.movies.isEmpty());
    // The provider sent no series categories, yet the three special ones are there: an empty
    // answer was still read. A failed category list, by contrast, comes back without them.
    EXPECT_EQ(ids(l.seriesCategories), "recent,all,favorites");
    EXPECT_EQ(l.channels.size(), 8);
    EXPECT_TRUE(stored(QStringLiteral("saved-series")).isEmpty());
    // What is judged is the provider's answer, not the list handed out, which does have three
    // categories.
    EXPECT_TRUE(stored(QStringLiteral("saved-series-categories")).isEmpty());
    EXPECT_FALSE(stored(QStringLiteral("saved-channels")).isEmpty());
    m_server.clearRequests();
    load();
    // Six lists less the three that had content and were cached: movie categories, channel
    // categories and channels.
    EXPECT_EQ(apiRequests(), 3) << "the movies, the series and the series categories were empty: asked for again";
}

// The panel name serves as both user and password on the bundled server. The three numbers are the
// records expected after loading.
struct PanelCase {
    const char* panel;
    int movies, series, channels;
};
// TEST_P needs both bases: the fixture supplies server and repository, WithParamInterface supplies
// GetParam().
class RealPanels : public ContentRepositoryTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(RealPanels, LoadWhatTheRulesAllow)
{
    const PanelCase& c = GetParam();
    useAccount(QString::fromLatin1(c.panel), QString::fromLatin1(c.panel));
    const CatalogueLists l = load();
    EXPECT_EQ(l.movies.size(), c.movies);
    EXPECT_EQ(l.series.size(), c.series);
    EXPECT_EQ(l.channels.size(), c.channels);
    // At least the three special categories must be there, which also shows that the category list
    // was read and did not fail.
    EXPECT_GE(l.channelCategories.size(), 3);
}
INSTANTIATE_TEST_SUITE_P(Panels, RealPanels,
                         ::testing::Values(PanelCase{"eternal", 0, 0, 8}, PanelCase{"hellraiser", 1, 4, 7},
                                           PanelCase{"iris", 4, 4, 17}, PanelCase{"tnt", 10, 7, 8}));

TEST_F(ContentRepositoryTest, OneFailingListLeavesTheOthersAndItsCache)
{
    // Fills the cache, so that the checks at the end can tell a text left alone from one that was
    // never written. The period of "0" then makes the second load ask for each list although the
    // first has only just finished.
    load();
    const QString cachedChannels = stored(QStringLiteral("saved-channels"));
    m_storage.saveCoreData(QStringLiteral("content-update-period"), QStringLiteral("0"));
    ASSERT_TRUE(m_server.addFault({.action = QStringLiteral("get_live_streams"), .mode = QStringLiteral("status"), .code = 500}));
    ASSERT_TRUE(m_server.addFault({.action = QStringLiteral("get_vod_categories"), .mode = QStringLiteral("truncate")}));
    const CatalogueLists l = load();
    // A status of 500 is an answer from the server, so the cached channels do not stand in for it,
    // although they are still stored. Only a missing network brings the cache into play.
    EXPECT_TRUE(l.channels.isEmpty());
    EXPECT_TRUE(l.movieCategories.isEmpty()) << "a failed category list has no special categories either";
    EXPECT_EQ(l.movies.size(), 40);
    EXPECT_EQ(l.channelCategories.size(), 10);
    EXPECT_EQ(stored(QStringLiteral("saved-channels")), cachedChannels);
}

TEST_F(ContentRepositoryTest, UnreachableProviderGivesEmptyLists)
{
    m_server.stop();
    const CatalogueLists l = load();
    // With no network and nothing cached, the category lists lack even their special categories:
    // they failed and are not merely empty.
    EXPECT_TRUE(l.movieCategories.isEmpty() && l.seriesCategories.isEmpty() && l.channelCategories.isEmpty());
    EXPECT_TRUE(l.movies.isEmpty() && l.series.isEmpty() && l.channels.isEmpty());
    for (const QString& key : kCacheKeys)
        EXPECT_TRUE(stored(key).isEmpty());
}

// A list that could not be had is told apart from one that is empty, list by
// list, with the reason; the other lists of the load are unaffected.
TEST_F(ContentRepositoryTest, FailedListsAreToldApartWithTheirReason)
{
    // The member pointer names the one field of CatalogueFailures that a case is about, so one
    // loop can set and compare the field of any list.
    struct Case {
        const char* name;
        test::LocalServer::Fault fault;
        ListFailure CatalogueFailures::*list;
        ListFailure expected;
        bool fromCache;
    };
    const Case cases[] = {
        {"channel list answers 500",
         {.action = QStringLiteral("get_live_streams"), .mode = QStringLiteral("status"), .code = 500},
         &CatalogueFailures::channels, ListFailure::ServerError, false},
        {"series categories answer 404",
         {.action = QStringLiteral("get_series_categories"), .mode = QStringLiteral("status"), .code = 404},
         &CatalogueFailures::seriesCategories, ListFailure::ServerError, false},
        // No byte for the time-out (1 s here): no network, so the list cached
        // by the loads before stands in, and the load says so.
        {"movie list hangs", {.action = QStringLiteral("get_vod_streams"), .mode = QStringLiteral("hang")},
         &CatalogueFailures::movies, ListFailure::None, true},
    };
    // Keeps the hanging case short: the load gives up on that list after one second of silence.
    // The time-out belongs to the repository's own client and applies to all loads after this
    // line.
    m_repo.http().setTimeout(std::chrono::seconds(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_storage.saveCoreData(QStringLiteral("content-update-period"), QStringLiteral("0"));
        // The faults of this table are not limited to a number of uses, so the one of the case
        // before has to be removed, or two lists would fail at once.
        m_server.clearFaults();
        ASSERT_TRUE(m_server.addFault(c.fault));
        load();
        // Starts with no failure in any list and changes only what the case expects. Comparing the
        // whole struct then also proves that the other five lists were unaffected.
        CatalogueFailures expected;
        expected.*c.list = c.expected;
        expected.servedFromCache = c.fromCache;
        EXPECT_EQ(m_repo.failures(), expected) << listFailureName(m_repo.failures().first());
    }
    m_server.clearFaults();
    const CatalogueLists l = load();
    // The failures describe the latest load alone; those of the cases above are gone after one
    // good load.
    EXPECT_FALSE(m_repo.failures().any());
    EXPECT_EQ(l.channels.size(), 30);
    m_server.stop();
    load();
    // Compared only at the end, once the cache has been emptied. Until then the same stopped
    // server gives no failure at all, since the cached lists stand in.
    CatalogueFailures all;
    all.setAll(ListFailure::Unreachable);
    all.servedFromCache = false;
    // Offline (the update period of 0 asks every time): every list comes from the cache.
    EXPECT_FALSE(m_repo.failures().any());
    EXPECT_TRUE(m_repo.failures().servedFromCache);
    setUpdateDate(48 * 3600);
    // Emptying the texts takes away what stood in for the network, so the next load has to report
    // each list as unreachable.
    m_repo.clearLocalContentsData();
    load();
    EXPECT_EQ(m_repo.failures(), all) << "nothing cached and no network: every list failed";
}

// Answers that are not the list they should be, with status 200: none of them
// is cached. With nothing cached before, the next load asks again; a copy
// cached before stays, and the next load reads it.
TEST_F(ContentRepositoryTest, UnreadableAnswersAreNeverCached)
{
    struct Case {
        const char* name;
        const char* action;
        const char* key;
        QByteArray body;
        const char* type;
        ListFailure CatalogueFailures::*list;
    };
    // The cases fail at different depths: text that is no JSON, JSON that breaks off, and whole
    // arrays whose elements are not objects. The last kind shows that parsing alone is not enough.
    // An empty array is different again: it is a readable, empty list and no failure.
    const Case cases[] = {
        {"an error page", "get_live_streams", "saved-channels",
         "<html><body><h1>502 Bad Gateway</h1></body></html>", "text/html", &CatalogueFailures::channels},
        {"a text cut short", "get_vod_streams", "saved-movies", R"([{"stream_id":1,"name":"A"},{"stream_id":2,"na)",
         "application/json", &CatalogueFailures::movies},
        {"elements that are no records", "get_series_categories", "saved-series-categories", R"([null,1,"x",[]])",
         "application/json", &CatalogueFailures::seriesCategories},
        {"numbers for channels", "get_live_streams", "saved-channels", "[1,2,3]", "application/json",
         &CatalogueFailures::channels},
    };
    // The server's switch answers exactly the bytes it was given.
    const QByteArray bytes = "a&b=%25 +\xc3\xbc\xff";
    // The sample holds characters that a URL or text conversion would alter, among them a percent
    // sign, a plus and a byte that is not valid UTF-8. The fault is good for one request, which
    // the next line uses up, so it cannot reach later ones.
    ASSERT_TRUE(m_server.addFault({.path = QStringLiteral("/m3u/demo.m3u"), .mode = QStringLiteral("body"), .times = 1,
                                   .body = bytes}));
    const test::LocalServer::Reply reply = m_server.get(QStringLiteral("/m3u/demo.m3u"));
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, bytes);
    // No type was given with the fault, so this is the switch's default. The cases below name
    // theirs.
    EXPECT_TRUE(reply.header("Content-Type").startsWith("text/html")) << reply.header("Content-Type").toStdString();

    // Each round begins with this period of "0" so that its first load asks for the lists. The
    // round switches to "1" in the middle and back to "0" before it ends, which leaves the setting
    // right for the next case.
    m_storage.saveCoreData(QStringLiteral("content-update-period"), QStringLiteral("0"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString key = QString::fromLatin1(c.key);
        const QString action = QString::fromLatin1(c.action);
        // Good for one request: the first load meets the bad answer and the one after it gets the
        // real list. That is why the same fault has to be added a second time further down.
        const test::LocalServer::Fault fault{.action = action, .mode = QStringLiteral("body"), .times = 1,
                                             .body = c.body, .type = QString::fromLatin1(c.type)};
        // Nothing cached before.
        m_repo.clearLocalContentsData();
        ASSERT_TRUE(m_server.addFault(fault));
        load();
        EXPECT_EQ(m_repo.failures().*c.list, ListFailure::Unreadable) << listFailureName(m_repo.failures().*c.list);
        EXPECT_TRUE(stored(key).isEmpty()) << stored(key).left(80).toStdString();
        // The next load, with the cache fresh, asks for that list alone.
        setUpdateDate(0);
        // With the date at the current hour and a period of one day the cache counts as fresh, so
        // the emptied text is the only reason left to ask.
        m_storage.saveCoreData(QStringLiteral("content-update-period"), QStringLiteral("1"));
        m_server.clearRequests();
        load();
        const QJsonArray requests = m_server.requests(QStringLiteral("/player_api.php"));
        ASSERT_EQ(requests.size(), 1);
        // Comparing the end of the target matches the whole action name: a request for get_series
        // would not pass for get_series_categories, or the other way round.
        EXPECT_TRUE(requests[0].toObject().value(QStringLiteral("target")).toString().endsWith(QStringLiteral("action=") + action));
        EXPECT_FALSE(m_repo.failures().any());
        const QString good = stored(key);
        EXPECT_TRUE(good.startsWith(QLatin1Char('[')));

        // A good copy cached before: a refresh that brings the unreadable
        // answer leaves it, and the next load reads it.
        m_storage.saveCoreData(QStringLiteral("content-update-period"), QStringLiteral("0"));
        ASSERT_TRUE(m_server.addFault(fault));
        load();
        EXPECT_EQ(m_repo.failures().*c.list, ListFailure::Unreadable);
        // Unreadable means two things at once here: this load reports the list as failed, and the
        // stored text stays byte for byte what it was.
        EXPECT_EQ(stored(key), good);
        // The period is still "0", so the load tries the network first, finds none and falls back
        // on the cache. Had the bad answer replaced the good copy, this load would report a
        // failure.
        m_server.stop();
        const CatalogueLists offline = load();
        EXPECT_FALSE(m_repo.failures().any()) << listFailureName(m_repo.failures().first());
        EXPECT_EQ(offline.channels.size(), 30);
        EXPECT_EQ(offline.movies.size(), 40);
        EXPECT_EQ(offline.seriesCategories.size(), 3 + 4);
        // The next case needs a running server, and the account address is built anew from it.
        ASSERT_TRUE(m_server.start());
        useAccount(QString::fromLatin1(test::LocalServer::kDemoUser), QString::fromLatin1(test::LocalServer::kDemoPassword));
    }
}

// A list cached by an older version although it could not be read is
// dropped when it fails, so that the next load asks for it again instead of
// failing until the update period ends.
TEST_F(ContentRepositoryTest, AnUnreadableCachedListIsDroppedAndAskedForAgain)
{
    load();
    // This takes the place of a good text while the date stays fresh. The record file of the first
    // load belongs to the earlier text and is passed over, so these numbers really are read.
    m_storage.saveStringData(QStringLiteral("saved-channels"), QStringLiteral("[1,2,3]"));
    m_server.clearRequests();
    CatalogueLists l = load();
    EXPECT_EQ(apiRequests(), 0) << "the cache is fresh";
    // The fault shows only when the cached text is read. This load does not ask again by itself:
    // it reports the failure and empties the text, and the empty text makes the next load send its
    // single request.
    EXPECT_EQ(m_repo.failures().channels, ListFailure::Unreadable);
    EXPECT_TRUE(l.channels.isEmpty());
    EXPECT_TRUE(stored(QStringLiteral("saved-channels")).isEmpty());
    l = load();
    EXPECT_EQ(apiRequests(), 1);
    EXPECT_EQ(l.channels.size(), 30);
    EXPECT_FALSE(stored(QStringLiteral("saved-channels")).isEmpty());
}

// Reload asks for every list again however fresh the cache is, and keeps the
// cached texts until the new ones have been read: offline they stand in.
TEST_F(ContentRepositoryTest, RefreshDownloadsAgainAndKeepsTheCacheUntilReplaced)
{
    const CatalogueLists first = load();
    // A copy of each text in the order of kCacheKeys, for comparison by index below.
    QStringList cached;
    for (const QString& key : kCacheKeys)
        cached << stored(key);
    m_server.clearRequests();
    // Leaves a mark for one load and touches no text. The mark covers all six lists of that load,
    // hence 6 requests, and is then spent, hence 0 for the load after it.
    m_repo.refreshOnNextLoad();
    for (const QString& key : kCacheKeys)
        EXPECT_FALSE(stored(key).isEmpty()) << key.toStdString() << ": nothing is emptied beforehand";
    load();
    EXPECT_EQ(apiRequests(), 6);
    EXPECT_FALSE(m_repo.failures().any());
    m_server.clearRequests();
    load();
    EXPECT_EQ(apiRequests(), 0) << "one Reload, one refresh";

    // Offline: the cached lists are served, and stay.
    m_repo.refreshOnNextLoad();
    m_server.stop();
    const CatalogueLists offline = load();
    EXPECT_FALSE(m_repo.failures().any()) << listFailureName(m_repo.failures().first());
    EXPECT_TRUE(m_repo.failures().servedFromCache);
    // A Reload without a network must not cost the user anything: the counts match the first load,
    // and the loop below checks that the stored texts are unchanged.
    EXPECT_EQ(offline.movies.size(), first.movies.size());
    EXPECT_EQ(offline.series.size(), first.series.size());
    EXPECT_EQ(offline.channels.size(), first.channels.size());
    EXPECT_EQ(offline.channelCategories.size(), first.channelCategories.size());
    for (qsizetype i = 0; i < kCacheKeys.size(); ++i)
        EXPECT_EQ(stored(kCacheKeys[i]), cached[i]) << kCacheKeys[i].toStdString();

    // A list the provider now answers empty is dropped by Reload (it was
    // read, and it is empty), while an ordinary refresh keeps the last
    // non-empty answer.
    ASSERT_TRUE(m_server.start());
    useAccount(QString::fromLatin1(test::LocalServer::kDemoUser), QString::fromLatin1(test::LocalServer::kDemoPassword));
    const test::LocalServer::Fault empty{.action = QStringLiteral("get_series"), .mode = QStringLiteral("body"),
                                         .times = 1, .body = "[]", .type = QStringLiteral("application/json")};
    ASSERT_TRUE(m_server.addFault(empty));
    // The offline load has already used up the mark, so this one refreshes only because of its
    // age, 48 hours. That makes it the ordinary refresh, which returns the empty list but keeps
    // the text stored earlier.
    setUpdateDate(48 * 3600);
    CatalogueLists l = load();
    EXPECT_TRUE(l.series.isEmpty());
    EXPECT_FALSE(m_repo.failures().any());
    EXPECT_EQ(stored(QStringLiteral("saved-series")), cached[4]);
    // The first fault was spent by the load above. With the mark set, the same empty answer now
    // empties the stored series, while the movies, answered normally, keep their text.
    ASSERT_TRUE(m_server.addFault(empty));
    m_repo.refreshOnNextLoad();
    l = load();
    EXPECT_TRUE(l.series.isEmpty());
    EXPECT_TRUE(stored(QStringLiteral("saved-series")).isEmpty());
    EXPECT_EQ(stored(QStringLiteral("saved-movies")), cached[3]);
}

TEST_F(ContentRepositoryTest, RefreshDownloadsTheM3uAgainAndKeepsItOffline)
{
    const QString url = m_server.m3uUrl();
    const CatalogueLists first = QCoro::waitFor(m_repo.parseM3U(url));
    ASSERT_FALSE(first.channels.isEmpty());
    const QString text = stored(QStringLiteral("saved-m3u-data"));
    m_repo.refreshOnNextLoad();
    EXPECT_EQ(stored(QStringLiteral("saved-m3u-data")), text) << "nothing is emptied beforehand";
    CatalogueLists l = QCoro::waitFor(m_repo.parseM3U(url));
    // One download for the first call and one for the Reload; setting the mark did not ask for
    // anything by itself.
    EXPECT_EQ(m_server.requests(QStringLiteral("/m3u/demo.m3u")).size(), 2);
    EXPECT_EQ(l.channels.size(), first.channels.size());

    // An empty mode in the fault stands for "offline". That case has to come last, as it stops the
    // server and nothing starts it again.
    struct Case {
        const char* name;
        test::LocalServer::Fault fault;  // none: the server is stopped
        ListFailure expected;
        bool fromCache;
    };
    const Case cases[] = {
        {"server answers 500", {.path = QStringLiteral("/m3u/demo.m3u"), .mode = QStringLiteral("status"), .code = 500, .times = 1},
         ListFailure::ServerError, false},
        {"an error page instead", {.path = QStringLiteral("/m3u/demo.m3u"), .mode = QStringLiteral("body"), .times = 1,
          .body = "<html><body>Service Unavailable</body></html>"}, ListFailure::NotPlaylist, false},
        {"offline", {}, ListFailure::None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fault.mode.isEmpty())
            m_server.stop();
        else
            ASSERT_TRUE(m_server.addFault(c.fault));
        m_repo.refreshOnNextLoad();
        l = QCoro::waitFor(m_repo.parseM3U(url));
        EXPECT_EQ(l.failures.channels, c.expected) << listFailureName(l.failures.channels);
        EXPECT_EQ(l.failures.servedFromCache, c.fromCache);
        // A server that answers wrongly gives no channels, although a good text is stored, so the
        // user sees the reason. Only the offline case falls back on the stored text.
        EXPECT_EQ(l.channels.size(), c.fromCache ? first.channels.size() : 0);
        EXPECT_EQ(stored(QStringLiteral("saved-m3u-data")), text);
        // Without Reload, the kept text is read again.
        l = QCoro::waitFor(m_repo.parseM3U(url));
        // The failed Reload has spent its mark, so this call reads the stored text without the
        // network, even with the server stopped.
        EXPECT_EQ(l.channels.size(), first.channels.size());
    }
}

// Offline, a cache older than the update period is still better than nothing:
// the lists come from it, and the load says so.
TEST_F(ContentRepositoryTest, OfflineAnOlderCacheIsServedAndSaysSo)
{
    const CatalogueLists first = load();
    // Old enough to make the load try the network. It finds none and then turns to the cache.
    setUpdateDate(48 * 3600);
    m_server.stop();
    const CatalogueLists offline = load();
    EXPECT_FALSE(m_repo.failures().any()) << listFailureName(m_repo.failures().first());
    EXPECT_TRUE(m_repo.failures().servedFromCache);
    EXPECT_EQ(offline.movies.size(), first.movies.size());
    EXPECT_EQ(offline.channels.size(), first.channels.size());
    EXPECT_EQ(offline.channelCategories.size(), first.channelCategories.size());
}

namespace {

// Resident memory of this process in MB: now, and the most it ever held.
double residentMb(const char* field)
{
    // Linux lists the memory figures of a process in this file. Elsewhere, or if no line begins
    // with the field, the result is -1.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line looks like "VmRSS:   123456 kB". The name is cut off, the rest trimmed, the first
    // word read as a number and divided by 1024, here giving about 120.56 MB. The field must be
    // passed with its colon.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

}  // namespace

// Playlist addresses that never end: the first megabyte of something that is
// not a playlist stops it; a playlist text stops at the size limit. Memory
// stays bounded by the limit.
TEST_F(ContentRepositoryTest, EndlessDownloadsStopWithBoundedMemory)
{
    struct Case {
        const char* path;
        const char* limitMb;
        ListFailure expected;
        double growthBelowMb;
    };
    // The second bound is three times the 16 MB limit plus 20 MB, 68 MB in all. The first case
    // sets no limit of its own and must stop much earlier, because its content is recognised as no
    // playlist.
    const Case cases[] = {
        {"/endless/stream.ts", "", ListFailure::NotPlaylist, 40},
        {"/endless/playlist.m3u", "16", ListFailure::TooLarge, 16 * 3 + 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A stored text would stand in for the download, and the endless address would never be
        // asked.
        m_repo.clearLocalContentsData();
        m_storage.saveCoreData(QStringLiteral("download-limit-mb"), QString::fromLatin1(c.limitMb));
        const double before = residentMb("VmRSS:");
        const CatalogueLists l = QCoro::waitFor(m_repo.parseM3U(m_server.baseUrl() + QString::fromLatin1(c.path)));
        const double peak = residentMb("VmHWM:");
        EXPECT_EQ(l.failures.channels, c.expected) << listFailureName(l.failures.channels);
        // A playlist is one download for all lists, so its failure is entered for the movies as
        // well as the channels.
        EXPECT_EQ(l.failures.movies, c.expected);
        EXPECT_TRUE(l.channels.isEmpty());
        EXPECT_TRUE(stored(QStringLiteral("saved-m3u-data")).isEmpty()) << "nothing of it is kept";
        // The high-water mark is the process's; an earlier peak only makes this smaller.
        EXPECT_LT(peak - before, c.growthBelowMb);
        std::printf("[ figures  ] %s: resident %.1f MB before, peak %.1f MB\n", c.path, before, peak);
    }
    // Takes the 16 MB limit away again, so the real playlist below is read under the default.
    m_storage.saveCoreData(QStringLiteral("download-limit-mb"), QString());
    // A real playlist passes both checks.
    const CatalogueLists l = QCoro::waitFor(m_repo.parseM3U(m_server.m3uUrl(QStringLiteral("real-small.m3u"))));
    EXPECT_FALSE(l.failures.any());
    EXPECT_EQ(l.channels.size(), 603);  // 630 entries, 27 of them backup addresses
}

// The time-out is one of inactivity: a download that keeps moving is never
// cut, however long it takes; one that goes quiet is.
TEST_F(ContentRepositoryTest, TimeOutCountsOnlySilence)
{
    // The paced live stream: learn its rate, then ask for three seconds of it
    // with a one-second time-out.
    const auto probe = m_server.probeStream(QStringLiteral("/media/live/live-a.ts"), 1.0);
    // A probe without bytes would make the limit below zero bytes, and the test would say nothing
    // about time.
    ASSERT_GT(probe.bytes, 0);
    HttpClient http(std::chrono::seconds(1));
    BodyLimits limits;
    // Three times what arrived in one second: with 500,000 bytes probed, the limit is 1,500,000
    // and is reached after about three seconds, well past the one-second time-out.
    limits.maxBytes = probe.bytes * 3;
    QElapsedTimer clock;
    clock.start();
    const HttpResponse moving = QCoro::waitFor(http.getBounded(QUrl(m_server.baseUrl() + QStringLiteral("/media/live/live-a.ts")), limits));
    // The size limit ended the download, not the time-out, although the whole took longer than a
    // second.
    EXPECT_EQ(moving.problem, BodyProblem::TooLarge) << moving.errorString.toStdString();
    EXPECT_GT(clock.elapsed(), 1000) << "it ran past the time-out and was stopped by the size only";

    ASSERT_TRUE(m_server.addFault({.path = QStringLiteral("/media/live/live-b.ts"), .mode = QStringLiteral("stall"), .after = 1}));
    const HttpResponse quiet = QCoro::waitFor(http.getBounded(QUrl(m_server.baseUrl() + QStringLiteral("/media/live/live-b.ts")), limits));
    EXPECT_FALSE(quiet.ok());
    // No limit was broken, so there is no body problem; the silence counts as an unreachable
    // server. This is the same reading that lets a hanging list be served from the cache.
    EXPECT_EQ(quiet.problem, BodyProblem::None);
    EXPECT_TRUE(quiet.unreachable()) << int(quiet.error);
}

TEST_F(ContentRepositoryTest, ExpiredAccountAnswersAnObject)
{
    useAccount(QStringLiteral("expired"), QStringLiteral("expired"));
    const CatalogueLists l = load();
    // An object where a list belongs is a failure, not an empty list: even the special categories
    // are missing, and nothing is cached.
    EXPECT_TRUE(l.movieCategories.isEmpty());
    EXPECT_TRUE(l.channels.isEmpty());
    for (const QString& key : kCacheKeys)
        EXPECT_TRUE(stored(key).isEmpty());
}

TEST_F(ContentRepositoryTest, NumbersSentAsTextsAndBack)
{
    // The fault names no action, so it is not tied to a single list.
    ASSERT_TRUE(m_server.addFault({.mode = QStringLiteral("types")}));
    const CatalogueLists l = load();
    EXPECT_EQ(l.movieCategories.size(), 10);
    EXPECT_EQ(l.channelCategories.size(), 10);
    // Whatever the panel's types, ids come out as texts of their values.
    for (const auto& c : l.channels)
        EXPECT_FALSE(c->id().isEmpty());
}

TEST_F(ContentRepositoryTest, PersonalListsAreMerged)
{
    // The stored forms differ: favourites put the comma before each id, watched lists after it.
    // Both leave an empty piece when split, which must not mark anything. The texts are written
    // before the load because the load does the merging.
    m_storage.saveStringData(QStringLiteral("favorite-movies"), QStringLiteral(",10001"));
    m_storage.saveStringData(QStringLiteral("watched-movies"), QStringLiteral("10002,"));
    // Each entry is an id, a dash and the progress. Movie 10003 is there twice, and the first
    // entry counts: the result below is 0.45, not 0.90.
    m_storage.saveStringData(QStringLiteral("continue-watch-movies"), QStringLiteral("10003-0.45,10003-0.90,"));
    m_storage.saveStringData(QStringLiteral("favorite-series"), QStringLiteral(",2"));
    m_storage.saveStringData(QStringLiteral("watched-channels"), QStringLiteral("3,"));
    m_storage.saveStringData(QStringLiteral("favorite-channels"), QStringLiteral(",3,4"));
    const CatalogueLists l = load();
    // Gives a null pointer when no movie has the id, so the ASSERT below has to come before the
    // results are used. Both returns must have the same type for the return type to be deduced.
    auto movie = [&](const char* id) {
        for (const auto& m : l.movies)
            if (m->id() == id)
                return m;
        return ContentPtr();
    };
    ASSERT_TRUE(movie("10001") && movie("10002") && movie("10003"));
    EXPECT_TRUE(movie("10001")->liked());
    EXPECT_FALSE(movie("10001")->watched());
    EXPECT_TRUE(movie("10002")->watched());
    EXPECT_DOUBLE_EQ(movie("10003")->progress(), 0.45);
    EXPECT_EQ(movie("10000")->progress(), 0.0);
    // Checks each series, not just number 2, so a record marked by mistake fails the test as well.
    for (const auto& s : l.series)
        EXPECT_EQ(s->liked(), s->id() == "2") << s->id().view();
    // Channel 3 is in both personal lists and channel 4 only among the favourites, which shows
    // that the two marks are set independently.
    for (const auto& c : l.channels) {
        EXPECT_EQ(c->watched(), c->id() == "3");
        EXPECT_EQ(c->liked(), c->id() == "3" || c->id() == "4");
    }
}

TEST_F(ContentRepositoryTest, ClearLocalContentsDataEmptiesTheSevenTexts)
{
    load();
    // The load fills six of the texts; only a playlist fills the seventh.
    QCoro::waitFor(m_repo.parseM3U(m_server.m3uUrl()));
    m_storage.saveStringData(QStringLiteral("favorite-movies"), QStringLiteral(",1"));
    m_repo.clearLocalContentsData();
    for (const QString& key : kCacheKeys)
        EXPECT_TRUE(stored(key).isEmpty()) << key.toStdString();
    EXPECT_TRUE(stored(QStringLiteral("saved-m3u-data")).isEmpty());
    // What the user chose is not part of the cache and must survive the clearing.
    EXPECT_EQ(stored(QStringLiteral("favorite-movies")), QStringLiteral(",1"));
}

TEST_F(ContentRepositoryTest, M3uIsDownloadedOnceAndParsed)
{
    const CatalogueLists first = QCoro::waitFor(m_repo.parseM3U(m_server.m3uUrl()));
    EXPECT_EQ(first.movies.size(), 40);
    EXPECT_EQ(first.series.size(), 12);
    EXPECT_FALSE(first.channels.isEmpty());
    EXPECT_EQ(ids(first.seriesCategories).substr(0, 20), "recent,all,favorites");
    EXPECT_TRUE(stored(QStringLiteral("saved-m3u-data")).startsWith(QStringLiteral("#EXTM3U")));
    EXPECT_EQ(m_server.requests(QStringLiteral("/m3u/demo.m3u")).size(), 1);

    // The period governs the provider lists only. A stored playlist text is used until a Reload, a
    // clearing or a change of the text.
    m_storage.saveCoreData(QStringLiteral("content-update-period"), QStringLiteral("0"));
    // The first channel of this playlist has the id 0. The favourite is written after the first
    // parse, so the mark below proves that the personal lists are merged at each call, not once at
    // the download.
    m_storage.saveStringData(QStringLiteral("favorite-channels"), QStringLiteral(",0"));
    const CatalogueLists second = QCoro::waitFor(m_repo.parseM3U(m_server.m3uUrl()));
    EXPECT_EQ(m_server.requests(QStringLiteral("/m3u/demo.m3u")).size(), 1) << "the stored text is used, whatever the period";
    EXPECT_EQ(second.channels.size(), first.channels.size());
    EXPECT_TRUE(second.channels[0]->liked());
}

// The side files of records: the next load reads them instead of the text,
// and one that is missing, damaged, cut short, of an older version or of
// another text is passed over for the text and written again.
TEST_F(ContentRepositoryTest, SideFilesOfRecordsStandInForTheTextAndAreRebuilt)
{
    const QString m3uKey = QStringLiteral("saved-m3u-data");
    const QString m3uFile = record_cache::pathFor(m_dir.path(), m_storage.currentDataStoreName(), m3uKey);
    const CatalogueLists first = QCoro::waitFor(m_repo.parseM3U(m_server.m3uUrl()));
    // The record files are written on the global thread pool, possibly after parseM3U has
    // returned. Each read of such a file in this test waits first, or it could find the old file
    // or none.
    QThreadPool::globalInstance()->waitForDone();
    const QByteArray good = record_cache::readFile(m3uFile);
    ASSERT_FALSE(good.isEmpty());

    // The sizes come first because the loops index both lists by the same number. An ASSERT inside
    // a lambda leaves only the lambda, not the test.
    auto sameAsFirst = [&](const CatalogueLists& l) {
        ASSERT_EQ(l.channels.size(), first.channels.size());
        ASSERT_EQ(l.movies.size(), first.movies.size());
        ASSERT_EQ(l.series.size(), first.series.size());
        for (qsizetype i = 0; i < l.channels.size(); ++i) {
            EXPECT_EQ(l.channels[i]->id(), first.channels[i]->id());
            EXPECT_EQ(l.channels[i]->name(), first.channels[i]->name());
            EXPECT_EQ(l.channels[i]->m3uUrl(), first.channels[i]->m3uUrl());
        }
        for (qsizetype i = 0; i < l.series.size(); ++i)
            EXPECT_EQ(l.series[i]->episods().size(), first.series[i]->episods().size());
        EXPECT_EQ(ids(l.channelCategories), ids(first.channelCategories));
        EXPECT_EQ(l.guideSources, first.guideSources);
    };
    m_storage.saveStringData(QStringLiteral("favorite-channels"), QStringLiteral(",0"));
    const CatalogueLists fromFile = QCoro::waitFor(m_repo.parseM3U(m_server.m3uUrl()));
    sameAsFirst(fromFile);
    EXPECT_TRUE(fromFile.channels[0]->liked()) << "the personal lists are merged into the records read back";
    EXPECT_EQ(m_server.requests(QStringLiteral("/m3u/demo.m3u")).size(), 1);

    QByteArray flipped = good;
    // Turns one bit near the end. The length and the beginning stay right, so only a check of the
    // content can notice it.
    flipped[flipped.size() - 10] = char(flipped[flipped.size() - 10] ^ 1);
    QByteArray older = good;
    older[8] = char(older[8] - 1);  // the version, little-endian
    struct Case {
        const char* what;
        QByteArray bytes;  // null: no file
    };
    for (const Case& c : {Case{"missing", QByteArray()}, Case{"cut short", good.left(good.size() / 2)},
                          Case{"damaged", flipped}, Case{"an older version", older}}) {
        SCOPED_TRACE(c.what);
        QFile::remove(m3uFile);
        // A null array means "no file", which is not the same as an empty one. The file is removed
        // beforehand in each case, so nothing of the last round remains.
        if (!c.bytes.isNull()) {
            ASSERT_TRUE(record_cache::writeFile(m3uFile, c.bytes));
        }
        const CatalogueLists l = QCoro::waitFor(m_repo.parseM3U(m_server.m3uUrl()));
        sameAsFirst(l);
        QThreadPool::globalInstance()->waitForDone();
        // The rebuilt file is equal to the first byte for byte, so the same text must give the
        // same bytes on each writing.
        EXPECT_EQ(record_cache::readFile(m3uFile), good) << "written again from the text";
    }
    // Still the single download from the beginning: the rebuilding used the stored text and not
    // the network.
    EXPECT_EQ(m_server.requests(QStringLiteral("/m3u/demo.m3u")).size(), 1);

    // Another stored text: its own records, not the file's.
    m_storage.saveStringDataUtf8(m3uKey, QByteArrayLiteral("#EXTM3U\n#EXTINF:-1 group-title=\"G\",Only\n"
                                                           "http://127.0.0.1:9/live/u/p/1.ts\n"));
    // The file on disk is whole but belongs to the earlier text. Had it been used, the full
    // channel list would come back instead of the single entry.
    const CatalogueLists changed = QCoro::waitFor(m_repo.parseM3U(m_server.m3uUrl()));
    ASSERT_EQ(changed.channels.size(), 1);
    EXPECT_EQ(changed.channels[0]->name(), "Only");
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_NE(record_cache::readFile(m3uFile), good);

    // Provider lists: one file per list, read while the cache is fresh.
    load();
    QThreadPool::globalInstance()->waitForDone();
    const QString movies = record_cache::pathFor(m_dir.path(), m_storage.currentDataStoreName(),
                                                 QStringLiteral("saved-movies"));
    const QByteArray goodMovies = record_cache::readFile(movies);
    ASSERT_FALSE(goodMovies.isEmpty());
    // Three missing bytes are enough for the file to be rejected. The 0 requests below show that
    // the movies then come from their stored text.
    ASSERT_TRUE(record_cache::writeFile(movies, goodMovies.left(goodMovies.size() - 3)));
    m_server.clearRequests();
    const CatalogueLists again = load();
    EXPECT_EQ(apiRequests(), 0);
    EXPECT_EQ(again.movies.size(), 40);
    EXPECT_EQ(again.channels.size(), 30);
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(record_cache::readFile(movies), goodMovies);

    // Clears the record files along with the texts, so no records remain without the text they
    // were made from.
    m_repo.clearLocalContentsData();
    EXPECT_FALSE(QFile::exists(movies));
    EXPECT_FALSE(QFile::exists(m3uFile));
}

// A playlist file of this device is read at every load and never stored;
// the backup grouping follows its setting.
TEST_F(ContentRepositoryTest, M3uFileIsReadAtEveryLoad)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mine.m3u"));
    // Truncates first, so that a shorter text leaves no rest of a longer one. The file closes as
    // the lambda ends, so the text is on disk before the next parse.
    auto write = [&](const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    // Two entries with the same group and the same name become one channel with two sources.
    write("#EXTM3U\n#EXTINF:-1 group-title=\"G\",A\nhttp://a/1\n#EXTINF:-1 group-title=\"G\",A\nhttp://a/2\n");
    for (const QString& address : {path, QUrl::fromLocalFile(path).toString()}) {
        const CatalogueLists l = QCoro::waitFor(m_repo.parseM3U(address));
        ASSERT_EQ(l.channels.size(), 1) << address.toStdString();
        EXPECT_EQ(l.channels[0]->sourceCount(), 2);
        EXPECT_TRUE(stored(QStringLiteral("saved-m3u-data")).isEmpty()) << "a file is not kept as text";
    }
    write("#EXTM3U\n#EXTINF:-1,B\nhttp://b/1\n#EXTINF:-1,C\nhttp://c/1\n#EXTINF:-1,D\nhttp://d/1\n");
    EXPECT_EQ(QCoro::waitFor(m_repo.parseM3U(path)).channels.size(), 3) << "the edited file is read again";
    write("#EXTM3U\n#EXTINF:-1 group-title=\"G\",A\nhttp://a/1\n#EXTINF:-1 group-title=\"G\",A\nhttp://a/2\n");
    // The setting takes effect at the next load: the same file now gives two channels instead of
    // one with a backup.
    SettingsRepository(m_storage).setGroupBackupSources(false);
    EXPECT_EQ(QCoro::waitFor(m_repo.parseM3U(path)).channels.size(), 2);
    SettingsRepository(m_storage).setGroupBackupSources(true);
    // Missing and binary files say why.
    CatalogueLists l = QCoro::waitFor(m_repo.parseM3U(dir.filePath(QStringLiteral("missing.m3u"))));
    EXPECT_TRUE(l.channels.isEmpty());
    EXPECT_EQ(l.failures.channels, ListFailure::Unreachable);
    // The length is given explicitly because the text starts with a zero byte, where a constructor
    // that measures the text itself would stop.
    write(QByteArray("\x00\x01binary", 8));
    l = QCoro::waitFor(m_repo.parseM3U(path));
    EXPECT_EQ(l.failures.channels, ListFailure::NotPlaylist);
}

TEST(M3uAddresses, LocalFilesAreToldFromWebAddresses)
{
    // The result is the path of a file on this device, or an empty string for anything else. File
    // URLs are decoded, and ".." is resolved, so "/home/u/../v" becomes "/home/v".
    EXPECT_EQ(localPlaylistFile(QStringLiteral("/home/u/tv.m3u")), QStringLiteral("/home/u/tv.m3u"));
    EXPECT_EQ(localPlaylistFile(QStringLiteral("file:///home/u/a%20b.m3u")), QStringLiteral("/home/u/a b.m3u"));
    EXPECT_EQ(localPlaylistFile(QStringLiteral("/home/u/../v/tv.m3u")), QStringLiteral("/home/v/tv.m3u"));
    EXPECT_EQ(localPlaylistFile(QStringLiteral("http://h/tv.m3u")), QString());
    // A relative path is not accepted, nor is a path with two leading slashes or a file URL naming
    // another host, though these look much like local files.
    EXPECT_EQ(localPlaylistFile(QStringLiteral("tv.m3u")), QString());
    EXPECT_EQ(localPlaylistFile(QStringLiteral("//host/share/tv.m3u")), QString());
    EXPECT_EQ(localPlaylistFile(QStringLiteral("file://remote/tv.m3u")), QString());
}

TEST_F(ContentRepositoryTest, M3uFailures)
{
    CatalogueLists l = QCoro::waitFor(m_repo.parseM3U(m_server.m3uUrl(QStringLiteral("missing.m3u"))));
    EXPECT_TRUE(l.channels.isEmpty() && l.channelCategories.isEmpty());
    // The server was reached and refused, so the reason differs from that of a missing local file,
    // which is reported as unreachable.
    EXPECT_EQ(l.failures.channels, ListFailure::ServerError);
    EXPECT_TRUE(stored(QStringLiteral("saved-m3u-data")).isEmpty());
    l = QCoro::waitFor(m_repo.parseM3U(m_server.m3uUrl(QStringLiteral("cases/ipytv__space_before_comma.m3u"))));
    EXPECT_EQ(l.channels.size(), 4) << "no tvg- attribute: the names follow the commas";
    m_repo.clearLocalContentsData();
    l = QCoro::waitFor(m_repo.parseM3U(m_server.m3uUrl(QStringLiteral("cases/iptv-org-tests__hls_master_not_iptv.m3u8"))));
    EXPECT_TRUE(l.channels.isEmpty()) << "an HLS playlist has no channels";
    EXPECT_FALSE(l.failures.any()) << "an empty playlist is no failure";
    // Unlike an empty provider list, a playlist without channels is stored, so it is not
    // downloaded again at the next load.
    EXPECT_FALSE(stored(QStringLiteral("saved-m3u-data")).isEmpty()) << "but the text is kept";
    m_repo.clearLocalContentsData();
    l = QCoro::waitFor(m_repo.parseM3U(m_server.m3uUrl(QStringLiteral("real-small-crlf.m3u"))));
    EXPECT_EQ(l.channels.size(), 603);  // 630 entries, 27 of them backup addresses
}

// A panel that serves its JSON as text/html: every list, channels included, is read.
TEST(ContentRepositoryServedAsText, ChannelsAcceptAJsonArrayOfAnyContentType)
{
    QFile f(QStringLiteral(NV_TEST_DATA "/provider/real/tnt/get_live_streams.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string channels = f.readAll().toStdString();
    httplib::Server panel;
    // The connection closes after each answer, so no worker is left waiting on an idle one when
    // the server is stopped and joined.
    panel.set_keep_alive_max_count(1);
    panel.Get("/player_api.php", [&](const httplib::Request& req, httplib::Response& res) {
        const std::string action = req.get_param_value("action");
        if (action == "get_live_streams")
            res.set_content(channels, "text/html; charset=UTF-8");
        else if (action == "get_live_categories")
            res.set_content(R"([{"category_id":"6","category_name":"EVENTS"}])", "text/html");
        else
            res.set_content("[]", "text/plain");
    });
    // Binding comes before the thread, as the port is needed for the address below. The ASSERT
    // sits between the two because leaving the test with a running, unjoined thread would end the
    // program.
    const int port = panel.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { panel.listen_after_bind(); });

    QTemporaryDir dir;
    // This test has no fixture, so it fills the global values itself, again before the storage is
    // initialised.
    appValues().storagePath = dir.path();
    appValues().playerApiUrl = QStringLiteral("http://127.0.0.1:%1/player_api.php?username=u&password=p").arg(port);
    StorageRepository storage;
    ASSERT_TRUE(QCoro::waitFor(storage.initCoreStorage()));
    ASSERT_TRUE(QCoro::waitFor(storage.initDataStroage(QStringLiteral("text"))));
    ContentRepository repo(storage);
    const CategoryList cats = QCoro::waitFor(repo.getCategories(ContentsType::channel));
    const ChannelList list = QCoro::waitFor(repo.getChannels());
    panel.stop();
    // stop() makes the listening call return, and join() waits for that. The thread uses the
    // server and the channel text by reference, so it must be over before they go out of scope.
    serving.join();
    EXPECT_EQ(ids(cats), "recent,all,favorites,6");
    EXPECT_EQ(list.size(), 8);
    // The body decides, not the declared type: an array of records is read and cached although it
    // came as text/html, just as an error page of that type is not.
    EXPECT_FALSE(storage.getStringData(QStringLiteral("saved-channels")).isEmpty());
}

}  // namespace
