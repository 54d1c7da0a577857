#pragma once
#include "shared/platform/media_session.h"
#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>

namespace nv::platform {

// The process's media sessions and the one the desktop sees: the active
// session activated last. The platform's publisher (MPRIS2 on Linux) is
// created the first time a session becomes active and follows `current`:
// it is on the desktop while there is a current session and leaves when the
// last one ends. UI thread only.
class MediaSessions : public QObject {
    Q_OBJECT
public:
    static MediaSessions& instance();

    MediaSession* current() const;
    // Whether the platform's publisher is on the desktop now (for tests).
    bool isPublished() const;

    // The publisher of one platform: shows `current` to the desktop.
    class Publisher {
    public:
        virtual ~Publisher() = default;
        virtual void setSession(MediaSession* session) = 0;
        virtual bool isPublished() const = 0;
    };

signals:
    void currentChanged();

private:
    friend class MediaSession;
    MediaSessions();
    void activated(MediaSession* session);
    void deactivated(MediaSession* session);
    void update();

    QList<QPointer<MediaSession>> m_active;  // in activation order
    QPointer<MediaSession> m_current;
    std::unique_ptr<Publisher> m_publisher;
};

// Defined once per platform (linux/: MPRIS2 on the session bus). May return
// null where the platform has no media controls.
std::unique_ptr<MediaSessions::Publisher> createMediaPublisher();

}  // namespace nv::platform
