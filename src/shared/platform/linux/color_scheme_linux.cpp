/*
 * Asks the settings portal for the desktop's colour preference and maps the returned number to a
 * ColorScheme, with each failure on the way ending in NoPreference.
 */
#include "shared/platform/color_scheme.h"
#ifdef NV_HAVE_QTDBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#endif

namespace nv::platform {

ColorScheme desktopColorScheme()
{
#ifdef NV_HAVE_QTDBUS
    const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Checked before the call, because calling an absent service could make the bus start it.
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(service))
        return ColorScheme::NoPreference;
    QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/portal/desktop"),
                                                       QStringLiteral("org.freedesktop.portal.Settings"),
                                                       QStringLiteral("Read"));
    call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    // Blocks the calling thread for at most 500 ms; a time-out comes back as an error message and
    // fails the type check below.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 500);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return ColorScheme::NoPreference;
    // The value arrives as a variant, sometimes wrapped twice.
    QVariant value = reply.arguments().constFirst();
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    // A value that does not convert to a number reads as 0 and so ends in the default.
    switch (value.toUInt()) {
    case 1: return ColorScheme::Dark;
    case 2: return ColorScheme::Light;
    default: return ColorScheme::NoPreference;
    }
#else
    return ColorScheme::NoPreference;
#endif
}

}  // namespace nv::platform
