/*
 * Declares the episode record: texts fixed at construction, plus three values that setters
 * overwrite in place. A record starts as a filled Fields struct, which the fromJson overloads and
 * create prepare before the constructor copies it.
 */
#pragma once
#include "models/record_arena.h"
#include "models/text.h"
#include <QList>
#include <memory>

class QJsonObject;

namespace nv {

class JsonFields;

// One episode of a series. liked, watched and progress change in place (UI thread).
class EpisodModel {
public:
    struct Fields {
        // create fills this struct by position and all these members share one type, so a changed
        // order here still compiles but puts texts in the wrong fields unless create changes with
        // it.
        Text id, seriesId, title, icon, season, extension, duration, overview, m3uUrl;
        bool liked = false;
        bool watched = false;
        double progress = 0.0;
    };
    explicit EpisodModel(const Fields& f) : m_f(f) {}

    // Null when a value read as text, flag or real has another JSON type. A missing id or
    // series_id does not fail; it becomes the text "null".
    static std::shared_ptr<EpisodModel> fromJson(const JsonFields& json, RecordArena& arena);
    static std::shared_ptr<EpisodModel> fromJson(const QJsonObject& json);
    struct Values {
        // These defaults match the fallbacks fromJson uses for season, extension and duration.
        QString id, seriesId, title, icon, season = QStringLiteral("1"), extension = QStringLiteral("mp4"),
                                           duration = QStringLiteral("0"), overview, m3uUrl;
        bool liked = false;
        bool watched = false;
        double progress = 0.0;
    };
    static std::shared_ptr<EpisodModel> create(const Values& v);

    Text id() const { return m_f.id; }
    Text seriesId() const { return m_f.seriesId; }
    Text title() const { return m_f.title; }
    Text icon() const { return m_f.icon; }
    Text season() const { return m_f.season; }
    Text extension() const { return m_f.extension; }
    Text duration() const { return m_f.duration; }
    Text overview() const { return m_f.overview; }
    Text m3uUrl() const { return m_f.m3uUrl; }

    bool liked() const { return m_f.liked; }
    // Plain assignment: unlike the setters of ContentModel, this does not raise its flagsRevision.
    void setLiked(bool v) { m_f.liked = v; }
    bool watched() const { return m_f.watched; }
    void setWatched(bool v) { m_f.watched = v; }
    double progress() const { return m_f.progress; }
    void setProgress(double v) { m_f.progress = v; }

private:
    Fields m_f;
};

using EpisodPtr = std::shared_ptr<EpisodModel>;
using EpisodList = QList<EpisodPtr>;

}  // namespace nv
