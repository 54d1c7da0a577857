#pragma once
#include "models/record_arena.h"
#include "models/text.h"
#include <QList>
#include <memory>

class QJsonObject;

namespace nv {

class JsonFields;

// One guide programme of a channel. Title and description stay base64 as the
// provider sends them; timestamps are epoch seconds as decimal text.
class ProgramModel {
public:
    struct Fields {
        Text id, title, startTimestamp, stopTimestamp, description;
        bool hasArchive = false;
    };
    explicit ProgramModel(const Fields& f) : m_f(f) {}

    // Null when "description" is missing or not a text.
    static std::shared_ptr<ProgramModel> fromJson(const JsonFields& json, RecordArena& arena);
    static std::shared_ptr<ProgramModel> fromJson(const QJsonObject& json);

    Text id() const { return m_f.id; }
    Text title() const { return m_f.title; }
    Text startTimestamp() const { return m_f.startTimestamp; }
    Text stopTimestamp() const { return m_f.stopTimestamp; }
    Text description() const { return m_f.description; }
    bool hasArchive() const { return m_f.hasArchive; }

private:
    Fields m_f;
};

using ProgramPtr = std::shared_ptr<ProgramModel>;
using ProgramList = QList<ProgramPtr>;

}  // namespace nv
