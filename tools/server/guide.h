#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace nvs {

class Catalogue;

// The provider's wall clock in its time zone ("yyyy-MM-dd HH:mm:ss");
// an empty zone id means the system zone.
std::string providerTime(int64_t epochSeconds, const std::string& zone);
// Reads the catch-up start form "yyyy-MM-dd:HH-mm" as the provider's wall clock.
std::optional<int64_t> parseCatchupStart(const std::string& text, const std::string& zone);
// The IANA id reported as "timezone".
std::string zoneName(const std::string& zone);

// "get_simple_data_table": a day of past and a day of future programmes with
// base64 titles and descriptions, archive flags for past programmes of
// catch-up channels. With shortForm ("get_short_epg") only the next `limit`
// programmes, without archive flags. Unknown channels give {"epg_listings":[]}.
std::string guideJson(const Catalogue& catalogue, int64_t streamId, const std::string& zone, int64_t now,
                      bool shortForm = false, int limit = 4);

// One programme of the generated guide, with its plain texts.
struct GuideProgramme {
    int64_t start;
    int64_t stop;
    std::string title;
    std::string description;
};
// The programmes of one channel that overlap [from, to), the same ones the
// per-channel answers list (the showcase channel's specials included).
void forEachGuideProgramme(const Catalogue& catalogue, int64_t streamId, int64_t from, int64_t to,
                           const std::string& zone, int64_t now, const std::function<void(const GuideProgramme&)>& fn);

// How the credential-free playlist names a channel for the guide, chosen so
// that each way of finding a channel in a guide has channels that need it:
//  ById       tvg-id is the guide's channel id (for one channel in other letter case);
//  ByTvgName  no tvg-id; the guide's display name is the tvg-name with "_" for blanks;
//  ByName     neither; the guide's display name is the name in capitals.
// One channel carries tvg-shift, and the playlist's guide lists its
// programmes that many hours the other way, so the shift puts them right.
struct DemoGuideKey {
    enum class Pass { ById, ByTvgName, ByName };
    Pass pass = Pass::ById;
    bool otherCase = false;
    double shiftHours = 0;
};
DemoGuideKey demoGuideKey(size_t channelIndex);

// ASCII letters in capitals; other bytes as they are.
inline std::string upperAscii(std::string s)
{
    for (char& c : s) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    }
    return s;
}

}  // namespace nvs
