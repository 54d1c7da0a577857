#pragma once
#include "models/record_arena.h"
#include "models/text.h"
#include <QList>
#include <memory>
#include <string_view>

class QJsonObject;

namespace nv {

class JsonFields;

// One guide programme of a channel. Title and description stay base64 as the
// provider sends them; timestamps are epoch seconds as decimal text, read
// once here so that every screen agrees on what is on air.
class ProgramModel {
public:
    struct Fields {
        Text id, title, startTimestamp, stopTimestamp, description;
        bool hasArchive = false;
    };
    explicit ProgramModel(const Fields& f);

    // Null when "description" is missing or not a text.
    static std::shared_ptr<ProgramModel> fromJson(const JsonFields& json, RecordArena& arena);
    static std::shared_ptr<ProgramModel> fromJson(const QJsonObject& json);

    Text id() const { return m_f.id; }
    Text title() const { return m_f.title; }
    Text startTimestamp() const { return m_f.startTimestamp; }
    Text stopTimestamp() const { return m_f.stopTimestamp; }
    Text description() const { return m_f.description; }
    bool hasArchive() const { return m_f.hasArchive; }

    // Epoch seconds of the start and stop; -1 when the text is not a whole number.
    qint64 startSeconds() const { return m_start; }
    qint64 stopSeconds() const { return m_stop; }
    // Both times are known.
    bool hasTimes() const { return m_start >= 0 && m_stop >= 0; }
    // On air at `now` (epoch seconds): strictly after the start and before the
    // stop, so a programme starting this very second is not on air yet and
    // one ending now no longer is.
    bool isOnAir(qint64 now) const { return hasTimes() && m_start < now && now < m_stop; }

    // A guide timestamp: decimal epoch seconds, blanks around it allowed; -1 otherwise.
    static qint64 parseTimestamp(std::string_view text);
    static qint64 parseTimestamp(const QString& text);

private:
    Fields m_f;
    qint64 m_start = -1;
    qint64 m_stop = -1;
};

using ProgramPtr = std::shared_ptr<ProgramModel>;
using ProgramList = QList<ProgramPtr>;

}  // namespace nv
