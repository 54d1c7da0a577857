// nuvarro-cli catchup over a playlist file (addresses worked out by hand) and
// over the bundled server's catch-up demo playlist, whose replay addresses
// the server answers with media; one replay is played by the player engine.
//
// Worked times: S = 1709658000 = 2024-03-05 17:00:00 UTC = 20:00 in the
// process's zone (UTC+3, TZ "Etc/GMT-3"), now N = 1709665200 (S + 2 h).
#include "support/local_server.h"
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
    QJsonObject json() const { return QJsonDocument::fromJson(out).object(); }
    QString url() const { return json().value(QStringLiteral("url")).toString(); }
};

// Runs a command in the zone of the worked times, or (localZone) in this
// machine's zone, which the bundled server's provider clock follows too.
CliRun run(const QString& command, const QStringList& args, bool localZone = false, int timeoutMs = 120000)
{
    QProcess p;
    if (!localZone) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TZ"), QStringLiteral("Etc/GMT-3"));
        p.setProcessEnvironment(env);
    }
    p.start(QStringLiteral(NV_BIN_DIR "/nuvarro-cli"), QStringList{command} + args);
    p.waitForFinished(timeoutMs);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

CliRun catchup(const QStringList& args, bool localZone = false)
{
    return run(QStringLiteral("catchup"), args, localZone);
}

const QByteArray kPlaylist =
    "#EXTM3U catchup=\"append\" catchup-days=\"7\" "
    "catchup-source=\"?playseek=${(b)yyyyMMddHHmmss}-${(e)yyyyMMddHHmmss}\"\n"
    "#EXTINF:-1 tvg-id=\"a\",Header Append\nhttp://s.example/a.m3u8?token=secret1\n"
    "#EXTINF:-1 catchup=\"xc\" tvg-shift=\"1\",Xc\nhttp://xc.example:8080/live/bob/s3cret/42.ts\n"
    "#EXTINF:-1 catchup=\"shift\" catchup-correction=\"-0.5\",Shift\nhttp://s.example/c/index.m3u8\n"
    "#EXTINF:-1 catchup=\"flussonic-ts\",Flussonic\nhttp://fl.example/ch/mpegts\n"
    "#EXTINF:-1 catchup=\"default\" catchup-source=\"http://arch.example/{Y}/{m}/{d}/{H}-{M}.ts?len={duration:60}\","
    "Default\nhttp://s.example/e.ts\n";

const QByteArray kPlain = "#EXTM3U\n#EXTINF:-1 tvg-id=\"p\",Plain\nhttp://s.example/p.ts\n";

}  // namespace

TEST(CatchupCli, AddressesOfAPlaylistFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("catchup.m3u"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kPlaylist);
    f.close();
    const QString now = QStringLiteral("1709665200");
    const QString start = QStringLiteral("1709658000");
    struct Case {
        const char* channel;
        QStringList extra;
        const char* expected;
    };
    const Case cases[] = {
        // the header's rule; the token is a credential
        {"0", {}, "http://s.example/a.m3u8?token=***&playseek=20240305200000-20240305210000"},
        {"0", {"--show-credentials"}, "http://s.example/a.m3u8?token=secret1&playseek=20240305200000-20240305210000"},
        // tvg-shift 1 h: T = 16:00 UTC = 19:00 local; the password is masked
        {"1", {}, "http://xc.example:8080/timeshift/bob/***/60/2024-03-05:19-00/42.ts"},
        {"1", {"--show-credentials"}, "http://xc.example:8080/timeshift/bob/s3cret/60/2024-03-05:19-00/42.ts"},
        // catchup-correction -0.5 h: T = S + 1800
        {"2", {}, "http://s.example/c/index.m3u8?utc=1709659800&lutc=1709665200"},
        {"3", {}, "http://fl.example/ch/timeshift_abs-1709658000.ts"},
        // 90 minutes
        {"4", {"--duration", "5400"}, "http://arch.example/2024/03/05/20-00.ts?len=90"},
    };
    for (const Case& c : cases) {
        const CliRun r = catchup(QStringList{QStringLiteral("--now"), now} + c.extra
                                 + QStringList{file, QString::fromLatin1(c.channel), start});
        EXPECT_EQ(r.status, 0) << c.channel << " " << r.out.constData() << r.err.constData();
        EXPECT_EQ(r.url().toStdString(), c.expected) << c.channel;
        EXPECT_EQ(r.json().keys(), QStringList{QStringLiteral("url")});
    }

    // Failures: an error member and a non-zero status.
    const QString plain = dir.filePath(QStringLiteral("plain.m3u"));
    QFile p(plain);
    ASSERT_TRUE(p.open(QIODevice::WriteOnly));
    p.write(kPlain);
    p.close();
    struct Failure {
        QStringList args;
        const char* step;
    };
    const Failure failures[] = {
        {{plain, QStringLiteral("0"), start}, "catchup"},                            // no catch-up
        {{QStringLiteral("--now"), now, file, QStringLiteral("9"), start}, "channel"},  // no such channel
        // a programme that has not begun
        {{QStringLiteral("--now"), now, file, QStringLiteral("2"), QStringLiteral("1709700000")}, "address"},
        // older than the header's seven days
        {{QStringLiteral("--now"), now, file, QStringLiteral("0"), QStringLiteral("1709000000")}, "address"},
    };
    for (const Failure& f : failures) {
        const CliRun r = catchup(f.args);
        EXPECT_EQ(r.status, 1) << f.step << " " << r.out.constData();
        EXPECT_EQ(r.json().value(QStringLiteral("error")).toObject().value(QStringLiteral("step")).toString().toStdString(),
                  f.step);
        EXPECT_FALSE(r.out.contains("secret1"));
    }
    EXPECT_EQ(catchup({file}).status, 2);
    EXPECT_EQ(catchup({QStringLiteral("--duration"), QStringLiteral("0"), file, QStringLiteral("0"), start}).status, 2);
}

class CatchupServer : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_server = new nv::test::LocalServer(); }
    static void TearDownTestSuite() { delete s_server; }
    void SetUp() override { ASSERT_TRUE(s_server->isRunning()) << s_server->log().constData(); }
    static nv::test::LocalServer* s_server;
};
nv::test::LocalServer* CatchupServer::s_server = nullptr;

// The demo playlist's first five channels use default, append (the header's
// source), shift (the old timeshift form), flussonic and xc; each replay
// address the player builds is answered with media, and one a week old is not.
TEST_F(CatchupServer, EveryModeOfTheDemoPlaylistIsAnswered)
{
    const QString playlist = s_server->m3uUrl(QStringLiteral("catchup-demo.m3u"));
    const qint64 start = QDateTime::currentSecsSinceEpoch() - 1800;
    struct Mode {
        const char* channel;
        const char* path;  // what the address's path begins with
        bool hls;
    };
    const Mode modes[] = {{"0", "/catchup/", false}, {"1", "/stream/live/", false}, {"2", "/stream/live/", false},
                          {"3", "/flussonic/", true}, {"4", "/timeshift/", false}};
    for (const Mode& m : modes) {
        const CliRun r = catchup({QStringLiteral("--show-credentials"), QStringLiteral("--duration"),
                                  QStringLiteral("60"), playlist, QString::fromLatin1(m.channel),
                                  QString::number(start)},
                               true);
        ASSERT_EQ(r.status, 0) << m.channel << " " << r.out.constData() << r.err.constData();
        const QUrl url(r.url());
        ASSERT_EQ(url.host(), QStringLiteral("127.0.0.1")) << r.url().toStdString();
        EXPECT_TRUE(url.path().startsWith(QLatin1String(m.path))) << r.url().toStdString();
        const QString target = url.path(QUrl::FullyEncoded)
            + (url.hasQuery() ? QStringLiteral("?") + url.query(QUrl::FullyEncoded) : QString());
        const nv::test::LocalServer::StreamProbe probe = s_server->probeStream(target, 1.0);
        EXPECT_EQ(probe.status, 200) << r.url().toStdString();
        if (m.hls)
            EXPECT_TRUE(probe.head.startsWith("#EXTM3U")) << r.url().toStdString();
        else
            EXPECT_TRUE(!probe.head.isEmpty() && probe.head[0] == 0x47) << r.url().toStdString();  // TS sync byte
    }
    // Beyond every demo channel's archive (at most 7 days): the server refuses the replay.
    const CliRun old = catchup({QStringLiteral("--now"), QString::number(start + 1800), playlist, QStringLiteral("0"),
                                QString::number(start - 8 * 86400)});
    EXPECT_EQ(old.status, 1) << old.out.constData();
    EXPECT_EQ(s_server->get(QStringLiteral("/catchup/2.ts?start=%1&duration=60").arg(start - 8 * 86400)).status, 404);
    EXPECT_EQ(s_server->get(QStringLiteral("/catchup/2.ts?start=%1&duration=60").arg(start + 7200)).status, 404);
}

// The player engine plays a replay of the demo playlist, built by the player's own rules.
TEST_F(CatchupServer, AReplayPlays)
{
    const qint64 start = QDateTime::currentSecsSinceEpoch() - 1800;
    const CliRun r = run(QStringLiteral("play-check"),
                         {s_server->m3uUrl(QStringLiteral("catchup-demo.m3u")), QStringLiteral("0"),
                          QStringLiteral("--replay"), QString::number(start), QStringLiteral("--duration"),
                          QStringLiteral("60"), QStringLiteral("--seconds"), QStringLiteral("60")},
                         true, 180000);
    EXPECT_EQ(r.status, 0) << r.out.constData() << r.err.constData();
    EXPECT_TRUE(r.json().value(QStringLiteral("played")).toBool()) << r.out.constData();
}
