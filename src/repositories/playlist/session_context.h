#pragma once
#include "models/playlist_model.h"
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

namespace nv {

class SessionContext;
class Ticker;

// What the backend session and the playlist selection need from the state
// holders. They live in a layer above the repositories, so the repository
// reaches them through these small interfaces, handed over in the
// SessionContext.

// The list of playlists and the selected one (PlayListBloc).
class PlaylistStateHolder {
public:
    virtual ~PlaylistStateHolder() = default;
    virtual QList<PlayListModel> currentPlaylists() const = 0;
    virtual QString currentSelectedPlaylistId() const = 0;
    virtual void updatePlayLists(const QList<PlayListModel>& playlists) = 0;
    virtual void selectPlayList(SessionContext* context, const QString& id, bool alreadyLoaded) = 0;
};

// The provider account's expiry (UserBloc).
class ExpiryHolder {
public:
    virtual ~ExpiryHolder() = default;
    virtual void updateExpired(const QString& expireAt) = 0;
};

// The catalogue of the active playlist (ContentBloc).
class CatalogueLoader {
public:
    virtual ~CatalogueLoader() = default;
    // Loads the catalogue of the playlist whose data store is open: a provider
    // account when m3uUrl is empty, else the M3U playlist at m3uUrl.
    // A call that starts while an earlier one still runs supersedes it: the
    // earlier call's results must be dropped, neither published nor written
    // to the data store (which by then belongs to another playlist).
    // PlaylistRepository::isCurrentSelection tells whether a selection is still the newest.
    virtual QCoro::Task<> loadContents(const QString& m3uUrl) = 0;
    // Empties the catalogue (the active playlist was deleted and none is left).
    virtual void clear() = 0;
    // Said before loadContents: the provider could not be reached, so the
    // catalogue that follows comes from the cache (the screens say so).
    virtual void setOffline(bool offline) { (void)offline; }
    // What Reload on a catalogue screen runs: the selection again, so that
    // the login is tried again too.
    virtual void setReloadAction(std::function<void()> reload) { (void)reload; }
};

// The "context" a session runs in: the state holders it updates and the
// screen that observes it. The application root owns one; the splash screen
// and the playlist screens hand it to PlaylistRepository. Screens observe
// its signals:
//  - noConnectionChanged: the no-connection notice should be shown or hidden
//    (noConnectionVisible); its Reload button calls retryConnection(), which
//    starts a new series of attempts;
//  - homeRequested: the start selection has finished loading; the whole
//    screen stack is replaced by the home screen;
//  - startFailed: the start cannot go on (no device identity); the message
//    says why and what to do;
//  - identityKnown: the backend named the MAC identity and device key;
//  - noPlaylistChanged: the device has no playlist yet (noPlaylist): the
//    splash screen says how to add one;
//  - slowWaitChanged: the start has been waiting for kSlowWaitMs (slowWait):
//    the splash screen says what for (waitingFor) and, when canContinueWithCache,
//    offers continueWithCache().
// UI thread only.
class SessionContext : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool noConnectionVisible READ noConnectionVisible NOTIFY noConnectionChanged)
    Q_PROPERTY(bool noPlaylist READ noPlaylist NOTIFY noPlaylistChanged)
    Q_PROPERTY(bool slowWait READ slowWait NOTIFY slowWaitChanged)
public:
    // What the start is waiting for.
    enum class Wait {
        None,      // nothing: not started, or ended (home, notice, failure)
        Backend,   // the backend's authentication (and the PIN sync)
        Provider,  // the provider's login for the selected playlist
        Playlist,  // an M3U playlist's download
        Channels,  // the live channels and their categories
        Movies,    // the movies and their categories
        Series,    // the series and their categories
    };
    // How long the start waits before it says what for.
    static constexpr int kSlowWaitMs = 10000;

    SessionContext(PlaylistStateHolder* playlists, ExpiryHolder* user, CatalogueLoader* catalogue,
                   QObject* parent = nullptr);

    PlaylistStateHolder* playlists() const { return m_playlists; }
    ExpiryHolder* user() const { return m_user; }
    CatalogueLoader* catalogue() const { return m_catalogue; }
    // ContentBloc arrives after the root built the context.
    void setCatalogueLoader(CatalogueLoader* catalogue) { m_catalogue = catalogue; }

    bool noConnectionVisible() const { return bool(m_retry); }
    // How often the notice was asked for in this run.
    int noConnectionCount() const { return m_noConnectionCount; }

    // Called by the session: show the notice; `retry` is the Reload action.
    void showNoConnection(std::function<void()> retry);
    // Called by the selection: leave the splash screen for the home screen.
    void requestHome();
    // Called by the start: it cannot go on.
    void reportStartFailure(const QString& message);
    // Called by the session as soon as the backend named the device's MAC
    // identity and device key (what the user registers the device with).
    void reportIdentity(const QString& macAddress, const QString& deviceKey);
    // Called by the session: the device has no playlist (the answer has none,
    // and none is stored), or it has one again.
    void setNoPlaylist(bool none);
    bool noPlaylist() const { return m_noPlaylist; }

    // The notice's Reload button: closes the notice and runs its retry action.
    Q_INVOKABLE void retryConnection();

    // Called by the start at each step it waits on; None when it ended. The
    // first step of a start begins the kSlowWaitMs countdown; once it has run
    // out, slowWait stays true (following the steps) until the start ends.
    void setWaiting(Wait what);
    Wait waitingFor() const { return m_waiting; }
    bool slowWait() const { return m_slowWait; }
    // Whether what the start waits for has a saved stand-in (stored
    // playlists, the cached catalogue), and what using it does. Set by the
    // owner, which knows the stores.
    void setCacheHandlers(std::function<bool(Wait)> available, std::function<void(Wait)> use);
    bool canContinueWithCache() const;
    // The splash screen's "continue with saved data": stop waiting, take the saved data.
    Q_INVOKABLE void continueWithCache();
    // Replaces the countdown's timer (tests drive a ManualTicker); not owned.
    void setTicker(Ticker* ticker);

signals:
    void noConnectionChanged();
    void homeRequested();
    void startFailed(const QString& message);
    void identityKnown(const QString& macAddress, const QString& deviceKey);
    void noPlaylistChanged();
    void slowWaitChanged();
    // The step changed (also while slowWait stays true).
    void waitingChanged();

private:
    Ticker* ticker();
    void countdownEnded();
    void updateCacheReady();
    PlaylistStateHolder* m_playlists;
    ExpiryHolder* m_user;
    CatalogueLoader* m_catalogue;
    std::function<void()> m_retry;
    int m_noConnectionCount = 0;
    bool m_noPlaylist = false;
    Wait m_waiting = Wait::None;
    bool m_slowWait = false;
    bool m_cacheReady = false;
    std::function<bool(Wait)> m_cacheAvailable;
    std::function<void(Wait)> m_useCache;
    Ticker* m_ownTicker = nullptr;
    QPointer<Ticker> m_ticker;
};

}  // namespace nv
