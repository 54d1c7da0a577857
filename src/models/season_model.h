/*
 * A season record of three read-only texts that borrow their bytes; the factories return a
 * shared_ptr that keeps the arena behind them alive.
 */
#pragma once
#include "models/record_arena.h"
#include "models/text.h"
#include <QList>
#include <memory>

class QJsonObject;

namespace nv {

class JsonFields;

// One season of a series; seasonNumber groups the episodes (EpisodModel::season).
class SeasonModel {
public:
    // Stores the texts as given, so their bytes must already lie in the record's arena or in
    // static storage.
    SeasonModel(Text title, Text cover, Text seasonNumber) : m_title(title), m_cover(cover), m_seasonNumber(seasonNumber) {}

    // Null when the reader reports a failed field.
    static std::shared_ptr<SeasonModel> fromJson(const JsonFields& json, RecordArena& arena);
    static std::shared_ptr<SeasonModel> fromJson(const QJsonObject& json);
    static std::shared_ptr<SeasonModel> create(const QString& title, const QString& cover, const QString& seasonNumber);

    Text title() const { return m_title; }
    Text cover() const { return m_cover; }
    Text seasonNumber() const { return m_seasonNumber; }

private:
    Text m_title;
    Text m_cover;
    Text m_seasonNumber;
};

using SeasonPtr = std::shared_ptr<SeasonModel>;
using SeasonList = QList<SeasonPtr>;

}  // namespace nv
