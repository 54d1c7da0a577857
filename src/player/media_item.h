#pragma once
#include "models/channel_streams.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace nv {

// One address to play plus the extra HTTP header fields sent with every
// request for it.
struct MediaItem {
    QString url;
    QList<std::pair<QString, QString>> headers;
    // The engine's own User-Agent and Referer for this item; an empty agent
    // is the active playlist's, an empty referrer sends none.
    QString userAgent;
    QString referrer;

    // The form every player opens a stream in: one header field
    // "http-user-agent" carrying the active playlist's user agent.
    static MediaItem stream(const QString& url);
    // The same with the headers a playlist entry asks for: its agent replaces
    // the playlist's, its referrer, origin and other headers are sent too.
    static MediaItem stream(const QString& url, const StreamHeaders& headers);

    // "name: value" lines, as libmpv's http-header-fields takes them.
    QStringList headerLines() const;
};

}  // namespace nv
