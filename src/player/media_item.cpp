/*
 * Builds the items the player opens and turns their header pairs into request lines. The overload
 * that takes an entry's headers starts from the plain form and overwrites the first pair, so the
 * user agent must stay at index 0 there.
 */
#include "player/media_item.h"
#include "shared/config/app_values.h"

namespace nv {

MediaItem MediaItem::stream(const QString& url)
{
    MediaItem item;
    item.url = url;
    item.headers.append({QStringLiteral("http-user-agent"), AppConstants::USER_AGENT});
    return item;
}

MediaItem MediaItem::stream(const QString& url, const StreamHeaders& h)
{
    MediaItem item = stream(url);
    if (h.isEmpty())
        return item;
    if (!h.userAgent.isEmpty()) {
        item.userAgent = h.userAgent.toString();
        item.headers.first().second = item.userAgent;
    }
    item.referrer = h.referrer.toString();
    if (!h.origin.isEmpty())
        item.headers.append({QStringLiteral("Origin"), h.origin.toString()});
    // "X-A: b:c" has its first colon at 3 and gives the name "X-A" and the value "b:c". A line
    // with no colon, or with nothing before it, is skipped.
    for (const QString& line : h.extra.toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            item.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return item;
}

QStringList MediaItem::headerLines() const
{
    QStringList lines;
    lines.reserve(headers.size());
    for (const auto& [name, value] : headers) {
        // A line break inside a value would let it smuggle further header
        // lines into the request.
        QString clean = value;
        clean.remove(QLatin1Char('\r'));
        clean.remove(QLatin1Char('\n'));
        lines.append(name + QStringLiteral(": ") + clean);
    }
    return lines;
}

}  // namespace nv
