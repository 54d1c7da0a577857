#pragma once
#include "guide/guide_types.h"
#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace nv {

// The programmes row of the search screen: guide programmes whose title
// matches, each with the name and logo of the channel that airs it and its
// times as the user's clock shows them. Replaced in one go per keystroke.
class ProgrammeResultModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { IdRole = Qt::UserRole + 1, TitleRole, ChannelIdRole, ChannelNameRole, IconRole, TimeRole, OnAirRole };

    struct Item {
        guide::GuideProgramme programme;
        QString channelName;
        QString icon;
        QString time;   // "20:00 - 21:00" in the chosen clock
        bool onAir = false;
        bool operator==(const Item& o) const
        {
            return programme.id == o.programme.id && programme.channelId == o.programme.channelId
                   && programme.start == o.programme.start && time == o.time && onAir == o.onAir;
        }
    };

    using QAbstractListModel::QAbstractListModel;
    void setItems(QList<Item> items);
    int count() const { return int(m_items.size()); }
    // The catalogue id of the channel of the result at `index` ("" outside).
    QString channelIdAt(int index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<Item> m_items;
};

}  // namespace nv
