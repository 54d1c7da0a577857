/*
 * A demo playlist is built here, together with the routes its entries point at: two live streams
 * that check request headers and one address that answers 404. The playlist states the headers in
 * three notations, and the handlers compare the decoded values exactly, so the two sides must
 * change together.
 */
#include "media_guarded.h"
#include "http_util.h"
#include "media.h"

namespace nvs {

std::string backupDemoPlaylist(const std::string& base)
{
    const std::string live = base + "/media/live/live-a.ts";
    const std::string other = base + "/media/live/live-b.ts";
    const std::string dead = base + "/dead/live.ts";
    const std::string logo = base + "/images/logo/";
    std::string out = "#EXTM3U\n";
    // A channel whose first address is dead: the player goes on to the backup.
    out += "#EXTINF:-1 tvg-id=\"backup.demo\" tvg-chno=\"101\" tvg-logo=\"" + logo
        + "backup.png\" group-title=\"Backup Demo\",Backup Channel\n" + dead + "\n";
    // Shares tvg-id and tvg-chno with the entry before it, which is what ties the two together
    // besides the similar name.
    out += "#EXTINF:-1 tvg-id=\"backup.demo\" tvg-chno=\"101\" group-title=\"Backup Demo\",Backup Channel (backup)\n"
        + live + "\n";
    // Headers by player option lines.
    out += "#EXTINF:-1 tvg-chno=\"102\" tvg-logo=\"" + logo + "guarded.png\" group-title=\"Backup Demo\",Guarded Channel\n";
    // Taken from the constant the handler compares with, so the two cannot drift apart.
    out += std::string("#EXTVLCOPT:http-user-agent=") + kGuardAgent + "\n";
    out += std::string("#EXTVLCOPT:http-referrer=") + kGuardReferrer + "\n";
    out += base + "/guarded/live.ts\n";
    // Headers in the address's suffix, percent-encoded.
    out += "#EXTINF:-1 tvg-chno=\"103\" group-title=\"Backup Demo\",Guarded Suffix Channel\n";
    // Encoded by hand: %2F is "/", %20 a blank and %3A ":", which decodes to kGuardAgent and
    // kGuardReferrer. A change to either constant has to be repeated here.
    out += base + "/guarded/live.ts|User-Agent=NuvarroGuard%2F1.0%20(demo)&Referer=http%3A%2F%2F127.0.0.1%2Fguard%2F\n";
    // Other headers by Kodi's stream headers.
    out += "#EXTINF:-1 tvg-chno=\"104\" group-title=\"Backup Demo\",Token Channel\n";
    // "&" separates the headers, and the encoded Origin decodes to kGuardOrigin. The std::string
    // start is needed because two char pointers cannot be joined with +.
    out += std::string("#KODIPROP:inputstream.adaptive.stream_headers=") + kGuardTokenHeader + "=" + kGuardToken
        + "&Origin=http%3A%2F%2F127.0.0.1\n";
    out += base + "/guarded/token/live.ts\n";
    // Three entries of one name in one group: two dead addresses, then a working one.
    out += "#EXTINF:-1 group-title=\"Backup Demo\",Three Sources\n" + dead + "?n=1\n";
    // The query makes the two dead addresses differ as text; routes match on the path alone, so
    // both reach the same 404.
    out += "#EXTINF:-1 group-title=\"Backup Demo\",Three Sources\n" + dead + "?n=2\n";
    out += "#EXTINF:-1 group-title=\"Backup Demo\",Three Sources\n" + other + "\n";
    // And one that needs nothing.
    out += "#EXTINF:-1 tvg-chno=\"7\" group-title=\"Backup Demo\",Plain Channel\n" + other + "\n";
    return out;
}

void registerGuardedMediaRoutes(httplib::Server& server, Context& ctx)
{
    // Built for each request, so the entries carry the host and port this client used.
    server.Get("/m3u/backup-demo.m3u", [](const httplib::Request& req, httplib::Response& res) {
        sendText(res, backupDemoPlaylist(baseUrl(req)), 200, "audio/x-mpegurl");
    });
    server.Get("/guarded/live.ts", [&ctx](const httplib::Request& req, httplib::Response& res) {
        // A missing header reads as an empty string and is refused like a wrong one.
        if (req.get_header_value("User-Agent") != kGuardAgent || req.get_header_value("Referer") != kGuardReferrer)
            return sendText(res, "forbidden: user agent and referrer required", 403);
        ctx.media->serveLive(res, "live-a.ts");
    });
    server.Get("/guarded/token/live.ts", [&ctx](const httplib::Request& req, httplib::Response& res) {
        // Both headers must match, so a player that passes on only the token still gets 403.
        if (req.get_header_value(kGuardTokenHeader) != kGuardToken || req.get_header_value("Origin") != kGuardOrigin)
            return sendText(res, "forbidden: token and origin required", 403);
        ctx.media->serveLive(res, "live-b.ts");
    });
    server.Get("/dead/live.ts", [](const httplib::Request&, httplib::Response& res) {
        sendText(res, "this address is dead", 404);
    });
}

}  // namespace nvs
