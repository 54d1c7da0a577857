// The search screen's rules without a screen: the three result rows for a
// text (case in every script, sort orders with unreadable values, movies and
// series only) and the keyboard moves over the rows.
#include "repositories/content/content_search.h"
#include "search/search_keys.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {

// One catalogue entry as plain text, used for movies and for series. Added time and rating stay
// strings so that a case can hold values that are not numbers, such as "oops" and "n/a".
struct Movie {
    const char* id;
    const char* title;
    const char* added;
    const char* rating;
};

// The order in the braces becomes the row order of the list. It matters for ties: entries that
// sort as equal are expected in this order.
ContentList contents(std::initializer_list<Movie> items)
{
    ContentList out;
    for (const auto& i : items) {
        ContentModel::Values v;
        // The literals hold Cyrillic, Greek and accented letters, so they have to be read as
        // UTF-8; reading them byte by byte would break the case folding checks.
        v.id = QString::fromUtf8(i.id);
        v.title = QString::fromUtf8(i.title);
        v.added = QString::fromUtf8(i.added);
        v.rating = QString::fromUtf8(i.rating);
        out.append(ContentModel::create(v));
    }
    return out;
}

// Ids count up from "1", so an id is the row plus one: an expected "1,4" stands for rows 0 and 3.
ChannelList channels(std::initializer_list<const char*> names)
{
    ChannelList out;
    int n = 0;
    for (const char* name : names) {
        ChannelModel::Values v;
        v.id = QString::number(++n);
        v.name = QString::fromUtf8(name);
        out.append(ChannelModel::create(v));
    }
    return out;
}

// Turns result rows into text that can be compared in one step, order included. Rows are positions
// in a list, not ids, so the list must be the one the search was given: rows 0, 2, 4 over the
// movies give "m1,m3,m5". No rows give an empty string.
template <class List>
std::string ids(const ContentSearch::Rows& rows, const List& list)
{
    std::string out;
    for (uint32_t r : rows)
        out += (out.empty() ? "" : ",") + list[r]->id().toString().toStdString();
    return out;
}

}  // namespace

TEST(ContentSearch, RowsForATextInEveryScriptAndOrder)
{
    // "news" sits in rows 0 and 3 in different case, and the Greek name is in capitals while its
    // case searches in small letters.
    const ChannelList ch = channels({"BBC News", "Новости 24", "Sport ΕΡΤ", "news of the world", "Café TV"});
    // By added time the order is m1 (300), m4 (200), m3 (100), then m2 ("oops") and m5 (empty),
    // which tie and keep their list order. By rating it is m4, m5, m1, then the tied m2 and m3.
    const ContentList movies = contents({
        {"m1", "The News Hour", "300", "7.5"},
        {"m2", "Новости кино", "oops", ""},
        {"m3", "ΕΙΔΗΣΕΙΣ news", "100", "n/a"},
        {"m4", "Crème brûlée", "200", "9"},
        {"m5", "Good news", "", "8"},
    });
    // s2 is both newer and better rated than s1, so it comes first in the added and the rating
    // order alike. Only "Newsroom" holds "news", which shows that a match may be part of a word.
    const ContentList series = contents({{"s1", "Newsroom", "50", "6"}, {"s2", "Drama", "60", "7"}});
    ContentSearch search;
    search.setCatalogue(ch, movies, series);

    const struct {
        const char* text;
        // An index that contentOrderFromIndex turns into a sort order. By the cases below, 0 is
        // newest first, 2 is by rating, 3 is A to Z and 4 is Z to A.
        int order;
        // When false, the channel row must stay empty even though channels 1 and 4 match "news".
        bool withChannels;
        const char* channels;
        const char* movies;
        const char* series;
    } cases[] = {
        // Empty text: everything; channels in catalogue order; movies newest first.
        {"", 0, true, "1,2,3,4,5", "m1,m4,m3,m2,m5", "s2,s1"},
        // Capitals find what small letters find.
        {"NEWS", 1, true, "1,4", "m1,m3,m5", "s1"},
        {"news", 1, true, "1,4", "m1,m3,m5", "s1"},
        // Cyrillic, Greek and accented Latin fold too.
        {"НОВОСТИ", 1, true, "2", "m2", ""},
        {"ερτ", 1, true, "3", "", ""},
        {"είδ", 1, true, "", "", ""},  // accents are not stripped: ε with tonos is another letter
        {"CAFÉ", 1, true, "5", "", ""},
        {"BRÛLÉE", 1, true, "", "m4", ""},
        // Rating, highest first; empty and unreadable ratings count as 0.
        {"", 2, true, "1,2,3,4,5", "m4,m5,m1,m2,m3", "s2,s1"},
        {"news", 2, true, "1,4", "m5,m1,m3", "s1"},
        // Titles A to Z and Z to A, ignoring case.
        {"news", 3, true, "1,4", "m5,m1,m3", "s1"},
        {"news", 4, true, "1,4", "m3,m1,m5", "s1"},
        // Movies and series only.
        {"news", 0, false, "", "m1,m3,m5", "s1"},
        {"nothing like it", 0, true, "", "", ""},
    };
    for (const auto& c : cases) {
        const ContentSearch::Results r = search.search(QString::fromUtf8(c.text), contentOrderFromIndex(c.order),
                                                       c.withChannels);
        // EXPECT lets the loop go on after a mismatch, so each message carries the text and the
        // order that tell the cases apart.
        EXPECT_EQ(ids(r.channels, ch), c.channels) << c.text << " order " << c.order;
        EXPECT_EQ(ids(r.movies, movies), c.movies) << c.text << " order " << c.order;
        EXPECT_EQ(ids(r.series, series), c.series) << c.text << " order " << c.order;
    }
}

// Uses one search object and the same text before and after the catalogue changes, so an answer
// kept from the first catalogue would show up.
TEST(ContentSearch, ANewCatalogueIsSearchedAgain)
{
    ContentSearch search;
    // These lists are temporaries that end with this statement, so the searches that follow must
    // work without the caller holding on to them.
    search.setCatalogue(channels({"Alpha"}), contents({{"m1", "Alpha", "1", "1"}}), {});
    EXPECT_EQ(search.search(u"alp", ContentOrder::Added).movies.size(), 1u);
    // Kept in a variable because ids() needs this list to turn the resulting rows back into ids.
    const ContentList other = contents({{"x", "Beta", "1", "1"}, {"y", "Alphabet", "2", "1"}});
    search.setCatalogue(channels({"Beta"}), other, {});
    const ContentSearch::Results r = search.search(u"alp", ContentOrder::Added);
    // "Alphabet" is row 1 of the new list, hence "y". A leftover row 0 from the first catalogue
    // would read as "x".
    EXPECT_EQ(ids(r.movies, other), "y");
    EXPECT_TRUE(r.channels.empty());
}

// Each case gives a key, a position and the row sizes, and checks the whole resulting move.
// Changing rows starts at index 0 whatever the old index was: down from {Channels, 2} gives
// {Movies, 0}.
TEST(SearchKeys, MovesOverTheRows)
{
    using K = SearchKeys;
    const struct {
        const char* name;
        K::Key key;
        // {None, -1} is the text box; otherwise a row and an index from 0 within it.
        K::Position at;
        // Items per row, in the order channels, movies, series, programmes. Cases that list three
        // numbers leave the fourth at 0, so "down from series" stays put there, while with 2
        // programmes the same key goes on to that row.
        int counts[4];
        K::Position to;
        // scroll is expected only when moving from one result row to another, focusBox only on
        // return to the text box, and open only when Enter meets an item that exists: index 5 in a
        // row of 2 opens nothing.
        bool scroll, focusBox, open;
    } cases[] = {
        {"right from the box", K::Right, {K::None, -1}, {3, 3, 3}, {K::Channels, 0}, false, false, false},
        {"left from the box", K::Left, {K::None, -1}, {3, 3, 3}, {K::Channels, 0}, false, false, false},
        {"right along a row", K::Right, {K::Movies, 1}, {3, 3, 3}, {K::Movies, 2}, false, false, false},
        {"right at the end", K::Right, {K::Movies, 2}, {3, 3, 3}, {K::Movies, 2}, false, false, false},
        {"left at the start", K::Left, {K::Series, 0}, {3, 3, 3}, {K::Series, 0}, false, false, false},
        {"left along a row", K::Left, {K::Channels, 2}, {3, 3, 3}, {K::Channels, 1}, false, false, false},
        {"down from the box", K::Down, {K::None, -1}, {0, 3, 3}, {K::Channels, 0}, false, false, false},
        {"down to movies", K::Down, {K::Channels, 2}, {3, 3, 3}, {K::Movies, 0}, true, false, false},
        {"down to series", K::Down, {K::Movies, 1}, {3, 3, 3}, {K::Series, 0}, true, false, false},
        {"down from series", K::Down, {K::Series, 1}, {3, 3, 3}, {K::Series, 1}, false, false, false},
        {"up to the box", K::Up, {K::Channels, 1}, {3, 3, 3}, {K::None, -1}, false, true, false},
        {"up from the box", K::Up, {K::None, -1}, {3, 3, 3}, {K::Channels, 0}, false, false, false},
        {"up to channels", K::Up, {K::Movies, 2}, {3, 3, 3}, {K::Channels, 0}, true, false, false},
        {"up to movies", K::Up, {K::Series, 2}, {3, 3, 3}, {K::Movies, 0}, true, false, false},
        {"enter opens", K::Enter, {K::Movies, 1}, {3, 3, 3}, {K::Movies, 1}, false, false, true},
        {"enter on an empty row", K::Enter, {K::Channels, 0}, {0, 3, 3}, {K::Channels, 0}, false, false, false},
        {"enter past the end", K::Enter, {K::Series, 5}, {3, 3, 2}, {K::Series, 5}, false, false, false},
        {"down to programmes", K::Down, {K::Series, 1}, {3, 3, 3, 2}, {K::Programmes, 0}, true, false, false},
        {"down from programmes", K::Down, {K::Programmes, 1}, {3, 3, 3, 2}, {K::Programmes, 1}, false, false, false},
        {"along the programmes", K::Right, {K::Programmes, 0}, {3, 3, 3, 2}, {K::Programmes, 1}, false, false, false},
        {"up from programmes", K::Up, {K::Programmes, 1}, {3, 3, 3, 2}, {K::Series, 0}, true, false, false},
        {"enter on a programme", K::Enter, {K::Programmes, 1}, {3, 3, 3, 2}, {K::Programmes, 1}, false, false, true},
    };
    for (const auto& c : cases) {
        const K::Move m = K::move(c.key, c.at, c.counts);
        // A key that changes nothing, such as Right on the last item, still counts as handled.
        EXPECT_TRUE(m.handled) << c.name;
        EXPECT_EQ(m.to.row, c.to.row) << c.name;
        EXPECT_EQ(m.to.index, c.to.index) << c.name;
        EXPECT_EQ(m.scroll, c.scroll) << c.name;
        EXPECT_EQ(m.focusBox, c.focusBox) << c.name;
        EXPECT_EQ(m.open, c.open) << c.name;
    }
    // Every row has an item, so the two refusals below come from the position or the key and not
    // from an empty row.
    const int counts[4] = {1, 1, 1, 1};
    EXPECT_FALSE(K::move(K::Enter, {K::None, -1}, counts).handled);
    EXPECT_FALSE(K::move(K::Other, {K::Movies, 0}, counts).handled);
}
