#pragma once
#include "models/channel_model.h"
#include "models/content_model.h"
#include "repositories/content/content_search.h"
#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace nv {

// One result row of the search screen: channels, or movies or series, as row
// numbers into the catalogue list they come from (no copies of the records,
// so an empty text listing a whole catalogue stays cheap; the view creates
// tiles only for what it shows). Replaced in one go per keystroke.
class SearchResultModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { IdRole = Qt::UserRole + 1, TitleRole, IconRole, LikedRole };

    using QAbstractListModel::QAbstractListModel;
    void setChannels(const ChannelList& list, ContentSearch::Rows rows);
    void setContents(const ContentList& list, ContentSearch::Rows rows);
    int count() const { return int(m_rows.size()); }

    ChannelPtr channelAt(int index) const;
    ContentPtr contentAt(int index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void replace(ContentSearch::Rows rows);

    ChannelList m_channels;
    ContentList m_contents;
    ContentSearch::Rows m_rows;
};

}  // namespace nv
