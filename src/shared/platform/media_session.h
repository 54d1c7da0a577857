#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>

namespace nv::platform {

// What a player screen shows to the desktop's media controls (media keys,
// panel widgets, the lock screen): what plays, whether it plays, and the
// handlers that the desktop's Play, Pause, Next ... run. The handlers are the
// screen's own controller calls, so a request from the desktop does exactly
// what the matching on-screen button does.
//
// A screen creates one with `attach` and keeps it up to date; the session
// ends with its owner (or with setActive(false)). Of the active sessions the
// one activated last is published (MediaSessions). UI thread only.
class MediaSession : public QObject {
    Q_OBJECT
public:
    enum class State { Stopped, Playing, Paused };
    Q_ENUM(State)

    struct Info {
        QString title;
        QUrl artUrl;            // channel logo or poster; http(s) or file
        bool canGoNext = false;
        bool canGoPrevious = false;
    };
    // Missing handlers are taken as "not offered"; stop defaults to pause,
    // raise to bringing the application's window to the front.
    struct Handlers {
        std::function<void()> play;
        std::function<void()> pause;
        std::function<void()> stop;
        std::function<void()> next;
        std::function<void()> previous;
        std::function<void()> raise;
    };

    // The one call a player screen makes: a session owned by `owner`, active
    // at once. Keep the pointer to update it; it is deleted with the owner.
    static MediaSession* attach(QObject* owner, const Info& info, Handlers handlers);

    explicit MediaSession(QObject* parent = nullptr);
    ~MediaSession() override;

    const Info& info() const { return m_info; }
    void setInfo(const Info& info);
    void setTitle(const QString& title);
    void setArtUrl(const QUrl& url);
    void setCanGoNext(bool on);
    void setCanGoPrevious(bool on);
    void setHandlers(Handlers handlers) { m_handlers = std::move(handlers); }

    State state() const { return m_state; }
    void setState(State state);
    // Length of the item in microseconds (0: unknown or live).
    qint64 lengthUs() const { return m_lengthUs; }
    void setLengthUs(qint64 us);
    // Playback speed (1.0 = normal), as the desktop's Rate shows it.
    double rate() const { return m_rate; }
    void setRate(double rate);
    // Read on demand (desktops poll the position; it is not signalled).
    qint64 positionUs() const { return m_position ? m_position() : 0; }
    void setPositionSource(std::function<qint64()> positionUs) { m_position = std::move(positionUs); }
    // Volume as the desktop counts it (1.0 = 100 %): read from `get`, set
    // through `set`; call volumeChanged() when it changes. Without them the
    // volume reads 1.0 and cannot be set.
    void setVolumeControl(std::function<double()> get, std::function<void(double)> set)
    {
        m_getVolume = std::move(get);
        m_setVolume = std::move(set);
    }
    double volume() const { return m_getVolume ? m_getVolume() : 1.0; }
    void requestVolume(double volume);

    bool isActive() const { return m_active; }
    void setActive(bool on);

    bool canPlay() const { return bool(m_handlers.play); }
    bool canPause() const { return bool(m_handlers.pause); }
    // A new item started (the desktop sees a new track id).
    quint64 itemSerial() const { return m_serial; }

    // Requests from the desktop.
    void play();
    void pause();
    void playPause();
    void stop();
    void next();
    void previous();
    void raise();

signals:
    void infoChanged();
    void stateChanged();
    void activeChanged();
    void volumeChanged();

private:
    void changeInfo(const std::function<bool(Info&)>& change);

    Info m_info;
    Handlers m_handlers;
    State m_state = State::Stopped;
    qint64 m_lengthUs = 0;
    double m_rate = 1.0;
    std::function<qint64()> m_position;
    std::function<double()> m_getVolume;
    std::function<void(double)> m_setVolume;
    bool m_active = false;
    quint64 m_serial = 1;
};

}  // namespace nv::platform
