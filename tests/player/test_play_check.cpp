// nuvarro-cli play-check against the bundled server: a channel that needs
// request headers, one whose first addresses are dead, a playlist file of
// this device, and failures that name no credentials.
#include "support/local_server.h"
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Starts the command-line program's play-check as a process of its own and judges it by its exit
// status and the JSON object it prints. Each test puts together an address, mostly with a channel
// id and sometimes a --seconds value, passes them to playCheck() and reads the CheckRun that comes
// back. The suite shares one local server, made before its first test and deleted after its last;
// playlists and stream addresses are taken from it. Tests that need a playlist on disk write it
// into a temporary directory first.
struct CheckRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
    QJsonObject json() const { return QJsonDocument::fromJson(out).object(); }
};

// Blocks until the program has ended, for three minutes at the longest. The two channels stay
// apart so that out can be parsed as JSON whatever goes to err. A crash gives status -1, which no
// test expects.
CheckRun playCheck(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(NV_BIN_DIR "/nuvarro-cli"), QStringList{QStringLiteral("play-check")} + args);
    p.waitForFinished(180000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

class PlayCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_server = new nv::test::LocalServer(); }
    static void TearDownTestSuite() { delete s_server; }
    // A failed assertion here skips the test body, so a server that did not come up is reported
    // with its log instead of as playback failures.
    void SetUp() override { ASSERT_TRUE(s_server->isRunning()) << s_server->log().constData(); }
    static nv::test::LocalServer* s_server;
};
nv::test::LocalServer* PlayCheck::s_server = nullptr;

// source counts from 1 and names the address that played; sources is how many the channel has.
// Channel 5 has two dead addresses before the good one, hence 3 of 3.
struct Expect {
    const char* channel;
    int source;
    int sources;
};

}  // namespace

// Ids of the demo playlist /m3u/backup-demo.m3u: 0 a dead address with one
// backup, 2 user agent and referrer by option lines, 3 the same by an address
// suffix, 4 a token header and an origin, 5 two dead addresses and a good one.
TEST_F(PlayCheck, ChannelsOfTheBackupDemoPlay)
{
    for (const Expect& e : {Expect{"2", 1, 1}, Expect{"3", 1, 1}, Expect{"4", 1, 1}, Expect{"0", 2, 2}, Expect{"5", 3, 3}}) {
        const CheckRun r = playCheck({s_server->m3uUrl(QStringLiteral("backup-demo.m3u")), QString::fromLatin1(e.channel),
                                 QStringLiteral("--seconds"), QStringLiteral("60")});
        const QJsonObject j = r.json();
        EXPECT_EQ(r.status, 0) << e.channel << " " << r.out.constData() << r.err.constData();
        EXPECT_TRUE(j.value(QStringLiteral("played")).toBool()) << e.channel;
        EXPECT_EQ(j.value(QStringLiteral("source")).toInt(), e.source) << e.channel;
        EXPECT_EQ(j.value(QStringLiteral("sources")).toInt(), e.sources) << e.channel;
        EXPECT_GT(j.value(QStringLiteral("firstFrameMs")).toDouble(), 0) << e.channel;
        // The key has to be there with a JSON null: a missing key reads as undefined, for which
        // isNull() is false.
        EXPECT_TRUE(j.value(QStringLiteral("error")).isNull()) << e.channel;
    }
}

TEST_F(PlayCheck, PlaylistFileOfThisDevice)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("local.m3u"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#EXTM3U\n#EXTINF:-1,Local\n#EXTVLCOPT:http-user-agent=NuvarroGuard/1.0 (demo)\n"
            "#EXTVLCOPT:http-referrer=http://127.0.0.1/guard/\n" + s_server->baseUrl().toUtf8() + "/guarded/live.ts\n");
    // Closing writes out the buffered text before the other process opens the file.
    f.close();
    for (const QString& address : {path, QStringLiteral("file://") + path}) {
        const CheckRun r = playCheck({address, QStringLiteral("0")});
        EXPECT_EQ(r.status, 0) << r.out.constData() << r.err.constData();
        EXPECT_TRUE(r.json().value(QStringLiteral("played")).toBool());
    }
}

TEST_F(PlayCheck, FailuresSayWhyAndHideCredentials)
{
    // No such channel in an account's playlist.
    CheckRun r = playCheck({s_server->providerUrl(), QStringLiteral("999999")});
    EXPECT_EQ(r.status, 1);
    // The default of true makes a report without "played", or output that is no JSON at all, fail
    // the check instead of passing for a failure to play.
    EXPECT_FALSE(r.json().value(QStringLiteral("played")).toBool(true));
    EXPECT_TRUE(r.json().value(QStringLiteral("error")).toString().contains(QStringLiteral("999999")));
    EXPECT_FALSE(r.out.contains(nv::test::LocalServer::kDemoPassword)) << r.out.constData();
    EXPECT_FALSE(r.err.contains(nv::test::LocalServer::kDemoPassword)) << r.err.constData();
    // A channel that never gives a picture.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dead.m3u"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#EXTINF:-1,Dead\n" + s_server->baseUrl().toUtf8() + "/dead/live.ts\n");
    f.close();
    r = playCheck({path, QStringLiteral("0"), QStringLiteral("--seconds"), QStringLiteral("30")});
    EXPECT_EQ(r.status, 1) << r.out.constData();
    EXPECT_FALSE(r.json().value(QStringLiteral("played")).toBool(true));
    EXPECT_EQ(r.json().value(QStringLiteral("sources")).toInt(), 1);
    EXPECT_FALSE(r.json().value(QStringLiteral("error")).toString().isEmpty());
    // Usage.
    EXPECT_EQ(playCheck({path}).status, 2);
}

TEST_F(PlayCheck, ProviderChannelPlays)
{
    const CheckRun r = playCheck({s_server->providerUrl(), QStringLiteral("1")});
    EXPECT_EQ(r.status, 0) << r.out.constData() << r.err.constData();
    EXPECT_EQ(r.json().value(QStringLiteral("sources")).toInt(), 1);
    EXPECT_FALSE(r.out.contains(nv::test::LocalServer::kDemoPassword));
}
