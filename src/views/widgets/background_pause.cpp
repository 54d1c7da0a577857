/*
 * Turns the visibility of the window and of the application into one hold on the playing engine.
 * Both handlers store their own flag and then call hold() or cameBack(). m_held says whether this
 * object's pause is in force, and m_pausedEngine which engine it stopped, so that a later resume
 * cannot start another one. With an overlay the pause goes through its toggle, and its
 * pausedChanged signal comes back here to end the hold.
 */
#include "views/widgets/background_pause.h"
#include <QGuiApplication>

namespace nv {

namespace {

bool windowAway(QWindow::Visibility visibility)
{
    return visibility == QWindow::Minimized || visibility == QWindow::Hidden;
}

bool applicationAway(Qt::ApplicationState state)
{
    // Inactive only means another window has the focus.
    return state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended;
}

}  // namespace

BackgroundPause::BackgroundPause(std::function<PlayerEngine*()> target, bool resumeOnReturn, QObject* parent)
    : QObject(parent), m_target(std::move(target)), m_resumeOnReturn(resumeOnReturn)
{
    // Programs without a GUI application (headless tools, tests) have no application state.
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &BackgroundPause::onApplicationState);
}

bool BackgroundPause::setWindow(QWindow* window)
{
    if (window == m_window)
        return false;
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    // A new window counts as present until its first visibilityChanged; a hold already in force is
    // left as it is.
    m_windowAway = false;
    if (m_window)
        connect(m_window, &QWindow::visibilityChanged, this, &BackgroundPause::onWindowVisibility);
    return true;
}

void BackgroundPause::setOverlay(PlayerControlBarController* overlay)
{
    if (overlay == m_overlay)
        return;
    if (m_overlay)
        disconnect(m_overlay, nullptr, this, nullptr);
    m_overlay = overlay;
    if (m_overlay) {
        // The user's resume (Space, the play button) ends the hold.
        connect(m_overlay, &PlayerControlBarController::pausedChanged, this, [this] {
            if (m_overlay && !m_overlay->isPaused())
                setHeld(false);
        });
    }
}

void BackgroundPause::onWindowVisibility(QWindow::Visibility visibility)
{
    m_windowAway = windowAway(visibility);
    if (m_windowAway)
        hold();
    else
        cameBack();
}

void BackgroundPause::onApplicationState(Qt::ApplicationState state)
{
    m_appAway = applicationAway(state);
    if (m_appAway)
        hold();
    else
        cameBack();
}

void BackgroundPause::hold()
{
    if (m_held)
        return;
    // With nothing to pause there is no hold, so coming back will not start anything either.
    PlayerEngine* engine = m_target ? m_target() : nullptr;
    if (!engine)
        return;
    if (m_overlay) {
        if (m_overlay->isPaused())
            return;  // the user's pause stays the user's
        if (engine->isPaused())
            engine->play();  // so that the overlay's toggle below pauses
        m_overlay->playOrPause();
    } else {
        engine->pause();
    }
    // Stored before setHeld(true), because a listener to its signal may call resume() at once.
    m_pausedEngine = engine;
    setHeld(true);
}

void BackgroundPause::cameBack()
{
    // Both flags must be clear: if the application returns while its window is still minimised,
    // m_windowAway is true and the hold stays.
    if (!m_held || !m_resumeOnReturn || isAway())
        return;
    resume();
}

void BackgroundPause::resume()
{
    if (!m_held)
        return;
    // Copied first, since setHeld(false) clears m_pausedEngine. The hold ends before playback
    // restarts, so the overlay's pausedChanged finds nothing left to end.
    const QPointer<PlayerEngine> paused = m_pausedEngine;
    setHeld(false);
    // Only the engine this hold paused, and only while it would still play.
    PlayerEngine* engine = m_target ? m_target() : nullptr;
    // An engine destroyed in the meantime leaves a null pointer here, which matches no live
    // engine.
    if (!engine || engine != paused)
        return;
    if (m_overlay) {
        if (m_overlay->isPaused())
            m_overlay->playOrPause();
    } else {
        engine->play();
    }
}

void BackgroundPause::release()
{
    setHeld(false);
}

void BackgroundPause::setHeld(bool on)
{
    if (!on)
        m_pausedEngine = nullptr;
    if (on == m_held)
        return;
    m_held = on;
    emit heldChanged();
}

}  // namespace nv
