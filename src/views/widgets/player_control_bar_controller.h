#pragma once
#include "player/playback_watchdog.h"
#include "repositories/settings/settings_repository.h"
#include "player/player_engine.h"
#include "shared/utils/enums.h"
#include "views/widgets/overlay_visibility.h"
#include "views/widgets/picture_in_picture.h"
#include "views/widgets/player_info_rows.h"
#include "views/widgets/track_choices.h"
#include "views/widgets/track_choices_model.h"
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSize>
#include <QVariantList>
#include <QVariantMap>
#include <QDateTime>
#include <functional>
#include <QtQml/qqmlregistration.h>

namespace nv {

class ContentBloc;
class SettingsRepository;
class AppContext;
class WindowShell;

// The logic of the control overlay that lies over every video view, as one
// object for QML: keys, the side panel's choices, loop, the completion rule,
// the clock and the information rows. It composes the parts every player
// shares: the engine's PlaybackWatchdog (status, pause, reload requests),
// OverlayVisibility (the bars and their hide delay), PictureInPicture, and the
// track dialogs' TrackChoicesModel. The owner (live player, movie player)
// reacts to the request signals.
//
// Inputs are set by whoever creates it: the engine, the settings and the
// window shell. UI thread only.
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
    // Why there is no signal, in words, while the no-signal picture shows.
    Q_PROPERTY(QString noSignalReason READ noSignalReason NOTIFY statusChanged)
    Q_PROPERTY(bool isLiveChannel READ isLiveChannel NOTIFY contentTypeChanged)
    Q_PROPERTY(bool isEpisode READ isEpisode NOTIFY contentTypeChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(nv::ContentBloc* bloc READ bloc WRITE setContentBloc NOTIFY blocChanged)
    Q_PROPERTY(double volume READ volume NOTIFY volumeChanged)
    Q_PROPERTY(bool isFullScreen READ isFullScreen NOTIFY fullScreenChanged)
    Q_PROPERTY(nv::PlayerInfoRows* info READ info CONSTANT)
    Q_PROPERTY(nv::SettingsRepository* settings READ settings WRITE setSettings NOTIFY settingsChanged)
    Q_MOC_INCLUDE("views/app/app_context.h")
    Q_PROPERTY(nv::AppContext* context READ context WRITE setContext NOTIFY settingsChanged)
    // The top bar's clock in the chosen 12- or 24-hour form, refreshed every 10 s.
    Q_PROPERTY(QString clockText READ clockText NOTIFY clockTextChanged)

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

    using Counters = PlaybackWatchdog::Counters;

    static constexpr int kHideAfterMs = OverlayVisibility::kHideAfterMs;
    static constexpr int kWatchdogMs = PlaybackWatchdog::kIntervalMs;
    static constexpr int kClockRefreshTicks = 10;
    static constexpr double kMaxVolume = 200;
    static constexpr double kMinSubtitleSize = 20;
    static constexpr double kMaxSubtitleSize = 100;
    static constexpr double kSubtitleSizeStep = 8;
    static constexpr QSize kNormalWindow = PictureInPicture::kNormalWindow;
    static constexpr QSize kPictureMinimum = PictureInPicture::kPictureMinimum;
    static constexpr QSize kPictureSize = PictureInPicture::kPictureSize;
    static constexpr QSize kPictureMaximum = PictureInPicture::kPictureMaximum;

    explicit PlayerControlBarController(QObject* parent = nullptr);
    ~PlayerControlBarController() override;

    // The overlay of a screen takes its settings and window shell from the
    // application context; tests may give them one by one instead.
    AppContext* context() const;
    void setContext(AppContext* context);
    void setShell(WindowShell* shell);
    SettingsRepository* settings() const { return m_settings; }
    void setSettings(SettingsRepository* settings);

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

    PlayerStatus status() const;
    bool isPaused() const;
    bool controlsVisible() const { return m_visibility.isVisible(); }
    bool isLoop() const { return m_loop; }
    bool isPictureMode() const { return m_pip.isOn(); }
    int aspectIndex() const { return m_aspectIndex; }
    double speed() const { return m_speed; }
    double subtitleSize() const { return m_subtitleSize; }
    int pipCorner() const { return m_pip.corner(); }
    QString resolutionText() const { return m_resolutionText; }
    bool sidePanelOpen() const { return m_sidePanelOpen; }
    bool showsLoading() const;
    bool showsNoSignal() const;
    QString noSignalReason() const;
    bool isLiveChannel() const { return m_contentType == ContentsType::channel; }
    bool isEpisode() const { return m_contentType == ContentsType::episod; }
    // The movie's or episode's title; channels and programmes show the information row instead.
    QString title() const { return m_title; }
    void setTitle(const QString& title);
    // The catalogue state holder; a catch-up overlay takes the replayed
    // programme and the one after it from its state.
    ContentBloc* bloc() const;
    void setContentBloc(ContentBloc* bloc);
    // The channel whose name, picture and programmes the information row shows.
    void setChannel(ChannelPtr channel);
    double volume() const;
    bool isFullScreen() const;
    PlayerInfoRows* info() { return &m_info; }
    QString clockText() const { return m_clockText; }

    // The parts, for owners and tests: the engine's watchdog (null without an
    // engine), the bars' visibility, picture-in-picture.
    PlaybackWatchdog* watchdog() const { return m_watchdog; }
    OverlayVisibility* visibility() { return &m_visibility; }
    PictureInPicture* pictureInPicture() { return &m_pip; }
    // The clock's "now"; the system clock unless a test sets another.
    void setNow(std::function<QDateTime()> now);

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
    // The rows the track buttons show, filled now. With nothing to choose
    // the notice is shown here and the model is empty.
    Q_INVOKABLE nv::TrackChoicesModel* subtitleDialog();
    Q_INVOKABLE nv::TrackChoicesModel* audioDialog();

    // One watchdog step, as the engine's watchdog runs every second; the
    // overlay's own once-a-second refreshes follow it.
    void tick();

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
    void settingsChanged();
    void clockTextChanged();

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
    void onCompleted(bool completed);
    void onBuffering(bool buffering);
    void onSecond();
    void updatePosition();
    void updateCatchUp();
    void updateFullScreen();
    void updateClock();
    void attachWatchdog();
    void detachWatchdog();

    QPointer<PlayerEngine> m_engine;
    QPointer<PlaybackWatchdog> m_watchdog;
    bool m_attached = false;
    WindowShell* m_shell = nullptr;
    QPointer<AppContext> m_context;
    QPointer<SettingsRepository> m_settings;
    ContentsType m_contentType = ContentsType::channel;
    bool m_preview = false;
    bool m_started = false;

    bool m_loop = false;
    int m_aspectIndex = 0;
    double m_speed = 1.0;
    double m_subtitleSize = 40;
    QString m_resolutionText;
    bool m_sidePanelOpen = false;
    QString m_title;
    QPointer<ContentBloc> m_bloc;
    bool m_fullScreen = false;
    PlayerInfoRows m_info;
    OverlayVisibility m_visibility;
    PictureInPicture m_pip;
    TrackChoicesModel m_subtitleChoices;
    TrackChoicesModel m_audioChoices;
    std::function<QDateTime()> m_now;
    QString m_clockText;
    int m_secondsSinceClock = 0;
};

}  // namespace nv
