#include "models/program_model.h"
#include "models/field_reader.h"
#include "models/qt_json_build.h"

namespace nv {

std::shared_ptr<ProgramModel> ProgramModel::fromJson(const JsonFields& json, RecordArena& arena)
{
    FieldReader r(json, arena);
    Fields f;
    f.id = r.textForm("id");
    f.title = orUnknown(r.textFormOr("title", literal("Unknown")));
    f.startTimestamp = r.textForm("start_timestamp");
    f.stopTimestamp = r.textForm("stop_timestamp");
    const JsonValue& description = r.raw("description");
    if (!description.isString())
        return {};
    f.description = arena.intern(description.text);
    f.hasArchive = r.textForm("has_archive") == "1";
    return arena.make<ProgramModel>(f);
}

std::shared_ptr<ProgramModel> ProgramModel::fromJson(const QJsonObject& json)
{
    return fromQtJsonObject<ProgramModel>(json);
}

}  // namespace nv
