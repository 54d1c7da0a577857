#pragma once
#include "backend_store.h"
#include "catalogue.h"
#include "control.h"
#include "fixtures.h"
#include "media.h"
#include "options.h"
#include <memory>

namespace nvs {

// Everything the route handlers share. Built once in main before the server
// starts listening; the members lock internally where they change.
struct Context {
    Options options;
    Control control;
    BackendStore store;
    std::unique_ptr<Catalogue> catalogue;
    std::unique_ptr<Fixtures> fixtures;
    std::unique_ptr<MediaLibrary> media;
};

}  // namespace nvs
