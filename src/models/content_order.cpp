/*
 * Sorts a list of movies or series in place by the order the user chose. sortContents() picks a
 * key and a direction, and sortByKey() does the work with a stable sort, so items with equal keys
 * keep their previous order.
 */
#include "models/content_order.h"
#include <algorithm>
#include <cmath>

#include <vector>

namespace nv {

namespace {

double readNumber(Text text, bool whole)
{
    // Empty, unreadable or non-finite text counts as 0 and so sorts behind positive values in the
    // descending orders. A NaN key would break the ordering std::stable_sort relies on.
    bool ok = false;
    const QString s = text.toString().trimmed();
    const double v = whole ? double(s.toLongLong(&ok)) : s.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

// Sorts by a key computed once per item rather than once per comparison;
// titles are case-folded, which is the costly part on large lists.
template <class Key, class Less>
void sortByKey(ContentList& items, Key key, Less less)
{
    using K = decltype(key(*items.front()));
    // Pairs each key with its item's index: keys 5, 9, 5 sorted descending give the indices 1, 0,
    // 2.
    std::vector<std::pair<K, qsizetype>> keyed;
    keyed.reserve(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        keyed.emplace_back(key(*items[i]), i);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&](const auto& a, const auto& b) { return less(a.first, b.first); });
    ContentList sorted;
    sorted.reserve(items.size());
    // Each index occurs once, so no item is moved from twice.
    for (const auto& k : keyed)
        sorted.append(std::move(items[k.second]));
    items = std::move(sorted);
}

}  // namespace

ContentOrder contentOrderFromIndex(int index)
{
    return index >= 0 && index < kContentOrderCount ? ContentOrder(index) : ContentOrder::Added;
}

void sortContents(ContentList& items, ContentOrder order)
{
    if (items.size() < 2)
        return;
    auto folded = [](const ContentModel& c) { return c.title().toString().toCaseFolded(); };
    switch (order) {
    // Number means the order the list came in.
    case ContentOrder::Number:
        return;
    case ContentOrder::Added:
        return sortByKey(items, [](const ContentModel& c) { return readNumber(c.added(), true); }, std::greater<>());
    case ContentOrder::Rating:
        return sortByKey(items, [](const ContentModel& c) { return readNumber(c.rating(), false); }, std::greater<>());
    case ContentOrder::TitleAscending:
        return sortByKey(items, folded, std::less<>());
    case ContentOrder::TitleDescending:
        return sortByKey(items, folded, std::greater<>());
    }
}

}  // namespace nv
