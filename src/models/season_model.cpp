/*
 * Builds season records whose texts stay valid with the arena that holds the record, either from
 * JSON through a FieldReader or from three ready strings.
 */
#include "models/season_model.h"
#include "models/field_reader.h"
#include "models/qt_json_build.h"

namespace nv {

std::shared_ptr<SeasonModel> SeasonModel::fromJson(const JsonFields& json, RecordArena& arena)
{
    FieldReader r(json, arena);
    const Text title = orUnknown(r.textFormOr("name", literal("Unknown")));
    const Text cover = r.text("cover", {});
    const Text number = r.textForm("season_number");
    // Neither of these two values is stored; the calls matter only for what failed() reports next.
    r.requireTextOrAbsent("releaseDate");
    r.requireTextOrAbsent("cover_big");
    if (r.failed())
        return {};
    return arena.make<SeasonModel>(title, cover, number);
}

std::shared_ptr<SeasonModel> SeasonModel::create(const QString& title, const QString& cover, const QString& seasonNumber)
{
    auto arena = RecordArena::create();
    // The std::string temporaries die with this statement, so copy() puts their bytes into the
    // arena.
    return arena->make<SeasonModel>(arena->copy(title.toStdString()), arena->copy(cover.toStdString()),
                                    arena->copy(seasonNumber.toStdString()));
}

std::shared_ptr<SeasonModel> SeasonModel::fromJson(const QJsonObject& json)
{
    return fromQtJsonObject<SeasonModel>(json);
}

}  // namespace nv
