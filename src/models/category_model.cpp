/*
 * Makes category records from JSON or plain strings and works out the order in which category ids
 * are listed. An absent or empty title read from JSON becomes "Unknown", while create takes the
 * title as given.
 */
#include "models/category_model.h"
#include "models/field_reader.h"
#include "models/qt_json_build.h"
#include <QSet>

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

QStringList orderedCategoryIds(const CategoryList& categories, const QStringList& saved)
{
    QStringList current;
    current.reserve(categories.size());
    for (const CategoryPtr& c : categories)
        current.append(c->id().toString());
    if (saved.isEmpty())
        return current;
    const QSet<QString> savedSet(saved.begin(), saved.end());
    const QSet<QString> currentSet(current.begin(), current.end());
    // Compared as sets, so order and repeats do not count. Saved 3,1,3 against current 1,3 passes
    // and gives 3,1, the first occurrence fixing the place; a new category 4 makes the sets
    // differ, and today's order is returned.
    if (savedSet != currentSet)
        return current;
    QStringList ordered;
    ordered.reserve(current.size());
    QSet<QString> seen;
    for (const QString& id : saved) {
        if (!seen.contains(id)) {
            seen.insert(id);
            ordered.append(id);
        }
    }
    return ordered;
}

}  // namespace nv
