#include "main/app_main.h"
#include "main/env_file.h"
#include "main/services.h"
#include "repositories/playlist/playlist_repository.h"
#include "main/single_instance.h"
#include "repositories/settings/settings_repository.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_values.h"
#include "shared/config/service_registry.h"
#include "shared/extensions/http_override.h"
#include "shared/platform/memory.h"
#include "shared/platform/paths.h"
#include "shared/platform/window_shell.h"
#include "shared/utils/logging.h"
#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <clocale>
#include <cstdio>

namespace nv {

namespace {
QQmlApplicationEngine* g_engine = nullptr;

// Returns the exit status so a caller can report and leave in a single co_return.
int fatal(const QString& message)
{
    std::fprintf(stderr, "NuvarroIPTVPlayer: %s\n", qPrintable(message));
    std::fflush(stderr);
    return 2;
}
}  // namespace

QQmlApplicationEngine* qmlEngine() { return g_engine; }

void prepareProcess()
{
    platform::tuneAllocator();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}

QCoro::Task<int> startApplication(WindowShell& shell)
{
    // 1. The player engine needs the C numeric locale (Qt resets it when the
    //    application object is created, so set it again here).
    std::setlocale(LC_NUMERIC, "C");

    // 2. Date formatting data: QLocale carries every locale; nothing to load.

    // 3. Services.
    registerServices();
    co_await ServiceRegistry::instance().allReady();

    // 4.
    appValues().appType = QStringLiteral("Windows");
    // "NuvarroIPTVPlayer FILE.m3u" or "NuvarroIPTVPlayer URL" (a file manager's "open with").
    for (const QString& argument : QCoreApplication::arguments().mid(1)) {
        if (argument.startsWith(QLatin1Char('-')))
            continue;
        appValues().launchPlaylist = PlaylistRepository::launchAddress(argument);
        if (appValues().launchPlaylist.isEmpty())
            qCWarning(lcApp).noquote() << "not a playlist file or address:" << argument;
        break;
    }

    // 5. Storage directory.
    appValues().storagePath = platform::userDataDirectory() + QStringLiteral("/localData");
    if (!QDir().mkpath(appValues().storagePath))
        co_return fatal(QStringLiteral("cannot create the storage directory %1").arg(appValues().storagePath));
    QFile::setPermissions(appValues().storagePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                       | QFileDevice::ExeOwner);

    // One program per profile: a second start shows the running one's window
    // instead of waiting for the store it holds.
    auto* instance = new SingleInstance(appValues().storagePath, qApp);
    if (instance->claim() == SingleInstance::Role::HandedOver) {
        std::printf("NuvarroIPTVPlayer: already running with this profile; its window was brought forward\n");
        std::fflush(stdout);
        co_return kHandedOverStatus;
    }

    // 6. Core store.
    if (!co_await service<StorageRepository>().initCoreStorage())
        co_return fatal(QStringLiteral("cannot open the core store in %1").arg(appValues().storagePath));

    // 7. Environment file.
    QString error;
    const auto env = readEnvFile(platform::assetDirectories(), &error);
    if (!env)
        co_return fatal(error);
    const QString nullText = QStringLiteral("null");
    appValues().apiUrl = env->value(QStringLiteral("API_URL"));
    appValues().tmdbKey = env->value(QStringLiteral("TMDB_KEY"), nullText);
    appValues().appVersion = env->value(QStringLiteral("APP_VERSION"), nullText);
    if (env->contains(QStringLiteral("TMDB_API_URL")))
        appValues().tmdbApiUrl = env->value(QStringLiteral("TMDB_API_URL"));
    if (env->contains(QStringLiteral("TMDB_IMAGE_URL")))
        appValues().tmdbImageUrl = env->value(QStringLiteral("TMDB_IMAGE_URL"));
    // The portal, store and video addresses (and the default PIN) are
    // installation settings that the file may override.
    service<SettingsRepository>().applyEnvironment(*env);

    // 8./9. Window: shown only once the root is ready.
    shell.whenReady([&shell] {
        shell.setMinimumSize(QSize(1300, 800));
        shell.setSize(QSize(1300, 800));
        shell.center();
        shell.maximize();
        shell.show();
    });

    // 10.
    MyHttpOverrides::install();

    // 11. The root.
    auto* engine = new QQmlApplicationEngine(qApp);
    g_engine = engine;
    engine->addImportPath(QStringLiteral("qrc:/"));
    setupQmlEngine(*engine, shell);
    engine->load(QUrl(QStringLiteral("qrc:/Nuvarro/Main.qml")));
    if (engine->rootObjects().isEmpty())
        co_return fatal(QStringLiteral("the user interface could not be loaded"));
    auto* window = qobject_cast<QWindow*>(engine->rootObjects().constFirst());
    if (!window)
        co_return fatal(QStringLiteral("the root is not a window"));
    shell.attach(window);
    QObject::connect(instance, &SingleInstance::raiseRequested, window, [window] {
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
        window->show();
        window->raise();
        window->requestActivate();
    });
    shell.notifyRootReady();
    co_return 0;
}

}  // namespace nv
