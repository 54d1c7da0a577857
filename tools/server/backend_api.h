#pragma once
#include <httplib.h>

namespace nvs {

struct Context;

// The maker's backend: "authenticate", "playlists", "playlists/delete" and
// "parent-control/update" under /api/, each a POST whose JSON body carries the
// scrambled parameter object in "data".
void registerBackendRoutes(httplib::Server& server, Context& ctx);

}  // namespace nvs
