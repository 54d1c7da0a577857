#pragma once
#include "models/episod_model.h"
#include "models/record_arena.h"
#include "models/season_model.h"
#include "models/text.h"
#include <QList>
#include <atomic>
#include <memory>

class QJsonObject;

namespace nv {

class JsonFields;

// One movie or one series. Texts never change; liked, watched and progress are
// changed in place by the state holders (UI thread).
class ContentModel {
public:
    struct Fields {
        Text id, categoryId, title, icon, rating, extension, added, m3uUrl, trailer, tmdb;
        bool liked = false;
        bool watched = false;
        double progress = 0.0;
    };
    explicit ContentModel(const Fields& f) : m_f(f) {}

    // Null when a value has the wrong JSON type.
    static std::shared_ptr<ContentModel> fromJson(const JsonFields& json, RecordArena& arena);
    static std::shared_ptr<ContentModel> fromJson(const QJsonObject& json);
    struct Values {
        QString id, categoryId, title, icon, rating = QStringLiteral("0.0"), extension, added = QStringLiteral("0"),
                                              m3uUrl, trailer, tmdb;
        bool liked = false;
        bool watched = false;
        double progress = 0.0;
    };
    static std::shared_ptr<ContentModel> create(const Values& v);

    Text id() const { return m_f.id; }
    Text categoryId() const { return m_f.categoryId; }
    Text title() const { return m_f.title; }
    Text icon() const { return m_f.icon; }
    Text rating() const { return m_f.rating; }
    Text extension() const { return m_f.extension; }
    Text added() const { return m_f.added; }
    Text m3uUrl() const { return m_f.m3uUrl; }
    Text trailer() const { return m_f.trailer; }
    Text tmdb() const { return m_f.tmdb; }

    bool liked() const { return m_f.liked; }
    void setLiked(bool v) { changeFlag(m_f.liked, v); }
    bool watched() const { return m_f.watched; }
    void setWatched(bool v) { changeFlag(m_f.watched, v); }
    double progress() const { return m_f.progress; }
    void setProgress(double v) { changeFlag(m_f.progress, v); }

    // Goes up whenever any record's liked, watched or progress value changes
    // in place, so that a reader of many records can tell whether it has to
    // read them again.
    static quint64 flagsRevision() { return s_flagsRevision.load(std::memory_order_relaxed); }

    // Seasons and episodes: set only for series read from an M3U playlist.
    const QList<SeasonPtr>& seasons() const { return m_seasons; }
    const QList<EpisodPtr>& episods() const { return m_episods; }
    void setSeasons(QList<SeasonPtr> s) { m_seasons = std::move(s); }
    void setEpisods(QList<EpisodPtr> e) { m_episods = std::move(e); }
    void appendSeason(SeasonPtr s) { m_seasons.append(std::move(s)); }
    void appendEpisod(EpisodPtr e) { m_episods.append(std::move(e)); }

private:
    template <class T>
    static void changeFlag(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        s_flagsRevision.fetch_add(1, std::memory_order_relaxed);
    }
    static inline std::atomic<quint64> s_flagsRevision{0};

    Fields m_f;
    QList<SeasonPtr> m_seasons;
    QList<EpisodPtr> m_episods;
};

using ContentPtr = std::shared_ptr<ContentModel>;
using ContentList = QList<ContentPtr>;

}  // namespace nv
