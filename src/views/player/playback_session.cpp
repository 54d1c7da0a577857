/*
 * Joins one player's engine to its queue: it opens the queue's first source, remembers how far it
 * played, reopens a broken recording there and keeps a copy of the subtitle style. Engine signals
 * drive two shared fields, the last position reached and the seek due on load; open(), setQueue()
 * and a change of engine clear both. Both an engine and a queue must be set before open() has an
 * effect. The engine may come from outside or be created here, and only one created here is
 * deleted on release.
 */
#include "views/player/playback_session.h"
#include "player/playback_watchdog.h"
#include "repositories/player/player_repository.h"
#include "repositories/settings/settings_repository.h"
#include "views/app/app_context.h"
#include "views/widgets/player_control_bar_controller.h"

namespace nv {

// The permission is read each time the lambda runs, not once at construction; an empty function
// counts as a refusal.
PlaybackSession::PlaybackSession(std::function<bool()> mayPlay, bool resumeOnReturn, QObject* parent)
    : QObject(parent),
      m_mayPlay(std::move(mayPlay)),
      // Only what would play: an owner that is not on top paused it already.
      m_background(new BackgroundPause(
          [this]() -> PlayerEngine* { return m_mayPlay && m_mayPlay() ? m_engine.data() : nullptr; },
          resumeOnReturn, this))
{
    connect(m_background, &BackgroundPause::heldChanged, this, &PlaybackSession::heldInBackgroundChanged);
}

PlaybackSession::~PlaybackSession() = default;

void PlaybackSession::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    // Without this, a change in the previous context's settings would still reload the style here.
    if (m_context && m_context->settings())
        disconnect(m_context->settings(), nullptr, this, nullptr);
    m_context = context;
    if (SettingsRepository* settings = context ? context->settings() : nullptr) {
        // The appearance chosen in the settings applies to what plays now.
        for (auto changed : {&SettingsRepository::subtitleEnabledChanged, &SettingsRepository::subtitleSizeChanged,
                             &SettingsRepository::subtitleColorChanged,
                             &SettingsRepository::subtitleBackgroundColorChanged})
            connect(settings, changed, this, &PlaybackSession::readSubtitleStyle);
    }
    // The signals report later changes only, so the present values are read at once. Without a
    // player repository the previous style stays.
    readSubtitleStyle();
}

void PlaybackSession::readSubtitleStyle()
{
    const PlayerRepository* player = m_context ? m_context->player() : nullptr;
    if (!player)
        return;
    m_subtitleEnabled = player->getSubtitleEnabled();
    m_subtitleSize = player->getSubtitleSize();
    m_subtitleColor = player->getSubtitleColor(false);
    m_subtitleBackground = player->getSubtitleColor(true);
    emit subtitleStyleChanged();
}

// Changes the size in this session only; the next readSubtitleStyle() replaces it with the
// repository's value.
void PlaybackSession::setSubtitleSize(qreal size)
{
    if (qFuzzyCompare(size, m_subtitleSize))
        return;
    m_subtitleSize = size;
    emit subtitleStyleChanged();
}

void PlaybackSession::setFourThree(bool on)
{
    if (on == m_fourThree)
        return;
    m_fourThree = on;
    emit fourThreeChanged();
}

// --- engine --------------------------------------------------------------------------

bool PlaybackSession::setEngine(PlayerEngine* engine)
{
    if (engine == m_engine)
        return false;
    // A late position from the previous engine must not overwrite the fields reset below.
    if (m_engine)
        disconnect(m_engine, nullptr, this, nullptr);
    m_engine = engine;
    m_lastPositionMs = 0;
    m_seekOnLoadMs = -1;
    if (m_engine) {
        connect(m_engine, &PlayerEngine::positionChanged, this, [this](qint64 ms) {
            // Only what a playing item reached: a re-opened stream starts at 0 first.
            if (ms > 0 && m_seekOnLoadMs < 0)
                m_lastPositionMs = ms;
        });
        // Another item (or the same from its start) begins at 0.
        connect(m_engine, &PlayerEngine::loadStarted, this, [this] {
            // During a reopen the seek is still pending and the remembered position is kept, so if
            // the stream fails again before loading, the next reopen() still knows where to go.
            if (m_seekOnLoadMs < 0)
                m_lastPositionMs = 0;
        });
        connect(m_engine, &PlayerEngine::fileLoaded, this, [this] {
            // The seek waits for the load to finish. Clearing the field afterwards lets
            // positionChanged record again.
            if (m_seekOnLoadMs > 0 && m_engine)
                m_engine->seek(m_seekOnLoadMs);
            m_seekOnLoadMs = -1;
        });
    }
    emit engineChanged();
    return true;
}

// An engine that was set from outside is kept; one is created only when there is none.
PlayerEngine* PlaybackSession::ensureEngine()
{
    if (!m_engine) {
        m_ownEngine = new PlayerEngine(EngineConfig{}, this);
        setEngine(m_ownEngine);
    }
    return m_engine;
}

void PlaybackSession::releaseEngine()
{
    if (!m_engine)
        return;
    m_engine->stop();
    if (m_ownEngine) {
        // Deletion waits for the event loop, so the engine is still alive when setEngine()
        // disconnects it, and a release from within one of its own signals does not destroy it
        // during the call.
        m_ownEngine->deleteLater();
        m_ownEngine = nullptr;
    }
    setEngine(nullptr);
}

PlaybackWatchdog* PlaybackSession::watchdog() const
{
    return m_engine ? PlaybackWatchdog::of(m_engine) : nullptr;
}

// Only swaps the item and forgets the old position; the engine keeps playing what it has until
// open() is called.
void PlaybackSession::setQueue(std::unique_ptr<PlayQueue> queue)
{
    m_queue = std::move(queue);
    m_lastPositionMs = 0;
    m_seekOnLoadMs = -1;
}

void PlaybackSession::setOverlay(PlayerControlBarController* overlay)
{
    if (overlay == m_overlay)
        return;
    if (m_overlay)
        disconnect(m_overlay, nullptr, this, nullptr);
    m_overlay = overlay;
    m_background->setOverlay(overlay);
}

bool PlaybackSession::setWindow(QWindow* window)
{
    return m_background->setWindow(window);
}

// --- opening -------------------------------------------------------------------------

void PlaybackSession::open()
{
    // Cleared before loading, or the new item would be sought to a position left over from the
    // previous one.
    m_lastPositionMs = 0;
    m_seekOnLoadMs = -1;
    const QString address = m_queue ? m_queue->address() : QString();
    if (m_engine && !address.isEmpty())
        m_engine->openStream(m_queue->sources().first());
}

void PlaybackSession::reopen()
{
    if (!m_engine || !m_queue || m_queue->isEmpty())
        return;
    const QList<MediaItem> items = m_queue->sources();
    if (items.isEmpty())
        return;
    // A movie that reached 95000 ms is sought there once loaded. A live channel gives 0, stored as
    // -1, and starts without a seek.
    const qint64 at = m_queue->reopensAtPosition() ? m_lastPositionMs : 0;
    m_seekOnLoadMs = at > 0 ? at : -1;
    m_engine->openStream(items.first());
}

MediaItem PlaybackSession::recordingSource() const
{
    if (!m_queue)
        return {};
    const QList<MediaItem> items = m_queue->sources();
    if (items.isEmpty())
        return {};
    // The address the engine plays now (a backup source may have taken over).
    if (m_engine && !m_engine->currentUrl().isEmpty()) {
        for (const MediaItem& item : items)
            if (item.url == m_engine->currentUrl())
                return item;
    }
    // The engine has no address yet, or plays one that is not in the list.
    return items.first();
}

// Acts through the watchdog, so it does nothing without an engine.
void PlaybackSession::rest()
{
    if (PlaybackWatchdog* w = watchdog()) {
        w->reset();
        w->setPaused(true);
    }
}

}  // namespace nv
