#pragma once
#include "models/text.h"
#include <cstdint>

namespace nv {

// The request headers a playlist entry asks for its stream: from
// "#EXTVLCOPT:http-user-agent=..." style lines, "#KODIPROP:...stream_headers"
// and an "address|Name=Value&..." suffix. Empty texts mean "not asked for":
// the playlist's own user agent and no referrer then apply.
struct StreamHeaders {
    Text userAgent;
    Text referrer;
    Text origin;
    // Any other headers, as "Name: Value" lines joined with '\n'.
    Text extra;

    bool isEmpty() const { return userAgent.isEmpty() && referrer.isEmpty() && origin.isEmpty() && extra.isEmpty(); }
};

// One address of a channel with the headers its entry gave.
struct StreamSource {
    Text url;
    StreamHeaders headers;
};

// What an M3U channel carries beyond the common record, allocated only for
// channels that have any of it (most have none, and a catalogue holds
// 200,000 channels): the number the playlist gives it and its addresses in
// file order when it has backups or headers. The first source is the
// channel's own address.
struct ChannelStreams {
    uint32_t number = 0;  // "tvg-chno"; 0 when the playlist gives none
    uint32_t count = 0;   // 0: only the channel's own address, without headers
    const StreamSource* sources = nullptr;
};

}  // namespace nv
