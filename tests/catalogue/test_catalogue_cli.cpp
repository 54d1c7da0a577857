// nuvarro-cli catalogue against the bundled server: provider accounts in both
// address forms and M3U playlists, list sizes as the catalogue state publishes
// them, step times, the cache on a second load, and no credentials in output.
#include "blocs/content/content_bloc.h"
#include "repositories/content/m3u_parser.h"
#include "support/local_server.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <string>
#include <gtest/gtest.h>

using namespace nv;

namespace {

// Result of one run of the command line tool. Output that is not a JSON object makes json() return
// an empty object, so lookups give their defaults and the expectations fail, not the parsing.
struct CliRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
    QJsonObject json() const { return QJsonDocument::fromJson(out).object(); }
};

// Runs the catalogue subcommand with the given arguments and waits up to two minutes for it to
// finish.
CliRun catalogue(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(NV_BIN_DIR "/nuvarro-cli"), QStringList{QStringLiteral("catalogue")} + args);
    p.waitForFinished(120000);
    // A crash is reported as -1, which keeps it apart from the exit codes 0, 1 and 2 that the
    // tests expect.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// Returns the step names in the order reported, so callers check the sequence as well as the set.
// On the way it checks that each step has a time.
QStringList stepNames(const QJsonValue& steps)
{
    QStringList names;
    for (const QJsonValue& s : steps.toArray()) {
        names << s.toObject().value(QStringLiteral("step")).toString();
        // A missing or non-numeric time reads as -1 and fails, while a step too quick to measure
        // may report 0.
        EXPECT_GE(s.toObject().value(QStringLiteral("ms")).toDouble(-1), 0.0);
    }
    return names;
}

// Gives -1 when the list is absent, so a missing count cannot pass for an empty list.
int count(const QJsonObject& out, const char* list)
{
    return out.value(QStringLiteral("counts")).toObject().value(QLatin1String(list)).toInt(-1);
}

// One server is started for the whole suite and shared by its tests. SetUp() removes the faults
// and recorded requests left by the previous test, so request counts and failures belong to the
// current test only.
class CatalogueCli : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        test::LocalServer::Options o;
        o.media = false;
        s_server = new test::LocalServer(o);
    }
    static void TearDownTestSuite() { delete s_server; }
    void SetUp() override
    {
        // A fatal failure in SetUp() skips the test body, so a server that did not start is
        // reported here with its log.
        ASSERT_TRUE(s_server->isRunning()) << s_server->log().toStdString();
        s_server->clearFaults();
        s_server->clearRequests();
    }
    static test::LocalServer* s_server;
};
// A static data member needs this definition outside the class; SetUpTestSuite() fills it before
// the first test.
test::LocalServer* CatalogueCli::s_server = nullptr;

}  // namespace

// Both address forms must be recognised as the same kind of account and give identical list sizes,
// steps and request counts.
TEST_F(CatalogueCli, ProviderAccountInBothAddressForms)
{
    const QString user = QString::fromLatin1(test::LocalServer::kDemoUser);
    const QString password = QString::fromLatin1(test::LocalServer::kDemoPassword);
    for (const QString& address : {s_server->providerUrl(),
                                   s_server->baseUrl() + QStringLiteral("/playlist/%1/%2/m3u_plus").arg(user, password)}) {
        SCOPED_TRACE(address.toStdString());
        // SetUp() clears only once per test, while the request count below is meant for each
        // address.
        s_server->clearRequests();
        const CliRun run = catalogue({QStringLiteral("--again"), address});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const QJsonObject out = run.json();
        EXPECT_EQ(out.value(QStringLiteral("kind")).toString(), QStringLiteral("provider"));
        EXPECT_EQ(count(out, "movies"), 40);
        EXPECT_EQ(count(out, "series"), 12);
        EXPECT_EQ(count(out, "channels"), 30);
        // The categories have only a lower bound, unlike the exact numbers of the lists above.
        for (const char* list : {"movie_categories", "series_categories", "channel_categories"})
            EXPECT_GT(count(out, list), 3) << list;
        EXPECT_EQ(stepNames(out.value(QStringLiteral("steps"))), QStringList({"open_store", "detect"}));
        const QStringList loadSteps{"movie_categories", "series_categories", "channel_categories", "movies",
                                    "series", "channels", "drop_empty_categories"};
        // The order is part of the check: empty categories can only be dropped once the lists that
        // fill them are loaded.
        EXPECT_EQ(stepNames(out.value(QStringLiteral("load")).toObject().value(QStringLiteral("steps"))), loadSteps);
        // The second load reads the cache the first one wrote: no more requests.
        const QJsonObject cached = out.value(QStringLiteral("cached_load")).toObject();
        // The cached load goes through the same steps; only the request count shows that the data
        // did not come from the server again.
        EXPECT_EQ(stepNames(cached.value(QStringLiteral("steps"))), loadSteps);
        EXPECT_EQ(cached.value(QStringLiteral("counts")), out.value(QStringLiteral("counts")));
        // Six requests for the six lists and one beyond them. A second load that fetched the lists
        // again would bring the total to 13.
        EXPECT_EQ(s_server->requests(QStringLiteral("/player_api.php")).size(), 1 + 6);
        // Neither the output nor the log shows the password or the user name.
        EXPECT_FALSE(run.out.contains(password.toUtf8())) << run.out.toStdString();
        EXPECT_FALSE(run.err.contains(password.toUtf8())) << run.err.toStdString();
        EXPECT_FALSE(out.value(QStringLiteral("address")).toString().contains(user));
    }
}

TEST_F(CatalogueCli, M3uPlaylistCountsAsTheCatalogueStateShowsIt)
{
    QFile file(QStringLiteral(NV_TEST_DATA "/m3u/real-small.m3u"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The player's default: entries of one channel are one channel with backups.
    M3uOptions grouped;
    grouped.groupBackups = true;
    CatalogueLists expected = parseM3uText(file.readAll(), {}, grouped);
    ContentBloc::dropEmptyCategories(expected);

    const CliRun run = catalogue({QStringLiteral("--again"), s_server->m3uUrl(QStringLiteral("real-small.m3u"))});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject out = run.json();
    EXPECT_EQ(out.value(QStringLiteral("kind")).toString(), QStringLiteral("m3u"));
    EXPECT_EQ(count(out, "movie_categories"), expected.movieCategories.size());
    EXPECT_EQ(count(out, "series_categories"), expected.seriesCategories.size());
    EXPECT_EQ(count(out, "channel_categories"), expected.channelCategories.size());
    EXPECT_EQ(count(out, "movies"), expected.movies.size());
    EXPECT_EQ(count(out, "series"), expected.series.size());
    EXPECT_EQ(count(out, "channels"), expected.channels.size());
    EXPECT_GT(count(out, "channels"), 0);
    EXPECT_EQ(stepNames(out.value(QStringLiteral("load")).toObject().value(QStringLiteral("steps"))),
              QStringList({"m3u", "drop_empty_categories"}));
    EXPECT_EQ(out.value(QStringLiteral("cached_load")).toObject().value(QStringLiteral("counts")),
              out.value(QStringLiteral("counts")));
    EXPECT_EQ(s_server->requests(QStringLiteral("/m3u/real-small.m3u")).size(), 1) << "the second load uses the cache";
}

// A failed download is a failure: exit status 1 and an "error" member that
// names the step and the reason, never the credentials; memory stays bounded
// by the size limit and by the early check of an M3U address.
TEST_F(CatalogueCli, FailedDownloadsExitNonZeroWithTheStepAndReason)
{
    // One failing download. A fault with an empty mode means the server is left as it is, because
    // the address alone causes the failure. The peak is an upper bound in megabytes for the tool's
    // resident memory.
    struct Case {
        const char* name;
        QString address;
        test::LocalServer::Fault fault;
        QStringList options;
        const char* step;
        const char* reason;
        double peakBelowMb;
    };
    const QString base = s_server->baseUrl();
    // The cases cover a refused connection, error answers for a playlist and for a single provider
    // list, and two endless responses. The closed port relies on nothing listening on loopback
    // port 9. In the provider case only the live stream list fails, so the reported step must be
    // "channels".
    const Case cases[] = {
        {"closed port", QStringLiteral("http://127.0.0.1:9/none.m3u"), {}, {}, "m3u", "unreachable", 200},
        {"playlist answering 500", s_server->m3uUrl(QStringLiteral("real-small.m3u")),
         {.path = QStringLiteral("/m3u/real-small.m3u"), .mode = QStringLiteral("status"), .code = 500}, {}, "m3u",
         "server_error", 200},
        {"channel list answering 500", s_server->providerUrl(),
         {.action = QStringLiteral("get_live_streams"), .mode = QStringLiteral("status"), .code = 500}, {}, "channels",
         "server_error", 200},
        // A live stream given as a playlist: stopped after its first megabyte.
        {"endless video stream", base + QStringLiteral("/endless/stream.ts"), {}, {}, "m3u", "not_a_playlist", 150},
        // A playlist text that never ends: stopped at the size limit.
        {"endless playlist", base + QStringLiteral("/endless/playlist.m3u"), {},
         {QStringLiteral("--download-limit-mb"), QStringLiteral("16")}, "m3u", "too_large", 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fault from the previous case would otherwise still be active and could hide this
        // case's own reason.
        s_server->clearFaults();
        if (!c.fault.mode.isEmpty()) {
            // Without this check, a fault the server refused would show up later as a puzzling
            // success of the tool.
            ASSERT_TRUE(s_server->addFault(c.fault));
        }
        const CliRun run = catalogue(c.options + QStringList{c.address});
        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        const QJsonObject out = run.json();
        // If there is no error member this is an empty object, and the step and reason checks
        // below fail on empty strings.
        const QJsonObject error = out.value(QStringLiteral("error")).toObject();
        EXPECT_EQ(error.value(QStringLiteral("step")).toString(), QLatin1String(c.step)) << run.out.toStdString();
        EXPECT_EQ(error.value(QStringLiteral("reason")).toString(), QLatin1String(c.reason)) << run.out.toStdString();
        EXPECT_FALSE(error.value(QStringLiteral("message")).toString().isEmpty());
        EXPECT_FALSE(run.err.isEmpty());
        EXPECT_FALSE(run.out.contains(test::LocalServer::kDemoPassword));
        EXPECT_FALSE(run.err.contains(test::LocalServer::kDemoPassword));
        // The default of -1 makes a missing figure fail the next check instead of passing as low
        // memory use.
        const double peak = out.value(QStringLiteral("peak_rss_mb")).toDouble(-1);
        EXPECT_GT(peak, 0.0);
        // An endless response held in memory without a limit would go past this bound.
        EXPECT_LT(peak, c.peakBelowMb);
        std::printf("[ figures  ] %s: peak resident %.1f MB\n", c.name, peak);
    }
    s_server->clearFaults();

    // Wrong usage has its own status, 2: no address, two addresses, and a download limit of 0.
    EXPECT_EQ(catalogue({}).status, 2);
    EXPECT_EQ(catalogue({QStringLiteral("a"), QStringLiteral("b")}).status, 2);
    EXPECT_EQ(catalogue({QStringLiteral("--download-limit-mb"), QStringLiteral("0"), QStringLiteral("a")}).status, 2);
}

// A list that is really empty is no failure.
// An answer that once made the list reader run past its buffer (an escaped
// member name cut short, then bytes that are not JSON; 55 bytes), served as
// each of a panel's six lists in turn: both commands end normally, the list
// counts as unreadable and the other lists load as ever.
TEST(CatalogueCliBadAnswer, EveryListSurvivesTheAnswerThatCrashedTheReader)
{
    const QByteArray answer = QByteArray::fromBase64(
        "W3siZCI6IjIiLCJjYXRlIjoibGl2ZSIsIlx1IjoxaQsAAAAAAAAAcmNldF9zb3VyY/8L//99XQ==");
    const std::pair<const char*, const char*> lists[] = {
        {"get_vod_categories", "movie_categories"}, {"get_series_categories", "series_categories"},
        {"get_live_categories", "channel_categories"}, {"get_vod_streams", "movies"},
        {"get_series", "series"}, {"get_live_streams", "channels"}};
    // A copy of a captured panel per list, with that list replaced.
    QTemporaryDir fixtures;
    const QDir panel(QStringLiteral(NV_TEST_DATA "/provider/real/tnt"));
    for (size_t i = 0; i < std::size(lists); ++i) {
        const QString dir = fixtures.path() + QStringLiteral("/provider/real/bad%1").arg(i);
        ASSERT_TRUE(QDir().mkpath(dir));
        for (const QString& name : panel.entryList({QStringLiteral("*.json")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(panel.filePath(name), dir + QLatin1Char('/') + name));
        QFile bad(dir + QLatin1Char('/') + QLatin1String(lists[i].first) + QStringLiteral(".json"));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write(answer);
    }
    test::LocalServer::Options o;
    o.media = false;
    o.args = {QStringLiteral("--fixtures"), fixtures.path()};
    test::LocalServer server(o);
    ASSERT_TRUE(server.isRunning()) << server.log().toStdString();
    // The panel's item lists as they load when nothing is wrong with them.
    const std::map<std::string, int> items{{"movies", 10}, {"series", 7}, {"channels", 8}};
    for (size_t i = 0; i < std::size(lists); ++i) {
        SCOPED_TRACE(lists[i].first);
        const QString user = QStringLiteral("bad%1").arg(i);
        const QString address = server.providerUrl(user, user);
        const CliRun run = catalogue({address});
        ASSERT_EQ(run.status, 1) << "a crash gives -1: " << run.err.toStdString();
        const QJsonObject error = run.json().value("error").toObject();
        EXPECT_EQ(error.value("list").toString(), QLatin1String(lists[i].second)) << run.out.toStdString();
        EXPECT_EQ(error.value("reason").toString(), "unreadable") << run.out.toStdString();
        for (const auto& [list, n] : items) {
            if (list != lists[i].second) {
                EXPECT_EQ(count(run.json(), list.c_str()), n) << list;
            }
        }

        QProcess search;
        search.start(QStringLiteral(NV_BIN_DIR "/nuvarro-cli"), {QStringLiteral("search"), address, QString()});
        ASSERT_TRUE(search.waitForFinished(120000));
        EXPECT_EQ(search.exitStatus(), QProcess::NormalExit) << search.readAllStandardError().toStdString();
        EXPECT_EQ(search.exitCode(), 0);
        EXPECT_TRUE(QJsonDocument::fromJson(search.readAllStandardOutput()).object().contains("channels"));
    }
}

// A list that is really empty is no failure.
TEST_F(CatalogueCli, AnEmptyListIsNotAFailure)
{
    // A stream list without a single catalogue entry: six empty lists, no error.
    const CliRun run = catalogue({s_server->m3uUrl(QStringLiteral("cases/iptv-org-tests__hls_master_not_iptv.m3u8"))});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_FALSE(run.json().contains(QStringLiteral("error")));
    // Because count() gives -1 for an absent list, 0 shows that the list was published and is
    // empty.
    EXPECT_EQ(count(run.json(), "channels"), 0);
}

namespace {

// Like catalogue(), but the caller names the subcommand, so the other ones can be run too.
CliRun cli(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(NV_BIN_DIR "/nuvarro-cli"), args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// A file that cannot be opened gives the same empty result as an empty file, so a caller that
// depends on the content has to check for that.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// The JSON of `nuvarro-cli m3u` is pinned byte for byte for text that needs
// care: quotes, backslashes, tabs and other control characters escaped, DEL
// and non-ASCII passed through, bytes that are not UTF-8 replaced by U+FFFD
// (one per ill-formed sequence), members in their fixed order.
TEST(M3uCli, JsonOfTrickyTextIsPinned)
{
    const CliRun run = cli({QStringLiteral("m3u"), QStringLiteral(NV_TEST_DATA "/m3u/cli/tricky.m3u")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QByteArray expected = fileBytes(QStringLiteral(NV_TEST_DATA "/m3u/cli/tricky.expected.json"));
    // Stops here if the expected file could not be read, instead of showing a comparison with
    // nothing.
    ASSERT_FALSE(expected.isEmpty());
    // Compared as raw text, so member order and whitespace count, which a comparison of parsed
    // JSON would ignore.
    EXPECT_EQ(run.out.toStdString(), expected.toStdString());
    QJsonParseError error{};
    // Parsing the output again shows that the pinned bytes are also valid JSON and that the
    // escapes lead back to the intended characters.
    const QJsonDocument doc = QJsonDocument::fromJson(run.out, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject channel = doc.object().value(QStringLiteral("channels")).toArray().at(0).toObject();
    // The space after \x7f also ends that escape; directly followed by "caf", the letters would be
    // read as further hex digits.
    EXPECT_EQ(channel.value(QStringLiteral("name")).toString(),
              QString::fromUtf8("Say \"Hi\" \\ back\tslash\x01\x1f\x7f caf\u00e9 \U0001F4FA Se\uFFFDor \uFFFD end"));
}

// Every record of a real playlist comes out, with the texts the parser read.
TEST(M3uCli, JsonHoldsEveryRecord)
{
    const QString path = QStringLiteral(NV_TEST_DATA "/m3u/real-small.m3u");
    const CatalogueLists lists = parseM3uText(fileBytes(path));
    const CliRun run = cli({QStringLiteral("m3u"), path});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject out = QJsonDocument::fromJson(run.out).object();
    // The count of members is fixed, so adding a list to the output has to be matched here.
    EXPECT_EQ(out.keys().size(), 6);
    const QJsonArray channels = out.value(QStringLiteral("channels")).toArray();
    // Fatal on purpose: the loop uses the same index on both lists and would run past the shorter
    // one.
    ASSERT_EQ(channels.size(), lists.channels.size());
    ASSERT_GT(channels.size(), 0);
    for (qsizetype i = 0; i < channels.size(); ++i) {
        const QJsonObject c = channels.at(i).toObject();
        // Compared by position, so the output must also keep the parser's order.
        EXPECT_EQ(c.value(QStringLiteral("id")).toString(), lists.channels.at(i)->id().toString());
        EXPECT_EQ(c.value(QStringLiteral("name")).toString(), lists.channels.at(i)->name().toString());
        EXPECT_EQ(c.value(QStringLiteral("m3uUrl")).toString(), lists.channels.at(i)->m3uUrl().toString());
    }
    EXPECT_EQ(out.value(QStringLiteral("movies")).toArray().size(), lists.movies.size());
    EXPECT_EQ(out.value(QStringLiteral("series")).toArray().size(), lists.series.size());
    EXPECT_EQ(out.value(QStringLiteral("movie_categories")).toArray().size(), lists.movieCategories.size());
}

// The other subcommands report their failures the same way: a status other
// than 0 and an "error" member naming the step.
TEST(OtherCli, FailuresExitNonZeroWithAnError)
{
    // The directory and its files are removed when this object goes out of scope at the end of the
    // test.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile binary(dir.filePath(QStringLiteral("video.ts")));
    ASSERT_TRUE(binary.open(QIODevice::WriteOnly));
    // Builds 64 packets of 188 bytes, 12032 in all, each starting with the MPEG transport stream
    // sync byte 0x47. The result is video data by its content, which the m3u subcommand must
    // refuse in its "parse" step.
    QByteArray packets(188 * 64, '\0');
    for (qsizetype at = 0; at < packets.size(); at += 188)
        packets[at] = 0x47;
    binary.write(packets);
    // Closing writes out buffered data, so the tool sees the whole file.
    binary.close();

    // The expected status is kept per case because it differs: the session case ends with 2, the
    // others with 1.
    struct Case {
        QStringList args;
        int status;
        const char* step;
    };
    // Two cases fail on local files, one present but not a playlist and one absent. The other two
    // need loopback port 9 to be closed.
    const Case cases[] = {
        {{QStringLiteral("m3u"), binary.fileName()}, 1, "parse"},
        {{QStringLiteral("m3u"), dir.filePath(QStringLiteral("missing.m3u"))}, 1, "read"},
        {{QStringLiteral("provider-check"), QStringLiteral("http://127.0.0.1:9/get.php?username=u&password=secretpw")}, 1,
         "login"},
        {{QStringLiteral("session"), QStringLiteral("http://127.0.0.1:9/api/")}, 2, "authenticate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        const QJsonObject error = QJsonDocument::fromJson(run.out).object().value(QStringLiteral("error")).toObject();
        EXPECT_EQ(error.value(QStringLiteral("step")).toString(), QLatin1String(c.step)) << run.out.toStdString();
        // Only the provider-check address holds this password; for the other cases the check
        // passes trivially.
        EXPECT_FALSE(run.out.contains("secretpw"));
        EXPECT_FALSE(run.err.contains("secretpw"));
    }
}
