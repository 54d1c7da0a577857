#pragma once
#include "blocs/playlist/playlist_event.h"
#include "blocs/playlist/playlist_state.h"
#include "repositories/playlist/session_context.h"
#include <QCoroTask>
#include <QObject>

namespace nv {

class PlaylistRepository;

// Holds the playlists and the selected playlist id for the screens. Events
// are handled at once and handlers may interleave at their waits; a handler
// re-reads the current state after every wait. Only states that differ from
// the current one are delivered (stateChanged). UI thread only.
class PlayListBloc : public QObject, public PlaylistStateHolder {
    Q_OBJECT
public:
    // `repository` null: the registry's PlaylistRepository, looked up on first use.
    explicit PlayListBloc(PlaylistRepository* repository = nullptr, QObject* parent = nullptr);

    const PlayListState& state() const { return m_state; }

    void add(UpdatePlayLists event);
    void add(SelectPlayList event);

    // PlaylistStateHolder
    QList<PlayListModel> currentPlaylists() const override { return m_state.playlistsOrEmpty(); }
    QString currentSelectedPlaylistId() const override { return m_state.selectedPlaylistId.value_or(QString()); }
    void updatePlayLists(const QList<PlayListModel>& playlists) override;
    void selectPlayList(SessionContext* context, const QString& id, bool alreadyLoaded) override;

signals:
    void stateChanged(const nv::PlayListState& state);

private:
    QCoro::Task<> _onUpdatePlayLists(UpdatePlayLists event);
    QCoro::Task<> _onSelectPlayList(SelectPlayList event);
    void emitState(PlayListState next);
    PlaylistRepository& repository();

    PlaylistRepository* m_repository;
    PlayListState m_state;
};

}  // namespace nv
