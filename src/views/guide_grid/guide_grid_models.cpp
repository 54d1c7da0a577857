/*
 * Turns the grid's channel rows and programme cells into values that QML delegates read by name.
 * For both models, roleNames() ties each role number to a QML name, and data() answers that number
 * from one field of the item at the index. A new role therefore needs both a case and a name.
 */
#include "guide_grid/guide_grid_models.h"

namespace nv {

QVariant GuideGridRowsModel::data(const QModelIndex& index, int role) const
{
    // Rejects an invalid index, a row past the end or an index with a parent, since the subscript
    // below has no bounds check of its own.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const GuideGridRow& r = m_items[size_t(index.row())];
    switch (role) {
    case SlotRole: return r.slot;
    case RowRole: return r.row;
    case NumberRole: return r.number;
    case ChannelIdRole: return r.channelId;
    case NameRole: return r.name;
    case IconRole: return r.icon;
    case LockedRole: return r.locked;
    case ArchivedRole: return r.archived;
    case CurrentRole: return r.current;
    case FocusedRole: return r.focused;
    // An unknown role yields an invalid QVariant, which QML sees as undefined.
    default: return {};
    }
}

QHash<int, QByteArray> GuideGridRowsModel::roleNames() const
{
    return {{SlotRole, "slot"},         {RowRole, "row"},         {NumberRole, "number"},
            {ChannelIdRole, "channelId"}, {NameRole, "name"},       {IconRole, "icon"},
            {LockedRole, "locked"},     {ArchivedRole, "archived"}, {CurrentRole, "current"},
            {FocusedRole, "focused"}};
}

QVariant GuideGridCellsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // The list is flat: index.row() counts cells, not channels, so a delegate needs the slot role
    // to tell which channel row its cell belongs to.
    const GuideGridCell& c = m_items[size_t(index.row())];
    switch (role) {
    case SlotRole: return c.slot;
    case XRole: return c.x;
    case WidthRole: return c.width;
    case TitleRole: return c.title;
    case TimeRole: return c.time;
    case GapRole: return c.gap;
    case OnAirRole: return c.onAir;
    case PastRole: return c.past;
    case CatchUpRole: return c.catchUp;
    case FocusedRole: return c.focused;
    case ClippedStartRole: return c.clippedStart;
    case RemindedRole: return c.reminded;
    default: return {};
    }
}

QHash<int, QByteArray> GuideGridCellsModel::roleNames() const
{
    // The position roles are named cellX and cellWidth because x and width are already properties
    // of a delegate's Item.
    return {{SlotRole, "slot"},       {XRole, "cellX"},        {WidthRole, "cellWidth"},
            {TitleRole, "title"},     {TimeRole, "time"},      {GapRole, "gap"},
            {OnAirRole, "onAir"},     {PastRole, "past"},      {CatchUpRole, "catchUp"},
            {FocusedRole, "focused"}, {ClippedStartRole, "clippedStart"},
            {RemindedRole, "reminded"}};
}

}  // namespace nv
