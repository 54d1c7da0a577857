// One player start in a process of its own, for tests that end it abruptly
// (kill -9) or start it again on the same store files: the application's
// services, root and home screen controller, without a window. The splash
// screen's part (starting the session when it is shown) is played here.
//
//   nv_start_child STORAGE_DIR API_URL [--playlist ID] [--reload]
//
// --playlist makes ID the last used playlist before the start; --reload
// chooses the home menu's Reload once the home screen has come, and waits
// for the home screen that follows. One JSON line per event on stdout:
//   {"event":"home","loaded":true,"movies":40,"series":12,"channels":30,
//    "fromCache":false,"failed":"none","channelsFailed":"none"}
//   {"event":"reloading"}  after Reload was chosen and what it wrote is on disk
// Exit status 0 after the last home screen, 1 when it did not come in time.
#include "blocs/content/content_bloc.h"
#include "home_screen/home_controller.h"
#include "main/services.h"
#include "repositories/content/content_repository.h"
#include "repositories/player/player_repository.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/settings/settings_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "shared/config/service_registry.h"
#include "views/app/app_context.h"
#include "views/app/app_controller.h"
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <cstdio>

using namespace nv;

namespace {

void printLine(const QJsonObject& o)
{
    std::printf("%s\n", QJsonDocument(o).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

QJsonObject homeEvent(const ContentState& s)
{
    return QJsonObject{{QStringLiteral("event"), QStringLiteral("home")},
                       {QStringLiteral("loaded"), s.status == ContentProcessStatus::LOADED},
                       {QStringLiteral("movies"), double(s.movies.size())},
                       {QStringLiteral("series"), double(s.series.size())},
                       {QStringLiteral("channels"), double(s.channels.size())},
                       {QStringLiteral("fromCache"), s.failures.servedFromCache},
                       {QStringLiteral("failed"), QLatin1String(listFailureName(s.failures.first()))},
                       {QStringLiteral("channelsFailed"), QLatin1String(listFailureName(s.failures.channels))}};
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: nv_start_child STORAGE_DIR API_URL [--playlist ID] [--reload]\n");
        return 2;
    }
    const bool reload = args.contains(QStringLiteral("--reload"));
    const qsizetype at = args.indexOf(QStringLiteral("--playlist"));
    const QString playlist = at > 0 ? args.value(at + 1) : QString();

    appValues().storagePath = args.at(1);
    appValues().apiUrl = args.at(2);
    appValues().appType = QStringLiteral("Windows");
    appValues().appVersion = QStringLiteral("1.0.0+1");
    registerServices();
    QCoro::waitFor(ServiceRegistry::instance().allReady());
    StorageRepository& storage = service<StorageRepository>();
    if (!QCoro::waitFor(storage.initCoreStorage())) {
        std::fprintf(stderr, "nv_start_child: the core store cannot be opened\n");
        return 3;
    }
    if (!playlist.isEmpty())
        storage.saveCoreData(QStringLiteral("recent-playlist-id"), playlist);
    service<PlaylistRepository>().setHomeDelay(std::chrono::milliseconds(20));

    AppServices services;
    services.storage = &storage;
    services.util = &service<UtilRepository>();
    services.player = &service<PlayerRepository>();
    services.content = &service<ContentRepository>();
    services.playlists = &service<PlaylistRepository>();
    services.settings = &service<SettingsRepository>();
    AppContext context(services);
    AppController* app = context.app();
    HomeController home;
    home.setContext(&context);

    int homes = 0;
    const int wanted = reload ? 2 : 1;
    QObject::connect(app, &AppController::screenRequested, &application, [&](AppController::Screen screen) {
        if (screen == AppController::Splash) {
            // A new splash screen starts the session once it is shown.
            QTimer::singleShot(0, app, [app] { app->startSession(); });
            return;
        }
        ++homes;
        printLine(homeEvent(app->contentBloc()->state()));
        if (homes < wanted) {
            home.onClick(HomeMenuModel::Reload);
            storage.flush();
            printLine(QJsonObject{{QStringLiteral("event"), QStringLiteral("reloading")}});
            return;
        }
        storage.flush();
        application.exit(0);
    });
    QTimer::singleShot(std::chrono::seconds(90), &application, [&] {
        std::fprintf(stderr, "nv_start_child: no home screen in time\n");
        application.exit(1);
    });
    app->startSession();
    return application.exec();
}
