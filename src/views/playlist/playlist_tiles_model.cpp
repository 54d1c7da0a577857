/*
 * Presents the playlists as a flat list with one extra row at the end, the add tile. Content comes
 * in through setPlaylists alone, which replaces the whole list together with the id of the active
 * playlist.
 */
#include "playlist_tiles_model.h"
#include "shared/utils/address_masking.h"

namespace nv {

int PlaylistTilesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_playlists.size()) + 1;
}

QVariant PlaylistTilesModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    // Past the last playlist lies the add tile: with three playlists, row 3. Returning here also
    // keeps at(row) below within the list.
    if (row == m_playlists.size()) {
        switch (role) {
        case AddTileRole: return true;
        case CurrentRole:
        case DemoRole:
        case ProtectedRole: return false;
        default: return QString();
        }
    }
    const PlayListModel& p = m_playlists.at(row);
    switch (role) {
    case IdRole: return p.id;
    case NameRole: return p.name;
    case ShownUrlRole: return maskPasswords(p.url);
    // An empty current id marks no tile, not even a playlist whose own id is empty.
    case CurrentRole: return !m_currentId.isEmpty() && p.id == m_currentId;
    case AddTileRole: return false;
    case DemoRole: return p.isDemo;
    case ProtectedRole: return p.isProtected;
    default: return {};
    }
}

QHash<int, QByteArray> PlaylistTilesModel::roleNames() const
{
    return {{IdRole, "playlistId"}, {NameRole, "name"}, {ShownUrlRole, "shownUrl"}, {CurrentRole, "current"},
            {AddTileRole, "addTile"}, {DemoRole, "demo"}, {ProtectedRole, "protectedPlaylist"}};
}

void PlaylistTilesModel::setPlaylists(const QList<PlayListModel>& playlists, const QString& currentId)
{
    // A reset makes views rebuild their delegates, so an unchanged list is left alone.
    if (playlists == m_playlists && currentId == m_currentId)
        return;
    beginResetModel();
    m_playlists = playlists;
    m_currentId = currentId;
    endResetModel();
}

}  // namespace nv
