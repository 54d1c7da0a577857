/*
 * Wires the application together in two steps. First a factory for each service goes into the
 * ServiceRegistry; later those services are fetched, their addresses gathered in an AppServices,
 * and an AppContext built from them is installed on the QML engine. A factory gets what it depends
 * on through service<T>(), so requesting one service also builds the ones below it. Registration
 * therefore has to come before the engine set-up, and the factories must not depend on each other
 * in a circle.
 */
#include "main/services.h"
#include "guide/guide_refresher.h"
#include "guide/guide_service.h"
#include "repositories/content/content_repository.h"
#include "repositories/data_encode/data_encode_repository.h"
#include "repositories/player/player_repository.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/reminders/reminder_service.h"
#include "repositories/settings/settings_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_config.h"
#include "shared/config/service_registry.h"
#include "shared/platform/desktop_links.h"
#include "shared/platform/desktop_notifier.h"
#include "app/translator.h"
#include "views/widgets/player_qml_types.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/image_network_factory.h"
#include "shared/config/app_values.h"
#include "views/app/app_context.h"
#include <QQmlApplicationEngine>

namespace nv {

void registerServices()
{
    auto& r = ServiceRegistry::instance();
    // The one asynchronous entry: init() is awaited before the pointer is returned, so the
    // registry receives the configuration only once it has finished initialising.
    r.registerAsync<AppConfig>([]() -> QCoro::Task<std::shared_ptr<AppConfig>> {
        auto config = std::make_shared<AppConfig>();
        co_await config->init();
        co_return config;
    });
    r.registerLazy<StorageRepository>([] { return std::make_shared<StorageRepository>(); });
    r.registerLazy<DataEncodeRepository>([] { return std::make_shared<DataEncodeRepository>(); });
    r.registerLazy<UtilRepository>([] { return std::make_shared<UtilRepository>(service<StorageRepository>()); });
    // SettingsRepository is registered further down, which works because this body runs on first
    // request and not during registration.
    r.registerLazy<PlaylistRepository>([] {
        return std::make_shared<PlaylistRepository>(service<StorageRepository>(), service<UtilRepository>(),
                                                    service<DataEncodeRepository>(), &service<SettingsRepository>());
    });
    r.registerLazy<SettingsRepository>([] { return std::make_shared<SettingsRepository>(service<StorageRepository>()); });
    r.registerLazy<PlayerRepository>([] {
        return std::make_shared<PlayerRepository>(service<StorageRepository>(), service<UtilRepository>(),
                                                  &service<SettingsRepository>());
    });
    // Built on first use, after the environment file was read.
    r.registerLazy<DesktopLinks>([] {
        // The three addresses are read once, when this factory runs; a request made too early
        // would build the links from settings as they stood then.
        const SettingsRepository& s = service<SettingsRepository>();
        return std::make_shared<DesktopLinks>(DesktopLinks::Addresses{s.youtubeWatchUrl(), s.portalUrl(), s.storeUrl()});
    });
    r.registerLazy<ContentRepository>([] { return std::make_shared<ContentRepository>(service<StorageRepository>()); });
    r.registerLazy<guide::GuideService>([] {
        auto guide = std::make_shared<guide::GuideService>();
        StorageRepository& storage = service<StorageRepository>();
        // The limit is passed as a function, so each call works it out again from storage. The
        // lambda holds a reference, so the storage repository must outlive the guide service.
        guide->setDownloadLimit([&storage] { return SettingsRepository::downloadLimitBytes(storage); });
        return guide;
    });
    r.registerLazy<ReminderService>([] { return std::make_shared<ReminderService>(service<StorageRepository>()); });
    r.registerLazy<DesktopNotifier>([] { return std::make_shared<DesktopNotifier>(); });
    r.registerLazy<guide::GuideRefresher>([] {
        return std::make_shared<guide::GuideRefresher>(service<guide::GuideService>(), &service<SettingsRepository>());
    });
}

AppContext& setupQmlEngine(QQmlApplicationEngine& engine, WindowShell& shell)
{
    installInterfaceLanguage(engine, service<StorageRepository>());
    registerPlayerQmlTypes();
    AppFonts::loadRoboto();
    // The engine does not take ownership of the factory, so it is static to outlive this call. It
    // has to be set before the engine loads any QML.
    static ImageNetworkFactory images(ImageNetworkFactory::defaultDirectory());
    engine.setNetworkAccessManagerFactory(&images);
    // These are plain pointers without ownership: the registered services must stay alive as long
    // as the context uses them. Fetching them here also builds those not requested before.
    AppServices services;
    services.storage = &service<StorageRepository>();
    services.util = &service<UtilRepository>();
    services.player = &service<PlayerRepository>();
    services.content = &service<ContentRepository>();
    services.playlists = &service<PlaylistRepository>();
    services.settings = &service<SettingsRepository>();
    services.links = &service<DesktopLinks>();
    services.values = &appValues();
    services.shell = &shell;
    services.guide = &service<guide::GuideService>();
    services.guideRefresher = &service<guide::GuideRefresher>();
    services.reminders = &service<ReminderService>();
    services.notifier = &service<DesktopNotifier>();
    auto* context = new AppContext(services, &engine);
    context->install(engine);
    // Comes after the context exists, because the refresher follows the context's own
    // contentBloc().
    services.guideRefresher->follow(context->contentBloc(), services.storage);
    return *context;
}

}  // namespace nv
