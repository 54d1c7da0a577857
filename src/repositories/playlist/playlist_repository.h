#pragma once
#include "models/playlist_model.h"
#include "repositories/playlist/session_context.h"
#include "shared/extensions/http_client.h"
#include <QCoroTask>
#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace nv {

class StorageRepository;
class UtilRepository;
class DataEncodeRepository;
class SettingsRepository;

// A provider account as read from a playlist address.
struct ProviderAccount {
    QString server;
    QString username;
    QString password;
    bool operator==(const ProviderAccount&) const = default;
};

// The backend session (authentication, playlist list and changes, PIN sync)
// and the choice of the active playlist with its provider detection.
// Never throws: failures become false, an unchanged list or the stored
// playlists, logged with credentials redacted. UI thread only.
//
// Selections may overlap (a user picks B while A still loads). The newest
// one wins: every selection takes a new generation, and a selection that
// finds a newer generation after any wait stops without writing anything,
// so an older playlist's login or catalogue never lands after a newer one.
class PlaylistRepository {
public:
    // `settings` gives the PIN sent when the backend has not seen it yet;
    // without one, the PIN is read with the built-in installation values.
    PlaylistRepository(StorageRepository& storage, UtilRepository& util, DataEncodeRepository& codec,
                       SettingsRepository* settings = nullptr);
    ~PlaylistRepository();

    // --- backend session ---------------------------------------------------
    // The splash screen's start: the device identity, then `load` (not
    // waited for). False, with context->startFailed, when the device has no
    // identity at all.
    QCoro::Task<bool> start(QPointer<SessionContext> context);
    // Authenticates the device, applies the answer and loads the playlists;
    // on failure falls back to the stored playlists or retries.
    QCoro::Task<> load(QPointer<SessionContext> context);
    // Turns the answer's "urls" into playlists, stores and publishes them and
    // starts the selection (without waiting for it).
    QCoro::Task<> loadData(QPointer<SessionContext> context, bool fromLocal, QJsonObject answer);
    // Stored playlists when there are any; otherwise another attempt, and
    // after the third failed attempt in a row the no-connection notice.
    QCoro::Task<> loadLocalContents(QPointer<SessionContext> context);
    void showNoConnectAlert(SessionContext* context, std::function<void()> retry);
    QCoro::Task<bool> updatePin(QString pin);
    QCoro::Task<bool> editPlaylist(QPointer<SessionContext> context, QString id, QString name, QString url);
    // The playlist address a command-line argument names: an http(s)
    // address as given, a file (a path, also relative, or a "file:" address)
    // as a "file:" address; "" when it is neither.
    static QString launchAddress(const QString& argument);
    // The id of the playlist with this address, added as a playlist of this
    // device when there is none; "" when it cannot be added.
    QCoro::Task<QString> ensurePlaylist(QPointer<SessionContext> context, QString address);
    QCoro::Task<bool> deletePlaylist(QPointer<SessionContext> context, QString id);
    std::optional<PlayListModel> getCurrentPlaylst(SessionContext* context) const;

    // --- selection -----------------------------------------------------------
    // Selects the playlist `id` (empty: the recent one, else the first), opens
    // its data store, detects its kind and loads its catalogue. Completes with
    // false only when a newer selection superseded it.
    QCoro::Task<bool> select(QPointer<SessionContext> context, QString id, bool navigate);
    // True when the address is a provider account that answers its login.
    QCoro::Task<bool> checkIsXtreme(QPointer<SessionContext> context, QString address);
    QCoro::Task<bool> login(QPointer<SessionContext> context);
    // The provider values of the application (host, user, password, API address) for an account.
    static void setProviderValues(const ProviderAccount& account);
    // Whether the last login failed for lack of network (no connection, no
    // answer in time) rather than by the provider's refusal: then the address
    // has not said what kind of playlist it is.
    bool lastLoginUnreachable() const { return m_loginUnreachable; }

    // Server, user name and password of a playlist address by the provider
    // rules; nothing when the address cannot be split (not a valid address).
    static std::optional<ProviderAccount> splitProviderAddress(const QString& address);
    static QString playerApiUrlFor(const ProviderAccount& account);

    quint64 selectionGeneration() const { return m_generation; }
    bool isCurrentSelection(quint64 generation) const { return generation == m_generation; }

    int retryCount() const { return m_retryCount; }
    HttpClient& http() { return m_http; }
    // The pause between the end of the start selection and the home screen.
    void setHomeDelay(std::chrono::milliseconds delay) { m_homeDelay = delay; }
    // Reload: the next selection asks the login again, also for an address
    // already known to be an M3U playlist.
    void askLoginOnNextSelection() { m_askLogin = true; }

    static inline const QString PLAYLISTS_KEY = QStringLiteral("playlists");
    static inline const QString RECENT_PLAYLIST_KEY = QStringLiteral("recent-playlist-id");
    static inline const QString DEVICE_KEY_KEY = QStringLiteral("device-key");
    static inline const QString MAC_ADDRESS_KEY = QStringLiteral("mac-address");
    static inline const QString USER_AGENT_KEY = QStringLiteral("user-agent");
    // Per-playlist data store: "provider" or "m3u", what the last selection
    // whose login was answered found.
    static inline const QString PLAYLIST_KIND_KEY = QStringLiteral("playlist-kind");
    // Per-playlist data store: SHA-256 (hex) of the address that kind was found for.
    static inline const QString PLAYLIST_KIND_SOURCE_KEY = QStringLiteral("playlist-kind-source");

private:
    using Params = QList<QPair<QString, QString>>;
    // POSTs the encoded parameter object to apiUrl + path. The body as a JSON
    // object, or nothing on any failure (status, time-out, not an object).
    QCoro::Task<std::optional<QJsonObject>> post(QString path, Params params, bool readBody = true);
    QString encodedDeviceId() const;
    // Publishes the list and stores it under "playlists".
    void publishPlaylists(PlaylistStateHolder* holder, const QList<PlayListModel>& list);
    QCoro::Task<> applyAuthAnswer(QPointer<SessionContext> context, QJsonObject answer);
    // The PIN in force (the settings' rule: the stored one, else the installation's).
    QString lockCode() const;

    StorageRepository& m_storage;
    UtilRepository& m_util;
    SettingsRepository* m_settings = nullptr;
    DataEncodeRepository& m_codec;
    HttpClient m_http;
    int m_retryCount = 0;
    quint64 m_generation = 0;
    bool m_homePending = false;
    bool m_loginUnreachable = false;
    bool m_askLogin = false;
    std::chrono::milliseconds m_homeDelay{2000};
};

}  // namespace nv
