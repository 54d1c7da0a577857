// A playlist's guide sources: the M3U header's, the provider's whole guide and
// the user's entries, merged in one order.
#include "repositories/content/guide_sources.h"
#include <gtest/gtest.h>

using namespace nv;
using namespace nv::guide_sources;

namespace {

// Renders each source as address|origin, adding "|off" when it is disabled, and joins them with "
// ; ". One string comparison then checks order, origin, enabled state and count together; an empty
// list gives "".
std::string shown(const QList<GuideSource>& sources)
{
    std::string out;
    for (const GuideSource& s : sources) {
        const char* origin = s.origin == GuideSource::Origin::Playlist ? "playlist"
                             : s.origin == GuideSource::Origin::Provider ? "provider" : "user";
        out += (out.empty() ? "" : " ; ") + s.url.toStdString() + "|" + origin + (s.enabled ? "" : "|off");
    }
    return out;
}

struct Case {
    const char* what;
    QStringList header;
    std::optional<ProviderAccount> account;
    QList<UserGuideSource> user;
    const char* sources;
};

class GuideSources : public ::testing::TestWithParam<Case> {};

TEST_P(GuideSources, Table)
{
    const Case& c = GetParam();
    EXPECT_EQ(shown(guideSourcesFor(c.header, c.account, c.user)), c.sources) << c.what;
}

// The password holds & and #, which left raw in a query would start a new parameter and a
// fragment. The expected address must therefore carry p%26ss%231 for p&ss#1.
const ProviderAccount kAccount{"http://panel:8080", "user", "p&ss#1"};

INSTANTIATE_TEST_SUITE_P(
    Merge, GuideSources,
    ::testing::Values(
        Case{"nothing gives nothing", {}, std::nullopt, {}, ""},
        Case{"header sources in order, each once, unusable ones dropped",
             {"http://g/a.xml.gz", "ftp://g/b.xml", "http://g/a.xml.gz", "https://g/c.xml"}, std::nullopt, {},
             "http://g/a.xml.gz|playlist ; https://g/c.xml|playlist"},
        Case{"the provider's whole guide, credentials encoded", {}, kAccount, {},
             "http://panel:8080/xmltv.php?username=user&password=p%26ss%231|provider"},
        Case{"a provider in a sub-folder", {}, ProviderAccount{"http://panel/sub/", "u", "p"}, {},
             "http://panel/sub//xmltv.php?username=u&password=p|provider"},
        Case{"an account without credentials has no guide", {}, ProviderAccount{"http://panel", "", ""}, {}, ""},
        Case{"user entries follow; a known address is only turned off",
             {"http://g/a.xml"}, kAccount,
             {{"http://g/a.xml", false}, {"/home/me/guide.xml", true}, {"file:///tmp/g.xml.xz", false}},
             "http://g/a.xml|playlist|off ; http://panel:8080/xmltv.php?username=user&password=p%26ss%231|provider ; "
             "/home/me/guide.xml|user ; file:///tmp/g.xml.xz|user|off"}));

TEST(GuideSources, UserEntriesRoundTripAndBadTextGivesNone)
{
    const QList<UserGuideSource> entries{{"http://g/a.xml", true}, {"/srv/guide.xml.gz", false}};
    EXPECT_EQ(parseUserSources(userSourcesJson(entries)), entries);
    EXPECT_TRUE(parseUserSources("not json").isEmpty());
    // Well-formed JSON is not enough: the top level must be an array, so a lone object gives no
    // entries either.
    EXPECT_TRUE(parseUserSources(R"({"url":"http://g/a.xml"})").isEmpty());
    // Entries without an address, or with one that is no guide address, are dropped; "enabled" defaults to on.
    const auto kept = parseUserSources(R"([{"url":""},{"url":"javascript:x"},{"enabled":false},{"url":"http://g/b.xml"}])");
    // ASSERT rather than EXPECT, because kept[0] below must not be read from an empty list.
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].url, "http://g/b.xml");
    EXPECT_TRUE(kept[0].enabled);
}

}  // namespace
