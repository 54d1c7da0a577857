#pragma once
#include <cstdint>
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

}  // namespace nvs
