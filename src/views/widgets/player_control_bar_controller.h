#pragma once
#include "player/player_engine.h"
#include "shared/utils/enums.h"
#include "views/widgets/player_info_rows.h"
#include "views/widgets/track_choices.h"
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSize>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace nv {

class ContentBloc;
class PlayerRepository;
class StorageRepository;
class UtilRepository;
class WindowShell;

// The logic of the control overlay that lies over every video view: keys,
// showing and hiding the bars, the side panel's choices, loop, picture-in-
// picture, the completion rule and the one-second playback watchdog. The
// owner (live player, movie player) reacts to the request signals.
//
// UI thread only. The watchdog counters are process-wide: overlays that exist
// at the same time share them, and the live channels screen resets them on a
// channel change.
class PlayerControlBarController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(nv::PlayerEngine* engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(int contentType READ contentType WRITE setContentType NOTIFY contentTypeChanged)
    Q_PROPERTY(bool isPreview READ isPreview WRITE setPreview NOTIFY previewChanged)
    Q_PROPERTY(PlayerStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool isPaused READ isPaused NOTIFY pausedChanged)
    Q_PROPERTY(bool controlsVisible READ controlsVisible NOTIFY controlsVisibleChanged)
    Q_PROPERTY(bool isLoop READ isLoop NOTIFY loopChanged)
    Q_PROPERTY(bool isPictureMode READ isPictureMode NOTIFY pictureModeChanged)
    Q_PROPERTY(int aspectIndex READ aspectIndex NOTIFY aspectIndexChanged)
    Q_PROPERTY(double speed READ speed NOTIFY speedChanged)
    Q_PROPERTY(double subtitleSize READ subtitleSize NOTIFY subtitleSizeChanged)
    Q_PROPERTY(int pipCorner READ pipCorner NOTIFY pipCornerChanged)
    Q_PROPERTY(QString resolutionText READ resolutionText NOTIFY resolutionTextChanged)
    Q_PROPERTY(bool sidePanelOpen READ sidePanelOpen NOTIFY sidePanelOpenChanged)
    Q_PROPERTY(bool showsLoading READ showsLoading NOTIFY statusChanged)
    Q_PROPERTY(bool showsNoSignal READ showsNoSignal NOTIFY statusChanged)
    Q_PROPERTY(bool isLiveChannel READ isLiveChannel NOTIFY contentTypeChanged)
    Q_PROPERTY(bool isEpisode READ isEpisode NOTIFY contentTypeChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QObject* bloc READ bloc WRITE setBloc NOTIFY blocChanged)
    Q_PROPERTY(double volume READ volume NOTIFY volumeChanged)
    Q_PROPERTY(bool isFullScreen READ isFullScreen NOTIFY fullScreenChanged)
    Q_PROPERTY(nv::PlayerInfoRows* info READ info CONSTANT)

public:
    enum class PlayerStatus { none, buffering, playing, error };
    Q_ENUM(PlayerStatus)
    // The content types an overlay plays, for QML (`contentType: PlayerControlBarController.Channel`).
    enum ContentKind {
        Movie = int(ContentsType::movie),
        Episode = int(ContentsType::episod),
        Channel = int(ContentsType::channel),
        Program = int(ContentsType::program),
    };
    Q_ENUM(ContentKind)

    struct Counters {
        int bufferingTicks = 0;  // seconds spent buffering in a row
        int reloadAttempts = 0;  // reload requests since playback last ran
    };
    static Counters& counters();
    static void resetCounters() { counters() = {}; }

    static constexpr int kHideAfterMs = 7000;
    static constexpr int kWatchdogMs = 1000;
    static constexpr int kBufferingTickLimit = 20;
    static constexpr int kReloadLimit = 3;
    static constexpr double kMaxVolume = 200;
    static constexpr double kMinSubtitleSize = 20;
    static constexpr double kMaxSubtitleSize = 100;
    static constexpr double kSubtitleSizeStep = 8;
    static constexpr QSize kNormalWindow{1300, 800};
    static constexpr QSize kPictureMinimum{200, 150};
    static constexpr QSize kPictureSize{350, 220};
    static constexpr QSize kPictureMaximum{1200, 800};

    explicit PlayerControlBarController(QObject* parent = nullptr);
    ~PlayerControlBarController() override;

    // The shell of the process, set once by the start sequence.
    static void setDefaultShell(WindowShell* shell);
    // For tests and owners that bring their own; null falls back to the default.
    void setShell(WindowShell* shell) { m_shell = shell; }
    void setRepositories(PlayerRepository* player, StorageRepository* storage);

    // initState: reads the stored settings, listens to the engine and starts
    // the watchdog. Runs by itself when created from QML.
    Q_INVOKABLE void start();
    void classBegin() override {}
    void componentComplete() override { start(); }

    PlayerEngine* engine() const { return m_engine; }
    void setEngine(PlayerEngine* engine);
    int contentType() const { return int(m_contentType); }
    void setContentType(int type);
    bool isPreview() const { return m_preview; }
    void setPreview(bool preview);

    PlayerStatus status() const { return m_status; }
    bool isPaused() const { return m_paused; }
    bool controlsVisible() const { return m_controlsVisible; }
    bool isLoop() const { return m_loop; }
    bool isPictureMode() const { return m_pictureMode; }
    int aspectIndex() const { return m_aspectIndex; }
    double speed() const { return m_speed; }
    double subtitleSize() const { return m_subtitleSize; }
    int pipCorner() const { return m_corner; }
    QString resolutionText() const { return m_resolutionText; }
    bool sidePanelOpen() const { return m_sidePanelOpen; }
    bool showsLoading() const;
    bool showsNoSignal() const;
    bool isLiveChannel() const { return m_contentType == ContentsType::channel; }
    bool isEpisode() const { return m_contentType == ContentsType::episod; }
    // The movie's or episode's title; channels and programmes show the information row instead.
    QString title() const { return m_title; }
    void setTitle(const QString& title);
    // The catalogue state holder; a catch-up overlay takes the replayed
    // programme and the one after it from its state.
    QObject* bloc() const;
    void setBloc(QObject* bloc);
    void setContentBloc(ContentBloc* bloc);
    // The channel whose name, picture and programmes the information row shows.
    void setChannel(ChannelPtr channel);
    void setUtil(UtilRepository* util) { m_info.setUtil(util); }
    double volume() const;
    bool isFullScreen() const;
    PlayerInfoRows* info() { return &m_info; }
    // For tests: the auto-hide timer, so they need not wait 7 s.
    QTimer& hideTimer() { return m_hideTimer; }

    // Keys: Escape, Space, arrows; key-down only, held keys do not repeat.
    // True when the key was used.
    Q_INVOKABLE bool handleKeyboard(int key, bool autoRepeat = false);
    // A QML key event, taken by the key's physical position (any layout).
    Q_INVOKABLE bool handleKeyEvent(int qtKey, quint32 nativeScanCode, bool autoRepeat);
    Q_INVOKABLE void playOrPause();
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void goBackAction();
    Q_INVOKABLE void onSkip(bool next, int index = -1);
    Q_INVOKABLE void toggleLoop();
    Q_INVOKABLE void setPictureMode(bool on);
    Q_INVOKABLE void volumeUp();
    Q_INVOKABLE void volumeDown();
    // The volume slider: position 0..1 of 0..200 %.
    Q_INVOKABLE void setVolumeFromSlider(double position);
    Q_INVOKABLE void seekForward();
    Q_INVOKABLE void seekPreview();
    // The seek bar: 0..1 of the duration.
    Q_INVOKABLE void seekToFraction(double fraction);
    // The video view's full-screen button: the window's own full-screen mode.
    Q_INVOKABLE void toggleFullScreen();
    // Picture-in-picture: the whole video area drags the window.
    Q_INVOKABLE void dragWindow();
    // The episode strip of the episode player; the owner opens it.
    Q_INVOKABLE void selectEpisod();

    // Pointer over the player, a tap on it, the pointer leaving it.
    Q_INVOKABLE void onHover();
    Q_INVOKABLE void onTap();
    Q_INVOKABLE void onHoverExit();
    // A pointer move at this scene position. Qt Quick repeats hover events
    // while the scene animates; only a real move counts as movement.
    Q_INVOKABLE void onPointerMoved(const QPointF& scenePosition);

    // Side panel.
    Q_INVOKABLE void openSidePanel();
    Q_INVOKABLE void closeSidePanel();
    Q_INVOKABLE QVariantList speedChoices() const;
    Q_INVOKABLE void chooseSpeed(double speed);
    Q_INVOKABLE QVariantList pipCornerChoices() const;
    Q_INVOKABLE void choosePipCorner(int corner);
    // Any slider value; it snaps to 20, 28, ... 100.
    Q_INVOKABLE void setSubtitleSize(double size);
    Q_INVOKABLE void chooseAspect(int index);

    // Track dialogs. Empty choices mean: show the notice instead.
    TrackChoices subtitleChoices() const;
    TrackChoices audioChoices() const;
    Q_INVOKABLE void chooseSubtitleTrack(const QString& id);
    Q_INVOKABLE void chooseAudioTrack(const QString& id);
    // What the track buttons show: {empty, height, selectedIndex, choices: [{id, label}]}.
    // With nothing to choose the notice is shown here and `empty` is true.
    Q_INVOKABLE QVariantMap subtitleDialog() const;
    Q_INVOKABLE QVariantMap audioDialog() const;

    // One watchdog step (the timer calls it every second).
    void tick();

    // Stored subtitle-size text: a real number, "52.0" for 52.
    static QString sizeText(double size);

signals:
    void engineChanged();
    void contentTypeChanged();
    void previewChanged();
    void statusChanged();
    void pausedChanged();
    void controlsVisibleChanged();
    void loopChanged();
    void pictureModeChanged();
    void aspectIndexChanged();
    void speedChanged();
    void subtitleSizeChanged();
    void pipCornerChanged();
    void resolutionTextChanged();
    void sidePanelOpenChanged();
    void titleChanged();
    void blocChanged();
    void volumeChanged();
    void fullScreenChanged();

    // Requests to the owner (the overlay's callbacks).
    void back();
    void skipRequested(bool next, int index);
    void reloadRequested();
    void pictureModeSwitched(bool on);
    void subtitleSizeChosen(double size);
    void aspectRatioChosen(bool fourThree);
    // Movies and episodes ask before leaving: the yes/no dialog is open now,
    // and its Yes calls goBackAction().
    void confirmExitRequested();
    // The movie is near its end or has ended: take it off the resume list.
    void removeFromContinueWatchRequested();
    // The volume changed through a key or a button: redraw the column.
    void volumeStepped();
    // The episode button: open the episode strip.
    void selectEpisodRequested();

private:
    WindowShell* shell() const;
    void setStatus(PlayerStatus status);
    void setPaused(bool paused);
    void onCompleted(bool completed);
    void onBuffering(bool buffering);
    void applyPictureMode(bool on);
    void updatePosition();
    void updateCatchUp();
    void updateFullScreen();

    QPointer<PlayerEngine> m_engine;
    WindowShell* m_shell = nullptr;
    PlayerRepository* m_playerRepo = nullptr;
    StorageRepository* m_storage = nullptr;
    ContentsType m_contentType = ContentsType::channel;
    bool m_preview = false;
    bool m_started = false;

    PlayerStatus m_status = PlayerStatus::none;
    bool m_paused = false;
    bool m_controlsVisible = false;
    bool m_loop = false;
    bool m_pictureMode = false;
    int m_aspectIndex = 0;
    double m_speed = 1.0;
    double m_subtitleSize = 40;
    int m_corner = 0;
    QString m_resolutionText;
    bool m_sidePanelOpen = false;
    QString m_title;
    QPointer<ContentBloc> m_bloc;
    bool m_fullScreen = false;
    QPointF m_lastPointer{-1, -1};
    PlayerInfoRows m_info;

    QTimer m_watchdog;
    QTimer m_hideTimer;
};

}  // namespace nv
