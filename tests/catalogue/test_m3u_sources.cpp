// What M3U entries say about playing their streams: request headers
// (player option lines, Kodi's stream headers, address suffixes), channel
// numbers, and entries that are backup addresses of one channel.
#include "repositories/content/m3u_parser.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <string>

using namespace nv;

namespace {

// Loads a fixture whole, with the path taken relative to the NV_TEST_DATA folder. The check is an
// EXPECT because an ASSERT returns without a value and does not compile in a function that returns
// one. A file that cannot be opened is therefore recorded as a failure, and the caller goes on
// with empty data.
QByteArray readData(const QString& path)
{
    QFile f(QStringLiteral(NV_TEST_DATA "/") + path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// "url ua=.. ref=.. origin=.. extra=.." of source i, empty parts left out.
std::string source(const ChannelModel& c, int i)
{
    const StreamSource s = c.source(i);
    std::string out(s.url.view());
    // Adds " name=value" only for a header that is set, so a plain address yields nothing but its
    // url. The four calls below fix the order ua, ref, origin, extra, and the expected strings in
    // the tables have to follow it.
    auto part = [&](const char* name, Text t) {
        if (!t.isEmpty())
            out += std::string(" ") + name + "=" + std::string(t.view());
    };
    part("ua", s.headers.userAgent);
    part("ref", s.headers.referrer);
    part("origin", s.headers.origin);
    part("extra", s.headers.extra);
    return out;
}

// One row of the header table. The entry is handed to the parser as it stands, and the expected
// text has the form that source() prints.
struct HeaderCase {
    const char* what;
    const char* entry;     // one live entry
    const char* expected;  // source(0)
};

class M3uHeaders : public ::testing::TestWithParam<HeaderCase> {};

// Runs each row through the parser with default options and compares the first address together
// with its headers. The text goes into every check's message, so a failing row can be told from
// the others.
TEST_P(M3uHeaders, Table)
{
    const HeaderCase& c = GetParam();
    const CatalogueLists l = parseM3uText(QByteArray(c.entry));
    // Has to be an ASSERT, since the next lines read channels[0] and would go out of bounds on an
    // empty list.
    ASSERT_EQ(l.channels.size(), 1) << c.what;
    EXPECT_EQ(source(*l.channels[0], 0), c.expected) << c.what;
    // The channel's own address must be the one of its first source, so a suffix such as
    // "|User-Agent=..." is gone from both.
    EXPECT_EQ(l.channels[0]->m3uUrl().view(), l.channels[0]->source(0).url.view()) << c.what;
}

// The rows fix an order of precedence: the address suffix beats option lines, which beat
// attributes of the entry. Parts are split before they are decoded: "X-Token=a%26b" has to stay
// one header, "X-Token: a&b", although a bare & separates headers. Only the first = divides name
// from value, so "Cookie=k=v" becomes "Cookie: k=v". Headers without a field of their own land in
// extra. In the last row the name with a space, the empty name and the empty value are dropped,
// and only Good is left.
INSTANTIATE_TEST_SUITE_P(
    Entries, M3uHeaders,
    ::testing::Values(
        HeaderCase{"no headers", "#EXTINF:-1,A\nhttp://a/1\n", "http://a/1"},
        HeaderCase{"user agent and referrer lines", "#EXTINF:-1,A\n#EXTVLCOPT:http-user-agent=Mozilla/5.0 (X11)\n"
                   "#EXTVLCOPT:http-referrer=http://r/\nhttp://a/1\n", "http://a/1 ua=Mozilla/5.0 (X11) ref=http://r/"},
        HeaderCase{"the one-r spelling and an origin, CRLF lines", "#EXTINF:-1,A\r\n#EXTVLCOPT:http-referer=http://r/\r\n"
                   "#EXTVLCOPT:http-origin=http://o\r\nhttp://a/1\r\n", "http://a/1 ref=http://r/ origin=http://o"},
        HeaderCase{"user agent and referrer as attributes of the entry",
                   "#EXTINF:-1 tvg-id=\"x\" user-agent=\"Agent 1\" http-referrer=\"http://r/\",A\nhttp://a/1\n",
                   "http://a/1 ua=Agent 1 ref=http://r/"},
        HeaderCase{"option lines win over attributes",
                   "#EXTINF:-1 user-agent=\"Attr\",A\n#EXTVLCOPT:http-user-agent=Line\nhttp://a/1\n", "http://a/1 ua=Line"},
        HeaderCase{"other player options are ignored", "#EXTINF:-1,A\n#EXTVLCOPT:network-caching=1000\nhttp://a/1\n",
                   "http://a/1"},
        HeaderCase{"Kodi's stream headers, percent-encoded",
                   "#EXTINF:-1,A\n#KODIPROP:inputstream.adaptive.stream_headers=User-Agent=My%20Agent&X-Token=a%26b\n"
                   "http://a/1\n", "http://a/1 ua=My Agent extra=X-Token: a&b"},
        HeaderCase{"an address suffix, percent-encoded",
                   "#EXTINF:-1,A\nhttp://a/1|User-Agent=Agent%2F2&Referer=http%3A%2F%2Fr%2F&Cookie=k=v\n",
                   "http://a/1 ua=Agent/2 ref=http://r/ extra=Cookie: k=v"},
        HeaderCase{"suffix parts joined by bars, quoted values",
                   "#EXTINF:-1,A\nhttp://a/1.m3u8?|Referer=\"https://r/\"|User-Agent=\"Agent (X; Y)\"|Origin=\"https://o\"\n",
                   "http://a/1.m3u8? ua=Agent (X; Y) ref=https://r/ origin=https://o"},
        HeaderCase{"the suffix wins over the option lines",
                   "#EXTINF:-1,A\n#EXTVLCOPT:http-user-agent=Line\nhttp://a/1|user-agent=Suffix\n", "http://a/1 ua=Suffix"},
        HeaderCase{"a decoded line break cannot start another header",
                   "#EXTINF:-1,A\nhttp://a/1|User-Agent=A%0D%0AX-Evil: 1\n", "http://a/1 ua=AX-Evil: 1"},
        HeaderCase{"a header name that is no token is dropped",
                   "#EXTINF:-1,A\nhttp://a/1|Bad Name=1&Good=2&=3&Empty=\n", "http://a/1 extra=Good: 2"}));

// A number counts only if the whole attribute is one: " 7 " is trimmed and gives 7, while "7a" is
// not cut down to 7 but gives 0. Missing, empty and malformed values all end as 0, which means
// that the channel has no number.
TEST(M3uChannelNumbers, TvgChnoWherePresent)
{
    const CatalogueLists l = parseM3uText(QByteArray("#EXTINF:-1 tvg-chno=\"101\",A\nhttp://a/1\n"
                                                     "#EXTINF:-1,B\nhttp://a/2\n"
                                                     "#EXTINF:-1 tvg-chno=\" 7 \",C\nhttp://a/3\n"
                                                     "#EXTINF:-1 tvg-chno=\"7a\",D\nhttp://a/4\n"
                                                     "#EXTINF:-1 tvg-chno=\"\",E\nhttp://a/5\n"));
    // All five entries must survive, because a bad number costs only the number and not the
    // channel. The indexes below also rely on channels keeping the order of the file.
    ASSERT_EQ(l.channels.size(), 5);
    EXPECT_EQ(l.channels[0]->channelNumber(), 101u);
    EXPECT_EQ(l.channels[1]->channelNumber(), 0u) << "none: the list shows the position";
    EXPECT_EQ(l.channels[2]->channelNumber(), 7u);
    EXPECT_EQ(l.channels[3]->channelNumber(), 0u);
    EXPECT_EQ(l.channels[4]->channelNumber(), 0u);
    EXPECT_EQ(l.channels[0]->sourceCount(), 1);
    EXPECT_EQ(source(*l.channels[0], 0), "http://a/1");
}

// Prints the channels as one line, so that a table row can compare ids, names, addresses and their
// order at once. A list without channels gives an empty string.
std::string grouped(const CatalogueLists& l)
{
    std::string out;
    for (const auto& c : l.channels) {
        // The separator goes in front of every channel but the first. Testing out for emptiness is
        // enough, since each channel adds at least its "|".
        out += out.empty() ? "" : " ; ";
        out += std::string(c->id().view()) + "|" + std::string(c->name().view());
        for (int i = 0; i < c->sourceCount(); ++i)
            out += "|" + std::string(c->source(i).url.view());
    }
    return out;
}

// One row of the grouping table, with the expected text in the form that grouped() prints.
struct GroupCase {
    const char* what;
    const char* playlist;
    const char* expected;  // id|name|sources... per channel
};

class M3uBackups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(M3uBackups, Table)
{
    const GroupCase& c = GetParam();
    // Grouping has to be asked for; the options start with it switched off, as the plain test
    // further down confirms.
    M3uOptions options;
    options.groupBackups = true;
    EXPECT_EQ(grouped(parseM3uText(QByteArray(c.playlist), {}, options)), c.expected) << c.what;
}

// A shared tvg-id joins entries even across groups, while differing ids keep two entries apart
// although name and group agree. Without ids, name and group must both match. A channel's id is
// the position of its first entry in the file, and merged entries still use up their position: in
// the second row entries 0, 1 and 3 become channel 0, so the one in group H is "2" and not "1".
// "Unknown" is only the name shown for nameless entries and never joins them. Movies are not
// channels, so the last row prints nothing.
INSTANTIATE_TEST_SUITE_P(
    Entries, M3uBackups,
    ::testing::Values(
        GroupCase{"the same tvg-id: one channel, addresses in file order, the first entry's id",
                  "#EXTINF:-1 tvg-id=\"x\" group-title=\"G\",A\nhttp://a/1\n"
                  "#EXTINF:-1 tvg-id=\"y\" group-title=\"G\",B\nhttp://b/1\n"
                  "#EXTINF:-1 tvg-id=\"x\" group-title=\"H\",A backup\nhttp://a/2\n",
                  "0|A|http://a/1|http://a/2 ; 1|B|http://b/1"},
        GroupCase{"the same name in the same group",
                  "#EXTINF:-1 group-title=\"G\",A\nhttp://a/1\n#EXTINF:-1 group-title=\"G\",A\nhttp://a/2\n"
                  "#EXTINF:-1 group-title=\"H\",A\nhttp://a/3\n#EXTINF:-1 group-title=\"G\",A\nhttp://a/4\n",
                  "0|A|http://a/1|http://a/2|http://a/4 ; 2|A|http://a/3"},
        GroupCase{"the same name but different guide ids: two channels",
                  "#EXTINF:-1 tvg-id=\"x\" group-title=\"G\",A\nhttp://a/1\n"
                  "#EXTINF:-1 tvg-id=\"z\" group-title=\"G\",A\nhttp://a/2\n",
                  "0|A|http://a/1 ; 1|A|http://a/2"},
        GroupCase{"nameless entries are not grouped by name",
                  "#EXTINF:-1 group-title=\"G\"\nhttp://a/1\n#EXTINF:-1 group-title=\"G\"\nhttp://a/2\n",
                  "0|Unknown|http://a/1 ; 1|Unknown|http://a/2"},
        GroupCase{"the same address twice is one source",
                  "#EXTINF:-1 tvg-id=\"x\",A\nhttp://a/1\n#EXTINF:-1 tvg-id=\"x\",A\nhttp://a/1\n"
                  "#EXTINF:-1 tvg-id=\"x\",A\nhttp://a/2\n",
                  "0|A|http://a/1|http://a/2"},
        GroupCase{"movies are never grouped",
                  "#EXTINF:-1 group-title=\"G\",M\nhttp://a/movie/1\n#EXTINF:-1 group-title=\"G\",M\nhttp://a/movie/2\n",
                  ""}));

// The plain test can share its suite name with the table above, because the table's rows run under
// "Entries/M3uBackups".
TEST(M3uBackups, OffByDefaultAndHeadersStayWithTheirAddress)
{
    const QByteArray text("#EXTINF:-1 tvg-id=\"x\",A\nhttp://a/1\n"
                          "#EXTINF:-1 tvg-id=\"x\",A\n#EXTVLCOPT:http-user-agent=U\nhttp://a/2|Referer=http://r/\n");
    // Without options the same text gives two channels, which shows that the merge below comes
    // from groupBackups alone.
    EXPECT_EQ(parseM3uText(text).channels.size(), 2);
    M3uOptions options;
    options.groupBackups = true;
    PersonalLists lists;
    // "0" is the id of the first entry. The merged channel keeps that id, so a favourite stored
    // before grouping was switched on still finds it.
    lists.favoriteChannels = IdSet({QStringLiteral("0")});
    const CatalogueLists l = parseM3uText(text, lists, options);
    ASSERT_EQ(l.channels.size(), 1);
    const ChannelModel& c = *l.channels[0];
    EXPECT_EQ(c.id().view(), "0");
    EXPECT_TRUE(c.liked()) << "favourites keep pointing at the first entry";
    ASSERT_EQ(c.sourceCount(), 2);
    EXPECT_EQ(source(c, 0), "http://a/1");
    // The second entry takes its user agent from the option line and its referrer from the suffix.
    // Both belong to its own address only, which is why the first address above prints without
    // headers.
    EXPECT_EQ(source(c, 1), "http://a/2 ua=U ref=http://r/");
}

}  // namespace

namespace {

// Figures for one playlist, also used as the running total, for which the fields have to start at
// zero. The number of merged entries is not stored; it is entries minus channels.
struct FixtureCounts {
    int entries = 0;   // live channels without grouping
    int channels = 0;  // with grouping
    int withBackups = 0;
    int withHeaders = 0;  // channels of which some address carries headers
    int numbered = 0;
};

// Parses the text twice, first with default options to count the entries and then with grouping.
// All other figures describe the grouped channels.
FixtureCounts countsOf(const QByteArray& text)
{
    FixtureCounts n;
    n.entries = int(parseM3uText(text).channels.size());
    M3uOptions options;
    options.groupBackups = true;
    const CatalogueLists l = parseM3uText(text, {}, options);
    n.channels = int(l.channels.size());
    for (const auto& c : l.channels) {
        // The comparison adds 1 or 0, so each channel counts once however many backups it has.
        n.withBackups += c->sourceCount() > 1;
        n.numbered += c->channelNumber() > 0;
        // A channel counts once as soon as one of its addresses has headers, even if that is only
        // a backup.
        bool headers = false;
        for (int i = 0; i < c->sourceCount(); ++i)
            headers = headers || !c->source(i).headers.isEmpty();
        n.withHeaders += headers;
    }
    return n;
}

}  // namespace

// The public playlists: how many of their entries are backups of another
// channel, and how many channels need request headers to play.
TEST(M3uFixtures, BackupsAndHeadersInRealPlaylists)
{
    FixtureCounts total;
    QStringList files{QStringLiteral("m3u/real-small.m3u"), QStringLiteral("m3u/real-large.m3u")};
    // Sorting by name keeps the printed table in the same order from run to run. These files get
    // only the general check on the counts; exact figures are set for the two real playlists.
    for (const QString& name : QDir(QStringLiteral(NV_TEST_DATA "/m3u/cases")).entryList(QDir::Files, QDir::Name))
        files << QStringLiteral("m3u/cases/") + name;
    for (const QString& file : files) {
        const FixtureCounts n = countsOf(readData(file));
        std::printf("%-70s entries %6d channels %6d merged %5d with backups %5d with headers %5d numbered %5d\n",
                    qPrintable(file), n.entries, n.channels, n.entries - n.channels, n.withBackups, n.withHeaders,
                    n.numbered);
        total.entries += n.entries;
        total.channels += n.channels;
        total.withBackups += n.withBackups;
        total.withHeaders += n.withHeaders;
        total.numbered += n.numbered;
        // Grouping can only join entries, so it never yields more channels than there were
        // entries.
        EXPECT_LE(n.channels, n.entries);
        if (file.endsWith(QLatin1String("real-small.m3u"))) {
            // Exact figures for this fixture, so a change in the grouping or header rules shows up
            // here. The first two belong together: 27 entries went into other channels and 20
            // channels have a backup. The second can never exceed the first, since a channel with
            // a backup has taken in at least one other entry.
            EXPECT_EQ(n.entries - n.channels, 27);
            EXPECT_EQ(n.withBackups, 20);
            EXPECT_EQ(n.withHeaders, 45);
            EXPECT_EQ(n.numbered, 55);
        } else if (file.endsWith(QLatin1String("real-large.m3u"))) {
            // The same figures for the large playlist: 5186 entries were taken in, and 2713
            // channels ended up with more than one address.
            EXPECT_EQ(n.entries - n.channels, 5186);
            EXPECT_EQ(n.withBackups, 2713);
            EXPECT_EQ(n.withHeaders, 691);
            EXPECT_EQ(n.numbered, 1353);
        }
    }
    // The totals are printed for reading only; no check depends on them.
    std::printf("total: entries %d channels %d merged %d with backups %d with headers %d numbered %d\n", total.entries,
                total.channels, total.entries - total.channels, total.withBackups, total.withHeaders, total.numbered);
}
