#pragma once
#include "models/playlist_model.h"
#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace nv {

// The tiles of the playlist screen: one per playlist in the state's order,
// then the "add" tile. A tile shows the address with its passwords masked;
// the real address stays in the record for the editor.
class PlaylistTilesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The playlist screen's controller owns its tiles")
public:
    enum Role { IdRole = Qt::UserRole + 1, NameRole, ShownUrlRole, CurrentRole, AddTileRole, DemoRole, ProtectedRole };

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setPlaylists(const QList<PlayListModel>& playlists, const QString& currentId);
    const QList<PlayListModel>& playlists() const { return m_playlists; }
    int playlistCount() const { return int(m_playlists.size()); }

private:
    QList<PlayListModel> m_playlists;
    QString m_currentId;
};

}  // namespace nv
