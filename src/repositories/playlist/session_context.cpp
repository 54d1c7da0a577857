/*
 * Relays the outcome of starting a session to the screens as signals, and holds the no-connection
 * notice as one stored callback: while a retry action is held the notice is visible.
 */
#include "repositories/playlist/session_context.h"

namespace nv {

SessionContext::SessionContext(PlaylistStateHolder* playlists, ExpiryHolder* user, CatalogueLoader* catalogue,
                               QObject* parent)
    : QObject(parent), m_playlists(playlists), m_user(user), m_catalogue(catalogue)
{
}

void SessionContext::showNoConnection(std::function<void()> retry)
{
    // An empty action becomes a no-op, since an empty m_retry would mean the notice is hidden.
    m_retry = retry ? std::move(retry) : [] {};
    ++m_noConnectionCount;
    emit noConnectionChanged();
}

void SessionContext::requestHome()
{
    emit homeRequested();
}

void SessionContext::reportStartFailure(const QString& message)
{
    emit startFailed(message);
}

void SessionContext::reportIdentity(const QString& macAddress, const QString& deviceKey)
{
    emit identityKnown(macAddress, deviceKey);
}

void SessionContext::setNoPlaylist(bool none)
{
    if (none == m_noPlaylist)
        return;
    m_noPlaylist = none;
    emit noPlaylistChanged();
}

void SessionContext::retryConnection()
{
    if (!m_retry)
        return;
    // The action runs last, from a local, so a showNoConnection() inside it can store a new one.
    auto retry = std::move(m_retry);
    m_retry = nullptr;
    emit noConnectionChanged();
    retry();
}

}  // namespace nv
