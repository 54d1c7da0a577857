#pragma once
#ifdef NV_HAVE_QTDBUS
#include "shared/platform/media_sessions.h"
#include <QDBusAbstractAdaptor>
#include <QDBusObjectPath>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <algorithm>

namespace nv::platform {

// MPRIS2 (org.mpris.MediaPlayer2 and .Player at /org/mpris/MediaPlayer2) on
// the session bus for the current media session. The bus name
// org.mpris.MediaPlayer2.NuvarroIPTVPlayer is held only while a session is
// current (".instance<pid>" is added when another copy of the program holds
// it). Every change is announced with org.freedesktop.DBus.Properties
// PropertiesChanged, except the position, which clients read when they need
// it. Method calls arrive on the UI thread and go to the session's handlers.
class MprisPublisher final : public QObject, public MediaSessions::Publisher {
    Q_OBJECT
public:
    static constexpr const char* kServiceBase = "org.mpris.MediaPlayer2.NuvarroIPTVPlayer";
    static constexpr const char* kObjectPath = "/org/mpris/MediaPlayer2";

    MprisPublisher();
    ~MprisPublisher() override;

    void setSession(MediaSession* session) override;
    bool isPublished() const override { return !m_serviceName.isEmpty(); }
    MediaSession* session() const { return m_session; }

    // Player properties as the adaptor reports them.
    QString playbackStatus() const;
    QVariantMap metadata() const;

private:
    void publish();
    void withdraw();
    void announce();

    QPointer<MediaSession> m_session;
    QString m_serviceName;
    bool m_registered = false;
    QVariantMap m_sentPlayer;  // what the desktop was told last
};

class MprisRootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes)
public:
    explicit MprisRootAdaptor(MprisPublisher* publisher);
    bool canQuit() const { return false; }
    bool canRaise() const { return true; }
    bool hasTrackList() const { return false; }
    QString identity() const;
    QString desktopEntry() const;
    QStringList supportedUriSchemes() const { return {}; }
    QStringList supportedMimeTypes() const { return {}; }
public slots:
    void Raise();
    void Quit() {}

private:
    MprisPublisher* m_publisher;
};

class MprisPlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(double Rate READ rate)
    Q_PROPERTY(double MinimumRate READ minimumRate)
    Q_PROPERTY(double MaximumRate READ maximumRate)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(bool CanGoNext READ canGoNext)
    Q_PROPERTY(bool CanGoPrevious READ canGoPrevious)
    Q_PROPERTY(bool CanPlay READ canPlay)
    Q_PROPERTY(bool CanPause READ canPause)
    Q_PROPERTY(bool CanSeek READ canSeek)
    Q_PROPERTY(bool CanControl READ canControl)
public:
    explicit MprisPlayerAdaptor(MprisPublisher* publisher);
    QString playbackStatus() const { return m_publisher->playbackStatus(); }
    double rate() const;
    // The player's own speeds lie between these; the desktop cannot set them.
    double minimumRate() const { return std::min(0.25, rate()); }
    double maximumRate() const { return std::max(4.0, rate()); }
    QVariantMap metadata() const { return m_publisher->metadata(); }
    qlonglong position() const;
    double volume() const;
    void setVolume(double volume);
    bool canGoNext() const;
    bool canGoPrevious() const;
    bool canPlay() const;
    bool canPause() const;
    bool canSeek() const { return false; }
    bool canControl() const { return true; }
public slots:
    void Next();
    void Previous();
    void Pause();
    void PlayPause();
    void Stop();
    void Play();
    void Seek(qlonglong) {}
    void SetPosition(const QDBusObjectPath&, qlonglong) {}
    void OpenUri(const QString&) {}
signals:
    void Seeked(qlonglong position);

private:
    MprisPublisher* m_publisher;
};

}  // namespace nv::platform
#endif
