#pragma once
#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "blocs/localization/localization_bloc.h"
#include "blocs/playlist/playlist_bloc.h"
#include "blocs/user/user_bloc.h"
#include "repositories/settings/settings_repository.h"
#include "shared/platform/desktop_links.h"
#include "views/app/app_services.h"
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace nv {

class AppController;
class Navigator;
class ParentalGate;
class WindowController;

// Everything a screen needs from the running application, in one typed
// object: the state holders, the navigator, the parental gate, the window,
// the typed settings and the desktop links.
// QML reaches it as the singleton `AppContext`; controllers take it as their
// one input (`context: AppContext`) and read the repositories through it.
//
// Start-up code builds it from the registered services and installs it on
// the QML engine before the first file loads; a test builds it from its own
// repositories the same way. Each engine has its own context; none is global.
class AppContext : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("views/app/app_controller.h")
    Q_MOC_INCLUDE("views/app/navigator.h")
    Q_MOC_INCLUDE("views/app/window_controller.h")
    Q_MOC_INCLUDE("views/dialogs/parental_gate.h")
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(nv::AppController* app READ app CONSTANT)
    Q_PROPERTY(nv::ContentBloc* contentBloc READ contentBloc CONSTANT)
    Q_PROPERTY(nv::EpisodsBloc* episodsBloc READ episodsBloc CONSTANT)
    Q_PROPERTY(nv::PlayListBloc* playListBloc READ playListBloc CONSTANT)
    Q_PROPERTY(nv::UserBloc* userBloc READ userBloc CONSTANT)
    Q_PROPERTY(nv::LocalizationBloc* localizationBloc READ localizationBloc CONSTANT)
    Q_PROPERTY(nv::Navigator* navigator READ navigator CONSTANT)
    Q_PROPERTY(nv::ParentalGate* parentalGate READ parentalGate CONSTANT)
    Q_PROPERTY(nv::WindowController* window READ window CONSTANT)
    Q_PROPERTY(nv::SettingsRepository* settings READ settings CONSTANT)
    Q_PROPERTY(nv::DesktopLinks* desktopLinks READ desktopLinks CONSTANT)

public:
    using Services = AppServices;

    explicit AppContext(const Services& services, QObject* parent = nullptr);
    ~AppContext() override;

    // Makes this the `AppContext` of the engine's QML files.
    void install(QQmlEngine& engine);
    // The context installed on `engine` (null when none).
    static AppContext* of(const QQmlEngine* engine);
    // The QML singleton: the installed context.
    static AppContext* create(QQmlEngine* engine, QJSEngine*);

    AppController* app() const { return m_app; }
    ContentBloc* contentBloc() const;
    EpisodsBloc* episodsBloc() const;
    PlayListBloc* playListBloc() const;
    UserBloc* userBloc() const;
    LocalizationBloc* localizationBloc() const;
    Navigator* navigator() const { return m_navigator; }
    ParentalGate* parentalGate() const { return m_gate; }
    WindowController* window() const { return m_window; }
    // Null when the services they come from were not given (some tests).
    SettingsRepository* settings() const { return m_services.settings; }
    DesktopLinks* desktopLinks() const { return m_services.links; }

    // For controllers (C++ only).
    const Services& services() const { return m_services; }
    StorageRepository* storage() const { return m_services.storage; }
    UtilRepository* util() const { return m_services.util; }
    PlayerRepository* player() const { return m_services.player; }
    ContentRepository* content() const { return m_services.content; }
    PlaylistRepository* playlists() const { return m_services.playlists; }
    // The active playlist's programme reminders, and the desktop's
    // notifications (shown only while the window is not in front).
    ReminderService* reminders() const { return m_services.reminders; }
    DesktopNotifier* notifier() const { return m_services.notifier; }
    AppValues& values() const;

private:
    Services m_services;
    AppController* m_app = nullptr;
    Navigator* m_navigator = nullptr;
    ParentalGate* m_gate = nullptr;
    WindowController* m_window = nullptr;
};

}  // namespace nv
