/*
 * Finds an identity for the machine in system files. adapterAddress() and deviceIdentifier() pass
 * the real paths to two helpers that take them as arguments, so the same search can run on another
 * directory tree. A file that cannot be opened reads as an empty text, the same as an empty file.
 */
#include "shared/platform/linux/device_identity_linux.h"
#include "shared/platform/device_identity.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace nv::platform {

namespace linux_impl {

namespace {

QString readSmallFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.read(4096)).trimmed();
}

constexpr int kArphrdLoopback = 772;  // if_arp.h: ARPHRD_LOOPBACK
constexpr int kIffLoopback = 0x8;     // if.h: IFF_LOOPBACK

}  // namespace

QString adapterAddressIn(const QString& sysClassNet)
{
    // Addresses are upper-cased before this match; longer hardware addresses, such as the 20 bytes
    // of InfiniBand, do not fit and are skipped.
    static const QRegularExpression sixPairs(QStringLiteral("^[0-9A-F]{2}(:[0-9A-F]{2}){5}$"));
    static const QString zero = QStringLiteral("00:00:00:00:00:00");
    QDir dir(sysClassNet);
    // Sorted by name, so that the last match does not depend on directory order: with eth0 and
    // wlan0 both eligible, wlan0 is kept.
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    QString candidate;
    for (const QString& name : names) {
        const QString base = dir.filePath(name);
        if (readSmallFile(base + QStringLiteral("/operstate")) != QLatin1String("up"))
            continue;
        if (!QFileInfo::exists(base + QStringLiteral("/device")))
            continue;  // bridges, tunnels, veth pairs and the like
        if (readSmallFile(base + QStringLiteral("/type")).toInt() == kArphrdLoopback)
            continue;
        bool ok = false;
        // The text is hexadecimal with its prefix: 0x9 & 0x8 is 8, so that adapter is skipped,
        // while 0x1003 & 0x8 is 0. Unreadable flags do not rule an adapter out.
        const int flags = readSmallFile(base + QStringLiteral("/flags")).toInt(&ok, 16);
        if (ok && (flags & kIffLoopback))
            continue;
        const QString address = readSmallFile(base + QStringLiteral("/address")).toUpper();
        if (!sixPairs.match(address).hasMatch() || address == zero)
            continue;
        candidate = address;
    }
    return candidate;
}

QString machineIdFrom(const QStringList& files)
{
    for (const QString& file : files) {
        QString id = readSmallFile(file);
        // Braces go before the emptiness test, so a file holding only "{}" falls through to the
        // next one.
        id.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
        if (!id.isEmpty())
            return id;
    }
    return {};
}

}  // namespace linux_impl

QString adapterAddress()
{
    return linux_impl::adapterAddressIn(QStringLiteral("/sys/class/net"));
}

QString deviceIdentifier()
{
    return linux_impl::machineIdFrom(
        {QStringLiteral("/etc/machine-id"), QStringLiteral("/var/lib/dbus/machine-id")});
}

}  // namespace nv::platform
