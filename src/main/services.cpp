#include "main/services.h"
#include "guide/guide_refresher.h"
#include "guide/guide_service.h"
#include "player/channel_sources.h"
#include "recording/recording_service.h"
#include <QPointer>
#include "recordings/recordings_controller.h"
#include "shared/widgets/dialogs.h"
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
    r.registerAsync<AppConfig>([]() -> QCoro::Task<std::shared_ptr<AppConfig>> {
        auto config = std::make_shared<AppConfig>();
        co_await config->init();
        co_return config;
    });
    r.registerLazy<StorageRepository>([] { return std::make_shared<StorageRepository>(); });
    r.registerLazy<DataEncodeRepository>([] { return std::make_shared<DataEncodeRepository>(); });
    r.registerLazy<UtilRepository>([] { return std::make_shared<UtilRepository>(service<StorageRepository>()); });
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
        const SettingsRepository& s = service<SettingsRepository>();
        return std::make_shared<DesktopLinks>(DesktopLinks::Addresses{s.youtubeWatchUrl(), s.portalUrl(), s.storeUrl()});
    });
    r.registerLazy<ContentRepository>([] { return std::make_shared<ContentRepository>(service<StorageRepository>()); });
    r.registerLazy<guide::GuideService>([] {
        auto guide = std::make_shared<guide::GuideService>();
        StorageRepository& storage = service<StorageRepository>();
        guide->setDownloadLimit([&storage] { return SettingsRepository::downloadLimitBytes(storage); });
        return guide;
    });
    r.registerLazy<ReminderService>([] { return std::make_shared<ReminderService>(service<StorageRepository>()); });
    r.registerLazy<DesktopNotifier>([] { return std::make_shared<DesktopNotifier>(); });
    r.registerLazy<RecordingService>([] {
        return std::make_shared<RecordingService>(service<StorageRepository>(), &service<SettingsRepository>(),
                                                  &service<guide::GuideService>());
    });
    r.registerLazy<guide::GuideRefresher>([] {
        return std::make_shared<guide::GuideRefresher>(service<guide::GuideService>(), &service<SettingsRepository>());
    });
}

AppContext& setupQmlEngine(QQmlApplicationEngine& engine, WindowShell& shell)
{
    installInterfaceLanguage(engine, service<StorageRepository>());
    registerPlayerQmlTypes();
    AppFonts::loadRoboto();
    static ImageNetworkFactory images(ImageNetworkFactory::defaultDirectory());
    engine.setNetworkAccessManagerFactory(&images);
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
    services.recordings = &service<RecordingService>();
    auto* context = new AppContext(services, &engine);
    context->install(engine);
    services.guideRefresher->follow(context->contentBloc(), services.storage);
    // Schedules made from the guide name only the channel: its name and
    // stream come from the catalogue, as the live player opens it.
    QPointer<AppContext> ctx(context);
    services.recordings->setChannelResolver([ctx](const QString& id) -> std::optional<RecordingService::Channel> {
        if (!ctx || !ctx->contentBloc() || !ctx->player())
            return std::nullopt;
        for (const ChannelPtr& c : ctx->contentBloc()->state().channels) {
            if (!c || c->id().toString() != id)
                continue;
            MediaItem item;
            if (ctx->values().isM3uPlaylist) {
                const QList<MediaItem> items = channelMediaItems(*c);
                if (items.isEmpty())
                    return std::nullopt;
                item = items.first();
            } else {
                item = MediaItem::stream(ctx->player()->getPlayUrl(QStringLiteral("live"), id, c->extension().toString()));
            }
            return RecordingService::Channel{c->name().toString(),
                                             {item.url, item.userAgent, item.referrer, item.headerLines()}};
        }
        return std::nullopt;
    });
    // A recording that starts, ends or fails says so in the window, and on
    // the desktop while the window is not in front.
    DesktopNotifier* notifier = services.notifier;
    QObject::connect(services.recordings, &RecordingService::notice, context,
                     [notifier](const RecordingScheduler::Notice& n) {
                         const QString text = RecordingsController::noticeText(n);
                         if (text.isEmpty())
                             return;
                         Dialogs::instance()->showToast(text);
                         if (notifier)
                             notifier->notify(qtTrId("recordings"), text);
                     });
    return *context;
}

}  // namespace nv
