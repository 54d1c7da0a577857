// Who the bundled backend and portal let in: a device id names a device but
// only the installation holding its secret (or, where the secret may be
// stood in for, its key) gets its key, its playlists and its changes; wrong
// keys are counted; a reinstalled player gets its device back through the
// portal; slow clients cannot stop the server.
#include "server_test_util.h"
#include <QDir>
#include <QElapsedTimer>
#include <QUrlQuery>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using nv::test::LocalServer;
using namespace nv::test;

namespace {

constexpr const char* kForm = "application/x-www-form-urlencoded";

struct Device {
    QString id, mac, key, secret;
};

struct Answer {
    int status = 0;
    QJsonObject data;  // the decoded authentication answer
    QByteArray body;
};

Answer authenticate(const LocalServer& server, const QString& id, const QString& secret = {}, const QString& key = {})
{
    QJsonObject params = authParams(id);
    if (!secret.isEmpty())
        params["device_secret"] = secret;
    if (!key.isEmpty())
        params["device_key"] = key;
    QJsonValue decoded;
    const auto reply = server.postBackend(QStringLiteral("authenticate"), params, &decoded);
    return {reply.status, decoded.toObject(), reply.body};
}

Device newDevice(const LocalServer& server, const char* identity)
{
    const QString id = deviceIdOf(identity);
    const Answer a = authenticate(server, id);
    EXPECT_EQ(a.status, 200) << a.body.constData();
    return {id, a.data.value("mac_address").toString(), a.data.value("device_key").toString(),
        a.data.value("device_secret").toString()};
}

QByteArray form(const QList<QPair<QString, QString>>& fields)
{
    QUrlQuery q;
    for (const auto& [k, v] : fields)
        q.addQueryItem(k, QString::fromUtf8(QUrl::toPercentEncoding(v)));
    return q.toString(QUrl::FullyEncoded).toUtf8();
}

LocalServer::Reply portalAdd(const LocalServer& server, const QString& mac, const QString& key, const QString& name)
{
    return server.post(QStringLiteral("/portal/playlists/"),
        form({{"mac_address", mac}, {"device_key", key}, {"playlist_name", name},
              {"playlist_url", server.baseUrl() + "/m3u/demo.m3u"}}),
        kForm);
}

LocalServer::Reply portalReattach(const LocalServer& server, const QString& mac, const QString& key)
{
    return server.post(QStringLiteral("/portal/reattach/"), form({{"mac_address", mac}, {"device_key", key}}), kForm);
}

QString wrongKey(const QString& key) { return key == "000000" ? QStringLiteral("000001") : QStringLiteral("000000"); }

}  // namespace

TEST(Doors, ADeviceIdAloneGetsNoKeyAndNoPlaylists)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    const Device d = newDevice(server, "AA:BB:CC:00:00:01");
    ASSERT_GE(d.secret.size(), 40);
    EXPECT_TRUE(server.device(d.id).toObject().value("has_secret").toBool());

    struct Case {
        const char* label;
        QString secret, key;
        int status;
    };
    const Case cases[] = {
        {"the id alone", {}, {}, 403},
        {"a wrong secret", QStringLiteral("x").repeated(43), {}, 403},
        // While a secret is issued, the key (shown on screen) does not stand in for it.
        {"the device key", {}, d.key, 403},
        {"the secret", d.secret, {}, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Answer a = authenticate(server, d.id, c.secret, c.key);
        EXPECT_EQ(a.status, c.status) << a.body.constData();
        if (c.status == 200) {
            EXPECT_EQ(a.data.value("device_key").toString(), d.key);
            EXPECT_EQ(a.data.value("urls").toArray().size(), 2);
            EXPECT_FALSE(a.data.contains("device_secret"));  // nothing new is issued
        } else {
            EXPECT_TRUE(a.data.isEmpty());
            EXPECT_FALSE(a.body.contains(d.key.toUtf8()));
            EXPECT_FALSE(a.body.contains("demo1234"));
        }
    }
    // Secrets are per device.
    const Device other = newDevice(server, "AA:BB:CC:00:00:02");
    EXPECT_NE(other.secret, d.secret);
    EXPECT_EQ(authenticate(server, other.id, d.secret).status, 403);
    // The database keeps only a hash of each secret.
    QFile db(server.dataDir() + "/backend.sqlite");
    ASSERT_TRUE(db.open(QIODevice::ReadOnly));
    QByteArray all = db.readAll();
    QFile wal(server.dataDir() + "/backend.sqlite-wal");
    if (wal.open(QIODevice::ReadOnly))
        all += wal.readAll();
    EXPECT_FALSE(all.contains(d.secret.toUtf8()));
}

TEST(Doors, PlaylistChangesAndThePinNeedTheSecretOrTheKey)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    const Device d = newDevice(server, "doors-changes");
    struct Proof {
        const char* label;
        QString secret, key;
        int status;  // of each request
    };
    const Proof proofs[] = {
        {"none", {}, {}, 403},
        {"a wrong secret", QStringLiteral("y").repeated(43), {}, 403},
        {"a wrong key", {}, wrongKey(d.key), 403},
        {"the secret", d.secret, {}, 200},
        {"the device key", {}, d.key, 200},
    };
    for (const Proof& p : proofs) {
        SCOPED_TRACE(p.label);
        auto withProof = [&](QJsonObject params) {
            if (!p.secret.isEmpty())
                params["device_secret"] = p.secret;
            if (!p.key.isEmpty())
                params["device_key"] = p.key;
            return params;
        };
        const auto added = server.postBackend("playlists",
            withProof({{"app_device_id", d.id}, {"playlist_id", ""}, {"playlist_name", "Mine"},
                {"playlist_url", "http://example.test/a.m3u"}, {"playlist_type", "general"}, {"app_type", "windows"},
                {"version", "1.0.0+1"}, {"mac_address", d.mac}}));
        EXPECT_EQ(added.status, p.status) << added.body.constData();
        // Deleting: the one just added, or the M3U demo playlist when nothing could be added.
        const QString id = added.status == 200 ? QString::number(jsonOf(added).object().value("id").toInt())
                                               : QStringLiteral("1");
        const auto deleted = server.postBackend("playlists/delete",
            withProof({{"app_device_id", d.id}, {"app_type", "windows"}, {"version", "1.0.0+1"},
                {"mac_address", d.mac}, {"playlist_id", id}}));
        EXPECT_EQ(deleted.status, p.status) << deleted.body.constData();
        if (p.status == 200) {
            EXPECT_EQ(jsonOf(deleted).object().value("status"), QJsonValue(true));
        }
        const auto pin = server.postBackend("parent-control/update",
            withProof({{"mac_address", d.mac}, {"parent_control", "1357"}, {"app_type", "windows"},
                {"version", "1.0.0+1"}}));
        EXPECT_EQ(pin.status, p.status) << pin.body.constData();
        EXPECT_EQ(server.pinMatches(d.mac, "1357"), p.status == 200);
    }
    // Nothing the refused requests sent was kept.
    const Answer a = authenticate(server, d.id, d.secret);
    EXPECT_EQ(a.data.value("urls").toArray().size(), 2);
}

// A reinstalled player has neither the secret nor, usually, the key. The
// person who has the MAC address and the device key re-attaches the device
// on the portal: the old secret stops working at once, and the next
// authentication of the device id within ten minutes is issued a new one.
TEST(Doors, ThePortalReattachesADeviceToANewInstallation)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    ASSERT_TRUE(server.advanceClock(0));
    const Device d = newDevice(server, "doors-reattach");
    EXPECT_EQ(server.get("/portal/reattach/").status, 200);
    EXPECT_EQ(portalReattach(server, d.mac, wrongKey(d.key)).status, 403);
    EXPECT_EQ(authenticate(server, d.id).status, 403);

    const auto done = portalReattach(server, d.mac, d.key);
    ASSERT_EQ(done.status, 200) << done.body.constData();
    EXPECT_TRUE(server.device(d.id).toObject().value("reattach_open").toBool());
    EXPECT_EQ(authenticate(server, d.id, d.secret).data.value("device_secret").toString().isEmpty(), false)
        << "any installation of the id may claim it within the window, the old one too";
    // Claimed: the window is closed, and only the newest secret works.
    ASSERT_TRUE(portalReattach(server, d.mac, d.key).status == 200);
    const Answer fresh = authenticate(server, d.id);
    ASSERT_EQ(fresh.status, 200) << fresh.body.constData();
    const QString secret = fresh.data.value("device_secret").toString();
    ASSERT_FALSE(secret.isEmpty());
    EXPECT_NE(secret, d.secret);
    EXPECT_EQ(fresh.data.value("device_key").toString(), d.key);
    EXPECT_EQ(fresh.data.value("urls").toArray().size(), 2);
    EXPECT_EQ(authenticate(server, d.id).status, 403);
    EXPECT_EQ(authenticate(server, d.id, d.secret).status, 403);
    EXPECT_EQ(authenticate(server, d.id, secret).status, 200);

    // A window nobody used closes after ten minutes. The device then has no
    // secret, and its key proves the installation that still holds it.
    ASSERT_EQ(portalReattach(server, d.mac, d.key).status, 200);
    ASSERT_TRUE(server.advanceClock(10 * 60 * 1000 + 1000));
    EXPECT_FALSE(server.device(d.id).toObject().value("reattach_open").toBool());
    EXPECT_EQ(authenticate(server, d.id).status, 403);
    EXPECT_EQ(authenticate(server, d.id, secret).status, 403);
    const Answer byKey = authenticate(server, d.id, {}, d.key);
    ASSERT_EQ(byKey.status, 200) << byKey.body.constData();
    EXPECT_FALSE(byKey.data.value("device_secret").toString().isEmpty());
}

// Devices of a database written before secrets existed: the first
// authentication that proves itself with the device key is issued a secret,
// and from then on the key no longer stands in for it.
TEST(Doors, DevicesOfAnOlderDatabaseProveThemselvesWithTheirKey)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString dir = root.path() + "/server";
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString id = deviceIdOf("older-device");
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(dir + "/backend.sqlite").constData(), &db), SQLITE_OK);
        const char* sql =
            "CREATE TABLE devices(device_id TEXT PRIMARY KEY, mac_address TEXT NOT NULL UNIQUE,"
            " device_key TEXT NOT NULL, pin_salt TEXT NOT NULL DEFAULT '', pin_hash TEXT NOT NULL DEFAULT '',"
            " parent_synced INTEGER NOT NULL DEFAULT 0, created_at INTEGER NOT NULL DEFAULT (strftime('%s','now')));"
            "CREATE TABLE playlists(device_id TEXT NOT NULL REFERENCES devices(device_id) ON DELETE CASCADE,"
            " id INTEGER NOT NULL, name TEXT NOT NULL, url TEXT NOT NULL, is_protected INTEGER NOT NULL DEFAULT 0,"
            " is_template INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(device_id, id));";
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        const std::string rows = "INSERT INTO devices(device_id, mac_address, device_key) VALUES('"
            + id.toStdString() + "', '02:11:22:33:44:55', '482913');"
            "INSERT INTO playlists(device_id, id, name, url) VALUES('" + id.toStdString()
            + "', 1, 'Kept', 'http://example.test/kept.m3u');";
        ASSERT_EQ(sqlite3_exec(db, rows.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    LocalServer::Options options;
    options.dataDir = dir;
    options.media = false;
    LocalServer server(options);
    ASSERT_TRUE(server.isRunning()) << server.log().constData();

    EXPECT_EQ(authenticate(server, id).status, 403);
    EXPECT_EQ(authenticate(server, id, {}, QStringLiteral("000000")).status, 403);
    const Answer a = authenticate(server, id, {}, QStringLiteral("482913"));
    ASSERT_EQ(a.status, 200) << a.body.constData();
    const QString secret = a.data.value("device_secret").toString();
    EXPECT_FALSE(secret.isEmpty());
    EXPECT_EQ(a.data.value("mac_address").toString(), "02:11:22:33:44:55");
    ASSERT_EQ(a.data.value("urls").toArray().size(), 1);
    EXPECT_EQ(a.data.value("urls").toArray().at(0).toObject().value("name").toString(), "Kept");

    EXPECT_EQ(authenticate(server, id, {}, QStringLiteral("482913")).status, 403);
    EXPECT_EQ(authenticate(server, id, secret).status, 200);
    ASSERT_TRUE(server.restart());
    EXPECT_EQ(authenticate(server, id, secret).status, 200);
}

// Six digits can be tried one after another: wrong keys for one MAC are free
// three times, then each makes the next key wait twice as long (1, 2, 4 ...
// seconds), and the tenth locks the MAC out for 15 minutes. While a wait
// runs the right key is refused too; after it, the right key works.
TEST(Doors, WrongKeysForAMacWaitLongerThenLockOut)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    ASSERT_TRUE(server.advanceClock(0));
    const Device d = newDevice(server, "doors-guessed");
    const QString wrong = wrongKey(d.key);
    auto expectedWaitMs = [](int wrongSoFar) -> qint64 {
        if (wrongSoFar >= 10)
            return 15 * 60 * 1000;
        return wrongSoFar <= 3 ? 0 : 1000LL << (wrongSoFar - 4);
    };
    qint64 wait = 0;
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        if (wait > 0) {
            ASSERT_TRUE(server.advanceClock(wait - 1));
            EXPECT_EQ(portalAdd(server, d.mac, wrong, "x").status, 429);
            ASSERT_TRUE(server.advanceClock(1));
        }
        EXPECT_EQ(portalAdd(server, d.mac, wrong, "x").status, 403);
        wait = expectedWaitMs(n);
        if (wait > 0) {
            const auto refused = portalAdd(server, d.mac, d.key, "right key, too early");
            EXPECT_EQ(refused.status, 429);
            EXPECT_EQ(refused.header("Retry-After").toLongLong(), (wait + 999) / 1000);
            EXPECT_TRUE(refused.body.contains("Too many wrong device keys"));
        }
    }
    // Locked out: the backend's key path and the re-attach are refused too,
    // but the installation holding the secret is never locked out.
    QJsonObject add{{"app_device_id", d.id}, {"playlist_id", ""}, {"playlist_name", "by key"},
        {"playlist_url", "http://example.test/k.m3u"}, {"playlist_type", "general"}, {"app_type", "windows"},
        {"version", "1.0.0+1"}, {"mac_address", d.mac}, {"device_key", d.key}};
    EXPECT_EQ(server.postBackend("playlists", add).status, 429);
    EXPECT_EQ(portalReattach(server, d.mac, d.key).status, 429);
    add.remove("device_key");
    add["device_secret"] = d.secret;
    EXPECT_EQ(server.postBackend("playlists", add).status, 200);
    EXPECT_EQ(authenticate(server, d.id, d.secret).status, 200);

    ASSERT_TRUE(server.advanceClock(15 * 60 * 1000 - 1000));
    EXPECT_EQ(portalAdd(server, d.mac, d.key, "still locked").status, 429);
    ASSERT_TRUE(server.advanceClock(1000));
    const auto ok = portalAdd(server, d.mac, d.key, "after the lockout");
    EXPECT_EQ(ok.status, 200) << ok.body.constData();
    // A right key clears the count: the next mistake is free again.
    EXPECT_EQ(portalAdd(server, d.mac, wrong, "x").status, 403);
    EXPECT_EQ(portalAdd(server, d.mac, d.key, "again").status, 200);
}

// One client trying keys across many MACs is limited as well.
TEST(Doors, WrongKeysFromOneClientAcrossManyMacsAreLimited)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    ASSERT_TRUE(server.advanceClock(0));
    const Device d = newDevice(server, "doors-sprayed");
    for (int i = 0; i < 21; ++i) {
        const QString mac = QStringLiteral("02:00:00:00:01:%1").arg(i, 2, 16, QLatin1Char('0')).toUpper();
        EXPECT_EQ(portalAdd(server, mac, "123456", "x").status, 403) << i;
    }
    EXPECT_EQ(portalAdd(server, d.mac, d.key, "from the same client").status, 429);
    ASSERT_TRUE(server.advanceClock(1000));
    EXPECT_EQ(portalAdd(server, d.mac, d.key, "later").status, 200);
}

namespace {

// A connection from another loopback address (the whole of 127/8 is this
// machine), so that the server sees a second client.
int connectFrom(const char* source, quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in from{};
    from.sin_family = AF_INET;
    ::inet_pton(AF_INET, source, &from.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0
        || ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

// 64 connections that trickle a request head one byte at a time, each byte
// well within the read time-out: the server still answers everyone else at
// once, refuses what one client opens past its share, and ends each trickle
// when reading its request has taken too long.
TEST(Doors, SlowConnectionsDoNotStopTheServer)
{
    LocalServer server({.args = {"--read-timeout", "1500", "--request-read-limit", "3000"}, .media = false});
    ASSERT_TRUE(server.isRunning()) << server.log().constData();

    struct Slow {
        int fd = -1;
        bool closed = false;
        bool refused = false;  // answered 503
        qint64 closedAtMs = -1;
    };
    std::vector<Slow> slow(64);
    for (Slow& s : slow) {
        s.fd = connectFrom("127.0.0.2", server.port());
        ASSERT_GE(s.fd, 0) << "cannot connect from 127.0.0.2";
        const char head[] = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
        ASSERT_GT(::send(s.fd, head, sizeof head - 1, MSG_NOSIGNAL), 0);
    }
    QElapsedTimer clock;
    clock.start();
    std::thread trickle([&] {
        // Each round waits for the server to answer or close (at most 300 ms),
        // then sends every open connection one more byte.
        while (clock.elapsed() < 15000) {
            std::vector<pollfd> fds;
            for (const Slow& s : slow)
                fds.push_back({s.closed ? -1 : s.fd, POLLIN, 0});
            ::poll(fds.data(), fds.size(), 300);
            bool open = false;
            for (size_t i = 0; i < slow.size(); ++i) {
                Slow& s = slow[i];
                if (s.closed)
                    continue;
                if (fds[i].revents) {
                    char buf[512];
                    const ssize_t n = ::recv(s.fd, buf, sizeof buf, MSG_DONTWAIT);
                    if (n > 0 && std::string_view(buf, size_t(n)).find(" 503 ") != std::string_view::npos)
                        s.refused = true;
                    if (n <= 0) {
                        s.closed = true;
                        s.closedAtMs = clock.elapsed();
                        continue;
                    }
                }
                if (::send(s.fd, "x", 1, MSG_NOSIGNAL) != 1) {
                    s.closed = true;
                    s.closedAtMs = clock.elapsed();
                    continue;
                }
                open = true;
            }
            if (!open)
                break;
        }
    });

    QElapsedTimer answered;
    answered.start();
    const auto reply = server.get(QStringLiteral("/"), {}, 2500);
    const qint64 answerMs = answered.elapsed();
    trickle.join();

    EXPECT_EQ(reply.status, 200);
    EXPECT_LT(answerMs, 2500);
    int refused = 0;
    qint64 lastClose = 0;
    for (const Slow& s : slow) {
        // Refused: answered 503, or closed long before any request time-out.
        refused += s.refused || (s.closed && s.closedAtMs < 1500) ? 1 : 0;
        EXPECT_TRUE(s.closed);
        lastClose = std::max(lastClose, s.closedAtMs);
        ::close(s.fd);
    }
    EXPECT_GE(refused, 64 - 32);  // one client's share of the connections
    // The trickles were ended for taking too long, not for silence.
    EXPECT_LT(lastClose, 10000);
    EXPECT_GE(lastClose, 2500);
}
