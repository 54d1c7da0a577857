#pragma once
#include "repositories/playlist/playlist_repository.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace nv {

class StorageRepository;

// One guide (XMLTV) address of a playlist and where it came from.
// A provider's address carries the account's credentials: log it only
// through redactUrl and show it only through maskPasswords.
struct GuideSource {
    enum class Origin { Playlist, Provider, User };
    QString url;  // http(s) address or local file
    Origin origin = Origin::User;
    bool enabled = true;
    bool operator==(const GuideSource&) const = default;
};

// What the user keeps per playlist: addresses added, and addresses turned
// off (a playlist's or provider's own address listed with enabled false).
struct UserGuideSource {
    QString url;
    bool enabled = true;
    bool operator==(const UserGuideSource&) const = default;
};

namespace guide_sources {

// Data store key of the user's entries: a JSON array of {"url", "enabled"}.
inline const QString kStoreKey = QStringLiteral("guide-sources");

// The provider's whole guide: "xmltv.php" beside "player_api.php", the
// credentials percent-encoded so that "&" or "#" in a password stays in it.
// Empty without a user name and password.
QString providerGuideUrl(const ProviderAccount& account);

// An http(s) address or a local file (an absolute path or a file: address).
bool isUsable(const QString& address);

// Unreadable text gives no entries; unusable addresses are dropped.
QList<UserGuideSource> parseUserSources(const QByteArray& json);
QByteArray userSourcesJson(const QList<UserGuideSource>& sources);
// The active playlist's entries (its data store).
QList<UserGuideSource> loadUserSources(const StorageRepository& storage);
void saveUserSources(StorageRepository& storage, const QList<UserGuideSource>& sources);

// A playlist's guide sources in import order: the M3U header's, then the
// provider's whole guide, then the user's additions; each address once. A
// user entry naming an address already listed only says whether it is on.
QList<GuideSource> guideSourcesFor(const QStringList& headerSources, const std::optional<ProviderAccount>& account,
                                   const QList<UserGuideSource>& user);
// The same for the active playlist: header sources as parsed from its M3U
// text, the provider account of the application values when the playlist is
// one, and the user's entries from its data store.
QList<GuideSource> activePlaylistGuideSources(const StorageRepository& storage, const QStringList& headerSources,
                                              bool providerPlaylist);

}  // namespace guide_sources

}  // namespace nv
