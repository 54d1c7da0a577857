// Provider details, TMDB cast lists and the programme guide against the bundled server.
#include "repositories/content/content_repository.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_values.h"
#include "support/local_server.h"
#include <QDateTime>
#include <QJsonArray>
#include <gtest/gtest.h>

using namespace nv;

namespace {

// Checks which addresses ContentRepository requests from the provider and from TMDB, and how it
// turns the answers, including odd shapes and failures, into details, cast lists and a programme
// guide. The fixture points the global app values at a shared local server and empties its faults
// and request log before each test. A test runs a repository coroutine to its end, then reads the
// logged address through lastTarget. The parser test needs no server, and the guide test sets up
// its own server and restores the app values itself.
class Details : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_server = new test::LocalServer; }
    static void TearDownTestSuite() { delete s_server; }
    void SetUp() override
    {
        ASSERT_TRUE(s_server->isRunning()) << s_server->log().toStdString();
        m_saved = appValues();
        // The address already carries a query, so the repository adds its own parameters with "&".
        // The series test depends on the answer shapes this account gets.
        appValues().playerApiUrl =
            s_server->baseUrl() + QStringLiteral("/player_api.php?username=shaped&password=shaped");
        appValues().tmdbApiUrl = s_server->tmdbApiUrl();
        appValues().tmdbImageUrl = s_server->tmdbImageUrl();
        appValues().tmdbKey = QString::fromLatin1(test::LocalServer::kTmdbKey);
        s_server->clearFaults();
        // Without this, lastTarget could return an address left by an earlier test.
        s_server->clearRequests();
    }
    void TearDown() override { appValues() = m_saved; }
    // Gives the path and query of the newest logged request that matches, where the path may end
    // in a wildcard. With no match it returns an empty text, so the caller's check fails instead
    // of reading from an empty array.
    QString lastTarget(const char* path)
    {
        const QJsonArray seen = s_server->requests(QString::fromLatin1(path));
        return seen.isEmpty() ? QString() : seen.last()["target"].toString();
    }

    static test::LocalServer* s_server;
    AppValues m_saved;
    StorageRepository m_storage;
    ContentRepository m_repo{m_storage};
};
test::LocalServer* Details::s_server = nullptr;

}  // namespace

TEST_F(Details, AddressesOfTheDetailActions)
{
    const ProviderDetails movie = QCoro::waitFor(m_repo.getDetails(ContentsType::movie, QStringLiteral("42")));
    // Only the end is compared, because the account part in front comes from the app values.
    EXPECT_TRUE(lastTarget("/player_api.php").endsWith(QStringLiteral("&action=get_vod_info&vod_id=42")));
    EXPECT_TRUE(movie.object.contains(QStringLiteral("info")));
    const ProviderDetails series = QCoro::waitFor(m_repo.getDetails(ContentsType::series, QStringLiteral("7")));
    EXPECT_TRUE(lastTarget("/player_api.php").endsWith(QStringLiteral("&action=get_series_info&series_id=7")));
    // Any other kind asks for a series too.
    QCoro::waitFor(m_repo.getDetails(ContentsType::channel, QStringLiteral("8")));
    EXPECT_TRUE(lastTarget("/player_api.php").endsWith(QStringLiteral("&action=get_series_info&series_id=8")));
}

TEST_F(Details, SeriesDetailsKeepTheProviderSeasonOrder)
{
    // series_id % 4: 0 episodes object, 1 list of lists, 2 "episodes": [], 3 the bare [] of an unknown series
    const ProviderDetails object = QCoro::waitFor(m_repo.getDetails(ContentsType::series, QStringLiteral("4")));
    // 4 % 4 is 0, so the episodes come as an object and its keys give the season order.
    EXPECT_EQ(object.episodeGroupOrder, QStringList({"1", "2"}));
    const ProviderDetails lists = QCoro::waitFor(m_repo.getDetails(ContentsType::series, QStringLiteral("5")));
    EXPECT_TRUE(lists.object.value(QStringLiteral("episodes")).isArray());
    // 5 % 4 is 1: a list has no keys, so there is no order to report although the episodes are
    // there.
    EXPECT_TRUE(lists.episodeGroupOrder.isEmpty());
    // 7 % 4 is 3: a bare list is not a details object, so the result counts as empty.
    EXPECT_TRUE(QCoro::waitFor(m_repo.getDetails(ContentsType::series, QStringLiteral("7"))).isEmpty());

    // QJsonObject sorts its keys, so the provider's order has to come from the raw text. The order
    // 10, 2, 1 matches neither a numeric nor a text sort, so it shows that nothing was sorted.
    const auto reordered = ProviderDetails::fromJson(R"({"episodes":{"10":[],"2":[],"1":[]}})");
    ASSERT_TRUE(reordered);
    EXPECT_EQ(reordered->episodeGroupOrder, QStringList({"10", "2", "1"}));
    // A list at the top level and a cut-off text both give no value, not an empty details object.
    EXPECT_FALSE(ProviderDetails::fromJson("[]"));
    EXPECT_FALSE(ProviderDetails::fromJson("{"));
}

TEST_F(Details, FailuresGiveAnEmptyMap)
{
    // The fault matches one action only. The repository must turn the 404 into an empty result and
    // let no error reach the caller.
    s_server->addFault({.action = QStringLiteral("get_vod_info"), .mode = QStringLiteral("status"), .code = 404});
    EXPECT_TRUE(QCoro::waitFor(m_repo.getDetails(ContentsType::movie, QStringLiteral("42"))).isEmpty());
    // An M3U playlist has no player API.
    appValues().playerApiUrl = QString();
    EXPECT_TRUE(QCoro::waitFor(m_repo.getDetails(ContentsType::movie, QStringLiteral("42"))).isEmpty());
}

TEST_F(Details, CastAndTheirMovies)
{
    const CastList cast = QCoro::waitFor(m_repo.getCasts(QStringLiteral("550")));
    ASSERT_FALSE(cast.isEmpty());
    // Read before the next request, since lastTarget returns only the newest one.
    const QString target = lastTarget("/tmdb/*");
    // The start and the end are checked separately, which leaves out the key between them.
    EXPECT_TRUE(target.contains(QStringLiteral("/3/movie/550/credits?api_key=")) && target.endsWith(QStringLiteral("&language=en-US")))
        << target.toStdString();
    // The answer's picture path is relative, so the repository must put the image address in front
    // of it.
    EXPECT_TRUE(QString(cast.first()->icon()).startsWith(s_server->tmdbImageUrl()));

    // The id from the first answer is passed on as it is, which shows that the two calls fit
    // together.
    const CastMovieList movies = QCoro::waitFor(m_repo.getMoviesOfCast(QString(cast.first()->id())));
    EXPECT_TRUE(lastTarget("/tmdb/*").contains(QStringLiteral("/3/person/") + QString(cast.first()->id())
                                              + QStringLiteral("/movie_credits?api_key=")));
    EXPECT_FALSE(movies.isEmpty());

    // A movie without a TMDB id, and an error status, give empty lists.
    EXPECT_TRUE(QCoro::waitFor(m_repo.getCasts(QString())).isEmpty());
    // This fault goes by path, so it covers each TMDB address.
    s_server->addFault({.path = QStringLiteral("/tmdb/*"), .mode = QStringLiteral("status"), .code = 500});
    EXPECT_TRUE(QCoro::waitFor(m_repo.getCasts(QStringLiteral("550"))).isEmpty());
}

TEST(TmdbCredits, AnswerShapes)
{
    // A missing, null or wrongly typed cast gives an empty list, not an error. A null profile_path
    // is accepted, so that row gives 2, but a number as the name is not, so that row gives 0.
    struct Case { const char* body; int count; };
    const Case cases[] = {
        {R"({"id":1})", 0},
        {R"({"id":1,"cast":null})", 0},
        {R"({})", 0},
        {R"([])", 0},
        {R"({"cast":[{"id":3,"name":"A","profile_path":null},{"id":4,"name":"B","profile_path":"/b.jpg"}]})", 2},
        {R"({"cast":[{"id":3,"name":5}]})", 0},
        {R"({"cast":[1]})", 0},
        {R"({"cast":{}})", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readMovieCredits(c.body).size(), c.count) << c.body;
    // An empty release date does not cost the film its place in the list.
    EXPECT_EQ(readPersonMovieCredits(R"({"cast":[{"id":9,"title":"T","vote_average":7.5,"release_date":""}]})").size(), 1);
}

TEST(ProgramGuide, FromTheProviderOfTheBundledServer)
{
    test::LocalServer server;
    ASSERT_TRUE(server.isRunning()) << server.log().toStdString();
    // There is no fixture here, so the test keeps the global values itself and writes them back at
    // its end.
    const AppValues saved = appValues();
    appValues().playerApiUrl = server.baseUrl() + QStringLiteral("/player_api.php?username=demo&password=demo1234");
    // With no offset the guide's times can be compared directly with the clock below.
    appValues().providerTimeOffset = 0;
    StorageRepository storage;
    ContentRepository repo(storage);

    const ProgramGuide guide = QCoro::waitFor(repo.getPrograms(QStringLiteral("2")));
    ASSERT_TRUE(guide.programs.has_value());
    EXPECT_FALSE(guide.programs->isEmpty());
    ASSERT_TRUE(guide.currentProgram);
    // The clock is read after the guide was fetched, so the checks allow for the same second. With
    // now at 1000, a start up to 1000 and a stop from 1000 on both pass.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    EXPECT_LT(QString(guide.currentProgram->startTimestamp()).toLongLong(), now + 1);
    EXPECT_GT(QString(guide.currentProgram->stopTimestamp()).toLongLong(), now - 1);
    const QJsonArray seen = server.requests(QStringLiteral("/player_api.php"));
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_TRUE(seen.last()["target"].toString().endsWith(QStringLiteral("&action=get_simple_data_table&stream_id=2")))
        << seen.last()["target"].toString().toStdString();

    // A provider that fails gives no guide and no error.
    server.addFault({.path = QStringLiteral("/player_api.php"), .mode = QStringLiteral("status"), .code = 500});
    EXPECT_TRUE(QCoro::waitFor(repo.getPrograms(QStringLiteral("2"))).isEmpty());
    appValues() = saved;
}
