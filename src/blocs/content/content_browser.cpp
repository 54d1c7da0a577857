/*
 * Turns a catalogue of categories and items into what a browser screen lists, working on row
 * numbers into the item list instead of copies of the records. setCatalogue does the expensive
 * work: it groups rows by category, folds category titles, feeds the title filter, reads the flags
 * and sorts the whole list once per order. derive then picks categories, counts them and walks one
 * of those prepared orders, so it depends on setCatalogue having run for the current lists. The
 * rows it returns mean something only together with the item list they were derived from, which
 * itemsOf uses to turn them back into records.
 */
#include "blocs/content/content_browser.h"
#include <QSet>
#include <algorithm>
#include <numeric>

namespace nv {

bool ContentCategoryIds::isSpecial(QStringView id)
{
    return id == ALL || id == RECENT || id == CONTINUE || id == FAVORITES;
}

// Looks each row up by position without a range check of its own, so `items` must be the list this
// result was derived from. After setCatalogue with a different list, an older result has to be
// derived again.
ContentList ContentBrowser::Result::itemsOf(const ContentList& items) const
{
    ContentList out;
    out.reserve(qsizetype(rows.size()));
    for (uint32_t row : rows)
        out.append(items[row]);
    return out;
}

void ContentBrowser::setCatalogue(const CategoryList& categories, const ContentList& items)
{
    if (categories != m_categories) {
        m_categories = categories;
        m_categoryIndex.clear();
        m_foldedCategoryTitles.clear();
        m_categoryIndex.reserve(categories.size());
        m_foldedCategoryTitles.reserve(categories.size());
        for (qsizetype i = 0; i < categories.size(); ++i) {
            const QString id = categories[i]->id().toString();
            // With duplicate ids the first category wins; a plain insert would let a later one
            // replace it.
            if (!m_categoryIndex.contains(id))
                m_categoryIndex.insert(id, i);
            // Runs parallel to m_categories, duplicates included, so one index serves both lists.
            m_foldedCategoryTitles.append(TitleFilter::fold(categories[i]->title().toString()));
        }
    }
    // Liking or resuming publishes new lists of the same records: only their flags to read.
    if (items == m_items) {
        if (ContentModel::flagsRevision() != m_flagsRevision)
            readFlags();
        return;
    }

    // Everything below, readFlags and rowsInOrder included, reads m_items, so the new list has to
    // be in place first.
    m_items = items;
    const auto n = uint32_t(items.size());
    m_filter.clear();
    m_filter.reserve(n);
    m_byCategory.clear();
    m_rowOfId.clear();
    m_rowOfId.reserve(n);
    m_rowSlot.clear();
    m_rowSlot.reserve(n);
    m_slotIds.clear();
    m_slotOf.clear();
    for (uint32_t row = 0; row < n; ++row) {
        const ContentModel& c = *items[row];
        // Titles go in by row order, which is why the indices a search returns can be used
        // directly as item rows.
        m_filter.append(c.title().u8());
        const QString categoryId = c.categoryId().toString();
        m_byCategory[categoryId].push_back(row);
        // Distinct category ids get consecutive slot numbers in order of first appearance: items
        // in categories "a", "b", "a" give the slots 0, 1, 0. derive can then remember visited
        // categories in a flat array instead of hashing an id for every hit.
        auto slot = m_slotOf.constFind(categoryId);
        if (slot == m_slotOf.cend()) {
            slot = m_slotOf.insert(categoryId, uint32_t(m_slotIds.size()));
            m_slotIds.append(categoryId);
        }
        m_rowSlot.push_back(*slot);
        const QString id = c.id().toString();
        if (!m_rowOfId.contains(id))
            m_rowOfId.insert(id, row);
    }
    m_filter.finish();
    readFlags();
    // Must happen before the orders are requested: rowsInOrder returns a ready order unchanged,
    // and rows of the previous list could point past the end of the new one.
    for (bool& ready : m_inOrderReady)
        ready = false;
    // Every order up front, so that choosing one later costs no sorting.
    for (int o = 0; o < kContentOrderCount; ++o)
        rowsInOrder(ContentOrder(o));
}

void ContentBrowser::readFlags()
{
    m_flagsRevision = ContentModel::flagsRevision();
    m_flags.assign(size_t(m_items.size()), 0);
    m_likedCount = m_watchedCount = m_resumedCount = 0;
    for (size_t row = 0; row < m_flags.size(); ++row) {
        const ContentModel& c = *m_items[qsizetype(row)];
        // A liked, unwatched item with progress above 0 gets 1 + 4 = 5.
        const unsigned char f = (c.liked() ? kLiked : 0) | (c.watched() ? kWatched : 0) | (c.progress() > 0 ? kResumed : 0);
        m_flags[row] = f;
        m_likedCount += (f & kLiked) ? 1 : 0;
        m_watchedCount += (f & kWatched) ? 1 : 0;
        m_resumedCount += (f & kResumed) ? 1 : 0;
    }
}

// Returns the prepared order, or builds it from m_items when its ready flag is down. derive and
// collectInOrder read m_inOrder directly and don't build anything, so they rely on setCatalogue
// having called this for every order.
const std::vector<uint32_t>& ContentBrowser::rowsInOrder(ContentOrder order)
{
    const int o = int(order);
    if (m_inOrderReady[o])
        return m_inOrder[o];
    std::vector<uint32_t>& rows = m_inOrder[o];
    const auto n = uint32_t(m_items.size());
    if (order == ContentOrder::Number) {
        rows.resize(n);
        std::iota(rows.begin(), rows.end(), 0u);
    } else {
        // The shared sort rules decide; the records' own addresses lead back to their rows.
        ContentList sorted = m_items;
        // Sorts a copy, because the row numbers held everywhere else refer to positions in
        // m_items.
        sortContents(sorted, order);
        QHash<const ContentModel*, uint32_t> rowOf;
        rowOf.reserve(n);
        for (uint32_t row = 0; row < n; ++row)
            rowOf.insert(m_items[row].get(), row);
        rows.clear();
        rows.reserve(n);
        for (const ContentPtr& c : sorted)
            rows.push_back(rowOf.value(c.get()));
    }
    m_inOrderReady[o] = true;
    return rows;
}

// `marked` must be the exact number of set marks: it ends the walk once the last marked row is
// found. Too small a value would cut the result short; with 0 nothing is collected.
void ContentBrowser::collectInOrder(const std::vector<char>& mark, qsizetype marked, ContentOrder order,
                                    std::vector<uint32_t>& out) const
{
    out.clear();
    out.reserve(size_t(marked));
    for (uint32_t row : m_inOrder[int(order)]) {
        if (mark[row]) {
            out.push_back(row);
            if (qsizetype(out.size()) == marked)
                break;
        }
    }
}

CategoryPtr ContentBrowser::unknownCategory(const QString& id)
{
    auto it = m_unknown.constFind(id);
    if (it != m_unknown.cend())
        return *it;
    CategoryPtr c = CategoryModel::create(id, QStringLiteral("Unknown-") + id);
    m_unknown.insert(id, c);
    return c;
}

ContentBrowser::Result ContentBrowser::derive(const Input& input)
{
    Result r;
    r.order = orderedCategoryIds(m_categories, input.savedOrder);

    const QString needle = TitleFilter::fold(input.search);
    // Judged after folding, so a text that folds to nothing counts as no search.
    const bool searching = !needle.isEmpty();
    const auto n = uint32_t(m_items.size());
    std::vector<char> matched;  // per item row: the title contains the search text
    // Stays null without a search; each use below sits behind `searching`.
    const TitleFilter::Indices* hits = nullptr;
    if (searching) {
        hits = &m_filter.filter(input.search);
        matched.assign(n, 0);
        for (uint32_t row : *hits)
            matched[row] = 1;
    }

    // Categories in the user's order; during a search those whose title
    // matches (not "all", "recent", "favorites"), then the categories of the
    // matching items in item order.
    CategoryList listed;
    QList<char> titleMatches;
    QSet<QString> taken;
    for (const QString& id : r.order) {
        // The saved order may name ids without a catalogue category; those are skipped.
        const qsizetype i = m_categoryIndex.value(id, -1);
        if (i < 0)
            continue;
        if (searching) {
            if (id == ContentCategoryIds::ALL || id == ContentCategoryIds::RECENT || id == ContentCategoryIds::FAVORITES
                || !m_foldedCategoryTitles[i].contains(needle))
                continue;
        }
        listed.append(m_categories[i]);
        titleMatches.append(1);
        taken.insert(id);
    }
    if (searching) {
        // Categories already listed by title start out as taken, so their hits don't list them a
        // second time. A category without items has no slot and needs no mark.
        std::vector<char> slotTaken(size_t(m_slotIds.size()), 0);
        for (const QString& id : std::as_const(taken)) {
            const auto slot = m_slotOf.constFind(id);
            if (slot != m_slotOf.cend())
                slotTaken[*slot] = 1;
        }
        for (uint32_t row : *hits) {
            const uint32_t slot = m_rowSlot[row];
            if (slotTaken[slot])
                continue;
            slotTaken[slot] = 1;
            const QString& cid = m_slotIds[slot];
            const qsizetype i = m_categoryIndex.value(cid, -1);
            listed.append(i >= 0 ? m_categories[i] : unknownCategory(cid));
            titleMatches.append(0);
        }
    }

    // Applied after the search part, so a hidden category stays out even when a matching item
    // would bring it in.
    const QSet<QString> hidden(input.hidden.begin(), input.hidden.end());
    QList<char> listedTitleMatches;
    for (qsizetype k = 0; k < listed.size(); ++k) {
        if (hidden.contains(listed[k]->id().toString()))
            continue;
        r.categories.append(listed[k]);
        listedTitleMatches.append(titleMatches[k]);
    }

    // Counts of the category entries: special ones over the whole list, the
    // others over their own items, narrowed by the search unless the title matches.
    for (qsizetype k = 0; k < r.categories.size(); ++k) {
        const Text id = r.categories[k]->id();
        int count = 0;
        if (id == ContentCategoryIds::ALL) {
            count = int(n);
        } else if (id == ContentCategoryIds::RECENT) {
            count = m_watchedCount;
        } else if (id == ContentCategoryIds::CONTINUE) {
            count = m_resumedCount;
        } else if (id == ContentCategoryIds::FAVORITES) {
            count = m_likedCount;
        } else {
            const auto it = m_byCategory.constFind(id.toString());
            if (it != m_byCategory.cend()) {
                const qsizetype ci = m_categoryIndex.value(id.toString(), -1);
                const bool titleHit = !searching
                                      || (ci >= 0 && m_categories[ci] == r.categories[k]
                                              ? m_foldedCategoryTitles[ci].contains(needle)
                                              : TitleFilter::fold(r.categories[k]->title().toString()).contains(needle));
                count = titleHit ? int(it->size())
                                 : int(std::count_if(it->begin(), it->end(), [&](uint32_t row) { return matched[row]; }));
            }
        }
        r.counts.append(count);
    }

    // selectedIndex stays -1 and rows stays empty.
    if (r.categories.isEmpty())
        return r;
    int sel = input.selectedIndex;
    // With no choice yet, the second category is selected if there is one; during a search the
    // first, where the narrowed list begins.
    if (sel < 0)
        sel = !searching && r.categories.size() >= 2 ? 1 : 0;
    // An index kept from a longer list, such as 7 when 3 categories remain, falls back to the
    // first.
    if (sel >= r.categories.size())
        sel = 0;
    r.selectedIndex = sel;
    if (n == 0)
        return r;

    // The selected category's items: a mark per row, then the marked rows
    // picked from the whole list in the chosen order (one pass, no sorting).
    const CategoryModel& selected = *r.categories[sel];
    const Text selId = selected.id();
    std::vector<char> mark;
    qsizetype marked = 0;
    // Adds to `marked` without resetting it, so it may run only once per derivation.
    auto markWhere = [&](unsigned char flag) {
        mark.assign(n, 0);
        for (uint32_t row = 0; row < n; ++row) {
            if ((!searching || matched[row]) && (m_flags[row] & flag)) {
                mark[row] = 1;
                ++marked;
            }
        }
    };
    const ContentOrder order = input.order;
    if (selId == ContentCategoryIds::ALL) {
        if (!searching) {
            r.rows = m_inOrder[int(order)];
        } else {
            mark = matched;
            marked = qsizetype(hits->size());
            collectInOrder(mark, marked, order, r.rows);
        }
    } else if (selId == ContentCategoryIds::CONTINUE || selId == ContentCategoryIds::RECENT
               || selId == ContentCategoryIds::FAVORITES) {
        markWhere(selId == ContentCategoryIds::CONTINUE ? kResumed
                  : selId == ContentCategoryIds::RECENT ? kWatched
                                                         : kLiked);
        collectInOrder(mark, marked, order, r.rows);
    } else {
        const auto it = m_byCategory.constFind(selId.toString());
        if (it != m_byCategory.cend()) {
            // The same rule as for the count above, so the entry's number agrees with the rows
            // listed.
            const bool titleHit = !searching || TitleFilter::fold(selected.title().toString()).contains(needle);
            mark.assign(n, 0);
            for (uint32_t row : *it) {
                if (titleHit || matched[row]) {
                    mark[row] = 1;
                    ++marked;
                }
            }
            collectInOrder(mark, marked, order, r.rows);
        }
    }

    // The latest resumed item first in "continue-watching" and "recent".
    if (!input.latestResumeId.isEmpty()
        && (selId == ContentCategoryIds::CONTINUE || selId == ContentCategoryIds::RECENT)) {
        const auto it = std::find_if(r.rows.begin(), r.rows.end(),
                                     [&](uint32_t row) { return m_items[row]->id() == input.latestResumeId; });
        // Moves one row to the front and keeps the others in order: 4, 9, 2, 7 with the match at 2
        // becomes 2, 4, 9, 7. If the search filtered the item out, nothing moves.
        if (it != r.rows.end())
            std::rotate(r.rows.begin(), it, it + 1);
    }
    return r;
}

// For series, "812:3-40,77:1-5" is cut to "812:3-40", then "812:3", then "812"; for movies,
// "55-40,77-5" gives "55".
QString ContentBrowser::latestResumeId(ContentsType type, const QString& storedResumeList)
{
    const QString first = storedResumeList.section(QLatin1Char(','), 0, 0);
    QString id = first.section(QLatin1Char('-'), 0, 0);
    if (type == ContentsType::series)
        id = id.section(QLatin1Char(':'), 0, 0);
    return id;
}

QStringList ContentBrowser::moveInOrder(const QStringList& order, const QString& draggedId, const QString& targetId)
{
    const qsizetype from = order.indexOf(draggedId);
    const qsizetype to = order.indexOf(targetId);
    if (from < 0 || to < 0 || from == to)
        return order;
    QStringList out = order;
    // In a, b, c, d, dropping a on c gives b, c, a, d, and dropping d on b gives a, d, b, c: the
    // dragged id lands after the target when moving down and before it when moving up.
    out.move(from, to);
    return out;
}

}  // namespace nv
