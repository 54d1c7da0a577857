#pragma once
#include "shared/config/service_registry.h"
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

}  // namespace nv::test
