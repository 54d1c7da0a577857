#pragma once
#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace nv {

// The models of the guide grid hold only what is on screen: one row per
// channel in view and one cell per programme (or gap) in view. A scroll step
// changes their values in place and adds or removes only the difference in
// count at the end, so the view keeps and reuses its delegates instead of
// building them again on every step.

struct GuideGridRow {
    int slot = 0;  // position on screen, from the top
    int row = 0;   // row of the channel list
    int number = 0;
    QString channelId, name, icon;
    bool locked = false;    // opening it asks for the PIN
    bool archived = false;  // the channel has a catch-up archive
    bool current = false;   // the channel in the preview
    bool focused = false;
    friend bool operator==(const GuideGridRow&, const GuideGridRow&) = default;
};

struct GuideGridCell {
    int slot = 0;     // row on screen
    qreal x = 0;      // from the start of the time axis (left to right; the view mirrors)
    qreal width = 0;
    QString title;
    QString time;     // "start - stop"
    bool gap = false;       // no programme in this span
    bool onAir = false;
    bool past = false;
    bool catchUp = false;   // can be replayed
    bool reminded = false;  // has a reminder
    bool focused = false;
    bool clippedStart = false;  // began before the view
    friend bool operator==(const GuideGridCell&, const GuideGridCell&) = default;
};

template <class T>
class GuideGridListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_items.size()); }
    const std::vector<T>& items() const { return m_items; }

    // Takes the new items: changed values in place, the difference in count at the end.
    void setItems(std::vector<T> items)
    {
        const int oldCount = int(m_items.size());
        const int newCount = int(items.size());
        const int common = std::min(oldCount, newCount);
        int firstChanged = -1, lastChanged = -1;
        for (int i = 0; i < common; ++i) {
            if (!(m_items[i] == items[i])) {
                if (firstChanged < 0)
                    firstChanged = i;
                lastChanged = i;
            }
        }
        if (newCount < oldCount) {
            beginRemoveRows({}, newCount, oldCount - 1);
            m_items.resize(newCount);
            endRemoveRows();
        }
        for (int i = 0; i < common; ++i)
            m_items[i] = std::move(items[i]);
        if (firstChanged >= 0)
            emit dataChanged(index(firstChanged), index(lastChanged));
        if (newCount > oldCount) {
            beginInsertRows({}, oldCount, newCount - 1);
            for (int i = oldCount; i < newCount; ++i)
                m_items.push_back(std::move(items[i]));
            endInsertRows();
        }
    }

protected:
    std::vector<T> m_items;
};

class GuideGridRowsModel : public GuideGridListModel<GuideGridRow> {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role { SlotRole = Qt::UserRole + 1, RowRole, NumberRole, ChannelIdRole, NameRole, IconRole, LockedRole,
                ArchivedRole, CurrentRole, FocusedRole };
    using GuideGridListModel::GuideGridListModel;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

class GuideGridCellsModel : public GuideGridListModel<GuideGridCell> {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role { SlotRole = Qt::UserRole + 1, XRole, WidthRole, TitleRole, TimeRole, GapRole, OnAirRole, PastRole,
                CatchUpRole, FocusedRole, ClippedStartRole, RemindedRole };
    using GuideGridListModel::GuideGridListModel;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

}  // namespace nv
