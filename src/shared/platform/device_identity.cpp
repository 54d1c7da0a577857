#include "shared/platform/device_identity.h"
#include <QStringList>

namespace nv::platform {

QString addressFromGetmacOutput(const QString& output)
{
    // getmac prints a header, a separator of "=" and one line per adapter:
    // "<address>   <transport name or 'Media disconnected'>", columns padded
    // with runs of spaces. The last connected adapter wins.
    QString candidate;
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        const QStringList columns = line.split(QStringLiteral("  "));
        if (!columns.first().contains(QLatin1Char('-')))
            continue;
        if (columns.size() < 2)
            break;  // an address without its transport column: the listing is cut, keep what we have
        if (columns.at(1).toLower().contains(QLatin1String("media disconnected")))
            continue;
        candidate = columns.first();
        candidate.replace(QLatin1Char('-'), QLatin1Char(':'));
    }
    return candidate;
}

}  // namespace nv::platform
