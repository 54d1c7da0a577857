#include "splash_controller.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_values.h"
#include "shared/config/service_registry.h"
#include "views/app/app_controller.h"

namespace nv {

SplashController::SplashController(QObject* parent) : QObject(parent)
{
    if (ServiceRegistry::instance().isRegistered<StorageRepository>()) {
        auto& storage = service<StorageRepository>();
        m_macAddress = storage.getCoreData(QStringLiteral("mac-address"));
        m_deviceKey = storage.getCoreData(QStringLiteral("device-key"));
        appValues().showArchiveIcon =
            storage.getCoreData(QStringLiteral("visible-archive-icon"), QStringLiteral("1")) == QLatin1String("1");
    }
    if (auto* app = AppController::instance()) {
        connect(app, &AppController::noConnectionChanged, this, &SplashController::noConnectionChanged);
        connect(app, &AppController::startFailureChanged, this, &SplashController::startFailureChanged);
    }
}

bool SplashController::noConnection() const
{
    auto* app = AppController::instance();
    return app && app->noConnection();
}

QString SplashController::startFailure() const
{
    auto* app = AppController::instance();
    return app ? app->startFailure() : QString();
}

void SplashController::start()
{
    if (auto* app = AppController::instance())
        app->startSession();
}

void SplashController::reload()
{
    if (auto* app = AppController::instance())
        app->retryConnection();
}

}  // namespace nv
