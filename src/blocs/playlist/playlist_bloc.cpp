/*
 * Turns playlist events into published states. The public entries wrap their arguments in an
 * event, add() starts the matching coroutine without awaiting it, and the coroutine passes a
 * changed copy of the state to emitState, the one place that assigns m_state and signals. The
 * repository is used only when a selection still has to run.
 */
#include "blocs/playlist/playlist_bloc.h"
#include "repositories/playlist/playlist_repository.h"
#include "shared/config/service_registry.h"
#include <QPointer>

namespace nv {

PlayListBloc::PlayListBloc(PlaylistRepository* repository, QObject* parent)
    : QObject(parent), m_repository(repository)
{
    qRegisterMetaType<nv::PlayListState>();
}

PlaylistRepository& PlayListBloc::repository()
{
    if (!m_repository)
        m_repository = &service<PlaylistRepository>();
    return *m_repository;
}

void PlayListBloc::add(UpdatePlayLists event) { _onUpdatePlayLists(std::move(event)); }
void PlayListBloc::add(SelectPlayList event) { _onSelectPlayList(std::move(event)); }

void PlayListBloc::updatePlayLists(const QList<PlayListModel>& playlists) { add(UpdatePlayLists{playlists}); }

void PlayListBloc::selectPlayList(SessionContext* context, const QString& id, bool alreadyLoaded)
{
    add(SelectPlayList{context, id, alreadyLoaded});
}

void PlayListBloc::emitState(PlayListState next)
{
    if (next == m_state)
        return;
    m_state = std::move(next);
    emit stateChanged(m_state);
}

QCoro::Task<> PlayListBloc::_onUpdatePlayLists(UpdatePlayLists event)
{
    emitState(m_state.copyWith(PlayListProcessStatus::UPDATED, std::move(event.playlists)));
    co_return;
}

QCoro::Task<> PlayListBloc::_onSelectPlayList(SelectPlayList event)
{
    // The bloc may be destroyed while the selection is awaited; the guarded pointer lets the
    // resumed coroutine notice this before it touches a member.
    QPointer<PlayListBloc> self(this);
    if (!event.alreadyLoaded) {
        const bool current = co_await repository().select(event.context, event.id, false);
        if (!self)
            co_return;
        // A newer selection superseded this one: its own SELECTED follows.
        if (!current)
            co_return;
    }
    // Copies m_state as it is after the wait, so a list published meanwhile is kept; nullopt
    // leaves the playlists alone.
    emitState(m_state.copyWith(PlayListProcessStatus::SELECTED, std::nullopt, event.id));
}

}  // namespace nv
