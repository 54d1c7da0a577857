// The M3U parser: rules per entry, grouping of series, personal lists, and
// real playlists.
#include "repositories/content/m3u_parser.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <string>

using namespace nv;

namespace {

// The path is relative to NV_TEST_DATA, a string literal macro the build must define. A file that
// cannot be opened fails the running test but does not stop it, since ASSERT needs a function
// returning void; the caller then goes on with empty data.
QByteArray readData(const QString& path)
{
    QFile f(QStringLiteral(NV_TEST_DATA "/") + path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// The separator is added only once out has text, so an empty first part would vanish without a
// trace. The callers here put at least one "|" in every part, which keeps the number of records
// visible in the result.
std::string join(const std::vector<std::string>& parts)
{
    std::string out;
    for (const auto& p : parts)
        out += (out.empty() ? "" : " ; ") + p;
    return out;
}

// Gives id|name|category|address per channel, in list order. The expected strings in the tables
// are written in this layout, so a change here means rewriting them.
std::string channels(const CatalogueLists& l)
{
    std::vector<std::string> v;
    for (const auto& c : l.channels)
        v.push_back(std::string(c->id().view()) + "|" + std::string(c->name().view()) + "|" +
                    std::string(c->categoryId().view()) + "|" + std::string(c->m3uUrl().view()));
    return join(v);
}

// Same layout as channels(), with the title in place of the name, so an entry that lands in the
// wrong list shows up as a difference in both strings.
std::string movies(const CatalogueLists& l)
{
    std::vector<std::string> v;
    for (const auto& m : l.movies)
        v.push_back(std::string(m->id().view()) + "|" + std::string(m->title().view()) + "|" +
                    std::string(m->categoryId().view()) + "|" + std::string(m->m3uUrl().view()));
    return join(v);
}

// id|title|category|season numbers|episode ids
std::string series(const CatalogueLists& l)
{
    // Seasons and episodes are joined with "," inside a record, and records with " ; ". Three
    // episodes numbered 0 to 2 over two seasons read "Show|Show |Drama|1,2|0,1,2"; the title keeps
    // the blank that stood before the season mark, while the id does not.
    std::vector<std::string> v;
    for (const auto& s : l.series) {
        std::string seasons, episodes;
        for (const auto& x : s->seasons())
            seasons += (seasons.empty() ? "" : ",") + std::string(x->seasonNumber().view());
        for (const auto& e : s->episods())
            episodes += (episodes.empty() ? "" : ",") + std::string(e->id().view());
        v.push_back(std::string(s->id().view()) + "|" + std::string(s->title().view()) + "|" +
                    std::string(s->categoryId().view()) + "|" + seasons + "|" + episodes);
    }
    return join(v);
}

std::string categories(const CategoryList& list)
{
    std::string out;
    for (const auto& c : list)
        out += (out.empty() ? "" : ",") + std::string(c->id().view());
    return out;
}

// movies and series default to "", so a case that names only channels still demands that the other
// two lists are empty. The unnamed namespace keeps this type apart from the Case of the guide
// source tests.
struct Case {
    const char* what;
    const char* playlist;
    const char* channels;
    const char* movies = "";
    const char* series = "";
};

class M3uEntries : public ::testing::TestWithParam<Case> {};

TEST_P(M3uEntries, Table)
{
    const Case& c = GetParam();
    const CatalogueLists l = parseM3uText(QByteArray(c.playlist));
    // EXPECT lets all three lists be reported for one case, which shows at once when an entry
    // moved from one kind to another.
    EXPECT_EQ(channels(l), c.channels) << c.what;
    EXPECT_EQ(movies(l), c.movies) << c.what;
    EXPECT_EQ(series(l), c.series) << c.what;
}

// Ids are positions among all entries, skipped ones included: in the rtmp case A is 0, B without
// an address is 1, so C gets id 2. Episodes draw on the same count, hence "A" with episode 2 after
// "B" with 1. Some entries carry a bare tvg-x or tvg-id only because a text without any tvg- is
// not read at all. In the line separator case the literal is split before B, as B is a hex digit
// and would otherwise be taken into the \xA8 escape.
INSTANTIATE_TEST_SUITE_P(
    Rules, M3uEntries,
    ::testing::Values(
        Case{"no tvg- attribute anywhere: nothing is read", "#EXTM3U\n#EXTINF:-1,BBC\nhttp://a/1\n", ""},
        Case{"name from tvg-name, logo, group", "#EXTINF:-1 tvg-name=\"BBC One\" tvg-logo=\"http://l/1.png\" group-title=\"UK\",x\nhttp://a/1\n",
             "0|BBC One|UK|http://a/1"},
        Case{"empty tvg-name: text after group-title; channels cut the group at its comma",
             "#EXTINF:-1 tvg-name=\"\" group-title=\"News, World\",BBC\nhttp://a/live/1\n", "0|BBC|News|http://a/live/1"},
        Case{"same on a movie address keeps the whole group",
             "#EXTINF:-1 tvg-name=\"\" group-title=\"News, World\",BBC\nhttp://a/movie/1.mkv\n", "",
             "0|BBC|News, World|http://a/movie/1.mkv"},
        Case{"group-title first: the entry title after the first comma outside quotes",
             "#EXTINF:-1 group-title=\"News\" tvg-id=\"a,b\" tvg-logo=\"x\",BBC One, HD\r\nhttp://a/1\r\n",
             "0|BBC One, HD|News|http://a/1"},
        Case{"no name anywhere gives Unknown", "#EXTINF:-1 tvg-id=\"x\"\nhttp://a/1\n", "0|Unknown|Uncategorized|http://a/1"},
        Case{"CRLF: the address is trimmed", "#EXTINF:-1 tvg-name=\"A\"\r\n  http://a/1 \t\r\n", "0|A|Uncategorized|http://a/1"},
        Case{"a player option line before the address",
             "#EXTINF:-1 tvg-name=\"A\"\n#EXTVLCOPT:http-user-agent=X\nhttp://a/1\n", "0|A|Uncategorized|http://a/1"},
        Case{"an option line that names an address is not the address",
             "#EXTINF:-1 tvg-name=\"A\"\n#EXTVLCOPT:http-referrer=http://ref/\nhttps://a/1\n", "0|A|Uncategorized|https://a/1"},
        Case{"the last address line wins when the second line has none",
             "#EXTINF:-1 tvg-name=\"A\"\n#EXTGRP:x\nhttp://a/1\n\nhttp://a/2\n", "0|A|Uncategorized|http://a/2"},
        Case{"the second line wins when it has an address", "#EXTINF:-1 tvg-name=\"A\"\nhttp://a/1\nhttp://a/2\n",
             "0|A|Uncategorized|http://a/1"},
        Case{"only http(s) addresses count; entries are numbered across skips",
             "#EXTINF:-1 tvg-name=\"A\"\nrtmp://a/1\n#EXTINF:-1 tvg-name=\"B\"\n#EXTINF:-1 tvg-name=\"C\"\nhttps://c/3",
             "2|C|Uncategorized|https://c/3"},
        Case{"a one-line entry at the end is skipped", "#EXTINF:-1 tvg-name=\"A\"\nhttp://a/1\n#EXTINF:-1 tvg-name=\"B\",http://b",
             "0|A|Uncategorized|http://a/1"},
        Case{"an unterminated quote is no value, and hides the comma", "#EXTINF:-1 tvg-name=\"A,B\nhttp://a/1\n",
             "0|Unknown|Uncategorized|http://a/1"},
        Case{"equals signs leave channel names", "#EXTINF:-1 tvg-name=\"==A=B==\"\nhttp://a/1\n", "0|AB|Uncategorized|http://a/1"},
        Case{"vod anywhere, also in the host, makes a movie", "#EXTINF:-1 tvg-name=\"M\" group-title=\"G\"\nhttp://vod.host/x.ts\n",
             "", "0|M|G|http://vod.host/x.ts"},
        Case{"=movie in the query makes a movie", "#EXTINF:-1 tvg-name=\"M\"\nhttp://h/play?type=movie&id=1\n", "",
             "0|M|Uncategorized|http://h/play?type=movie&id=1"},
        Case{"episodes group into one series with its seasons",
             "#EXTINF:-1 tvg-name=\"Show S01 E01\" group-title=\"Drama, US\"\nhttp://h/series/1.mp4\n"
             "#EXTINF:-1 tvg-name=\"Show S01 E02\" group-title=\"Drama, US\"\nhttp://h/series/2.mp4\n"
             "#EXTINF:-1 tvg-name=\"Show S02 E01\" group-title=\"Drama, US\"\nhttp://h/series/3.mp4\n",
             "", "", "Show|Show |Drama|1,2|0,1,2"},
        Case{"S10 is season 10; a dash leaves the series id",
             "#EXTINF:-1 tvg-name=\"Dr-Who S10E01\"\nhttp://h/series/1.mp4\n", "", "", "DrWho|Dr-Who |Uncategorized|10|0"},
        Case{"an episode name without a season mark is skipped",
             "#EXTINF:-1 tvg-name=\"Show E01\"\nhttp://h/series/1.mp4\n#EXTINF:-1 tvg-name=\"Show S1\"\nhttp://h/series/2.mp4\n",
             ""},
        Case{"only consecutive episodes are grouped",
             "#EXTINF:-1 tvg-name=\"A S01E01\"\nhttp://h/series/1.mp4\n#EXTINF:-1 tvg-name=\"B S01E01\"\nhttp://h/series/2.mp4\n"
             "#EXTINF:-1 tvg-name=\"A S01E02\"\nhttp://h/series/3.mp4\n",
             "", "", "A|A |Uncategorized|1|0 ; B|B |Uncategorized|1|1 ; A|A |Uncategorized|1|2"},
        Case{"a name that starts with the mark gives an Unknown series with an empty id",
             "#EXTINF:-1 tvg-name=\"S01E01\"\nhttp://h/series/1.mp4\n", "", "", "|Unknown|Uncategorized|1|0"},
        Case{"the text after group-title stops at a line separator",
             "#EXTINF:-1 group-title=\"G\",A\xE2\x80\xA8" "B tvg-x\nhttp://a/1\n", "0|A|G|http://a/1"},
        Case{"leading text before the first marker is ignored; the marker inside a line splits it",
             "junk tvg-\n#EXTINF:-1 tvg-name=\"A\"\nhttp://a/1 #EXTINF:-1 tvg-name=\"B\"\nhttp://b/2\n",
             "0|A|Uncategorized|http://a/1 ; 1|B|Uncategorized|http://b/2"}));

TEST(M3uParser, SpecialCategoriesOnlyForListsWithItems)
{
    // G1 comes back after G2 to show that a group is listed once, at its first appearance. The
    // fourth entry is a movie because of its address, so V belongs to the movie categories alone.
    const CatalogueLists l = parseM3uText(QByteArray("#EXTINF:-1 tvg-name=\"A\" group-title=\"G1\"\nhttp://a/1\n"
                                                 "#EXTINF:-1 tvg-name=\"B\" group-title=\"G2\"\nhttp://a/2\n"
                                                 "#EXTINF:-1 tvg-name=\"C\" group-title=\"G1\"\nhttp://a/3\n"
                                                 "#EXTINF:-1 tvg-name=\"M\" group-title=\"V\"\nhttp://a/movie/3\n"));
    EXPECT_EQ(categories(l.channelCategories), "recent,all,favorites,G1,G2");
    EXPECT_EQ(categories(l.movieCategories), "continue-watching,all,favorites,V");
    // Without any series even the special categories are left out, so the list is empty rather
    // than holding three entries that lead nowhere.
    EXPECT_EQ(categories(l.seriesCategories), "");
    // The special categories have titles that differ from their ids: "recent" is shown as
    // "Recently Viewed" and "continue-watching" as "Resume to Watch".
    EXPECT_EQ(l.channelCategories[0]->title().view(), "Recently Viewed");
    EXPECT_EQ(l.movieCategories[0]->title().view(), "Resume to Watch");
    // Index 3 is the first category from the playlist, after the three special ones; its title is
    // the group name, the same text as its id.
    EXPECT_EQ(l.movieCategories[3]->title().view(), "V");
}

TEST(M3uParser, PersonalListsMarkRecords)
{
    // The ids follow from the playlist below: channel A is entry 0, movie M is entry 1, and the
    // two episodes are entries 2 and 3. Adding or moving an entry there shifts these ids.
    PersonalLists p;
    p.favoriteChannels = IdSet({QStringLiteral("0")});
    // Neither value may match channel "0": the empty id must not count as a wildcard, and "5"
    // belongs to no entry.
    p.watchedChannels = IdSet({QString(), QStringLiteral("5")});
    p.favoriteMovies = IdSet({QStringLiteral("1")});
    p.watchedSeries = IdSet({QStringLiteral("Show")});
    // Personal lists key an episode by series id and entry number, so "Show-3" is the second
    // episode, entry 3. The episode's own id is the bare number, as the rules table shows.
    p.favoriteEpisods = IdSet({QStringLiteral("Show-3")});
    p.watchedEpisods = IdSet({QStringLiteral("Show-2")});
    const CatalogueLists l = parseM3uText(QByteArray("#EXTINF:-1 tvg-name=\"A\"\nhttp://a/1\n"
                                                 "#EXTINF:-1 tvg-name=\"M\"\nhttp://a/movie/1\n"
                                                 "#EXTINF:-1 tvg-name=\"Show S01E01\"\nhttp://a/series/1\n"
                                                 "#EXTINF:-1 tvg-name=\"Show S01E02\"\nhttp://a/series/2\n"),
                                      p);
    // The size checks in this test are ASSERTs because the lines after them index into the lists.
    ASSERT_EQ(l.channels.size(), 1);
    EXPECT_TRUE(l.channels[0]->liked());
    EXPECT_FALSE(l.channels[0]->watched());
    ASSERT_EQ(l.movies.size(), 1);
    EXPECT_TRUE(l.movies[0]->liked());
    ASSERT_EQ(l.series.size(), 1);
    // A liked episode does not make its series liked; the two marks come from separate sets, and
    // favoriteSeries is left empty here.
    EXPECT_FALSE(l.series[0]->liked());
    EXPECT_TRUE(l.series[0]->watched());
    ASSERT_EQ(l.series[0]->episods().size(), 2);
    EXPECT_TRUE(l.series[0]->episods()[0]->watched());
    EXPECT_FALSE(l.series[0]->episods()[0]->liked());
    EXPECT_TRUE(l.series[0]->episods()[1]->liked());
    EXPECT_EQ(l.series[0]->episods()[1]->seriesId().view(), "Show");
    // S01 is stored as "1" without its leading zero, and the season title is built on the same
    // number.
    EXPECT_EQ(l.series[0]->episods()[1]->season().view(), "1");
    EXPECT_EQ(l.series[0]->seasons()[0]->title().view(), "Season 1");
}

// The records hand out string views, so something must keep the characters they point to alive
// after the caller's buffer and the lists are gone.
TEST(M3uParser, RecordsKeepThePlaylistAlive)
{
    ChannelPtr kept;
    {
        QByteArray text("#EXTINF:-1 tvg-name=\"Kept\" tvg-logo=\"http://l/k.png\"\nhttp://a/1\n");
        // The lists are a temporary that dies with this statement, and text goes at the closing
        // brace, leaving kept as the only holder. value(0) gives a null pointer for an empty list,
        // where indexing would read out of range.
        kept = parseM3uText(text).channels.value(0);
    }
    // Stops here if nothing was parsed, before the null pointer is used.
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->name().view(), "Kept");
    EXPECT_EQ(kept->icon().view(), "http://l/k.png");
}

TEST(M3uFixtures, CrlfReadsLikeLf)
{
    const CatalogueLists lf = parseM3uText(readData(QStringLiteral("m3u/real-small.m3u")));
    const CatalogueLists crlf = parseM3uText(readData(QStringLiteral("m3u/real-small-crlf.m3u")));
    // The exact counts guard the comparison below, which would also succeed if both files were
    // read as empty.
    EXPECT_EQ(lf.channels.size(), 630);
    // The total includes the three special categories, so 16 groups come from the playlist itself.
    EXPECT_EQ(lf.channelCategories.size(), 19);
    EXPECT_EQ(channels(lf), channels(crlf));
    EXPECT_EQ(categories(lf.channelCategories), categories(crlf.channelCategories));
    int unknown = 0;
    for (const auto& c : crlf.channels) {
        // Looks for blanks and line ends anywhere in the address: splitting at \n alone would
        // leave a \r at the end of each one, which is hard to see in printed output.
        EXPECT_EQ(c->m3uUrl().view().find_first_of(" \t\r\n"), std::string_view::npos) << c->m3uUrl().view();
        // The comparison gives 0 or 1, so the loop counts the nameless channels and reports the
        // total once instead of failing for each.
        unknown += c->name() == "Unknown";
    }
    EXPECT_EQ(unknown, 0) << "every real entry has a title after its comma";
    EXPECT_EQ(lf.channels[0]->name().view(), "Afghanistan International (720p)");
}

// Odd real-world files: how many records each gives, and one record to show it.
struct FileCase {
    // Name below m3u/cases/ in the test data folder; it is also the message printed on failure.
    const char* file;
    // Exact number of channels expected; 0 says that the file is read without giving any record.
    int channels;
    const char* sample;  // id|name|category|address of the channel at `index`
    // A position in the channel list, not an id. The two differ once entries were skipped: in the
    // base file the channel at index 1 has id 2, and the one at index 3 has id 4.
    int index = 0;
};

class M3uOddFiles : public ::testing::TestWithParam<FileCase> {};

TEST_P(M3uOddFiles, Table)
{
    const FileCase& c = GetParam();
    // The name comes from the table at run time, so it needs fromUtf8; QStringLiteral takes only
    // literals.
    const CatalogueLists l = parseM3uText(readData(QStringLiteral("m3u/cases/") + QString::fromUtf8(c.file)));
    EXPECT_EQ(l.channels.size(), c.channels) << c.file;
    // Applies to the whole table, so a file that holds movies or series does not fit in it without
    // changing this check.
    EXPECT_TRUE(l.movies.isEmpty() && l.series.isEmpty()) << c.file;
    // An empty sample starts with the terminating zero, which leaves only the counts to be
    // checked. Files that give no channels rely on this.
    if (c.sample[0]) {
        // Guards the index below; a list that came out too short ends the test here instead of
        // being read past its end.
        ASSERT_GT(l.channels.size(), c.index);
        const auto& ch = l.channels[c.index];
        // The address is last because it may contain "|" itself. The text is compared whole and
        // not split, so options such as |Referer=... stay part of the address and are checked with
        // it.
        EXPECT_EQ(std::string(ch->id().view()) + "|" + std::string(ch->name().view()) + "|" +
                      std::string(ch->categoryId().view()) + "|" + std::string(ch->m3uUrl().view()),
                  c.sample)
            << c.file;
    }
}

// The base file appears twice to look at two of its records. Its first sample ends in .mp4 and is
// still a channel, so the file extension alone does not make a movie. Its second keeps the blank
// before the title and the comma inside it. In the samples with pipes, everything after the
// address on that line, quotes and blanks included, is expected unchanged.
INSTANTIATE_TEST_SUITE_P(
    Files, M3uOddFiles,
    ::testing::Values(
        FileCase{"iptv-playlist-parser__base.m3u", 4, "2|>(★ TURKİYE ★)<|Uncategorized|http://wodpro24.tr4545.in:8080/expred/peru8k.mp4", 1},
        FileCase{"iptv-playlist-parser__base.m3u", 4, "4| name,with comma|Uncategorized|http://free.fullspeed.tv/iptv-query?streaming-ip=https://www.youtube.com/c/CongresodelaRepúblicadelPerúTVenvivo/live", 3},
        FileCase{"iptv-playlist-parser__comment.m3u", 0, ""},
        FileCase{"iptv-playlist-parser__vlcopt.m3u", 1, "0|TestChannel|Entertainment|http://test.channel.com/iptv/secret/1/index.m3u8"},
        FileCase{"iptv-playlist-parser__pipe.m3u", 2, "1|News channel|Uncategorized|http://my-news-stream:8999/d/letsplay/video.mp4|Referer=http://test.abc/blank.html", 1},
        FileCase{"iptv-org-tests__generated_index.m3u", 12, "2|Andorra TV (720p) [Not 24/7]|Undefined|http://1111296894.rsc.cdn77.org/LS-ATL-54548-6/index2.m3u8|Referer=\"https://referer.xyz/\"|User-Agent=\"Mozilla/5.0 (iPhone; CPU iPhone OS 17_7 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/18.0 Mobile/15E148 Safari/604.1\"|Origin=\"https://origin.xyz\"", 2},
        FileCase{"iptv-org-tests__nl_kodiprop_pipeheaders.m3u", 5, "0|NPO 2 (302p) [Geo-blocked]|Uncategorized|http://stream.tvtap.net:8081/live/nl-npo2.stream/playlist.m3u8?|Referer=\"https://referer.xyz/\"|User-Agent=\"Mozilla/5.0 (iPhone; CPU iPhone OS 17_7 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/18.0 Mobile/15E148 Safari/604.1\"|Origin=\"https://origin.xyz\""},
        FileCase{"iptv-org-tests__at_no_final_newline.m3u", 2, "1|Hitradio O3|Uncategorized|https://studiocam-oe3.mdn.ors.at/orf/studiocam_oe3/q6a/master.m3u8", 1},
        FileCase{"iptv-org-tests__hls_master_not_iptv.m3u8", 0, ""},
        FileCase{"ipytv__split_quoted_string.m3u", 4, "1|Cielo|Italia|http://myown.link:80/luke/210274/89844", 1},
        FileCase{"ipytv__unquoted_attributes.m3u", 4, "2|TEMATICO MASSIMO TROISI|Italia|http://myown.link:80/luke/109163/89800", 2},
        FileCase{"ipytv__broken_extinf_row.m3u", 0, ""}, FileCase{"ipytv__space_before_comma.m3u", 0, ""},
        FileCase{"ipytv__m3u_plus_unencoded_logo.m3u", 4, ""},
        FileCase{"m3u-parser-generator__commaNames.m3u", 0, ""},
        FileCase{"m3u-parser-generator__invalidPlaylist.m3u", 0, ""},
        FileCase{"m3u-parser-generator__complex.m3u", 3, "2|Test tv 3 [EN]|Test3|http://iptv.test3.com/playlist.m3u8", 2},
        FileCase{"freetv__long_header.m3u", 1, "0|Kanali 7|Albania|https://fe.tring.al/delta/105/out/u/1200_1.m3u8"}));

// The guide keys a channel keeps: tvg-id, tvg-name and tvg-shift, shown as
// "tvg-id|tvg-name|shift" ("-" for no shift).
std::string guideKeys(const CatalogueLists& l)
{
    std::vector<std::string> v;
    for (const auto& c : l.channels) {
        // An optional, so that no shift ("-") stays distinct from a shift of zero, which would
        // print as "0".
        const auto shift = c->tvgShiftHours();
        // Absent attributes print as empty text, giving "||-" for a channel without guide keys.
        // The shift is printed from its number, so "+0.5" in the playlist reads 0.5 here.
        v.push_back(std::string(c->epgChannelId().view()) + "|" + std::string(c->tvgName().view()) + "|"
                    + (shift ? QByteArray::number(*shift).toStdString() : std::string("-")));
    }
    return join(v);
}

// The defaults for the header stand for no guide address and no shift, so the cases about entries
// also check that nothing leaked from an entry into the header's values.
struct GuideCase {
    const char* what;
    const char* playlist;
    const char* keys;         // guideKeys of the channels
    const char* sources = ""; // header's guide addresses, joined with " "
    const char* headerShift = "-";
};

class M3uGuideKeys : public ::testing::TestWithParam<GuideCase> {};

TEST_P(M3uGuideKeys, Table)
{
    const GuideCase& c = GetParam();
    const CatalogueLists l = parseM3uText(QByteArray(c.playlist));
    EXPECT_EQ(guideKeys(l), c.keys) << c.what;
    // A blank is a clear separator here, as the header's lists are themselves split at blanks and
    // no address can contain one.
    EXPECT_EQ(l.guideSources.join(QLatin1Char(' ')).toStdString(), c.sources) << c.what;
    // The header's shift is kept apart from those of the channels: with -2.5 in the header, a
    // channel without tvg-shift still shows "-". Applying the header's value is left to whoever
    // uses the lists.
    EXPECT_EQ(l.guideShiftHours ? QByteArray::number(*l.guideShiftHours).toStdString() : std::string("-"), c.headerShift)
        << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Guide, M3uGuideKeys,
    ::testing::Values(
        GuideCase{"tvg-id, tvg-name and a whole shift",
                  "#EXTINF:-1 tvg-id=\"bbc1.uk\" tvg-name=\"BBC One\" tvg-shift=\"2\",x\nhttp://a/1\n", "bbc1.uk|BBC One|2"},
        GuideCase{"decimal and signed shifts", "#EXTINF:-1 tvg-name=\"A\" tvg-shift=\"-1.5\"\nhttp://a/1\n"
                  "#EXTINF:-1 tvg-name=\"B\" tvg-shift=\"+0.5\"\nhttp://a/2\n",
                  "|A|-1.5 ; |B|0.5"},
        GuideCase{"a shift that is no number is none", "#EXTINF:-1 tvg-name=\"A\" tvg-shift=\"two\"\nhttp://a/1\n"
                  "#EXTINF:-1 tvg-name=\"B\" tvg-shift=\"\"\nhttp://a/2\n#EXTINF:-1 tvg-name=\"C\" tvg-shift=\"1h\"\nhttp://a/3\n",
                  "|A|- ; |B|- ; |C|-"},
        GuideCase{"no guide keys: the name still comes from the title", "#EXTINF:-1 group-title=\"G\" tvg-logo=\"\",Plain\nhttp://a/1\n",
                  "||-"},
        GuideCase{"tvg-name keeps its equals signs; the channel name drops them",
                  "#EXTINF:-1 tvg-id=\"A&B\" tvg-name=\"==A=B==\"\nhttp://a/1\n", "A&B|==A=B==|-"},
        GuideCase{"movies and episodes keep no guide keys",
                  "#EXTINF:-1 tvg-id=\"m\" tvg-name=\"M\"\nhttp://a/movie/1\n#EXTINF:-1 tvg-id=\"c\" tvg-name=\"C\"\nhttp://a/live/2\n",
                  "c|C|-"},
        GuideCase{"header sources from all three names, lists split at commas and blanks, repeats dropped",
                  "#EXTM3U x-tvg-url=\"http://g/1.xml.gz,http://g/2.xml\" url-tvg=\"http://g/3.xml  http://g/1.xml.gz\" "
                  "tvg-url=\"http://g/4.xml\"\n#EXTINF:-1 tvg-name=\"A\"\nhttp://a/1\n",
                  "|A|-", "http://g/1.xml.gz http://g/2.xml http://g/3.xml http://g/4.xml"},
        GuideCase{"tvg-url alone is not taken from inside x-tvg-url; unquoted values end at a blank",
                  "#EXTM3U x-tvg-url=http://g/1.xml tvg-shift=-2.5 refresh=\"3600\"\n#EXTINF:-1 tvg-name=\"A\"\nhttp://a/1\n",
                  "|A|-", "http://g/1.xml", "-2.5"},
        GuideCase{"header shift quoted; CRLF header", "#EXTM3U tvg-shift=\"1\" url-tvg=\"http://g/a.xml\"\r\n"
                  "#EXTINF:-1 tvg-name=\"A\"\r\nhttp://a/1\r\n",
                  "|A|-", "http://g/a.xml", "1"},
        GuideCase{"guide attributes on an entry are not the header's",
                  "#EXTM3U\n#EXTINF:-1 x-tvg-url=\"http://g/x.xml\" tvg-name=\"A\"\nhttp://a/1\n", "|A|-"},
        GuideCase{"an unterminated header value is none", "#EXTM3U x-tvg-url=\"http://g/x.xml\n#EXTINF:-1 tvg-name=\"A\"\nhttp://a/1\n",
                  "|A|-"}));

}  // namespace

// A series holds its seasons and episodes; once nobody holds the lists, every
// record and the playlist text are freed (no ownership cycle through the
// series). An episode kept on its own stays valid.
TEST(M3uParser, CatalogueIsFreedWhenItsListsAreDropped)
{
    const QByteArray text = "#EXTM3U\n"
                            "#EXTINF:-1 tvg-name=\"Show S01 E01\" group-title=\"Shows\",x\nhttp://h/series/u/p/1.mkv\n"
                            "#EXTINF:-1 tvg-name=\"Show S01 E02\" group-title=\"Shows\",x\nhttp://h/series/u/p/2.mkv\n"
                            "#EXTINF:-1 tvg-name=\"News\" group-title=\"Live\",x\nhttp://h/live/u/p/3.ts\n";
    // Weak pointers watch the records without holding them; shared ones would keep alive the very
    // objects whose release is tested.
    std::weak_ptr<ContentModel> series;
    std::weak_ptr<ChannelModel> channel;
    // Declared outside the block so that it outlives the lists.
    EpisodPtr kept;
    {
        CatalogueLists lists = parseM3uText(text);
        ASSERT_EQ(lists.series.size(), 1);
        ASSERT_EQ(lists.series[0]->episods().size(), 2);
        ASSERT_EQ(lists.channels.size(), 1);
        // A series with two episodes is needed here, since a strong pointer from an episode back
        // to its series would close a cycle that reference counting cannot free.
        series = lists.series[0];
        channel = lists.channels[0];
        // Keeping one episode makes the check stricter: if it owned its series, the series would
        // still be alive after the block.
        kept = lists.series[0]->episods()[1];
    }
    // Both must be gone although kept still lives, so an episode may refer to its series but not
    // own it.
    EXPECT_TRUE(series.expired());
    EXPECT_TRUE(channel.expired());
    EXPECT_EQ(kept->title().view(), "Show S01 E02");
    // The series no longer exists at this point, so the episode has to answer with an id it holds
    // itself.
    EXPECT_EQ(kept->seriesId().view(), "Show");
}
