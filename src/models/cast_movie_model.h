/*
 * Holds the texts of one movie in a record that has getters but no setters. The values are
 * gathered in Fields, so fromJson can fill them by name and pass them to the constructor as a
 * whole.
 */
#pragma once
#include "models/record_arena.h"
#include "models/text.h"
#include <QList>
#include <memory>

class QJsonObject;

namespace nv {

class JsonFields;

// One movie of a cast member (TMDB movie credits).
class CastMovieModel {
public:
    struct Fields {
        Text id, title, icon, overview, releaseDate, key, rating;
    };
    explicit CastMovieModel(const Fields& f) : m_f(f) {}

    // Null when the field reader reports a failure.
    static std::shared_ptr<CastMovieModel> fromJson(const JsonFields& json, RecordArena& arena);
    static std::shared_ptr<CastMovieModel> fromJson(const QJsonObject& json);

    Text id() const { return m_f.id; }
    Text title() const { return m_f.title; }
    // The full picture address; just the prefix when the movie has no poster.
    Text icon() const { return m_f.icon; }
    Text overview() const { return m_f.overview; }
    Text releaseDate() const { return m_f.releaseDate; }
    Text key() const { return m_f.key; }
    Text rating() const { return m_f.rating; }

private:
    Fields m_f;
};

using CastMoviePtr = std::shared_ptr<CastMovieModel>;
using CastMovieList = QList<CastMoviePtr>;

}  // namespace nv
