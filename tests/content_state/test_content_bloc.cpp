// ContentBloc against the bundled server and a real data store: loading,
// the equality set, interleaving at waits, personal lists and clearing.
#include "blocs/content/content_bloc.h"
#include "repositories/content/content_repository.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "support/local_server.h"
#include <QCoroTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nv;
using S = ContentProcessStatus;

namespace {

// Runs a ContentBloc against a shared local server and a data store in a temporary directory, and
// compares the states it publishes with expected sequences. SetUp points the global app values at
// the server, opens the store and records each stateChanged signal in m_seen; TearDown puts the
// app values back. A test calls the bloc, lets the event loop run through load, settle or
// QCoro::waitFor, then reads the order of statuses from m_seen, the final state from the bloc and
// the saved texts from m_storage. Server faults delay or fail chosen requests to force overlaps
// and errors.
QStringList ids(const CategoryList& list)
{
    QStringList out;
    for (const CategoryPtr& c : list)
        out << c->id();
    return out;
}

// Returns the first record with this id, or a null pointer when none matches. The return type is
// taken from the list, so one helper serves films, series and channels.
template <class List>
auto byId(const List& list, const char* id) -> typename List::value_type
{
    for (const auto& r : list)
        if (r->id() == id)
            return r;
    return {};
}

class ContentBlocTest : public ::testing::Test {
protected:
    // The server is started once for the whole suite, so its faults outlive a test unless SetUp
    // clears them.
    static void SetUpTestSuite() { s_server = new test::LocalServer; }
    static void TearDownTestSuite() { delete s_server; }

    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // server that did not start.
        ASSERT_TRUE(s_server->isRunning()) << s_server->log().toStdString();
        ASSERT_TRUE(m_dir.isValid());
        s_server->clearFaults();
        // The copy must be taken before the lines below change the global values, because TearDown
        // writes it back.
        m_saved = appValues();
        appValues().storagePath = m_dir.path();
        appValues().isM3uPlaylist = false;
        appValues().playerApiUrl = s_server->baseUrl() + QStringLiteral("/player_api.php?username=demo&password=demo1234");
        ASSERT_TRUE(QCoro::waitFor(m_storage.initCoreStorage()));
        ASSERT_TRUE(QCoro::waitFor(m_storage.initDataStroage(QStringLiteral("demo"))));
        // Connected last, so m_seen starts empty and holds only what the test causes. States are
        // copied by value because the bloc's own state moves on while the test still needs the
        // history.
        QObject::connect(&m_bloc, &ContentBloc::stateChanged, &m_bloc,
                         [this](const ContentState& s) { m_seen.push_back(s); });
    }
    void TearDown() override { appValues() = m_saved; }

    // Runs a whole load to its end; without an argument it loads from the player API address set
    // in SetUp. ASSERT_EQ needs a function returning void, and on failure it leaves this helper
    // only, not the calling test.
    void load(const QString& m3u = QString())
    {
        QCoro::waitFor(m_bloc.loadContents(m3u));
        ASSERT_EQ(m_bloc.state().status, S::LOADED);
    }
    // Keeps the event loop running for the given time, so that handlers waiting on a timer can
    // finish. The default must stay longer than the waits inside the bloc's handlers, or the
    // checks after it would see in-progress states.
    void settle(int ms = 40) { QCoro::waitFor(QCoro::sleepFor(std::chrono::milliseconds(ms))); }
    // Reduces the recorded history to its statuses. A state equal to the one before it is not
    // delivered, so it leaves no entry here.
    std::vector<S> statuses() const
    {
        std::vector<S> out;
        for (const ContentState& s : m_seen)
            out.push_back(s.status);
        return out;
    }

    static test::LocalServer* s_server;
    QTemporaryDir m_dir;
    AppValues m_saved;
    // Member order matters from here on: the repositories are built from the store and the bloc
    // from the repositories. Destruction runs the other way, so the bloc goes before the objects
    // it points to.
    StorageRepository m_storage;
    UtilRepository m_util{m_storage, {}};
    PlayerRepository m_player{m_storage, m_util};
    ContentRepository m_content{m_storage};
    ContentBloc m_bloc{&m_content, &m_player, &m_storage};
    std::vector<ContentState> m_seen;
};
test::LocalServer* ContentBlocTest::s_server = nullptr;

}  // namespace

TEST_F(ContentBlocTest, LoadsAProviderCatalogue)
{
    load();
    // An undisturbed load delivers exactly two states, with no partial lists in between.
    EXPECT_EQ(statuses(), std::vector<S>({S::LOADING, S::LOADED}));
    const ContentState& s = m_bloc.state();
    EXPECT_EQ(s.movies.size(), 40);
    EXPECT_EQ(s.series.size(), 12);
    EXPECT_EQ(s.channels.size(), 30);
    // The special categories come ahead of the provider's own. Films open with
    // "continue-watching", while series and channels open with "recent".
    EXPECT_EQ(ids(s.movieCategories).mid(0, 3), QStringList({"continue-watching", "all", "favorites"}));
    EXPECT_EQ(ids(s.seriesCategories).mid(0, 3), QStringList({"recent", "all", "favorites"}));
    EXPECT_EQ(ids(s.channelCategories).mid(0, 3), QStringList({"recent", "all", "favorites"}));
    // Every provider category that is left has items.
    for (const CategoryPtr& c : s.channelCategories.mid(3)) {
        bool used = false;
        for (const ChannelPtr& ch : s.channels)
            used = used || ch->categoryId() == c->id();
        EXPECT_TRUE(used) << QString(c->id()).toStdString();
    }
}

// The state keeps which lists failed, so that the screens tell a failed list
// from an empty one; Reload loads the same catalogue again. Offline, a load
// says that its lists come from the cache, once.
TEST_F(ContentBlocTest, FailedListsAndTheCacheAreInTheState)
{
    m_storage.saveCoreData(QStringLiteral("content-update-period"), QStringLiteral("0"));
    // Only the channel request gets status 500, so the failure must be noted for channels alone
    // while the films still arrive.
    ASSERT_TRUE(s_server->addFault({.action = QStringLiteral("get_live_streams"), .mode = QStringLiteral("status"), .code = 500}));
    load();
    EXPECT_EQ(m_bloc.state().failures.channels, ListFailure::ServerError);
    EXPECT_EQ(m_bloc.state().failures.movies, ListFailure::None);
    EXPECT_TRUE(m_bloc.state().channels.isEmpty());
    EXPECT_FALSE(m_bloc.state().movies.isEmpty());

    // The fault has to go before the reload, which then must clear the failure flags as well as
    // fill the channel list.
    s_server->clearFaults();
    QCoro::waitFor(m_bloc.reloadContents());
    EXPECT_FALSE(m_bloc.state().failures.any());
    EXPECT_EQ(m_bloc.state().channels.size(), 30);
    EXPECT_FALSE(m_bloc.state().failures.servedFromCache);

    // The spy is created after the two online loads, so its count belongs to the offline ones.
    QSignalSpy fromCache(&m_bloc, &ContentBloc::servedFromCache);
    m_bloc.setOffline(true);
    QCoro::waitFor(m_bloc.reloadContents());
    EXPECT_TRUE(m_bloc.state().failures.servedFromCache);
    EXPECT_EQ(fromCache.count(), 1);
    // The flag is for one load only.
    QCoro::waitFor(m_bloc.reloadContents());
    EXPECT_FALSE(m_bloc.state().failures.servedFromCache);
    // The second offline reload adds no signal, so the count stays at 1.
    EXPECT_EQ(fromCache.count(), 1);

    // A failed M3U address fails all six lists.
    QCoro::waitFor(m_bloc.loadContents(s_server->baseUrl() + QStringLiteral("/endless/stream.ts")));
    // The address answers with something that is not a playlist. Channels and series stand for all
    // the lists here, since one failed download leaves none of them with a source.
    EXPECT_EQ(m_bloc.state().failures.channels, ListFailure::NotPlaylist);
    EXPECT_EQ(m_bloc.state().failures.series, ListFailure::NotPlaylist);
}

TEST_F(ContentBlocTest, LoadsAnM3uPlaylist)
{
    // load does not set this flag, and SetUp has switched it off, so the test turns it on itself
    // before passing the playlist address.
    appValues().isM3uPlaylist = true;
    load(s_server->m3uUrl());
    EXPECT_FALSE(m_bloc.state().channels.isEmpty());
    EXPECT_EQ(ids(m_bloc.state().channelCategories).mid(0, 3), QStringList({"recent", "all", "favorites"}));
}

TEST_F(ContentBlocTest, EmptyCategoriesAreDroppedSpecialOnesStay)
{
    // Each row gives the categories, the category id of each channel, and the ids that must
    // survive. In the first row both channels are in "2", so "1" goes and "2" stays once. In the
    // "order kept" row the channels come as 5, 9, 3, yet the categories keep their own order 9, 3,
    // 5.
    struct Case { const char* name; QStringList categories; QStringList itemCategories; QStringList kept; };
    const Case cases[] = {
        {"unused provider category", {"recent", "all", "favorites", "1", "2"}, {"2", "2"}, {"recent", "all", "favorites", "2"}},
        {"empty playlist", {"recent", "all", "favorites", "1"}, {}, {"recent", "all", "favorites"}},
        {"order kept", {"recent", "all", "favorites", "9", "3", "5"}, {"5", "9", "3"}, {"recent", "all", "favorites", "9", "3", "5"}},
        {"ids compare as texts", {"all", "01", "1"}, {"1"}, {"all", "1"}},
    };
    for (const Case& c : cases) {
        CatalogueLists lists;
        for (const QString& id : c.categories) {
            // Both kinds get the same categories, but only channels get items below. The film list
            // therefore has nothing to keep its provider categories alive.
            lists.channelCategories.append(CategoryModel::create(id, id));
            lists.movieCategories.append(CategoryModel::create(id, id));
        }
        for (const QString& cat : c.itemCategories) {
            ChannelModel::Values v;
            v.categoryId = cat;
            lists.channels.append(ChannelModel::create(v));
        }
        // A static call that edits the lists in place, so no load is needed.
        ContentBloc::dropEmptyCategories(lists);
        EXPECT_EQ(ids(lists.channelCategories), c.kept) << c.name;
        // movie categories without any movie keep only the special ones
        for (const CategoryPtr& cat : lists.movieCategories)
            EXPECT_TRUE(ContentBloc::isSpecialCategory(QString(cat->id()))) << c.name;
    }
}

TEST_F(ContentBlocTest, QuickSearchesEndWithTheLastText)
{
    load();
    // Drops LOADING and LOADED from the history, so the expected sequences below start with the
    // search.
    m_seen.clear();
    m_bloc.searchTitle(QStringLiteral("a"));
    // 3 ms is short enough that the first search is still in progress when the second one starts.
    settle(3);
    m_bloc.searchTitle(QStringLiteral("ab"));
    settle();
    EXPECT_EQ(m_bloc.state().status, S::SEARCHED);
    EXPECT_EQ(m_bloc.state().secondSearchTitle, QStringLiteral("ab"));
    // The second in-progress state equals the first and is not delivered.
    EXPECT_EQ(statuses(), std::vector<S>({S::SEARCH, S::SEARCHED, S::SEARCHED}));
    EXPECT_EQ(m_seen.back().secondSearchTitle, QStringLiteral("ab"));

    // The same text again: in progress and result are delivered (status changes), no more.
    m_seen.clear();
    m_bloc.searchTitle(QStringLiteral("ab"));
    settle();
    EXPECT_EQ(statuses(), std::vector<S>({S::SEARCH, S::SEARCHED}));
}

TEST_F(ContentBlocTest, SearchDuringALoadKeepsItsText)
{
    // The 300 ms delay holds the load open well past the two 50 ms waits below, so the search
    // starts and ends while the load is still running.
    s_server->addFault({.action = QStringLiteral("get_series"), .mode = QStringLiteral("delay"), .ms = 300});
    // The task is kept in a variable and not awaited, so the test can act during the load and wait
    // for its end later.
    auto loading = m_bloc.loadContents();
    settle(50);
    m_bloc.searchTitle(QStringLiteral("news"));
    settle(50);
    EXPECT_EQ(m_bloc.state().status, S::SEARCHED);
    EXPECT_TRUE(m_bloc.state().movies.isEmpty());
    QCoro::waitFor(std::move(loading));
    EXPECT_EQ(m_bloc.state().status, S::LOADED);
    // The load must build its final state on the state current at that moment. If it used a copy
    // taken at its start, "news" would be lost here.
    EXPECT_EQ(m_bloc.state().secondSearchTitle, QStringLiteral("news"));
    EXPECT_EQ(m_bloc.state().movies.size(), 40);
}

TEST_F(ContentBlocTest, ANewerLoadSupersedesARunningOne)
{
    // With times set to 1 only the first load meets the delay. The second passes at normal speed
    // and finishes first, which leaves the older load to wake up with outdated results.
    s_server->addFault({.action = QStringLiteral("get_vod_categories"), .mode = QStringLiteral("delay"), .ms = 300, .times = 1});
    auto first = m_bloc.loadContents();
    settle(30);
    auto second = m_bloc.loadContents();
    QCoro::waitFor(std::move(second));
    // A copy, not a reference, since it is compared with the bloc's state after the older load has
    // ended.
    const ContentState afterSecond = m_bloc.state();
    QCoro::waitFor(std::move(first));
    EXPECT_EQ(m_bloc.state(), afterSecond);
    const std::vector<S> seen = statuses();
    // State equality ignores some fields, so the count is checked as well: the superseded load
    // must end without publishing LOADED.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), S::LOADED), 1);

    // Emptying the catalogue stops a load that is still running.
    s_server->addFault({.action = QStringLiteral("get_live_streams"), .mode = QStringLiteral("delay"), .ms = 200, .times = 1});
    auto third = m_bloc.loadContents();
    settle(30);
    m_bloc.clear();
    QCoro::waitFor(std::move(third));
    // The load wakes up after clear and must not put its lists back.
    EXPECT_EQ(m_bloc.state().status, S::INIT);
    EXPECT_TRUE(m_bloc.state().movies.isEmpty());
}

TEST_F(ContentBlocTest, SelectionsAndTheEqualitySet)
{
    load();
    m_seen.clear();
    // The flag chooses what the number means: true selects a category, false a channel. The result
    // is published at once, so no settle is needed.
    m_bloc.selectChannel(true, 2);
    m_bloc.selectChannel(false, 5);
    m_bloc.selectChannel(true, 2);  // unchanged: nothing, the channel stays
    EXPECT_EQ(statuses(), std::vector<S>({S::SELECTED_CATEGORY, S::SELECTED_CONTENT}));
    EXPECT_EQ(m_bloc.state().selectedChannelIndex, 5);
    m_bloc.selectChannel(true, 3);
    EXPECT_EQ(m_bloc.state().selectedChannelCategoryIndex, 3);
    // A channel index belongs to the category it was chosen in, so moving from category 2 to 3
    // resets it from 5 to -1.
    EXPECT_EQ(m_bloc.state().selectedChannelIndex, -1);

    m_bloc.searchTitle(QStringLiteral("sport"));
    settle();
    m_bloc.selectChannel(false, 4);
    m_bloc.clearSearch(false);
    m_bloc.clearSearch(true);
    settle();
    // Only the result of both clearSearch calls together is checked: no text and no selection. An
    // empty QString and a null one compare equal.
    EXPECT_EQ(m_bloc.state().secondSearchTitle, QString());
    EXPECT_EQ(m_bloc.state().selectedChannelCategoryIndex, -1);
    EXPECT_EQ(m_bloc.state().selectedChannelIndex, -1);

    // Programmes and their index are outside equality: the in-progress step carries them.
    m_seen.clear();
    m_bloc.updatePrograms({});
    m_bloc.updatePrograms({});
    m_bloc.selectProgram(3);
    EXPECT_EQ(statuses(), std::vector<S>({S::UPDATE_PROGRAMS, S::UPDATED_PROGRAMS, S::UPDATE_PROGRAMS,
                                          S::UPDATED_PROGRAMS, S::SELECT_PROGRAM, S::SELECTED_PROGRAM}));
    // An empty guide still counts as a value, which keeps it apart from having no guide at all.
    EXPECT_TRUE(m_bloc.state().programs.has_value());
    EXPECT_EQ(m_bloc.state().selectedProgramIndex, 3);
    // Equality ignores the search text and the programmes.
    ContentState other = m_bloc.state();
    other.secondSearchTitle = QStringLiteral("x");
    other.programs.reset();
    other.selectedProgramIndex = 9;
    EXPECT_EQ(other, m_bloc.state());
    // The channel index is part of equality, so changing it alone from -1 to 9 makes the states
    // differ.
    other.selectedChannelIndex = 9;
    EXPECT_NE(other, m_bloc.state());
}

TEST_F(ContentBlocTest, LikesAndWatchedMarksChangeRecordsInPlace)
{
    load();
    // This pointer is taken before the change, so a later check through it shows that the record
    // itself was altered and not replaced by a copy.
    const ContentPtr series7 = byId(m_bloc.state().series, "7");
    ASSERT_TRUE(series7);
    m_seen.clear();
    m_bloc.liked(ContentsType::series, QStringLiteral("7"), true);
    settle();
    EXPECT_EQ(statuses(), std::vector<S>({S::LIKE, S::LIKED}));
    EXPECT_TRUE(series7->liked());
    // In an empty list a favourite is stored with the comma first, ",7", while a watched mark is
    // stored with the comma last, "3,". Both texts are fixed exactly by these tests.
    EXPECT_EQ(m_storage.getStringData(QStringLiteral("favorite-series")), QStringLiteral(",7"));
    // The new state holds the same record objects.
    EXPECT_EQ(byId(m_bloc.state().series, "7").get(), series7.get());

    m_bloc.watched(ContentsType::channel, QStringLiteral("3"));
    settle();
    EXPECT_TRUE(byId(m_bloc.state().channels, "3")->watched());
    EXPECT_EQ(m_storage.getStringData(QStringLiteral("watched-channels")), QStringLiteral("3,"));

    // An episode has no record here: the list is stored and WATCHED published.
    m_bloc.watched(ContentsType::episod, QStringLiteral("7-20001"));
    settle();
    EXPECT_EQ(m_bloc.state().status, S::WATCHED);

    // An id that is not in the catalogue: stored, and the status stays in progress.
    m_bloc.liked(ContentsType::movie, QStringLiteral("424242"), true);
    settle();
    EXPECT_EQ(m_bloc.state().status, S::LIKE);
    EXPECT_EQ(m_storage.getStringData(QStringLiteral("favorite-movies")), QStringLiteral(",424242"));
    // Types without lists change nothing and publish nothing more.
    m_bloc.liked(ContentsType::program, QStringLiteral("1"), true);
    settle();
    // LIKE is left over from the film above; the point is that no LIKED follows.
    EXPECT_EQ(m_bloc.state().status, S::LIKE);
}

TEST_F(ContentBlocTest, ResumePositionsAndClearingHistory)
{
    load();
    const ContentPtr movie = byId(m_bloc.state().movies, "10001");
    ASSERT_TRUE(movie);
    // The record keeps the full position 0.456, while the store gets two decimals, so the saved
    // entry is "10001-0.46,".
    m_bloc.addToContinueMovies(QStringLiteral("10001"), 0.456);
    m_bloc.liked(ContentsType::movie, QStringLiteral("10001"), true);
    m_bloc.watched(ContentsType::movie, QStringLiteral("10001"));
    m_bloc.watched(ContentsType::series, QStringLiteral("2"));
    m_bloc.watched(ContentsType::channel, QStringLiteral("4"));
    settle();
    EXPECT_DOUBLE_EQ(movie->progress(), 0.456);
    EXPECT_EQ(m_storage.getStringData(QStringLiteral("continue-watch-movies")), QStringLiteral("10001-0.46,"));
    // The episode entries are written straight to the store, so that the clearing cases have
    // something to empty or to keep.
    m_storage.saveStringData(QStringLiteral("continue-watch-episods"), QStringLiteral("2:20003-0.30"));
    m_storage.saveStringData(QStringLiteral("watched-episods"), QStringLiteral("2-20003"));

    // The cases run in order on one store without a reset. A key may be listed as kept only until
    // an earlier case has emptied it: "watched-channels" survives the first two cases and goes in
    // the third.
    struct Case { ContentsType type; QStringList emptied; QStringList kept; };
    const Case cases[] = {
        {ContentsType::movie, {"continue-watch-movies", "watched-movies"}, {"favorite-movies", "watched-series", "watched-channels"}},
        {ContentsType::series, {"watched-series", "watched-episods"}, {"continue-watch-episods", "watched-channels"}},
        {ContentsType::channel, {"watched-channels"}, {"continue-watch-episods", "favorite-movies"}},
    };
    for (const Case& c : cases) {
        m_seen.clear();
        // Both states are published before the call returns, so the history can be read without
        // waiting.
        m_bloc.clearLocalContent(c.type);
        EXPECT_EQ(statuses(), std::vector<S>({S::CLEAR, S::CLEARED}));
        for (const QString& key : c.emptied)
            EXPECT_EQ(m_storage.getStringData(key), QString()) << key.toStdString();
        for (const QString& key : c.kept)
            EXPECT_NE(m_storage.getStringData(key), QString()) << key.toStdString();
    }
    // Clearing also resets the records already held in memory. The like stays, as
    // "favorite-movies" is not part of the history.
    EXPECT_DOUBLE_EQ(movie->progress(), 0.0);
    EXPECT_FALSE(movie->watched());
    EXPECT_TRUE(movie->liked());
    EXPECT_FALSE(byId(m_bloc.state().series, "2")->watched());
    EXPECT_FALSE(byId(m_bloc.state().channels, "4")->watched());

    m_bloc.addToContinueMovies(QStringLiteral("10001"), 0.5);
    settle();
    m_bloc.removeFromContinueMovies(QStringLiteral("10001"));
    settle();
    EXPECT_EQ(m_bloc.state().status, S::WATCHED);
    EXPECT_DOUBLE_EQ(movie->progress(), 0.0);
    // The removed film was the only entry, so the stored text ends up empty with no comma left
    // over.
    EXPECT_EQ(m_storage.getStringData(QStringLiteral("continue-watch-movies")), QString());
}

TEST_F(ContentBlocTest, HandlersOfADeletedBlocStop)
{
    // Created on the heap so that it can be deleted while its handlers are still waiting. The
    // repositories belong to the fixture and outlive it.
    auto* bloc = new ContentBloc(&m_content, &m_player, &m_storage);
    bloc->searchTitle(QStringLiteral("x"));
    bloc->liked(ContentsType::movie, QStringLiteral("1"), true);
    delete bloc;
    settle();  // the pending handlers wake up and find the bloc gone
    // The favourite must reach the store even though the bloc was deleted right after the call.
    EXPECT_EQ(m_storage.getStringData(QStringLiteral("favorite-movies")), QStringLiteral(",1"));
}
