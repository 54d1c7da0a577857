/*
 * Builds episode records along two paths: JSON fields checked by a FieldReader and stored in the
 * caller's arena, or ready-made Qt strings copied into an arena created for that one record.
 */
#include "models/episod_model.h"
#include "models/field_reader.h"
#include "models/qt_json_build.h"

namespace nv {

std::shared_ptr<EpisodModel> EpisodModel::fromJson(const JsonFields& json, RecordArena& arena)
{
    FieldReader r(json, arena);
    Fields f;
    f.id = r.textForm("id");
    f.seriesId = r.textForm("series_id");
    f.title = orUnknown(r.textFormOr("title", literal("Unknown")));
    f.icon = r.text("movie_image", {});
    // textFormOr takes any JSON type, so a season of 2 and one of "2" both give "2". Fields read
    // with text, such as duration, accept only a string, and a bare number there drops the whole
    // episode.
    f.season = r.textFormOr("season", literal("1"));
    f.extension = r.text("container_extension", literal("mp4"));
    f.duration = r.text("duration", literal("0"));
    f.overview = r.text("overview", {});
    f.m3uUrl = r.text("m3u_url", {});
    f.liked = r.flag("liked");
    f.watched = r.flag("watched");
    f.progress = r.real("progress");
    if (r.failed())
        return {};
    return arena.make<EpisodModel>(f);
}

std::shared_ptr<EpisodModel> EpisodModel::create(const Values& v)
{
    auto arena = RecordArena::create();
    auto t = [&](const QString& s) { return arena->copy(s.toStdString()); };
    Fields f{t(v.id), t(v.seriesId), t(v.title), t(v.icon), t(v.season), t(v.extension), t(v.duration),
             t(v.overview), t(v.m3uUrl), v.liked, v.watched, v.progress};
    return arena->make<EpisodModel>(f);
}

std::shared_ptr<EpisodModel> EpisodModel::fromJson(const QJsonObject& json)
{
    return fromQtJsonObject<EpisodModel>(json);
}

}  // namespace nv
