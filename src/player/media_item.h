#pragma once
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

    // The form every player opens a stream in: one header field
    // "http-user-agent" carrying the active playlist's user agent.
    static MediaItem stream(const QString& url);

    // "name: value" lines, as libmpv's http-header-fields takes them.
    QStringList headerLines() const;
};

}  // namespace nv
