#pragma once
#include "player/player_engine.h"
#include "views/widgets/player_control_bar_controller.h"
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <functional>

namespace nv {

// Pauses a player while its window is minimised or hidden, or while the
// application is hidden or suspended. The pause is the user's pause (through
// the overlay), so that its watchdog rests instead of re-opening the stream.
// Another window taking the keyboard focus is not the background: a player
// keeps playing beside other programs.
//
// Only what plays is paused: a pause the user made stays the user's, and the
// user's resume ends the hold. What happens when the window comes back is
// the owner's choice: with `resumeOnReturn` what this pause stopped plays on
// (a movie continues where it was); without it the player stays paused until
// the user resumes (a live channel is not silently picked up again later).
// UI thread only.
class BackgroundPause : public QObject {
    Q_OBJECT

public:
    // `target` names the engine that plays now, or nullptr when nothing
    // would play (the owner is not on top, not started, closed).
    explicit BackgroundPause(std::function<PlayerEngine*()> target, bool resumeOnReturn,
                             QObject* parent = nullptr);

    QWindow* window() const { return m_window; }
    // Returns whether the window changed.
    bool setWindow(QWindow* window);
    void setOverlay(PlayerControlBarController* overlay);

    bool isHeld() const { return m_held; }
    // Whether the window or the application is in the background now.
    bool isAway() const { return m_windowAway || m_appAway; }
    // Pauses now, as going to the background does.
    void hold();
    // Ends the hold and plays again what it paused.
    void resume();
    // Ends the hold and leaves playback to the owner.
    void release();

signals:
    void heldChanged();

private:
    void onWindowVisibility(QWindow::Visibility visibility);
    void onApplicationState(Qt::ApplicationState state);
    void cameBack();
    void setHeld(bool on);

    std::function<PlayerEngine*()> m_target;
    bool m_resumeOnReturn;
    QPointer<QWindow> m_window;
    QPointer<PlayerControlBarController> m_overlay;
    QPointer<PlayerEngine> m_pausedEngine;  // what the hold paused
    bool m_held = false;
    bool m_windowAway = false;
    bool m_appAway = false;
};

}  // namespace nv
