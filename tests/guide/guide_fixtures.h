#pragma once
// Small builders for guide tests: XMLTV documents, compressed forms, files.
#include "guide/guide_types.h"
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QTimeZone>
#include <QString>
#include <lzma.h>
#include <zlib.h>

namespace nv::guide::test {

// 2026-01-01 00:00:00 UTC: the clock of every import in these tests.
constexpr qint64 kNow = 1767225600;

inline QByteArray xmltvTime(qint64 epoch, const char* zone = "+0000")
{
    int offset = 0;
    if (zone[0] == '+' || zone[0] == '-') {
        const int hh = (zone[1] - '0') * 10 + (zone[2] - '0');
        const int mm = (zone[3] - '0') * 10 + (zone[4] - '0');
        offset = (zone[0] == '-' ? -1 : 1) * (hh * 3600 + mm * 60);
    }
    const QDateTime t = QDateTime::fromSecsSinceEpoch(epoch + offset, QTimeZone::utc());
    return t.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + ' ' + zone;
}

struct Prog {
    QByteArray channel;
    qint64 start;
    qint64 stop;  // <= 0: no stop attribute
    QByteArray title;
};

inline QByteArray channelXml(const QByteArray& id, const QList<QByteArray>& names)
{
    QByteArray x = "  <channel id=\"" + id + "\">\n";
    for (const QByteArray& n : names)
        x += "    <display-name lang=\"en\">" + n + "</display-name>\n";
    return x + "  </channel>\n";
}

inline QByteArray programmeXml(const Prog& p)
{
    QByteArray x = "  <programme start=\"" + xmltvTime(p.start) + "\"";
    if (p.stop > 0)
        x += " stop=\"" + xmltvTime(p.stop) + "\"";
    return x + " channel=\"" + p.channel + "\">\n    <title lang=\"en\">" + p.title
           + "</title>\n    <desc>About " + p.title + ".</desc>\n  </programme>\n";
}

inline QByteArray xmltv(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n"
           "<tv generator-info-name=\"test\">\n" + body + "</tv>\n";
}

inline QByteArray gzip(const QByteArray& data)
{
    z_stream z{};
    deflateInit2(&z, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&z, uLong(data.size()))) + 64, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

inline QByteArray xz(const QByteArray& data)
{
    QByteArray out(int(lzma_stream_buffer_bound(size_t(data.size()))), Qt::Uninitialized);
    size_t pos = 0;
    lzma_easy_buffer_encode(6, LZMA_CHECK_CRC64, nullptr, reinterpret_cast<const uint8_t*>(data.constData()),
                            size_t(data.size()), reinterpret_cast<uint8_t*>(out.data()), &pos, size_t(out.size()));
    out.resize(qsizetype(pos));
    return out;
}

inline bool writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

inline PlaylistChannel channel(const QString& id, const QString& name, const QString& tvgId = {},
                               const QString& tvgName = {}, std::optional<double> shift = std::nullopt)
{
    return PlaylistChannel{id, name, tvgId, tvgName, shift};
}

}  // namespace nv::guide::test
