#pragma once
#include "repositories/content/content_repository.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "shared/config/service_registry.h"
#include "support/borrowed_services.h"
#include "views/app/app_services.h"
#include <QCoroTask>
#include <QTemporaryDir>

namespace nv::test {

// The repositories a screen controller test runs on: real stores in a
// temporary folder with the core store open, no device identity sources,
// all registered as the process's services (code that looks them up gets
// these). The registry forgets them when this object goes; application
// contexts built over it must go first.
class ScreenRepositories {
public:
    ScreenRepositories()
    {
        appValues().storagePath = m_dir.path();
        m_ready = m_dir.isValid() && QCoro::waitFor(storage.initCoreStorage());
        registerBorrowed(storage, util, player, content);
    }
    ~ScreenRepositories() { ServiceRegistry::instance().reset(); }
    ScreenRepositories(const ScreenRepositories&) = delete;
    ScreenRepositories& operator=(const ScreenRepositories&) = delete;

    // False when the folder or the core store could not be made.
    bool ready() const { return m_ready; }
    // What an application context over these repositories is built from.
    AppServices services() { return screenServices(storage, util, player, content); }

private:
    QTemporaryDir m_dir;  // before the stores, which live in it
    bool m_ready = false;

public:
    StorageRepository storage;
    UtilRepository util{storage, UtilRepository::IdentitySources{}};
    PlayerRepository player{storage, util};
    ContentRepository content{storage};
};

}  // namespace nv::test
