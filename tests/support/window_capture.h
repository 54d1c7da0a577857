#pragma once
// Screenshots and tear-down for tests that run the real application window.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QPointer>
#include <QSet>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace nv::test {

// The application's window: the first root object of its engine.
inline QQuickWindow* appWindow(QQmlApplicationEngine* engine)
{
    return engine && !engine->rootObjects().isEmpty() ? qobject_cast<QQuickWindow*>(engine->rootObjects().constFirst())
                                                      : nullptr;
}

// Everything under `o` into `out`: QObject children, visual children
// (screens in a StackView and items of a window have no QObject parent
// there) and the content of popups.
inline void collectObjects(QObject* o, QSet<QObject*>& seen, QList<QObject*>& out)
{
    if (!o || seen.contains(o))
        return;
    seen.insert(o);
    out << o;
    for (QObject* c : o->children())
        collectObjects(c, seen, out);
    if (auto* item = qobject_cast<QQuickItem*>(o))
        for (QQuickItem* c : item->childItems())
            collectObjects(c, seen, out);
    if (auto* w = qobject_cast<QQuickWindow*>(o))
        collectObjects(w->contentItem(), seen, out);
    const QVariant content = o->property("contentItem");
    if (content.canConvert<QQuickItem*>())
        collectObjects(content.value<QQuickItem*>(), seen, out);
}

// Waits until the window has drawn a frame after now. frameSwapped comes from
// the render thread: it is queued to this thread here, because a receiver
// called on the render thread (a QSignalSpy's direct connection) races its own
// deletion on this one, which crashed the programs now and then under load.
inline bool waitForFrame(QQuickWindow* window, int timeoutMs = 5000)
{
    if (!window)
        return false;
    QObject receiver;
    bool drawn = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, &receiver, [&drawn] { drawn = true; },
                     Qt::QueuedConnection);
    window->update();
    return QTest::qWaitFor([&drawn] { return drawn; }, timeoutMs);
}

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
    if (!waitForFrame(window))
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QImage image = window->grabWindow();
    return !image.isNull() && image.save(path);
}

// Waits until `item` rests: a frame has been drawn (so layouts and popup
// places have been worked out) and the item covers the same part of the
// window before and after it. A popup just opened, or a page still sliding
// in, is not where it will be clicked yet.
inline bool waitForRest(QQuickItem* item, int timeoutMs = 5000)
{
    QPointer<QQuickItem> guard(item);
    QQuickWindow* window = item ? item->window() : nullptr;
    if (!window)
        return false;
    QElapsedTimer clock;
    clock.start();
    QRectF before = item->mapRectToScene(item->boundingRect());
    while (clock.elapsed() < timeoutMs) {
        if (!waitForFrame(window, int(qMax<qint64>(1, timeoutMs - clock.elapsed()))) || !guard)
            return false;
        const QRectF after = item->mapRectToScene(item->boundingRect());
        if (after == before)
            return true;
        before = after;
    }
    return false;
}

// Clicks `item` where it rests: in its middle, or at `at` in its own
// coordinates. The pointer moves there first, as a user's would.
inline void clickAtRest(QQuickItem* item, QPointF at = {-1, -1})
{
    QQuickWindow* window = item ? item->window() : nullptr;
    if (!window)
        return;
    waitForRest(item);
    if (at.x() < 0)
        at = QPointF(item->width() / 2, item->height() / 2);
    const QPoint p = item->mapToScene(at).toPoint();
    QTest::mouseMove(window, p);
    QTest::mouseClick(window, Qt::LeftButton, {}, p);
}

// Deletes the application's engine and runs the deletions it deferred, so
// the next step of the tear-down finds its objects gone.
inline void releaseEngine(QQmlEngine* engine)
{
    delete engine;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace nv::test
