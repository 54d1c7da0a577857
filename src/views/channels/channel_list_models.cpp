/*
 * Serves categories, channels and programmes to the QML lists as three flat models. Each setter
 * compares the new list with the held one: a different list resets the model, an equal one leaves
 * the rows in place. What can change under an equal list is announced by role, in the setters for
 * counts, likes and archive flags, and through the refresh methods for programme times and
 * reminders. data() works out its values at each read, so announcing a role is enough to bring it
 * up to date.
 */
#include "channels/channel_list_models.h"
#include "channels/channel_list_builder.h"
#include "repositories/util/util_repository.h"

namespace nv {

// --- categories ---------------------------------------------------------------

void ChannelCategoryListModel::setCategories(const CategoryList& categories, const QList<int>& counts)
{
    // The counts can differ although the categories do not, so they are stored first and the views
    // then read only that role again.
    if (categories == m_categories) {
        m_counts = counts;
        if (!m_categories.isEmpty())
            emit dataChanged(index(0), index(count() - 1), {CountRole});
        return;
    }
    // Taken before the assignment, since afterwards both sizes are equal. 12 categories replaced
    // by 12 others reset the model without countChanged.
    const bool countChanges = categories.size() != m_categories.size();
    beginResetModel();
    m_categories = categories;
    // Both lists change inside the reset, so no view reads new rows with old counts.
    m_counts = counts;
    endResetModel();
    if (countChanges)
        emit countChanged();
}

int ChannelCategoryListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ChannelCategoryListModel::data(const QModelIndex& index, int role) const
{
    // Turns away invalid, foreign and out-of-range indexes, which the unchecked list access below
    // relies on.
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
        // A counts list shorter than the categories gives 0: with 3 counts, row 3 and later show
        // 0.
        return index.row() < m_counts.size() ? m_counts[index.row()] : 0;
    case AdultRole:
        return UtilRepository::isAdult(c.title().toString());
    case MovableRole:
        return !ChannelCategoryIds::isSpecial(c.id().toString());
    default:
        return {};
    }
}

QHash<int, QByteArray> ChannelCategoryListModel::roleNames() const
{
    // These names are what delegates bind to; Qt::DisplayRole gets none here, though data()
    // answers it for views that use roles directly.
    return {{IdRole, "categoryId"}, {TitleRole, "title"},     {CountRole, "itemCount"},
            {AdultRole, "adult"},   {MovableRole, "movable"}};
}

// --- channels -----------------------------------------------------------------

void ChannelListModel::setChannels(const ChannelList& channels)
{
    if (channels == m_channels) {
        // Only these two roles are read again; a changed name or icon reaches the views through a
        // list that compares unequal.
        if (!m_channels.isEmpty())
            emit dataChanged(index(0), index(count() - 1), {LikedRole, ArchiveRole});
        return;
    }
    const bool countChanges = channels.size() != m_channels.size();
    beginResetModel();
    m_channels = channels;
    endResetModel();
    if (countChanges)
        emit countChanged();
}

int ChannelListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ChannelListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ChannelModel& c = *m_channels[index.row()];
    switch (role) {
    case NumberRole:
        return numberOf(c, index.row());
    case IdRole:
        return c.id().toString();
    case Qt::DisplayRole:
    case NameRole:
        return c.name().toString();
    case IconRole:
        return c.icon().toString();
    case ArchiveRole:
        return c.tvArchived();
    case LikedRole:
        return c.liked();
    case AdultRole:
        return UtilRepository::isAdult(c.name().toString());
    default:
        return {};
    }
}

QHash<int, QByteArray> ChannelListModel::roleNames() const
{
    return {{NumberRole, "number"},   {IdRole, "channelId"}, {NameRole, "name"},  {IconRole, "icon"},
            {ArchiveRole, "archived"}, {LikedRole, "liked"},  {AdultRole, "adult"}};
}

// --- programmes ---------------------------------------------------------------

ProgramListModel::ProgramListModel(TimeText timeText, QObject* parent)
    : QAbstractListModel(parent), m_timeText(std::move(timeText))
{
}

void ProgramListModel::setPrograms(const ProgramList& programs)
{
    if (programs == m_programs)
        return;
    const bool countChanges = programs.size() != m_programs.size();
    beginResetModel();
    m_programs = programs;
    endResetModel();
    if (countChanges)
        emit countChanged();
}

void ProgramListModel::refreshTimes()
{
    // In an empty list the last index would be index(-1), which is invalid, so nothing is sent.
    if (!m_programs.isEmpty())
        emit dataChanged(index(0), index(count() - 1), {StartRole, EndRole});
}

void ProgramListModel::refreshReminders()
{
    // The answers come from the m_reminders callbacks, so the model cannot notice a change by
    // itself and has to be told.
    if (!m_programs.isEmpty())
        emit dataChanged(index(0), index(count() - 1), {CanRemindRole, RemindedRole, RecordScheduledRole});
}

int ProgramListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ProgramListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ProgramModel& p = *m_programs[index.row()];
    switch (role) {
    case StartRole:
        // Without a formatter the raw timestamp text is shown.
        return m_timeText ? m_timeText(p.startTimestamp().toString()) : p.startTimestamp().toString();
    case EndRole:
        return m_timeText ? m_timeText(p.stopTimestamp().toString()) : p.stopTimestamp().toString();
    case Qt::DisplayRole:
    case TitleRole:
        return UtilRepository::decodeBase64(p.title().toString());
    case CurrentRole:
        // The clock is not consulted: the flag is right only if the list starts with the programme
        // on air.
        return index.row() == 0;
    case ArchiveRole:
        return p.hasArchive();
    case CanRemindRole:
        // An unset callback counts as no, so a model without reminders answers false for this role
        // and the two below.
        return m_reminders.canRemind && m_reminders.canRemind(p);
    case RemindedRole:
        return m_reminders.reminded && m_reminders.reminded(p);
    case RecordScheduledRole:
        return m_reminders.recordScheduled && m_reminders.recordScheduled(p);
    default:
        return {};
    }
}

QHash<int, QByteArray> ProgramListModel::roleNames() const
{
    return {{StartRole, "startText"},
            {EndRole, "endText"},
            {TitleRole, "title"},
            {CurrentRole, "isCurrent"},
            {ArchiveRole, "hasArchive"},
            {CanRemindRole, "canRemind"},
            {RemindedRole, "reminded"},
            {RecordScheduledRole, "recordScheduled"}};
}

}  // namespace nv
