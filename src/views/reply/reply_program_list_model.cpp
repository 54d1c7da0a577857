/*
 * Offers a list of programmes as rows whose texts are worked out on each read and not stored. Both
 * data() and outside callers go through value(). Times come from the function given at
 * construction, so a changed format shows only after refreshTimes.
 */
#include "reply/reply_program_list_model.h"
#include "reply/reply_days.h"
#include "repositories/util/util_repository.h"

namespace nv {

ReplyProgramListModel::ReplyProgramListModel(TimeText timeText, QObject* parent)
    : QAbstractListModel(parent), m_timeText(std::move(timeText))
{
}

void ReplyProgramListModel::setPrograms(const ProgramList& programs)
{
    // An equal list causes no reset, so views keep their rows.
    if (programs == m_programs)
        return;
    // Compared before the assignment, after which the sizes would always match.
    const bool countChanges = programs.size() != m_programs.size();
    beginResetModel();
    m_programs = programs;
    endResetModel();
    if (countChanges)
        emit countChanged();
}

void ReplyProgramListModel::refreshTimes()
{
    // An empty list has no first or last row to name.
    if (!m_programs.isEmpty())
        emit dataChanged(index(0), index(count() - 1), {StartRole, EndRole});
}

int ReplyProgramListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant ReplyProgramListModel::value(const ProgramModel& p, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return UtilRepository::decodeBase64(p.title().toString());
    case StartRole:
        // Negative seconds mean unknown and give an empty text. An empty function is tested too,
        // since calling one throws.
        return p.startSeconds() >= 0 && m_timeText ? m_timeText(p.startSeconds()) : QString();
    case EndRole:
        return p.stopSeconds() >= 0 && m_timeText ? m_timeText(p.stopSeconds()) : QString();
    case DurationRole:
        return ReplyDays::durationText(p);
    case DescriptionRole:
        return UtilRepository::decodeBase64(p.description().toString());
    case ArchiveRole:
        return p.hasArchive();
    default:
        return {};
    }
}

QVariant ReplyProgramListModel::data(const QModelIndex& index, int role) const
{
    // Guards the list access below against rows outside it.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return value(*m_programs[index.row()], role);
}

QHash<int, QByteArray> ReplyProgramListModel::roleNames() const
{
    return {{TitleRole, "title"},           {StartRole, "startText"},   {EndRole, "endText"},
            {DurationRole, "durationText"}, {DescriptionRole, "description"}, {ArchiveRole, "hasArchive"}};
}

}  // namespace nv
