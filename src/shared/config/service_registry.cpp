/*
 * Keeps the one service table and runs the queued asynchronous starts in registration order, each
 * after the one before has completed.
 */
#include "shared/config/service_registry.h"
#include <QtGlobal>

namespace nv {

ServiceRegistry& ServiceRegistry::instance()
{
    static ServiceRegistry registry;
    return registry;
}

QCoro::Task<> ServiceRegistry::allReady()
{
    // Moved into the coroutine's frame so that the lambdas outlive each await; a service
    // registered meanwhile waits for the next call.
    auto pending = std::move(m_pending);
    m_pending.clear();
    for (auto& start : pending)
        co_await start();
}

void ServiceRegistry::reset()
{
    m_entries.clear();
    m_pending.clear();
}

void ServiceRegistry::fatalMissing(const char* name)
{
    qFatal("service not registered: %s", name);
}

}  // namespace nv
