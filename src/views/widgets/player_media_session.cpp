/*
 * Bridges a player screen's overlay and engine to the desktop's media session. Desktop commands go
 * in through the overlay, while changes of pause, speed, length and volume come back as signals
 * and are pushed into the session. The overlay is set from outside and the engine is taken from
 * it, so a new overlay or engine passes through followEngine, which rewires the signals and pushes
 * the current values again. The session becomes active only once QML has finished building the
 * object, the screen is active and an overlay is set.
 */
#include "views/widgets/player_media_session.h"
#include "player/player_engine.h"

namespace nv {

using platform::MediaSession;

// The overlay only offers a toggle, so Play and Pause check isPaused first; a Play while already
// playing would otherwise pause.
PlayerMediaSession::PlayerMediaSession(QObject* parent) : QObject(parent)
{
    // Through the overlay, as its keys and buttons do.
    m_session.setHandlers({
        .play = [this] { if (m_overlay && m_overlay->isPaused()) m_overlay->playOrPause(); },
        .pause = [this] { if (m_overlay && !m_overlay->isPaused()) m_overlay->playOrPause(); },
        .stop = {},
        .next = [this] { if (m_overlay) m_overlay->onSkip(true); },
        .previous = [this] { if (m_overlay) m_overlay->onSkip(false); },
        .raise = {},
    });
    // Milliseconds to microseconds: 1500 becomes 1500000. The lambda reads m_engine on each call,
    // so a change of engine needs no new source.
    m_session.setPositionSource([this]() -> qint64 { return m_engine ? m_engine->position() * 1000 : 0; });
    // The engine counts 0..200 %; the desktop 1.0 = 100 %. Set as the volume slider does.
    m_session.setVolumeControl([this] { return m_engine ? m_engine->volume() / 100.0 : 1.0; },
                               [this](double volume) {
                                   // The slider takes a fraction of the maximum: with a maximum of
                                   // 200, a desktop volume of 0.5 is 50 % and gives 0.25.
                                   if (m_overlay)
                                       m_overlay->setVolumeFromSlider(volume * 100.0 / PlayerControlBarController::kMaxVolume);
                               });
}

PlayerMediaSession::~PlayerMediaSession() = default;

// QML calls this after the initial bindings are set, so the session does not appear with a
// half-filled title or buttons.
void PlayerMediaSession::componentComplete()
{
    m_complete = true;
    updateActive();
}

void PlayerMediaSession::setOverlay(PlayerControlBarController* overlay)
{
    if (overlay == m_overlay)
        return;
    if (m_overlay)
        disconnect(m_overlay, nullptr, this, nullptr);
    m_overlay = overlay;
    if (m_overlay) {
        connect(m_overlay, &PlayerControlBarController::pausedChanged, this, &PlayerMediaSession::updateState);
        connect(m_overlay, &PlayerControlBarController::statusChanged, this, &PlayerMediaSession::updateState);
        connect(m_overlay, &PlayerControlBarController::engineChanged, this, &PlayerMediaSession::followEngine);
        connect(m_overlay, &PlayerControlBarController::contentTypeChanged, this, &PlayerMediaSession::updateLength);
    }
    // Also runs for a null overlay, which drops the old engine and sets the state to Stopped.
    followEngine();
    emit overlayChanged();
    updateActive();
}

void PlayerMediaSession::followEngine()
{
    PlayerEngine* engine = m_overlay ? m_overlay->engine() : nullptr;
    if (engine != m_engine) {
        if (m_engine)
            disconnect(m_engine, nullptr, this, nullptr);
        m_engine = engine;
        if (m_engine) {
            connect(m_engine, &PlayerEngine::pausedChanged, this, &PlayerMediaSession::updateState);
            connect(m_engine, &PlayerEngine::playingChanged, this, &PlayerMediaSession::updateState);
            connect(m_engine, &PlayerEngine::durationChanged, this, &PlayerMediaSession::updateLength);
            connect(m_engine, &PlayerEngine::speedChanged, this, [this](double speed) { m_session.setRate(speed); });
            connect(m_engine, &PlayerEngine::volumeChanged, &m_session, &MediaSession::volumeChanged);
        }
    }
    // Pushed even when the engine is the same, since the signals report only later changes and a
    // new overlay may differ in content type or pause.
    updateLength();
    m_session.setRate(m_engine ? m_engine->speed() : 1.0);
    emit m_session.volumeChanged();
    updateState();
}

void PlayerMediaSession::updateLength()
{
    // A live channel has no length, whatever the stream's first segments suggest.
    const bool live = m_overlay && m_overlay->isLiveChannel();
    m_session.setLengthUs(m_engine && !live ? m_engine->duration() * 1000 : 0);
}

void PlayerMediaSession::updateState()
{
    // Stays Stopped unless both overlay and engine exist.
    MediaSession::State state = MediaSession::State::Stopped;
    if (m_overlay && m_engine) {
        // The user's pause (or the end of the item) is the overlay's; the
        // engine is also paused while its owner is not on top.
        const bool paused = m_overlay->isPaused() || m_engine->isPaused();
        state = paused ? MediaSession::State::Paused : MediaSession::State::Playing;
    }
    m_session.setState(state);
}

void PlayerMediaSession::updateActive()
{
    m_session.setActive(m_complete && m_active && m_overlay);
}

void PlayerMediaSession::setTitle(const QString& title)
{
    if (title == m_session.info().title)
        return;
    m_session.setTitle(title);
    emit infoChanged();
}

void PlayerMediaSession::setArtUrl(const QString& url)
{
    // Compared as parsed URLs, the form the session stores.
    const QUrl u(url);
    if (u == m_session.info().artUrl)
        return;
    m_session.setArtUrl(u);
    emit infoChanged();
}

void PlayerMediaSession::setCanGoNext(bool on)
{
    if (on == m_session.info().canGoNext)
        return;
    m_session.setCanGoNext(on);
    emit infoChanged();
}

void PlayerMediaSession::setCanGoPrevious(bool on)
{
    if (on == m_session.info().canGoPrevious)
        return;
    m_session.setCanGoPrevious(on);
    emit infoChanged();
}

void PlayerMediaSession::setActive(bool on)
{
    if (on == m_active)
        return;
    m_active = on;
    emit activeChanged();
    updateActive();
}

}  // namespace nv
