/*
 * Sends real key strokes by running xdotool as a child process, and learns that they have arrived
 * by counting the key releases an application-wide event filter sees. press() and type() turn
 * their input into xdotool arguments plus the number of releases to expect; run() takes the focus,
 * starts the process, then waits for its exit and for the count. The text in m_error is written
 * only on failure, so it means something only after a call has returned false. The free functions
 * at the end inspect the window's active focus item.
 */
#include "support/x_keys.h"
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWindow>
#include <QStandardPaths>
#include <QTest>

namespace nv::test {

XKeys::XKeys(QWindow* window) : m_window(window)
{
    // On the application, so that key events to any of its windows (the
    // main one, a picture-in-picture one) are counted before Qt routes them.
    qApp->installEventFilter(this);
}

XKeys::~XKeys()
{
    // qApp is null when the application object was destroyed before this one.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool XKeys::eventFilter(QObject* watched, QEvent* event)
{
    // Items inside a window can be handed the same key event and pass this filter too; accepting
    // only QWindow receivers keeps one key from counting twice.
    if (qobject_cast<QWindow*>(watched) && event->spontaneous()) {
        if (event->type() == QEvent::KeyPress)
            ++m_downs;
        else if (event->type() == QEvent::KeyRelease) {
            // Modifiers are not counted: how many Shift presses "type"
            // makes depends on the keyboard map.
            const int k = static_cast<QKeyEvent*>(event)->key();
            const bool modifier = k == Qt::Key_Shift || k == Qt::Key_Control || k == Qt::Key_Alt
                || k == Qt::Key_Meta || k == Qt::Key_AltGr || k == Qt::Key_Super_L || k == Qt::Key_Super_R;
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat() && !modifier)
                ++m_ups;
        }
    }
    // Returning false lets the event travel on, so counting doesn't change what the key does.
    return false;
}

bool XKeys::ready()
{
    // focusWindow() hands winId() to xdotool as an X window id, which it is only on xcb.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        m_error = QStringLiteral("real key events need the xcb platform, not %1").arg(QGuiApplication::platformName());
        return false;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        m_error = QStringLiteral("xdotool is not installed (scripts/setup.sh installs it)");
        return false;
    }
    if (!m_window) {
        m_error = QStringLiteral("no window");
        return false;
    }
    return focusWindow();
}

bool XKeys::focusWindow()
{
    if (!m_window)
        return false;
    if (QGuiApplication::focusWindow() == m_window)
        return true;
    // Without a window manager under Xvfb nobody hands out the input focus:
    // set it on the window, then wait until Qt has heard of it.
    QProcess p;
    p.start(QStringLiteral("xdotool"),
            {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(m_window->winId())});
    if (!p.waitForFinished(10000) || p.exitCode() != 0) {
        m_error = QStringLiteral("xdotool windowfocus failed: %1").arg(QString::fromLocal8Bit(p.readAllStandardError()));
        return false;
    }
    m_window->requestActivate();
    if (!QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == m_window; }, 10000)) {
        m_error = QStringLiteral("the window did not get the keyboard focus");
        return false;
    }
    return true;
}

bool XKeys::run(const QStringList& args, int expectedUps, int timeoutMs)
{
    if (!focusWindow())
        return false;
    // Taken before xdotool starts, because releases may arrive while it is still running. With
    // m_ups at 5 and three keys the target is 8; if m_ups stops at 7, the error reports 2 of 3.
    const int target = m_ups + expectedUps;
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    // The events travel while this waits: keep the event loop running.
    if (!QTest::qWaitFor([&p] { return p.state() == QProcess::NotRunning; }, timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
        m_error = QStringLiteral("xdotool %1 did not finish").arg(args.join(u' '));
        return false;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        m_error = QStringLiteral("xdotool %1 failed: %2").arg(args.join(u' '), QString::fromLocal8Bit(p.readAllStandardError()));
        return false;
    }
    // The end of xdotool doesn't mean Qt has read the events yet, so this second wait gets the
    // full timeoutMs again.
    if (!QTest::qWaitFor([this, target] { return m_ups >= target; }, timeoutMs)) {
        m_error = QStringLiteral("the window received %1 of %2 key-ups for %3")
                      .arg(m_ups - (target - expectedUps)).arg(expectedUps).arg(args.join(u' '));
        return false;
    }
    // Deliver what the keys posted (focus changes, queued calls) before the
    // test looks.
    QCoreApplication::processEvents();
    return true;
}

bool XKeys::press(const QString& key, int timeoutMs)
{
    return press(QStringList{key}, timeoutMs);
}

bool XKeys::press(const QStringList& keys, int timeoutMs)
{
    QStringList args{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")};
    args << keys;
    // One release per entry: "shift+Tab" counts as one, since the filter ignores the release of
    // Shift.
    return run(args, int(keys.size()), timeoutMs);
}

bool XKeys::type(const QString& text, int timeoutMs)
{
    return run({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text}, int(text.size()), timeoutMs);
}

bool focusShown(QQuickWindow* window)
{
    QQuickItem* f = window ? window->activeFocusItem() : nullptr;
    if (!f || !f->isVisible() || f->width() <= 0 || f->height() <= 0)
        return false;
    // opacity() gives an item's own value, unlike isVisible(), which already reflects the parents,
    // so the chain is walked here.
    for (QQuickItem* i = f; i; i = i->parentItem())
        if (i->opacity() < 0.01)
            return false;
    // A 300 wide item starting at x 700 in an 800 wide window has its middle at 850 and fails,
    // though part of it shows.
    const QPointF middle = f->mapToScene(QPointF(f->width() / 2, f->height() / 2));
    return QRectF(0, 0, window->width(), window->height()).contains(middle);
}

QString describeFocus(QQuickWindow* window)
{
    QStringList chain;
    // Goes from the focused item outwards. Unnamed items appear by class name only while the chain
    // has fewer than two entries, which keeps anonymous containers from filling the message.
    for (QQuickItem* i = window ? window->activeFocusItem() : nullptr; i; i = i->parentItem())
        if (!i->objectName().isEmpty())
            chain << i->objectName();
        else if (chain.size() < 2)
            chain << QString::fromLatin1(i->metaObject()->className());
    return chain.isEmpty() ? QStringLiteral("(nothing)") : chain.join(QStringLiteral(" < "));
}

}  // namespace nv::test
