/*
 * Builds cast records from TMDB JSON, with the texts put together here written into a RecordArena.
 * The Qt JSON overload goes through a shared helper, and a failure noted by the field reader gives
 * a null result. The picture address helpers also serve movie posters.
 */
#include "models/cast_model.h"
#include "models/field_reader.h"
#include "models/qt_json_build.h"
#include "shared/config/app_values.h"
#include <cstring>

namespace nv {

QString tmdbFaceImagePrefix()
{
    QString base = appValues().tmdbImageUrl;
    // The base works with or without a final slash; none is added after the size segment because
    // TMDB picture paths begin with one.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + QStringLiteral("w220_and_h330_face");
}

Text tmdbImageText(RecordArena& arena, const JsonValue& path)
{
    const QByteArray prefix = tmdbFaceImagePrefix().toUtf8();
    std::string tail;
    if (!path.isNullish())
        appendTextForm(path, tail);
    // Sized exactly, without a terminating zero, because Text carries its length.
    const size_t n = size_t(prefix.size()) + tail.size();
    char* p = arena.allocateText(n);
    std::memcpy(p, prefix.constData(), size_t(prefix.size()));
    if (!tail.empty())
        std::memcpy(p + prefix.size(), tail.data(), tail.size());
    return Text(p, uint32_t(n));
}

std::shared_ptr<CastModel> CastModel::fromJson(const JsonFields& json, RecordArena& arena)
{
    FieldReader r(json, arena);
    const Text id = r.textForm("id");
    const Text name = r.text("name", {});
    const Text icon = tmdbImageText(arena, r.raw("profile_path"));
    if (r.failed())
        return {};
    return arena.make<CastModel>(id, name, icon);
}

std::shared_ptr<CastModel> CastModel::fromJson(const QJsonObject& json)
{
    return fromQtJsonObject<CastModel>(json);
}

}  // namespace nv
