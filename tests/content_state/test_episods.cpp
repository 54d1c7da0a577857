// EpisodsBloc: seasons and episodes from provider details, selection, likes
// and watched marks that follow through to the series.
#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "repositories/content/content_repository.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include <QCoroTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nv;

namespace {

// A parse failure is folded into default-constructed details, so callers can't tell bad JSON from
// empty details; the tests rely on both being rejected further on.
ProviderDetails details(const QByteArray& json)
{
    auto d = ProviderDetails::fromJson(json);
    return d ? *d : ProviderDetails();
}

ProviderDetails fixture(const char* name)
{
    // The path is joined at compile time, so NV_TEST_DATA must be a string literal. A fixture that
    // can't be opened yields default details, and the test then fails at its first assertion on
    // the result, not here.
    QFile f(QStringLiteral(NV_TEST_DATA "/provider/shaped/") + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? details(f.readAll()) : ProviderDetails();
}

// Id 77 is the prefix of the stored episode keys used below, such as "77-1001" and "77:1001-0.25",
// and the icon is the poster expected when a season has no cover. Changing either breaks
// expectations across the tests.
ContentPtr show()
{
    ContentModel::Values v;
    v.id = QStringLiteral("77");
    v.title = QStringLiteral("Show");
    v.icon = QStringLiteral("http://img/show.jpg");
    return ContentModel::create(v);
}

QStringList titles(const SeasonList& seasons)
{
    QStringList out;
    for (const SeasonPtr& s : seasons)
        out << QString(s->title()) + QLatin1Char('|') + QString(s->seasonNumber()) + QLatin1Char('|') + QString(s->cover());
    return out;
}

// Same idea with id|title|season, for example "e2|Two|1".
QStringList titles(const EpisodList& episods)
{
    QStringList out;
    for (const EpisodPtr& e : episods)
        out << QString(e->id()) + QLatin1Char('|') + QString(e->title()) + QLatin1Char('|') + QString(e->season());
    return out;
}

// An empty optional means the details were unusable, which differs from a built result with no
// seasons. The last argument is the word put before the number in generated season titles:
// "Season" gives "Season 1".
std::optional<EpisodsBloc::Built> build(const ProviderDetails& d, QStringList fav = {}, QStringList watched = {},
                                        QStringList resume = {})
{
    return EpisodsBloc::buildFromDetails(*show(), d, fav, watched, resume, QStringLiteral("Season"));
}

}  // namespace

TEST(EpisodsFromDetails, GeneratedSeasonsAndEpisodeOrder)
{
    // There is no "seasons" entry here, so both seasons come from the keys of "episodes". e1 has a
    // number but no title and becomes "Show-1"; e3 has an empty title and no number and becomes
    // "Show-null".
    const auto built = build(details(R"({"episodes":{"1":[{"id":"e1","episode_num":1},{"id":"e2","title":"Two"}],
                                                      "2":[{"id":"e3","season":2,"title":""}]}})"));
    // Fatal on purpose: the lines below dereference the optional, which is undefined behaviour
    // when it is empty.
    ASSERT_TRUE(built);
    EXPECT_EQ(titles(built->seasons), QStringList({"Season 1|1|http://img/show.jpg", "Season 2|2|http://img/show.jpg"}));
    // Without a title: the series' title and the episode number; season defaults to "1".
    EXPECT_EQ(titles(built->episods), QStringList({"e1|Show-1|1", "e2|Two|1", "e3|Show-null|2"}));
    // Without "info" the picture is the season's cover, else the series poster.
    EXPECT_EQ(QString(built->episods.first()->icon()), QStringLiteral("http://img/show.jpg"));
    EXPECT_EQ(QString(built->episods.first()->duration()), QString());
}

TEST(EpisodsFromDetails, ProviderShapes)
{
    // Likes and watched marks join series and episode with a dash, while resume entries use a
    // colon and keep the dash for the fraction. Episode 1001 is therefore liked and a quarter
    // played, and 1002 is watched.
    const auto object = build(fixture("get_series_info.json"), {QStringLiteral("77-1001")}, {QStringLiteral("77-1002")},
                              {QStringLiteral("77:1001-0.25")});
    ASSERT_TRUE(object);
    EXPECT_EQ(object->seasons.size(), 2);
    EXPECT_EQ(QString(object->seasons.first()->title()), QStringLiteral("Season 1"));
    EXPECT_EQ(QString(object->seasons.first()->cover()), QStringLiteral("http://img.example/w185/s1.jpg"));
    // Checked fatally before episodes are taken by position.
    ASSERT_EQ(object->episods.size(), 3);
    const EpisodPtr& first = object->episods.first();
    EXPECT_EQ(QString(first->icon()), QStringLiteral("http://img.example/e/1001.jpg"));
    EXPECT_EQ(QString(first->duration()), QStringLiteral("3720"));
    EXPECT_EQ(QString(first->extension()), QStringLiteral("mkv"));
    EXPECT_EQ(QString(first->seriesId()), QStringLiteral("77"));
    EXPECT_TRUE(first->liked());
    EXPECT_FALSE(first->watched());
    EXPECT_DOUBLE_EQ(first->progress(), 0.25);
    EXPECT_TRUE(object->episods.at(1)->watched());

    // Here the episodes come as a list of lists instead of an object keyed by season. The second
    // season sits at index 1 but still carries the number "2".
    const auto lists = build(fixture("get_series_info.episodes_list_of_lists.json"));
    ASSERT_TRUE(lists);
    EXPECT_EQ(titles(lists->seasons).size(), 2);
    EXPECT_EQ(QString(lists->seasons.at(1)->seasonNumber()), QStringLiteral("2"));
    EXPECT_EQ(lists->episods.size(), 3);

    // Details may build successfully and still hold no seasons; compare the bare {} in
    // UnusableDetailsFail, which does not build.
    const auto none = build(fixture("get_series_info.no_episodes.json"));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->seasons.isEmpty());
}

TEST(EpisodsFromDetails, UnusableDetailsFail)
{
    struct Case { const char* json; };
    // Each input is wrong in a different way: no episodes, a season key that isn't a number, an
    // entry that isn't an object, an empty inner list, a numeric extension. Since details()
    // swallows parse failures, the loop accepts a rejection by either the parser or the builder.
    const Case cases[] = {
        {R"({})"},
        {R"({"seasons":[]})"},
        {R"({"episodes":{"one":[{"id":1}]}})"},
        {R"({"episodes":{"1":[1]}})"},
        {R"({"episodes":{"1":{}}})"},
        {R"({"episodes":[[]]})"},
        {R"({"episodes":"x"})"},
        {R"({"seasons":{},"episodes":{}})"},
        {R"({"episodes":{"1":[{"id":1,"container_extension":5}]}})"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(build(details(c.json))) << c.json;
    // A wrongly typed info value empties it and what follows, nothing before.
    const auto partial = build(details(R"({"episodes":{"1":[{"id":1,"info":{"movie_image":"m","overview":3,"duration_secs":9}}]}})"));
    // The overview is the number 3, so it comes out empty, and the duration 9 is lost with it
    // although it is a proper number. The image "m" survives as the icon.
    ASSERT_TRUE(partial);
    EXPECT_EQ(QString(partial->episods.first()->icon()), QStringLiteral("m"));
    EXPECT_EQ(QString(partial->episods.first()->overview()), QString());
    EXPECT_EQ(QString(partial->episods.first()->duration()), QString());
}

namespace {

// Runs the real blocs and repositories on a temporary directory, built anew for each test. Without
// the trailing underscore the name would clash with the EpisodsState that the tests read from the
// signal.
class EpisodsState_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Saved before anything is changed, because appValues() is shared by the whole process and
        // TearDown writes this copy back.
        m_saved = appValues();
        appValues().storagePath = m_dir.path();
        // Sends loadEpisods down the provider-details path; the M3U test switches it on for
        // itself.
        appValues().isM3uPlaylist = false;
        ASSERT_TRUE(QCoro::waitFor(m_storage.initCoreStorage()));
        // Likes and watched marks go to this data store, so it has to be open before a test
        // touches them.
        ASSERT_TRUE(QCoro::waitFor(m_storage.initDataStroage(QStringLiteral("episods"))));
    }
    void TearDown() override { appValues() = m_saved; }
    // Waits in a nested event loop, which lets the bloc's pending work run. Assertions that follow
    // depend on that work finishing within the given time.
    void settle(int ms = 40) { QCoro::waitFor(QCoro::sleepFor(std::chrono::milliseconds(ms))); }

    // Declaration order matters: each object is handed the ones above it, and destruction runs in
    // reverse, so the blocs go before the repositories and the directory is removed last.
    QTemporaryDir m_dir;
    AppValues m_saved;
    StorageRepository m_storage;
    UtilRepository m_util{m_storage, {}};
    PlayerRepository m_player{m_storage, m_util};
    ContentRepository m_content{m_storage};
    ContentBloc m_contentBloc{&m_content, &m_player, &m_storage};
    EpisodsBloc m_bloc{&m_contentBloc, &m_player, &m_storage};
};

}  // namespace

TEST_F(EpisodsState_, LoadFailsWithoutDetailsAndLoadsAnM3uSeriesAsIs)
{
    // Attached before the load so that LOADING is caught as well as the final status. No settle()
    // is needed, because both signals arrive during the call.
    QSignalSpy spy(&m_bloc, &EpisodsBloc::stateChanged);
    m_bloc.loadEpisods(show(), ProviderDetails());
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy.at(0).at(0).value<EpisodsState>().status, EpisodsProcessStatus::LOADING);
    EXPECT_EQ(m_bloc.state().status, EpisodsProcessStatus::FAILED);

    // With this flag on, the same empty details that failed above are accepted, since the seasons
    // are taken from the series itself.
    appValues().isM3uPlaylist = true;
    ContentPtr series = show();
    series->setSeasons({SeasonModel::create(QStringLiteral("S1"), {}, QStringLiteral("1"))});
    m_bloc.loadEpisods(series, ProviderDetails());
    EXPECT_EQ(m_bloc.state().status, EpisodsProcessStatus::LOADED);
    EXPECT_EQ(m_bloc.state().seasons, series->seasons());
}

TEST_F(EpisodsState_, SelectionIsPublishedInTwoStepsAndTheLastOneWins)
{
    m_bloc.loadEpisods(show(), fixture("get_series_info.json"));
    // Created after the load, so the load's own signals don't enter the counts below.
    QSignalSpy spy(&m_bloc, &EpisodsBloc::stateChanged);
    // True picks a season and false an episode; the index is a position in the list, not a season
    // number.
    m_bloc.selectEpisod(true, 1);
    settle();
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy.at(0).at(0).value<EpisodsState>().status, EpisodsProcessStatus::SELECT_SEASON);
    const auto selected = spy.at(1).at(0).value<EpisodsState>();
    EXPECT_EQ(selected.status, EpisodsProcessStatus::SELECTED_SEASON);
    EXPECT_EQ(selected.selectedSeasonIndex, 1);
    // Minus one stands for no episode, as 0 is a valid position.
    EXPECT_EQ(selected.selectedEpisodIndex, -1);

    spy.clear();
    m_bloc.selectEpisod(true, 1);  // unchanged: nothing
    settle();
    EXPECT_EQ(spy.size(), 0);

    // Two quick picks: the later one is what the screens end up with.
    m_bloc.selectEpisod(false, 0);
    m_bloc.selectEpisod(false, 2);
    settle();
    EXPECT_EQ(m_bloc.state().status, EpisodsProcessStatus::SELECTED_EPISOD);
    EXPECT_EQ(m_bloc.state().selectedEpisodIndex, 2);
    // The last signal is checked besides the state: a late signal for index 0 would leave
    // listeners on the wrong episode even with the state correct.
    EXPECT_EQ(spy.last().at(0).value<EpisodsState>().selectedEpisodIndex, 2);
}

TEST_F(EpisodsState_, FirstLikeAndWatchOfAnEpisodeMarkTheSeries)
{
    m_bloc.loadEpisods(show(), fixture("get_series_info.json"));
    // The part before the dash names the series, which is how one call can fill both favourite
    // lists.
    m_bloc.liked(QStringLiteral("77-1001"), true);
    settle();
    EXPECT_EQ(m_storage.getStringData(QStringLiteral("favorite-series")), QStringLiteral(",77"));
    EXPECT_EQ(m_storage.getStringData(QStringLiteral("favorite-episods")), QStringLiteral(",77-1001"));
    EXPECT_EQ(m_bloc.state().status, EpisodsProcessStatus::LIKED);
    EXPECT_TRUE(m_bloc.state().episods.first()->liked());

    // The series must not be passed to the repository's liked() again: that call toggles, so a
    // second one for 77 would remove it.
    m_bloc.liked(QStringLiteral("77-1002"), true);
    settle();
    EXPECT_EQ(m_storage.getStringData(QStringLiteral("favorite-series")), QStringLiteral(",77"));
    // Unliking an episode never unlikes the series.
    m_bloc.liked(QStringLiteral("77-1001"), false);
    settle();
    EXPECT_EQ(m_storage.getStringData(QStringLiteral("favorite-series")), QStringLiteral(",77"));
    EXPECT_FALSE(m_bloc.state().episods.first()->liked());

    m_bloc.watched(QStringLiteral("77-1101"));
    settle();
    EXPECT_EQ(m_storage.getStringData(QStringLiteral("watched-series")), QStringLiteral("77,"));
    EXPECT_TRUE(m_bloc.state().episods.at(2)->watched());
    // Watched lists put the newest first, so 77-1001 lands before 77-1101, while the series,
    // already listed, stays there once.
    m_bloc.watched(QStringLiteral("77-1001"));
    settle();
    EXPECT_EQ(m_storage.getStringData(QStringLiteral("watched-series")), QStringLiteral("77,"));
    EXPECT_EQ(m_storage.getStringData(QStringLiteral("watched-episods")), QStringLiteral("77-1001,77-1101,"));

    // The fraction is stored with two decimals, so 0.5 becomes "0.50", and the loaded episode 1002
    // is updated at the same time.
    m_bloc.addToContinueEpisods(QStringLiteral("77:1002"), 0.5);
    settle();
    EXPECT_EQ(m_storage.getStringData(PlayerRepository::CONTINUE_EPISODS_KEY), QStringLiteral("77:1002-0.50,"));
    EXPECT_DOUBLE_EQ(m_bloc.state().episods.at(1)->progress(), 0.5);

    // An episode that is not loaded: stored, the status stays in progress.
    m_bloc.watched(QStringLiteral("77-9999"));
    settle();
    EXPECT_EQ(m_bloc.state().status, EpisodsProcessStatus::WATCH);
}

TEST_F(EpisodsState_, SearchAndClear)
{
    m_bloc.loadEpisods(show(), fixture("get_series_info.json"));
    m_bloc.searchTitle(QStringLiteral("winter"));
    EXPECT_EQ(m_bloc.state().status, EpisodsProcessStatus::SEARCH);
    EXPECT_EQ(m_bloc.state().searchTitle, QStringLiteral("winter"));
    m_bloc.selectEpisod(true, 1);
    // Lets the selection finish, so that clear() has a season index of 1 to reset.
    settle();
    m_bloc.clear();
    EXPECT_EQ(m_bloc.state().status, EpisodsProcessStatus::INIT);
    EXPECT_TRUE(m_bloc.state().episods.isEmpty());
    EXPECT_EQ(m_bloc.state().searchTitle, QString());
    // The two cleared values differ: the season goes back to the first position, the episode to
    // none.
    EXPECT_EQ(m_bloc.state().selectedSeasonIndex, 0);
    EXPECT_EQ(m_bloc.state().selectedEpisodIndex, -1);
}
