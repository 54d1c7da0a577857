/*
 * Indexes the channel catalogue and derives from it the category list, the counts and the channel
 * rows to show. setCatalogue must run first: it stores the lists and builds lookups that refer to
 * channels by row number, so those lookups are valid only for the channel list they were built
 * from. build then orders the categories, narrows them by the search, removes the hidden ones,
 * settles the selected index and collects the rows of that category. Rows stay plain integers
 * until the end, when they are turned back into channel records.
 */
#include "channels/channel_list_builder.h"
#include <QSet>
#include <algorithm>
#include <numeric>

namespace nv {

// Text that is neither of the two known values gives Default, so an empty or unknown setting
// leaves the channels in catalogue order.
ChannelSort channelSortFromText(const QString& text)
{
    if (text == QLatin1String("a-z"))
        return ChannelSort::AZ;
    if (text == QLatin1String("z-a"))
        return ChannelSort::ZA;
    return ChannelSort::Default;
}

QString channelSortText(ChannelSort sort)
{
    switch (sort) {
    case ChannelSort::AZ:
        return QStringLiteral("a-z");
    case ChannelSort::ZA:
        return QStringLiteral("z-a");
    case ChannelSort::Default:
        break;
    }
    return QStringLiteral("default");
}

bool ChannelCategoryIds::isSpecial(QStringView id)
{
    return id == RECENT || id == ALL || id == FAVORITES;
}

// Only the haystack is folded here. The needle must already have gone through TitleFilter::fold,
// or a capital letter in it may never match. An empty needle matches everything.
bool ChannelListBuilder::containsFolded(QStringView haystack, QStringView foldedNeedle)
{
    return foldedNeedle.isEmpty() || TitleFilter::fold(haystack).contains(foldedNeedle);
}

void ChannelListBuilder::setCatalogue(const CategoryList& categories, const ChannelList& channels)
{
    const bool sameCategories = categories == m_categories;
    const bool sameChannels = channels == m_channels;
    if (!sameCategories) {
        m_categories = categories;
        m_categoryIndex.clear();
        m_foldedCategoryTitles.clear();
        m_categoryIndex.reserve(categories.size());
        m_foldedCategoryTitles.reserve(categories.size());
        for (qsizetype i = 0; i < categories.size(); ++i) {
            // The index and the folded titles are filled in the same loop, so a position found
            // here is also valid in m_foldedCategoryTitles and m_categories.
            m_categoryIndex.insert(categories[i]->id().toString(), i);
            m_foldedCategoryTitles.append(TitleFilter::fold(categories[i]->title().toString()));
        }
    }
    // The category lookups above do not depend on the channels, so changed categories alone do not
    // cause the channel names to be folded and sorted again.
    if (sameChannels)
        return;

    m_channels = channels;
    const auto n = uint32_t(channels.size());
    m_filter.clear();
    m_filter.reserve(n);
    m_byCategory.clear();
    m_rowOfId.clear();
    m_rowOfId.reserve(n);
    for (uint32_t row = 0; row < n; ++row) {
        const ChannelModel& c = *channels[row];
        m_filter.append(c.name().u8());
        m_byCategory[c.categoryId().toString()].push_back(row);
        m_rowOfId.insert(c.id().toString(), row);  // a later duplicate id wins; lists show the first anyway
    }
    m_filter.finish();

    // Name order once per catalogue; sorting a category is then an integer sort.
    std::vector<uint32_t> byName(n);
    std::iota(byName.begin(), byName.end(), 0u);
    // The stable sort keeps channels with equal folded names in catalogue order, which gives each
    // row a rank of its own.
    std::stable_sort(byName.begin(), byName.end(), [this](uint32_t a, uint32_t b) {
        return m_filter.foldedTitle(a).compare(m_filter.foldedTitle(b)) < 0;
    });
    // Inverts the sorted list, from position to row into row to position. For the names C, A, B,
    // byName is 1, 2, 0 and m_rank becomes 2, 0, 1: row 0 (C) stands last.
    m_rank.assign(n, 0);
    for (uint32_t pos = 0; pos < n; ++pos)
        m_rank[byName[pos]] = pos;
}

// Expects rows that are valid in m_rank. Since no two rows share a rank, the unstable std::sort
// still gives one fixed result, and ZA is the exact reverse of AZ. Default leaves the order as it
// came.
void ChannelListBuilder::sortChannels(std::vector<uint32_t>& rows, ChannelSort sort) const
{
    if (sort == ChannelSort::AZ)
        std::sort(rows.begin(), rows.end(), [this](uint32_t a, uint32_t b) { return m_rank[a] < m_rank[b]; });
    else if (sort == ChannelSort::ZA)
        std::sort(rows.begin(), rows.end(), [this](uint32_t a, uint32_t b) { return m_rank[a] > m_rank[b]; });
}

int ChannelListBuilder::countFor(const CategoryModel& category, bool titleMatches, bool searching,
                                 const std::vector<char>& matched) const
{
    const Text id = category.id();
    if (id == ChannelCategoryIds::ALL)
        return int(m_channels.size());
    if (id == ChannelCategoryIds::RECENT || id == ChannelCategoryIds::FAVORITES) {
        const bool recent = id == ChannelCategoryIds::RECENT;
        return int(std::count_if(m_channels.begin(), m_channels.end(), [recent](const ChannelPtr& c) {
            return recent ? c->watched() : c->liked();
        }));
    }
    const auto it = m_byCategory.constFind(id.toString());
    if (it == m_byCategory.cend())
        return 0;
    // A category listed because its own title matches counts all its channels. One listed only for
    // its channels counts just the matching ones: with 10 channels of which 3 match, the count is
    // 3. build applies the same rule to the rows.
    if (!searching || titleMatches)
        return int(it->size());
    return int(std::count_if(it->begin(), it->end(), [&](uint32_t row) { return matched[row] != 0; }));
}

ChannelListBuilder::Result ChannelListBuilder::build(const QString& search, int selectedCategoryIndex,
                                                     const Settings& settings)
{
    Result r;
    r.order = orderedCategoryIds(m_categories, settings.savedOrder);

    // The folded text serves the category titles and decides whether this is a search at all; text
    // that folds to nothing gives the full lists.
    const QString needle = TitleFilter::fold(search);
    const bool searching = !needle.isEmpty();
    std::vector<char> matched;  // per channel row: the name contains the search text
    const TitleFilter::Indices* hits = nullptr;
    if (searching) {
        hits = &m_filter.filter(search);
        // One flag per channel row, so that countFor and the row selection below can test a match
        // without searching the hits. Without a search it stays empty and must not be indexed.
        matched.assign(size_t(m_channels.size()), 0);
        for (uint32_t row : *hits)
            matched[row] = 1;
    }

    // Categories in the user's order; during a search the ones whose title
    // matches, then the categories of matching channels in channel order.
    QList<qsizetype> listed;
    QList<char> titleMatches;
    QSet<qsizetype> taken;
    for (const QString& id : r.order) {
        const qsizetype i = m_categoryIndex.value(id, -1);
        // An ordered id that has no entry in the index is left out of the listing but stays in
        // r.order.
        if (i < 0)
            continue;
        if (searching) {
            if (ChannelCategoryIds::isSpecial(id) || !m_foldedCategoryTitles[i].contains(needle))
                continue;
        }
        listed.append(i);
        titleMatches.append(1);
        taken.insert(i);
    }
    if (searching) {
        for (uint32_t row : *hits) {
            const qsizetype i = m_categoryIndex.value(m_channels[row]->categoryId().toString(), -1);
            // taken keeps a category from being listed twice, whether its title matched already or
            // several of its channels do. The special categories are not listed during a search.
            if (i < 0 || taken.contains(i) || ChannelCategoryIds::isSpecial(m_categories[i]->id().toString()))
                continue;
            taken.insert(i);
            listed.append(i);
            titleMatches.append(0);
        }
    }

    // Hidden categories are removed before the selected index is settled, so that index counts
    // visible rows only.
    const QSet<QString> hidden(settings.hidden.begin(), settings.hidden.end());
    for (qsizetype k = 0; k < listed.size(); ++k) {
        const CategoryPtr& c = m_categories[listed[k]];
        if (hidden.contains(c->id().toString()))
            continue;
        r.categories.append(c);
        r.counts.append(countFor(*c, titleMatches[k] != 0, searching, matched));
    }

    int sel = selectedCategoryIndex;
    // With no selection the second category is chosen outside a search, if there is one; a search
    // starts at the first. An index beyond the list, such as 7 among 4 categories, falls back to
    // 0.
    if (sel == -1)
        sel = (!searching && r.categories.size() >= 2) ? 1 : 0;
    if (sel >= r.categories.size() || sel < 0)
        sel = 0;
    r.selectedCategoryIndex = sel;

    if (m_channels.isEmpty() || r.categories.isEmpty())
        return r;

    const CategoryModel& selected = *r.categories[sel];
    const Text selId = selected.id();
    std::vector<uint32_t> rows;
    if (selId == ChannelCategoryIds::RECENT) {
        // Follows the order of the recent ids and skips those the catalogue does not hold. This
        // branch bypasses sortChannels, which would destroy that order.
        for (const QString& id : settings.recentIds) {
            const auto it = m_rowOfId.constFind(id);
            if (it != m_rowOfId.cend())
                rows.push_back(*it);
        }
    } else {
        if (selId == ChannelCategoryIds::ALL) {
            if (searching) {
                rows.assign(hits->begin(), hits->end());
            } else {
                rows.resize(size_t(m_channels.size()));
                std::iota(rows.begin(), rows.end(), 0u);
            }
        } else if (selId == ChannelCategoryIds::FAVORITES) {
            for (uint32_t row = 0; row < uint32_t(m_channels.size()); ++row) {
                if (m_channels[row]->liked())
                    rows.push_back(row);
            }
        } else {
            const auto it = m_byCategory.constFind(selId.toString());
            if (it != m_byCategory.cend()) {
                const qsizetype ci = m_categoryIndex.value(selId.toString(), -1);
                const bool titleHit = !searching || (ci >= 0 && m_foldedCategoryTitles[ci].contains(needle));
                for (uint32_t row : *it) {
                    if (titleHit || matched[row])
                        rows.push_back(row);
                }
            }
        }
        sortChannels(rows, settings.sort);
    }
    r.channels.reserve(qsizetype(rows.size()));
    for (uint32_t row : rows)
        r.channels.append(m_channels[row]);
    return r;
}

QStringList ChannelListBuilder::moveInOrder(const QStringList& order, const QString& draggedId,
                                            const QString& targetId, bool downwards)
{
    // Dropping an id on itself, or naming an id that is not in the list, changes nothing. It also
    // ensures that the indexOf below finds the target.
    if (draggedId == targetId || !order.contains(draggedId) || !order.contains(targetId))
        return order;
    QStringList out = order;
    out.removeOne(draggedId);
    // Looked up after the removal, because that can shift the target. Dragging a down onto c in a,
    // b, c, d leaves b, c, d with c at 1; inserting at 2 gives b, c, a, d. Dragging d up onto b
    // gives a, d, b, c.
    const qsizetype at = out.indexOf(targetId);
    out.insert(downwards ? at + 1 : at, draggedId);
    return out;
}

}  // namespace nv
