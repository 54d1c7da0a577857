#include "guide/playlist_input.h"
#include "repositories/content/m3u_parser.h"
#include <QRegularExpression>

namespace nv::guide {

namespace {

QString attribute(const QString& line, const char* name)
{
    const QRegularExpression re(QStringLiteral("(?:^|[\\s,])%1=\"([^\"]*)\"").arg(QLatin1String(name)));
    const QRegularExpressionMatch m = re.match(line);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

std::optional<double> hours(const QString& text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

}  // namespace

QStringList splitGuideAddresses(const QString& list)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    return list.split(separators, Qt::SkipEmptyParts);
}

PlaylistGuideInput guideInputFromM3u(const QByteArray& text)
{
    PlaylistGuideInput input;
    const qsizetype firstEntry = text.indexOf("#EXTINF:");
    const QByteArray head = firstEntry < 0 ? text : text.left(firstEntry);
    const qsizetype header = head.indexOf("#EXTM3U");
    if (header >= 0) {
        const qsizetype eol = head.indexOf('\n', header);
        const QString line = QString::fromUtf8(head.mid(header, eol < 0 ? -1 : eol - header));
        for (const char* name : {"x-tvg-url", "url-tvg", "tvg-url"})
            for (const QString& url : splitGuideAddresses(attribute(line, name)))
                if (!input.sources.contains(url))
                    input.sources << url;
        if (const QString shift = attribute(line, "tvg-shift"); !shift.isEmpty())
            input.headerShiftHours = hours(shift);
    }
    // The entries' guide attributes by entry number, which is the channel id.
    QList<QString> lines;
    for (qsizetype at = firstEntry; at >= 0;) {
        const qsizetype next = text.indexOf("#EXTINF:", at + 8);
        const qsizetype eol = text.indexOf('\n', at);
        const qsizetype end = eol < 0 || (next >= 0 && next < eol) ? (next < 0 ? text.size() : next) : eol;
        lines << QString::fromUtf8(text.mid(at + 8, end - at - 8));
        at = next;
    }
    const CatalogueLists lists = parseM3uText(text);
    for (const ChannelPtr& c : lists.channels) {
        PlaylistChannel ch;
        ch.id = c->id().toString();
        ch.name = c->name().toString();
        bool ok = false;
        const int entry = ch.id.toInt(&ok);
        if (ok && entry >= 0 && entry < lines.size()) {
            const QString& line = lines[entry];
            ch.tvgId = attribute(line, "tvg-id");
            ch.tvgName = attribute(line, "tvg-name");
            if (const QString shift = attribute(line, "tvg-shift"); !shift.isEmpty())
                ch.tvgShiftHours = hours(shift);
        }
        input.channels << ch;
    }
    return input;
}

}  // namespace nv::guide
