#pragma once
#include "player/player_engine.h"
#include "views/player/play_queue.h"
#include "views/widgets/background_pause.h"
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <functional>
#include <memory>

namespace nv {

class AppContext;
class PlayerControlBarController;
class PlaybackWatchdog;

// What every player page shares, whatever it plays: the engine (borrowed
// from the owner or made here), the engine's watchdog, the pause while the
// window is in the background, the subtitle appearance (followed live from
// the settings), the 4 : 3 choice, and the queue that says what plays and
// how it moves on (PlayQueue: live channel, catch-up, movie, episode).
//
// Recording attaches here: `recordingSource()` is what the current item
// streams from, with the headers its requests carry.
//
// UI thread only.
class PlaybackSession : public QObject {
    Q_OBJECT

public:
    // `mayPlay` says whether the owner is where it would play (on top,
    // started, not closed); `resumeOnReturn` as BackgroundPause.
    PlaybackSession(std::function<bool()> mayPlay, bool resumeOnReturn, QObject* parent = nullptr);
    ~PlaybackSession() override;

    void setContext(AppContext* context);
    AppContext* context() const { return m_context; }

    PlayerEngine* engine() const { return m_engine; }
    // The owner's engine (shared between a preview and its full-window
    // player, or a test's); returns whether it changed.
    bool setEngine(PlayerEngine* engine);
    // The engine, made here when the owner gave none.
    PlayerEngine* ensureEngine();
    // Stops the engine and lets go of it (an engine made here is deleted).
    void releaseEngine();
    PlaybackWatchdog* watchdog() const;

    PlayQueue* queue() const { return m_queue.get(); }
    void setQueue(std::unique_ptr<PlayQueue> queue);

    // The overlay whose pause is the user's (the background hold ends when
    // the user resumes); its reload requests re-open the item.
    void setOverlay(PlayerControlBarController* overlay);
    PlayerControlBarController* overlay() const { return m_overlay; }

    QWindow* window() const { return m_background->window(); }
    bool setWindow(QWindow* window);
    BackgroundPause* background() const { return m_background; }
    bool heldInBackground() const { return m_background->isHeld(); }

    // Opens the queue's current item from its start (first source).
    void open();
    // Opens the current item again after its stream broke off: where it
    // was for a recorded item, the live edge for a live one.
    void reopen();
    // The item ended and the queue has nowhere to go: the player rests at
    // its end, paused, instead of the watchdog re-opening a finished stream.
    void rest();
    // The last position (ms) the current item reached while it played.
    qint64 lastPosition() const { return m_lastPositionMs; }

    // The stream the current item plays, for a recording made beside it.
    MediaItem recordingSource() const;

    bool subtitleEnabled() const { return m_subtitleEnabled; }
    qreal subtitleSize() const { return m_subtitleSize; }
    QColor subtitleColor() const { return m_subtitleColor; }
    QColor subtitleBackground() const { return m_subtitleBackground; }
    void setSubtitleSize(qreal size);
    bool fourThree() const { return m_fourThree; }
    void setFourThree(bool on);

signals:
    void engineChanged();
    void heldInBackgroundChanged();
    void subtitleStyleChanged();
    void fourThreeChanged();

private:
    void readSubtitleStyle();

    std::function<bool()> m_mayPlay;
    QPointer<AppContext> m_context;
    QPointer<PlayerEngine> m_engine;
    PlayerEngine* m_ownEngine = nullptr;
    QPointer<PlayerControlBarController> m_overlay;
    std::unique_ptr<PlayQueue> m_queue;
    BackgroundPause* m_background;
    qint64 m_lastPositionMs = 0;
    qint64 m_seekOnLoadMs = -1;
    bool m_subtitleEnabled = true;
    qreal m_subtitleSize = 40;
    QColor m_subtitleColor = Qt::white;
    QColor m_subtitleBackground = QColor(0, 0, 0, 221);
    bool m_fourThree = false;
};

}  // namespace nv
