// Wires the route groups and builds the shared parts of the context.
#include "catalogue.h"
#include "catchup_demo.h"
#include "context.h"
#include "endless.h"
#include "fixtures.h"
#include "http_util.h"
#include "media.h"
#include "media_guarded.h"
#include "portal.h"
#include "provider_api.h"
#include "swatch.h"
#include "tmdb_api.h"
#include "xmltv.h"

namespace nvs {

namespace {

// Strict decimal id: digits only, and -1 for anything else. The cap of 15 digits keeps stoll from
// throwing, as 999,999,999,999,999 is far below the int64_t limit. The \d+ of the stream route has
// no such cap, so a longer id does arrive here and gives -1.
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

// Plain M3U hosting, credential-free streams for it, HLS segments, raw media
// files and the pictures the catalogue points at.
void registerMediaRoutes(httplib::Server& server, Context& ctx)
{
    // Must be registered before /m3u/(.+), which matches this path too: httplib takes the first
    // handler that fits.
    server.Get("/m3u/demo.m3u", [&ctx](const httplib::Request& req, httplib::Response& res) {
        sendText(res, ctx.catalogue->m3u(baseUrl(req), "", ""), 200, "audio/x-mpegurl");
    });
    server.Get("/m3u/", [&ctx](const httplib::Request&, httplib::Response& res) {
        // demo.m3u comes from the catalogue and not from the fixtures, so its name is put in by
        // hand.
        std::string index = "demo.m3u\n";
        for (const std::string& name : ctx.fixtures->m3uNames())
            index += name + "\n";
        sendText(res, index);
    });
    server.Get(R"(/m3u/(.+))", [&ctx](const httplib::Request& req, httplib::Response& res) {
        const std::string* text = ctx.fixtures->m3u(req.matches[1]);
        if (!text)
            return sendText(res, "", 404);
        sendText(res, *text, 200, "audio/x-mpegurl");
    });
    server.Get(R"(/stream/(live|movie|series)/(\d+)\.([A-Za-z0-9]+))",
        [&ctx](const httplib::Request& req, httplib::Response& res) {
            const std::string kind = req.matches[1];
            const int64_t id = toId(req.matches[2]);
            const std::string ext = req.matches[3];
            Catalogue::Channel c;
            Catalogue::Movie m;
            Catalogue::Episode e;
            // A failed lookup falls through to the 404 at the end. The kind decides which list is
            // searched, so a movie's id under /stream/live/ is looked up among the channels.
            if (kind == "live" && ctx.catalogue->findChannel(id, &c)) {
                // Checked before the replay, so an off-air channel answers 503 for its archive
                // too.
                if (c.offAir)
                    return sendText(res, "", 503);
                // A replay ("append" and "shift" catch-up): the archive must hold it.
                if (const std::string utc = param(req, "utc"); !utc.empty()) {
                    // A malformed utc gives -1 and ends as 404, like a moment the archive does not
                    // hold. start only decides whether to answer: a replay gets the same playlist
                    // or stream as live viewing.
                    const int64_t start = toId(utc);
                    if (start < 0 || !archiveHolds(ctx, id, start))
                        return sendText(res, "", 404);
                }
                if (ext == "m3u8")
                    return sendText(res, ctx.media->hlsPlaylist(baseUrl(req) + "/hls/seg/"), 200,
                        "application/vnd.apple.mpegurl");
                // Odd and even ids get different files: 101 plays live-a.ts, 102 live-b.ts.
                return ctx.media->serveLive(res, id % 2 ? "live-a.ts" : "live-b.ts");
            }
            if (kind == "movie" && ctx.catalogue->findMovie(id, &m))
                return ctx.media->serveFile(req, res, ctx.media->movieFile(id, ext));
            if (kind == "series" && ctx.catalogue->findEpisode(id, &e))
                return ctx.media->serveFile(req, res, "episode.mkv");
            sendText(res, "", 404);
        });
    server.Get("/hls/live.m3u8", [&ctx](const httplib::Request& req, httplib::Response& res) {
        sendText(res, ctx.media->hlsPlaylist(baseUrl(req) + "/hls/seg/"), 200, "application/vnd.apple.mpegurl");
    });
    // A playlist that names itself as its one entry (?as=variant: as its one
    // variant stream instead of its one segment): no frame ever comes of it.
    server.Get("/hls/loop.m3u8", [](const httplib::Request& req, httplib::Response& res) {
        // A relative name, which the player resolves against /hls/ and so lands here again. The
        // query has to be part of it, or the next fetch would get the segment form.
        const std::string self = "loop.m3u8" + std::string(param(req, "as") == "variant" ? "?as=variant" : "");
        std::string text = "#EXTM3U\n";
        if (param(req, "as") == "variant")
            text += "#EXT-X-STREAM-INF:BANDWIDTH=800000\n" + self + "\n";
        else
            text += "#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:2\n#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:2.000,\n" + self + "\n";
        sendText(res, text, 200, "application/vnd.apple.mpegurl");
    });
    server.Get(R"(/hls/seg/([0-4])\.ts)", [&ctx](const httplib::Request& req, httplib::Response& res) {
        // The pattern admits a single digit from 0 to 4, so stoi cannot fail. A missing n and a
        // malformed one both become -1.
        const std::string n = param(req, "n");
        ctx.media->serveHlsSegment(res, std::stoi(req.matches[1]), n.empty() ? -1 : toId(n));
    });
    // The generated files themselves, for player tests that need no catalogue.
    server.Get(R"(/media/(live-a\.ts|live-b\.ts|movie\.mkv|movie-long\.mkv|movie\.mp4|episode\.mkv))",
        [&ctx](const httplib::Request& req, httplib::Response& res) { ctx.media->serveFile(req, res, req.matches[1]); });
    server.Get(R"(/media/live/(live-a|live-b)\.ts)", [&ctx](const httplib::Request& req, httplib::Response& res) {
        ctx.media->serveLive(res, std::string(req.matches[1]) + ".ts");
    });
    server.Get(R"(/images/(logo|poster|backdrop|episode|face)/([^/]+))",
        [&ctx](const httplib::Request& req, httplib::Response& res) {
            // In this mode the kind in the path has no effect: logo/12.png and poster/12.png get
            // the same colour, and no media file is read.
            if (ctx.options.swatchPictures)
                return sendSwatch(req, res, req.matches[2]);
            ctx.media->serveFile(req, res, MediaLibrary::pictureFor(req.matches[1], req.matches[2]));
        });
}

}  // namespace

bool prepareContext(Context& ctx, std::string* error)
{
    (void)error;
    // The route handlers use these three pointers without a check, so this has to run before the
    // server takes requests, and after the options are parsed, since sizes and folders are read
    // here.
    ctx.catalogue = std::make_unique<Catalogue>(ctx.options.catalogueSize, ctx.options.seed);
    ctx.catalogue->setMarkupNames(ctx.options.markupNames);
    ctx.fixtures = std::make_unique<Fixtures>();
    ctx.fixtures->load(ctx.options.fixturesDir);
    ctx.media = std::make_unique<MediaLibrary>(ctx.options.mediaDir);
    // Missing media is a warning and not a failure, as the catalogue and the fixtures do not
    // depend on it.
    if (!ctx.media->available())
        std::fprintf(stderr, "nuvarro-server: no generated media in \"%s\" (scripts/make-media.sh DIR); streams answer 404\n",
            ctx.options.mediaDir.c_str());
    return true;
}

// Where patterns of two groups overlap, the group registered first wins, so the order of these
// calls can matter. Handlers keep a reference to ctx, which must outlive server.
void registerServerRoutes(httplib::Server& server, Context& ctx)
{
    registerProviderRoutes(server, ctx);
    registerGuardedMediaRoutes(server, ctx);
    registerCatchupDemoRoutes(server, ctx);
    registerMediaRoutes(server, ctx);
    registerTmdbRoutes(server, ctx);
    registerPortalRoutes(server, ctx);
    registerEndlessRoutes(server);
    registerXmltvRoutes(server, ctx);
    registerSwatchRoutes(server);
    server.Get("/", [](const httplib::Request&, httplib::Response& res) {
        sendText(res, "Nuvarro local server\n");
    });
}

}  // namespace nvs
