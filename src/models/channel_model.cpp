#include "models/channel_model.h"
#include "models/field_reader.h"
#include "models/qt_json_build.h"
#include <algorithm>
#include <cmath>

namespace nv {

std::shared_ptr<ChannelModel> ChannelModel::fromJson(const JsonFields& json, RecordArena& arena)
{
    FieldReader r(json, arena);
    Fields f;
    f.id = r.textForm("stream_id");
    f.name = shownName(r.textFormOr("name", literal("Unknown")), arena);
    f.icon = r.text("stream_icon", {});
    f.extension = r.text("container_extension", literal("ts"));
    // Only the number 1 marks catch-up; the text "1" does not.
    const JsonValue& archive = r.raw("tv_archive");
    f.tvArchived = archive.isNumber() && archive.toReal() == 1.0;
    f.categoryId = r.textFormOr("category_id", {});
    f.m3uUrl = r.text("m3u_url", {});
    // Panels send null, "" or now and then a number here; any of them is the id as text.
    f.epgChannelId = r.textFormOr("epg_channel_id", {});
    f.tvgName = r.text("tvg_name", {});
    if (const JsonValue& shift = r.raw("tvg_shift"); shift.isNumber() && std::isfinite(shift.toReal()))
        f.tvgShiftHours = float(shift.toReal());
    f.liked = r.flag("liked");
    f.watched = r.flag("watched");
    r.requireTextOrAbsent("stream_type");
    if (r.failed())
        return {};
    return arena.make<ChannelModel>(f);
}

Text ChannelModel::shownName(Text name, RecordArena& arena)
{
    // "Unknown" replaces an empty name before the "=" are dropped, so a name
    // made only of "=" ends up empty.
    name = orUnknown(name);
    if (const std::string_view n = name.view(); n.find('=') != std::string_view::npos) {
        char* out = arena.allocateText(n.size());
        const char* end = std::remove_copy(n.begin(), n.end(), out, '=');
        name = Text(out, uint32_t(end - out));
    }
    return name;
}

std::shared_ptr<ChannelModel> ChannelModel::create(const Values& v)
{
    auto arena = RecordArena::create();
    auto t = [&](const QString& s) { return arena->copy(s.toStdString()); };
    Fields f;
    f.id = t(v.id);
    f.name = t(v.name);
    f.icon = t(v.icon);
    f.extension = t(v.extension);
    f.categoryId = t(v.categoryId);
    f.m3uUrl = t(v.m3uUrl);
    f.epgChannelId = t(v.epgChannelId);
    f.tvgName = t(v.tvgName);
    if (v.tvgShiftHours && std::isfinite(*v.tvgShiftHours))
        f.tvgShiftHours = float(*v.tvgShiftHours);
    f.tvArchived = v.tvArchived;
    f.liked = v.liked;
    f.watched = v.watched;
    return arena->make<ChannelModel>(f);
}

std::shared_ptr<ChannelModel> ChannelModel::fromJson(const QJsonObject& json)
{
    return fromQtJsonObject<ChannelModel>(json);
}

}  // namespace nv
