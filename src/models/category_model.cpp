#include "models/category_model.h"
#include "models/field_reader.h"
#include "models/qt_json_build.h"

namespace nv {

std::shared_ptr<CategoryModel> CategoryModel::fromJson(const JsonFields& json, RecordArena& arena)
{
    FieldReader r(json, arena);
    const Text id = r.textForm("id");
    const Text title = orUnknown(r.textFormOr("title", literal("Unknown")));
    return arena.make<CategoryModel>(id, title);
}

std::shared_ptr<CategoryModel> CategoryModel::create(const QString& id, const QString& title)
{
    auto arena = RecordArena::create();
    return arena->make<CategoryModel>(arena->copy(id.toStdString()), arena->copy(title.toStdString()));
}

std::shared_ptr<CategoryModel> CategoryModel::fromJson(const QJsonObject& json)
{
    return fromQtJsonObject<CategoryModel>(json);
}

}  // namespace nv
