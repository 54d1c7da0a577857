#pragma once
#include "models/category_model.h"
#include "models/channel_model.h"
#include "models/program_model.h"
#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace nv {

// The list models of the live screen. Each replaces its rows in one go: a
// list with the same records in the same order only refreshes the rows'
// values (so views keep their scroll position when a favourite changes);
// anything else resets the model, which costs far less than filtering a
// proxy row by row on every keystroke.

class ChannelCategoryListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { IdRole = Qt::UserRole + 1, TitleRole, CountRole, AdultRole, MovableRole };

    using QAbstractListModel::QAbstractListModel;
    void setCategories(const CategoryList& categories, const QList<int>& counts);
    const CategoryList& categories() const { return m_categories; }
    int count() const { return int(m_categories.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    CategoryList m_categories;
    QList<int> m_counts;
};

class ChannelListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { NumberRole = Qt::UserRole + 1, IdRole, NameRole, IconRole, ArchiveRole, LikedRole, AdultRole };

    using QAbstractListModel::QAbstractListModel;
    void setChannels(const ChannelList& channels);
    const ChannelList& channels() const { return m_channels; }
    int count() const { return int(m_channels.size()); }
    // The number a row shows: the playlist's channel number (tvg-chno)
    // where it gives one, else the row's position from 1.
    static int numberOf(const ChannelModel& channel, int row)
    {
        return channel.channelNumber() > 0 ? int(channel.channelNumber()) : row + 1;
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    ChannelList m_channels;
};

class ProgramListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { StartRole = Qt::UserRole + 1, EndRole, TitleRole, CurrentRole, ArchiveRole, CanRemindRole,
                RemindedRole, RecordScheduledRole };

    // Formats the start and end times (epoch seconds as text) for display.
    using TimeText = std::function<QString(const QString&)>;
    // Whether a programme may get a reminder (it is still to come), and whether it has one.
    struct Reminders {
        std::function<bool(const ProgramModel&)> canRemind;
        std::function<bool(const ProgramModel&)> reminded;
        // Whether a recording of it is scheduled or running.
        std::function<bool(const ProgramModel&)> recordScheduled;
    };
    explicit ProgramListModel(TimeText timeText, QObject* parent = nullptr);
    void setReminders(Reminders reminders) { m_reminders = std::move(reminders); }
    void setPrograms(const ProgramList& programs);
    // The reminders or the recordings changed: redraw the bells and the record marks.
    void refreshReminders();
    const ProgramList& programs() const { return m_programs; }
    int count() const { return int(m_programs.size()); }
    // The clock format changed: redraw the times.
    void refreshTimes();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    TimeText m_timeText;
    Reminders m_reminders;
    ProgramList m_programs;
};

}  // namespace nv
