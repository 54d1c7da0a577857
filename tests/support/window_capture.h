#pragma once
// Screenshots and tear-down for tests that run the real application window.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace nv::test {

// Saves the window once its screen stack has stopped sliding and a frame has
// been drawn after that, so the picture shows the page at rest. Waits on
// states and on the frame itself, never on a fixed time.
inline bool captureWindow(QQuickWindow* window, const QString& path)
{
    if (!window)
        return false;
    auto* stack = window->findChild<QQuickItem*>(QStringLiteral("screenStack"));
    if (stack && !QTest::qWaitFor([stack] { return !stack->property("busy").toBool(); }, 10000))
        return false;
    QSignalSpy drawn(window, &QQuickWindow::frameSwapped);
    window->update();
    if (!drawn.wait(5000))
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QImage image = window->grabWindow();
    return !image.isNull() && image.save(path);
}

// Deletes the application's engine and runs the deletions it deferred, so
// the next step of the tear-down finds its objects gone.
inline void releaseEngine(QQmlEngine* engine)
{
    delete engine;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace nv::test
