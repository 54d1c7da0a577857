/*
 * Tracks what a start is waiting for and passes the outcome to the screens as signals. setWaiting
 * moves from step to step under one countdown; when that fires, countdownEnded marks the wait as
 * slow, and only then can continueWithCache hand over to the saved data. The no-connection notice,
 * the way home, a start failure and a missing playlist all end the wait through
 * setWaiting(Wait::None).
 */
#include "repositories/playlist/session_context.h"
#include "shared/utils/logging.h"
#include "shared/utils/ticker.h"

namespace nv {

SessionContext::SessionContext(PlaylistStateHolder* playlists, ExpiryHolder* user, CatalogueLoader* catalogue,
                               QObject* parent)
    : QObject(parent), m_playlists(playlists), m_user(user), m_catalogue(catalogue)
{
}

void SessionContext::showNoConnection(std::function<void()> retry)
{
    setWaiting(Wait::None);
    // An empty retry becomes a no-op, because noConnectionVisible() is true only while m_retry
    // holds a function.
    m_retry = retry ? std::move(retry) : [] {};
    ++m_noConnectionCount;
    emit noConnectionChanged();
}

void SessionContext::requestHome()
{
    setWaiting(Wait::None);
    emit homeRequested();
}

void SessionContext::reportStartFailure(const QString& message)
{
    setWaiting(Wait::None);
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
    if (none)
        setWaiting(Wait::None);
    emit noPlaylistChanged();
}

void SessionContext::retryConnection()
{
    if (!m_retry)
        return;
    // Moved out and cleared before the call, so that a retry which fails at once can store its
    // successor through showNoConnection without having it wiped here.
    auto retry = std::move(m_retry);
    m_retry = nullptr;
    emit noConnectionChanged();
    retry();
}

Ticker* SessionContext::ticker()
{
    if (m_ticker)
        return m_ticker;
    if (!m_ownTicker) {
        m_ownTicker = new TimerTicker(this);
        connect(m_ownTicker, &Ticker::fired, this, &SessionContext::countdownEnded);
    }
    return m_ownTicker;
}

void SessionContext::setTicker(Ticker* ticker)
{
    if (m_ticker)
        disconnect(m_ticker, nullptr, this, nullptr);
    m_ticker = ticker;
    if (ticker)
        connect(ticker, &Ticker::fired, this, &SessionContext::countdownEnded);
}

void SessionContext::countdownEnded()
{
    if (m_waiting == Wait::None || m_slowWait)
        return;
    m_slowWait = true;
    updateCacheReady();
    emit slowWaitChanged();
}

void SessionContext::updateCacheReady()
{
    // Asked once per step: the check reads the stores.
    m_cacheReady = m_slowWait && m_cacheAvailable && m_useCache && m_cacheAvailable(m_waiting);
}

void SessionContext::setWaiting(Wait what)
{
    if (what == m_waiting)
        return;
    // Only leaving None starts the countdown: a change from Backend to Provider after 4 s leaves 6
    // s of the 10 s.
    const bool starting = m_waiting == Wait::None;
    m_waiting = what;
    if (what == Wait::None) {
        ticker()->stop();
        if (m_slowWait) {
            m_slowWait = false;
            emit slowWaitChanged();
        }
    } else if (starting) {
        ticker()->start(kSlowWaitMs, false);
    }
    updateCacheReady();
    emit waitingChanged();
}

void SessionContext::setCacheHandlers(std::function<bool(Wait)> available, std::function<void(Wait)> use)
{
    m_cacheAvailable = std::move(available);
    m_useCache = std::move(use);
    updateCacheReady();
    emit waitingChanged();
}

// m_slowWait is tested again because setWaiting clears it and emits slowWaitChanged before it
// recomputes m_cacheReady.
bool SessionContext::canContinueWithCache() const { return m_slowWait && m_cacheReady; }

void SessionContext::continueWithCache()
{
    if (!canContinueWithCache())
        return;
    qCInfo(lcPlaylist) << "the user chose to continue with the saved data";
    // Once: the handler stops the waiting request, and what follows may wait again.
    m_cacheReady = false;
    emit waitingChanged();
    m_useCache(m_waiting);
}

}  // namespace nv
