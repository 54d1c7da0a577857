#pragma once
#include "models/record_arena.h"
#include "models/text.h"
#include <QList>
#include <memory>

class QJsonObject;

namespace nv {

class JsonFields;

// The TMDB picture address prefix for cast and poster pictures:
// the image host setting followed by the face-crop size segment.
QString tmdbFaceImagePrefix();

// One cast member of a movie (TMDB credits).
class CastModel {
public:
    CastModel(Text id, Text name, Text icon) : m_id(id), m_name(name), m_icon(icon) {}

    static std::shared_ptr<CastModel> fromJson(const JsonFields& json, RecordArena& arena);
    static std::shared_ptr<CastModel> fromJson(const QJsonObject& json);

    Text id() const { return m_id; }
    Text name() const { return m_name; }
    // Prefix plus "profile_path"; just the prefix when the person has no picture.
    Text icon() const { return m_icon; }

private:
    Text m_id;
    Text m_name;
    Text m_icon;
};

using CastPtr = std::shared_ptr<CastModel>;
using CastList = QList<CastPtr>;

// Joins the picture prefix and a TMDB path (missing or null gives just the prefix).
Text tmdbImageText(RecordArena& arena, const struct JsonValue& path);

}  // namespace nv
