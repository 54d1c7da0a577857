/*
 * Carries out QML's window requests through the shell when there is one, else through the tracked
 * QWindow; requestClose() uses the window alone. Whether the window is maximized, full screen or
 * large is read from the tracked window even when a shell does the work, so track() has to run
 * before those answers mean anything. `large` and `prefersDark` are cached and signalled only when
 * their value changes.
 */
#include "window_controller.h"
#include "shared/platform/window_shell.h"
#include "views/app/app_context.h"
#include <QEvent>
#include <QGuiApplication>
#include <QQmlEngine>

namespace nv {

WindowController::WindowController(WindowShell* shell, QObject* parent) : QObject(parent), m_shell(shell)
{
    updatePrefersDark();
    // Palette changes arrive as events of the application object, so it must exist before this
    // controller is built.
    qApp->installEventFilter(this);
}

WindowController* WindowController::create(QQmlEngine* engine, QJSEngine* scriptEngine)
{
    WindowController* c = AppContext::create(engine, scriptEngine)->window();
    // The application context keeps this object, so the QML engine must not delete it.
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    return c;
}

bool WindowController::maximized() const
{
    return m_window && (m_window->windowStates() & Qt::WindowMaximized);
}

bool WindowController::fullScreen() const
{
    return m_window && (m_window->windowStates() & Qt::WindowFullScreen);
}

void WindowController::track(QWindow* window)
{
    // Registering the same window again would otherwise connect its signals twice.
    if (m_window == window)
        return;
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (window) {
        connect(window, &QWindow::windowStateChanged, this, &WindowController::windowStateChanged);
        connect(window, &QWindow::widthChanged, this, &WindowController::updateLarge);
        connect(window, &QWindow::heightChanged, this, &WindowController::updateLarge);
    }
    updateLarge();
    emit windowStateChanged();
}

void WindowController::updateLarge()
{
    // Both limits are exclusive: 1401 x 801 is large, 1400 x 900 is not. Without a window the
    // result is false.
    const bool large = m_window && isLargeSize(m_window->width(), m_window->height());
    if (large == m_large)
        return;
    m_large = large;
    emit largeChanged();
}

void WindowController::updatePrefersDark()
{
    const bool dark = m_shell ? m_shell->prefersDark() : true;
    if (dark == m_prefersDark)
        return;
    m_prefersDark = dark;
    emit prefersDarkChanged();
}

bool WindowController::eventFilter(QObject* watched, QEvent* event)
{
    // A filter on the application sees the events of every object in its thread, hence the check
    // on `watched`. The event is passed on, not consumed.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        updatePrefersDark();
    return QObject::eventFilter(watched, event);
}

void WindowController::minimize()
{
    if (m_shell)
        m_shell->minimize();
    else if (m_window)
        m_window->showMinimized();
}

void WindowController::toggleMaximize()
{
    if (fullScreen())
        return;
    if (m_shell)
        maximized() ? m_shell->restore() : m_shell->maximize();
    else if (m_window)
        maximized() ? m_window->showNormal() : m_window->showMaximized();
}

void WindowController::requestClose()
{
    if (m_window)
        m_window->close();
}

void WindowController::startMove()
{
    if (fullScreen())
        return;
    if (m_shell)
        m_shell->startSystemMove();
    else if (m_window)
        m_window->startSystemMove();
}

void WindowController::startResize(int edges)
{
    // A maximized or full-screen window keeps its size, and no edge means there is nothing to
    // drag.
    if (maximized() || fullScreen() || edges == 0)
        return;
    if (m_shell)
        m_shell->startSystemResize(Qt::Edges(edges));
    else if (m_window)
        m_window->startSystemResize(Qt::Edges(edges));
}

void WindowController::setFullScreen(bool on)
{
    // Without a tracked window fullScreen() is false, so a request to leave full screen ends here.
    if (on == fullScreen())
        return;
    if (m_shell)
        m_shell->setFullScreen(on);
    else if (m_window)
        on ? m_window->showFullScreen() : m_window->showMaximized();
}

}  // namespace nv
