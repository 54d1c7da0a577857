#pragma once
#include <QSize>
#include <QtGlobal>
#include <functional>

class QWindow;

namespace nv {

// The window-shell operations the application uses. The desktop program owns
// the implementation and hands it over once at start; it stays valid until the
// process ends.
class WindowShell {
public:
    enum class Corner { TopLeft = 0, TopRight, BottomLeft, BottomRight, Center };

    virtual ~WindowShell() = default;

    // Binds the shell to the application's top-level window (created hidden).
    virtual void attach(QWindow* window) = 0;
    // Runs `callback` once the window is attached and its root is ready.
    virtual void whenReady(std::function<void()> callback) = 0;
    virtual void notifyRootReady() = 0;

    virtual void setMinimumSize(QSize logical) = 0;
    // Shells that cannot bound the size ignore it.
    virtual void setMaximumSize(QSize logical) { Q_UNUSED(logical); }
    virtual void setSize(QSize logical) = 0;
    virtual QSize size() const = 0;
    virtual void center() = 0;
    virtual void alignTo(Corner corner) = 0;
    virtual void setAlwaysOnTop(bool on) = 0;
    virtual void maximize() = 0;
    virtual void restore() = 0;
    virtual void minimize() = 0;
    virtual bool isMaximized() const = 0;
    virtual void show() = 0;
    virtual void close() = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual bool isFullScreen() const = 0;
    virtual void startSystemMove() = 0;
    virtual void startSystemResize(Qt::Edges edges) = 0;
    // True when the desktop prefers a dark appearance (unknown counts as dark,
    // which is the player's own look).
    virtual bool prefersDark() const = 0;
};

}  // namespace nv
