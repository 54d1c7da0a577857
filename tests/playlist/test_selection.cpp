// Playlist selection and provider detection against the bundled server.
#include "session_harness.h"
#include "repositories/content/content_repository.h"
#include <QTimeZone>
#include <gtest/gtest.h>
#include <cstdlib>
#include <ctime>

using namespace nv;
using namespace nvt;

namespace {

class Selection : public ::testing::Test {
protected:
    void SetUp() override { Backend::instance().reset(); }
    void TearDown() override { Backend::instance().reset(); }
    Backend& backend() { return Backend::instance(); }
    QString base() { return backend().baseUrl(); }
    QString provider() { return base() + QStringLiteral("/get.php?username=demo&password=demo1234&type=m3u_plus"); }
    QString m3u() { return base() + QStringLiteral("/m3u/demo.m3u"); }
};

// Runs the scope with this process's local zone set to `zone` (TZ), and puts
// the previous zone back afterwards.
class LocalZone {
public:
    explicit LocalZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        m_hadOld = std::getenv("TZ") != nullptr;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~LocalZone()
    {
        if (m_hadOld)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string m_old;
    bool m_hadOld = false;
};

}  // namespace

TEST_F(Selection, ProviderOrM3uByEveryAddressForm)
{
    struct Case { const char* name; QString address; bool provider; };
    const Case cases[] = {
        {"query form", provider(), true},
        {"query form, names in another order",
         base() + QStringLiteral("/get.php?password=demo1234&type=m3u&username=demo"), true},
        {"sub-folder", base() + QStringLiteral("/sub/get.php?username=demo&password=demo1234&type=m3u"), true},
        {"/playlist/ form", base() + QStringLiteral("/playlist/demo/demo1234/m3u_plus"), true},
        {"names not in lower case", base() + QStringLiteral("/get.php?UserName=demo&Password=demo1234"), false},
        {"wrong password", base() + QStringLiteral("/get.php?username=demo&password=nope"), false},
        {"plain M3U file", m3u(), false},
        {"not an address", QStringLiteral("username= password="), false},
    };
    Installation app(backend().apiUrl());
    for (const auto& c : cases) {
        EXPECT_EQ(QCoro::waitFor(app.repository.checkIsXtreme(&app.context, c.address)), c.provider) << c.name;
        if (c.provider) {
            EXPECT_EQ(appValues().providerUsername, QStringLiteral("demo")) << c.name;
            EXPECT_EQ(appValues().providerPassword, QStringLiteral("demo1234")) << c.name;
            EXPECT_TRUE(appValues().playerApiUrl.contains(QLatin1String("/player_api.php?username=demo&password=demo1234")))
                << c.name;
        }
    }
    // The sub-folder stays in the provider address, with two slashes.
    QCoro::waitFor(app.repository.checkIsXtreme(
        &app.context, base() + QStringLiteral("/sub/get.php?username=demo&password=demo1234")));
    EXPECT_EQ(appValues().providerHost, base() + QStringLiteral("/sub/"));
    EXPECT_EQ(appValues().playerApiUrl, base() + QStringLiteral("/sub//player_api.php?username=demo&password=demo1234"));
    app.settle(100);
}

TEST_F(Selection, LoginReadsTimeOffsetAndExpiry)
{
    Installation app(backend().apiUrl());
    ASSERT_TRUE(QCoro::waitFor(app.repository.checkIsXtreme(&app.context, provider())));
    // The bundled provider's wall clock is in this machine's zone: no offset
    // beyond the second that may tick between its two readings.
    EXPECT_LE(std::abs(appValues().providerTimeOffset), 1);
    ASSERT_TRUE(app.waitFor([&] { return app.user.state().status == UserProcessStatus::EXPIRE_UPDATED; }));
    bool ok = false;
    const qint64 expiry = app.user.state().expireAt.toLongLong(&ok);
    EXPECT_TRUE(ok);
    EXPECT_GT(expiry, QDateTime::currentSecsSinceEpoch());

    // A provider whose wall clock runs in another zone: the offset brings
    // its times back to this machine's clock.
    {
        nv::test::LocalServer::Options options;
        options.media = false;
        options.args = {QStringLiteral("--tz"), QStringLiteral("Asia/Kolkata")};
        nv::test::LocalServer india(options);
        ASSERT_TRUE(india.isRunning());
        ASSERT_TRUE(QCoro::waitFor(app.repository.checkIsXtreme(&app.context, india.providerUrl())));
        const QDateTime now = QDateTime::currentDateTime();
        const int expected = now.offsetFromUtc() - QTimeZone("Asia/Kolkata").offsetFromUtc(now);
        EXPECT_LE(std::abs(appValues().providerTimeOffset - expected), 1) << appValues().providerTimeOffset;
    }

    // A provider whose answer lacks server_info is no provider.
    backend().fault({.path = QStringLiteral("/player_api.php"), .mode = QStringLiteral("types")});
    EXPECT_FALSE(QCoro::waitFor(app.repository.checkIsXtreme(&app.context, provider())));
}

// A panel account whose credentials hold characters that a strict address
// parser refuses is still logged in to, not loaded as an M3U list.
TEST_F(Selection, CredentialsWithLooseCharactersStillLogIn)
{
    nv::test::LocalServer::Options options;
    options.media = false;
    options.args = {QStringLiteral("--account"), QStringLiteral("john doe|x:p{a}^s%s w")};
    nv::test::LocalServer panel(options);
    ASSERT_TRUE(panel.isRunning());
    Installation app(backend().apiUrl());
    const QString address = panel.baseUrl() + QStringLiteral("/get.php?username=john doe|x&password=p{a}^s%s w&type=m3u");
    EXPECT_TRUE(QCoro::waitFor(app.repository.checkIsXtreme(&app.context, address)));
    EXPECT_EQ(appValues().providerUsername, QStringLiteral("john doe|x"));
    EXPECT_EQ(appValues().providerPassword, QStringLiteral("p{a}^s%s w"));
}

// A provider whose wall clock reads a time that this device's clock skips
// (the spring-forward hour) is still a provider account. The time is read as
// the guide reads its times: with the offset in force before the skip.
TEST_F(Selection, LoginDuringTheDaylightSavingGap)
{
    struct Case { const char* name; const char* deviceZone; const char* providerUtc; qint64 offset; };
    const Case cases[] = {
        // The provider's clock runs in UTC; its "time_now" is the UTC wall clock.
        {"Berlin, in the gap", "Europe/Berlin", "2026-03-29T02:30:00Z", 3600},
        {"Berlin, gap's first second", "Europe/Berlin", "2026-03-29T02:00:00Z", 3600},
        {"New York, in the gap", "America/New_York", "2026-03-08T02:59:59Z", -5 * 3600},
        {"Berlin, before the gap", "Europe/Berlin", "2026-03-29T00:30:00Z", 3600},
        {"Berlin, after the gap", "Europe/Berlin", "2026-03-29T04:30:00Z", 7200},
    };
    for (const auto& c : cases) {
        const qint64 now = QDateTime::fromString(QString::fromLatin1(c.providerUtc), Qt::ISODate).toSecsSinceEpoch();
        nv::test::LocalServer::Options options;
        options.media = false;
        options.args = {QStringLiteral("--tz"), QStringLiteral("UTC"), QStringLiteral("--provider-now"),
                        QString::number(now)};
        nv::test::LocalServer utc(options);
        ASSERT_TRUE(utc.isRunning()) << c.name;
        const LocalZone zone(c.deviceZone);
        Installation app(backend().apiUrl());
        appValues().providerTimeOffset = 0;
        EXPECT_TRUE(QCoro::waitFor(app.repository.checkIsXtreme(&app.context, utc.providerUrl()))) << c.name;
        EXPECT_EQ(appValues().providerTimeOffset, c.offset) << c.name;
    }
}

TEST_F(Selection, RecentOrFirstPlaylistIsSelected)
{
    struct Case { const char* name; const char* recent; int expected; };
    const Case cases[] = {
        {"no recent id", nullptr, 0},
        {"recent id", "1", 1},
        {"recent id that no longer exists", "4711", 0},
    };
    for (const auto& c : cases) {
        Installation app(backend().apiUrl());
        if (c.recent)
            app.storage.saveCoreData(QStringLiteral("recent-playlist-id"), QString::fromUtf8(c.recent));
        app.start();
        ASSERT_TRUE(app.waitFor([&] { return app.homeRequests == 1; })) << c.name;
        const PlayListModel expected = app.playlists.currentPlaylists().at(c.expected);
        EXPECT_EQ(app.playlists.currentSelectedPlaylistId(), expected.id) << c.name;
        EXPECT_EQ(app.storage.getCoreData(QStringLiteral("recent-playlist-id")), expected.id) << c.name;
        ASSERT_EQ(app.catalogue.finished.size(), 1) << c.name;
        const bool isProvider = expected.id == QLatin1String("0");  // the demo account
        EXPECT_EQ(appValues().isM3uPlaylist, !isProvider) << c.name;
        EXPECT_EQ(app.catalogue.finished[0].m3uUrl, isProvider ? QString() : expected.url) << c.name;
        EXPECT_EQ(app.storage.currentDataStoreName(), StorageRepository::setBoxName(expected.id)) << c.name;
    }
}

TEST_F(Selection, UserAgentComesFromThePlaylistsDataStore)
{
    Installation app(backend().apiUrl());
    app.playlists.updatePlayLists({playlist(QStringLiteral("7"), m3u()), playlist(QStringLiteral("8"), m3u())});
    ASSERT_TRUE(QCoro::waitFor(app.storage.initDataStroage(QStringLiteral("7"))));
    app.storage.saveStringData(QStringLiteral("user-agent"), QStringLiteral("MyBox/1.0"));
    ASSERT_TRUE(QCoro::waitFor(app.repository.select(&app.context, QStringLiteral("7"), false)));
    EXPECT_EQ(AppConstants::USER_AGENT, QStringLiteral("MyBox/1.0"));
    ASSERT_TRUE(QCoro::waitFor(app.repository.select(&app.context, QStringLiteral("8"), false)));
    EXPECT_EQ(AppConstants::USER_AGENT, AppConstants::USER_AGENT_DEFAULT);
}

TEST_F(Selection, ProviderDownAtStartIsLoadedAsM3u)
{
    backend().fault({.path = QStringLiteral("/player_api.php"), .mode = QStringLiteral("status"), .code = 502});
    Installation app(backend().apiUrl());
    app.start();
    ASSERT_TRUE(app.waitFor([&] { return app.homeRequests == 1; }));
    const PlayListModel demo = app.playlists.currentPlaylists().first();
    ASSERT_EQ(app.playlists.currentSelectedPlaylistId(), demo.id);
    EXPECT_TRUE(appValues().isM3uPlaylist);
    ASSERT_EQ(app.catalogue.finished.size(), 1);
    EXPECT_EQ(app.catalogue.finished[0].m3uUrl, demo.url);
}

// A login that fails for lack of network says nothing about the playlist's
// kind: the kind of the last answered selection stays, and the load is told
// that it is offline. A provider's refusal still makes it an M3U address.
TEST_F(Selection, OfflineStartKeepsTheKindOfTheLastAnsweredSelection)
{
    Installation app(backend().apiUrl());
    app.start();
    ASSERT_TRUE(app.waitFor([&] { return app.homeRequests == 1; }));
    const PlayListModel demo = app.playlists.currentPlaylists().first();
    ASSERT_FALSE(appValues().isM3uPlaylist);
    EXPECT_EQ(app.storage.getStringData(PlaylistRepository::PLAYLIST_KIND_KEY), QStringLiteral("provider"));
    ASSERT_EQ(app.catalogue.offlineFlags, QList<bool>{false});

    struct Case {
        const char* name;
        nv::test::LocalServer::Fault fault;
        bool m3u;
        bool offline;
    };
    const Case cases[] = {
        // No answer within the time-out: offline, still the provider account.
        {"login hangs", {.path = QStringLiteral("/player_api.php"), .mode = QStringLiteral("hang")}, false, true},
        // The provider answers, and refuses: an M3U address, as always.
        {"login refused", {.path = QStringLiteral("/player_api.php"), .mode = QStringLiteral("status"), .code = 502},
         true, false},
        // The refusal was remembered: offline now, the kind it found stays.
        {"hangs after a refusal", {.path = QStringLiteral("/player_api.php"), .mode = QStringLiteral("hang")}, true, true},
    };
    app.repository.http().setTimeout(std::chrono::seconds(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend().clearFaults();
        backend().fault(c.fault);
        const qsizetype before = app.catalogue.calls.size();
        ASSERT_TRUE(QCoro::waitFor(app.repository.select(&app.context, demo.id, false)));
        ASSERT_EQ(app.catalogue.calls.size(), before + 1);
        EXPECT_EQ(appValues().isM3uPlaylist, c.m3u);
        EXPECT_EQ(app.catalogue.calls.last().m3uUrl, c.m3u ? demo.url : QString());
        EXPECT_EQ(app.catalogue.offlineFlags.last(), c.offline);
    }
    // Reload on a catalogue screen runs the selection again, login included.
    backend().clearFaults();
    ASSERT_TRUE(app.catalogue.reload);
    const qsizetype before = app.catalogue.calls.size();
    app.catalogue.reload();
    ASSERT_TRUE(app.waitFor([&] { return app.catalogue.calls.size() == before + 1; }));
    ASSERT_TRUE(app.waitFor([&] { return !appValues().isM3uPlaylist; }));
    EXPECT_EQ(app.catalogue.offlineFlags.last(), false);
}

TEST_F(Selection, EmptyListSelectsNothing)
{
    Installation app(backend().apiUrl());
    EXPECT_TRUE(QCoro::waitFor(app.repository.select(&app.context, QString(), true)));
    EXPECT_TRUE(app.catalogue.calls.isEmpty());
    EXPECT_TRUE(app.storage.getCoreData(QStringLiteral("recent-playlist-id")).isEmpty());
    EXPECT_EQ(app.homeRequests, 0);
}

// Newest selection wins: A's late login or catalogue never lands after B.
TEST_F(Selection, TwoQuickSelectionsEndOnTheSecond)
{
    const PlayListModel a = playlist(QStringLiteral("21"), provider());
    const PlayListModel b = playlist(QStringLiteral("22"), m3u());

    // 1. A is still logging in (slow provider) when B is chosen.
    {
        backend().fault({.path = QStringLiteral("/player_api.php"), .mode = QStringLiteral("delay"), .ms = 500});
        Installation app(backend().apiUrl());
        app.playlists.updatePlayLists({a, b});
        app.playlists.selectPlayList(&app.context, a.id, false);
        QTest::qWait(100);
        app.playlists.selectPlayList(&app.context, b.id, false);
        app.settle(1000);
        EXPECT_EQ(app.playlists.currentSelectedPlaylistId(), b.id);
        for (const auto& s : app.states)
            if (s.status == PlayListProcessStatus::SELECTED) {
                EXPECT_EQ(s.selectedPlaylistId.value_or(QString()), b.id);
            }
        ASSERT_EQ(app.catalogue.calls.size(), 1);
        EXPECT_EQ(app.catalogue.calls[0].m3uUrl, b.url);
        EXPECT_EQ(app.catalogue.calls[0].dataStore, StorageRepository::setBoxName(b.id));
        EXPECT_TRUE(appValues().isM3uPlaylist);
        EXPECT_EQ(app.storage.getCoreData(QStringLiteral("recent-playlist-id")), b.id);
        EXPECT_EQ(app.storage.currentDataStoreName(), StorageRepository::setBoxName(b.id));
        backend().reset();
    }
    // 2. A's catalogue is still loading when B is chosen; B is a provider
    //    account this time, A an M3U list.
    {
        const PlayListModel m = playlist(QStringLiteral("31"), m3u());
        const PlayListModel p = playlist(QStringLiteral("32"), provider());
        Installation app(backend().apiUrl());
        app.catalogue.delay = std::chrono::milliseconds(400);
        app.playlists.updatePlayLists({m, p});
        app.playlists.selectPlayList(&app.context, m.id, false);
        ASSERT_TRUE(app.waitFor([&] { return app.catalogue.calls.size() == 1; }));
        app.playlists.selectPlayList(&app.context, p.id, false);
        ASSERT_TRUE(app.waitFor([&] { return app.catalogue.finished.size() == 1; }));
        app.settle(600);
        ASSERT_EQ(app.catalogue.calls.size(), 2);
        EXPECT_TRUE(app.catalogue.calls[0].superseded);
        ASSERT_EQ(app.catalogue.finished.size(), 1);
        EXPECT_EQ(app.catalogue.finished[0].m3uUrl, QString());  // the provider's catalogue
        EXPECT_EQ(app.catalogue.finished[0].dataStore, StorageRepository::setBoxName(p.id));
        EXPECT_FALSE(appValues().isM3uPlaylist);
        EXPECT_EQ(app.playlists.currentSelectedPlaylistId(), p.id);
        int selected = 0;
        for (const auto& s : app.states)
            selected += s.status == PlayListProcessStatus::SELECTED;
        EXPECT_EQ(selected, 1);
    }
}

TEST_F(Selection, SupersededStartSelectionStillReachesHomeOnce)
{
    const PlayListModel a = playlist(QStringLiteral("41"), m3u());
    const PlayListModel b = playlist(QStringLiteral("42"), m3u());
    Installation app(backend().apiUrl());
    app.catalogue.delay = std::chrono::milliseconds(300);
    app.playlists.updatePlayLists({a, b});
    app.repository.select(&app.context, a.id, true);
    ASSERT_TRUE(app.waitFor([&] { return app.catalogue.calls.size() == 1; }));
    app.playlists.selectPlayList(&app.context, b.id, false);
    ASSERT_TRUE(app.waitFor([&] { return app.homeRequests == 1; }));
    app.settle(600);
    EXPECT_EQ(app.homeRequests, 1);
    EXPECT_EQ(app.playlists.currentSelectedPlaylistId(), b.id);
    ASSERT_EQ(app.catalogue.finished.size(), 1);
    EXPECT_EQ(app.catalogue.finished[0].m3uUrl, b.url);
}

// A plain M3U address whose kind an answered login found, and whose text is
// cached, starts without asking the login again; after Reload, once the
// cache is emptied, or when the address changes, it asks again. An address with an
// account logs in every time, also after a refusal made it an M3U list.
TEST_F(Selection, KnownM3uWithACachedTextSkipsTheLogin)
{
    const PlayListModel plain = playlist(QStringLiteral("31"), m3u());
    const PlayListModel refused = playlist(QStringLiteral("32"), provider());
    Installation app(backend().apiUrl());
    app.playlists.updatePlayLists({plain, refused});
    auto logins = [&] { return backend().requests(QStringLiteral("/player_api.php")).size(); };
    auto selectAndCountLogins = [&](const PlayListModel& p) {
        const qsizetype before = logins();
        EXPECT_TRUE(QCoro::waitFor(app.repository.select(&app.context, p.id, false)));
        EXPECT_EQ(app.catalogue.calls.last().m3uUrl, p.url);
        EXPECT_TRUE(appValues().isM3uPlaylist);
        return logins() - before;
    };
    const QString cacheKey = ContentRepository::M3U_CACHE_KEY;

    EXPECT_EQ(selectAndCountLogins(plain), 1);  // the kind is not known yet
    EXPECT_EQ(selectAndCountLogins(plain), 1);  // known, but nothing cached
    app.storage.saveStringData(cacheKey, QStringLiteral("#EXTM3U\n"));
    EXPECT_EQ(selectAndCountLogins(plain), 0);
    EXPECT_EQ(selectAndCountLogins(plain), 0);
    app.repository.askLoginOnNextSelection();  // Reload: the cache stays, the login is asked
    EXPECT_EQ(selectAndCountLogins(plain), 1);
    EXPECT_EQ(selectAndCountLogins(plain), 0);
    app.storage.saveStringData(cacheKey, QString());  // a cache emptied
    EXPECT_EQ(selectAndCountLogins(plain), 1);

    // The same playlist id with an edited address is asked again.
    app.storage.saveStringData(cacheKey, QStringLiteral("#EXTM3U\n"));
    const PlayListModel edited = playlist(plain.id, base() + QStringLiteral("/m3u/real-small.m3u"));
    app.playlists.updatePlayLists({edited, refused});
    EXPECT_EQ(selectAndCountLogins(edited), 1);
    EXPECT_EQ(selectAndCountLogins(edited), 0);

    backend().fault({.path = QStringLiteral("/player_api.php"), .mode = QStringLiteral("status"), .code = 502});
    EXPECT_EQ(selectAndCountLogins(refused), 1);
    app.storage.saveStringData(cacheKey, QStringLiteral("#EXTM3U\n"));
    EXPECT_EQ(app.storage.getStringData(PlaylistRepository::PLAYLIST_KIND_KEY), QStringLiteral("m3u"));
    EXPECT_EQ(selectAndCountLogins(refused), 1);
}
