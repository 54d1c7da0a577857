// Sort orders of movie and series lists.
#include "models/content_order.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {

struct Item {
    const char* id;
    const char* title;
    const char* added;
    const char* rating;
};

ContentList make(std::initializer_list<Item> items)
{
    ContentList out;
    for (const auto& i : items) {
        ContentModel::Values v;
        v.id = QString::fromUtf8(i.id);
        v.title = QString::fromUtf8(i.title);
        v.added = QString::fromUtf8(i.added);
        v.rating = QString::fromUtf8(i.rating);
        out.append(ContentModel::create(v));
    }
    return out;
}

QString ids(const ContentList& list)
{
    QStringList out;
    for (const auto& c : list)
        out << c->id().toString();
    return out.join(',');
}

}  // namespace

TEST(ContentOrder, OrdersTheListAsTheMenuSays)
{
    // Unreadable added and rating values count as 0; ties keep the source order.
    const auto source = make({
        {"a", "beta", "200", "7.5"},
        {"b", "Alpha", "oops", ""},
        {"c", "Émile", "1700000000", "n/a"},
        {"d", "alpha", "200", "9"},
        {"e", "Яблоко", "", "-1"},
    });
    const struct {
        int index;
        const char* expected;
    } cases[] = {
        {0, "c,a,d,b,e"},  // newest first; "oops" and "" are 0, kept in source order
        {1, "a,b,c,d,e"},  // the source order
        {2, "d,a,b,c,e"},  // highest first; "" and "n/a" are 0, ahead of -1
        {3, "b,d,a,c,e"},  // ignoring case; equal "alpha"s keep the source order
        {4, "e,c,a,b,d"},
        {7, "c,a,d,b,e"},  // outside the menu: the starting order
        {-1, "c,a,d,b,e"},
    };
    for (const auto& c : cases) {
        auto list = source;
        sortContents(list, contentOrderFromIndex(c.index));
        EXPECT_EQ(ids(list), QString::fromUtf8(c.expected)) << "order " << c.index;
    }
}

