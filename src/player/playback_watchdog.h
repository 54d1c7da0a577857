#pragma once
#include "player/playback_limits.h"
#include <QObject>
#include <QPointer>
#include <memory>

namespace nv {

class PlayerEngine;
class Ticker;

// Watches one engine once a second and turns a stream that stalls into
// reload requests and finally into the error state. Every overlay over the
// same engine shares the engine's one watchdog (of()), so the preview and the
// full-window player that follows it keep counting together and never tick
// twice a second; overlays over other engines have their own.
//
// The rule, each tick while not paused:
//  - playing with a duration above 100 ms: counters to 0, status playing;
//  - playing without a duration, or buffering: up to 20 ticks in a row count
//    as buffering, the next one is an error;
//  - neither, and not in error: after 3 reload requests an error, else one
//    more reload request.
//
// Lives on the UI thread, as a child of its engine (it goes with it). The
// ticker runs while at least one overlay is attached.
class PlaybackWatchdog : public QObject {
    Q_OBJECT
public:
    enum class Status { none, buffering, playing, error };
    Q_ENUM(Status)

    struct Counters {
        int bufferingTicks = 0;  // seconds spent buffering in a row
        int reloadAttempts = 0;  // reload requests since playback last ran
        bool operator==(const Counters&) const = default;
    };
    // What the engine showed at a tick.
    struct Observation {
        bool playing = false;
        qint64 durationMs = 0;
        bool buffering = false;
    };
    struct Step {
        Counters counters;
        Status status;
        bool reload = false;
    };

    static constexpr int kIntervalMs = PlaybackLimits::kIntervalMs;
    static constexpr int kBufferingTickLimit = PlaybackLimits::kBufferingTickLimit;
    static constexpr int kReloadLimit = PlaybackLimits::kReloadLimit;

    ~PlaybackWatchdog() override;

    // The engine's watchdog, made on first use.
    static PlaybackWatchdog* of(PlayerEngine* engine);

    // One tick of the rule, without side effects.
    static Step decide(Counters counters, Status status, Observation seen);

    PlayerEngine* engine() const { return m_engine; }
    Status status() const { return m_status; }
    const Counters& counters() const { return m_counters; }
    // The user paused, or the item completed: the watchdog rests.
    bool isPaused() const { return m_paused; }
    void setPaused(bool paused);

    // The overlays over the engine; the ticker runs while any is attached.
    void attach();
    void detach();
    bool isRunning() const;

    // Replaces the ticker (tests drive a ManualTicker); not owned, and the
    // watchdog's own is used again when null.
    void setTicker(Ticker* ticker);

    // Both counters to 0: a new item gets the full patience again.
    void reset() { m_counters = {}; }
    void setCounters(Counters counters) { m_counters = counters; }
    // Buffering reported by the engine between ticks.
    void noteBuffering();
    // Back to the first state, for a new item: status buffering, counters 0, not paused.
    void restart();
    void setStatus(Status status);

    // One step (the ticker runs it every second).
    void tick();

signals:
    void statusChanged();
    void pausedChanged();
    // Re-open the stream.
    void reloadRequested();
    // After every tick, for the overlays' once-a-second refreshes.
    void ticked();

private:
    explicit PlaybackWatchdog(PlayerEngine* engine);
    Ticker* ticker() const;

    QPointer<PlayerEngine> m_engine;
    std::unique_ptr<Ticker> m_ownTicker;
    QPointer<Ticker> m_ticker;
    int m_attached = 0;
    Status m_status = Status::none;
    Counters m_counters;
    bool m_paused = false;
};

}  // namespace nv
