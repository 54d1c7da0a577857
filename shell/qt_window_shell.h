#pragma once
#include "shared/platform/window_shell.h"
#include <QPointer>
#include <QWindow>
#include <vector>

// Window-shell operations over a Qt top-level window. The window is created
// frameless and hidden by the application; it becomes visible only through
// `show()`, which the start sequence calls once the root is ready.
class QtWindowShell final : public nv::WindowShell {
public:
    void attach(QWindow* window) override;
    void whenReady(std::function<void()> callback) override;
    void notifyRootReady() override;

    void setMinimumSize(QSize logical) override;
    void setMaximumSize(QSize logical) override;
    void setSize(QSize logical) override;
    QSize size() const override;
    void center() override;
    void alignTo(Corner corner) override;
    void setAlwaysOnTop(bool on) override;
    void maximize() override;
    void restore() override;
    void minimize() override;
    bool isMaximized() const override;
    void show() override;
    void close() override;
    void setFullScreen(bool on) override;
    bool isFullScreen() const override;
    void startSystemMove() override;
    void startSystemResize(Qt::Edges edges) override;
    bool prefersDark() const override;

private:
    QRect availableGeometry() const;
    QPointer<QWindow> m_window;
    bool m_ready = false;
    bool m_shown = false;
    Qt::WindowStates m_pendingState = Qt::WindowNoState;
    std::vector<std::function<void()>> m_callbacks;
};
