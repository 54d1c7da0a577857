#pragma once
#include "backend_store.h"
#include "catalogue.h"
#include "control.h"
#include "fixtures.h"
#include "key_limiter.h"
#include "media.h"
#include "options.h"
#include "server_clock.h"
#include <memory>

namespace nvs {

// Everything the route handlers share. Built once in main before the server
// starts listening; the members lock internally where they change.
struct Context {
    Options options;
    Control control;
    BackendStore store;
    ServerClock clock;
    KeyLimiter keys{clock};  // wrong device keys, for the backend and the portal alike
    std::unique_ptr<Catalogue> catalogue;
    std::unique_ptr<Fixtures> fixtures;
    std::unique_ptr<MediaLibrary> media;
};

}  // namespace nvs
