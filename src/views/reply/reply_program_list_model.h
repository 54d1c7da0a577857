#pragma once
#include "models/program_model.h"
#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace nv {

// The tiles of the catch-up panel: one day's archived programmes with their
// decoded title, start and end (with the date) and duration. Replaced in one
// go when the day or the channel changes.
class ReplyProgramListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { TitleRole = Qt::UserRole + 1, StartRole, EndRole, DurationRole, DescriptionRole, ArchiveRole };

    // Formats epoch seconds as a local date and time.
    using TimeText = std::function<QString(qint64)>;
    explicit ReplyProgramListModel(TimeText timeText, QObject* parent = nullptr);

    void setPrograms(const ProgramList& programs);
    const ProgramList& programs() const { return m_programs; }
    int count() const { return int(m_programs.size()); }
    // The clock format changed: redraw the times.
    void refreshTimes();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A role of one programme, as the rows show it (the details panel uses it too).
    QVariant value(const ProgramModel& program, int role) const;

signals:
    void countChanged();

private:
    TimeText m_timeText;
    ProgramList m_programs;
};

}  // namespace nv
