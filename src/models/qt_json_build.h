/*
 * Lets a record type's arena-based fromJson read a QJsonObject; a record made in the new arena
 * keeps it alive.
 */
#pragma once
#include "models/json_value.h"
#include "models/record_arena.h"
#include <QJsonObject>

namespace nv {

template <class T>
std::shared_ptr<T> fromQtJsonObject(const QJsonObject& object)
{
    QtJsonStorage storage;
    JsonFields fields;
    fromQtJson(object, fields, storage);
    auto arena = RecordArena::create();
    return T::fromJson(fields, *arena);
}

}  // namespace nv
