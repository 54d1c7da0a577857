/*
 * Presents row numbers into a catalogue list as a Qt list model. Setting one kind of list clears
 * the other, so data() can tell channels from contents by which lookup returns a record. A changed
 * list or result goes through replace(), which resets the whole model.
 */
#include "search/search_result_model.h"

namespace nv {

void SearchResultModel::replace(ContentSearch::Rows rows)
{
    // Compared before the move empties the argument. The signal waits until the reset is over, so
    // its listeners read the new count.
    const bool countChanges = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

void SearchResultModel::setChannels(const ChannelList& list, ContentSearch::Rows rows)
{
    // Likes change inside the shared records, which leaves the list and rows equal. Only the liked
    // role is then refreshed, and the view keeps its tiles and scroll position.
    if (list == m_channels && rows == m_rows) {
        if (!m_rows.empty())
            emit dataChanged(index(0), index(count() - 1), {LikedRole});
        return;
    }
    m_channels = list;
    m_contents.clear();
    replace(std::move(rows));
}

void SearchResultModel::setContents(const ContentList& list, ContentSearch::Rows rows)
{
    if (list == m_contents && rows == m_rows)
        return;
    m_contents = list;
    m_channels.clear();
    replace(std::move(rows));
}

ChannelPtr SearchResultModel::channelAt(int i) const
{
    // The emptiness test makes this return null in a model that holds movies or series.
    if (i < 0 || i >= count() || m_channels.isEmpty())
        return nullptr;
    return m_channels.value(m_rows[size_t(i)]);
}

ContentPtr SearchResultModel::contentAt(int i) const
{
    if (i < 0 || i >= count() || m_contents.isEmpty())
        return nullptr;
    return m_contents.value(m_rows[size_t(i)]);
}

// A flat list has no children, so a valid parent has zero rows.
int SearchResultModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant SearchResultModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (const ChannelPtr c = channelAt(index.row())) {
        switch (role) {
        case IdRole: return c->id().toString();
        case Qt::DisplayRole:
        case TitleRole: return c->name().toString();
        case IconRole: return c->icon().toString();
        case LikedRole: return c->liked();
        default: return {};
        }
    }
    if (const ContentPtr c = contentAt(index.row())) {
        switch (role) {
        case IdRole: return c->id().toString();
        case Qt::DisplayRole:
        case TitleRole: return c->title().toString();
        case IconRole: return c->icon().toString();
        case LikedRole: return c->liked();
        default: return {};
        }
    }
    return {};
}

QHash<int, QByteArray> SearchResultModel::roleNames() const
{
    return {{IdRole, "itemId"}, {TitleRole, "title"}, {IconRole, "icon"}, {LikedRole, "liked"}};
}

}  // namespace nv
