// nuvarro-cli browse against the bundled server: the browser's lists as JSON
// for movies and series, a chosen category, sort order and search, the
// default selection, no credentials in the output, and a playlist that
// cannot be loaded failing loudly.
#include "support/local_server.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

using namespace nv;

namespace {

struct CliRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
    QJsonObject json() const { return QJsonDocument::fromJson(out).object(); }
};

CliRun browse(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(NV_BIN_DIR "/nuvarro-cli"), QStringList{QStringLiteral("browse")} + args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

QStringList field(const QJsonValue& list, const char* name)
{
    QStringList out;
    for (const QJsonValue& v : list.toArray())
        out << v.toObject().value(QLatin1String(name)).toString();
    return out;
}

class BrowseCli : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        test::LocalServer::Options o;
        o.media = false;
        s_server = new test::LocalServer(o);
    }
    static void TearDownTestSuite() { delete s_server; }
    void SetUp() override { ASSERT_TRUE(s_server->isRunning()) << s_server->log().toStdString(); }
    static test::LocalServer* s_server;
};
test::LocalServer* BrowseCli::s_server = nullptr;

}  // namespace

// The demo account's movie and series categories, the default selection
// ("all", index 1) and every movie in it, newest first.
TEST_F(BrowseCli, DefaultsAsTheScreenOpens)
{
    const CliRun run = browse({s_server->providerUrl()});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject out = run.json();
    EXPECT_EQ(field(out.value("categories"), "id"),
              QStringList({"continue-watching", "all", "favorites", "10", "11", "12", "13", "14", "15", "16"}));
    EXPECT_EQ(field(out.value("categories"), "title").mid(3),
              QStringList({"Action", "Comedy", "Drama", "Family", "Sci-Fi", "Documentary", "Adult Cinema"}));
    EXPECT_EQ(out.value("selectedCategory").toInt(-1), 1);
    EXPECT_EQ(out.value("items").toArray().size(), 40);
    // Credentials never appear.
    EXPECT_FALSE(run.out.contains(test::LocalServer::kDemoPassword));
    EXPECT_FALSE(run.out.contains(test::LocalServer::kDemoUser));

    const CliRun series = browse({"--type", "series", s_server->providerUrl()});
    ASSERT_EQ(series.status, 0) << series.err.toStdString();
    EXPECT_EQ(field(series.json().value("categories"), "id"),
              QStringList({"recent", "all", "favorites", "20", "21", "22", "23"}));
    EXPECT_EQ(series.json().value("items").toArray().size(), 12);
}

// Each option changes what the screen's derivation gives, as a table.
TEST_F(BrowseCli, OptionsChooseCategorySortAndSearch)
{
    const CliRun all = browse({"--sort", "1", s_server->providerUrl()});
    ASSERT_EQ(all.status, 0);
    const QStringList sourceTitles = field(all.json().value("items"), "title");

    const CliRun az = browse({"--sort", "3", s_server->providerUrl()});
    QStringList sorted = sourceTitles;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString& a, const QString& b) { return a.toCaseFolded() < b.toCaseFolded(); });
    EXPECT_EQ(field(az.json().value("items"), "title"), sorted);
    const CliRun za = browse({"--sort", "4", s_server->providerUrl()});
    std::reverse(sorted.begin(), sorted.end());
    EXPECT_EQ(field(za.json().value("items"), "title").size(), sorted.size());
    EXPECT_EQ(field(za.json().value("items"), "title").first().toCaseFolded(), sorted.first().toCaseFolded());

    // A category: its own items only, fewer than all.
    const CliRun action = browse({"--category", "3", "--sort", "1", s_server->providerUrl()});
    ASSERT_EQ(action.status, 0);
    EXPECT_EQ(action.json().value("selectedCategory").toInt(), 3);
    const QStringList actionIds = field(action.json().value("items"), "id");
    EXPECT_GT(actionIds.size(), 0);
    EXPECT_LT(actionIds.size(), 40);

    // A search by a category's title: that category only, selected at index 0, all of its items.
    const CliRun adult = browse({"--search", "ADULT", s_server->providerUrl()});
    ASSERT_EQ(adult.status, 0);
    EXPECT_EQ(field(adult.json().value("categories"), "title"), QStringList({"Adult Cinema"}));
    EXPECT_EQ(adult.json().value("selectedCategory").toInt(), 0);
    const CliRun adultCategory = browse({"--category", "9", s_server->providerUrl()});
    EXPECT_EQ(field(adult.json().value("items"), "id").size(), field(adultCategory.json().value("items"), "id").size());

    // A category index beyond the list falls back to the first one.
    const CliRun beyond = browse({"--category", "99", s_server->providerUrl()});
    EXPECT_EQ(beyond.json().value("selectedCategory").toInt(), 0);

    // Nothing found: no categories, no selection, no items.
    const CliRun none = browse({"--search", "zzzzqq", s_server->providerUrl()});
    ASSERT_EQ(none.status, 0);
    EXPECT_TRUE(none.json().value("categories").toArray().isEmpty());
    EXPECT_EQ(none.json().value("selectedCategory").toInt(), -1);
    EXPECT_TRUE(none.json().value("items").toArray().isEmpty());
}

// The demo M3U playlist: categories named by their group titles.
TEST_F(BrowseCli, M3uPlaylist)
{
    const CliRun run = browse({"--category", "3", s_server->m3uUrl()});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(field(run.json().value("categories"), "id").mid(0, 4),
              QStringList({"continue-watching", "all", "favorites", "Action"}));
    EXPECT_FALSE(run.json().value("items").toArray().isEmpty());
}

TEST_F(BrowseCli, FailuresAreLoud)
{
    const struct {
        QStringList args;
        int status;
    } cases[] = {
        {{s_server->m3uUrl(QStringLiteral("missing.m3u"))}, 1},
        {{QStringLiteral("http://127.0.0.1:9/nothing.m3u")}, 1},
        {{"--sort", "5", s_server->m3uUrl()}, 2},
        {{"--type", "channel", s_server->m3uUrl()}, 2},
        {{"--category", "-1", s_server->m3uUrl()}, 2},
        {{}, 2},
    };
    for (const auto& c : cases) {
        const CliRun run = browse(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.join(' ').toStdString();
        if (c.status == 1) {
            EXPECT_TRUE(run.json().contains("error")) << run.out.toStdString();
        }
    }
}
