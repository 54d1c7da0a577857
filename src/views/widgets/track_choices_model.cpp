/*
 * Exposes one set of track choices to QML as a flat list, with the labels computed once when the
 * choices are set and kept in a parallel list.
 */
#include "views/widgets/track_choices_model.h"

namespace nv {

void TrackChoicesModel::setChoices(const TrackChoices& choices, const QString& offText, const QString& autoText,
                                   const QString& unknownText)
{
    // Choices and labels change inside one reset, so views never see the two lists with different
    // lengths.
    beginResetModel();
    m_choices = choices;
    m_labels.clear();
    for (const TrackInfo& t : m_choices.choices)
        m_labels.append(TrackChoices::label(t, offText, autoText, unknownText));
    endResetModel();
    emit choicesChanged();
}

QString TrackChoicesModel::trackIdAt(int row) const
{
    // An out-of-range row, such as a selectedIndex of -1, gives an empty string.
    return row >= 0 && row < count() ? m_choices.choices.at(row).id : QString();
}

int TrackChoicesModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows themselves have no children.
    return parent.isValid() ? 0 : count();
}

QVariant TrackChoicesModel::data(const QModelIndex& index, int role) const
{
    // Rejects invalid and out-of-range indexes, which makes the unchecked at() calls below valid.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case TrackIdRole: return m_choices.choices.at(index.row()).id;
    case Qt::DisplayRole:
    case LabelRole: return m_labels.at(index.row());
    default: return {};
    }
}

QHash<int, QByteArray> TrackChoicesModel::roleNames() const
{
    return {{TrackIdRole, "trackId"}, {LabelRole, "label"}};
}

}  // namespace nv
