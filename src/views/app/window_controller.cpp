#include "window_controller.h"
#include "shared/platform/window_shell.h"
#include <QEvent>
#include <QGuiApplication>
#include <QQmlEngine>

namespace nv {

namespace {
WindowShell* g_shell = nullptr;
QPointer<WindowController> g_instance;
}  // namespace

WindowController::WindowController(QObject* parent) : QObject(parent)
{
    updatePrefersDark();
    qApp->installEventFilter(this);
}

WindowController* WindowController::instance()
{
    if (!g_instance)
        g_instance = new WindowController;
    return g_instance;
}

WindowController* WindowController::create(QQmlEngine*, QJSEngine*)
{
    WindowController* c = instance();
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    return c;
}

void WindowController::setShell(WindowShell* shell) { g_shell = shell; }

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
    const bool large = m_window && isLargeSize(m_window->width(), m_window->height());
    if (large == m_large)
        return;
    m_large = large;
    emit largeChanged();
}

void WindowController::updatePrefersDark()
{
    const bool dark = g_shell ? g_shell->prefersDark() : true;
    if (dark == m_prefersDark)
        return;
    m_prefersDark = dark;
    emit prefersDarkChanged();
}

bool WindowController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        updatePrefersDark();
    return QObject::eventFilter(watched, event);
}

void WindowController::minimize()
{
    if (g_shell)
        g_shell->minimize();
    else if (m_window)
        m_window->showMinimized();
}

void WindowController::toggleMaximize()
{
    if (fullScreen())
        return;
    if (g_shell)
        maximized() ? g_shell->restore() : g_shell->maximize();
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
    if (g_shell)
        g_shell->startSystemMove();
    else if (m_window)
        m_window->startSystemMove();
}

void WindowController::startResize(int edges)
{
    if (maximized() || fullScreen() || edges == 0)
        return;
    if (g_shell)
        g_shell->startSystemResize(Qt::Edges(edges));
    else if (m_window)
        m_window->startSystemResize(Qt::Edges(edges));
}

void WindowController::setFullScreen(bool on)
{
    if (on == fullScreen())
        return;
    if (g_shell)
        g_shell->setFullScreen(on);
    else if (m_window)
        on ? m_window->showFullScreen() : m_window->showMaximized();
}

}  // namespace nv
