#pragma once
#include "guide/guide_types.h"
#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace nv {

class AppContext;

// "Choose guide channel" for one channel of the live screen: the guide
// channels of the imported guide whose id or name contains the search text,
// under a first row that goes back to automatic matching. Choosing one keeps
// it as the channel's own mapping, which wins over every matching pass, and
// imports the guide again so that it shows at once. UI thread only.
class GuideChannelChooser : public QAbstractListModel {
    Q_OBJECT
    Q_MOC_INCLUDE("views/app/app_context.h")
    QML_ELEMENT
    Q_PROPERTY(nv::AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(QString channelId READ channelId WRITE setChannelId NOTIFY channelIdChanged)
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int highlighted READ highlighted WRITE setHighlighted NOTIFY highlightedChanged)
    Q_PROPERTY(int chosenRow READ chosenRow NOTIFY chosenChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1, XmltvIdRole, SourceRole, ChosenRole, AutomaticRole };

    explicit GuideChannelChooser(QObject* parent = nullptr);

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);
    QString channelId() const { return m_channelId; }
    void setChannelId(const QString& id);
    QString filter() const { return m_filter; }
    void setFilter(const QString& text);
    int count() const { return int(m_rows.size()) + 1; }
    int highlighted() const { return m_highlighted; }
    void setHighlighted(int row);
    // The row of the channel's own mapping; 0 (automatic) when it has none.
    int chosenRow() const;

    Q_INVOKABLE void moveHighlight(int delta);
    // Keeps the row's guide channel for the channel (row 0: automatic again)
    // and imports the guide anew; false when nothing could be stored.
    Q_INVOKABLE bool choose(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void contextChanged();
    void channelIdChanged();
    void filterChanged();
    void countChanged();
    void highlightedChanged();
    void chosenChanged();

private:
    void reload();

    QPointer<AppContext> m_context;
    QString m_channelId;
    QString m_filter;
    QList<guide::GuideChannelInfo> m_rows;
    QPair<QString, QString> m_mapping;  // source, guide channel id; empty for none
    int m_highlighted = 0;
};

}  // namespace nv
