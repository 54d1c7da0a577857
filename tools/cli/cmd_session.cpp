// session API_URL: authenticates this machine with a backend, using a
// throwaway core store, and prints what the backend issued.
#include "cli_commands.h"
#include "repositories/data_encode/data_encode_repository.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "shared/extensions/http_override.h"
#include "shared/utils/logging.h"
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Records the published list but offers nothing to select, so the session
// stops at the list: no data store, no provider login.
struct ListCapture : nv::PlaylistStateHolder {
    // Holds the latest published list, since updatePlayLists replaces the content instead of
    // adding to it. It stays empty when nothing is published, and the command then prints an empty
    // "playlists" array.
    QList<nv::PlayListModel> received;
    QList<nv::PlayListModel> currentPlaylists() const override { return {}; }
    QString currentSelectedPlaylistId() const override { return {}; }
    void updatePlayLists(const QList<nv::PlayListModel>& playlists) override { received = playlists; }
    void selectPlayList(nv::SessionContext*, const QString&, bool) override {}
};

// Runs the startup steps one after another, each blocking in QCoro::waitFor, which needs the
// QCoreApplication that main creates. Wrong usage or a missing temporary folder returns 1; an
// unreachable backend passes 2 to cli::fail, so the two cases differ.
int session(const QStringList& args)
{
    using namespace nv;
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: nuvarro-cli session API_URL\n");
        return 1;
    }
    // Declared before the storage objects and therefore destroyed after them: the folder is
    // removed only once nothing uses it any more.
    QTemporaryDir store;
    if (!store.isValid()) {
        std::fprintf(stderr, "nuvarro-cli: cannot create a temporary folder\n");
        return 1;
    }
    // One shared settings object carries both input and result. The path, version and address go
    // in before the repositories run; the device identity and latest version printed at the end
    // are read back from it, though nothing here assigns them.
    auto& values = appValues();
    values.storagePath = store.path();
    values.appType = QStringLiteral("Windows");
    values.appVersion = qEnvironmentVariable("APP_VERSION", QCoreApplication::applicationVersion());
    // Catches both an APP_VERSION that is set but empty, where the default above does not apply,
    // and an application without a version.
    if (values.appVersion.isEmpty())
        values.appVersion = QStringLiteral("1.0.0");
    values.apiUrl = args.first();
    // An address ending in "/api" becomes "/api/", while one that already ends in a slash stays as
    // it is.
    if (!values.apiUrl.endsWith(QLatin1Char('/')))
        values.apiUrl += QLatin1Char('/');
    MyHttpOverrides::install();

    StorageRepository storage;
    if (!QCoro::waitFor(storage.initCoreStorage()))
        return cli::fail(QStringLiteral("session"), QStringLiteral("open_store"),
                         QStringLiteral("cannot open a core store in %1").arg(store.path()));
    UtilRepository util(storage);
    // The identity must exist before load authenticates with it, so a failure here ends the
    // command before the login is tried.
    if (!QCoro::waitFor(util.getDeviceId()))
        return cli::fail(QStringLiteral("session"), QStringLiteral("identity"), UtilRepository::noIdentityMessage());
    DataEncodeRepository codec;
    PlaylistRepository repository(storage, util, codec);
    ListCapture playlists;
    SessionContext context(&playlists, nullptr, nullptr);
    QCoro::waitFor(repository.load(&context));
    // The connection failure is a flag on the context, so it can be read only after waitFor has
    // seen load finish.
    if (context.noConnectionVisible())
        return cli::fail(QStringLiteral("session"), QStringLiteral("authenticate"),
                         QStringLiteral("the backend at %1 cannot be reached (three attempts)").arg(redactUrl(values.apiUrl)),
                         2);

    QJsonArray list;
    // The address goes through redactUrl because a playlist URL can carry a user name and password
    // in its query.
    for (const PlayListModel& p : playlists.received)
        list.append(QJsonObject{{QStringLiteral("id"), p.id},
                                {QStringLiteral("name"), p.name},
                                {QStringLiteral("url"), redactUrl(p.url)},
                                {QStringLiteral("is_protected"), p.isProtected},
                                {QStringLiteral("is_demo"), p.isDemo}});
    const QJsonObject out{{QStringLiteral("device_id"), values.deviceId},
                          {QStringLiteral("mac_address"), values.macAddress},
                          {QStringLiteral("device_key"), values.deviceKey},
                          {QStringLiteral("latest_version"), values.latestVersion},
                          {QStringLiteral("playlists"), list}};
    cli::printJson(QJsonDocument(out).toJson(QJsonDocument::Compact));
    return 0;
}

// A namespace-scope object, so its constructor registers the command before main looks up the
// first argument.
nv::cli::Register sessionCmd("session",
                             QStringLiteral("session API_URL  authenticate with a backend; print MAC identity, "
                                            "device key and playlists"),
                             session);

}  // namespace
