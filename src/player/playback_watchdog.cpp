/*
 * Watches an engine on a repeating tick and asks for a reload when playback has stopped. Each tick
 * passes the engine's state to decide(), which works only on the values given, then stores the
 * returned counters and status and emits reloadRequested if told to; the reload itself is left to
 * the listener. attach() and detach() count users, so the first starts the ticker and the last
 * stops it.
 */
#include "player/playback_watchdog.h"
#include "player/player_engine.h"
#include "shared/utils/ticker.h"

namespace nv {

PlaybackWatchdog* PlaybackWatchdog::of(PlayerEngine* engine)
{
    if (!engine)
        return nullptr;
    if (auto* existing = engine->findChild<PlaybackWatchdog*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new PlaybackWatchdog(engine);
}

PlaybackWatchdog::PlaybackWatchdog(PlayerEngine* engine)
    : QObject(engine), m_engine(engine), m_ownTicker(std::make_unique<TimerTicker>())
{
    connect(m_ownTicker.get(), &Ticker::fired, this, &PlaybackWatchdog::tick);
}

PlaybackWatchdog::~PlaybackWatchdog() = default;

Ticker* PlaybackWatchdog::ticker() const
{
    return m_ticker ? m_ticker.data() : m_ownTicker.get();
}

void PlaybackWatchdog::setTicker(Ticker* ticker)
{
    // Read before stop() ends it, so that a running watch carries on with the new ticker.
    const bool running = isRunning();
    this->ticker()->stop();
    if (m_ticker)
        disconnect(m_ticker, nullptr, this, nullptr);
    m_ticker = ticker;
    if (ticker)
        connect(ticker, &Ticker::fired, this, &PlaybackWatchdog::tick);
    if (running)
        this->ticker()->start(kIntervalMs, true);
}

void PlaybackWatchdog::attach()
{
    if (m_attached++ == 0)
        ticker()->start(kIntervalMs, true);
}

void PlaybackWatchdog::detach()
{
    if (m_attached > 0 && --m_attached == 0)
        ticker()->stop();
}

bool PlaybackWatchdog::isRunning() const
{
    return ticker()->isActive();
}

void PlaybackWatchdog::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    emit pausedChanged();
}

void PlaybackWatchdog::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged();
}

void PlaybackWatchdog::noteBuffering()
{
    setStatus(Status::buffering);
}

void PlaybackWatchdog::restart()
{
    setPaused(false);
    setStatus(Status::buffering);
    reset();
}

PlaybackWatchdog::Step PlaybackWatchdog::decide(Counters c, Status status, Observation seen)
{
    // Healthy playback clears both counters, so a later failure gets the full number of reloads
    // again.
    if (seen.playing && seen.durationMs > 100)
        return {Counters{}, Status::playing, false};
    if (seen.playing || seen.buffering) {
        // The test passes for counts 0 to the limit: with a limit of 3, four ticks report
        // buffering and the fifth reports an error.
        if (c.bufferingTicks <= kBufferingTickLimit) {
            ++c.bufferingTicks;
            return {c, Status::buffering, false};
        }
        return {c, Status::error, false};
    }
    // An idle engine in error gets no further reloads, but the checks above still let it leave
    // that state once it plays or buffers.
    if (status == Status::error)
        return {c, status, false};
    if (c.reloadAttempts >= kReloadLimit)
        return {c, Status::error, false};
    // Each reload gets a fresh buffering allowance, while the attempts keep adding up.
    c.bufferingTicks = 0;
    ++c.reloadAttempts;
    return {c, status, true};
}

void PlaybackWatchdog::tick()
{
    if (m_engine && !m_paused) {
        const Step step = decide(m_counters, m_status,
                                 {m_engine->isPlaying(), m_engine->duration(), m_engine->isBuffering()});
        m_counters = step.counters;
        setStatus(step.status);
        if (step.reload)
            emit reloadRequested();
    }
    emit ticked();
}

}  // namespace nv
