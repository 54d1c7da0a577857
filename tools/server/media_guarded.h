#pragma once
#include "context.h"
#include <httplib.h>

namespace nvs {

// Streams that only play with the right request headers, an address that is
// always dead, and a demo playlist that uses them (backup addresses, per-
// channel user agent, referrer and other headers):
//   /guarded/live.ts         live stream; needs User-Agent kGuardAgent and Referer kGuardReferrer
//   /guarded/token/live.ts   live stream; needs the header kGuardTokenHeader: kGuardToken and Origin kGuardOrigin
//   /dead/live.ts            always 404
//   /m3u/backup-demo.m3u     the demo playlist
// Anything else gets 403, so a player that drops a header sees no picture.
inline constexpr const char* kGuardAgent = "NuvarroGuard/1.0 (demo)";
inline constexpr const char* kGuardReferrer = "http://127.0.0.1/guard/";
inline constexpr const char* kGuardTokenHeader = "X-Nuvarro-Token";
inline constexpr const char* kGuardToken = "guard-token-1";
inline constexpr const char* kGuardOrigin = "http://127.0.0.1";

// Registered before the plain M3U routes (which answer every /m3u/ name).
void registerGuardedMediaRoutes(httplib::Server& server, Context& ctx);

// The demo playlist's text for a server at `base`.
std::string backupDemoPlaylist(const std::string& base);

}  // namespace nvs
