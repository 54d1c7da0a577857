#pragma once
#include "context.h"
#include <httplib.h>

namespace nvs {

// An M3U playlist of the demo catalogue's archive channels whose entries carry
// catch-up attributes, one mode after another, and the archive addresses those
// modes lead to, which answer with media for a programme the channel's
// archive holds (begun, and at most its archive days old) and 404 otherwise:
//   /m3u/catchup-demo.m3u                                   the playlist (guide: /xmltv/demo.xml.gz)
//   /catchup/<id>.ts?start=UTC&duration=SECONDS             "default" (catchup-source is the address)
//   /stream/live/<id>.ts?utc=UTC&lutc=NOW                   "append" (the header's source) and "shift"
//   /flussonic/<id>/index.m3u8                               the live picture of a "flussonic" channel
//   /flussonic/<id>/timeshift_rel-<seconds ago>.m3u8        its archive (HLS)
//   /flussonic/<id>/timeshift_abs-<UTC>.ts                  its archive (MPEG-TS)
//   /timeshift/<u>/<p>/<minutes>/<YYYY-MM-DD:HH-MM>/<id>.ts  "xc" (the demo account, provider wall clock)
// Registered before the plain M3U and stream routes.
void registerCatchupDemoRoutes(httplib::Server& server, Context& ctx);

// The playlist's text for a server at `base`.
std::string catchupDemoPlaylist(const Context& ctx, const std::string& base);

// Whether the archive of the demo channel `streamId` holds a programme that
// began at `start` (epoch seconds), as of now.
bool archiveHolds(const Context& ctx, int64_t streamId, int64_t start);

}  // namespace nvs
