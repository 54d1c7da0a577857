/*
 * Feeds two flat lists to the views: categories with their item counts, and a grid of contents.
 * The grid stores no records of its own choosing but a catalogue plus row numbers into it, so a
 * tile is found by going from grid row to catalogue row to record. Both setters compare the old
 * and new lengths and announce the smallest change they can, which lets views keep the delegates
 * they already built. The data methods then read the stored lists on demand.
 */
#include "contents/content_list_models.h"
#include "views/dialogs/parental_gate.h"
#include <algorithm>
#include <cmath>

namespace nv {

void ContentCategoryListModel::setCategories(const CategoryList& categories, const QList<int>& counts)
{
    // The same categories with new counts redraw only the count role. An empty list has no last
    // row to name, so it emits nothing.
    if (categories == m_categories) {
        m_counts = counts;
        if (!m_categories.isEmpty())
            emit dataChanged(index(0), index(int(m_categories.size()) - 1), {CountRole});
        return;
    }
    // A list that narrows (a search letter typed) keeps its entries: those
    // that stay are rebound to their new categories and only the rest is
    // removed, so the entries on screen are redrawn instead of built again.
    // A list that grows (the search erased, another catalogue) is reset and
    // laid out again from its top.
    const int before = int(m_categories.size());
    const int after = int(categories.size());
    if (after > before || after == 0) {
        beginResetModel();
        m_categories = categories;
        m_counts = counts;
        endResetModel();
        emit countChanged();
        return;
    }
    // Going from 10 categories to 4 removes rows 4 to 9, then rebinds rows 0 to 3 below. With
    // equal lengths nothing is removed and countChanged stays silent.
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_categories.resize(after);
        // The counts may be shorter than the categories, and min keeps the resize from padding
        // them; data answers 0 for a missing count.
        m_counts.resize(std::min<qsizetype>(m_counts.size(), after));
        endRemoveRows();
    }
    m_categories = categories;
    m_counts = counts;
    emit dataChanged(index(0), index(after - 1));
    if (before != after)
        emit countChanged();
}

int ContentCategoryListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_categories.size());
}

QVariant ContentCategoryListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CategoryModel& c = *m_categories[index.row()];
    switch (role) {
    case IdRole:
        return c.id().toString();
    case Qt::DisplayRole:
    case TitleRole:
        return c.title().toString();
    case CountRole:
        return index.row() < m_counts.size() ? m_counts[index.row()] : 0;
    case AdultRole:
        return ParentalGate::isAdult(c.title().toString());
    case MovableRole:
        return index.row() >= FIRST_MOVABLE;
    default:
        return {};
    }
}

QHash<int, QByteArray> ContentCategoryListModel::roleNames() const
{
    return {{IdRole, "categoryId"}, {TitleRole, "title"}, {CountRole, "count"}, {AdultRole, "adult"},
            {MovableRole, "movable"}};
}

// The row numbers index into the catalogue passed with them, so the two must always be replaced as
// a pair.
void ContentGridModel::setRows(const ContentList& catalogue, std::vector<uint32_t> rows)
{
    // Rows that stay on screen are rebound to their new records (dataChanged)
    // and only the difference in length is inserted or removed: the grid
    // keeps its tiles instead of building them all again after a reset.
    const int before = int(m_rows.size());
    const int after = int(rows.size());
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_rows.resize(size_t(after));
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_rows.resize(size_t(after));  // filled below, before anything reads them
        m_catalogue = catalogue;
        // Going from 3 rows to 5 copies only rows 3 and 4 here, because views may read inserted
        // rows as soon as endInsertRows runs. Rows 0 to 2 get their new numbers below.
        std::copy(rows.begin() + before, rows.end(), m_rows.begin() + before);
        endInsertRows();
    }
    m_catalogue = catalogue;
    m_rows = std::move(rows);
    // Rows present both before and after are announced even when their numbers are unchanged, so
    // edits made in place on the records are redrawn too.
    const int shared = std::min(before, after);
    if (shared > 0)
        emit dataChanged(index(0), index(shared - 1));
    if (before != after)
        emit countChanged();
}

// Gives null for a row outside the grid, so callers must test the result.
ContentPtr ContentGridModel::at(int row) const
{
    return row >= 0 && row < int(m_rows.size()) ? m_catalogue[m_rows[size_t(row)]] : nullptr;
}

ContentList ContentGridModel::items() const
{
    ContentList out;
    out.reserve(qsizetype(m_rows.size()));
    for (uint32_t row : m_rows)
        out.append(m_catalogue[row]);
    return out;
}

int ContentGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QString ContentGridModel::ratingText(Text rating)
{
    bool ok = false;
    const double v = rating.toString().trimmed().toDouble(&ok);
    return QString::number(ok && std::isfinite(v) ? v : 0.0, 'f', 1);
}

QVariant ContentGridModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ContentModel& c = *m_catalogue[m_rows[size_t(index.row())]];
    // Clamped so that a stored progress outside 0 to 1 cannot give a negative or oversized bar.
    const double progress = std::clamp(c.progress(), 0.0, 1.0);
    switch (role) {
    case IdRole:
        return c.id().toString();
    case Qt::DisplayRole:
    case TitleRole:
        return c.title().toString();
    case IconRole:
        return c.icon().toString();
    case RatingTextRole:
        return ratingText(c.rating());
    case LikedRole:
        return c.liked();
    case WatchedRole:
        return c.watched();
    case ProgressRole:
        return progress;
    case ProgressFilledRole:
        return int(std::floor(progress * 10));
    // Both parts are rounded down on their own: progress 0.5 gives 5 and 5, while 0.75 gives 7
    // filled and 2 empty, so the sum is not always 10.
    case ProgressEmptyRole:
        return int(std::floor((1 - progress) * 10));
    default:
        return {};
    }
}

QHash<int, QByteArray> ContentGridModel::roleNames() const
{
    // Delegates bind to these names, so renaming one means changing the QML that reads it as well.
    return {{IdRole, "contentId"},
            {TitleRole, "title"},
            {IconRole, "icon"},
            {RatingTextRole, "ratingText"},
            {LikedRole, "liked"},
            {WatchedRole, "watched"},
            {ProgressRole, "progress"},
            {ProgressFilledRole, "progressFilled"},
            {ProgressEmptyRole, "progressEmpty"}};
}

}  // namespace nv
