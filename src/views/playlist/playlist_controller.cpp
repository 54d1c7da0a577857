/*
 * Keeps the tile list and the selection in step with the playlist state and carries out the
 * actions on a tile. A stateChanged from the bloc leads to refresh, which refills the tiles model
 * and pulls the selection back into range. Switching goes through the bloc, while deleting goes
 * from askDelete through the confirmation to the removePlaylist coroutine. Actions take a tile
 * index, and most check it against the playlist count, which leaves out the add tile.
 */
#include "playlist_controller.h"
#include "repositories/playlist/playlist_repository.h"
#include "shared/config/app_values.h"
#include "shared/widgets/dialogs.h"
#include "views/app/app_context.h"
#include "views/app/app_controller.h"
#include <QCoroTimer>
#include <algorithm>

namespace nv {

PlaylistController::PlaylistController(QObject* parent) : QObject(parent)
{
    // The overlay lasts the same time whatever the switch does: the catalogue
    // load reports its own progress on the screens that show it.
    m_busyTimer.setSingleShot(true);
    m_busyTimer.setInterval(10000);
    connect(&m_busyTimer, &QTimer::timeout, this, [this] { setBusy(false); });
}

void PlaylistController::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    // Without this the former bloc would go on triggering refresh after the context has changed.
    if (m_context && m_context->playListBloc())
        disconnect(m_context->playListBloc(), nullptr, this, nullptr);
    m_context = context;
    if (m_context && m_context->playListBloc())
        connect(m_context->playListBloc(), &PlayListBloc::stateChanged, this, [this] { refresh(); });
    // Before contextChanged, so its listeners already find the tiles of the new context.
    refresh();
    emit contextChanged();
}

void PlaylistController::refresh()
{
    PlayListBloc* bloc = m_context ? m_context->playListBloc() : nullptr;
    // Taken before the model is refilled, since tilesChanged reports a new count only; changes
    // within the rows reach the view through the model's own reset.
    const int before = tileCount();
    if (bloc)
        m_tiles.setPlaylists(bloc->currentPlaylists(), bloc->currentSelectedPlaylistId());
    else
        m_tiles.setPlaylists({}, {});
    // The selection is a position, not a playlist id. With three playlists and the add tile (3)
    // selected, losing one playlist leaves three tiles and moves the selection to 2, again the add
    // tile.
    if (m_selected >= tileCount())
        setSelectedIndex(tileCount() - 1);
    if (before != tileCount())
        emit tilesChanged();
}

void PlaylistController::setSelectedIndex(int index)
{
    // The add tile is there even without playlists, so the upper bound is at least 0 and never
    // falls below the lower one, as std::clamp requires.
    index = std::clamp(index, -1, tileCount() - 1);
    if (index == m_selected)
        return;
    m_selected = index;
    emit selectedIndexChanged();
}

void PlaylistController::moveSelection(int delta)
{
    if (m_selected < 0) {
        setSelectedIndex(delta > 0 ? 0 : 0);
        return;
    }
    // The lower bound is 0 here, not -1, so stepping cannot clear the selection: from tile 0 a
    // step of -1 stays on 0.
    setSelectedIndex(std::clamp(m_selected + delta, 0, tileCount() - 1));
}

QString PlaylistController::macAddress() const { return m_context ? m_context->values().macAddress : QString(); }
QString PlaylistController::deviceKey() const { return m_context ? m_context->values().deviceKey : QString(); }

QString PlaylistController::portalPageUrl() const
{
    DesktopLinks* links = m_context ? m_context->desktopLinks() : nullptr;
    return links ? links->portalPlaylistsUrl().toString() : QString();
}

// Hands out the full address, unlike the model's ShownUrlRole, which masks passwords; the result
// is for editing, not for display.
QVariantMap PlaylistController::playlistAt(int index) const
{
    if (index < 0 || index >= m_tiles.playlistCount())
        return {};
    const PlayListModel& p = m_tiles.playlists().at(index);
    return {{QStringLiteral("id"), p.id}, {QStringLiteral("name"), p.name}, {QStringLiteral("url"), p.url}};
}

void PlaylistController::setBusy(bool on)
{
    if (on == m_busy)
        return;
    m_busy = on;
    emit busyChanged();
}

void PlaylistController::connectTo(int index)
{
    if (!m_context || index < 0 || index >= m_tiles.playlistCount())
        return;
    PlayListBloc* bloc = m_context->playListBloc();
    const PlayListModel& p = m_tiles.playlists().at(index);
    if (!bloc || p.id == bloc->currentSelectedPlaylistId())
        return;
    setBusy(true);
    // Starting a running timer begins its interval again: with the 10 s default, a second switch
    // after 4 s keeps the overlay until 14 s after the first.
    m_busyTimer.start();
    bloc->selectPlayList(m_context->app()->session(), p.id, false);
}

bool PlaylistController::mayEdit(int index)
{
    // Must precede the range check, which would refuse the add tile because its index equals the
    // playlist count.
    if (isAddTile(index))
        return true;
    if (index < 0 || index >= m_tiles.playlistCount())
        return false;
    const PlayListModel& p = m_tiles.playlists().at(index);
    if (p.isDemo) {
        Dialogs::instance()->showToast(qtTrId("cant_edit_demo"));
        return false;
    }
    if (p.isProtected) {
        Dialogs::instance()->showToast(QStringLiteral("Disabled to edit playlist"));
        return false;
    }
    return true;
}

void PlaylistController::askDelete(int index)
{
    if (index < 0 || index >= m_tiles.playlistCount())
        return;
    // A copy, because the list may be refilled while the confirmation is open and the index could
    // then mean another playlist.
    const PlayListModel playlist = m_tiles.playlists().at(index);
    QPointer<PlaylistController> self(this);
    Dialogs::instance()->showYesNo(qtTrId("delete_playlist_desc"), qtTrId("delete_playlist"), 250, [self, playlist] {
        if (self)
            self->removePlaylist(playlist);
    });
}

QCoro::Task<> PlaylistController::removePlaylist(PlayListModel playlist)
{
    // A demo playlist is refused only here, after the confirmation was answered.
    if (playlist.isDemo) {
        Dialogs::instance()->showToast(qtTrId("cant_delete_demo"));
        co_return;
    }
    QPointer<PlaylistController> self(this);
    // Held locally because the code after the request must not touch members: the controller may
    // be gone by then, while the notice and the restart are still due.
    QPointer<AppContext> context = m_context;
    if (!context || !context->playlists())
        co_return;
    // Closed by its own id: a dialog opened meanwhile must stay open.
    const int progress = Dialogs::instance()->showProgressing();
    const bool removed = co_await context->playlists()->deletePlaylist(context->app()->session(), playlist.id);
    Dialogs::instance()->close(progress);
    Dialogs::instance()->showToast(removed ? QStringLiteral("Success to delete playlist")
                                           : QStringLiteral("Failed to delete  playlist"));
    co_await QCoro::sleepFor(std::chrono::milliseconds(50));
    if (context && context->playListBloc() && context->playListBloc()->currentPlaylists().isEmpty())
        context->app()->showSplash();
    if (self)
        emit self->deleteFinished(removed);
}

void PlaylistController::openPortal()
{
    if (m_context && m_context->desktopLinks())
        m_context->desktopLinks()->openPortalPlaylists();  // a failure to open is ignored
}

void PlaylistController::copy(const QString& text, const QString& message)
{
    if (m_context && m_context->desktopLinks())
        m_context->desktopLinks()->copyText(text);
    if (!message.isEmpty())
        Dialogs::instance()->showToast(message);
}

}  // namespace nv
