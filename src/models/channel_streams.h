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

// How an M3U channel's past programmes are replayed, as its entry (or the
// playlist's "#EXTM3U" line) names it with the catchup attribute.
enum class CatchupMode : uint8_t {
    None,
    Default,       // catchup-source is the whole replay address
    Append,        // catchup-source is appended to the stream address
    Shift,         // utc=...&lutc=... added to the stream address's query
    Flussonic,     // Flussonic archive path, HLS or MPEG-TS by the stream address
    FlussonicHls,  // Flussonic archive path, HLS
    FlussonicTs,   // Flussonic archive path, MPEG-TS
    Xc,            // an Xtream-style /timeshift/ address built from the stream address
    Vod,           // catchup-source is the whole address (the programme is served as a recording)
    Provider,      // a provider account's timeshift.php address (never read from a playlist)
};

// The catch-up attributes of one M3U channel, as read: mode, catchup-source
// (a template), catchup-days (0 when not given), catchup-correction in hours.
struct ChannelCatchup {
    CatchupMode mode = CatchupMode::None;
    uint16_t days = 0;
    float correctionHours = 0;
    // The shift replay times are moved back by: the entry's tvg-shift, else
    // the playlist's (the guide's times were moved forward by it).
    float shiftHours = 0;
    Text source;
};

// What an M3U channel carries beyond the common record, allocated only for
// channels that have any of it (most have none, and a catalogue holds
// 200,000 channels): the number the playlist gives it and its addresses in
// file order when it has backups or headers, and its catch-up attributes.
// The first source is the channel's own address.
struct ChannelStreams {
    uint32_t number = 0;  // "tvg-chno"; 0 when the playlist gives none
    uint32_t count = 0;   // 0: only the channel's own address, without headers
    const StreamSource* sources = nullptr;
    const ChannelCatchup* catchup = nullptr;  // null: the entry names no catch-up
};

}  // namespace nv
