// The HTTP client against the bundled server: besides the time-out of
// silence, every request has an overall deadline that grows with its size
// limit, so a server that sends a byte now and then cannot hold it for ever;
// and a request can be stopped by the user.
#include "shared/extensions/http_client.h"
#include "support/local_server.h"
#include <QCoroTask>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace nv;
using namespace std::chrono_literals;

namespace {

test::LocalServer& server()
{
    static test::LocalServer s([] {
        test::LocalServer::Options o;
        o.media = false;
        return o;
    }());
    return s;
}

QUrl listUrl(const char* action)
{
    return QUrl(server().baseUrl() + QStringLiteral("/player_api.php?username=%1&password=%2&action=%3")
                    .arg(QString::fromLatin1(test::LocalServer::kDemoUser),
                         QString::fromLatin1(test::LocalServer::kDemoPassword), QString::fromLatin1(action)));
}

// Runs the request until it completes or `ms` pass (a request that never ends
// must fail the test, not hang it).
std::optional<HttpResponse> finishWithin(QCoro::Task<HttpResponse> task, int ms)
{
    std::optional<HttpResponse> out;
    auto run = [&]() -> QCoro::Task<> { out = co_await task; };
    auto running = run();
    (void)QTest::qWaitFor([&] { return out.has_value(); }, ms);
    return out;
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server().isRunning()) << server().log().toStdString();
        server().clearFaults();
    }
    void TearDown() override { server().clearFaults(); }
};

}  // namespace

TEST(HttpDeadline, GrowsWithTheSizeLimit)
{
    struct Case {
        std::chrono::milliseconds timeout;
        qint64 maxBytes;
        std::chrono::milliseconds expected;
    };
    const Case cases[] = {
        {60s, 0, 60s + 128s},                          // a backend call: no size limit of its own
        {180s, 256LL * 1024 * 1024, 180s + 2048s},     // the catalogue at the default limit
        {180s, 4096LL * 1024 * 1024, 180s + 32768s},   // the largest limit the settings allow
        {2s, 64 * 1024, 2500ms},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HttpClient::overallDeadline(c.timeout, c.maxBytes), c.expected) << c.maxBytes;
}

TEST_F(HttpClientTest, TricklingAnswerEndsAtTheDeadline)
{
    // One byte every 300 ms: never silent for the 2 s time-out, and the list
    // would take minutes. The limit of 64 KiB grants it 2.5 s in all.
    ASSERT_TRUE(server().addFault({.action = QStringLiteral("get_live_categories"), .mode = QStringLiteral("trickle"),
                                   .ms = 300}));
    HttpClient http(2s);
    BodyLimits limits;
    limits.maxBytes = 64 * 1024;
    QElapsedTimer clock;
    clock.start();
    const auto r = finishWithin(http.getBounded(listUrl("get_live_categories"), limits), 30000);
    ASSERT_TRUE(r.has_value()) << "the trickling answer was still running after 30 s";
    EXPECT_GE(clock.elapsed(), 2000);  // (a coarse timer may fire a little early)
    EXPECT_FALSE(r->ok());
    EXPECT_EQ(r->error, QNetworkReply::TimeoutError) << r->errorString.toStdString();
    EXPECT_TRUE(r->unreachable()) << "a trickling server counts as gone: the cache may stand in";
    EXPECT_TRUE(r->body.isEmpty()) << "an incomplete answer is not handed on";

    // The same list at full speed is well inside its deadline.
    server().clearFaults();
    const auto fast = finishWithin(http.getBounded(listUrl("get_live_categories"), limits), 30000);
    ASSERT_TRUE(fast.has_value());
    EXPECT_TRUE(fast->ok()) << fast->errorString.toStdString();
    EXPECT_FALSE(fast->body.isEmpty());
}

TEST_F(HttpClientTest, AbortAllStopsWhatIsRunning)
{
    ASSERT_TRUE(server().addFault({.action = QStringLiteral("get_series"), .mode = QStringLiteral("hang")}));
    server().clearRequests();
    HttpClient http(60s);
    std::optional<HttpResponse> out;
    auto run = [&]() -> QCoro::Task<> { out = co_await http.get(listUrl("get_series")); };
    auto running = run();
    ASSERT_TRUE(QTest::qWaitFor([] { return !server().requests(QStringLiteral("/player_api.php")).isEmpty(); }, 10000));
    EXPECT_FALSE(out.has_value());
    http.abortAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return out.has_value(); }, 10000));
    EXPECT_FALSE(out->ok());
    EXPECT_TRUE(out->unreachable());
}
