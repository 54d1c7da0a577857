#pragma once
#include "player/media_item.h"
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

namespace nv {

class PlayerEngine;
class PlaybackWatchdog;

// Addresses that failed lately, for every player of the process: a source
// that failed is tried last for the next kPenaltyMs. UI thread only.
class FailedSources {
public:
    static constexpr qint64 kPenaltyMs = 10 * 60 * 1000;

    static FailedSources& instance();
    void markFailed(const QString& url);
    bool recentlyFailed(const QString& url) const;
    void clear() { m_failedAt.clear(); }
    // Milliseconds of a monotonic clock; tests set their own (null: the real one).
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

private:
    qint64 now() const;
    std::function<qint64()> m_clock;
    QHash<QString, qint64> m_failedAt;
};

// The addresses of the channel an engine plays, and which of them plays.
// When the engine's watchdog gives up on one (its error state), the next one
// not yet tried is opened, before the no-signal picture; sources that failed
// in the last ten minutes come last. One per engine (of()), so the preview and
// the full-window player over the same engine agree on the source.
class StreamFailover : public QObject {
    Q_OBJECT
public:
    ~StreamFailover() override;

    // The engine's failover, made on first use; null for a null engine.
    static StreamFailover* of(PlayerEngine* engine);

    // The channel's sources in file order. The same list as before keeps the
    // source that plays; another starts a new round.
    void setSources(const QList<MediaItem>& sources);
    const QList<MediaItem>& sources() const { return m_sources; }
    int count() const { return int(m_sources.size()); }
    // 1-based number of the playing source in file order (0 without sources).
    int currentNumber() const;
    MediaItem currentItem() const;
    // Every source was tried in this round.
    bool isExhausted() const { return m_exhausted; }
    // Back to the first source of the try order (a new round).
    void newRound();
    // The playing source failed: it is remembered, and the next one is
    // opened. False (nothing opened) when every source was tried.
    bool failOver();

signals:
    void sourceChanged();

private:
    explicit StreamFailover(PlayerEngine* engine);
    void onWatchdogStatus();
    void order();

    QPointer<PlayerEngine> m_engine;
    QPointer<PlaybackWatchdog> m_watchdog;
    QList<MediaItem> m_sources;
    QList<int> m_order;  // try order: indices into m_sources
    int m_position = 0;  // in m_order
    bool m_exhausted = false;
};

}  // namespace nv
