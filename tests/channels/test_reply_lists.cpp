// The catch-up screen's browse lists, built from a small seeded catalogue:
// archive categories only, hidden ones left out, the chosen category and
// channel kept, the PIN rules, and what becomes of the programmes shown.
#include "reply/reply_list_builder.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {

// Only the fields set below vary between the seed channels; the rest keep the defaults of Values.
// The archive flag decides whether a channel can appear in the catch-up lists.
ChannelPtr channel(const char* id, const char* name, const char* category, bool archive)
{
    ChannelModel::Values v;
    v.id = QString::fromLatin1(id);
    v.name = QString::fromLatin1(name);
    v.categoryId = QString::fromLatin1(category);
    v.tvArchived = archive;
    return ChannelModel::create(v);
}

// recent, all, favorites, then Sports (10), News (20), Movies (30, no archive), Adult Zone (40),
// Late (50: its first archive channel has an adult name).
struct Seed {
    // The order matters: the table expects categories in this order once the first three and the
    // ones without archive channels are dropped, so its indices count within the shortened list.
    CategoryList categories{CategoryModel::create("recent", "Recent"), CategoryModel::create("all", "All"),
                            CategoryModel::create("favorites", "Fav"),  CategoryModel::create("10", "Sports"),
                            CategoryModel::create("20", "News"),        CategoryModel::create("30", "Movies"),
                            CategoryModel::create("40", "Adult Zone"),  CategoryModel::create("50", "Late")};
    // Channels 6 and 7 have no archive but share a category with ones that do, so News must count
    // 1 rather than 2, and Sports 2 rather than 3. Channel 4 is alone in Movies, which therefore
    // drops out entirely.
    ChannelList channels{channel("1", "Euro Goals", "10", true),    channel("2", "Bravo Sport", "10", true),
                         channel("3", "City News", "20", true),     channel("4", "Action Movies", "30", false),
                         channel("5", "Night Show", "40", true),    channel("6", "World News", "20", false),
                         channel("7", "Sport Plain", "10", false),  channel("8", "XXX Late", "50", true),
                         channel("9", "Late Talk", "50", true)};
    CategoryPtr category(const char* id) const
    {
        for (const CategoryPtr& c : categories)
            if (c->id() == id)
                return c;
        return nullptr;
    }
    // Gives null for an unknown id. The PIN test dereferences the result directly, so it may only
    // ask for ids seeded above.
    ChannelPtr find(const char* id) const
    {
        for (const ChannelPtr& c : channels)
            if (c->id() == id)
                return c;
        return nullptr;
    }
};

// Joining the ids in list order lets one string comparison check membership, order and length
// together; an empty list gives an empty string.
QString ids(const CategoryList& list)
{
    QStringList out;
    for (const CategoryPtr& c : list)
        out << c->id().toString();
    return out.join(',');
}

QString ids(const ChannelList& list)
{
    QStringList out;
    for (const ChannelPtr& c : list)
        out << c->id().toString();
    return out.join(',');
}

// Same format as the id strings, so the nth count can be read against the nth category.
QString counts(const QList<int>& list)
{
    QStringList out;
    for (int n : list)
        out << QString::number(n);
    return out.join(',');
}

using P = ReplyListBuilder::Programs;

}  // namespace

TEST(ReplyLists, Table)
{
    const Seed seed;
    struct Case {
        const char* what;
        QStringList hidden;
        CategoryPtr selected;
        QString unlocked;
        ChannelPtr shown;
        const char* categories;
        const char* counts;
        // Position in the filtered list, not in the seed; -1 when no category is left.
        int categoryIndex;
        const char* channels;
        int channelIndex;
        const char* channel;  // "" none
        // Load goes with a channel that differs from the one shown, Keep with the same channel,
        // Clear with no channel at all.
        P programs;
    };
    // The same category as a new catalogue's record (another object, the same id).
    const CategoryPtr newsAgain = CategoryModel::create("20", "News");
    // Take "a hidden chosen category": with 20 hidden, the list is 10,40,50 and the choice falls
    // back to index 0, Sports. Channel 3 is not among its channels 1,2, so channel 1 is picked and
    // its programmes are loaded. In "an adult first channel waits for the PIN", by contrast, the
    // list 8,9 is filled and index 0 is marked, yet no channel is chosen.
    const Case cases[] = {
        {"first start", {}, nullptr, {}, nullptr, "10,20,40,50", "2,1,1,2", 0, "1,2", 0, "1", P::Load},
        {"hidden ones left out", {"10", "50"}, nullptr, {}, nullptr, "20,40", "1,1", 0, "3", 0, "3", P::Load},
        {"the shown channel stays", {}, seed.category("10"), {}, seed.find("2"), "10,20,40,50", "2,1,1,2", 0, "1,2", 1,
         "2", P::Keep},
        {"the category matched by id", {}, newsAgain, {}, seed.find("3"), "10,20,40,50", "2,1,1,2", 1, "3", 0, "3",
         P::Keep},
        {"a channel no longer listed", {}, seed.category("20"), {}, seed.find("6"), "10,20,40,50", "2,1,1,2", 1, "3", 0,
         "3", P::Load},
        {"an adult category without the PIN", {}, seed.category("40"), {}, nullptr, "10,20,40,50", "2,1,1,2", 2, "", -1,
         "", P::Clear},
        {"an adult category first, without the PIN", {"10", "20", "50"}, nullptr, {}, nullptr, "40", "1", 0, "", -1, "",
         P::Clear},
        {"an adult category opened", {}, seed.category("40"), "40", nullptr, "10,20,40,50", "2,1,1,2", 2, "5", 0, "5",
         P::Load},
        {"an adult first channel waits for the PIN", {}, seed.category("50"), {}, nullptr, "10,20,40,50", "2,1,1,2", 3,
         "8,9", 0, "", P::Clear},
        {"a hidden chosen category", {"20"}, seed.category("20"), {}, seed.find("3"), "10,40,50", "2,1,2", 0, "1,2", 0,
         "1", P::Load},
        {"everything hidden", {"10", "20", "40", "50"}, seed.category("10"), {}, seed.find("1"), "", "", -1, "", -1, "",
         P::Clear},
    };
    for (const Case& c : cases) {
        // A fresh input for each case, so no selection or unlocked category carries over from the
        // case before.
        ReplyListBuilder::Input in;
        in.categories = seed.categories;
        in.channels = seed.channels;
        in.hidden = c.hidden;
        in.selectedCategory = c.selected;
        in.unlockedCategoryId = c.unlocked;
        in.channel = c.shown;
        const ReplyListBuilder::Result r = ReplyListBuilder::build(in);
        EXPECT_EQ(ids(r.categories).toStdString(), c.categories) << c.what;
        EXPECT_EQ(counts(r.counts).toStdString(), c.counts) << c.what;
        EXPECT_EQ(r.selectedCategoryIndex, c.categoryIndex) << c.what;
        // The selected category must agree with the entry at the expected index. Index -1 is
        // handled apart, since indexing the list with it would be out of range; both sides then
        // become empty strings.
        EXPECT_EQ(r.selectedCategory ? r.selectedCategory->id().toString().toStdString() : std::string(),
                  c.categoryIndex >= 0 ? ids({r.categories[c.categoryIndex]}).toStdString() : std::string())
            << c.what;
        EXPECT_EQ(ids(r.channels).toStdString(), c.channels) << c.what;
        EXPECT_EQ(r.selectedChannelIndex, c.channelIndex) << c.what;
        EXPECT_EQ(r.channel ? r.channel->id().toString().toStdString() : std::string(), c.channel) << c.what;
        // Compared as integers so that a failure prints plain numbers.
        EXPECT_EQ(int(r.programs), int(c.programs)) << c.what;
    }
}

TEST(ReplyLists, PinRuleForChannels)
{
    const Seed seed;
    // An adult name needs the PIN unless its adult category is the one opened.
    EXPECT_TRUE(ReplyListBuilder::channelNeedsPin(*seed.find("8"), seed.categories, seed.category("50"), {}));
    // "Night Show" is a plain name, so the need for a PIN comes from the channel's own category,
    // 40, even while Sports is the chosen one.
    EXPECT_TRUE(ReplyListBuilder::channelNeedsPin(*seed.find("5"), seed.categories, seed.category("10"), {}));
    // The same channel passes once category 40 is both chosen and unlocked.
    EXPECT_FALSE(ReplyListBuilder::channelNeedsPin(*seed.find("5"), seed.categories, seed.category("40"), "40"));
    EXPECT_FALSE(ReplyListBuilder::channelNeedsPin(*seed.find("1"), seed.categories, seed.category("10"), {}));
    // Sharing a category with the adult-named channel 8 does not make channel 9 need the PIN, and
    // having no chosen category is valid input.
    EXPECT_FALSE(ReplyListBuilder::channelNeedsPin(*seed.find("9"), seed.categories, nullptr, {}));
}
