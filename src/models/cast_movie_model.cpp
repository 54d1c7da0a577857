/*
 * Reads one TMDB movie entry into a CastMovieModel, with defaults for absent fields and a null
 * result once the reader has noted a failure.
 */
#include "models/cast_movie_model.h"
#include "models/cast_model.h"
#include "models/field_reader.h"
#include "models/qt_json_build.h"

namespace nv {

std::shared_ptr<CastMovieModel> CastMovieModel::fromJson(const JsonFields& json, RecordArena& arena)
{
    FieldReader r(json, arena);
    Fields f;
    f.id = r.textForm("id");
    f.title = r.text("title", {});
    f.icon = tmdbImageText(arena, r.raw("poster_path"));
    f.overview = r.text("overview", {});
    f.releaseDate = r.text("release_date", {});
    f.key = r.text("key", {});
    // TMDB sends the vote average as a number; it is kept as text, with "0.0" when absent.
    f.rating = r.textFormOr("vote_average", literal("0.0"));
    if (r.failed())
        return {};
    return arena.make<CastMovieModel>(f);
}

std::shared_ptr<CastMovieModel> CastMovieModel::fromJson(const QJsonObject& json)
{
    return fromQtJsonObject<CastMovieModel>(json);
}

}  // namespace nv
