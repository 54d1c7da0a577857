// The engine against the bundled server: live MPEG-TS and HLS channels, and
// the playlist's user agent on every request for a stream.
#include "player/player_engine.h"
#include "shared/config/app_values.h"
#include "support/local_server.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <gtest/gtest.h>

using namespace nv;
using nv::test::LocalServer;

namespace {

// QJsonObject looks keys up with case, while HTTP header names have none, so the headers are
// walked and compared one by one. A missing header gives a null string, which cannot equal the
// non-empty agent the test expects.
QString headerOf(const QJsonObject& request, const QString& name)
{
    const QJsonObject headers = request.value(QStringLiteral("headers")).toObject();
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value().toString();
    }
    return {};
}

struct StreamCase {
    const char* name;
    const char* path;         // after the base address
    const char* recorded;     // filter for the requests the server saw
    int minimumRequests;
};

// USER_AGENT is global to the program, so the fixture keeps the old value in SetUp and puts it
// back in TearDown. Otherwise later tests would send this one's agent.
class EngineOnServer : public ::testing::TestWithParam<StreamCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.isRunning()) << server.log().constData();
        saved = AppConstants::USER_AGENT;
        AppConstants::USER_AGENT = QStringLiteral("Stored Agent/3.1 (box; x)");
    }
    void TearDown() override { AppConstants::USER_AGENT = saved; }

    LocalServer server;
    QString saved;
};

}  // namespace

TEST_P(EngineOnServer, PlaysWithTheStoredUserAgentInBothForms)
{
    const StreamCase c = GetParam();
    PlayerEngine engine(EngineConfig::headless());
    // Cleared before the stream is opened, so the requests read further down belong to this
    // stream.
    ASSERT_TRUE(server.clearRequests());
    engine.openStream(server.baseUrl() + QString::fromLatin1(c.path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine.hasFirstFrame(); }, 15000)) << c.name;
    // A first frame may come from a single decoded picture; a position past 1000 shows that
    // playback moves on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return engine.position() > 1000; }, 10000)) << c.name;
    EXPECT_TRUE(engine.isPlaying());
    EXPECT_GT(engine.duration(), 100);  // the watchdog's test for "playing"

    const QJsonArray seen = server.requests(QString::fromLatin1(c.recorded));
    // The loop below passes on an empty array, so the count is asserted first. For HLS, two
    // requests mean that more than the playlist was fetched.
    ASSERT_GE(seen.size(), c.minimumRequests) << c.name;
    for (const QJsonValue& v : seen) {
        const QJsonObject r = v.toObject();
        EXPECT_EQ(headerOf(r, QStringLiteral("User-Agent")), AppConstants::USER_AGENT) << qPrintable(r.value("path").toString());
        EXPECT_EQ(headerOf(r, QStringLiteral("http-user-agent")), AppConstants::USER_AGENT)
            << qPrintable(r.value("path").toString());
    }
}

// The lambda turns the case name into the test's suffix, such as "mpegts", so a name may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Streams, EngineOnServer,
    ::testing::Values(StreamCase{"mpegts", "/live/demo/demo1234/1.ts", "/live/*", 1},
                      // the playlist and its segments
                      StreamCase{"hls", "/live/demo/demo1234/1.m3u8", "", 2}),
    [](const auto& info) { return std::string(info.param.name); });
