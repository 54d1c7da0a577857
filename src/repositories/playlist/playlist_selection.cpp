// PlaylistRepository: choosing the active playlist and telling a provider
// account from a plain M3U address.
#include "repositories/playlist/playlist_repository.h"
#include "repositories/content/m3u_parser.h"
#include "repositories/content/content_repository.h"
#include "repositories/content/program_guide.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_values.h"
#include "shared/utils/logging.h"
#include <QCoroTimer>
#include <QCryptographicHash>
#include <QDateTime>
#include <utility>
#include <QJsonDocument>
#include <QUrl>
#include <QUrlQuery>

namespace nv {

namespace {

bool present(const QJsonValue& v) { return !v.isUndefined() && !v.isNull(); }

bool usable(const QUrl& url) { return url.isValid() && !url.scheme().isEmpty(); }

// What the kind found is stored beside: a digest of the address it was found
// for, so that an edited address is asked again (and no address, which may
// carry credentials, is stored a second time).
QString addressDigest(const QString& address)
{
    return QString::fromLatin1(QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Seconds since 1970, sent as a number or as a text.
qint64 timestampOf(const QJsonValue& v, bool* ok)
{
    if (v.isDouble()) {
        *ok = true;
        return qint64(v.toDouble());
    }
    return v.toString().trimmed().toLongLong(ok);
}

}  // namespace

QCoro::Task<bool> PlaylistRepository::select(QPointer<SessionContext> context, QString id, bool navigate)
{
    if (!context || !context->playlists())
        co_return true;
    const QList<PlayListModel> playlists = context->playlists()->currentPlaylists();
    if (playlists.isEmpty())
        co_return true;  // nothing to select: the splash screen stays

    const quint64 generation = ++m_generation;
    // A superseded start selection hands its way home to the newest one.
    if (navigate)
        m_homePending = true;
    auto stale = [this, generation, &context] {
        if (generation == m_generation && context)
            return false;
        qCDebug(lcPlaylist) << "selection" << generation << "superseded";
        return true;
    };

    if (id.isEmpty()) {
        id = m_storage.getCoreData(RECENT_PLAYLIST_KEY);
        if (id.isEmpty())
            id = playlists.first().id;
    }
    auto it = std::find_if(playlists.cbegin(), playlists.cend(), [&](const PlayListModel& p) { return p.id == id; });
    // (No conditional expressions with class-type operands in coroutines:
    // GCC 12 may destroy their temporaries twice.)
    PlayListModel playlist = playlists.first();
    if (it != playlists.cend())
        playlist = *it;

    m_storage.saveCoreData(RECENT_PLAYLIST_KEY, playlist.id);
    const bool opened = co_await m_storage.initDataStroage(playlist.id);
    if (stale())
        co_return false;
    if (!opened) {
        qCWarning(lcPlaylist) << "cannot open the data store of playlist" << playlist.id;
        m_homePending = false;  // the start stays on the splash screen
        if (navigate)
            context->setWaiting(SessionContext::Wait::None);
        co_return true;
    }
    if (navigate)
        context->playlists()->selectPlayList(context, playlist.id, true);

    const QString agent = m_storage.getStringData(USER_AGENT_KEY);
    AppConstants::USER_AGENT = AppConstants::USER_AGENT_DEFAULT;
    if (!agent.isEmpty())
        AppConstants::USER_AGENT = agent;

    // An address without an account that an answered login already showed
    // to be an M3U playlist, and whose text is cached, starts from the cache
    // without asking the login again, unless the user chose Reload. An
    // address with a user name or password still logs in every time: a provider that refused once (a 502 while it restarts) must
    // get its account back, and its answer carries the provider's clock and
    // the account's expiry.
    const QString digest = addressDigest(playlist.url);
    const auto account = splitProviderAddress(playlist.url);
    const bool askLogin = std::exchange(m_askLogin, false);
    const bool knownM3u = !askLogin && account && account->username.isEmpty() && account->password.isEmpty()
                          && m_storage.getStringData(PLAYLIST_KIND_KEY) == QLatin1String("m3u")
                          && m_storage.getStringData(PLAYLIST_KIND_SOURCE_KEY) == digest
                          && m_storage.hasStringData(ContentRepository::M3U_CACHE_KEY);
    bool provider = false;
    bool offline = false;
    if (knownM3u) {
        m_loginUnreachable = false;
        setProviderValues(*account);
    } else {
        // The start says what it waits for (the screens of a later change show their own progress).
        if (navigate)
            context->setWaiting(SessionContext::Wait::Provider);
        provider = co_await checkIsXtreme(context, playlist.url);
        if (stale())
            co_return false;
        // A login that failed for lack of network says nothing about the kind of
        // playlist: keep the kind the last answered selection found, so that an
        // offline start serves the account's cached lists instead of treating
        // the account as an M3U address.
        offline = !provider && m_loginUnreachable;
        if (offline) {
            provider = m_storage.getStringData(PLAYLIST_KIND_KEY) == QLatin1String("provider");
        } else {
            m_storage.saveStringData(PLAYLIST_KIND_KEY, provider ? QStringLiteral("provider") : QStringLiteral("m3u"));
            m_storage.saveStringData(PLAYLIST_KIND_SOURCE_KEY, digest);
        }
    }
    appValues().isM3uPlaylist = !provider;
    qCInfo(lcPlaylist).noquote() << "playlist" << playlist.id << (provider ? "is a provider account" : "is an M3U playlist");
    QString m3uUrl;
    if (!provider)
        m3uUrl = playlist.url;
    if (navigate) {
        // The catalogue's first list; its loader names the next ones.
        context->setWaiting(provider ? SessionContext::Wait::Movies : SessionContext::Wait::Playlist);
    }
    if (CatalogueLoader* catalogue = context->catalogue()) {
        catalogue->setOffline(offline);
        catalogue->setReloadAction([this, context, id = playlist.id] { select(context, id, false); });
        co_await catalogue->loadContents(m3uUrl);
    }
    if (stale())
        co_return false;

    if (m_homePending) {
        context->setWaiting(SessionContext::Wait::None);
        co_await QCoro::sleepFor(m_homeDelay);
        if (stale())
            co_return false;
        m_homePending = false;
        context->requestHome();
    }
    co_return true;
}

std::optional<ProviderAccount> PlaylistRepository::splitProviderAddress(const QString& address)
{
    ProviderAccount account;
    if (address.contains(QLatin1String("username=")) && address.contains(QLatin1String("password="))) {
        // Tolerant: panels hand out addresses with spaces, | { } ^ or a lone
        // "%" in the credentials, and those accounts must still log in.
        const QUrl uri(address, QUrl::TolerantMode);
        if (!uri.isValid() || uri.scheme().isEmpty() || uri.host().isEmpty())
            return std::nullopt;
        account.server = uri.scheme() + QStringLiteral("://") + uri.host();
        if (uri.port() != -1)
            account.server += QLatin1Char(':') + QString::number(uri.port());
        // A panel installed in a sub-folder: keep its first path segment.
        const QStringList pieces = uri.path().split(QLatin1Char('/'));
        if (pieces.size() >= 3)
            account.server += QLatin1Char('/') + pieces.at(1) + QLatin1Char('/');
        // Each parameter name counts with its first value; names are matched
        // without regard to case, a later match replaces an earlier one.
        QStringList seen;
        const auto items = QUrlQuery(uri).queryItems(QUrl::FullyDecoded);
        for (const auto& [name, value] : items) {
            if (seen.contains(name))
                continue;
            seen.append(name);
            if (value.isEmpty())
                continue;
            const QString lower = name.toLower();
            if (lower == QLatin1String("username"))
                account.username = value;
            else if (lower == QLatin1String("password"))
                account.password = value;
        }
        return account;
    }
    static const QString marker = QStringLiteral("/playlist/");
    const qsizetype at = address.indexOf(marker);
    if (at >= 0) {
        // server/playlist/<user>/<password>/...
        const QStringList parts = address.split(marker);
        const QStringList pieces = parts.at(1).split(QLatin1Char('/'));
        if (pieces.size() >= 2) {
            account.server = parts.at(0);
            account.username = pieces.at(0);
            account.password = pieces.at(1);
            return account;
        }
    }
    account.server = address;
    return account;
}

QString PlaylistRepository::playerApiUrlFor(const ProviderAccount& account)
{
    // Credentials are percent-encoded so that a "&" or "#" in a password
    // cannot add parameters of its own; plain ones come out unchanged.
    return account.server + QStringLiteral("/player_api.php?username=")
           + QString::fromLatin1(QUrl::toPercentEncoding(account.username)) + QStringLiteral("&password=")
           + QString::fromLatin1(QUrl::toPercentEncoding(account.password));
}

QCoro::Task<bool> PlaylistRepository::checkIsXtreme(QPointer<SessionContext> context, QString address)
{
    m_loginUnreachable = false;
    // A playlist file of this device is never a provider account.
    if (!localPlaylistFile(address).isEmpty())
        co_return false;
    const auto account = splitProviderAddress(address);
    if (!account) {
        // Not an address at all: no provider can answer it, and the previous
        // playlist's account must not stand in for it.
        qCWarning(lcPlaylist).noquote() << "playlist address cannot be read:" << redactUrl(address);
        co_return false;
    }
    setProviderValues(*account);
    co_return co_await login(context);
}

void PlaylistRepository::setProviderValues(const ProviderAccount& account)
{
    auto& values = appValues();
    values.providerHost = account.server;
    values.providerUsername = account.username;
    values.providerPassword = account.password;
    values.playerApiUrl = playerApiUrlFor(account);
}

QCoro::Task<bool> PlaylistRepository::login(QPointer<SessionContext> context)
{
    const quint64 generation = m_generation;
    m_loginUnreachable = false;
    const QUrl url(appValues().playerApiUrl);
    if (!usable(url))
        co_return false;
    const HttpResponse response = co_await m_http.get(url);
    if (generation != m_generation)
        co_return false;  // a newer selection owns the provider values now
    if (!response.ok()) {
        m_loginUnreachable = response.unreachable();
        co_return false;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(response.body);
    if (!doc.isObject())
        co_return false;
    const QJsonObject answer = doc.object();
    const QJsonValue userInfo = answer.value(QLatin1String("user_info"));
    const QJsonValue serverInfo = answer.value(QLatin1String("server_info"));
    if (!present(userInfo) || !present(serverInfo))
        co_return false;

    const QJsonObject server = serverInfo.toObject();
    const QJsonValue timeNow = server.value(QLatin1String("time_now"));
    if (!timeNow.isString())
        co_return false;
    // Read exactly as the guide reads its times, so that the offset and the
    // guide agree, also in the hour that daylight saving skips here.
    const std::optional<qint64> local = parseLocalWallClock(timeNow.toString());
    if (!local)
        co_return false;
    const QJsonValue stampValue = server.value(QLatin1String("timestamp_now"));
    bool ok = true;
    const qint64 stamp = timestampOf(stampValue, &ok);
    if (!ok)
        co_return false;
    appValues().providerTimeOffset = stamp - *local;

    const QJsonValue expiry = userInfo.toObject().value(QLatin1String("exp_date"));
    if (present(expiry) && context && context->user()) {
        QString text = expiry.toString();
        if (!expiry.isString())
            text = QString::number(qint64(expiry.toDouble()));
        context->user()->updateExpired(text);
    }
    co_return true;
}

}  // namespace nv
