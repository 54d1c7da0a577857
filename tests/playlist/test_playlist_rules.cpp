// Pure rules of the playlist session: the playlist record, the provider
// address forms and the two state holders.
#include "blocs/playlist/playlist_bloc.h"
#include "blocs/user/user_bloc.h"
#include "models/playlist_model.h"
#include "repositories/playlist/playlist_repository.h"
#include <QCoroTimer>
#include <QJsonDocument>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace nv;

namespace {

// Malformed text gives an empty object, not an error, so a typo in a case meant to fail would go
// unnoticed.
QJsonObject obj(const char* json) { return QJsonDocument::fromJson(json).object(); }

}  // namespace

// The id may be a number or a string and always ends up as text. A missing or empty name becomes
// "Unknown". Only the number 1 or the string "1" protects a list; true and null do not. The url
// must be a string, or the record is refused.
TEST(PlayListModel, FromJson)
{
    struct Case { const char* json; bool ok; const char* id; const char* name; bool isProtected; bool isDemo; };
    const Case cases[] = {
        {R"({"id":12,"name":"Home","url":"http://h/a.m3u","is_protected":1})", true, "12", "Home", true, false},
        {R"({"id":"0","name":"","url":"http://h/demo","is_protected":"0"})", true, "0", "Unknown", false, true},
        {R"({"id":3,"url":"http://h/x"})", true, "3", "Unknown", false, false},
        {R"({"id":3,"url":"http://h/x","is_protected":"1"})", true, "3", "Unknown", true, false},
        {R"({"id":3,"url":"http://h/x","is_protected":true})", true, "3", "Unknown", false, false},
        {R"({"id":3,"url":"http://h/x","is_protected":null})", true, "3", "Unknown", false, false},
        {R"({"id":3,"name":"n"})", false, "", "", false, false},
        {R"({"id":3,"url":5})", false, "", "", false, false},
        {R"({"id":3,"url":null})", false, "", "", false, false},
    };
    for (const auto& c : cases) {
        const auto m = PlayListModel::fromJson(obj(c.json));
        // Asserted, not expected, because the lines below read through the optional.
        ASSERT_EQ(m.has_value(), c.ok) << c.json;
        // A refused record has no fields to compare.
        if (!m)
            continue;
        EXPECT_EQ(m->id, QString::fromUtf8(c.id)) << c.json;
        EXPECT_EQ(m->name, QString::fromUtf8(c.name)) << c.json;
        EXPECT_EQ(m->isProtected, c.isProtected) << c.json;
        EXPECT_EQ(m->isDemo, c.isDemo) << c.json;
    }
    // One unusable element spoils the whole list.
    const auto list = QJsonDocument::fromJson(R"([{"id":1,"url":"a"},{"id":2}])").array();
    EXPECT_FALSE(PlayListModel::listFromJson(list).has_value());
    // An empty array is a valid list with no entries, unlike the refused list above, which has no
    // value at all.
    EXPECT_EQ(PlayListModel::listFromJson(QJsonArray()).value().size(), 0);
}

// Each address is split into server, user and password, and the API address is then built from
// those parts, so a row checks both directions.
TEST(ProviderAddress, SplitsEveryForm)
{
    struct Case { const char* address; const char* server; const char* user; const char* password; const char* api; };
    // The server is what stands before "get.php". Without a path the closing slash is dropped, but
    // "/sub/" keeps its own, which is why that API address has two slashes. The order of the
    // parameters does not matter. In the fourth row UserName=c replaces a, while the empty
    // PASSWORD leaves b in place. An address in neither known form is kept whole as the server,
    // with empty credentials.
    const Case cases[] = {
        {"http://prov.example:8080/get.php?username=bob&password=s3cret&type=m3u_plus", "http://prov.example:8080",
         "bob", "s3cret", "http://prov.example:8080/player_api.php?username=bob&password=s3cret"},
        {"http://prov.example/sub/get.php?username=bob&password=pw&type=m3u", "http://prov.example/sub/", "bob", "pw",
         "http://prov.example/sub//player_api.php?username=bob&password=pw"},
        {"https://prov.example/get.php?password=pw&username=bob", "https://prov.example", "bob", "pw",
         "https://prov.example/player_api.php?username=bob&password=pw"},
        // Names compared without case once the case-sensitive test passed;
        // a later match replaces an earlier one, empty values are skipped.
        {"http://p/get.php?username=a&password=b&UserName=c&PASSWORD=", "http://p", "c", "b",
         "http://p/player_api.php?username=c&password=b"},
        // Repeated name: its first value counts.
        {"http://p/get.php?username=a&username=z&password=b", "http://p", "a", "b",
         "http://p/player_api.php?username=a&password=b"},
        // Case-sensitive test fails: the whole address is the server.
        {"http://p/get.php?UserName=a&Password=b", "http://p/get.php?UserName=a&Password=b", "", "",
         "http://p/get.php?UserName=a&Password=b/player_api.php?username=&password="},
        {"http://p:25461/playlist/bob/pw/m3u_plus", "http://p:25461", "bob", "pw",
         "http://p:25461/player_api.php?username=bob&password=pw"},
        {"http://p/playlist/bob", "http://p/playlist/bob", "", "", "http://p/playlist/bob/player_api.php?username=&password="},
        {"http://files.example/lists/tv.m3u", "http://files.example/lists/tv.m3u", "", "",
         "http://files.example/lists/tv.m3u/player_api.php?username=&password="},
        // A password that would otherwise add parameters of its own.
        {"http://p/get.php?username=bob&password=a%26b%23c", "http://p", "bob", "a&b#c",
         "http://p/player_api.php?username=bob&password=a%26b%23c"},
    };
    for (const auto& c : cases) {
        const auto a = PlaylistRepository::splitProviderAddress(QString::fromUtf8(c.address));
        ASSERT_TRUE(a.has_value()) << c.address;
        EXPECT_EQ(a->server.toStdString(), c.server) << c.address;
        EXPECT_EQ(a->username.toStdString(), c.user) << c.address;
        EXPECT_EQ(a->password.toStdString(), c.password) << c.address;
        // The credentials are encoded again here: the password read as a&b#c goes out as
        // a%26b%23c, so it cannot end its own parameter or start a fragment.
        EXPECT_EQ(PlaylistRepository::playerApiUrlFor(*a).toStdString(), c.api) << c.address;
    }
    // Not an address at all.
    EXPECT_FALSE(PlaylistRepository::splitProviderAddress(QStringLiteral("username=a password=b")).has_value());
    // The opening bracket in the host is never closed, so the address cannot be parsed although
    // both parameters are there.
    EXPECT_FALSE(PlaylistRepository::splitProviderAddress(QStringLiteral("http://[bad/get.php?username=a&password=b"))
                     .has_value());
}

// Real panels hand out addresses that are not strictly well-formed: spaces
// and characters such as | { } ^ written as they are, a "%" that starts no
// escape. They are read as written; what is sent stays percent-encoded.
TEST(ProviderAddress, ToleratesCredentialsAsPanelsWriteThem)
{
    // `query` is the expected text after the question mark. The server is the same in every row
    // and is therefore not a field.
    struct Case { const char* address; const char* user; const char* password; const char* query; };
    // In "100%off" the "%" is followed by "of", and "o" is no hex digit, so the sign is literal
    // and goes out as %25. In the fifth row the "%" at the end of the password also makes the
    // user's "%41" literal, which is sent as %2541. In the sixth both escapes are well formed, so
    // "a%41" is read as "aA" and sent that way, while "b%7C" is read as "b|" and encoded again.
    const Case cases[] = {
        {"http://p:8080/get.php?username=john doe&password=pa ss word&type=m3u", "john doe", "pa ss word",
         "username=john%20doe&password=pa%20ss%20word"},
        {"http://p:8080/get.php?username=a|b&password=x{y}^z&type=m3u_plus", "a|b", "x{y}^z",
         "username=a%7Cb&password=x%7By%7D%5Ez"},
        {"http://p:8080/get.php?username=bob&password=100%off", "bob", "100%off",
         "username=bob&password=100%25off"},
        {"http://p:8080/get.php?username=bob&password=ends%", "bob", "ends%", "username=bob&password=ends%25"},
        // One "%" that starts no escape: the address is not encoded at all, so
        // every "%" in it is taken as written.
        {"http://p:8080/get.php?username=a%41&password=b%", "a%41", "b%", "username=a%2541&password=b%25"},
        // Well-formed escapes keep meaning what they encode.
        {"http://p:8080/get.php?username=a%41&password=b%7C", "aA", "b|", "username=aA&password=b%7C"},
        {"http://p:8080/get.php?username=\"q\"<x>&password=`^`", "\"q\"<x>", "`^`",
         "username=%22q%22%3Cx%3E&password=%60%5E%60"},
    };
    for (const auto& c : cases) {
        const auto a = PlaylistRepository::splitProviderAddress(QString::fromUtf8(c.address));
        ASSERT_TRUE(a.has_value()) << c.address;
        EXPECT_EQ(a->server.toStdString(), "http://p:8080") << c.address;
        EXPECT_EQ(a->username.toStdString(), c.user) << c.address;
        EXPECT_EQ(a->password.toStdString(), c.password) << c.address;
        // Compares the whole address, so a character sent without its encoding fails here even
        // when the split itself was right.
        EXPECT_EQ(PlaylistRepository::playerApiUrlFor(*a).toStdString(),
                  std::string("http://p:8080/player_api.php?") + c.query)
            << c.address;
    }
}

namespace {

// Address and name are fixed, so two records with the same id are equal and the test can tell
// lists apart by their ids.
PlayListModel pl(const char* id) { return PlayListModel{QString::fromUtf8(id), QStringLiteral("u"), QStringLiteral("n")}; }

}  // namespace

TEST(PlayListBloc, PublishesOnlyChangedStates)
{
    PlayListBloc bloc;
    QList<PlayListState> seen;
    // Collects each published state; the size of `seen` is how the test notices a state that was
    // held back.
    QObject::connect(&bloc, &PlayListBloc::stateChanged, [&](const PlayListState& s) { seen.append(s); });
    // Before any update there is a state to read, with an empty list and no selected id, and
    // nothing has been published for it.
    EXPECT_EQ(bloc.state().status, PlayListProcessStatus::INIT);
    EXPECT_TRUE(bloc.currentPlaylists().isEmpty());
    EXPECT_FALSE(bloc.state().selectedPlaylistId.has_value());

    // Both calls pass separate but equal lists, so the comparison goes by content.
    bloc.updatePlayLists({pl("1"), pl("2")});
    bloc.updatePlayLists({pl("1"), pl("2")});  // equal: not delivered again
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen.last().status, PlayListProcessStatus::UPDATED);

    // No session context is passed: with true as the last argument nothing is loaded, so none is
    // needed.
    bloc.selectPlayList(nullptr, QStringLiteral("2"), true);  // already loaded: publish only
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen.last().status, PlayListProcessStatus::SELECTED);
    EXPECT_EQ(bloc.currentSelectedPlaylistId(), QStringLiteral("2"));
    // The selection changes only status and id; the two lists from the update are carried over
    // into the new state.
    EXPECT_EQ(seen.last().playlistsOrEmpty().size(), 2);

    // List 2 is still among the new entries, so this shows that an update leaves a selection
    // alone, not what happens when the selected list disappears.
    bloc.updatePlayLists({pl("2")});  // the selection is kept
    EXPECT_EQ(seen.last().status, PlayListProcessStatus::UPDATED);
    EXPECT_EQ(bloc.currentSelectedPlaylistId(), QStringLiteral("2"));
}

// One call leads to two states: the first announces the change without a value, and the second, a
// moment later, brings the new expiry.
TEST(UserBloc, ExpiryPassesThroughUpdateThenUpdated)
{
    UserBloc bloc;
    QList<UserState> seen;
    QObject::connect(&bloc, &UserBloc::stateChanged, [&](const UserState& s) { seen.append(s); });
    bloc.updateExpired(QStringLiteral("1767225600"));
    // Checked without running the event loop, so the first state must be published inside the call
    // itself.
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].status, UserProcessStatus::EXPIRE_UPDATE);
    // The new value must not show yet; a listener that reads it at this stage gets an empty
    // string.
    EXPECT_TRUE(seen[0].expireAt.isEmpty());
    // This wait runs the event loop, which the delayed second state needs; a plain thread sleep
    // would block it. The 120 milliseconds are the upper limit for its arrival.
    QCoro::waitFor(QCoro::sleepFor(std::chrono::milliseconds(120)));
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[1].status, UserProcessStatus::EXPIRE_UPDATED);
    // Read from the holder itself, so the value is known to be kept there and not merely sent with
    // the signal.
    EXPECT_EQ(bloc.state().expireAt, QStringLiteral("1767225600"));
}
