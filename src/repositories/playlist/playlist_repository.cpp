#include "repositories/playlist/playlist_repository.h"
#include "repositories/playlist/device_proof.h"
#include "repositories/settings/settings_repository.h"
#include "repositories/data_encode/data_encode_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "shared/utils/logging.h"
#include <QCoroTimer>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QJsonArray>
#include <QJsonDocument>

namespace nv {

namespace {

// The parameter object as JSON text with its members in the given order (the
// backend's documented order; QJsonObject would sort them).
QString jsonString(const QString& text)
{
    // Wrapping the text in an array lets Qt do the quoting and escaping; cutting the first and
    // last byte removes just the brackets.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));  // ["..."] -> "..."
}

QString orderedJson(const QList<QPair<QString, QString>>& params)
{
    // Built by hand from a list of pairs, so members appear exactly in the order the caller wrote
    // them: a pair (a, 1) followed by (b, 2) gives {"a":"1","b":"2"}. Values are written as
    // strings, numbers included.
    QStringList members;
    for (const auto& [key, value] : params)
        members.append(jsonString(key) + QLatin1Char(':') + jsonString(value));
    return QLatin1Char('{') + members.join(QLatin1Char(',')) + QLatin1Char('}');
}

// A JSON member as text: strings as they are, numbers without a fraction as
// whole numbers, absent or null as "".
QString memberText(const QJsonValue& v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble()) {
        const double d = v.toDouble();
        // 3.0 becomes "3", while 2.5 fails the comparison and stays "2.5". Seventeen significant
        // digits are enough to read the same double back.
        return d == double(qint64(d)) ? QString::number(qint64(d)) : QString::number(d, 'g', 17);
    }
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

bool present(const QJsonValue& v) { return !v.isUndefined() && !v.isNull(); }

// A playlist in the form the backend sends it, so that the stored list reads
// back like the one from the authentication answer.
QJsonObject toJson(const PlayListModel& p)
{
    return QJsonObject{{QStringLiteral("id"), p.id},
                       {QStringLiteral("name"), p.name},
                       {QStringLiteral("url"), p.url},
                       {QStringLiteral("is_protected"), p.isProtected ? QStringLiteral("1") : QStringLiteral("0")}};
}

// The scheme is checked as well because QUrl accepts relative addresses: with an empty apiUrl,
// "authenticate" alone would count as valid.
bool usable(const QUrl& url) { return url.isValid() && !url.scheme().isEmpty(); }

}  // namespace

PlaylistRepository::PlaylistRepository(StorageRepository& storage, UtilRepository& util,
                                       DataEncodeRepository& codec, SettingsRepository* settings)
    : m_storage(storage), m_util(util), m_settings(settings), m_codec(codec), m_http(std::chrono::seconds(60))
{
    m_http.setBodyLimit([&storage] { return SettingsRepository::downloadLimitBytes(storage); });
}

PlaylistRepository::~PlaylistRepository() = default;

QString PlaylistRepository::lockCode() const
{
    return m_settings ? m_settings->lockCode() : SettingsRepository(m_storage).lockCode();
}

QString PlaylistRepository::encodedDeviceId() const
{
    // Base64 output is plain ASCII, so the Latin-1 conversion loses nothing; an id "abc" is sent
    // as "YWJj".
    return QString::fromLatin1(appValues().deviceId.toUtf8().toBase64());
}

QCoro::Task<std::optional<QJsonObject>> PlaylistRepository::post(QString path, Params params, bool readBody)
{
    DeviceProof(m_storage).appendTo(params);
    const QString payload = m_codec.customEncode(orderedJson(params));
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("data"), payload}}).toJson(QJsonDocument::Compact);
    const QUrl url(appValues().apiUrl + path);
    if (!usable(url)) {
        qCWarning(lcPlaylist).noquote() << "no usable backend address for" << path;
        co_return std::nullopt;
    }
    const HttpResponse response = co_await m_http.postJson(url, body);
    if (!response.ok())
        co_return std::nullopt;  // HttpClient logged it
    if (!readBody)
        co_return QJsonObject();
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(response.body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        qCWarning(lcPlaylist).noquote() << "backend answer to" << path << "is not a JSON object";
        co_return std::nullopt;
    }
    co_return doc.object();
}

// ---------------------------------------------------------------- session

QCoro::Task<bool> PlaylistRepository::start(QPointer<SessionContext> context)
{
    // The identity is awaited before anything else because the authentication request carries the
    // device id.
    if (!co_await m_util.getDeviceId()) {
        if (context)
            context->reportStartFailure(UtilRepository::noIdentityMessage());
        co_return false;
    }
    // A QCoro task starts running when it is called and carries on without being awaited, so
    // dropping the result does not cancel the loading.
    load(context);  // the splash screen does not wait
    co_return true;
}

QCoro::Task<> PlaylistRepository::load(QPointer<SessionContext> context)
{
    if (context)
        context->setWaiting(SessionContext::Wait::Backend);
    const Params params{{QStringLiteral("app_device_id"), encodedDeviceId()},
        {QStringLiteral("app_type"), appValues().appType},
        {QStringLiteral("version"), appValues().appVersion}};
    const auto answer = co_await post(QStringLiteral("authenticate"), params);
    if (!answer) {
        co_await loadLocalContents(context);
        co_return;
    }
    const QJsonValue data = answer->value(QLatin1String("data"));
    if (!present(data)) {
        qCWarning(lcPlaylist) << "authentication answer without data";
        co_await loadLocalContents(context);
        co_return;
    }
    const auto decoded = m_codec.customDecode(data.toString());
    if (!decoded || !decoded->isObject()) {
        qCWarning(lcPlaylist) << "authentication answer cannot be decoded";
        co_await loadLocalContents(context);
        co_return;
    }
    const QJsonObject object = decoded->toObject();

    DeviceProof(m_storage).keepIssued(object);
    auto& values = appValues();
    values.deviceKey = memberText(object.value(QLatin1String("device_key")));
    if (!values.deviceKey.isEmpty())
        m_storage.saveCoreData(DEVICE_KEY_KEY, values.deviceKey);
    values.macAddress = memberText(object.value(QLatin1String("mac_address")));
    if (!values.macAddress.isEmpty())
        m_storage.saveCoreData(MAC_ADDRESS_KEY, values.macAddress);
    // Shown at once: on a first start without playlists these are what the
    // user needs to register the device.
    if (context && !values.macAddress.isEmpty() && !values.deviceKey.isEmpty())
        context->reportIdentity(values.macAddress, values.deviceKey);
    const QJsonValue windows = object.value(QLatin1String("windows"));
    if (!windows.isObject()) {
        qCWarning(lcPlaylist) << "authentication answer without application information";
        co_await loadLocalContents(context);
        co_return;
    }
    values.latestVersion = memberText(windows.toObject().value(QLatin1String("version")));
    const QJsonValue tmdb = object.value(QLatin1String("tmdbKey"));
    if (present(tmdb))
        values.tmdbKey = memberText(tmdb);

    // Absent counts as "0". (No conditional expressions with class-type
    // operands in coroutines: GCC 12 may destroy their temporaries twice.)
    QString synced = QStringLiteral("0");
    if (present(object.value(QLatin1String("parent_synced"))))
        synced = memberText(object.value(QLatin1String("parent_synced")));
    if (synced != QLatin1String("1"))
        co_await updatePin(lockCode());  // the outcome does not matter

    co_await loadData(context, false, object);
}

QCoro::Task<> PlaylistRepository::loadData(QPointer<SessionContext> context, bool fromLocal, QJsonObject answer)
{
    if (fromLocal) {
        const QString stored = m_storage.getCoreData(PLAYLISTS_KEY);
        if (!stored.isEmpty()) {
            const QJsonDocument doc = QJsonDocument::fromJson(stored.toUtf8());
            if (!doc.isArray()) {
                qCWarning(lcPlaylist) << "stored playlists are unreadable";
                if (context)
                    context->setWaiting(SessionContext::Wait::None);
                co_return;
            }
            answer.insert(QStringLiteral("urls"), doc.array());
        }
    }
    const QJsonValue urls = answer.value(QLatin1String("urls"));
    // No playlist at all (none in the answer, or an empty list): the splash
    // screen stays, and says how to add one instead of waiting for ever.
    if (!present(urls)) {
        qCWarning(lcPlaylist) << "no playlists in the answer";
        if (context)
            context->setNoPlaylist(true);
        co_return;
    }
    // The start goes no further: nothing is waited for any more.
    if (!urls.isArray()) {
        qCWarning(lcPlaylist) << "playlists are not a list";
        if (context)
            context->setWaiting(SessionContext::Wait::None);
        co_return;
    }
    const auto playlists = PlayListModel::listFromJson(urls.toArray());
    if (!playlists) {
        qCWarning(lcPlaylist) << "a playlist without an address makes the list unusable";
        if (context)
            context->setWaiting(SessionContext::Wait::None);
        co_return;
    }
    m_storage.saveCoreData(PLAYLISTS_KEY,
                           QString::fromUtf8(QJsonDocument(urls.toArray()).toJson(QJsonDocument::Compact)));
    if (!context || !context->playlists())
        co_return;
    context->setNoPlaylist(playlists->isEmpty());
    context->playlists()->updatePlayLists(*playlists);

    // A playlist the program was started with is the one to open.
    QString launchId;
    const QString launch = appValues().launchPlaylist;
    appValues().launchPlaylist.clear();
    if (!launch.isEmpty()) {
        launchId = co_await ensurePlaylist(context, launch);
        if (!context)
            co_return;
    }

    co_await QCoro::sleepFor(std::chrono::milliseconds(50));
    if (!context)
        co_return;
    select(context, launchId, true);  // not waited for
}

QString PlaylistRepository::launchAddress(const QString& argument)
{
    const QString a = argument.trimmed();
    const QUrl url(a, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return a;
    QString file;
    if (scheme == QLatin1String("file"))
        file = url.toLocalFile();
    else if (scheme.size() <= 1)  // no scheme, or a drive letter
        file = a;
    if (file.isEmpty())
        return {};
    const QFileInfo info(file);
    if (!info.isFile())
        return {};
    return QUrl::fromLocalFile(QDir::cleanPath(info.absoluteFilePath())).toString();
}

QCoro::Task<QString> PlaylistRepository::ensurePlaylist(QPointer<SessionContext> context, QString address)
{
    if (!context || !context->playlists())
        co_return QString();
    for (const PlayListModel& p : context->playlists()->currentPlaylists()) {
        if (p.url == address)
            co_return p.id;
    }
    const QUrl url(address);
    QString name = url.host();
    if (url.isLocalFile())
        name = QFileInfo(url.toLocalFile()).completeBaseName();
    if (name.isEmpty())
        name = QStringLiteral("Playlist");
    const bool added = co_await editPlaylist(context, QString(), name, address);
    if (!added || !context || !context->playlists()) {
        qCWarning(lcPlaylist).noquote() << "the playlist given at start could not be added:" << redactUrl(address);
        co_return QString();
    }
    for (const PlayListModel& p : context->playlists()->currentPlaylists()) {
        if (p.url == address)
            co_return p.id;
    }
    co_return QString();
}

QCoro::Task<> PlaylistRepository::loadLocalContents(QPointer<SessionContext> context)
{
    // The stored text is tested, not the number of playlists: a saved "[]" counts as stored and
    // leads to the no-playlist notice instead of another attempt.
    if (!m_storage.getCoreData(PLAYLISTS_KEY).isEmpty()) {
        appValues().deviceKey = m_storage.getCoreData(DEVICE_KEY_KEY);
        appValues().macAddress = m_storage.getCoreData(MAC_ADDRESS_KEY);
        co_await loadData(context, true, QJsonObject());
        co_return;
    }
    // The counter goes 0, 1, 2 over the first two failures, each followed by a new load. The third
    // failure finds 2, resets it and asks the user, so a retry from the notice again has three
    // attempts.
    if (m_retryCount == 2) {
        m_retryCount = 0;
        // The callback keeps a bare pointer to this repository, which must still exist when the
        // user chooses to retry. The context is captured as a guarded pointer.
        showNoConnectAlert(context, [this, context] { load(context); });
        co_return;
    }
    ++m_retryCount;
    // load and this method await each other; the counter is what ends the chain, after three loads
    // at most when it starts at 0.
    co_await load(context);
}

void PlaylistRepository::showNoConnectAlert(SessionContext* context, std::function<void()> retry)
{
    qCWarning(lcPlaylist) << "backend unreachable and no stored playlists: asking the user";
    // Without a context the callback is dropped and no further attempt follows from here.
    if (context)
        context->showNoConnection(std::move(retry));
}

QCoro::Task<bool> PlaylistRepository::updatePin(QString pin)
{
    const Params params{{QStringLiteral("mac_address"), appValues().macAddress},
        {QStringLiteral("parent_control"), pin},
        {QStringLiteral("app_type"), appValues().appType},
        {QStringLiteral("version"), appValues().appVersion}};
    const auto result = co_await post(QStringLiteral("parent-control/update"), params,
                                      false);
    // Only the success of the request counts; the body is not read, so an answer that is not JSON
    // does no harm.
    co_return result.has_value();
}

// holder must not be null; both callers check it after their last wait. The list replaces the
// published one as a whole, so callers pass a complete, already changed copy.
void PlaylistRepository::publishPlaylists(PlaylistStateHolder* holder, const QList<PlayListModel>& list)
{
    holder->updatePlayLists(list);
    // The next start without the backend must find this list, not the one of
    // the last authentication (a deleted playlist would come back with its
    // cached catalogue).
    QJsonArray array;
    for (const PlayListModel& p : list)
        array.append(toJson(p));
    m_storage.saveCoreData(PLAYLISTS_KEY, QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
}

QCoro::Task<bool> PlaylistRepository::editPlaylist(QPointer<SessionContext> context, QString id, QString name,
                                                   QString url)
{
    // An empty id asks for a new playlist, any other id changes an existing one. The same request
    // serves both, and the branch after the answer tells them apart.
    const Params params{{QStringLiteral("app_device_id"), encodedDeviceId()},
        {QStringLiteral("playlist_id"), id},
        {QStringLiteral("playlist_name"), name},
        {QStringLiteral("playlist_url"), url},
        {QStringLiteral("playlist_type"), QStringLiteral("general")},
        {QStringLiteral("app_type"), appValues().appType},
        {QStringLiteral("version"), appValues().appVersion},
        {QStringLiteral("mac_address"), appValues().macAddress}};
    const auto body = co_await post(QStringLiteral("playlists"), params);
    if (!body)
        co_return false;
    const auto saved = PlayListModel::fromJson(*body);
    if (!saved) {
        qCWarning(lcPlaylist) << "saved playlist came back without an address";
        co_return false;
    }
    // The context may have ended during the request. The result is then false although the backend
    // has already accepted the change, so false does not mean that nothing was saved.
    if (!context || !context->playlists())
        co_return false;
    PlaylistStateHolder* holder = context->playlists();
    QList<PlayListModel> list = holder->currentPlaylists();
    if (!id.isEmpty()) {
        // The entry is looked up by the id that was asked for and replaced by the backend's
        // answer, so the list shows what was really saved. Its position does not change.
        auto it = std::find_if(list.begin(), list.end(), [&](const PlayListModel& p) { return p.id == id; });
        if (it == list.end()) {
            qCWarning(lcPlaylist) << "edited playlist is not in the list";
            co_return false;
        }
        *it = *saved;
        publishPlaylists(holder, list);
        co_return true;
    }
    list.append(*saved);
    publishPlaylists(holder, list);
    // The very first playlist is selected at once. This follows the publishing, so the holder
    // already knows the id it is asked to select.
    if (list.size() == 1)
        holder->selectPlayList(context, saved->id, false);
    co_return true;
}

QCoro::Task<bool> PlaylistRepository::deletePlaylist(QPointer<SessionContext> context, QString id)
{
    const Params params{{QStringLiteral("app_device_id"), encodedDeviceId()},
        {QStringLiteral("app_type"), appValues().appType},
        {QStringLiteral("version"), appValues().appVersion},
        {QStringLiteral("mac_address"), appValues().macAddress},
        {QStringLiteral("playlist_id"), id}};
    const auto body = co_await post(QStringLiteral("playlists/delete"), params);
    if (!body)
        co_return false;
    const QJsonValue status = body->value(QLatin1String("status"));
    // Only a JSON true counts as deleted; a number 1 or the text "true" is taken as a refusal and
    // the local list stays unchanged.
    if (!status.isBool() || !status.toBool()) {
        qCWarning(lcPlaylist) << "backend refused to delete the playlist";
        co_return false;
    }
    // Its data store is closed (the file stays). The playlist is gone on the
    // backend already, so a store that cannot be closed does not stop the rest.
    if (!co_await m_storage.closeDataStorage(id))
        qCWarning(lcPlaylist) << "the deleted playlist's data store could not be closed";
    if (!context || !context->playlists())
        co_return false;
    PlaylistStateHolder* holder = context->playlists();
    QList<PlayListModel> list = holder->currentPlaylists();
    const auto it = std::find_if(list.cbegin(), list.cend(), [&](const PlayListModel& p) { return p.id == id; });
    if (it == list.cend()) {
        qCWarning(lcPlaylist) << "deleted playlist is not in the list";
        co_return false;
    }
    // A plain index is kept because it also serves to find the neighbour and to remove the entry
    // from the copy.
    const qsizetype index = it - list.cbegin();
    if (holder->currentSelectedPlaylistId() == id) {
        // With fewer than two entries the deleted playlist was the only one, so there is nothing
        // to switch to and the catalogue on show is emptied.
        if (list.size() < 2) {
            if (context->catalogue())
                context->catalogue()->clear();
        } else {
            // The neighbour before is preferred, and the one after is taken for the first entry:
            // of three, deleting index 2 selects 1 and deleting index 0 selects 1. The index
            // counts in the list before removal, so the selection must precede removeAt.
            const qsizetype next = index == 0 ? 1 : index - 1;
            holder->selectPlayList(context, list.at(next).id, false);
        }
    }
    list.removeAt(index);
    publishPlaylists(holder, list);
    co_return true;
}

// Returns a copy, so changing it does not touch the published list. The result is empty without a
// context or holder, and also when the selected id matches no playlist in the list.
std::optional<PlayListModel> PlaylistRepository::getCurrentPlaylst(SessionContext* context) const
{
    if (!context || !context->playlists())
        return std::nullopt;
    const QString selected = context->playlists()->currentSelectedPlaylistId();
    for (const PlayListModel& p : context->playlists()->currentPlaylists())
        if (p.id == selected)
            return p;
    return std::nullopt;
}

}  // namespace nv
