/*
 * Builds a playlist that deals the archive channels out over five catch-up modes, and answers the
 * archive addresses that players form from it. The archive handlers turn the address into a
 * channel id and a start in epoch seconds, ask archiveHolds whether that start lies in the
 * channel's window, and then send a replay or an HLS playlist. The playlist and the handlers have
 * to agree on paths and parameters, so a change to one needs the other.
 */
#include "catchup_demo.h"
#include "catalogue.h"
#include "guide.h"
#include "http_util.h"
#include "media.h"
#include <chrono>

namespace nvs {

namespace {

int64_t now()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Gives no value for empty, overlong or non-numeric text. At most 18 characters always fit in 64
// bits, so stoll cannot overflow; it can still throw on text such as "-", which passes the
// character test.
std::optional<int64_t> number(const std::string& s)
{
    if (s.empty() || s.size() > 18 || s.find_first_not_of("-0123456789") != std::string::npos)
        return std::nullopt;
    try {
        return std::stoll(s);
    } catch (...) {
        return std::nullopt;
    }
}

// Replays: a piece of live media as long as the programme (at most two hours,
// so that a test never waits on a long answer).
void replay(Context& ctx, httplib::Response& res, int64_t id, int64_t seconds)
{
    // The parity of the id chooses the picture, so neighbouring channels look different. Clamping
    // comes before the narrowing to int: 10800 seconds become 7200, and 0 becomes 1.
    ctx.media->serveLive(res, id % 2 ? "live-a.ts" : "live-b.ts", int(std::clamp<int64_t>(seconds, 1, 7200)));
}

}  // namespace

bool archiveHolds(const Context& ctx, int64_t streamId, int64_t start)
{
    const int64_t at = now();
    Catalogue::Channel c;
    if (!ctx.catalogue->findChannel(streamId, &c) || !c.archive)
        return false;
    // The window ends now and reaches one hour further back than the archive days: three days
    // allow a start up to 259200 + 3600 = 262800 seconds ago. A start in the future is refused.
    return start <= at && start >= at - int64_t(c.archiveDays) * 86400 - 3600;
}

std::string catchupDemoPlaylist(const Context& ctx, const std::string& base)
{
    const Catalogue& cat = *ctx.catalogue;
    // The header's source is the default of the "append" channels, which name none.
    std::string out = "#EXTM3U x-tvg-url=\"" + base + "/xmltv/demo.xml.gz\" catchup-source=\"?utc={utc}&lutc={lutc}\"\n";
    // Counts only the channels that are written, so the modes rotate evenly however many are
    // skipped; demoGuideKey still needs the catalogue index i.
    size_t k = 0;
    for (size_t i = 0; i < cat.channelCount(); ++i) {
        const Catalogue::Channel c = cat.channel(i);
        if (!c.archive || c.offAir)
            continue;
        const std::string id = std::to_string(c.streamId);
        // The guide's keys as the demo playlist gives them.
        std::string attrs;
        const DemoGuideKey key = demoGuideKey(i);
        // A channel that matches by name alone gets neither attribute, so attrs stays empty here.
        if (key.pass == DemoGuideKey::Pass::ById)
            attrs = "tvg-id=\"" + (key.otherCase ? upperAscii(c.epgId) : c.epgId) + "\" tvg-name=\"" + c.name + "\" ";
        else if (key.pass == DemoGuideKey::Pass::ByTvgName)
            attrs = "tvg-name=\"" + c.name + "\" ";
        if (key.shiftHours != 0) {
            char shift[16];
            std::snprintf(shift, sizeof shift, "%g", key.shiftHours);
            attrs += "tvg-shift=\"" + std::string(shift) + "\" ";
        }
        attrs += "tvg-logo=\"" + base + "/images/logo/" + id + ".png\" group-title=\"" + cat.liveCategories()[c.category].name
            + "\" ";
        const std::string days = std::to_string(c.archiveDays);
        std::string url = base + "/stream/live/" + id + ".ts";
        // k is already raised inside the cases. The third written channel enters case 2 with k now
        // 3, odd, and takes the old "timeshift" form; the eighth has k at 8 and takes "shift".
        // Moving the increment would swap the two.
        switch (k++ % 5) {
        // The player replaces {utc} and {duration}; the /catchup/ handler reads them back as start
        // and duration.
        case 0:
            attrs += "catchup=\"default\" catchup-days=\"" + days + "\" catchup-source=\"" + base + "/catchup/" + id
                + ".ts?start={utc}&duration={duration}\"";
            break;
        case 1:
            attrs += "catchup=\"append\" catchup-days=\"" + days + "\"";
            break;
        case 2:
            // Every other shift channel in the old form.
            attrs += (k % 2 ? "timeshift=\"" + days + "\"" : "catchup=\"shift\" catchup-days=\"" + days + "\"");
            break;
        // This mode's archive addresses are formed from the live one, so the live address has to
        // sit under /flussonic/ too.
        case 3:
            attrs += "catchup=\"flussonic\" catchup-days=\"" + days + "\"";
            url = base + "/flussonic/" + id + "/index.m3u8";
            break;
        // The account in this address is the one the /timeshift/ handler compares against.
        default:
            attrs += "catchup=\"xc\" catchup-days=\"" + days + "\"";
            url = base + "/live/" + ctx.options.demoUser + "/" + ctx.options.demoPassword + "/" + id + ".ts";
            break;
        }
        out += "#EXTINF:-1 " + attrs + "," + c.name + "\n" + url + "\n";
    }
    return out;
}

// The handlers keep a reference to ctx, so it must outlive the server.
void registerCatchupDemoRoutes(httplib::Server& server, Context& ctx)
{
    server.Get("/m3u/catchup-demo.m3u", [&ctx](const httplib::Request& req, httplib::Response& res) {
        sendText(res, catchupDemoPlaylist(ctx, baseUrl(req)), 200, "audio/x-mpegurl");
    });
    server.Get(R"(/catchup/(\d+)\.ts)", [&ctx](const httplib::Request& req, httplib::Response& res) {
        const auto id = number(req.matches[1]);
        const auto start = number(param(req, "start"));
        const auto duration = number(param(req, "duration"));
        // The pattern allows digits of any length, so an id of more than 18 digits fails here with
        // 400. A well-formed request outside the archive gets 404 below.
        if (!id || !start || !duration || *duration <= 0)
            return sendText(res, "bad catch-up request", 400);
        if (!archiveHolds(ctx, *id, *start))
            return sendText(res, "", 404);
        replay(ctx, res, *id, *duration);
    });
    // The id is not looked up: the same live playlist answers for each number.
    server.Get(R"(/flussonic/(\d+)/index\.m3u8)", [&ctx](const httplib::Request& req, httplib::Response& res) {
        sendText(res, ctx.media->hlsPlaylist(baseUrl(req) + "/hls/seg/"), 200, "application/vnd.apple.mpegurl");
    });
    server.Get(R"(/flussonic/(\d+)/timeshift_rel-(\d+)\.m3u8)", [&ctx](const httplib::Request& req,
                                                                        httplib::Response& res) {
        const auto id = number(req.matches[1]);
        const auto ago = number(req.matches[2]);
        const int64_t t = now();
        // Turns "seconds ago" into a start time: 7200 asks for a programme that began two hours
        // before t, and 0 for one beginning now.
        if (!id || !ago || !archiveHolds(ctx, *id, t - *ago))
            return sendText(res, "", 404);
        sendText(res, ctx.media->hlsPlaylist(baseUrl(req) + "/hls/seg/"), 200, "application/vnd.apple.mpegurl");
    });
    server.Get(R"(/flussonic/(\d+)/timeshift_abs-(\d+)\.ts)", [&ctx](const httplib::Request& req,
                                                                      httplib::Response& res) {
        const auto id = number(req.matches[1]);
        const auto start = number(req.matches[2]);
        if (!id || !start || !archiveHolds(ctx, *id, *start))
            return sendText(res, "", 404);
        // This address names no length, so an hour is sent.
        replay(ctx, res, *id, 3600);
    });
    server.Get(R"(/timeshift/([^/]+)/([^/]+)/(\d+)/([0-9:-]+)/(\d+)\.ts)", [&ctx](const httplib::Request& req,
                                                                                   httplib::Response& res) {
        // The account is checked before anything is parsed, so a wrong one gets 401 even when the
        // rest is malformed.
        if (req.matches[1] != ctx.options.demoUser || req.matches[2] != ctx.options.demoPassword)
            return sendText(res, "", 401);
        const auto minutes = number(req.matches[3]);
        // The start is wall-clock text in the configured time zone, while archiveHolds compares
        // epoch seconds.
        const auto start = parseCatchupStart(req.matches[4], ctx.options.timeZone);
        const auto id = number(req.matches[5]);
        // Up to 2880 minutes are accepted, though replay sends two hours at most: 90 minutes give
        // 5400 seconds, 180 give 7200.
        if (!minutes || !start || !id || *minutes > 48 * 60)
            return sendText(res, "bad catch-up request", 400);
        if (!archiveHolds(ctx, *id, *start))
            return sendText(res, "", 404);
        replay(ctx, res, *id, *minutes * 60);
    });
}

}  // namespace nvs
