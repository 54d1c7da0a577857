#include "tmdb_api.h"
#include "context.h"
#include "fixtures.h"
#include "http_util.h"
#include "json_writer.h"
#include "media.h"
#include "swatch.h"

namespace nvs {

namespace {

const char* const kFirst[] = {"Ada", "Jonas", "Mira", "Tomás", "Hana", "Elif", "Lars", "Priya", "Noah", "Inès",
    "Kwame", "Yuki"};
const char* const kLast[] = {"Moreau", "Whitfield", "Okafor", "Ruiz", "Satō", "Demir", "Berg", "Nair", "Clarke",
    "Duarte", "Mensah", "Kowalski"};
const char* const kRoles[] = {"The Captain", "Herself", "Detective Hale", "Young Mira", "", "Narrator (voice)",
    "Dr. Osei", "The Stranger"};
const char* const kTitles[] = {"Silent Harbor", "Midnight Garden", "The Paper Kingdom", "Iron Orchard",
    "Velvet Frontier", "Distant Signal", "Frozen Lighthouse", "Bright Island"};

// Stateless mixing step: equal inputs give equal outputs, and neighbouring ids give unrelated
// bits. The arithmetic relies on unsigned 64-bit wrap-around.
uint64_t mix(uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// The twelve-digit limit keeps std::stoll and the later multiplications by 31 and 17 far from
// overflow. An empty id is refused here because the route patterns allow one.
bool digits(const std::string& s)
{
    if (s.empty() || s.size() > 12)
        return false;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// On false the 401 answer is already written, so the caller must return without touching the
// response.
bool keyAccepted(Context& ctx, const httplib::Request& req, httplib::Response& res)
{
    if (param(req, "api_key") == ctx.options.tmdbKey)
        return true;
    sendJson(res, R"({"status_code":7,"status_message":"Invalid API key: You must be granted a valid key.","success":false})",
        401);
    return false;
}

void notFound(httplib::Response& res)
{
    sendJson(res, R"({"success":false,"status_code":34,"status_message":"The resource you requested could not be found."})",
        404);
}

// `prefix` goes before every cast name (empty but in markup tests).
std::string movieCredits(int64_t movieId, const std::string& prefix)
{
    JsonWriter w;
    w.beginObject().member("id", movieId).key("cast").beginArray();
    const int count = 5 + int(mix(uint64_t(movieId)) % 4);
    for (int i = 0; i < count; ++i) {
        const uint64_t h = mix(uint64_t(movieId) * 31 + uint64_t(i));
        const int64_t person = 50000 + int64_t(h % 400000);
        const std::string name = prefix + kFirst[h % std::size(kFirst)] + " " + kLast[(h >> 8) % std::size(kLast)];
        w.beginObject()
            .member("adult", false)
            .member("gender", int(1 + (h >> 16) % 2))
            .member("id", person)
            .member("known_for_department", "Acting")
            .member("name", name)
            .member("original_name", name);
        w.key("popularity").real(double((h >> 20) % 5000) / 100.0);
        if ((h >> 32) % 5 == 0)
            w.key("profile_path").null();
        else
            w.member("profile_path", "/nvp" + std::to_string(person) + ".jpg");
        w.member("cast_id", i + 3)
            .member("character", kRoles[(h >> 40) % std::size(kRoles)])
            .member("credit_id", "nv" + std::to_string(h % 1000000000))
            .member("order", i)
            .endObject();
    }
    w.endArray().key("crew").beginArray().endArray().endObject();
    return w.take();
}

std::string personCredits(int64_t personId)
{
    JsonWriter w;
    w.beginObject().key("cast").beginArray();
    const int count = 3 + int(mix(uint64_t(personId)) % 6);
    for (int i = 0; i < count; ++i) {
        const uint64_t h = mix(uint64_t(personId) * 17 + uint64_t(i));
        // Only forty movie ids exist here, 900000 to 900039, so one list can name the same movie
        // twice.
        const int64_t movie = 900000 + int64_t(h % 40);
        // The eight titles divide the forty ids evenly, which ties each id to one title: 900013
        // has remainder 13, and 13 % 8 is 5, "Distant Signal". A table size that does not divide
        // 40 would let one id appear under several titles.
        const std::string title = kTitles[h % std::size(kTitles)];
        w.beginObject().member("adult", false);
        w.key("backdrop_path").null();
        w.key("genre_ids").beginArray().num(18).endArray();
        w.member("id", movie)
            .member("original_language", "en")
            .member("original_title", title)
            .member("overview", "A " + std::string(kTitles[(h >> 8) % std::size(kTitles)]) + " story.");
        w.key("popularity").real(double((h >> 12) % 3000) / 100.0);
        if ((h >> 24) % 6 == 0)
            w.key("poster_path").null();
        else
            w.member("poster_path", "/nvm" + std::to_string(movie) + ".jpg");
        // The suffix belongs to the second branch only, so one remainder in seven gives a fully
        // empty date. Otherwise the year runs from 1980 to 2023; a remainder of 20 gives
        // 2000-05-17.
        w.member("release_date", (h >> 30) % 7 == 0 ? std::string() : std::to_string(1980 + (h >> 36) % 44) + "-05-17")
            .member("title", title)
            .member("video", false);
        // Ranges from 5.0 to 9.4; a remainder of 23 gives 7.3.
        w.key("vote_average").real(double(50 + (h >> 44) % 45) / 10.0);
        w.member("vote_count", int64_t((h >> 50) % 20000))
            .member("character", kRoles[(h >> 20) % std::size(kRoles)])
            .member("credit_id", "nvc" + std::to_string(h % 1000000000))
            .member("order", i)
            .endObject();
    }
    w.endArray().key("crew").beginArray().endArray().member("id", personId).endObject();
    return w.take();
}

}  // namespace

void registerTmdbRoutes(httplib::Server& server, Context& ctx)
{
    // Clients join a configured "…/3/" with paths, so doubled slashes are tolerated.
    server.Get(R"(/tmdb/+3/+movie/+([^/]*)/+credits)", [&ctx](const httplib::Request& req, httplib::Response& res) {
        if (!keyAccepted(ctx, req, res))
            return;
        const std::string id = req.matches[1];
        if (!digits(id))
            return notFound(res);
        if (const std::string* f = ctx.fixtures->tmdbMovieCredits(id))
            return sendJson(res, *f);
        sendJson(res, movieCredits(std::stoll(id), ctx.options.markupNames ? markupPrefix(baseUrl(req)) : ""));
    });
    server.Get(R"(/tmdb/+3/+person/+([^/]*)/+movie_credits)",
        [&ctx](const httplib::Request& req, httplib::Response& res) {
            if (!keyAccepted(ctx, req, res))
                return;
            const std::string id = req.matches[1];
            if (!digits(id))
                return notFound(res);
            if (const std::string* f = ctx.fixtures->tmdbPersonCredits(id))
                return sendJson(res, *f);
            sendJson(res, personCredits(std::stoll(id)));
        });
    server.Get(R"(/tmdb/+t/+p/+([^/]+)/+([^/]+))", [&ctx](const httplib::Request& req, httplib::Response& res) {
        const std::string size = req.matches[1];
        const std::string name = req.matches[2];
        const char* kind = "poster";
        if (size.find("face") != std::string::npos || size.find("h632") != std::string::npos
            || name.rfind("nvp", 0) == 0)
            kind = "face";
        else if (size == "w1280" || size == "w780")
            kind = "backdrop";
        if (ctx.options.swatchPictures)
            return sendSwatch(req, res, name);
        ctx.media->serveFile(req, res, MediaLibrary::pictureFor(kind, name));
    });
}

}  // namespace nvs
