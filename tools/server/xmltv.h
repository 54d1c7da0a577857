#pragma once
#include <httplib.h>

namespace nvs {

struct Context;

// XMLTV guides, plain or packed (the name's ".gz" / ".xz", or format=gz|xz
// whatever the name says, for clients that must go by the bytes):
//   /xmltv.php?username=&password=   the account's whole guide (also below a
//                                    sub-folder); credentials as player_api.php
//   /xmltv/demo.xml[.gz|.xz]         the credential-free playlist's guide
//   /xmltv/generated.xml[.gz|.xz]?channels=N&days=D[&start=EPOCH]
//                                    a large guide made while it is sent
//   /xmltv/generated.m3u?channels=N&days=D[&start=EPOCH]   its playlist
//   /xmltv/bad/<name>                broken guides (see xmltv.cpp)
// Guides cover 7 days back and 7 ahead of the server's clock, or of now=EPOCH.
void registerXmltvRoutes(httplib::Server& server, Context& ctx);

}  // namespace nvs
