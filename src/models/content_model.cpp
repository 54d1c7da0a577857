/*
 * Builds a movie or series record from parsed JSON fields or from plain Qt strings. The JSON path
 * reads its values through one FieldReader into a Fields struct and makes the record in the
 * caller's arena, while create opens an arena of its own for a single record.
 */
#include "models/content_model.h"
#include "models/field_reader.h"
#include "models/qt_json_build.h"

namespace nv {

std::shared_ptr<ContentModel> ContentModel::fromJson(const JsonFields& json, RecordArena& arena)
{
    FieldReader r(json, arena);
    Fields f;
    f.id = r.textForm("id");
    f.categoryId = r.textFormOr("category_id", {});
    f.title = orUnknown(r.textFormOr("title", literal("Unknown")));
    f.icon = r.text("icon", {});
    f.rating = r.text("rating", literal("0.0"));
    f.extension = r.text("extension", {});
    f.added = r.textFormOr("added", {});
    // Covers a missing value, null and an empty string alike, so all three end as "0".
    if (f.added.isEmpty())
        f.added = literal("0");
    f.m3uUrl = r.text("m3u_url", {});
    f.trailer = r.text("trailer", {});
    f.tmdb = r.textFormOr("tmdb", {});
    f.liked = r.flag("liked");
    f.watched = r.flag("watched");
    f.progress = r.real("progress");
    // A mismatch only sets a flag and reading goes on with fallbacks, so one test after the last
    // read is enough.
    if (r.failed())
        return {};
    return arena.make<ContentModel>(f);
}

std::shared_ptr<ContentModel> ContentModel::create(const Values& v)
{
    auto arena = RecordArena::create();
    auto t = [&](const QString& s) { return arena->copy(s.toStdString()); };
    Fields f{t(v.id), t(v.categoryId), t(v.title), t(v.icon), t(v.rating), t(v.extension), t(v.added),
             t(v.m3uUrl), t(v.trailer), t(v.tmdb), v.liked, v.watched, v.progress};
    return arena->make<ContentModel>(f);
}

std::shared_ptr<ContentModel> ContentModel::fromJson(const QJsonObject& json)
{
    return fromQtJsonObject<ContentModel>(json);
}

}  // namespace nv
