#pragma once
#include <httplib.h>

namespace nvs {

// /endless/playlist.m3u and /endless/stream.ts: answers that never end.
void registerEndlessRoutes(httplib::Server& server);

}  // namespace nvs
