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
