/*
 * Builds live channel records from JSON or from ready-made values. The JSON path adjusts the name,
 * fills in defaults such as the "ts" extension and gives null if the reader reports a failure;
 * create copies its values unchanged into a new arena.
 */
#include "models/channel_model.h"
#include "models/field_reader.h"
#include "models/qt_json_build.h"
#include <algorithm>

namespace nv {

std::shared_ptr<ChannelModel> ChannelModel::fromJson(const JsonFields& json, RecordArena& arena)
{
    FieldReader r(json, arena);
    Fields f;
    f.id = r.textForm("stream_id");
    // "Unknown" replaces an empty name before the "=" are dropped, so a name
    // made only of "=" ends up empty.
    Text name = orUnknown(r.textFormOr("name", literal("Unknown")));
    // Only a name containing "=" is written anew. "A=B=" gets a buffer of 4 characters,
    // remove_copy writes "AB", and the length becomes 2.
    if (const std::string_view n = name.view(); n.find('=') != std::string_view::npos) {
        char* out = arena.allocateText(n.size());
        const char* end = std::remove_copy(n.begin(), n.end(), out, '=');
        name = Text(out, uint32_t(end - out));
    }
    f.name = name;
    f.icon = r.text("stream_icon", {});
    f.extension = r.text("container_extension", literal("ts"));
    // Only the number 1 marks catch-up; the text "1" does not.
    const JsonValue& archive = r.raw("tv_archive");
    f.tvArchived = archive.isNumber() && archive.toReal() == 1.0;
    f.categoryId = r.textFormOr("category_id", {});
    f.m3uUrl = r.text("m3u_url", {});
    f.liked = r.flag("liked");
    f.watched = r.flag("watched");
    // The value is not kept, but one of another type still fails the record.
    r.requireTextOrAbsent("stream_type");
    if (r.failed())
        return {};
    return arena.make<ChannelModel>(f);
}

std::shared_ptr<ChannelModel> ChannelModel::create(const Values& v)
{
    auto arena = RecordArena::create();
    auto t = [&](const QString& s) { return arena->copy(s.toStdString()); };
    // Filled by position: six texts, then three flags, in the order Fields declares them. Swapping
    // two of the same type would still compile.
    Fields f{t(v.id), t(v.name), t(v.icon), t(v.extension), t(v.categoryId), t(v.m3uUrl), v.tvArchived, v.liked,
             v.watched};
    return arena->make<ChannelModel>(f);
}

std::shared_ptr<ChannelModel> ChannelModel::fromJson(const QJsonObject& json)
{
    return fromQtJsonObject<ChannelModel>(json);
}

}  // namespace nv
