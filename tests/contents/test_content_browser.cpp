// What the movies and series browser lists: category order, search with
// stand-in categories, hidden categories, the default selection, the special
// categories, the five sort orders and the latest resumed item first.
#include "blocs/content/content_browser.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {

// One catalogue row in short form. The dates and ratings are text, so a row can hold an unreadable
// one such as "oops" or "n/a". The three trailing fields decide the special categories: liked puts
// an item in favourites, watched in recent, and a progress above 0 in continue-watching.
struct Item {
    const char* id;
    const char* category;
    const char* title;
    const char* added;
    const char* rating;
    bool liked = false;
    bool watched = false;
    double progress = 0;
};

ContentList makeItems(std::initializer_list<Item> items)
{
    ContentList out;
    for (const auto& i : items) {
        ContentModel::Values v;
        v.id = QString::fromUtf8(i.id);
        v.categoryId = QString::fromUtf8(i.category);
        v.title = QString::fromUtf8(i.title);
        v.added = QString::fromUtf8(i.added);
        v.rating = QString::fromUtf8(i.rating);
        v.liked = i.liked;
        v.watched = i.watched;
        v.progress = i.progress;
        out.append(ContentModel::create(v));
    }
    return out;
}

CategoryList makeCategories(std::initializer_list<std::pair<const char*, const char*>> cats)
{
    CategoryList out;
    for (const auto& [id, title] : cats)
        out.append(CategoryModel::create(QString::fromUtf8(id), QString::fromUtf8(title)));
    return out;
}

// Joined into one string, so that a single comparison checks both which categories are listed and
// their order.
QString ids(const CategoryList& list)
{
    QStringList out;
    for (const auto& c : list)
        out << c->id().toString();
    return out.join(',');
}

// The result is resolved against a list handed in by the caller. The tests pass the list last
// given to setCatalogue, so that the result and the list belong together.
QString itemIds(const ContentBrowser::Result& r, const ContentList& items)
{
    QStringList out;
    for (const auto& c : r.itemsOf(items))
        out << c->id().toString();
    return out.join(',');
}

// Special categories first, as the catalogue publishes them ("recent" is the
// series' own, here too so that every special category is covered).
const CategoryList kCategories = makeCategories({{"continue-watching", "Resume to Watch"},
                                                 {"all", "ALL"},
                                                 {"favorites", "Favorites"},
                                                 {"recent", "Recently Viewed"},
                                                 {"10", "Action"},
                                                 {"20", "Star Wars Saga"},
                                                 {"30", "Adult XXX"},
                                                 {"40", "Drama"}});

const ContentList kItems = makeItems({
    {"m1", "10", "Die Hard", "300", "7.5", false, true, 0.0},
    {"m2", "20", "A New Hope", "100", "8.6", true, false, 0.3},
    {"m3", "40", "Starship Troopers", "500", "", false, true, 0.45},
    {"m4", "99", "Star Trek", "200", "n/a", false, false, 0.0},
    {"m5", "30", "Night Shift", "400", "6", true, false, 0.8},
    {"m6", "20", "The Empire Strikes Back", "oops", "8.7", false, true, 0.0},
});

}  // namespace

// The table of derivations over one catalogue: what is listed for each input.
TEST(ContentBrowser, DerivesTheListsFromTheInput)
{
    // The selected index counts positions in the list as derived, after hiding and searching: with
    // "20" and "recent" hidden, index 4 is category 30 and lists m5. An input of -1 means no
    // choice yet and gives index 1 in the full list, 0 among search results and -1 when nothing is
    // listed. An index past the end, such as 9 with eight categories, falls back to 0. The latest
    // resumed item moves to the front only if the category holds it: m1 has no progress, so naming
    // it leaves continue-watching as it was.
    const struct Case {
        const char* name;
        const char* search;
        int selected;
        int order;
        QStringList hidden;
        const char* latest;
        const char* categories;
        int selectedIndex;
        const char* items;
    } cases[] = {
        {"opens on all", "", -1, 0, {}, "", "continue-watching,all,favorites,recent,10,20,30,40", 1, "m3,m5,m1,m4,m2,m6"},
        {"all, source order", "", 1, 1, {}, "", "continue-watching,all,favorites,recent,10,20,30,40", 1, "m1,m2,m3,m4,m5,m6"},
        // Unreadable ratings and dates count as 0.
        {"all, by rating", "", 1, 2, {}, "", "continue-watching,all,favorites,recent,10,20,30,40", 1, "m6,m2,m1,m5,m3,m4"},
        {"all, A-Z", "", 1, 3, {}, "", "continue-watching,all,favorites,recent,10,20,30,40", 1, "m2,m1,m5,m4,m3,m6"},
        {"all, Z-A", "", 1, 4, {}, "", "continue-watching,all,favorites,recent,10,20,30,40", 1, "m6,m3,m4,m5,m1,m2"},
        // By rating m2 would lead; the latest resumed comes first.
        {"latest resume first", "", 0, 2, {}, "m3", "continue-watching,all,favorites,recent,10,20,30,40", 0, "m3,m2,m5"},
        {"latest resume absent", "", 0, 2, {}, "m1", "continue-watching,all,favorites,recent,10,20,30,40", 0, "m2,m5,m3"},
        {"recent, latest first", "", 3, 1, {}, "m6", "continue-watching,all,favorites,recent,10,20,30,40", 3, "m6,m1,m3"},
        {"favourites never reorder", "", 2, 1, {}, "m5", "continue-watching,all,favorites,recent,10,20,30,40", 2, "m2,m5"},
        {"one category", "", 5, 3, {}, "", "continue-watching,all,favorites,recent,10,20,30,40", 5, "m2,m6"},
        {"hidden categories are gone", "", 4, 0, {"20", "recent"}, "", "continue-watching,all,favorites,10,30,40", 4,
         "m5"},
        {"kept index beyond the end", "", 9, 1, {}, "", "continue-watching,all,favorites,recent,10,20,30,40", 0, "m2,m3,m5"},
        // "star": Star Wars Saga by its title; Drama and Unknown-99 for Starship and Star Trek.
        {"search brings item categories", "star", -1, 1, {}, "", "20,40,99", 0, "m2,m6"},
        {"search in an item's category", "star", 1, 1, {}, "", "20,40,99", 1, "m3"},
        {"search stand-in category", "star", 2, 1, {}, "", "20,40,99", 2, "m4"},
        {"search keeps continue-watching by its title", "resume", -1, 1, {}, "", "continue-watching", 0, ""},
        {"search is case-blind", "NIGHT", -1, 1, {}, "", "30", 0, "m5"},
        {"search with a hidden match", "star", -1, 1, {"20"}, "", "40,99", 0, "m3"},
        {"search without a match", "zzz", -1, 0, {}, "", "", -1, ""},
    };
    // One browser serves all rows, so each result must follow from its own input alone; a search
    // or selection left over from the row before would break the next one.
    ContentBrowser browser;
    browser.setCatalogue(kCategories, kItems);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContentBrowser::Input in;
        in.search = QString::fromUtf8(c.search);
        in.selectedIndex = c.selected;
        // The table holds the order as a number from 0 to 4: newest first, source order, rating,
        // A-Z and Z-A.
        in.order = contentOrderFromIndex(c.order);
        in.hidden = c.hidden;
        in.latestResumeId = QString::fromUtf8(c.latest);
        const auto r = browser.derive(in);
        EXPECT_EQ(ids(r.categories), QString::fromUtf8(c.categories));
        EXPECT_EQ(r.selectedIndex, c.selectedIndex);
        EXPECT_EQ(itemIds(r, kItems), QString::fromUtf8(c.items));
    }
}

TEST(ContentBrowser, StandInCategoryIsTitledUnknownAndCountsItsMatches)
{
    ContentBrowser browser;
    browser.setCatalogue(kCategories, kItems);
    ContentBrowser::Input in;
    in.search = QStringLiteral("star");
    const auto r = browser.derive(in);
    // This has to stop the test on failure, since the next lines read the entry at index 2.
    ASSERT_EQ(r.categories.size(), 3);
    EXPECT_EQ(r.categories[2]->title().toString(), QStringLiteral("Unknown-99"));
    // Star Wars Saga matches by title (all its items); Drama only by Starship.
    EXPECT_EQ(r.counts, (QList<int>{2, 1, 1}));
    // The stand-in stays the same record from one derivation to the next.
    EXPECT_EQ(browser.derive(in).categories[2], r.categories[2]);
}

// Resumed are m2, m3 and m5; liked are m2 and m5; watched are m1, m3 and m6. The four ordinary
// categories add up to 5 and not 6, because m4's category is not listed without a search and m4
// counts only under "all".
TEST(ContentBrowser, CategoryEntriesCount)
{
    ContentBrowser browser;
    browser.setCatalogue(kCategories, kItems);
    const auto r = browser.derive({});
    // continue-watching (progress), all, favourites (liked), recent (watched), then own items.
    EXPECT_EQ(r.counts, (QList<int>{3, 6, 2, 3, 1, 2, 1, 1}));
}

// The saved ids must be the same set as the current ones once repeats are dropped. "4,5,4,3" has
// four entries for three categories but shrinks to "4,5,3", the first place of each id winning,
// and is accepted; comparing lengths before that would reject it.
TEST(ContentBrowser, SavedCategoryOrderAppliesOnlyToTheSameIds)
{
    const CategoryList cats = makeCategories({{"3", "C"}, {"4", "D"}, {"5", "E"}});
    const ContentList items = makeItems({{"a", "3", "x", "1", "1"}, {"b", "4", "y", "1", "1"}, {"c", "5", "z", "1", "1"}});
    const struct {
        QStringList saved;
        const char* expected;
    } cases[] = {
        {{"5", "3", "4"}, "5,3,4"},
        {{"5", "3"}, "3,4,5"},            // lacks one current id: ignored
        {{"5", "3", "4", "6"}, "3,4,5"},  // holds one more
        {{"4", "5", "4", "3"}, "4,5,3"},  // repeats aside
        {{}, "3,4,5"},
    };
    ContentBrowser browser;
    browser.setCatalogue(cats, items);
    for (const auto& c : cases) {
        ContentBrowser::Input in;
        in.savedOrder = c.saved;
        const auto r = browser.derive(in);
        EXPECT_EQ(ids(r.categories), QString::fromUtf8(c.expected)) << c.saved.join(',').toStdString();
        // The result also reports the order in force. When the saved one is ignored, that is the
        // catalogue's order and not the rejected list.
        EXPECT_EQ(r.order.join(','), QString::fromUtf8(c.expected));
    }
}

// Only the first element of the comma-separated list counts. For a movie the id ends at the dash,
// so "7-0.46" gives "7"; for a series it ends at the colon, so "S1:99-0.50" gives "S1". A trailing
// comma does no harm.
TEST(ContentBrowser, LatestResumeIdFromTheStoredList)
{
    const struct {
        ContentsType type;
        const char* stored;
        const char* expected;
    } cases[] = {
        {ContentsType::movie, "7-0.46,3-0.20", "7"},
        {ContentsType::movie, "", ""},
        {ContentsType::movie, ",7-0.46", ""},  // an empty first element: no latest
        {ContentsType::series, "S1:99-0.50,S2:4-0.10", "S1"},
        {ContentsType::series, "12:5-0.25,", "12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContentBrowser::latestResumeId(c.type, QString::fromUtf8(c.stored)), QString::fromUtf8(c.expected))
            << c.stored;
}

// The dragged id ends up at the index the target had before the move. Dragging "a" from 3 onto "c"
// at 5 puts it at 5, behind "c", while dragging "d" from 6 onto "b" at 4 puts it at 4, ahead of
// "b". A drop onto itself or an unknown dragged id leaves the order alone.
TEST(ContentBrowser, DraggedCategoryTakesTheTargetsPlace)
{
    const QStringList order{"all", "recent", "favorites", "a", "b", "c", "d"};
    const struct {
        const char* dragged;
        const char* target;
        const char* expected;
    } cases[] = {
        {"a", "c", "all,recent,favorites,b,c,a,d"},
        {"d", "b", "all,recent,favorites,a,d,b,c"},
        {"b", "b", "all,recent,favorites,a,b,c,d"},
        {"x", "b", "all,recent,favorites,a,b,c,d"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContentBrowser::moveInOrder(order, c.dragged, c.target).join(','), QString::fromUtf8(c.expected));
}

// The lists hold shared records, so a flag set through kItems is also seen through the copy. Each
// change is followed by setCatalogue before the next derivation, whether the list handed over is
// new or the same one.
TEST(ContentBrowser, SameRecordsInNewListsKeepTheIndexAndFollowFlags)
{
    ContentBrowser browser;
    browser.setCatalogue(kCategories, kItems);
    ContentBrowser::Input in;
    in.selectedIndex = 2;  // favourites
    // Source order makes the outcome easy to foresee: m1 is the first row, so it must appear in
    // front of the others as soon as it qualifies.
    in.order = ContentOrder::Number;
    EXPECT_EQ(itemIds(browser.derive(in), kItems), QStringLiteral("m2,m5"));
    kItems[0]->setLiked(true);
    const ContentList copy = kItems;  // as a state holder publishes after a like
    browser.setCatalogue(kCategories, copy);
    EXPECT_EQ(itemIds(browser.derive(in), copy), QStringLiteral("m1,m2,m5"));
    // A change in place, handed over in the very same list, is seen too.
    kItems[0]->setLiked(false);
    browser.setCatalogue(kCategories, copy);
    EXPECT_EQ(itemIds(browser.derive(in), copy), QStringLiteral("m2,m5"));
    in.selectedIndex = 0;  // continue watching
    // Taken before the change, so the later check shows that m1 joins at the front while the rest
    // stay as they were.
    const QString resumed = itemIds(browser.derive(in), copy);
    kItems[0]->setProgress(0.5);
    browser.setCatalogue(kCategories, copy);
    EXPECT_EQ(itemIds(browser.derive(in), copy), QStringLiteral("m1,") + resumed);
    // Puts the shared record back, as the like was undone above. Left at 0.5, m1 would raise the
    // continue-watching count from 3 to 4 in any test that runs afterwards.
    kItems[0]->setProgress(0.0);
}
