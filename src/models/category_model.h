#pragma once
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

}  // namespace nv
