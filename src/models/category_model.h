#pragma once
#include <QStringList>
#include "models/record_arena.h"
#include "models/text.h"
#include <QList>
#include <memory>

class QJsonObject;

namespace nv {

class JsonFields;

// A category of movies, series or live channels.
class CategoryModel {
public:
    CategoryModel(Text id, Text title) : m_id(id), m_title(title) {}

    // Null when the map cannot make a record (never for categories).
    static std::shared_ptr<CategoryModel> fromJson(const JsonFields& json, RecordArena& arena);
    static std::shared_ptr<CategoryModel> fromJson(const QJsonObject& json);
    static std::shared_ptr<CategoryModel> create(const QString& id, const QString& title);

    Text id() const { return m_id; }
    Text title() const { return m_title; }

private:
    Text m_id;
    Text m_title;
};

using CategoryPtr = std::shared_ptr<CategoryModel>;
using CategoryList = QList<CategoryPtr>;

// The ids of `categories` in the user's saved order (a stored list of ids,
// "category-order-..."): the saved order, each id once, when it holds exactly
// today's ids; otherwise today's order (the catalogue changed since).
QStringList orderedCategoryIds(const CategoryList& categories, const QStringList& saved);

}  // namespace nv
