/*
 * Plays the part of an IPTV provider: the JSON player API, the M3U playlist, the live, movie and
 * episode streams, and catch-up. The handlers turn the user name and password into an Account
 * through findAccount, and its type then decides the source: captured files for panels, varied
 * sample files for shaped accounts, the generated catalogue otherwise or where a sample is
 * missing. Expired accounts can still log in but get no playlist or stream. The handlers share one
 * Context, which holds the options, fixtures, catalogue and media.
 */
#include "provider_api.h"
#include "catalogue.h"
#include "context.h"
#include "fixtures.h"
#include "guide.h"
#include "http_util.h"
#include "json_writer.h"
#include "media.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <chrono>

namespace nvs {

namespace {

// The real clock. The pinned providerNow replaces it only in the login answer; the guide and the
// catch-up window keep using this.
int64_t nowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Accepts digits only and returns -1 for anything else, including empty text and a minus sign. The
// limit of 15 digits keeps std::stoll from overflowing and throwing. Callers rely on a valid id
// being zero or more.
int64_t toId(const std::string& s)
{
    if (s.empty() || s.size() > 15)
        return -1;
    for (char c : s) {
        if (c < '0' || c > '9')
            return -1;
    }
    return std::stoll(s);
}

// Used when the fixtures hold no captured refusal.
const char* const kFailedLogin = R"({"user_info":{"auth":0}})";

// A captured answer is returned unchanged, without the pinned time or the request's host. The
// generated answer below also serves panel and expired accounts whose file is absent.
std::string loginJson(Context& ctx, const Account& acc, const httplib::Request& req)
{
    if (acc.type == Account::Type::Panel) {
        if (const std::string* f = ctx.fixtures->file("provider/real/" + acc.panel + "/auth.json"))
            return *f;
    }
    if (acc.type == Account::Type::Expired) {
        if (const std::string* f = ctx.fixtures->file("provider/shaped/auth_expired.json"))
            return *f;
    }
    // A pinned moment lets tests put the provider's wall clock where they need it.
    const int64_t now = ctx.options.providerNow >= 0 ? ctx.options.providerNow : nowSeconds();
    const std::string& zone = ctx.options.timeZone;
    std::string host = req.get_header_value("Host");
    std::string port = std::to_string(req.local_port);
    if (const auto colon = host.rfind(':'); colon != std::string::npos && host.find(']') == std::string::npos) {
        port = host.substr(colon + 1);
        host = host.substr(0, colon);
    }
    // The header comes from the client, so its host is repeated only when hostAllowed accepts the
    // request.
    if (host.empty() || !hostAllowed(req))
        host = "127.0.0.1";
    const bool expired = acc.type == Account::Type::Expired;
    JsonWriter w;
    w.setEscapeSlash(true);
    // An active account's exp_date is rounded down to midnight UTC and so stays the same all day:
    // for now = 100000, 100000 / 86400 is 1, and (1 + 365) * 86400 gives 31622400. An expired one
    // ended 30 days before now.
    w.beginObject().key("user_info").beginObject()
        .member("username", acc.user)
        .member("password", acc.password)
        .member("message", expired ? "" : "Welcome to the Nuvarro demo")
        .member("auth", 1)
        .member("status", expired ? "Expired" : "Active")
        .member("exp_date", std::to_string(expired ? now - 30 * 86400 : (now / 86400 + 365) * 86400))
        .member("is_trial", "0")
        .member("active_cons", "0")
        .member("created_at", "1700000000")
        .member("max_connections", "2");
    w.key("allowed_output_formats").beginArray().str("m3u8").str("ts").endArray();
    w.endObject();
    // timestamp_now and time_now come from the same now, so both forms agree even when the moment
    // is pinned.
    w.key("server_info").beginObject()
        .member("url", host)
        .member("port", port)
        .member("https_port", "")
        .member("server_protocol", "http")
        .member("rtmp_port", "")
        .member("timezone", zoneName(zone))
        .member("timestamp_now", now)
        .member("time_now", providerTime(now, zone))
        .member("process", true)
        .endObject();
    w.endObject();
    return w.take();
}

// Parses the list and writes it anew with the matching items in their old order. Text that is not
// a JSON array gives an empty array.
std::string filterByCategory(const std::string& list, const std::string& categoryId)
{
    const QJsonArray all = QJsonDocument::fromJson(QByteArray::fromStdString(list)).array();
    QJsonArray out;
    for (const QJsonValue& v : all) {
        const QJsonValue c = v.toObject().value(QLatin1String("category_id"));
        // The id may be a string or a number; both become text, so "12" and 12 match the same
        // request. An item without the field counts as 0.
        const QString text = c.isString() ? c.toString() : QString::number(c.toInteger());
        if (text.toStdString() == categoryId)
            out.append(v);
    }
    return QJsonDocument(out).toJson(QJsonDocument::Compact).toStdString();
}

// Null when there is no such file, so callers must test the result before using it.
const std::string* shaped(Context& ctx, const char* name)
{
    return ctx.fixtures->file(std::string("provider/shaped/") + name + ".json");
}

// Answers actions about a single item. Generated accounts, and any account when the main sample
// file is absent, get catalogue data; the others get a sample file. An action that matches no
// branch leaves file null and ends as an empty array.
void detailAction(Context& ctx, const Account& acc, const std::string& action, const httplib::Request& req,
                  httplib::Response& res)
{
    const std::string base = baseUrl(req);
    const bool generated = acc.type == Account::Type::Generated;
    const std::string* file = nullptr;
    if (action == "get_vod_info") {
        const int64_t id = toId(param(req, "vod_id"));
        if (generated || !ctx.fixtures->file("provider/shaped/get_vod_info.json"))
            return sendJson(res, ctx.catalogue->vodInfoJson(id, base));
        static const char* const forms[] = {"get_vod_info", "get_vod_info.sparse", "get_vod_info.info_empty_array"};
        // Shaped accounts get a different form by id, so a client meets all of them: id 7 gives 7
        // % 3 = 1, the sparse one. The id >= 0 test matters because -1 % 3 is -1, which would
        // index before the array.
        file = shaped(ctx, acc.type == Account::Type::Shaped && id >= 0 ? forms[id % 3] : forms[0]);
    } else if (action == "get_series_info") {
        const int64_t id = toId(param(req, "series_id"));
        if (generated || !ctx.fixtures->file("provider/shaped/get_series_info.json"))
            return sendJson(res, ctx.catalogue->seriesInfoJson(id, base));
        static const char* const forms[] = {"get_series_info", "get_series_info.episodes_list_of_lists",
            "get_series_info.no_episodes", "get_series_info.unknown_series"};
        // Same choice over four forms: id 7 gives 7 % 4 = 3, the unknown series.
        file = shaped(ctx, acc.type == Account::Type::Shaped && id >= 0 ? forms[id % 4] : forms[0]);
    } else if (action == "get_simple_data_table" || action == "get_short_epg") {
        const int64_t id = toId(param(req, "stream_id"));
        const bool shortForm = action == "get_short_epg";
        if (generated || !ctx.fixtures->file("provider/shaped/get_simple_data_table.json")) {
            int limit = int(toId(param(req, "limit")));
            // A missing limit arrives as -1 and becomes 4. A limit of 101 also becomes 4; it is
            // not cut down to 100.
            if (limit <= 0 || limit > 100)
                limit = 4;
            return sendJson(res, guideJson(*ctx.catalogue, id, ctx.options.timeZone, nowSeconds(), shortForm, limit));
        }
        static const char* const forms[] = {"get_simple_data_table", "get_simple_data_table.empty",
            "get_simple_data_table.array_form"};
        // The short guide has a single sample, so the id plays no part in it.
        if (shortForm)
            file = shaped(ctx, "get_short_epg");
        else
            file = shaped(ctx, acc.type == Account::Type::Shaped && id >= 0 ? forms[id % 3] : forms[0]);
    }
    // Reached with null for an unknown action or when the chosen variant has no file.
    if (!file)
        return sendJson(res, "[]");
    sendJson(res, *file);
}

// Handles login, lists and details through one address, told apart by the action parameter. A
// refused login is expressed in the JSON body, unlike the playlist and stream handlers, which
// answer 401.
void playerApi(Context& ctx, const httplib::Request& req, httplib::Response& res)
{
    const auto acc = findAccount(ctx, param(req, "username"), param(req, "password"));
    if (!acc) {
        const std::string* failed = shaped(ctx, "auth_failed");
        return sendJson(res, failed ? *failed : kFailedLogin);
    }
    const std::string action = param(req, "action");
    // No action means login. An expired account gets the login answer whatever it asks for, so its
    // lists are never reached.
    if (action.empty() || acc->type == Account::Type::Expired)
        return sendJson(res, loginJson(ctx, *acc, req));

    using L = Catalogue::List;
    // Built once on first use and only read afterwards. An action not listed here is passed to
    // detailAction.
    static const std::map<std::string, L> lists = {{"get_live_categories", L::LiveCategories},
        {"get_vod_categories", L::VodCategories}, {"get_series_categories", L::SeriesCategories},
        {"get_live_streams", L::LiveStreams}, {"get_vod_streams", L::VodStreams}, {"get_series", L::Series}};
    if (const auto it = lists.find(action); it != lists.end()) {
        std::shared_ptr<const std::string> body;
        if (acc->type == Account::Type::Panel) {
            // A list missing from the capture is answered as empty, not filled from the generated
            // catalogue, whose ids would not belong to the panel.
            const std::string* f = ctx.fixtures->file("provider/real/" + acc->panel + "/" + action + ".json");
            body = std::make_shared<const std::string>(f ? *f : "[]");
        } else {
            body = ctx.catalogue->listJson(it->second, baseUrl(req));
        }
        const std::string category = param(req, "category_id");
        // category_id narrows only the stream lists; for the three category lists it is ignored.
        if (!category.empty() && it->second != L::LiveCategories && it->second != L::VodCategories
            && it->second != L::SeriesCategories)
            return sendJson(res, filterByCategory(*body, category));
        return sendSharedJson(res, std::move(body));
    }
    detailAction(ctx, *acc, action, req, res);
}

// Shared by get.php and the /playlist/ path, which differ only in where the credentials stand.
// Shaped accounts get the generated playlist, like the demo account.
void accountM3u(Context& ctx, const httplib::Request& req, httplib::Response& res, const std::string& user,
                const std::string& password)
{
    const auto acc = findAccount(ctx, user, password);
    if (!acc)
        return sendText(res, "", 401);
    if (acc->type == Account::Type::Expired)
        return sendText(res, "", 403);
    if (acc->type == Account::Type::Panel)
        return sendText(res, "", 404);  // no captured playlist exists for the panels
    res.set_header("Content-Disposition", "attachment; filename=\"tv_channels_" + user + ".m3u\"");
    sendText(res, ctx.catalogue->m3u(baseUrl(req), user, password), 200, "audio/x-mpegurl");
}

// The route's groups arrive as kind, user, password, id and extension, the last one empty when the
// address has none. Credentials are judged before the id, so a bad login gets 401 even for an
// unknown item.
void stream(Context& ctx, const httplib::Request& req, httplib::Response& res)
{
    const std::string kind = req.matches[1];
    const auto acc = findAccount(ctx, req.matches[2], req.matches[3]);
    const int64_t id = toId(req.matches[4]);
    const std::string ext = req.matches[5];
    if (!acc)
        return sendText(res, "", 401);
    if (acc->type == Account::Type::Expired)
        return sendText(res, "", 403);
    const bool any = acc->type == Account::Type::Panel;  // captured ids are not in our catalogue
    Catalogue::Channel channel;
    Catalogue::Movie movie;
    Catalogue::Episode episode;
    if (kind == "live") {
        // Looked up for panel accounts too: an id that happens to exist in the catalogue still
        // follows that channel's offAir state.
        const bool known = ctx.catalogue->findChannel(id, &channel);
        if (!any && !known)
            return sendText(res, "", 404);
        // 503 marks a channel that exists but is not broadcasting, as opposed to 404 for an
        // unknown one.
        if (known && channel.offAir)
            return sendText(res, "", 503);
        // Only m3u8 selects HLS; any other extension, or none, gets the continuous transport
        // stream.
        if (ext == "m3u8")
            return sendText(res, ctx.media->hlsPlaylist(baseUrl(req) + "/hls/seg/"), 200,
                "application/vnd.apple.mpegurl");
        // Odd ids play one loop and even ids the other, so switching from channel 7 to 8 changes
        // the source.
        return ctx.media->serveLive(res, id % 2 ? "live-a.ts" : "live-b.ts");
    }
    if (kind == "movie") {
        if (!any && !ctx.catalogue->findMovie(id, &movie))
            return sendText(res, "", 404);
        return ctx.media->serveFile(req, res, ctx.media->movieFile(id, ext));
    }
    // The route admits only live, movie and series, so what remains here is series. The id only
    // has to exist: every episode plays the same file.
    if (!any && !ctx.catalogue->findEpisode(id, &episode))
        return sendText(res, "", 404);
    ctx.media->serveFile(req, res, "episode.mkv");
}

// Catch-up plays one of the live loops for the requested length; start is checked but does not
// choose the content.
void timeshift(Context& ctx, const httplib::Request& req, httplib::Response& res)
{
    const auto acc = findAccount(ctx, param(req, "username"), param(req, "password"));
    if (!acc)
        return sendText(res, "", 401);
    if (acc->type == Account::Type::Expired)
        return sendText(res, "", 403);
    const int64_t id = toId(param(req, "stream"));
    const int64_t minutes = toId(param(req, "duration"));
    const auto start = parseCatchupStart(param(req, "start"), ctx.options.timeZone);
    // An overnight programme still on air may run past a day.
    if (id < 0 || !start || minutes < 0 || minutes > 48 * 60)
        return sendText(res, "bad catch-up request", 400);
    const int64_t now = nowSeconds();
    // Panel channels have no catalogue entry to check against, so their archive rules are skipped.
    if (acc->type != Account::Type::Panel) {
        Catalogue::Channel channel;
        if (!ctx.catalogue->findChannel(id, &channel) || !channel.archive)
            return sendText(res, "", 404);
        // The start may not lie in the future nor before the archive, with one hour of slack: 3
        // archive days allow 3 * 86400 + 3600 = 262800 seconds, or 73 hours.
        if (*start > now || *start < now - int64_t(channel.archiveDays) * 86400 - 3600)
            return sendText(res, "", 404);
    }
    // At least one minute is passed on, because a limit of 0 means endless to serveLive. The
    // longest request, 2880 minutes, is 172800 seconds and fits an int.
    ctx.media->serveLive(res, id % 2 ? "live-a.ts" : "live-b.ts", int(std::max<int64_t>(minutes, 1) * 60));
}

}  // namespace

// Returns nothing when the credentials match no account. The configured demo account is compared
// first and keeps the default type, so it wins even if it is given one of the special names below.
std::optional<Account> findAccount(Context& ctx, const std::string& user, const std::string& password)
{
    if (user.empty() || password.empty())
        return std::nullopt;
    Account acc;
    acc.user = user;
    acc.password = password;
    if (user == ctx.options.demoUser && password == ctx.options.demoPassword)
        return acc;
    // The built-in test accounts use their name as the password too, as in "expired" with
    // "expired"; each captured panel can be logged into the same way.
    if (user == password) {
        if (user == "shaped") {
            acc.type = Account::Type::Shaped;
            return acc;
        }
        if (user == "expired") {
            acc.type = Account::Type::Expired;
            return acc;
        }
        for (const std::string& panel : ctx.fixtures->panels()) {
            if (panel == user) {
                acc.type = Account::Type::Panel;
                acc.panel = panel;
                return acc;
            }
        }
    }
    return std::nullopt;
}

// The handlers keep a reference to ctx, which must therefore outlive the server's use of them.
void registerProviderRoutes(httplib::Server& server, Context& ctx)
{
    // An optional sub-folder in front: players build "<server>/sub//player_api.php".
    const std::string prefix = R"(/(?:[^/]+/+)?)";
    auto api = [&ctx](const httplib::Request& q, httplib::Response& r) { playerApi(ctx, q, r); };
    server.Get(prefix + R"(player_api\.php)", api);
    server.Post(prefix + R"(player_api\.php)", api);
    server.Get(prefix + R"(get\.php)", [&ctx](const httplib::Request& q, httplib::Response& r) {
        accountM3u(ctx, q, r, param(q, "username"), param(q, "password"));
    });
    // A further path segment is accepted and ignored. The sub-folder prefix does not apply to this
    // route.
    server.Get(R"(/playlist/([^/]+)/([^/]+)(?:/[^/]*)?)", [&ctx](const httplib::Request& q, httplib::Response& r) {
        accountM3u(ctx, q, r, q.matches[1], q.matches[2]);
    });
    server.Get(prefix + R"(streaming/timeshift\.php)",
        [&ctx](const httplib::Request& q, httplib::Response& r) { timeshift(ctx, q, r); });
    // "/live/u/p/12.ts" yields live, u, p, 12 and ts. stream reads these groups by number, and the
    // prefix uses only non-capturing groups so as not to shift them.
    server.Get(prefix + R"((live|movie|series)/([^/]+)/([^/]+)/(\d+)(?:\.([A-Za-z0-9]+))?)",
        [&ctx](const httplib::Request& q, httplib::Response& r) { stream(ctx, q, r); });
}

}  // namespace nvs
