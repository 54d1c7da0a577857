// The backend half of the bundled server, driven through the real codec.
#include "server_test_util.h"
#include <QDir>
#include <QTemporaryDir>
#include <sys/stat.h>

using nv::test::LocalServer;
using namespace nv::test;

namespace {

// What a test knows about a device after authenticating. The helper below fills it by position, so
// the order of the fields matters.
struct Session {
    QString deviceId;
    QString mac;
    QString key;
    // The whole decoded answer, for checks on members that have no field here.
    QJsonObject answer;
    QString secret;  // issued at the first authentication, sent with every later request
};

// Authenticates as the installation holding `secret` (none: a first start).
Session authenticate(const LocalServer& server, const QString& deviceId, const QString& secret = {})
{
    QJsonValue decoded;
    QJsonObject params = authParams(deviceId);
    // A first start leaves the member out altogether instead of sending it empty.
    if (!secret.isEmpty())
        params["device_secret"] = secret;
    const auto reply = server.postBackend(QStringLiteral("authenticate"), params, &decoded);
    // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void. After
    // a failure the session is still returned, possibly with empty strings.
    EXPECT_EQ(reply.status, 200) << reply.body.constData();
    const QJsonObject o = decoded.toObject();
    // Empty when the answer carries no secret, as for a device that already has one. The session
    // then keeps the secret passed in; without that, requests made from a second authentication
    // would go out with none.
    const QString issued = o.value("device_secret").toString();
    return {deviceId, o.value("mac_address").toString(), o.value("device_key").toString(), o,
        issued.isEmpty() ? secret : issued};
}

// Authenticates the same device again. The MAC and key are taken from the new answer, not copied
// from the old session, so a test can compare the two.
Session authenticate(const LocalServer& server, const Session& s) { return authenticate(server, s.deviceId, s.secret); }

// An empty id asks for a new playlist, an existing id edits that one.
QJsonObject playlistParams(const Session& s, const QString& id, const QString& name, const QString& url)
{
    // Device id, MAC and secret all come from the session, so a test can forge a request by
    // changing one field of a copy.
    return {{"app_device_id", s.deviceId}, {"playlist_id", id}, {"playlist_name", name}, {"playlist_url", url},
        {"playlist_type", "general"}, {"app_type", "windows"}, {"version", "1.0.0+1"}, {"mac_address", s.mac},
        {"device_secret", s.secret}};
}

QJsonObject deleteParams(const Session& s, const QString& id)
{
    return {{"app_device_id", s.deviceId}, {"app_type", "windows"}, {"version", "1.0.0+1"}, {"mac_address", s.mac},
        {"playlist_id", id}, {"device_secret", s.secret}};
}

// Names in the order of the answer, so comparing the list also checks the order. A missing "urls"
// gives an empty list, just as an empty array does.
QStringList urlNames(const QJsonObject& answer)
{
    QStringList names;
    for (const QJsonValue& v : answer.value("urls").toArray())
        names << v.toObject().value("name").toString();
    return names;
}

}  // namespace

TEST(Backend, NewDeviceGetsIdentityAndTwoDemoPlaylistsServedHere)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    const Session s = authenticate(server, deviceIdOf("AA:BB:CC:DD:EE:01"));
    EXPECT_TRUE(QRegularExpression("^([0-9A-F]{2}:){5}[0-9A-F]{2}$").match(s.mac).hasMatch()) << s.mac.toStdString();
    EXPECT_FALSE(s.key.isEmpty());
    EXPECT_EQ(s.answer.value("windows").toObject().value("version").toString(), "1.0.0");
    // Both lines together ask for a member that is present and null, not one that was left out.
    EXPECT_TRUE(s.answer.contains("tmdbKey"));
    EXPECT_TRUE(s.answer.value("tmdbKey").isNull());
    EXPECT_EQ(s.answer.value("parent_synced").toInt(), 0);

    const QJsonArray urls = s.answer.value("urls").toArray();
    // Stops the test here on a wrong size, because the entries are read by position below.
    ASSERT_EQ(urls.size(), 2);
    const QJsonObject provider = urls.at(0).toObject();
    // The default of -1 matters: with the usual default of 0 a missing id would pass as the demo
    // playlist's id.
    EXPECT_EQ(provider.value("id").toInt(-1), 0);  // the demo playlist
    EXPECT_EQ(provider.value("url").toString(), server.providerUrl());
    EXPECT_EQ(urls.at(1).toObject().value("url").toString(), server.m3uUrl());
    // Both answer from this server.
    EXPECT_EQ(server.get(server.providerUrl().mid(server.baseUrl().size())).status, 200);
    EXPECT_EQ(server.get(QStringLiteral("/m3u/demo.m3u")).status, 200);

    // The same device keeps its identity, and its secret.
    EXPECT_GE(s.secret.size(), 40);
    const Session again = authenticate(server, s);
    // The secret is handed out once. From here on the client has to send the one it was given.
    EXPECT_FALSE(again.answer.contains("device_secret"));
    EXPECT_EQ(again.mac, s.mac);
    EXPECT_EQ(again.key, s.key);
}

// Follows one playlist through adding, editing, a restart and deletion, with the same device and
// secret throughout.
TEST(Backend, PlaylistsAreAddedEditedDeletedAndSurviveARestart)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    const Session s = authenticate(server, deviceIdOf("machine-guid-42"));

    const auto added = server.postBackend("playlists", playlistParams(s, "", "Mine", "http://example.test/list.m3u"));
    ASSERT_EQ(added.status, 200);
    const QJsonObject saved = jsonOf(added).object();  // not encoded
    EXPECT_EQ(saved.value("name").toString(), "Mine");
    EXPECT_EQ(saved.value("url").toString(), "http://example.test/list.m3u");
    // The answer holds the id as a number, while requests send it as text.
    const QString id = QString::number(saved.value("id").toInt());
    // Id 0 belongs to the demo playlist. It is also what toInt() gives for a missing id, so this
    // catches both.
    EXPECT_NE(id, "0");

    const auto edited = server.postBackend("playlists", playlistParams(s, id, "Renamed", "http://example.test/b.m3u"));
    ASSERT_EQ(edited.status, 200);
    EXPECT_EQ(jsonOf(edited).object().value("name").toString(), "Renamed");

    // What is checked after this must have come from the data folder, not from the memory of the
    // first run.
    ASSERT_TRUE(server.restart());
    const Session after = authenticate(server, s);
    EXPECT_EQ(after.mac, s.mac);
    EXPECT_EQ(after.key, s.key);
    // "Renamed" appears once and "Mine" is gone, so the edit replaced the entry instead of adding
    // a second one. User playlists come after the demo ones.
    EXPECT_EQ(urlNames(after.answer), (QStringList{"Nuvarro Demo", "Demo M3U", "Renamed"}));
    // Demo addresses follow the server's current address.
    EXPECT_EQ(after.answer.value("urls").toArray().at(0).toObject().value("url").toString(), server.providerUrl());

    const auto deleted = server.postBackend("playlists/delete", deleteParams(after, id));
    EXPECT_EQ(jsonOf(deleted).object().value("status"), QJsonValue(true));
    // Deleting an id that is already gone is answered with status false. Comparing with a
    // QJsonValue also fails when the member is missing, which toBool() would turn into false.
    const auto twice = server.postBackend("playlists/delete", deleteParams(after, id));
    EXPECT_EQ(jsonOf(twice).object().value("status"), QJsonValue(false));
    EXPECT_EQ(urlNames(authenticate(server, s).answer), (QStringList{"Nuvarro Demo", "Demo M3U"}));
}

TEST(Backend, RefusesForeignDevicesAndTheDemoPlaylist)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    const Session a = authenticate(server, deviceIdOf("device-a"));
    Session b = authenticate(server, deviceIdOf("device-b"));

    // Only the MAC is swapped; the device id and the secret remain b's own.
    Session forged = b;
    forged.mac = a.mac;  // b's id with a's MAC identity
    EXPECT_EQ(server.postBackend("playlists", playlistParams(forged, "", "x", "http://x.test/")).status, 403);
    // A refused delete shows in the status member of the body, while a refused add or edit shows
    // in the HTTP status.
    EXPECT_EQ(jsonOf(server.postBackend("playlists/delete", deleteParams(forged, "1"))).object().value("status"),
        QJsonValue(false));
    // b cannot touch a's playlists by id either: ids are per device.
    const auto own = server.postBackend("playlists", playlistParams(a, "", "a's", "http://a.test/"));
    const QString aId = QString::number(jsonOf(own).object().value("id").toInt());
    // Here b's identity is fully valid and only the playlist id is a's, so the answer is 404 (no
    // such playlist for b) and not 403.
    EXPECT_EQ(server.postBackend("playlists", playlistParams(b, aId, "stolen", "http://b.test/")).status, 404);

    // Even a device with valid credentials may neither edit nor delete playlist 0.
    EXPECT_EQ(server.postBackend("playlists", playlistParams(a, "0", "x", "http://x.test/")).status, 403);
    EXPECT_EQ(jsonOf(server.postBackend("playlists/delete", deleteParams(a, "0"))).object().value("status"),
        QJsonValue(false));
    // The identity is right but the address is empty, so the content is refused with 422.
    EXPECT_EQ(server.postBackend("playlists", playlistParams(a, "", "no address", "")).status, 422);
}

TEST(Backend, MalformedBodiesAreRejected)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    // Each body fails at a different point: nothing at all, no JSON, no data member, data that is
    // not a string, data that is very short, and longer data made of characters outside base64.
    const QList<QByteArray> bodies = {"", "not json", "{}", R"({"data":42})", R"({"data":"short"})",
        R"({"data":"!!!!!!!!!!!!!!!!!!!!!"})"};
    for (const QByteArray& body : bodies) {
        // Every body goes to every path, 6 times 4 requests, because each route has to refuse bad
        // input by itself.
        for (const char* path : {"/api/authenticate", "/api/playlists", "/api/playlists/delete",
                 "/api/parent-control/update"})
            EXPECT_EQ(server.post(path, body).status, 400) << path << " " << body.constData();
    }
    // A device id that is not base64 is not a device.
    QJsonObject params = authParams("not base64 !");
    // This request goes through postBackend like a normal one, so the 400 is about the device id
    // and not about the body around it.
    EXPECT_EQ(server.postBackend("authenticate", params).status, 400);
}

// Checks the PIN from three sides: the flag in the next answer, the comparison done by the server,
// and the bytes of the database file.
TEST(Backend, PinUpdateMarksTheDeviceSyncedWithoutKeepingThePinReadable)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    const Session s = authenticate(server, deviceIdOf("pin-device"));
    EXPECT_EQ(s.answer.value("parent_synced").toInt(), 0);

    // The device is named by its MAC here; unlike the playlist requests, this one carries no
    // device id.
    const QJsonObject pin{{"mac_address", s.mac}, {"parent_control", "6394"}, {"app_type", "windows"},
        {"version", "1.0.0+1"}, {"device_secret", s.secret}};
    EXPECT_EQ(server.postBackend("parent-control/update", pin).status, 200);
    EXPECT_EQ(authenticate(server, s).answer.value("parent_synced").toInt(), 1);
    EXPECT_TRUE(server.pinMatches(s.mac, "6394"));
    EXPECT_FALSE(server.pinMatches(s.mac, "0000"));
    EXPECT_EQ(server.device(s.deviceId).toObject().value("parent_synced"), QJsonValue(true));

    QFile db(server.dataDir() + "/backend.sqlite");
    // Must stop here on failure: a file that did not open reads as empty, and the check below
    // would then pass without having looked at anything.
    ASSERT_TRUE(db.open(QIODevice::ReadOnly));
    EXPECT_FALSE(db.readAll().contains("6394"));

    // A copy that differs only in the MAC, so the 404 can only be about the unknown device.
    QJsonObject unknown = pin;
    unknown["mac_address"] = "00:00:00:00:00:00";
    EXPECT_EQ(server.postBackend("parent-control/update", unknown).status, 404);
}

// Overrides change members of the authentication answer and leave the stored playlists alone: once
// they are cleared, the same device gets its two playlists again.
TEST(Backend, AuthenticationAnswerOverridesForTests)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    ASSERT_TRUE(server.setAuthMember("urls", "[]"));
    // The value is JSON text, so a string needs its own quotes inside the raw literal.
    ASSERT_TRUE(server.setAuthMember("tmdbKey", R"("backend-key")"));
    Session s = authenticate(server, deviceIdOf("override"));
    EXPECT_TRUE(s.answer.value("urls").toArray().isEmpty());
    EXPECT_EQ(s.answer.value("tmdbKey").toString(), "backend-key");

    ASSERT_TRUE(server.removeAuthMember("urls"));
    // A removed member is absent, which is not the same as the empty array set earlier. That is
    // why this looks for the key instead of counting entries.
    EXPECT_FALSE(authenticate(server, s).answer.contains("urls"));
    ASSERT_TRUE(server.clearAuthOverrides());
    EXPECT_EQ(authenticate(server, s).answer.value("urls").toArray().size(), 2);
    // Text that does not parse as JSON is refused when it is set.
    EXPECT_FALSE(server.setAuthMember("urls", "[not json"));
}

// The database holds playlist addresses with provider user names and
// passwords: its folder and files are the owner's alone, whatever the folder
// or an earlier run left behind.
TEST(Backend, DataFolderAndDatabaseAreOwnerOnly)
{
    // With earlierRun the server first creates its files, then is stopped, has the files opened up
    // to everyone and is started again. Without it, only the folder exists beforehand.
    struct Case { const char* name; bool earlierRun; };
    const Case cases[] = {{"folder made by mkdir -p", false}, {"files of an earlier, open run", true}};
    for (const auto& c : cases) {
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString dir = root.path() + QStringLiteral("/server");
        // The folder is made before the server starts, so the server meets one with wide
        // permissions instead of creating its own.
        ASSERT_TRUE(QDir().mkpath(dir));
        ::chmod(QFile::encodeName(dir).constData(), 0755);
        const QString db = dir + QStringLiteral("/backend.sqlite");
        LocalServer::Options options;
        options.dataDir = dir;
        options.media = false;
        LocalServer server(options);
        ASSERT_TRUE(server.isRunning()) << c.name;
        authenticate(server, deviceIdOf("machine-guid-perm"));
        if (c.earlierRun) {
            // What an older server left: readable by everyone.
            server.stop();
            // The results of chmod are ignored on purpose: SQLite normally removes the -wal and
            // -shm files when the last connection closes, so they may not exist at this point.
            for (const QString& f : {db, db + QStringLiteral("-wal"), db + QStringLiteral("-shm")})
                ::chmod(QFile::encodeName(f).constData(), 0644);
            ::chmod(QFile::encodeName(dir).constData(), 0755);
            ASSERT_TRUE(server.start()) << c.name;
            // Another new device makes the restarted server write, so that the log and index files
            // are there for the checks below.
            authenticate(server, deviceIdOf("machine-guid-perm-2"));
        }
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(dir).constData(), &st), 0) << c.name;
        // The mask drops the file type and keeps the permission bits. A folder left at 0755 would
        // fail; the owner keeps the execute bit because entering a folder needs it.
        EXPECT_EQ(st.st_mode & 0777, 0700u) << c.name;
        // In WAL mode the write-ahead log and its index exist while the server runs.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            // The empty suffix stands for the database file itself.
            const QString f = db + QString::fromLatin1(suffix);
            // Has to stop on failure, since st would still hold the mode of the file looked at
            // before.
            ASSERT_EQ(::stat(QFile::encodeName(f).constData(), &st), 0) << c.name << " " << suffix;
            EXPECT_EQ(st.st_mode & 0777, 0600u) << c.name << " " << suffix;
        }
    }
}

// --demo-playlist (scripts/run.sh adds the backup demo): new devices get it
// after the built-in ones, devices of an earlier run get it at their next
// authentication, and its address is this server's.
TEST(Backend, FurtherDemoPlaylistsForNewAndKnownDevices)
{
    LocalServer::Options o;
    o.media = false;
    LocalServer plain(o);
    ASSERT_TRUE(plain.isRunning());
    // Registers the device on a server without the extra option, so its stored playlists are just
    // the two built-in ones.
    const Session known = authenticate(plain, deviceIdOf("known-before"));
    EXPECT_EQ(urlNames(known.answer), (QStringList{"Nuvarro Demo", "Demo M3U"}));
    const QString data = plain.dataDir();

    LocalServer::Options extra;
    extra.media = false;
    // The second server takes over the first one's data folder and therefore knows the device
    // already.
    extra.dataDir = data;
    // The form is name, equals sign, address. {base} gives way to the server's own address, so the
    // option can be written before that address is known.
    extra.args = {QStringLiteral("--demo-playlist"), QStringLiteral("Backup Demo={base}/m3u/backup-demo.m3u")};
    // The first server is stopped before the second one starts on the same folder.
    plain.stop();
    LocalServer server(extra);
    ASSERT_TRUE(server.isRunning());
    // The known device proves itself with the secret it was issued.
    for (const auto& [id, secret] : {std::pair{deviceIdOf("new-device"), QString()}, std::pair{known.deviceId, known.secret}}) {
        // The new device passes an empty secret and gets one issued; the known device passes the
        // one from the first run.
        const Session s = authenticate(server, id, secret);
        // The extra playlist comes third for both devices, behind the built-in ones.
        EXPECT_EQ(urlNames(s.answer), (QStringList{"Nuvarro Demo", "Demo M3U", "Backup Demo"}));
        EXPECT_EQ(s.answer.value("urls").toArray().at(2).toObject().value("url").toString(),
                  server.m3uUrl(QStringLiteral("backup-demo.m3u")));
        // Once only.
        EXPECT_EQ(authenticate(server, s).answer.value("urls").toArray().size(), 3);
    }
}
