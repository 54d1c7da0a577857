#pragma once
#include <httplib.h>
#include <string>

namespace nvs {

struct Context;

// The web portal's playlist page: a person attaches an M3U address or a
// provider account to a device by its MAC identity and device key. The
// player sees the playlist at its next authentication (Reload).
void registerPortalRoutes(httplib::Server& server, Context& ctx);

// Text made safe for HTML content and attribute values.
std::string htmlEscape(const std::string& text);

}  // namespace nvs
