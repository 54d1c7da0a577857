#pragma once
#include "player/engine_config.h"
#include "player/media_item.h"
#include "player/track_info.h"
#include <QElapsedTimer>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QTimer>
#include <memory>
#include <optional>

struct mpv_event;
struct mpv_event_property;

namespace nv {

class MpvCore;

// One libmpv instance with the player's fixed configuration.
//
// Threads: lives on the UI thread. libmpv's wake-up callback only queues a
// drain of the event queue onto this object; every command and property
// change is sent asynchronously, and every getter returns the last value the
// engine reported, so nothing here ever waits for the engine.
//
// Positions and durations are in milliseconds.
class PlayerEngine : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("engines are created by the screens' controllers")
    Q_PROPERTY(bool playing READ isPlaying NOTIFY playingChanged)
    Q_PROPERTY(bool paused READ isPaused NOTIFY pausedChanged)
    Q_PROPERTY(bool completed READ isCompleted NOTIFY completedChanged)
    Q_PROPERTY(bool buffering READ isBuffering NOTIFY bufferingChanged)
    Q_PROPERTY(int bufferingPercent READ bufferingPercent NOTIFY bufferingPercentChanged)
    Q_PROPERTY(qint64 position READ position NOTIFY positionChanged)
    Q_PROPERTY(qint64 duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(qint64 bufferedPosition READ bufferedPosition NOTIFY bufferedPositionChanged)
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY volumeChanged)
    Q_PROPERTY(double speed READ speed WRITE setSpeed NOTIFY speedChanged)
    Q_PROPERTY(bool loop READ isLoop WRITE setLoop NOTIFY loopChanged)
    Q_PROPERTY(int videoWidth READ videoWidth NOTIFY videoSizeChanged)
    Q_PROPERTY(int videoHeight READ videoHeight NOTIFY videoSizeChanged)
    Q_PROPERTY(QString subtitleText READ subtitleText NOTIFY subtitleTextChanged)
    Q_PROPERTY(QString currentUrl READ currentUrl NOTIFY currentUrlChanged)
    Q_PROPERTY(QString selectedAudioTrack READ selectedAudioTrack NOTIFY tracksChanged)
    Q_PROPERTY(QString selectedSubtitleTrack READ selectedSubtitleTrack NOTIFY tracksChanged)
    Q_PROPERTY(bool firstFrameShown READ hasFirstFrame NOTIFY firstFrame)

public:
    static constexpr double kMaxVolume = 200.0;
    static constexpr double kMinSpeed = 0.01;
    static constexpr double kMaxSpeed = 100.0;

    explicit PlayerEngine(const EngineConfig& config = {}, QObject* parent = nullptr);
    ~PlayerEngine() override;

    // False when libmpv could not be created; every operation is then a no-op.
    bool isValid() const { return m_core != nullptr; }
    const EngineConfig& config() const { return m_config; }

    // Replaces the playlist with this one item and starts playing it. With
    // the render output the load waits until a VideoItem has created its
    // render context.
    void open(const MediaItem& item);
    // How every player opens a stream: MediaItem::stream, then subtitle "auto".
    Q_INVOKABLE void openStream(const QString& url);
    // The same for an item that carries its own request headers.
    void openStream(const MediaItem& item);

    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    Q_INVOKABLE void playOrPause();
    // Empties the playlist; the engine goes idle.
    Q_INVOKABLE void stop();
    Q_INVOKABLE void seek(qint64 positionMs);
    Q_INVOKABLE void seekRelative(qint64 offsetMs);
    // Clamped to 0..kMaxVolume (100 = unchanged).
    void setVolume(double percent);
    // Clamped to kMinSpeed..kMaxSpeed, the range libmpv accepts.
    void setSpeed(double speed);
    // true: loop the playlist (which repeats the single item); false: off.
    void setLoop(bool loop);
    // A track id, "auto" or "no".
    Q_INVOKABLE void selectAudioTrack(const QString& id);
    Q_INVOKABLE void selectSubtitleTrack(const QString& id);
    // Adds an external subtitle file or address and selects it.
    Q_INVOKABLE void addSubtitle(const QString& url, const QString& title = {}, const QString& language = {});
    // Reserves a centred frame of `aspect` (width / height) inside the output
    // area and fits the picture into it; 0 uses the whole area.
    void setFrameAspect(double aspect, double areaWidth, double areaHeight);

    bool isPlaying() const { return m_playing; }
    bool isPaused() const { return m_pause; }
    bool isCompleted() const { return m_eof; }
    bool isBuffering() const { return m_buffering; }
    int bufferingPercent() const { return m_bufferingPercent; }
    qint64 position() const { return m_positionMs; }
    qint64 duration() const { return m_durationMs; }
    qint64 bufferedPosition() const { return m_bufferedMs; }
    double volume() const { return m_volume; }
    double speed() const { return m_speed; }
    bool isLoop() const { return m_loop; }
    int videoWidth() const { return m_videoWidth; }
    int videoHeight() const { return m_videoHeight; }
    QString subtitleText() const { return m_subtitleText; }
    // The address of the playlist's single item; empty when the playlist is.
    QString currentUrl() const { return m_currentUrl; }
    TrackList audioTracks() const { return m_audioTracks; }
    TrackList subtitleTracks() const { return m_subtitleTracks; }
    TrackList videoTracks() const { return m_videoTracks; }
    QString selectedAudioTrack() const;
    QString selectedSubtitleTrack() const;

    // Start watchdog support: a server that stalls every connection makes
    // libmpv wait forever without an error, so the players time the start
    // themselves. -1 when nothing was opened.
    qint64 msSinceLoadStarted() const;
    bool hasFirstFrame() const { return m_firstFrame; }
    // Milliseconds from open() to the first frame of the current item, -1 before.
    qint64 timeToFirstFrame() const { return m_timeToFirstFrameMs; }
    // Opened, and no frame yet.
    bool isLoading() const { return isActive() && !m_firstFrame; }

    // Why the current item failed, as far as the engine's messages tell;
    // None until it did (or when they did not say).
    enum class Failure { None, Unreachable, Refused, NotAStream };
    Failure failure() const { return m_failure; }
    // The failure an engine error message names, None when it names none.
    static Failure failureOf(const QString& message);

    // For the video renderer.
    std::shared_ptr<MpvCore> core() const { return m_core; }

signals:
    void playingChanged(bool playing);
    void pausedChanged(bool paused);
    void completedChanged(bool completed);
    void bufferingChanged(bool buffering);
    void bufferingPercentChanged(int percent);
    void positionChanged(qint64 positionMs);
    void durationChanged(qint64 durationMs);
    void bufferedPositionChanged(qint64 positionMs);
    void volumeChanged(double volume);
    void speedChanged(double speed);
    void loopChanged(bool loop);
    void videoSizeChanged(int width, int height);
    void subtitleTextChanged(const QString& text);
    void currentUrlChanged(const QString& url);
    void tracksChanged();
    void loadStarted(const QString& url);
    void fileLoaded();
    void firstFrame();
    // Playback runs again after a start or a seek: the first frame at the
    // new position is decoded.
    void playbackRestarted();
    void errorOccurred(const QString& message);

private slots:
    void drainEvents();
    void onRenderContextReady();

private:
    struct ObservedProperty;
    static const ObservedProperty kObserved[];

    void applyOptions();
    void startLoad(const MediaItem& item);
    void command(std::initializer_list<QString> args);
    void setPropertyString(const char* name, const QString& value);
    void setPropertyDouble(const char* name, double value);
    void handleEvent(const mpv_event& event);
    void handleProperty(quint64 id, const mpv_event_property& property);
    void updateDerivedState();
    bool isActive() const { return m_fileActive || m_pendingLoads > 0 || m_heldItem.has_value(); }
    void emitPositionNow();

    // property handlers, one per observed property (see kObserved)
    void onPause(const mpv_event_property& p);
    void onIdle(const mpv_event_property& p);
    void onEofReached(const mpv_event_property& p);
    void onTimePos(const mpv_event_property& p);
    void onDuration(const mpv_event_property& p);
    void onPausedForCache(const mpv_event_property& p);
    void onCacheBufferingState(const mpv_event_property& p);
    void onDemuxerCacheTime(const mpv_event_property& p);
    void onVideoWidth(const mpv_event_property& p);
    void onVideoHeight(const mpv_event_property& p);
    void onTrackList(const mpv_event_property& p);
    void onSubText(const mpv_event_property& p);
    void onVolume(const mpv_event_property& p);
    void onSpeed(const mpv_event_property& p);
    void onLoopPlaylist(const mpv_event_property& p);
    void onAid(const mpv_event_property& p);
    void onSid(const mpv_event_property& p);

    EngineConfig m_config;
    std::shared_ptr<MpvCore> m_core;

    std::optional<MediaItem> m_heldItem;  // waiting for the render context
    QString m_currentUrl;
    int m_pendingLoads = 0;     // loadfile sent, start-file not yet seen
    qint64 m_entryId = -1;      // playlist entry of the current item
    bool m_fileActive = false;  // between start-file and end-file
    bool m_restartSeen = false; // playback (re)started since load or seek
    bool m_firstFrame = false;
    QElapsedTimer m_loadClock;
    qint64 m_timeToFirstFrameMs = -1;
    QString m_lastError;
    Failure m_failure = Failure::None;
    // Network reads since the item was opened, before its first frame; at
    // the limit the item is stopped as one that gives no media. A stream
    // starts after a handful (playlists, keys, two or three segments).
    int m_opensWithoutFrame = 0;
    static constexpr int kOpensWithoutFrameLimit = 60;

    bool m_pause = false;
    bool m_idle = true;
    bool m_eof = false;
    bool m_pausedForCache = false;
    // play() was asked of a paused engine and libmpv has not reported the
    // change yet: the engine is getting going, not stalled.
    bool m_resumePending = false;
    bool m_playing = false;
    bool m_buffering = false;
    int m_bufferingPercent = 0;
    qint64 m_positionMs = 0;
    qint64 m_durationMs = 0;
    qint64 m_bufferedMs = 0;
    double m_volume = 100.0;
    double m_speed = 1.0;
    bool m_loop = false;
    int m_videoWidth = 0;
    int m_videoHeight = 0;
    QString m_subtitleText;
    TrackList m_audioTracks;
    TrackList m_subtitleTracks;
    TrackList m_videoTracks;
    QString m_aid = QStringLiteral("auto");
    QString m_sid = QStringLiteral("auto");
    QString m_lastVideoTrack = QStringLiteral("auto");
    bool m_restoreVideo = false;  // a new render context may still lose its video once

    // Position reports are coalesced to about ten a second.
    QElapsedTimer m_positionClock;
    QTimer m_positionTimer;
    qint64 m_reportedPositionMs = -1;
};

}  // namespace nv
