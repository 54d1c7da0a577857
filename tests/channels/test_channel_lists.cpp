// The live screen's lists: order, hidden categories, search, sort and the
// special categories, built from a small catalogue.
#include "channels/channel_list_builder.h"
#include "repositories/util/util_repository.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {

// Channels point to their category by id text, so a channel's category must match the id of an
// entry in the category list.
struct Catalogue {
    CategoryList categories;
    ChannelList channels;
};

// The two flags go by position, liked before watched: "false, true" in the sample is a channel
// that is watched but not liked.
ChannelPtr channel(const QString& id, const QString& name, const QString& category, bool liked = false,
                   bool watched = false)
{
    ChannelModel::Values v;
    v.id = id;
    v.name = name;
    v.categoryId = category;
    v.liked = liked;
    v.watched = watched;
    return ChannelModel::create(v);
}

// recent, all, favorites, then Sports (10), News (20), Movies (30), Adult (40).
Catalogue sample()
{
    // Many expectations below are worked out from this data: channels 2 and 5 are liked, 3 and 6
    // watched, and "sport" occurs in a News channel as well as in the title Sports. A changed
    // name, flag or category shifts counts, searches and sort orders in several tests.
    Catalogue c;
    c.categories = {CategoryModel::create("recent", "Recent"),  CategoryModel::create("all", "All"),
                    CategoryModel::create("favorites", "Fav"),  CategoryModel::create("10", "Sports"),
                    CategoryModel::create("20", "News"),       CategoryModel::create("30", "Movies"),
                    CategoryModel::create("40", "Adult Zone")};
    c.channels = {channel("1", "Euro Goals", "10"),         channel("2", "Sport News 24", "20", true),
                  channel("3", "City News", "20", false, true), channel("4", "Action Movies", "30"),
                  channel("5", "bravo sport", "10", true),   channel("6", "Zed Cinema", "30", false, true),
                  channel("7", "Night Show", "40")};
    return c;
}

// Reducing a list to its ids lets one comparison check both the members and their order.
QStringList ids(const CategoryList& list)
{
    QStringList out;
    for (const auto& c : list)
        out << c->id().toString();
    return out;
}

QStringList ids(const ChannelList& list)
{
    QStringList out;
    for (const auto& c : list)
        out << c->id().toString();
    return out;
}

// Returns -1 when the id is not listed. build() reads -1 as a first visit, so a sort case must
// name a category that exists in the sample.
int indexOf(const CategoryList& list, const char* id)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i]->id() == id)
            return int(i);
    }
    return -1;
}

// GoogleTest creates a new fixture for each test, so changed settings do not leak into the next
// one. Within a test the builder stays the same from build to build.
class ChannelListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        cat = sample();
        builder.setCatalogue(cat.categories, cat.channels);
    }
    // Settings are handed over on every call, so a test can change them between builds without
    // setting the catalogue again.
    ChannelListBuilder::Result build(const QString& search, int selected) { return builder.build(search, selected, settings); }

    Catalogue cat;
    ChannelListBuilder builder;
    ChannelListBuilder::Settings settings;
};

}  // namespace

TEST_F(ChannelListsTest, FirstVisitSelectsAllWithoutSearch)
{
    auto r = build("", -1);
    EXPECT_EQ(r.selectedCategoryIndex, 1);
    EXPECT_EQ(ids(r.channels), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
    // During a search the first listed category is taken instead.
    r = build("news", -1);
    EXPECT_EQ(r.selectedCategoryIndex, 0);
    // Only "recent" and "all": still "all".
    Catalogue two;
    two.categories = {CategoryModel::create("recent", "R"), CategoryModel::create("all", "A")};
    two.channels = cat.channels;
    builder.setCatalogue(two.categories, two.channels);
    EXPECT_EQ(build("", -1).selectedCategoryIndex, 1);
}

TEST_F(ChannelListsTest, IndexPastTheEndFallsBackToTheFirstCategory)
{
    // An index too high gives 0, not the "all" that -1 gives. The limit is the list as shown: 5
    // would fit the seven categories, but "sport" leaves only two.
    EXPECT_EQ(build("", 42).selectedCategoryIndex, 0);
    EXPECT_EQ(build("sport", 5).selectedCategoryIndex, 0);
}

TEST_F(ChannelListsTest, SearchListsMatchingCategoriesThenCategoriesOfMatchingChannels)
{
    // "sport": Sports matches by title; News holds "Sport News 24".
    auto r = build("sport", 0);
    EXPECT_EQ(ids(r.categories), QStringList({"10", "20"}));
    // Sports shows every one of its channels, not only those named sport...
    EXPECT_EQ(ids(r.channels), QStringList({"1", "5"}));
    // Counts follow the same rule as the channels: Sports matches by title and counts both of its
    // channels, News counts one of its two.
    EXPECT_EQ(r.counts, QList<int>({2, 1}));
    // ... while News lists only the matching channel.
    r = build("sport", 1);
    EXPECT_EQ(ids(r.channels), QStringList({"2"}));
}

TEST_F(ChannelListsTest, SearchIgnoresCaseInEveryScript)
{
    Catalogue c;
    c.categories = {CategoryModel::create("recent", "R"), CategoryModel::create("all", "A"),
                    CategoryModel::create("favorites", "F"), CategoryModel::create("1", "Россия"),
                    CategoryModel::create("2", "Ελλάδα")};
    c.channels = {channel("a", "ПЕРВЫЙ канал", "1"), channel("b", "Первый HD", "1"), channel("c", "ΣΚΑΪ", "2"),
                  channel("d", "σκαϊ news", "2")};
    builder.setCatalogue(c.categories, c.channels);
    // The lower-case text must find both "ПЕРВЫЙ" and "Первый", which folding only ASCII letters
    // would miss. No title matches, so category 1 is listed through its channels and sits at index
    // 0.
    EXPECT_EQ(ids(build("первый", 0).channels), QStringList({"a", "b"}));
    EXPECT_EQ(ids(build("ΣΚΑ", 0).channels), QStringList({"c", "d"}));
    EXPECT_EQ(ids(build("ελλ", 0).categories), QStringList({"2"}));
}

TEST_F(ChannelListsTest, NarrowingAndWideningTheSearchAgreeWithAFreshSearch)
{
    // The steps narrow the text, widen it again, clear it and then move to another word. The
    // fixture's builder goes through all of them, so a result kept from an earlier text would show
    // up as a difference.
    const QStringList texts = {"s", "sp", "spo", "sport", "spo", "s", "", "n", "ne", "news", "new"};
    for (const QString& t : texts) {
        // A builder without any earlier search gives the reference for each text.
        ChannelListBuilder fresh;
        fresh.setCatalogue(cat.categories, cat.channels);
        // Without a search index 1 is "all"; during a search 0 takes the first category found.
        const int all = t.isEmpty() ? 1 : 0;
        EXPECT_EQ(ids(build(t, all).channels), ids(fresh.build(t, all, settings).channels)) << t.toStdString();
        EXPECT_EQ(ids(build(t, all).categories), ids(fresh.build(t, all, settings).categories)) << t.toStdString();
    }
}

TEST_F(ChannelListsTest, HiddenCategoriesAreNeverListed)
{
    settings.hidden = {"20", "40"};
    auto r = build("", -1);
    EXPECT_EQ(ids(r.categories), QStringList({"recent", "all", "favorites", "10", "30"}));
    // Also not through a matching channel during a search.
    r = build("news", 0);
    // Only channels 2 and 3 have "news" in their names and both belong to the hidden 20, so
    // nothing is left to list.
    EXPECT_TRUE(r.categories.isEmpty());
    EXPECT_TRUE(r.channels.isEmpty());
}

TEST_F(ChannelListsTest, SavedOrderAppliesOnlyToTheSameSetOfCategories)
{
    // The second "30" is a duplicate: the id keeps its first place, and the repeat neither lists
    // it twice nor makes the order invalid.
    settings.savedOrder = {"recent", "all", "favorites", "40", "30", "20", "10", "30"};
    EXPECT_EQ(ids(build("", -1).categories), QStringList({"recent", "all", "favorites", "40", "30", "20", "10"}));
    // A category the saved order does not know: provider order.
    settings.savedOrder = {"recent", "all", "favorites", "40", "30", "20"};
    EXPECT_EQ(ids(build("", -1).categories), ids(cat.categories));
    // The result also carries the order in use, which is what a drag starts from. Here it is the
    // provider's, since 10 is missing from the saved one.
    EXPECT_EQ(build("", -1).order, ids(cat.categories));
}

struct SortCase {
    const char* sort;
    const char* category;
    QStringList expected;
};

// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class ChannelSortTest : public ChannelListsTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(ChannelSortTest, OrdersTheChannelsOfTheCategory)
{
    const SortCase& c = GetParam();
    settings.sort = channelSortFromText(c.sort);
    // 99 matches no channel and is skipped, which leaves 6 and 3 in this order for "recent".
    settings.recentIds = {"6", "3", "99"};
    // The index is looked up in the catalogue, not in the built list. This works because no
    // search, hidden category or saved order is set, so both have the same rows.
    const auto r = build("", indexOf(cat.categories, c.category));
    EXPECT_EQ(ids(r.channels), c.expected);
}

// Sorting by name ignores case: "bravo sport" (5) comes between "Action Movies" (4) and "City
// News" (3), whereas comparing raw character codes would put it last. An empty sort text means
// provider order, like "default".
INSTANTIATE_TEST_SUITE_P(
    Sorts, ChannelSortTest,
    ::testing::Values(SortCase{"default", "all", {"1", "2", "3", "4", "5", "6", "7"}},
                      SortCase{"", "all", {"1", "2", "3", "4", "5", "6", "7"}},
                      SortCase{"a-z", "all", {"4", "5", "3", "1", "7", "2", "6"}},
                      SortCase{"z-a", "all", {"6", "2", "7", "1", "3", "5", "4"}},
                      SortCase{"a-z", "10", {"5", "1"}},
                      SortCase{"z-a", "favorites", {"2", "5"}},
                      // The recently watched list keeps the order of watching whatever the sort.
                      SortCase{"z-a", "recent", {"6", "3"}},
                      SortCase{"a-z", "recent", {"6", "3"}}));

TEST_F(ChannelListsTest, CountsFollowTheCategoryRules)
{
    // No recent ids are set here, yet "recent" counts 2: the count comes from the watched flag of
    // channels 3 and 6, not from the list of recent ids.
    const auto r = build("", -1);
    // recent: watched channels, all: every channel, favorites: liked ones.
    EXPECT_EQ(r.counts, QList<int>({2, 7, 2, 2, 2, 2, 1}));
}

// Dragged and target are ids of rows that must be visible under the given search and hidden set.
// The expected order is the full one, hidden and filtered categories included.
struct MoveCase {
    const char* name;
    QStringList hidden;
    const char* search;
    const char* dragged;
    const char* target;
    QStringList expectedOrder;
    bool landsOnDrop = true;  // false: the category is listed through one of its channels
};

class CategoryDragTest : public ChannelListsTest, public ::testing::WithParamInterface<MoveCase> {};

// Dragging maps onto the saved order by id: only the dragged category moves,
// next to the one it was dropped on, whatever is hidden or filtered out.
TEST_P(CategoryDragTest, MovesOnlyTheDraggedCategory)
{
    const MoveCase& c = GetParam();
    settings.hidden = c.hidden;
    auto r = build(c.search, 0);
    // Rows are positions in the visible list and serve only to find the direction; the move itself
    // works on ids in the full order.
    const int from = indexOf(r.categories, c.dragged);
    const int to = indexOf(r.categories, c.target);
    ASSERT_GE(from, 0);
    ASSERT_GE(to, 0);
    // A drag downwards lands after the target, one upwards before it. In "down", 10 goes from row
    // 3 to row 5 and ends up behind 30; in "up", 40 goes from row 6 to row 4 and ends up in front
    // of 20.
    const QStringList order = ChannelListBuilder::moveInOrder(r.order, c.dragged, c.target, to > from);
    EXPECT_EQ(order, c.expectedOrder);
    // Shown again, the dragged row sits where it was dropped.
    settings.savedOrder = order;
    r = build(c.search, 0);
    // In "searchByChannel" 40 comes before 10 in the saved order, but title matches are listed
    // first, so its row does not become the 0 it was dropped on.
    if (c.landsOnDrop) {
        EXPECT_EQ(indexOf(r.categories, c.dragged), to) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drags, CategoryDragTest,
    ::testing::Values(
        MoveCase{"down", {}, "", "10", "30", {"recent", "all", "favorites", "20", "30", "10", "40"}},
        MoveCase{"up", {}, "", "40", "20", {"recent", "all", "favorites", "10", "40", "20", "30"}},
        // 20 hidden: its slot stays between 10 and 30.
        MoveCase{"hidden", {"20"}, "", "40", "30", {"recent", "all", "favorites", "10", "20", "40", "30"}},
        MoveCase{"hiddenDown", {"20"}, "", "10", "30", {"recent", "all", "favorites", "20", "30", "10", "40"}},
        // Searching "s": Sports, News, Movies by title, then Adult Zone through "Night Show".
        MoveCase{"search", {}, "s", "30", "10", {"recent", "all", "favorites", "30", "10", "20", "40"}},
        MoveCase{"searchByChannel", {}, "s", "40", "10", {"recent", "all", "favorites", "40", "10", "20", "30"},
                 false}));

TEST(ChannelListsMove, UnknownIdsLeaveTheOrderAlone)
{
    const QStringList order = {"a", "b", "c"};
    EXPECT_EQ(ChannelListBuilder::moveInOrder(order, "x", "b", true), order);
    EXPECT_EQ(ChannelListBuilder::moveInOrder(order, "a", "x", true), order);
    // Dropping a category on itself changes nothing, even with the flag that asks for the place
    // after the target.
    EXPECT_EQ(ChannelListBuilder::moveInOrder(order, "a", "a", true), order);
}

TEST(ChannelListsAdult, TheThreeWordsInAnyCaseAndInsideLongerWords)
{
    // The words match as plain substrings without word boundaries, so "Adulthood Stories" counts
    // as adult, while "Sports XX" is one x short.
    const std::pair<const char*, bool> cases[] = {
        {"Adult Zone", true}, {"ADULT", true}, {"XXX Night", true}, {"late xXx", true}, {"Pornhouse Late", true},
        {"Sportporn", true},  {"Adulthood Stories", true}, {"Kids", false}, {"Sports XX", false}, {"", false},
        {"Ночь", false}};
    for (const auto& [text, adult] : cases)
        EXPECT_EQ(UtilRepository::isAdult(QString::fromUtf8(text)), adult) << text;
}
