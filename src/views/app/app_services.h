#pragma once

namespace nv {

class ContentRepository;
class DesktopLinks;
class DesktopNotifier;
class PlayerRepository;
class PlaylistRepository;
class ReminderService;
class SettingsRepository;
class StorageRepository;
class UtilRepository;
class WindowShell;
struct AppValues;
namespace guide {
class GuideService;
class GuideRefresher;
}

// The repositories and process parts the application context is built from.
// Start-up code fills it from the registered services; a test fills what it
// needs with its own objects. Nothing here is owned.
struct AppServices {
    StorageRepository* storage = nullptr;
    UtilRepository* util = nullptr;
    PlayerRepository* player = nullptr;
    ContentRepository* content = nullptr;
    PlaylistRepository* playlists = nullptr;
    SettingsRepository* settings = nullptr;
    DesktopLinks* links = nullptr;
    AppValues* values = nullptr;   // the values of this run (playlist kind, archive icon)
    WindowShell* shell = nullptr;  // null: the window is driven through QWindow alone
    guide::GuideService* guide = nullptr;            // null: no guide database (some tests)
    guide::GuideRefresher* guideRefresher = nullptr;
    ReminderService* reminders = nullptr;  // null: no reminders (some tests)
    DesktopNotifier* notifier = nullptr;   // null: no desktop notifications
};

}  // namespace nv
