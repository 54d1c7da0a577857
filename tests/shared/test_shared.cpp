/*
 * Checks the masking of credentials in addresses, the reading of .env files and the registry of
 * shared services. The masking tests compare whole output strings, so they also pin the parts that
 * must stay untouched. The .env test leads two directories through three states in a fixed order:
 * no file, a file without assignments, and a usable file in the directory searched first. The
 * registry test works on one process-wide instance and therefore resets it at both ends.
 */
#include "main/env_file.h"
#include "shared/config/service_registry.h"
#include "shared/utils/logging.h"
#include "shared/utils/address_masking.h"
#include <QCoroTask>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace nv;

TEST(RedactUrl, HidesCredentialsInEveryAddressForm)
{
    struct Case { const char* in; const char* out; };
    // Credentials are found by parameter name in either order, by place in the path after live,
    // movie or playlist, and before the @. The api.x.org row guards against too much masking: its
    // path also has /movie/, but just two segments follow, and they stay.
    const Case cases[] = {
        {"http://h:8080/player_api.php?username=bob&password=secret&action=x",
         "http://h:8080/player_api.php?username=***&password=***&action=x"},
        {"http://h/get.php?password=p&username=u&type=m3u", "http://h/get.php?password=***&username=***&type=m3u"},
        {"http://h/live/bob/secret/12.ts", "http://h/live/***/***/12.ts"},
        {"http://h/movie/bob/secret/7.mkv", "http://h/movie/***/***/7.mkv"},
        {"http://bob:secret@h/list.m3u", "http://***@h/list.m3u"},
        {"https://api.x.org/3/movie/1/credits?api_key=KEY", "https://api.x.org/3/movie/1/credits?api_key=***"},
        {"http://h:25461/playlist/bob/secret/m3u_plus", "http://h:25461/playlist/***/***/m3u_plus"},
        {"http://h/playlist/bob/secret", "http://h/playlist/***/***"},
        {"Error transferring http://h/p/player_api.php?username=bob&password=pw - server replied: Not Found",
         "Error transferring http://h/p/player_api.php?username=***&password=*** - server replied: Not Found"},
        {"http://h/plain.m3u", "http://h/plain.m3u"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(redactUrl(QString::fromUtf8(c.in)).toStdString(), c.out) << c.in;
}

// What a playlist tile shows: passwords masked in every address form the
// log redaction knows, the user name kept so that accounts can be told apart.
TEST(MaskPasswords, HidesOnlyPasswordsInEveryAddressForm)
{
    struct Case { const char* in; const char* out; };
    // A lone name before the @, as in token@h, has no colon and so no password to hide, while a
    // token given as a parameter is masked.
    const Case cases[] = {
        {"http://h:8080/get.php?username=bob&password=secret&type=m3u_plus",
         "http://h:8080/get.php?username=bob&password=***&type=m3u_plus"},
        {"http://h/get.php?password=p&username=u", "http://h/get.php?password=***&username=u"},
        {"http://h/live/bob/secret/12.ts", "http://h/live/bob/***/12.ts"},
        {"http://bob:secret@h/list.m3u", "http://bob:***@h/list.m3u"},
        {"http://token@h/list.m3u", "http://token@h/list.m3u"},
        {"http://h:25461/playlist/bob/secret/m3u_plus", "http://h:25461/playlist/bob/***/m3u_plus"},
        {"https://h/list.m3u?token=abc&x=1", "https://h/list.m3u?token=***&x=1"},
        {"http://h/plain.m3u", "http://h/plain.m3u"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(maskPasswords(QString::fromUtf8(c.in)).toStdString(), c.out) << c.in;
}

TEST(EnvFile, ReadsAssignmentsAndRejectsMissingOrEmptyFiles)
{
    // The order of the search list matters below: a is looked at before b.
    QTemporaryDir a, b;
    QString error;
    EXPECT_FALSE(readEnvFile({a.path(), b.path()}, &error).has_value());
    EXPECT_TRUE(error.contains(QStringLiteral(".env")));

    QFile empty(b.filePath(QStringLiteral(".env")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    // Blank lines and comments are no assignments, so this file counts as empty even though it has
    // bytes.
    empty.write("\n# nothing\n");
    empty.close();
    EXPECT_FALSE(readEnvFile({a.path(), b.path()}, &error).has_value());
    EXPECT_TRUE(error.contains(QStringLiteral("empty")));

    QFile f(a.filePath(QStringLiteral(".env")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One line per parsing rule: a CRLF ending is dropped, quotes are removed and only the first =
    // splits, so the value is k=v, and spaces around the = are trimmed.
    f.write("API_URL=http://127.0.0.1:1/api/\r\nTMDB_KEY=\"k=v\"\n\nAPP_VERSION = 1.0.0+1\n");
    f.close();
    QString found;
    const auto env = readEnvFile({a.path(), b.path()}, &error, &found);
    ASSERT_TRUE(env.has_value());
    // The empty file in b still exists; the usable one in a is found first and wins.
    EXPECT_EQ(found, a.filePath(QStringLiteral(".env")));
    EXPECT_EQ(env->value(QStringLiteral("API_URL")), QStringLiteral("http://127.0.0.1:1/api/"));
    EXPECT_EQ(env->value(QStringLiteral("TMDB_KEY")), QStringLiteral("k=v"));
    EXPECT_EQ(env->value(QStringLiteral("APP_VERSION")), QStringLiteral("1.0.0+1"));
    EXPECT_FALSE(env->contains(QStringLiteral("MISSING")));
}

namespace {
struct Counter { int value = 0; };
struct Slow { int ready = 0; };
// Counts factory runs; it is global so that the lambda needs no capture.
int g_built = 0;
}  // namespace

TEST(ServiceRegistry, LazyServicesAreBuiltOnceOnFirstLookup)
{
    auto& r = ServiceRegistry::instance();
    // Services left by an earlier test in this process would otherwise still be registered.
    r.reset();
    g_built = 0;
    r.registerLazy<Counter>([] { ++g_built; return std::make_shared<Counter>(); });
    EXPECT_EQ(g_built, 0);
    service<Counter>().value = 5;
    // Reading back the 5 shows that both lookups gave the same object; a newly built Counter would
    // hold 0.
    EXPECT_EQ(service<Counter>().value, 5);
    EXPECT_EQ(g_built, 1);

    r.registerAsync<Slow>([]() -> QCoro::Task<std::shared_ptr<Slow>> {
        auto s = std::make_shared<Slow>();
        s->ready = 1;
        co_return s;
    });
    // The factory is a coroutine, so its service may be looked up only after allReady() has
    // finished.
    QCoro::waitFor(r.allReady());
    EXPECT_EQ(service<Slow>().ready, 1);
    r.reset();
}
