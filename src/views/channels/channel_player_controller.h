#pragma once
#include "channels/channel_ref.h"
#include "player/player_engine.h"
#include "player/stream_failover.h"
#include "views/player/playback_session.h"
#include "views/widgets/player_control_bar_controller.h"
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

namespace nv {

class AppContext;
class ContentBloc;

// The live channel player: plays a channel, or one past programme of it
// (catch-up), on an engine its owner may share between a small preview and
// the full-window player. Chooses and opens the stream address, plays or
// pauses as its owner is on top or not, keeps the 4 : 3 choice and the
// subtitle appearance, and turns the overlay's callbacks into its owner's.
//
// The engine belongs to the owner when given; otherwise the player creates one
// and releases it with itself (or at the first back action with
// `disposePlayer`). Its input is the application context (`context:
// AppContext`): the ContentBloc, the player repository and the playlist kind
// come from there. UI thread only.
//
// When the window is minimised or hidden, or the application is sent to the
// background, playback pauses the way the user's pause does (the overlay's
// watchdog rests) and stays paused when the window comes back: the user
// resumes it (Space, choosing a channel, opening the full-window player).
// Losing the keyboard focus to another window is not going to the
// background: the picture-in-picture window plays beside other programs.
class ChannelPlayerController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_MOC_INCLUDE("views/app/app_context.h")
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(nv::PlayerEngine* engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(nv::ChannelRef channel READ channel WRITE setChannel NOTIFY channelChanged)
    Q_PROPERTY(nv::PlayerControlBarController* overlay READ overlay WRITE setOverlay NOTIFY overlayChanged)
    Q_PROPERTY(nv::AppContext* context READ context WRITE setContext NOTIFY blocChanged)
    Q_PROPERTY(nv::ContentBloc* bloc READ bloc NOTIFY blocChanged)
    Q_PROPERTY(bool program READ isProgram WRITE setProgram NOTIFY programChanged)
    Q_PROPERTY(bool isActive READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool isPreview READ isPreview WRITE setPreview NOTIFY previewChanged)
    Q_PROPERTY(bool disposePlayer READ disposePlayer WRITE setDisposePlayer NOTIFY disposePlayerChanged)
    Q_PROPERTY(QWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool heldInBackground READ heldInBackground NOTIFY heldInBackgroundChanged)
    // A catch-up programme: what it is called and whether previous/next have
    // a programme of the same day to go to (the desktop's media controls).
    Q_PROPERTY(QString programTitle READ programTitle NOTIFY programStepChanged)
    Q_PROPERTY(bool canProgramNext READ canProgramNext NOTIFY programStepChanged)
    Q_PROPERTY(bool canProgramPrevious READ canProgramPrevious NOTIFY programStepChanged)
    Q_PROPERTY(bool fourThree READ fourThree NOTIFY fourThreeChanged)
    Q_PROPERTY(QString address READ address NOTIFY addressChanged)
    // "source 2 of 3" while a channel with backup addresses plays; "" otherwise.
    Q_PROPERTY(QString sourceText READ sourceText NOTIFY sourceChanged)
    Q_PROPERTY(int sourceNumber READ sourceNumber NOTIFY sourceChanged)
    Q_PROPERTY(int sourceCount READ sourceCount NOTIFY sourceChanged)
    // False from the moment another stream is opened until its first frame:
    // the view covers the last frame of the channel before with black.
    Q_PROPERTY(bool pictureReady READ pictureReady NOTIFY pictureReadyChanged)
    Q_PROPERTY(bool subtitleEnabled READ subtitleEnabled NOTIFY subtitleSizeChanged)
    Q_PROPERTY(qreal subtitleSize READ subtitleSize NOTIFY subtitleSizeChanged)
    Q_PROPERTY(QColor subtitleColor READ subtitleColor NOTIFY subtitleSizeChanged)
    Q_PROPERTY(QColor subtitleBackground READ subtitleBackground NOTIFY subtitleSizeChanged)

public:
    explicit ChannelPlayerController(QObject* parent = nullptr);
    ~ChannelPlayerController() override;

    PlayerEngine* engine() const { return m_session->engine(); }
    // The shared playback parts (engine, watchdog, background pause, queue).
    PlaybackSession* session() const { return m_session; }
    void setEngine(PlayerEngine* engine);
    ChannelRef channel() const { return m_channel; }
    void setChannel(const ChannelRef& channel);
    AppContext* context() const { return m_context; }
    // Reads the stored subtitle appearance and follows the context's ContentBloc.
    void setContext(AppContext* context);
    ContentBloc* bloc() const;
    // The control overlay over this player; it is kept told which channel plays.
    PlayerControlBarController* overlay() const;
    void setOverlay(PlayerControlBarController* overlay);
    bool isProgram() const { return m_program; }
    void setProgram(bool on);
    bool isActive() const { return m_active; }
    void setActive(bool on);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on);
    bool isPreview() const { return m_preview; }
    void setPreview(bool on);
    bool disposePlayer() const { return m_dispose; }
    void setDisposePlayer(bool on);
    // The window the player is shown in; its minimising pauses playback.
    QWindow* window() const { return m_session->window(); }
    void setWindow(QWindow* window);
    // Paused because the window or the application went to the background,
    // until the user resumes.
    bool heldInBackground() const { return m_session->heldInBackground(); }
    QString programTitle() const;
    bool canProgramNext() const;
    bool canProgramPrevious() const;
    bool fourThree() const { return m_session->fourThree(); }
    QString address() const { return m_address; }
    QString sourceText() const;
    int sourceNumber() const;
    int sourceCount() const;
    bool pictureReady() const { return m_pictureReady; }
    bool subtitleEnabled() const { return m_session->subtitleEnabled(); }
    qreal subtitleSize() const { return m_session->subtitleSize(); }
    QColor subtitleColor() const { return m_session->subtitleColor(); }
    QColor subtitleBackground() const { return m_session->subtitleBackground(); }

    // The address the open step plays now ("" when there is nothing to play).
    QString streamAddress() const;
    // The channel's addresses with their request headers, as the open step
    // plays them: an M3U channel's sources in file order, or the provider's
    // one address (live or catch-up).
    QList<MediaItem> streamItems() const;

    // The open step and play or pause, as a redraw of the player does.
    // The stream shown now with the headers it is opened with: what a
    // recording of this channel reads (the recordings' one way in here).
    MediaItem recordingItem() const;
    // The length of the catch-up programme shown (0: live, or unknown).
    qint64 programLengthSeconds() const;

    Q_INVOKABLE void redraw();
    // The overlay's callbacks.
    Q_INVOKABLE void back();
    Q_INVOKABLE void skip(bool next);
    Q_INVOKABLE void reload();
    Q_INVOKABLE void pictureMode(bool on);
    Q_INVOKABLE void setSubtitleSize(qreal size);
    Q_INVOKABLE void setAspect(bool fourThree);
    // Next or previous programme of a catch-up; no wrap-around.
    Q_INVOKABLE void programSkip(bool next);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void engineChanged();
    void channelChanged();
    void overlayChanged();
    void blocChanged();
    void programChanged();
    void activeChanged();
    void enabledChanged();
    void previewChanged();
    void disposePlayerChanged();
    void windowChanged();
    void heldInBackgroundChanged();
    void programStepChanged();
    void fourThreeChanged();
    void addressChanged();
    void sourceChanged();
    void subtitleSizeChanged();
    void pictureReadyChanged();
    // What the owner is told: the user left (at most once per player), next
    // or previous channel, the watchdog asks to re-open, picture-in-picture.
    void exited();
    void skipRequested(bool next);
    void reloadRequested();
    void pictureModeChanged(bool on);
    // A programme without archive was stepped to.
    void programUnavailable();

private:
    void openStep();
    void applyPlayState();
    PlayerEngine* ensureEngine();
    void followFailover();
    // The queue for the channel or its programme, made anew when either changes.
    void syncQueue();
    void setPictureReady(bool on);
    void followEngine();

    QPointer<StreamFailover> m_failover;
    QPointer<AppContext> m_context;
    QPointer<ContentBloc> m_bloc;
    QPointer<PlayerControlBarController> m_overlay;
    ChannelRef m_channel;
    QString m_address;
    bool m_program = false;
    bool m_active = true;
    bool m_enabled = true;
    bool m_preview = false;
    bool m_dispose = false;
    bool m_exitPending = true;  // onExit runs at most once
    bool m_complete = false;
    PlaybackSession* m_session;
    QPointer<PlayerEngine> m_pictureEngine;  // the engine whose first frames are followed
    bool m_pictureReady = false;  // a background pause stays paused when the window comes back
};

}  // namespace nv
