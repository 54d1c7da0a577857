/*
 * Sends a notification as a Notify call on the session bus when Qt D-Bus is built in; otherwise
 * send() only reports that nothing was handed over. notify() calls it after its in-front check and
 * emits sent() only when it returns true.
 */
#include "shared/platform/desktop_notifier.h"
#include "shared/utils/logging.h"
#ifdef NV_HAVE_QTDBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace nv {

#ifdef NV_HAVE_QTDBUS
namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
}  // namespace

bool DesktopNotifier::send(const QString& title, const QString& body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCInfo(lcUi) << "no session bus: the desktop notification is not shown";
        return false;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    // The C++ types of the arguments form the D-Bus signature, hence the explicit uint and int
    // below.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), DESKTOP_ENTRY}};
    // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout (-1: the server's)
    message << APPLICATION_NAME << uint(0) << DESKTOP_ENTRY << title << plainBody(body) << QStringList() << hints
            << int(-1);
    // The call does not wait, so a missing server shows up only in the handler, after send() has
    // returned true.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [](QDBusPendingCallWatcher* w) {
        // The watcher is still emitting here, so its deletion is left to the event loop.
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError())
            qCInfo(lcUi) << "no desktop notification server:" << reply.error().message();
    });
    return true;
}
#else
bool DesktopNotifier::send(const QString&, const QString&)
{
    return false;
}
#endif

}  // namespace nv
