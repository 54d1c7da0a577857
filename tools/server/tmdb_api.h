#pragma once
#include <httplib.h>

namespace nvs {

struct Context;

// The TMDB stand-in under /tmdb/: /tmdb/3/movie/<id>/credits and
// /tmdb/3/person/<id>/movie_credits (recorded answers when we have them,
// generated ones otherwise; the api_key must be the configured key) and the
// picture service /tmdb/t/p/<size>/<file> (generated pictures).
void registerTmdbRoutes(httplib::Server& server, Context& ctx);

}  // namespace nvs
