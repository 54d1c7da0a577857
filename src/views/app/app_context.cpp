/*
 * Builds the application's controller, navigator, PIN gate and window controller from one set of
 * services and ties them together with signals. install() stores the context as a property of the
 * QML engine, of() reads it back and create() hands it to QML. Installation has to come before QML
 * first asks for the singleton, or create() builds an empty context instead.
 */
#include "app_context.h"
#include "repositories/reminders/reminder_service.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "shared/utils/logging.h"
#include "shared/widgets/dialogs.h"
#include "views/app/app_controller.h"
#include "views/app/navigator.h"
#include "views/app/window_controller.h"
#include "views/dialogs/parental_gate.h"
#include <QQmlEngine>

namespace nv {

namespace {
constexpr const char* kEngineProperty = "_nv_appContext";
}

AppContext::AppContext(const Services& services, QObject* parent) : QObject(parent), m_services(services)
{
    // Filled in before the services are passed on: AppController keeps its own copy, and values()
    // dereferences the pointer without a check.
    if (!m_services.values)
        m_services.values = &appValues();
    m_app = new AppController(m_services, this);
    m_navigator = new Navigator(this);
    // One PIN rule for the whole application: the settings' (the stored PIN,
    // else the installation's default).
    m_gate = new ParentalGate([services = m_services] {
        // The PIN is looked up when the gate calls this, not at construction. The lambda holds its
        // own copy of the service pointers.
        if (services.settings)
            return services.settings->lockCode();
        if (services.storage)
            return SettingsRepository(*services.storage).lockCode();
        return SettingsRepository::entry(SettingsRepository::Setting::DefaultLockCode).defaultValue.toString();
    }, Dialogs::instance(), this);
    m_window = new WindowController(m_services.shell, this);
    // The root's screen changes replace the whole stack.
    connect(m_app, &AppController::screenRequested, m_navigator, [this](AppController::Screen screen) {
        m_navigator->replaceRoot(screen == AppController::Home ? Navigator::HomeScreen : Navigator::SplashScreen);
    });
    // A catalogue of another playlist brings that playlist's reminders.
    if (m_services.reminders && m_services.storage && m_app->contentBloc()) {
        // The reminder service is the receiver, so the connection ends when it is destroyed. The
        // storage is captured as a plain pointer and must live as long as the connection.
        connect(m_app->contentBloc(), &ContentBloc::stateChanged, m_services.reminders,
                [reminders = m_services.reminders, storage = m_services.storage,
                 seen = QString()](const ContentState& state) mutable {
                    // The state also changes for other reasons than a finished load, and the same
                    // playlist can load again. With stores A, A, B, A loaded in turn, reload()
                    // runs three times.
                    if (state.status != ContentProcessStatus::LOADED || storage->currentDataStoreName() == seen)
                        return;
                    seen = storage->currentDataStoreName();
                    reminders->reload();
                });
    }
}

AppContext::~AppContext() = default;

void AppContext::install(QQmlEngine& engine)
{
    // Stored as QObject*, the very type of() asks the variant for. The property does not own the
    // context.
    engine.setProperty(kEngineProperty, QVariant::fromValue<QObject*>(this));
}

AppContext* AppContext::of(const QQmlEngine* engine)
{
    // A null engine, a missing property and an object of another class all give null.
    return engine ? qobject_cast<AppContext*>(engine->property(kEngineProperty).value<QObject*>()) : nullptr;
}

AppContext* AppContext::create(QQmlEngine* engine, QJSEngine*)
{
    if (AppContext* context = of(engine)) {
        // QML would otherwise take ownership of the singleton and delete it with the engine,
        // though the installed context belongs to whoever built it.
        QQmlEngine::setObjectOwnership(context, QQmlEngine::CppOwnership);
        return context;
    }
    // QML loaded without the application (a piece tested on its own): an
    // empty context that belongs to that engine.
    qCWarning(lcApp) << "no application context installed on this QML engine";
    // Installing it lets later calls, AppController::create() among them, find this context
    // instead of building a second one.
    auto* context = new AppContext(Services{});
    context->install(*engine);
    return context;
}

ContentBloc* AppContext::contentBloc() const { return m_app->contentBloc(); }
EpisodsBloc* AppContext::episodsBloc() const { return m_app->episodsBloc(); }
PlayListBloc* AppContext::playListBloc() const { return m_app->playListBloc(); }
UserBloc* AppContext::userBloc() const { return m_app->userBloc(); }
// Null when no storage was given; the other four holders are made in any case.
LocalizationBloc* AppContext::localizationBloc() const { return m_app->localizationBloc(); }
AppValues& AppContext::values() const { return *m_services.values; }

}  // namespace nv
