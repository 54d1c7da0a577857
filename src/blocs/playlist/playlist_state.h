#pragma once
#include "models/playlist_model.h"
#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

namespace nv {

enum class PlayListProcessStatus { INIT, UPDATED, SELECTED };

// The playlists of this device and the selected one. Immutable; equal states
// (all fields) are not delivered twice.
struct PlayListState {
    PlayListProcessStatus status = PlayListProcessStatus::INIT;
    std::optional<QList<PlayListModel>> playlists;  // absent until the first list arrives
    std::optional<QString> selectedPlaylistId;      // absent until the first selection

    QList<PlayListModel> playlistsOrEmpty() const { return playlists.value_or(QList<PlayListModel>()); }

    PlayListState copyWith(PlayListProcessStatus newStatus,
                           std::optional<QList<PlayListModel>> newPlaylists = std::nullopt,
                           std::optional<QString> newSelectedPlaylistId = std::nullopt) const
    {
        PlayListState next = *this;
        next.status = newStatus;
        if (newPlaylists)
            next.playlists = std::move(newPlaylists);
        if (newSelectedPlaylistId)
            next.selectedPlaylistId = std::move(newSelectedPlaylistId);
        return next;
    }

    bool operator==(const PlayListState&) const = default;
};

}  // namespace nv

Q_DECLARE_METATYPE(nv::PlayListState)
