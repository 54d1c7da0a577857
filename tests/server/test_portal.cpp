// The portal's playlist page on the bundled server: a playlist is attached
// to a device only by its MAC identity together with its device key, every
// echoed value is escaped, and the device's next authentication lists it.
#include "server_test_util.h"
#include <QUrlQuery>

using nv::test::LocalServer;
using namespace nv::test;

namespace {

// The portal asks for mac and key, while authenticating again takes id and secret, so a test needs
// all four.
struct Device {
    QString id, mac, key, secret;
};

// The secret is issued with the first authentication, so call this once per identity and server.
// It uses EXPECT because gtest's ASSERT macros need a function returning void; after a failure the
// fields may be empty.
Device newDevice(const LocalServer& server, const char* identity)
{
    QJsonValue decoded;
    const QString id = deviceIdOf(identity);
    EXPECT_EQ(server.postBackend(QStringLiteral("authenticate"), authParams(id), &decoded).status, 200);
    const QJsonObject o = decoded.toObject();
    return {id, o.value("mac_address").toString(), o.value("device_key").toString(),
        o.value("device_secret").toString()};
}

QJsonObject authWithSecret(const Device& d)
{
    QJsonObject params = authParams(d.id);
    params["device_secret"] = d.secret;
    return params;
}

// Values are percent-encoded before they go in because QUrlQuery leaves a plus sign alone, and a
// form decoder reads that as a space: "a+b" has to travel as "a%2Bb". Keys are added as they are,
// so they must be plain names.
QByteArray form(const QList<QPair<QString, QString>>& fields)
{
    QUrlQuery q;
    for (const auto& [k, v] : fields)
        q.addQueryItem(k, QString::fromUtf8(QUrl::toPercentEncoding(v)));
    return q.toString(QUrl::FullyEncoded).toUtf8();
}

// Asks the backend, not the portal's answer page, so it shows what was really stored. An answer
// without urls gives an empty list, which fails the checks for size 2.
QStringList names(const LocalServer& server, const Device& d)
{
    QJsonValue decoded;
    server.postBackend(QStringLiteral("authenticate"), authWithSecret(d), &decoded);
    QStringList out;
    for (const QJsonValue& v : decoded.toObject().value("urls").toArray())
        out << v.toObject().value("name").toString();
    return out;
}

constexpr const char* kForm = "application/x-www-form-urlencoded";

TEST(Portal, ThePageIsAFormForMacKeyAndPlaylist)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    // The query decodes to a quote, a closing bracket and a script tag, which would break out of
    // the input's value attribute if echoed raw.
    const auto page = server.get(QStringLiteral("/portal/playlists/?mac_address=%22%3E%3Cscript%3E"));
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.header("Content-Type").startsWith("text/html"));
    for (const char* name : {"mac_address", "device_key", "playlist_name", "playlist_url", "server", "username", "password"})
        EXPECT_TRUE(page.body.contains(QByteArray("name=\"") + name + "\"")) << name;
    EXPECT_FALSE(page.body.contains("\"><script>"));
    // Shows that the value really was echoed; without this, a page that ignored the query would
    // pass the check above.
    EXPECT_TRUE(page.body.contains("&quot;&gt;&lt;script&gt;"));
}

struct Case {
    const char* label;
    // When false, the test sends the other device's key: a valid key, but for another MAC.
    bool rightKey;
    bool knownMac;
    const char* name;
    const char* url;        // {base} is the server
    // When not empty, the test also sends the demo user name and password.
    const char* server;     // provider account instead of an address
    int status;
    const char* listed;     // the name the device then lists, or "" for none
};

class PortalCases : public ::testing::TestWithParam<Case> {};

TEST_P(PortalCases, AttachesOnlyToTheRightDeviceAndOnlyWebAddresses)
{
    const Case c = GetParam();
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    const Device d = newDevice(server, "portal-device");
    // Supplies the wrong key and shows at the end that nothing was attached to the key's owner
    // instead.
    const Device other = newDevice(server, "other-device");
    QString url = QString::fromUtf8(c.url);
    url.replace(QStringLiteral("{base}"), server.baseUrl());
    QString provider = QString::fromUtf8(c.server);
    provider.replace(QStringLiteral("{base}"), server.baseUrl());
    const auto reply = server.post(QStringLiteral("/portal/playlists/"),
        form({{"mac_address", c.knownMac ? d.mac : QStringLiteral("00:00:00:00:00:00")},
              {"device_key", c.rightKey ? d.key : other.key},
              {"playlist_name", QString::fromUtf8(c.name)},
              {"playlist_url", url},
              {"server", provider},
              {"username", provider.isEmpty() ? QString() : QStringLiteral("demo")},
              {"password", provider.isEmpty() ? QString() : QStringLiteral("demo1234")}}),
        kForm);
    EXPECT_EQ(reply.status, c.status) << reply.body.constData();
    // Nothing typed comes back unescaped, and the password never does.
    EXPECT_FALSE(reply.body.contains("<i>")) << reply.body.constData();
    EXPECT_FALSE(reply.body.contains("demo1234"));
    const QStringList listed = names(server, d);
    // An empty name stands for a refused request: the device must still have just the two
    // playlists it started with.
    if (*c.listed)
        EXPECT_TRUE(listed.contains(QString::fromUtf8(c.listed))) << listed.join(',').toStdString();
    else
        EXPECT_EQ(listed.size(), 2) << listed.join(',').toStdString();
    EXPECT_EQ(names(server, other).size(), 2);  // the other device is never touched
}

// A wrong key and an unknown MAC both give 403; with the right pair, unusable input gives 422. In
// "wrong key" the markup in the name also tests the escaping on a refusal page.
INSTANTIATE_TEST_SUITE_P(
    Cases, PortalCases,
    ::testing::Values(
        Case{"m3u", true, true, "My <i>list</i>", "{base}/m3u/real-small.m3u", "", 200, "My <i>list</i>"},
        Case{"provider", true, true, "Account", "", "{base}", 200, "Account"},
        Case{"wrong key", false, true, "X <i>", "{base}/m3u/real-small.m3u", "", 403, ""},
        Case{"unknown mac", true, false, "X", "{base}/m3u/real-small.m3u", "", 403, ""},
        Case{"file address", true, true, "X", "file:///etc/passwd", "", 422, ""},
        Case{"no name", true, true, "", "{base}/m3u/real-small.m3u", "", 422, ""},
        Case{"provider without a web server", true, true, "X", "", "ftp://h", 422, ""}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // gtest allows only letters, digits and underscores in these names, so "no name" becomes
        // "no_name". Labels must still differ after that. The cast matters because isalnum is
        // undefined for negative char values.
        std::string s = info.param.label;
        for (char& ch : s)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return s;
    });

TEST(Portal, AProviderAccountBecomesAPlaylistThePlayerCanLogInWith)
{
    LocalServer server;
    ASSERT_TRUE(server.isRunning());
    const Device d = newDevice(server, "provider-device");
    const auto reply = server.post(QStringLiteral("/portal/playlists/"),
        form({{"mac_address", d.mac}, {"device_key", d.key}, {"playlist_name", "Mine"},
              {"server", server.baseUrl() + "/"}, {"username", "demo"}, {"password", "demo1234"}}), kForm);
    ASSERT_EQ(reply.status, 200);
    QJsonValue decoded;
    server.postBackend(QStringLiteral("authenticate"), authWithSecret(d), &decoded);
    const QJsonArray urls = decoded.toObject().value("urls").toArray();
    // Must stop the test on failure, since index 2 is read next: the new playlist comes after the
    // two demo ones.
    ASSERT_EQ(urls.size(), 3);
    const QString url = urls.at(2).toObject().value("url").toString();
    // The server was sent with a trailing slash, yet the address has a single one before get.php.
    EXPECT_EQ(url, server.baseUrl() + "/get.php?username=demo&password=demo1234&type=m3u_plus&output=ts");
}

}  // namespace
