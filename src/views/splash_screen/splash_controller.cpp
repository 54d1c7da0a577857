#include "splash_controller.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_values.h"
#include "views/app/app_context.h"
#include "views/app/app_controller.h"

namespace nv {

SplashController::SplashController(QObject* parent) : QObject(parent) {}

void SplashController::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    if (m_context)
        disconnect(m_context->app(), nullptr, this, nullptr);
    m_context = context;
    m_macAddress.clear();
    m_deviceKey.clear();
    if (m_context) {
        if (StorageRepository* storage = m_context->storage()) {
            m_macAddress = storage->getCoreData(QStringLiteral("mac-address"));
            m_deviceKey = storage->getCoreData(QStringLiteral("device-key"));
            m_context->values().showArchiveIcon =
                storage->getCoreData(QStringLiteral("visible-archive-icon"), QStringLiteral("1")) == QLatin1String("1");
        }
        connect(m_context->app(), &AppController::noConnectionChanged, this, &SplashController::noConnectionChanged);
        connect(m_context->app(), &AppController::startFailureChanged, this, &SplashController::startFailureChanged);
    }
    emit contextChanged();
    emit noConnectionChanged();
    emit startFailureChanged();
}

bool SplashController::noConnection() const { return m_context && m_context->app()->noConnection(); }

QString SplashController::startFailure() const
{
    return m_context ? m_context->app()->startFailure() : QString();
}

void SplashController::start()
{
    if (m_context)
        m_context->app()->startSession();
}

void SplashController::reload()
{
    if (m_context)
        m_context->app()->retryConnection();
}

}  // namespace nv
