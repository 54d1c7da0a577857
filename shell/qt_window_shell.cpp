/*
 * Carries out the application's window requests on one QWindow, which attach() stores and makes
 * frameless. Callbacks given to whenReady() wait until notifyRootReady() runs them, and a
 * maximize() that comes before show() is kept in m_pendingState until show() applies it. The
 * window is held through a QPointer, so requests made before attach() or after the window's
 * deletion change nothing, and queries fall back to plain defaults.
 */
#include "qt_window_shell.h"
#include "shared/platform/color_scheme.h"
#include <QGuiApplication>
#include <QScreen>
#include <QPalette>

void QtWindowShell::attach(QWindow* window)
{
    m_window = window;
    m_window->setFlags(m_window->flags() | Qt::Window | Qt::FramelessWindowHint);
}

void QtWindowShell::whenReady(std::function<void()> callback)
{
    if (m_ready && m_window) {
        callback();
        return;
    }
    m_callbacks.push_back(std::move(callback));
}

void QtWindowShell::notifyRootReady()
{
    m_ready = true;
    // The queue is moved out before the loop, so a callback that calls whenReady() again cannot
    // disturb the iteration.
    auto callbacks = std::move(m_callbacks);
    m_callbacks.clear();
    for (auto& cb : callbacks)
        cb();
}

void QtWindowShell::setMinimumSize(QSize logical)
{
    if (m_window)
        m_window->setMinimumSize(logical);
}

void QtWindowShell::setMaximumSize(QSize logical)
{
    if (m_window)
        m_window->setMaximumSize(logical);
}

void QtWindowShell::setSize(QSize logical)
{
    // The larger value wins per dimension: 300x200 with a minimum of 400x150 becomes 400x200.
    if (m_window)
        m_window->resize(logical.expandedTo(m_window->minimumSize()));
}

QSize QtWindowShell::size() const { return m_window ? m_window->size() : QSize(); }

QRect QtWindowShell::availableGeometry() const
{
    QScreen* screen = m_window && m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
}

void QtWindowShell::center() { alignTo(Corner::Center); }

void QtWindowShell::alignTo(Corner corner)
{
    if (!m_window)
        return;
    const QRect area = availableGeometry();
    const QSize s = m_window->frameGeometry().size().isValid() ? m_window->frameGeometry().size() : m_window->size();
    QPoint p;
    switch (corner) {
    case Corner::TopLeft: p = area.topLeft(); break;
    // QRect::right() is left + width - 1, hence the + 1. On an area 1920 wide starting at 0, an
    // 800 wide window gets x = 1919 - 800 + 1 = 1120 and ends on the last column. bottom() works
    // the same way.
    case Corner::TopRight: p = QPoint(area.right() - s.width() + 1, area.top()); break;
    case Corner::BottomLeft: p = QPoint(area.left(), area.bottom() - s.height() + 1); break;
    case Corner::BottomRight: p = QPoint(area.right() - s.width() + 1, area.bottom() - s.height() + 1); break;
    case Corner::Center: p = area.center() - QPoint(s.width() / 2, s.height() / 2); break;
    }
    m_window->setPosition(p);
}

void QtWindowShell::setAlwaysOnTop(bool on)
{
    if (!m_window)
        return;
    m_window->setFlag(Qt::WindowStaysOnTopHint, on);
    // New flags may hide the window; QWindow::show() would also drop a
    // maximised state, setVisible keeps it.
    if (m_shown)
        m_window->setVisible(true);
}

void QtWindowShell::maximize()
{
    if (!m_window)
        return;
    // showMaximized() would make the window visible, so before show() the wish is just recorded.
    if (m_shown)
        m_window->showMaximized();
    else
        m_pendingState = Qt::WindowMaximized;
}

void QtWindowShell::restore()
{
    if (m_window)
        m_window->showNormal();
}

void QtWindowShell::minimize()
{
    if (m_window)
        m_window->showMinimized();
}

bool QtWindowShell::isMaximized() const
{
    return m_window && (m_window->windowStates() & Qt::WindowMaximized);
}

void QtWindowShell::show()
{
    if (!m_window)
        return;
    m_shown = true;
    if (m_pendingState & Qt::WindowMaximized)
        m_window->showMaximized();
    else
        m_window->setVisible(true);  // keeps a state set before (show() would reset it)
    // The pending state is used up here, so a later show() does not maximise again.
    m_pendingState = Qt::WindowNoState;
}

void QtWindowShell::close()
{
    if (m_window)
        m_window->close();
}

void QtWindowShell::setFullScreen(bool on)
{
    if (!m_window)
        return;
    // Leaving full screen leads to the maximised state, whatever the window was before.
    if (on)
        m_window->showFullScreen();
    else
        m_window->showMaximized();
}

bool QtWindowShell::isFullScreen() const
{
    return m_window && (m_window->windowStates() & Qt::WindowFullScreen);
}

void QtWindowShell::startSystemMove()
{
    if (m_window)
        m_window->startSystemMove();
}

void QtWindowShell::startSystemResize(Qt::Edges edges)
{
    // Maximised and full-screen windows have no free edge to drag, so the request is dropped for
    // them.
    if (m_window && !isMaximized() && !isFullScreen())
        m_window->startSystemResize(edges);
}

bool QtWindowShell::prefersDark() const
{
    // Qt 6.4 has no colour-scheme hint, and its default palette is light on
    // any desktop without a Qt theme, so the palette says nothing reliable.
    // Ask the desktop; without an answer the player keeps its dark frame.
    return nv::platform::desktopColorScheme() != nv::platform::ColorScheme::Light;
}
