/*
 * Builds the list of programme guide addresses for a playlist by merging three inputs: header
 * addresses, one address derived from the provider account, and the user's stored entries. The
 * user's entries travel as JSON through the storage repository and are filtered on reading, not on
 * saving. The merge itself touches neither storage nor application values; the last function
 * gathers both and passes them in. Disabled sources stay in the result with their flag cleared.
 */
#include "repositories/content/guide_sources.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_values.h"
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace nv::guide_sources {

QString providerGuideUrl(const ProviderAccount& account)
{
    if (account.server.isEmpty() || account.username.isEmpty() || account.password.isEmpty())
        return {};
    // The server is joined as it stands, so it must already carry its scheme. Percent-encoding
    // yields plain ASCII, which makes the Latin-1 conversion lossless: "a&b" becomes "a%26b".
    return account.server + QStringLiteral("/xmltv.php?username=")
           + QString::fromLatin1(QUrl::toPercentEncoding(account.username)) + QStringLiteral("&password=")
           + QString::fromLatin1(QUrl::toPercentEncoding(account.password));
}

bool isUsable(const QString& address)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return false;
    // Paths are tested before URL parsing, because a Windows path such as "C:/guide.xml" would
    // otherwise read as an address with the scheme "c".
    if (QDir::isAbsolutePath(text))
        return true;
    const QUrl url(text);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("file"))
        return !url.toLocalFile().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

QList<UserGuideSource> parseUserSources(const QByteArray& json)
{
    QList<UserGuideSource> out;
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    // An element that is not an object turns into an empty one, whose empty address is then
    // dropped below.
    for (const QJsonValue& v : doc.array()) {
        const QJsonObject o = v.toObject();
        const QString url = o.value(QLatin1String("url")).toString().trimmed();
        if (!isUsable(url))
            continue;
        // A missing or non-boolean flag counts as enabled.
        out.append({url, o.value(QLatin1String("enabled")).toBool(true)});
    }
    return out;
}

QByteArray userSourcesJson(const QList<UserGuideSource>& sources)
{
    QJsonArray array;
    for (const UserGuideSource& s : sources)
        array.append(QJsonObject{{QStringLiteral("url"), s.url}, {QStringLiteral("enabled"), s.enabled}});
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

QList<UserGuideSource> loadUserSources(const StorageRepository& storage)
{
    return parseUserSources(storage.getStringDataUtf8(kStoreKey));
}

void saveUserSources(StorageRepository& storage, const QList<UserGuideSource>& sources)
{
    storage.saveStringDataUtf8(kStoreKey, userSourcesJson(sources));
}

QList<GuideSource> guideSourcesFor(const QStringList& headerSources, const std::optional<ProviderAccount>& account,
                                   const QList<UserGuideSource>& user)
{
    QList<GuideSource> out;
    // The returned pointer refers into the list and is valid only until the next append. Addresses
    // match by exact text, including case.
    const auto find = [&out](const QString& url) -> GuideSource* {
        for (GuideSource& s : out) {
            if (s.url == url)
                return &s;
        }
        return nullptr;
    };
    for (const QString& url : headerSources) {
        if (!find(url) && isUsable(url))
            out.append({url, GuideSource::Origin::Playlist, true});
    }
    if (account) {
        if (const QString url = providerGuideUrl(*account); !url.isEmpty() && !find(url))
            out.append({url, GuideSource::Origin::Provider, true});
    }
    // With A from the header and user entries A (off) and B (on), the result is A, still of
    // playlist origin but disabled, then B. If an address repeats, its last flag wins.
    for (const UserGuideSource& u : user) {
        if (GuideSource* known = find(u.url))
            known->enabled = u.enabled;
        else if (isUsable(u.url))
            out.append({u.url, GuideSource::Origin::User, u.enabled});
    }
    return out;
}

QList<GuideSource> activePlaylistGuideSources(const StorageRepository& storage, const QStringList& headerSources,
                                              bool providerPlaylist)
{
    std::optional<ProviderAccount> account;
    if (providerPlaylist) {
        const auto& values = appValues();
        account = ProviderAccount{values.providerHost, values.providerUsername, values.providerPassword};
    }
    return guideSourcesFor(headerSources, account, loadUserSources(storage));
}

}  // namespace nv::guide_sources
