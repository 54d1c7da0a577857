#pragma once
#include <httplib.h>
#include <optional>
#include <string>

namespace nvs {

struct Context;

// A provider account the server answers for.
//  - Generated: the demo account (--account, default demo / demo1234) with the
//    generated catalogue, guide and details.
//  - Shaped ("shaped" / "shaped"): the generated lists, but detail and guide
//    answers taken from the shaped captures, chosen by id: get_vod_info by
//    vod_id % 3 (full, sparse, "info":[]), get_series_info by series_id % 4
//    (object of lists, list of lists, no episodes, unknown series),
//    get_simple_data_table by stream_id % 3 (listings, empty, bare []).
//  - Expired ("expired" / "expired"): an expired account; like real panels it
//    answers every action with its login object.
//  - Panel (<name> / <name> for every folder of provider/real): the captured
//    login and catalogue answers of a real panel, verbatim; details and guide
//    from the shaped captures.
struct Account {
    enum class Type { Generated, Shaped, Expired, Panel };
    Type type = Type::Generated;
    std::string panel;
    std::string user;
    std::string password;
};
std::optional<Account> findAccount(Context& ctx, const std::string& user, const std::string& password);

// /player_api.php (also below one sub-folder, "/sub//player_api.php"),
// /get.php and /playlist/<user>/<password>/<type> (the account as M3U),
// /streaming/timeshift.php and the stream paths /live|movie|series/<user>/<password>/<id>.<ext>.
void registerProviderRoutes(httplib::Server& server, Context& ctx);

}  // namespace nvs
