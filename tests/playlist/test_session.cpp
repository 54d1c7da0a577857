// The backend session against the bundled server: authentication, retries
// and the no-connection decision, stored playlists, the PIN sync, playlist
// changes.
#include "session_harness.h"
#include <QSignalSpy>
#include "repositories/storage/kv_store.h"
#include "repositories/playlist/playlist_repository.h"
#include "shared/config/app_values.h"
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using namespace nv;
using namespace nvt;

namespace {

// Runs complete player starts against one shared backend instance and checks what ends up in the
// global app values, in storage and in the playlist state. A test sets faults or answer members on
// the backend, builds an Installation, starts it and waits on a condition before it checks
// anything. Backend settings and preloaded storage have to be in place before start(), because the
// start reads them. The fixture resets the backend on both sides of a test, so faults and recorded
// requests do not leak into the next one. Later tests build on Started, which has already been
// through a successful start.
class Session : public ::testing::Test {
protected:
    void SetUp() override { Backend::instance().reset(); }
    void TearDown() override { Backend::instance().reset(); }
    Backend& backend() { return Backend::instance(); }
};

// Counts the authentication requests recorded since the last backend reset. Tests that run several
// installations reset in between, so the number belongs to the latest one.
int authCount() { return Backend::instance().requests(QStringLiteral("/api/authenticate")).size(); }

}  // namespace

// Covers the whole retry cycle: a failed series, a reload that fails again and a reload that
// succeeds. The fault stays active until clearFaults(), so every attempt before that gets the 503.
TEST_F(Session, FirstStartWithoutBackendTriesThreeTimesThenAsks)
{
    backend().fault({.path = QStringLiteral("/api/authenticate"), .mode = QStringLiteral("status"), .code = 503});
    Installation app(backend().apiUrl());
    app.start();
    ASSERT_TRUE(app.waitFor([&] { return app.context.noConnectionVisible(); }));
    EXPECT_EQ(authCount(), 3);
    // The counter has to be back at zero once the notice shows, otherwise the next reload would
    // begin with its attempts used up and the total of 6 below would not be reached.
    EXPECT_EQ(app.repository.retryCount(), 0);
    EXPECT_EQ(app.context.noConnectionCount(), 1);
    EXPECT_EQ(app.playlists.state().status, PlayListProcessStatus::INIT);

    // Reload: a new series of three.
    app.context.retryConnection();
    // The notice disappears as soon as the reload is requested, before any new answer. The wait
    // below therefore uses the number of notices, which tells the second one from the first.
    EXPECT_FALSE(app.context.noConnectionVisible());
    ASSERT_TRUE(app.waitFor([&] { return app.context.noConnectionCount() == 2; }));
    EXPECT_EQ(authCount(), 6);

    // The backend is back: the next reload gets through.
    backend().clearFaults();
    app.context.retryConnection();
    ASSERT_TRUE(app.waitFor([&] { return app.homeRequests == 1; }));
    // Two failed series make 3 + 3 = 6 requests, and the reload that succeeds adds a single one,
    // because a good answer ends the series.
    EXPECT_EQ(authCount(), 7);
    EXPECT_EQ(app.context.noConnectionCount(), 2);
}

TEST_F(Session, UnreachableAddressCountsAsNoConnection)
{
    // Here no HTTP status comes back at all, unlike the 503 above. The requests go to a different
    // port, not to the test backend, so only the notice is checked and not the request count.
    Installation app(QStringLiteral("http://127.0.0.1:9/api/"));
    app.start();
    ASSERT_TRUE(app.waitFor([&] { return app.context.noConnectionVisible(); }));
    EXPECT_EQ(app.context.noConnectionCount(), 1);
}

TEST_F(Session, AuthenticationStoresIdentityAndPlaylists)
{
    Installation app(backend().apiUrl());
    app.start();
    // The request for the home screen is the sign used throughout that a start has run to its end.
    // Identity, storage and selection can be checked after it.
    ASSERT_TRUE(app.waitFor([&] { return app.homeRequests == 1; }));
    EXPECT_FALSE(appValues().macAddress.isEmpty());
    EXPECT_FALSE(appValues().deviceKey.isEmpty());
    EXPECT_EQ(app.storage.getCoreData(QStringLiteral("mac-address")), appValues().macAddress);
    EXPECT_EQ(app.storage.getCoreData(QStringLiteral("device-key")), appValues().deviceKey);
    EXPECT_EQ(appValues().latestVersion, QStringLiteral("1.0.0"));
    // The list is stored as the text of a JSON array, so it is parsed back here instead of being
    // compared as a string.
    const auto stored = QJsonDocument::fromJson(app.storage.getCoreData(QStringLiteral("playlists")).toUtf8());
    ASSERT_TRUE(stored.isArray());
    EXPECT_EQ(stored.array().size(), 2);
    // The backend's default answer brings two playlists, the first of them a demo. The sizes in
    // later tests rest on this: one added playlist makes three.
    ASSERT_EQ(app.playlists.currentPlaylists().size(), 2);
    EXPECT_TRUE(app.playlists.currentPlaylists().first().isDemo);
    // INIT -> UPDATED -> SELECTED (the start selection reports before the catalogue loads).
    ASSERT_GE(app.states.size(), 2);
    EXPECT_EQ(app.states[0].status, PlayListProcessStatus::UPDATED);
    EXPECT_EQ(app.states[1].status, PlayListProcessStatus::SELECTED);
    // The device identity went out base64-encoded: the backend knows it by that text.
    const QJsonObject device =
        Backend::server().device(QString::fromLatin1(appValues().deviceId.toUtf8().toBase64())).toObject();
    EXPECT_TRUE(device.value(QLatin1String("known")).toBool());
    EXPECT_EQ(device.value(QLatin1String("mac_address")).toString(), appValues().macAddress);
}

// A start whose authentication fails falls back to the stored list, provided there is one. The
// second installation has its own storage, so the list and the identity are carried over by hand
// from the first.
TEST_F(Session, StoredPlaylistsAreUsedOfflineWithoutNotice)
{
    QString deviceId;
    QString mac;
    QString key;
    QString storedList;
    {
        Installation first(backend().apiUrl());
        first.start();
        ASSERT_TRUE(first.waitFor([&] { return first.homeRequests == 1; }));
        deviceId = appValues().deviceId;
        mac = appValues().macAddress;
        key = appValues().deviceKey;
        storedList = first.storage.getCoreData(QStringLiteral("playlists"));
    }
    // Clears the requests recorded for the first installation, so that the count of 1 below
    // belongs to the second. The fault has to follow the reset, which would remove it.
    backend().reset();
    backend().fault({.path = QStringLiteral("/api/authenticate"), .mode = QStringLiteral("status"), .code = 500});
    Installation app(backend().apiUrl(), deviceId);
    app.storage.saveCoreData(QStringLiteral("playlists"), storedList);
    app.storage.saveCoreData(QStringLiteral("mac-address"), mac);
    app.storage.saveCoreData(QStringLiteral("device-key"), key);
    app.start();
    ASSERT_TRUE(app.waitFor([&] { return app.homeRequests == 1; }));
    EXPECT_EQ(app.context.noConnectionCount(), 0);
    // With a stored list one failed attempt is enough: the start goes on offline without the
    // series of three and without the notice.
    EXPECT_EQ(authCount(), 1);
    EXPECT_EQ(app.playlists.currentPlaylists().size(), 2);
    EXPECT_EQ(appValues().macAddress, mac);
    EXPECT_EQ(appValues().deviceKey, key);
}

// Proves the order by time. The PIN request is answered 300 ms late, so a start that waits for the
// answer cannot publish its playlists earlier than 300 ms after the request arrived.
TEST_F(Session, UnsyncedPinIsSentBeforeThePlaylistsLoad)
{
    struct Case { const char* stored; const char* sent; };
    // A stored empty PIN is no PIN: the default is in force and sent.
    for (const Case c : {Case{nullptr, "6394"}, Case{"", "6394"}, Case{"2580", "2580"}}) {
        backend().reset();
        backend().fault({.path = QStringLiteral("/api/parent-control/update"), .mode = QStringLiteral("delay"), .ms = 300});
        Installation app(backend().apiUrl());
        // A null pointer leaves the key out of the store altogether, while an empty string stores
        // an empty value. The two cases must end with the same default PIN.
        if (c.stored)
            app.storage.saveCoreData(QStringLiteral("lock-code"), QString::fromUtf8(c.stored));
        qint64 updatedAt = 0;
        // Connected before start() so that the first UPDATED is not missed. The check for zero
        // keeps the time of that first one, as a later update would make the comparison below pass
        // too easily.
        QObject::connect(&app.playlists, &PlayListBloc::stateChanged, [&](const PlayListState& s) {
            if (s.status == PlayListProcessStatus::UPDATED && !updatedAt)
                updatedAt = QDateTime::currentMSecsSinceEpoch();
        });
        app.start();
        ASSERT_TRUE(app.waitFor([&] { return app.homeRequests == 1; }));
        const QJsonArray pins = backend().requests(QStringLiteral("/api/parent-control/update"));
        ASSERT_EQ(pins.size(), 1) << c.sent;
        // If the request arrived at 1000, UPDATED may come at 1300 or later. A start that did not
        // wait would publish close to 1000 and fail here.
        EXPECT_GE(updatedAt, qint64(pins[0].toObject().value(QLatin1String("time_ms")).toDouble()) + 300) << c.sent;
        EXPECT_TRUE(backend().pinMatches(appValues().macAddress, QString::fromUtf8(c.sent))) << c.sent;
    }
    // Already in sync: nothing is sent.
    backend().reset();
    // The second argument is JSON text, so this sets the number 1 and not a string. A string value
    // needs its own quotes inside the text.
    backend().setAuthMember(QStringLiteral("parent_synced"), QStringLiteral("1"));
    Installation app(backend().apiUrl());
    app.start();
    ASSERT_TRUE(app.waitFor([&] { return app.homeRequests == 1; }));
    EXPECT_EQ(backend().requests(QStringLiteral("/api/parent-control/update")).size(), 0);
}

// An answer that arrives but holds no playlist with an address is not a connection failure. There
// is one request, no retry and no notice, and nothing is selected or loaded.
TEST_F(Session, AnswerWithoutUsablePlaylistsLeavesTheStartWhereItIs)
{
    struct Case { const char* name; const char* urls; };  // nullptr: member removed
    const Case cases[] = {
        {"no urls", nullptr},
        {"null urls", "null"},
        {"empty urls", "[]"},
        {"element without an address", R"([{"id":5,"name":"x"}])"},
    };
    for (const auto& c : cases) {
        backend().reset();
        if (c.urls)
            backend().setAuthMember(QStringLiteral("urls"), QString::fromUtf8(c.urls));
        else
            backend().removeAuthMember(QStringLiteral("urls"));
        Installation app(backend().apiUrl());
        app.start();
        // Nothing is expected to happen, so there is no condition to wait for. The fixed time
        // gives a wrong retry, load or home request the chance to show up before the checks.
        app.settle(600);
        EXPECT_EQ(app.homeRequests, 0) << c.name;
        EXPECT_EQ(app.context.noConnectionCount(), 0) << c.name;
        EXPECT_TRUE(app.catalogue.calls.isEmpty()) << c.name;
        EXPECT_TRUE(app.playlists.currentPlaylists().isEmpty()) << c.name;
        EXPECT_FALSE(app.playlists.state().selectedPlaylistId.has_value()) << c.name;
        EXPECT_EQ(authCount(), 1) << c.name;
    }
}

// Without any playlist the start does not wait for ever: the identity is
// reported as soon as the answer names it (nothing is stored on a first
// start), and so is the lack of a playlist, so that the splash screen can say
// how to add one. Reload (a new session) clears it once a playlist exists.
TEST_F(Session, NoPlaylistIsReportedWithTheIdentity)
{
    // An empty string stands for the unchanged default answer, unlike nullptr, which removes the
    // member. Only that case brings playlists and must go through to the home screen.
    struct Case { const char* name; const char* urls; bool noPlaylist; };  // nullptr: member removed
    const Case cases[] = {
        {"no urls", nullptr, true},
        {"null urls", "null", true},
        {"empty urls", "[]", true},
        {"demo playlists", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend().reset();
        if (!c.urls)
            backend().removeAuthMember(QStringLiteral("urls"));
        else if (*c.urls)
            backend().setAuthMember(QStringLiteral("urls"), QString::fromUtf8(c.urls));
        Installation app(backend().apiUrl());
        // Both spies exist before start(), so they count from the first signal on. The identity is
        // expected exactly once, with the MAC address as its first argument and the device key as
        // its second.
        QSignalSpy identity(&app.context, &SessionContext::identityKnown);
        QSignalSpy noPlaylist(&app.context, &SessionContext::noPlaylistChanged);
        // Makes sure nothing is stored yet. Otherwise the identity reported below could come from
        // storage and would say nothing about the answer.
        ASSERT_TRUE(app.storage.getCoreData(QStringLiteral("mac-address")).isEmpty());
        app.start();
        ASSERT_TRUE(app.waitFor([&] { return identity.count() == 1; }));
        EXPECT_EQ(identity.at(0).at(0).toString(), appValues().macAddress);
        EXPECT_EQ(identity.at(0).at(1).toString(), appValues().deviceKey);
        EXPECT_FALSE(appValues().macAddress.isEmpty());
        if (c.noPlaylist) {
            ASSERT_TRUE(app.waitFor([&] { return app.context.noPlaylist(); }));
            EXPECT_EQ(app.homeRequests, 0);
            // A playlist added on the portal meanwhile: Reload finds it.
            backend().reset();
            QCoro::waitFor(app.repository.load(&app.context));
            ASSERT_TRUE(app.waitFor([&] { return app.homeRequests == 1; }));
            EXPECT_FALSE(app.context.noPlaylist());
        } else {
            ASSERT_TRUE(app.waitFor([&] { return app.homeRequests == 1; }));
            EXPECT_FALSE(app.context.noPlaylist());
            // No signal at all means the flag was not raised and lowered again on the way, which
            // checking the final value alone would not show.
            EXPECT_EQ(noPlaylist.count(), 0);
        }
    }
}

// An answer with status 200 can still count as a failed attempt. Without the windows member it is
// retried like a server error, three requests in all, and then the notice appears.
TEST_F(Session, AnswerWithoutApplicationInformationFallsBack)
{
    backend().removeAuthMember(QStringLiteral("windows"));
    Installation app(backend().apiUrl());
    app.start();
    ASSERT_TRUE(app.waitFor([&] { return app.context.noConnectionVisible(); }));
    EXPECT_EQ(authCount(), 3);
}

TEST_F(Session, TmdbKeyFromTheBackendReplacesTheConfiguredOne)
{
    // The inner quotes belong to the value, because the member is given as JSON text. Without them
    // it would not be a JSON string.
    backend().setAuthMember(QStringLiteral("tmdbKey"), QStringLiteral("\"k-from-backend\""));
    Installation app(backend().apiUrl());
    appValues().tmdbKey = QStringLiteral("null");
    app.start();
    ASSERT_TRUE(app.waitFor([&] { return app.homeRequests == 1; }));
    EXPECT_EQ(appValues().tmdbKey, QStringLiteral("k-from-backend"));
}

namespace {

// An installation that went through the start, with its playlists known.
struct Started {
    Installation app{Backend::instance().apiUrl()};
    Started()
    {
        app.start();
        // A non-fatal check, because the fatal ASSERT macros return from the function and cannot
        // be used in a constructor. After a failed start the test body still runs.
        EXPECT_TRUE(app.waitFor([&] { return app.homeRequests == 1; }));
    }
    // Adds a playlist and returns the id it was given. An empty id is what makes editPlaylist()
    // add instead of change. The new record goes to the end of the list, so last() is the one just
    // added.
    QString add(const QString& name, const QString& url)
    {
        const qsizetype before = app.playlists.currentPlaylists().size();
        EXPECT_TRUE(QCoro::waitFor(app.repository.editPlaylist(&app.context, QString(), name, url)));
        EXPECT_EQ(app.playlists.currentPlaylists().size(), before + 1);
        return app.playlists.currentPlaylists().last().id;
    }
};

}  // namespace

TEST_F(Session, EditingPlaylists)
{
    Started s;
    auto& app = s.app;
    const QString m3u = backend().baseUrl() + QStringLiteral("/m3u/demo.m3u");
    const QString id = s.add(QStringLiteral("Mine"), m3u);
    EXPECT_FALSE(id.isEmpty());
    EXPECT_EQ(app.playlists.currentPlaylists().last().name, QStringLiteral("Mine"));

    // Edit replaces the record in place.
    ASSERT_TRUE(QCoro::waitFor(app.repository.editPlaylist(&app.context, id, QStringLiteral("Renamed"), m3u)));
    EXPECT_EQ(app.playlists.currentPlaylists().last().name, QStringLiteral("Renamed"));
    EXPECT_EQ(app.playlists.currentPlaylists().size(), 3);

    // Refused by the backend, or not in the list: false, list unchanged.
    const auto before = app.playlists.currentPlaylists();
    EXPECT_FALSE(QCoro::waitFor(app.repository.editPlaylist(&app.context, QStringLiteral("0"), QStringLiteral("x"), m3u)));
    EXPECT_FALSE(QCoro::waitFor(app.repository.editPlaylist(&app.context, QStringLiteral("999999"), QStringLiteral("x"), m3u)));
    EXPECT_EQ(app.playlists.currentPlaylists(), before);

    // The current playlist is the selected one.
    const auto current = app.repository.getCurrentPlaylst(&app.context);
    ASSERT_TRUE(current.has_value());
    EXPECT_EQ(current->id, app.playlists.currentSelectedPlaylistId());
    app.settle();
}

// An added playlist is selected only when the list was empty before. The second half adds another
// one to show that the selection and the loaded catalogue then stay as they are.
TEST_F(Session, AddingTheFirstPlaylistSelectsIt)
{
    Started s;
    auto& app = s.app;
    // Empties only the player's own list, which sets up the state of having no playlist without
    // deleting anything on the backend. The playlist added next is therefore at index 0.
    app.playlists.updatePlayLists({});
    const int loadsBefore = app.catalogue.calls.size();
    const QString m3u = backend().baseUrl() + QStringLiteral("/m3u/demo.m3u");
    ASSERT_TRUE(QCoro::waitFor(app.repository.editPlaylist(&app.context, QString(), QStringLiteral("First"), m3u)));
    const QString id = app.playlists.currentPlaylists().value(0).id;
    // The status can still be SELECTED from the start, so it proves nothing alone. The id has to
    // match as well before the load count is checked.
    ASSERT_TRUE(app.waitFor([&] { return app.playlists.state().status == PlayListProcessStatus::SELECTED
                                         && app.playlists.currentSelectedPlaylistId() == id; }));
    ASSERT_EQ(app.catalogue.calls.size(), loadsBefore + 1);
    EXPECT_EQ(app.catalogue.calls.last().m3uUrl, m3u);
    EXPECT_TRUE(appValues().isM3uPlaylist);
    EXPECT_EQ(app.storage.getCoreData(QStringLiteral("recent-playlist-id")), id);

    // A second one is only added.
    const int loads = app.catalogue.calls.size();
    ASSERT_TRUE(QCoro::waitFor(app.repository.editPlaylist(&app.context, QString(), QStringLiteral("Second"), m3u)));
    app.settle();
    EXPECT_EQ(app.catalogue.calls.size(), loads);
    EXPECT_EQ(app.playlists.currentSelectedPlaylistId(), id);
}

// After the selected playlist is deleted, the one before it takes over, or the following one if
// the first was deleted. Indices count in the list before the deletion: with P0, P1 and P2,
// deleting P2 selects index 1, deleting P1 selects index 0 and deleting P0 selects index 1.
TEST_F(Session, DeletingTheSelectedPlaylist)
{
    struct Case { const char* name; int count; int selected; int expected; };  // expected -1: catalogue cleared
    const Case cases[] = {
        {"first of three", 3, 0, 1},
        {"last of three", 3, 2, 1},
        {"middle of three", 3, 1, 0},
        {"only one", 1, 0, -1},
    };
    for (const auto& c : cases) {
        Started s;
        auto& app = s.app;
        const QString m3u = backend().baseUrl() + QStringLiteral("/m3u/demo.m3u");
        QList<PlayListModel> mine;
        for (int i = 0; i < c.count; ++i) {
            s.add(QStringLiteral("P%1").arg(i), m3u);
            mine.append(app.playlists.currentPlaylists().last());
        }
        app.playlists.updatePlayLists(mine);  // the demo account cannot be deleted: leave it out
        app.playlists.selectPlayList(&app.context, mine[c.selected].id, true);
        // The baselines are taken after the selection above, so its own load does not count
        // towards the one expected from the deletion.
        const int loads = app.catalogue.calls.size();
        const int clears = app.catalogue.clears;

        ASSERT_TRUE(QCoro::waitFor(app.repository.deletePlaylist(&app.context, mine[c.selected].id))) << c.name;
        QList<PlayListModel> rest = mine;
        rest.removeAt(c.selected);
        EXPECT_EQ(app.playlists.currentPlaylists(), rest) << c.name;
        // With no playlist left there is nothing to load. The catalogue is cleared once, and
        // settling first gives an unwanted load the time to appear.
        if (c.expected < 0) {
            EXPECT_EQ(app.catalogue.clears, clears + 1) << c.name;
            app.settle();
            EXPECT_EQ(app.catalogue.calls.size(), loads) << c.name;
        } else {
            // Taken from mine and not from rest, because the expected index refers to the list as
            // it was before the deletion.
            const QString next = mine[c.expected].id;
            ASSERT_TRUE(app.waitFor([&] { return app.playlists.currentSelectedPlaylistId() == next; })) << c.name;
            EXPECT_EQ(app.catalogue.calls.size(), loads + 1) << c.name;
            EXPECT_EQ(app.storage.getCoreData(QStringLiteral("recent-playlist-id")), next) << c.name;
        }
        // Gone on the backend too: a second delete is refused.
        EXPECT_FALSE(QCoro::waitFor(app.repository.deletePlaylist(&app.context, mine[c.selected].id))) << c.name;
        app.settle();
    }
}

// The counterpart to the cases above: removing a playlist that is not in use must neither move the
// selection nor load the catalogue again.
TEST_F(Session, DeletingAnotherPlaylistKeepsTheSelection)
{
    Started s;
    auto& app = s.app;
    const QString id = s.add(QStringLiteral("Other"), backend().baseUrl() + QStringLiteral("/m3u/demo.m3u"));
    const QString selected = app.playlists.currentSelectedPlaylistId();
    const int loads = app.catalogue.calls.size();
    ASSERT_TRUE(QCoro::waitFor(app.repository.deletePlaylist(&app.context, id)));
    app.settle();
    EXPECT_EQ(app.playlists.currentSelectedPlaylistId(), selected);
    EXPECT_EQ(app.catalogue.calls.size(), loads);
    EXPECT_EQ(app.playlists.currentPlaylists().size(), 2);
    // The demo account is refused by the backend.
    EXPECT_FALSE(QCoro::waitFor(app.repository.deletePlaylist(&app.context, QStringLiteral("0"))));
    EXPECT_EQ(app.playlists.currentPlaylists().size(), 2);
}

// updatePin() hands the backend's answer on as its result: true once the PIN is accepted, false
// when the request ends in a server error.
TEST_F(Session, PinUpdateReportsTheOutcome)
{
    Started s;
    EXPECT_TRUE(QCoro::waitFor(s.app.repository.updatePin(QStringLiteral("1357"))));
    EXPECT_TRUE(backend().pinMatches(appValues().macAddress, QStringLiteral("1357")));
    backend().fault({.path = QStringLiteral("/api/parent-control/update"), .mode = QStringLiteral("status"), .code = 500});
    EXPECT_FALSE(QCoro::waitFor(s.app.repository.updatePin(QStringLiteral("2468"))));
}

TEST_F(Session, StartNeedsADeviceIdentity)
{
    {
        Installation app(backend().apiUrl());
        // The stored id and the one in memory are both emptied, so the start has neither to fall
        // back on. It must then return false, report the reason through startFailed and send no
        // request.
        app.storage.saveCoreData(QStringLiteral("device-id"), QString());  // identity sources give nothing
        appValues().deviceId.clear();
        QString failure;
        QObject::connect(&app.context, &SessionContext::startFailed, [&](const QString& m) { failure = m; });
        EXPECT_FALSE(QCoro::waitFor(app.repository.start(&app.context)));
        EXPECT_EQ(failure, UtilRepository::noIdentityMessage());
        app.settle(200);
        EXPECT_EQ(authCount(), 0);
    }
    // With an identity the session starts and the start does not wait for it.
    Installation app(backend().apiUrl());
    EXPECT_TRUE(QCoro::waitFor(app.repository.start(&app.context)));
    // start() returns true once the session is under way. The home request has not happened yet at
    // this point, which shows that the result does not depend on the backend's answer.
    EXPECT_EQ(app.homeRequests, 0);
    ASSERT_TRUE(app.waitFor([&] { return app.homeRequests == 1; }));
}

// The list the user last saw is the one an offline start shows: every
// successful add, edit and delete stores the published list.
TEST_F(Session, OfflineStartShowsTheListAsLastChanged)
{
    enum class Change { Add, Edit, Delete };
    struct Case { const char* name; Change change; };
    const Case cases[] = {{"added", Change::Add}, {"edited", Change::Edit}, {"deleted", Change::Delete}};
    const QString m3u = Backend::instance().baseUrl() + QStringLiteral("/m3u/demo.m3u");
    for (const auto& c : cases) {
        // Also removes the authentication fault set at the end of the previous round. Without
        // that, Started could not get its playlists from the backend.
        backend().reset();
        QString deviceId, mac, key, storedList;
        QList<PlayListModel> published;
        {
            Started s;
            auto& app = s.app;
            const QString id = s.add(QStringLiteral("Mine"), m3u);
            if (c.change == Change::Edit) {
                ASSERT_TRUE(QCoro::waitFor(app.repository.editPlaylist(&app.context, id, QStringLiteral("Renamed"), m3u)))
                    << c.name;
            }
            if (c.change == Change::Delete) {
                ASSERT_TRUE(QCoro::waitFor(app.repository.deletePlaylist(&app.context, id))) << c.name;
            }
            // Keeps the list as the user last saw it, next to the stored text from the same
            // moment. The offline start gets only the text and must rebuild equal records from it.
            published = app.playlists.currentPlaylists();
            deviceId = appValues().deviceId;
            mac = appValues().macAddress;
            key = appValues().deviceKey;
            storedList = app.storage.getCoreData(QStringLiteral("playlists"));
        }
        // Two default playlists and the added one make 3, and the deletion case is back at 2. This
        // confirms that the change took place before the offline start is judged.
        ASSERT_EQ(published.size(), c.change == Change::Delete ? 2 : 3) << c.name;

        backend().fault({.path = QStringLiteral("/api/authenticate"), .mode = QStringLiteral("status"), .code = 500});
        Installation app(backend().apiUrl(), deviceId);
        app.storage.saveCoreData(QStringLiteral("playlists"), storedList);
        app.storage.saveCoreData(QStringLiteral("mac-address"), mac);
        app.storage.saveCoreData(QStringLiteral("device-key"), key);
        app.start();
        ASSERT_TRUE(app.waitFor([&] { return app.homeRequests == 1; })) << c.name;
        EXPECT_EQ(app.context.noConnectionCount(), 0) << c.name;
        EXPECT_EQ(app.playlists.currentPlaylists(), published) << c.name;
    }
}

// Deleting a playlist closes its data store: what was written reaches the
// file, the file stays, and its lock is free for whoever opens it next.
TEST_F(Session, DeletingClosesThePlaylistsDataStore)
{
    struct Case { const char* name; bool selected; };
    const Case cases[] = {{"the selected playlist", true}, {"a playlist never opened", false}};
    for (const auto& c : cases) {
        Started s;
        auto& app = s.app;
        const QString id = s.add(QStringLiteral("Gone"), backend().baseUrl() + QStringLiteral("/m3u/demo.m3u"));
        if (c.selected) {
            app.playlists.selectPlayList(&app.context, id, false);
            ASSERT_TRUE(app.waitFor([&] { return app.playlists.state().status == PlayListProcessStatus::SELECTED
                                                 && app.playlists.currentSelectedPlaylistId() == id; }))
                << c.name;
            // Confirms that the playlist's own store is the open one, so the value written next
            // lands in the file that is examined after the deletion.
            ASSERT_EQ(app.storage.currentDataStoreName(), StorageRepository::setBoxName(id)) << c.name;
            app.storage.saveStringData(QStringLiteral("user-agent"), QStringLiteral("Kept/1.0"));
        }
        ASSERT_TRUE(QCoro::waitFor(app.repository.deletePlaylist(&app.context, id))) << c.name;

        KvStore file;
        // With no waiting time, open() succeeds only if the lock is already free. A store released
        // some time later would fail the test instead of being waited for.
        file.setLockTimeout(0);
        ASSERT_TRUE(file.open(appValues().storagePath, StorageRepository::setBoxName(id))) << c.name;
        if (c.selected) {
            // The default is an empty string, so a value that never reached the file would show up
            // as a mismatch.
            EXPECT_EQ(file.value(QStringLiteral("user-agent"), QString()), QStringLiteral("Kept/1.0")) << c.name;
        }
        file.close();
        // The selection moves on to a playlist that is still there.
        ASSERT_TRUE(app.waitFor([&] {
            return app.playlists.currentSelectedPlaylistId() != id
                   && app.storage.currentDataStoreName() == StorageRepository::setBoxName(
                          app.playlists.currentSelectedPlaylistId());
        })) << c.name;
    }
}

namespace {

// Every message logged while it lives.
struct LogCapture {
    LogCapture() { previous = qInstallMessageHandler(&LogCapture::handle); }
    ~LogCapture() { qInstallMessageHandler(previous); }
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) { text() += message + '\n'; }
    static QString& text()
    {
        static QString all;
        return all;
    }
    QtMessageHandler previous = nullptr;
};

}  // namespace

// The device id is the adapter's address in base64, which anyone can send:
// the backend issues a secret at the first start, the player keeps it and
// sends it, and another installation under the same id gets neither the key
// nor the playlists. A restart with the stored secret gets in; so does a
// store from before secrets, which holds the device key, once the backend has
// no secret for the device (here: a portal re-attach nobody claimed in time).
TEST_F(Session, OnlyTheInstallationHoldingTheSecretGetsTheDevice)
{
    // Declared first, so it is destroyed last and covers every installation below, including their
    // shutdown.
    LogCapture log;
    QString deviceId, mac, key, secret;
    {
        Installation first(backend().apiUrl());
        first.start();
        ASSERT_TRUE(first.waitFor([&] { return first.homeRequests == 1; }));
        deviceId = appValues().deviceId;
        mac = appValues().macAddress;
        key = appValues().deviceKey;
        secret = first.storage.getCoreData(QStringLiteral("device-secret"));
        // The length also matters for the last check of the test: a search for an empty secret
        // would match any log text.
        ASSERT_GE(secret.size(), 40);
    }
    {
        SCOPED_TRACE("another installation sending the same id");
        // The reset clears faults and recorded requests but not the device with its secret. The
        // refusal expected here depends on the backend still knowing both.
        backend().reset();
        Installation other(backend().apiUrl(), deviceId);
        other.start();
        ASSERT_TRUE(other.waitFor([&] { return other.context.noConnectionVisible(); }));
        EXPECT_EQ(authCount(), 3);
        // The app values are global, so this also shows that the key of the first installation has
        // not carried over into this one.
        EXPECT_TRUE(appValues().deviceKey.isEmpty());
        EXPECT_TRUE(other.storage.getCoreData(QStringLiteral("device-key")).isEmpty());
        EXPECT_TRUE(other.storage.getCoreData(QStringLiteral("device-secret")).isEmpty());
        EXPECT_TRUE(other.storage.getCoreData(QStringLiteral("playlists")).isEmpty());
        EXPECT_TRUE(other.playlists.currentPlaylists().isEmpty());
    }
    {
        SCOPED_TRACE("a restart with the stored secret");
        backend().reset();
        Installation again(backend().apiUrl(), deviceId);
        again.storage.saveCoreData(QStringLiteral("device-secret"), secret);
        again.start();
        ASSERT_TRUE(again.waitFor([&] { return again.homeRequests == 1; }));
        EXPECT_EQ(appValues().deviceKey, key);
        EXPECT_EQ(appValues().macAddress, mac);
        // A secret that was accepted is kept as it is. The last block, in contrast, expects a
        // newly issued one.
        EXPECT_EQ(again.storage.getCoreData(QStringLiteral("device-secret")), secret);
        EXPECT_EQ(again.playlists.currentPlaylists().size(), 2);
        // Changes carry it too.
        EXPECT_TRUE(QCoro::waitFor(again.repository.editPlaylist(&again.context, QString(), QStringLiteral("Mine"),
            backend().baseUrl() + QStringLiteral("/m3u/demo.m3u"))));
        EXPECT_EQ(again.playlists.currentPlaylists().size(), 3);
        EXPECT_TRUE(QCoro::waitFor(again.repository.updatePin(QStringLiteral("2468"))));
        EXPECT_TRUE(backend().pinMatches(mac, QStringLiteral("2468")));
    }
    {
        SCOPED_TRACE("a store from before secrets, holding the device key");
        backend().reset();
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("mac_address"), mac);
        form.addQueryItem(QStringLiteral("device_key"), key);
        ASSERT_EQ(Backend::server()
                      .post(QStringLiteral("/portal/reattach/"), form.toString(QUrl::FullyEncoded).toUtf8(),
                          "application/x-www-form-urlencoded")
                      .status,
            200);
        // 11 * 60 * 1000 is 660000 ms, which moves the server's clock 11 minutes ahead so the test
        // need not wait for the re-attach to run out.
        ASSERT_TRUE(Backend::server().advanceClock(11 * 60 * 1000));
        Installation older(backend().apiUrl(), deviceId);
        // Only the device key is stored, not the secret. That is the state in which the backend
        // accepts the key and issues a new secret.
        older.storage.saveCoreData(QStringLiteral("device-key"), key);
        older.start();
        ASSERT_TRUE(older.waitFor([&] { return older.homeRequests == 1; }));
        EXPECT_EQ(appValues().deviceKey, key);
        const QString issued = older.storage.getCoreData(QStringLiteral("device-secret"));
        EXPECT_GE(issued.size(), 40);
        EXPECT_NE(issued, secret);
    }
    EXPECT_FALSE(LogCapture::text().contains(secret));
}

// "NuvarroIPTVPlayer FILE.m3u": the file becomes a playlist of this device
// (added once) and is the one selected; a second start finds it again.
TEST_F(Session, PlaylistGivenAtStartIsAddedAndSelected)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kitchen.m3u"));
    {
        // The inner block closes the file, so its content is written out before the player is
        // pointed at it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#EXTM3U\n#EXTINF:-1,A\nhttp://127.0.0.1:9/a.ts\n");
    }
    const QString address = PlaylistRepository::launchAddress(path);
    EXPECT_EQ(address, QUrl::fromLocalFile(path).toString());
    QString deviceId;
    QString secret;
    {
        Installation app(backend().apiUrl());
        // Set before start(), which takes the address up and leaves the value empty, as checked
        // below. The playlist's name comes from the file name without its extension, so
        // kitchen.m3u becomes "kitchen".
        appValues().launchPlaylist = address;
        app.start();
        ASSERT_TRUE(app.waitFor([&] { return app.homeRequests == 1; }));
        deviceId = appValues().deviceId;
        secret = app.storage.getCoreData(QStringLiteral("device-secret"));
        ASSERT_EQ(app.playlists.currentPlaylists().size(), 3);
        const PlayListModel added = app.playlists.currentPlaylists().last();
        EXPECT_EQ(added.url, address);
        EXPECT_EQ(added.name, QStringLiteral("kitchen"));
        EXPECT_EQ(app.storage.getCoreData(PlaylistRepository::RECENT_PLAYLIST_KEY), added.id);
        EXPECT_TRUE(appValues().isM3uPlaylist);
        EXPECT_TRUE(appValues().launchPlaylist.isEmpty());
    }
    {
        // The same file again on the same device (the same installation: it
        // holds the device's secret): found, not added twice.
        Installation app(backend().apiUrl(), deviceId);
        app.storage.saveCoreData(QStringLiteral("device-secret"), secret);
        appValues().launchPlaylist = address;
        app.start();
        ASSERT_TRUE(app.waitFor([&] { return app.homeRequests == 1; }));
        // Still 3 and not 4: the address matches the playlist added by the first start.
        EXPECT_EQ(app.playlists.currentPlaylists().size(), 3);
    }
}

// Needs no backend, so it does not use the fixture. Web addresses come back unchanged, an existing
// file becomes a file URL whether given as a path or as a URL, and everything else gives an empty
// string.
TEST(LaunchAddress, WhatTheCommandLineMayName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a b.m3u"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#EXTM3U\n");
    }
    EXPECT_EQ(PlaylistRepository::launchAddress(QStringLiteral("http://h/tv.m3u")), QStringLiteral("http://h/tv.m3u"));
    EXPECT_EQ(PlaylistRepository::launchAddress(QStringLiteral("https://h/get.php?u=1")), QStringLiteral("https://h/get.php?u=1"));
    EXPECT_EQ(PlaylistRepository::launchAddress(path), QUrl::fromLocalFile(path).toString());
    EXPECT_EQ(PlaylistRepository::launchAddress(QUrl::fromLocalFile(path).toString()), QUrl::fromLocalFile(path).toString());
    EXPECT_EQ(PlaylistRepository::launchAddress(dir.filePath(QStringLiteral("missing.m3u"))), QString());
    // The folder exists, so existence alone is not enough: the path has to name a file.
    EXPECT_EQ(PlaylistRepository::launchAddress(dir.path()), QString()) << "a folder";
    EXPECT_EQ(PlaylistRepository::launchAddress(QStringLiteral("ftp://h/tv.m3u")), QString());
    // The scheme is accepted, but without a host there is nothing to load from.
    EXPECT_EQ(PlaylistRepository::launchAddress(QStringLiteral("http://")), QString());
}
