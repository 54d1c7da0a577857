#pragma once
#include <QObject>
#include <QString>
#include <memory>

namespace nv::platform {

// Keeps the display from blanking or locking while a video plays.
//
// Linux: asks the desktop's screen saver service (freedesktop ScreenSaver on
// the session bus) for an inhibition; without that service it falls back to
// xdg-screensaver for the given window; with neither it does nothing. All
// requests are asynchronous. UI thread only.
class DisplayAwake : public QObject {
    Q_OBJECT
public:
    explicit DisplayAwake(QString reason, QObject* parent = nullptr);
    ~DisplayAwake() override;

    // The native window the video is shown in (used by the fallback).
    void setWindowId(quintptr windowId);
    void setActive(bool active);
    bool isActive() const { return m_active; }
    // True while the desktop holds an inhibition for us (for tests).
    bool isInhibiting() const;

    class Backend;

private:
    QString m_reason;
    bool m_active = false;
    bool m_backendChecked = false;
    quintptr m_pendingWindowId = 0;
    std::unique_ptr<Backend> m_backend;
};

}  // namespace nv::platform
