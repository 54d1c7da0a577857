/*
 * Holds the programme search results as a flat, read-only list for the view, replaced as a whole
 * by each differing set of items.
 */
#include "search/programme_result_model.h"

namespace nv {

void ProgrammeResultModel::setItems(QList<Item> items)
{
    // An equal list causes no reset, so attached views keep their state.
    if (items == m_items)
        return;
    // Compared before the move below, which replaces the old list and its size.
    const bool countChanges = items.size() != m_items.size();
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
    // Sent after the reset has ended, so that a listener reading the count gets the new one.
    if (countChanges)
        emit countChanged();
}

QString ProgrammeResultModel::channelIdAt(int index) const
{
    // An index outside the list, such as -1 for no selection, gives an empty string.
    return index >= 0 && index < m_items.size() ? m_items.at(index).programme.channelId : QString();
}

int ProgrammeResultModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant ProgrammeResultModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Item& item = m_items.at(index.row());
    switch (role) {
    case IdRole: return QString::number(item.programme.id);
    case Qt::DisplayRole:
    case TitleRole: return item.programme.title;
    case ChannelIdRole: return item.programme.channelId;
    case ChannelNameRole: return item.channelName;
    case IconRole: return item.icon;
    case TimeRole: return item.time;
    case OnAirRole: return item.onAir;
    default: return {};
    }
}

QHash<int, QByteArray> ProgrammeResultModel::roleNames() const
{
    return {{IdRole, "itemId"},           {TitleRole, "title"}, {ChannelIdRole, "channelId"},
            {ChannelNameRole, "channelName"}, {IconRole, "icon"},   {TimeRole, "time"},
            {OnAirRole, "onAir"}};
}

}  // namespace nv
