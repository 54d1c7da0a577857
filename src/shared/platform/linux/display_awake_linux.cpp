/*
 * Keeps the screen from blanking on request, through one of two backends: the desktop's screen
 * saver service on the session bus, or the xdg-screensaver program. The front object remembers the
 * wanted state and the window id, picks a backend when it is first activated, and passes on only
 * changes of state. With the D-Bus backend the answer comes later, so wanting an inhibition and
 * holding one are separate states there.
 */
#include "shared/platform/display_awake.h"
#include "shared/utils/logging.h"
#include <QProcess>
#include <QStandardPaths>
#include <optional>
#ifdef NV_HAVE_QTDBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace nv::platform {

namespace {
const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kApplication = QStringLiteral("Nuvarro IPTV Player");
}  // namespace

// The window id is written from outside by DisplayAwake. Only the xdg-screensaver backend reads
// it, and 0 means that no window is known.
class DisplayAwake::Backend {
public:
    virtual ~Backend() = default;
    virtual void inhibit(const QString& reason) = 0;
    virtual void release() = 0;
    virtual bool isInhibiting() const = 0;
    quintptr windowId = 0;
};

namespace {

#ifdef NV_HAVE_QTDBUS
// Inhibit answers with a cookie; a release that comes before the answer is
// remembered and sent once the cookie is known.
class ScreenSaverBackend final : public DisplayAwake::Backend {
public:
    ScreenSaverBackend() = default;
    ScreenSaverBackend(const ScreenSaverBackend&) = delete;
    ~ScreenSaverBackend() override
    {
        release();
        *m_alive = false;
    }

    // At most one request is pending or held; with either, a further call only sets m_wanted. So
    // inhibit, release, inhibit before the answer sends a single Inhibit, and its cookie is kept.
    void inhibit(const QString& reason) override
    {
        m_wanted = true;
        if (m_cookie || m_waiting)
            return;
        auto message = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Inhibit"));
        message << kApplication << reason;
        m_waiting = true;
        auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message));
        // The watcher has no parent, so the handler must delete it. The handler also holds its own
        // share of m_alive, which keeps the flag readable after the backend is gone.
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                         [this, alive = m_alive](QDBusPendingCallWatcher* w) {
                             w->deleteLater();
                             // Must come before any member is used, because `this` may already be
                             // destroyed here.
                             if (!*alive)
                                 return;
                             m_waiting = false;
                             QDBusPendingReply<uint> reply = *w;
                             // A failed call leaves no cookie, and m_waiting is already cleared,
                             // so a later inhibit() can send a new request.
                             if (reply.isError()) {
                                 qCDebug(lcUi) << "screen saver inhibit failed:" << reply.error().message();
                                 return;
                             }
                             m_cookie = reply.value();
                             // A release() during the wait found no cookie and sent nothing.
                             // Running it again now sends UnInhibit with the cookie just stored.
                             if (!m_wanted)
                                 release();
                         });
    }

    void release() override
    {
        m_wanted = false;
        if (!m_cookie)
            return;
        auto message = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("UnInhibit"));
        message << *m_cookie;
        QDBusConnection::sessionBus().asyncCall(message);
        // Forgetting the cookie makes a second release() a no-op and lets the next inhibit() ask
        // for a new one.
        m_cookie.reset();
    }

    bool isInhibiting() const override { return m_cookie.has_value(); }

    static bool available()
    {
        auto bus = QDBusConnection::sessionBus();
        // The order matters: the interface is only asked once it is known to exist. The service
        // counts only if it has an owner on the bus at this moment.
        return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(kService).value();
    }

private:
    std::optional<uint> m_cookie;
    bool m_waiting = false;
    bool m_wanted = false;
    // Replies may arrive after this backend is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
#endif

// xdg-screensaver suspends the screen saver for one X window.
class XdgBackend final : public DisplayAwake::Backend {
public:
    explicit XdgBackend(QString program) : m_program(std::move(program)) {}
    ~XdgBackend() override { release(); }

    void inhibit(const QString&) override
    {
        // The window id has to be set before this call, as the program needs a window to act for.
        if (m_suspended || windowId == 0)
            return;
        m_suspended = QProcess::startDetached(m_program, {QStringLiteral("suspend"), QString::number(windowId)});
        // Kept apart from windowId, so that resume names the window that was suspended even if
        // windowId has changed since.
        m_suspendedWindow = windowId;
    }

    void release() override
    {
        if (!m_suspended)
            return;
        QProcess::startDetached(m_program, {QStringLiteral("resume"), QString::number(m_suspendedWindow)});
        m_suspended = false;
    }

    bool isInhibiting() const override { return m_suspended; }

private:
    QString m_program;
    bool m_suspended = false;
    quintptr m_suspendedWindow = 0;
};

// The D-Bus service is preferred, as it needs no window id. Null means that neither way exists,
// and DisplayAwake then does nothing.
std::unique_ptr<DisplayAwake::Backend> makeBackend()
{
#ifdef NV_HAVE_QTDBUS
    if (ScreenSaverBackend::available())
        return std::make_unique<ScreenSaverBackend>();
#endif
    if (const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-screensaver")); !program.isEmpty())
        return std::make_unique<XdgBackend>(program);
    return nullptr;
}

}  // namespace

DisplayAwake::DisplayAwake(QString reason, QObject* parent) : QObject(parent), m_reason(std::move(reason)) {}

DisplayAwake::~DisplayAwake() = default;

void DisplayAwake::setWindowId(quintptr windowId)
{
    m_pendingWindowId = windowId;
    if (m_backend)
        m_backend->windowId = windowId;
}

void DisplayAwake::setActive(bool active)
{
    // Calls do not nest: after two setActive(true) calls one setActive(false) releases.
    if (active == m_active)
        return;
    m_active = active;
    // The search runs once per object; m_backendChecked keeps a null result from being looked up
    // again.
    if (active && !m_backend && !m_backendChecked) {
        // Looked up on first use: the session bus may not exist in tests.
        m_backendChecked = true;
        m_backend = makeBackend();
        // Hands over an id that was set before the backend existed; it must arrive before
        // inhibit() below.
        if (m_backend)
            m_backend->windowId = m_pendingWindowId;
    }
    if (!m_backend)
        return;
    if (active)
        m_backend->inhibit(m_reason);
    else
        m_backend->release();
}

bool DisplayAwake::isInhibiting() const
{
    // Tells what the backend holds, not what was asked for: it stays false while a D-Bus answer is
    // pending.
    return m_backend && m_backend->isInhibiting();
}

}  // namespace nv::platform
