#pragma once
#include "shared/config/app_values.h"
#include "shared/config/service_registry.h"
#include "views/app/app_services.h"
#include <memory>

namespace nv::test {

// Registers objects the test owns as the process's services, so that code
// looking them up (`service<T>()`) gets these very instances. The registry
// does not own them: the test keeps them alive while they are looked up.
template <class... T>
void registerBorrowed(T&... objects)
{
    (ServiceRegistry::instance().registerLazy<T>([&objects] { return std::shared_ptr<T>(&objects, [](T*) {}); }),
     ...);
}

// The services a screen's application context is built from, over the
// repositories the test owns.
template <class Storage, class Util, class Player, class Content>
AppServices screenServices(Storage& storage, Util& util, Player& player, Content& content)
{
    AppServices services;
    services.storage = &storage;
    services.util = &util;
    services.player = &player;
    services.content = &content;
    services.values = &appValues();
    return services;
}

}  // namespace nv::test
