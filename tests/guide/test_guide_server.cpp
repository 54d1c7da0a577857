// The guide import against the bundled server: every source kind over HTTP
// through the worker thread, the demo playlist's matching and shift, the
// broken guides, faults of the connection and the download limit.
#include "guide/guide_service.h"
#include "guide/playlist_input.h"
#include "guide_fixtures.h"
#include "support/local_server.h"
#include <QDateTime>
#include <QElapsedTimer>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nv::guide;
using nv::test::LocalServer;

namespace {

// One server is shared by all the tests, while each test gets its own directory and service.
// Faults planted on the server therefore outlive a test unless they are used up or cleared. The
// directory is declared before the service so that the service is destroyed first, before its
// database file is removed.
class GuideServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new LocalServer(LocalServer::Options{.media = false}); }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    static LocalServer* server;

    QTemporaryDir dir;
    GuideService service;
    void SetUp() override
    {
        // Checked before each test because the suite set-up only creates the object; a server that
        // did not start then fails the test here instead of in some later request.
        ASSERT_TRUE(server->isRunning());
        ASSERT_TRUE(service.openDatabase(dir.filePath(QStringLiteral("guide.sqlite"))));
        service.setTimeout(std::chrono::seconds(10));
    }
    // A status other than 200 is recorded as a failure but the body is still parsed, so callers
    // that depend on the channels check for them.
    PlaylistGuideInput demo()
    {
        const LocalServer::Reply r = server->get(QStringLiteral("/m3u/demo.m3u"));
        EXPECT_EQ(r.status, 200);
        return guideInputFromM3u(r.body);
    }
    // Turns the asynchronous refresh into a blocking call. The spy is connected before the refresh
    // starts so that the signal cannot be missed, and wait() runs the event loop, which also
    // serves sockets living in the test's thread. After two minutes without a signal the caller
    // gets an error result instead of a hang.
    ImportResult import(const PlaylistGuideInput& input)
    {
        QSignalSpy done(&service, &GuideService::importFinished);
        service.refresh(input);
        if (!done.wait(120000))
            return ImportResult{.error = QStringLiteral("no answer")};
        return done.at(0).at(0).value<ImportResult>();
    }
    // The playlist is taken by value, so the caller's copy keeps its own sources. The channels
    // stay the same, which lets counts be compared before and after an import from another
    // address.
    PlaylistGuideInput withSource(PlaylistGuideInput in, const QString& path)
    {
        in.sources = {server->baseUrl() + path};
        in.origins = {QStringLiteral("user")};
        return in;
    }
    // Counts channels, not programmes: each one adds 1 if something is on at this moment and 0 if
    // not. It uses the real clock, unlike the tests built on kNow.
    qint64 onAirCount(const PlaylistGuideInput& in)
    {
        QStringList ids;
        for (const PlaylistChannel& c : in.channels)
            ids << c.id;
        qint64 n = 0;
        const auto nn = service.nowAndNext(ids, QDateTime::currentSecsSinceEpoch());
        for (const NowNext& x : nn)
            n += x.now.has_value();
        return n;
    }
};

LocalServer* GuideServerTest::server = nullptr;

}  // namespace

TEST_F(GuideServerTest, EverySourceKindMatchesTheDemoChannels)
{
    const PlaylistGuideInput in = demo();
    ASSERT_EQ(in.channels.size(), 31);
    // The playlist names a guide of its own; the loop below replaces it with each address in turn.
    ASSERT_EQ(in.sources, QStringList{server->baseUrl() + QStringLiteral("/xmltv/demo.xml.gz")});
    const QString provider = QStringLiteral("/xmltv.php?username=%1&password=%2")
                                 .arg(QLatin1String(LocalServer::kDemoUser), QLatin1String(LocalServer::kDemoPassword));
    for (const QString& path : {QStringLiteral("/xmltv/demo.xml"), QStringLiteral("/xmltv/demo.xml.gz"),
                                QStringLiteral("/xmltv/demo.xml.xz"), QStringLiteral("/xmltv/demo.xml?format=gz"),
                                provider}) {
        SCOPED_TRACE(path.toStdString());
        const ImportResult r = import(withSource(in, path));
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        ASSERT_EQ(r.sources.size(), 1);
        EXPECT_GT(r.sources[0].programmes, 1000);
        if (path == provider) {
            // The account's password is in the address, never in the file.
            for (const QString& suffix : {QString(), QStringLiteral("-wal")}) {
                // SQLite in WAL mode can keep recent pages in the -wal file until a checkpoint, so
                // looking at the main file alone could miss a stored password. A file that cannot
                // be opened is skipped, as there may be no -wal at all.
                QFile f(service.databasePath() + suffix);
                if (f.open(QIODevice::ReadOnly)) {
                    EXPECT_FALSE(f.readAll().contains(LocalServer::kDemoPassword)) << suffix.toStdString();
                }
            }
            // The address is stored with both the user name and the password masked, while the
            // import itself ran with the real ones.
            EXPECT_EQ(service.database().sources().first().url,
                      server->baseUrl() + QStringLiteral("/xmltv.php?username=***&password=***"));
            continue;  // the account's guide names the provider's channels by their own ids
        }
        // Every channel but the HLS one, found by tvg-id, tvg-name or name.
        EXPECT_EQ(r.sources[0].matched, 30);
        EXPECT_EQ(onAirCount(in), 30);
    }
}

TEST_F(GuideServerTest, TheShiftedChannelShowsTheProvidersTimes)
{
    const PlaylistGuideInput in = demo();
    ASSERT_TRUE(import(in).ok);
    // Takes the first channel that carries a shift; the demo playlist must have one, and its value
    // is pinned to -1.5 hours so that a change of the playlist shows up here.
    const auto shifted = std::find_if(in.channels.cbegin(), in.channels.cend(),
                                      [](const PlaylistChannel& c) { return c.tvgShiftHours.has_value(); });
    ASSERT_NE(shifted, in.channels.cend());
    EXPECT_EQ(*shifted->tvgShiftHours, -1.5);
    // The provider's own guide of the same stream, per channel, has the true times.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const auto mine = service.onAir(shifted->id, now);
    ASSERT_TRUE(mine);
    // The server's stream ids are one above the playlist's channel ids: channel "4" asks for
    // stream 5.
    const LocalServer::Reply r = server->get(QStringLiteral("/player_api.php?username=%1&password=%2&action=get_simple_data_table&stream_id=%3")
                                                 .arg(QLatin1String(LocalServer::kDemoUser), QLatin1String(LocalServer::kDemoPassword))
                                                 .arg(shifted->id.toInt() + 1));
    ASSERT_EQ(r.status, 200);
    bool found = false;
    // The timestamps arrive as JSON strings and the titles as Base64. toString() gives an empty
    // string for a value of another type, so a bare number would read as 0 and match nothing.
    for (const QJsonValue& v : QJsonDocument::fromJson(r.body).object().value(QStringLiteral("epg_listings")).toArray()) {
        const QJsonObject o = v.toObject();
        // A wrong shift is caught in two ways: no listing starts at the same second, or the one
        // that does has another title.
        if (o.value(QStringLiteral("start_timestamp")).toString().toLongLong() == mine->start)
            found = QString::fromUtf8(QByteArray::fromBase64(o.value(QStringLiteral("title")).toString().toLatin1())) == mine->title;
    }
    EXPECT_TRUE(found) << mine->title.toStdString() << " at " << mine->start;
}

TEST_F(GuideServerTest, BrokenGuidesKeepTheOldOne)
{
    const PlaylistGuideInput in = demo();
    ASSERT_TRUE(import(in).ok);
    // The count from a good import is the reference for every case below; each failed import has
    // to leave it as it was.
    const qint64 before = onAirCount(in);
    ASSERT_EQ(before, 30);
    // The error is a fragment to look for in the message, not the full text.
    struct Bad {
        const char* path;
        const char* error;
    };
    const Bad cases[] = {
        {"/xmltv/bad/truncated.xml.gz", "ends too early"},
        {"/xmltv/bad/none.xml", "HTTP 404"},
        {"/xmltv.php?username=demo&password=wrong", "HTTP 401"},
        {"/xmltv/bad/external-entity.xml", "no channel"},  // read, the file it names is not
        {"/xmltv/bad/bomb.xml", ""},                      // stopped or emptied, never expanded
    };
    for (const Bad& b : cases) {
        SCOPED_TRACE(b.path);
        const ImportResult r = import(withSource(in, QString::fromLatin1(b.path)));
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(QLatin1String(b.error))) << r.error.toStdString();
        EXPECT_FALSE(r.error.contains(QLatin1String(LocalServer::kDemoPassword)));
        EXPECT_EQ(onAirCount(in), before);
    }
}

TEST_F(GuideServerTest, OddButReadableGuides)
{
    for (const char* path : {"/xmltv/bad/bad-bytes.xml", "/xmltv/bad/latin1.xml", "/xmltv/bad/bad-times.xml"}) {
        SCOPED_TRACE(path);
        // A playlist that takes every channel of the guide by its name or id.
        PlaylistGuideInput in;
        // Fetched directly first, so that a document the server does not have is told apart from
        // one the importer cannot read.
        const LocalServer::Reply r = server->get(QString::fromLatin1(path));
        ASSERT_EQ(r.status, 200);
        // Each guide names only some of these channels, so one list serves all three. The id with
        // an ampersand matches only if the entity in the XML was decoded before the comparison.
        for (const QByteArray& id : {QByteArray("latin1.nuvarro"), QByteArray("bytes.nuvarro"), QByteArray("bt&3.nuvarro"),
                                     QByteArray("bt1.nuvarro"), QByteArray("bt2.nuvarro")})
            in.channels << test::channel(QString::fromLatin1(id), QString::fromLatin1(id), QString::fromLatin1(id));
        const ImportResult result = import(withSource(in, QString::fromLatin1(path)));
        // Read without failing; whether its few programmes fall in the window is the guide's affair.
        EXPECT_TRUE(result.ok || result.error.contains(QLatin1String("no channel"))
                    || result.error.contains(QLatin1String("no programmes")))
            << result.error.toStdString();
        ASSERT_EQ(result.sources.size(), 1);
        // The import as a whole may find nothing to keep, but the source itself must have been
        // read without an error.
        EXPECT_TRUE(result.sources[0].error.isEmpty()) << result.sources[0].error.toStdString();
    }
}

TEST_F(GuideServerTest, FaultsAndTheDownloadLimit)
{
    const PlaylistGuideInput in = demo();
    // A good guide comes first, so that the last line of the test can show that it survived every
    // failure in between.
    ASSERT_TRUE(import(in).ok);
    // A server that never answers, and one that goes silent half-way: the
    // silence time-out ends both.
    service.setTimeout(std::chrono::milliseconds(1500));
    // The fault applies to one request only, so the next request for this path is answered
    // normally.
    ASSERT_TRUE(server->addFault({.path = "/xmltv/demo.xml.gz", .mode = "hang", .times = 1}));
    ImportResult r = import(withSource(in, QStringLiteral("/xmltv/demo.xml.gz")));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QLatin1String("download failed"))) << r.error.toStdString();
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QList<QTcpSocket*> open;
    // This server runs in the test's own thread: its handlers are called while import() waits in
    // the event loop.
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        QTcpSocket* s = silent.nextPendingConnection();
        open << s;
        QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
            s->readAll();
            // The headers are complete and promise 10,000,000 bytes, but only the start of the
            // document follows. The status is therefore fine and only silence in the body can end
            // the download.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\nContent-Length: 10000000\r\n\r\n"
                     "<?xml version=\"1.0\"?>\n<tv>\n<channel id=\"x\"><display-name>X</display-name></channel>\n");
        });
    });
    PlaylistGuideInput viaSilent = in;
    viaSilent.sources = {QStringLiteral("http://127.0.0.1:%1/guide.xml").arg(silent.serverPort())};
    r = import(viaSilent);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QLatin1String("download failed"))) << r.error.toStdString();
    // Closes the connections before the server object goes; each socket takes itself off its
    // parent's list of children, so none is deleted twice.
    qDeleteAll(open);
    ASSERT_TRUE(server->addFault({.path = "/xmltv/demo.xml", .mode = "status", .code = 503, .times = 1}));
    r = import(withSource(in, QStringLiteral("/xmltv/demo.xml")));
    EXPECT_TRUE(r.error.contains(QLatin1String("HTTP 503"))) << r.error.toStdString();
    server->clearFaults();
    // The download limit counts the bytes that come, compressed or not.
    service.setTimeout(std::chrono::seconds(10));
    // The longer time-out is back in place, so the limit and not silence ends this import. 64 *
    // 1024 bytes is what the message reports as 64 KB.
    service.setDownloadLimit([] { return qint64(64 * 1024); });
    r = import(withSource(in, QStringLiteral("/xmltv/demo.xml")));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QLatin1String("download limit (64 KB)"))) << r.error.toStdString();
    EXPECT_EQ(onAirCount(in), 30);
}

TEST_F(GuideServerTest, GeneratedGuideAndTheCommandLine)
{
    const LocalServer::Reply list = server->get(QStringLiteral("/xmltv/generated.m3u?channels=300&days=3"));
    ASSERT_EQ(list.status, 200);
    // The playlist goes through a file because the command line runs as a separate process and
    // shares nothing with the fixture's service.
    const QString m3u = dir.filePath(QStringLiteral("generated.m3u"));
    ASSERT_TRUE(test::writeFile(m3u, list.body));
    // Taken once and passed on the command line, so the answer is for this second however long the
    // import takes.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QProcess cli;
    cli.start(QStringLiteral(NV_BIN_DIR "/nuvarro-cli"),
              {QStringLiteral("guide"), QStringLiteral("--playlist"), m3u, QStringLiteral("at"), QString::number(now)});
    // Also false when the program could not be started, so a missing binary fails here.
    ASSERT_TRUE(cli.waitForFinished(120000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QJsonObject out = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    const QJsonArray sources = out.value(QStringLiteral("sources")).toArray();
    ASSERT_EQ(sources.size(), 1);
    EXPECT_EQ(sources[0].toObject().value(QStringLiteral("matched")).toInt(), 300);
    const QJsonArray channels = out.value(QStringLiteral("channels")).toArray();
    ASSERT_EQ(channels.size(), 300);
    int onAir = 0;
    // A channel counts only if its programme is a JSON object; null or a missing key adds 0.
    for (const QJsonValue& c : channels)
        onAir += c.toObject().value(QStringLiteral("programme")).isObject();
    EXPECT_GE(onAir, 299);  // all but one that may sit on a boundary this very second
}

TEST_F(GuideServerTest, ClosingDuringADownloadEndsItAtOnce)
{
    const PlaylistGuideInput in = demo();
    ASSERT_TRUE(server->addFault({.path = "/xmltv/demo.xml.gz", .mode = "hang", .times = 1}));
    QElapsedTimer timer;
    {
        GuideService closing;
        ASSERT_TRUE(closing.openDatabase(dir.filePath(QStringLiteral("closing.sqlite"))));
        // Far above the 10 seconds allowed below, so a quick end can only come from closing the
        // service and not from the time-out.
        closing.setTimeout(std::chrono::seconds(60));
        closing.refresh(withSource(in, QStringLiteral("/xmltv/demo.xml.gz")));
        // The request is under way when the service goes.
        QDeadlineTimer deadline(10000);
        // Closing before the request has gone out would not test a running download. Events are
        // handled in turns of at most 20 ms, so the server's list of requests is looked at often.
        while (server->requests(QStringLiteral("/xmltv/demo.xml.gz")).isEmpty() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(deadline.hasExpired());
        // Started as the last step of the block, so the time measured is that of the destructors.
        timer.start();
    }
    EXPECT_LT(timer.elapsed(), 10000);
    server->clearFaults();
    // The file it was writing opens as the empty guide it was before.
    GuideDatabase db;
    ASSERT_TRUE(db.open(dir.filePath(QStringLiteral("closing.sqlite"))));
    // A generation of 0 shows that the interrupted import committed nothing.
    EXPECT_EQ(db.generation(), 0);
}
