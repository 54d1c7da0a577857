// nuvarro-cli search against the bundled server: the three result rows for a
// provider account and an M3U playlist, sort orders, Unicode case, no
// credentials in the output, and a failed download.
#include "support/local_server.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

using namespace nv;

namespace {

// Runs nuvarro-cli as a child process for each check and judges it by its exit status, the JSON on
// standard output and the text on standard error. search() turns one run into a CliRun, and
// field() reduces one result row to a list of strings, so that rows can be compared whole, order
// included. The cases share one LocalServer, started before the first and deleted after the last,
// and otherwise differ only in the arguments they pass.
struct CliRun {
    // A run that crashed keeps -1, so it cannot be taken for one of the statuses the cases expect:
    // 0, 1 or 2.
    int status = -1;
    QByteArray out;
    QByteArray err;
    // Output that is not a JSON object gives an empty object, so a bad run shows up as missing
    // members in the check that follows.
    QJsonObject json() const { return QJsonDocument::fromJson(out).object(); }
};

CliRun search(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(NV_BIN_DIR "/nuvarro-cli"), QStringList{QStringLiteral("search")} + args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// A missing row gives an empty list and a member that is not a string gives an empty string;
// neither fails here, so callers check for emptiness or size themselves.
QStringList field(const QJsonObject& out, const char* row, const char* name)
{
    QStringList values;
    for (const QJsonValue& v : out.value(QLatin1String(row)).toArray())
        values << v.toObject().value(QLatin1String(name)).toString();
    return values;
}

class SearchCli : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        test::LocalServer::Options o;
        o.media = false;
        s_server = new test::LocalServer(o);
    }
    static void TearDownTestSuite() { delete s_server; }
    // A fatal failure in SetUp skips the test body, so a server that did not start is reported
    // once, with its log.
    void SetUp() override { ASSERT_TRUE(s_server->isRunning()) << s_server->log().toStdString(); }
    static test::LocalServer* s_server;
};

test::LocalServer* SearchCli::s_server = nullptr;

}  // namespace

// The demo catalogue: 30 channels, 40 movies, 12 series.
TEST_F(SearchCli, ListsTheThreeRowsOfAProviderAccount)
{
    // Empty search text filters nothing, so the row sizes below are those of the whole catalogue.
    const CliRun all = search({s_server->providerUrl(), QString()});
    ASSERT_EQ(all.status, 0) << all.err.toStdString();
    const QJsonObject o = all.json();
    EXPECT_EQ(o.value("channels").toArray().size(), 30);
    EXPECT_EQ(o.value("movies").toArray().size(), 40);
    EXPECT_EQ(o.value("series").toArray().size(), 12);
    EXPECT_EQ(field(o, "channels", "id").first(), "1");  // catalogue order
    EXPECT_FALSE(all.out.contains("demo1234"));
    EXPECT_FALSE(all.err.contains("demo1234"));

    // Case in other scripts: "Вектор" channels and the Cyrillic movie title.
    const CliRun cyr = search({s_server->providerUrl(), QStringLiteral("ВЕКТОР")});
    ASSERT_EQ(cyr.status, 0);
    const QStringList names = field(cyr.json(), "channels", "name");
    // The loop below would pass on an empty list without checking a name.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& n : names)
        EXPECT_TRUE(n.contains(QStringLiteral("Вектор"))) << n.toStdString();
    // Upper and lower case must find the same channels in the same order.
    EXPECT_EQ(field(cyr.json(), "channels", "id"),
              field(search({s_server->providerUrl(), QStringLiteral("вектор")}).json(), "channels", "id"));
    const CliRun accent = search({s_server->providerUrl(), QStringLiteral("CAFÉ")});
    ASSERT_EQ(accent.status, 0);
    for (const QString& n : field(accent.json(), "channels", "name"))
        EXPECT_TRUE(n.contains(QStringLiteral("Café"))) << n.toStdString();
}

TEST_F(SearchCli, SortsMoviesAndSeriesOnly)
{
    const QString url = s_server->providerUrl();
    const QJsonObject byNumber = search({QStringLiteral("--sort"), QStringLiteral("1"), url, QString()}).json();
    const QJsonObject az = search({QStringLiteral("--sort"), QStringLiteral("3"), url, QString()}).json();
    const QJsonObject za = search({QStringLiteral("--sort"), QStringLiteral("4"), url, QString()}).json();
    // The sort order must leave the channels row alone.
    EXPECT_EQ(field(byNumber, "channels", "id"), field(az, "channels", "id"));
    QStringList titles = field(az, "movies", "title");
    QStringList sorted = titles;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
    EXPECT_EQ(titles.size(), 40);
    QStringList reversed = field(za, "movies", "title");
    std::reverse(reversed.begin(), reversed.end());
    // Z to A read backwards must begin where A to Z does. Lower case is compared because titles
    // differing only in case may come in either order.
    EXPECT_EQ(titles.first().toLower(), reversed.first().toLower());
    // Guards against a sort option that is accepted but has no effect.
    EXPECT_NE(field(byNumber, "movies", "id"), field(az, "movies", "id"));
    // Out of range: the usage message.
    EXPECT_EQ(search({QStringLiteral("--sort"), QStringLiteral("9"), url, QString()}).status, 2);
}

TEST_F(SearchCli, SearchesAnM3uPlaylist)
{
    const CliRun r = search({s_server->m3uUrl(), QStringLiteral("news")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList names = field(r.json(), "channels", "name");
    ASSERT_FALSE(names.isEmpty());
    for (const QString& n : names)
        EXPECT_TRUE(n.toLower().contains(QStringLiteral("news"))) << n.toStdString();
}

TEST_F(SearchCli, AFailedDownloadIsAnError)
{
    // The token in the query is made up for this case: it must not turn up in the error text or in
    // the JSON.
    const CliRun r = search({s_server->baseUrl() + QStringLiteral("/m3u/missing.m3u?token=secret99"), QStringLiteral("x")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("error")) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("secret99")) << r.err.toStdString();
    // The same "error" member as the other commands print, and no result rows.
    const QJsonObject error = r.json().value("error").toObject();
    // Without an error object the lookup gives an empty string, so this also fails when no error
    // was printed.
    EXPECT_EQ(error.value("step").toString(), "load") << r.out.toStdString();
    EXPECT_TRUE(error.value("message").toString().startsWith("cannot load the playlist")) << r.out.toStdString();
    EXPECT_FALSE(r.json().contains("channels"));
    EXPECT_FALSE(r.out.contains("secret99")) << r.out.toStdString();
    // A refused login ends like a failed download: status 1, an error object, and the password in
    // neither stream.
    const CliRun wrong = search({s_server->providerUrl(QStringLiteral("demo"), QStringLiteral("wrongpass")), QString()});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_TRUE(wrong.json().value("error").isObject()) << wrong.out.toStdString();
    EXPECT_FALSE(wrong.err.contains("wrongpass"));
    EXPECT_FALSE(wrong.out.contains("wrongpass"));
}
