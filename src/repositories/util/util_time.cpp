// UtilRepository: the time and text helpers of the programme guide.
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "models/program_model.h"
#include <QLocale>
#include <QStringDecoder>

namespace nv {

DateTimePattern UtilRepository::getTimeFormat(bool visiableDate) const
{
    return ClockFormat::pattern(m_storage.getCoreData(TIME_FORMAT_KEY) == ClockFormat::k24Hour, visiableDate);
}

QString UtilRepository::getProgramTime(const QString& epochSeconds) const
{
    const qint64 secs = ProgramModel::parseTimestamp(epochSeconds);
    if (secs < 0)
        return {};
    return getTimeFormat().format(QDateTime::fromSecsSinceEpoch(secs));
}

QString UtilRepository::getTimeStrFromSeconds(qint64 seconds)
{
    if (seconds < 0)
        seconds = 0;
    // 7384 seconds give 2 hours, 184 / 60 = 3 minutes and 4 seconds, shown as "02 : 03 : 04".
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds % 3600) / 60;
    const qint64 secs = seconds % 60;
    auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    QString out;
    if (hours >= 1)
        out = two(hours) + QStringLiteral(" : ");
    return out + two(minutes) + QStringLiteral(" : ") + two(secs);
}

QString UtilRepository::decodeBase64(const QString& text)
{
    // A character outside Latin-1 becomes "?", which base64 does not allow, so such a title fails
    // here and is returned unchanged.
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return text;
    // A plain word can pass as base64: "News" decodes to the bytes 35 EC 2C, which are not UTF-8,
    // so "News" itself is returned. Stateless makes a sequence cut off at the end count as an
    // error too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString out = utf8.decode(decoded.decoded);
    if (utf8.hasError())
        return text;
    return out;
}

}  // namespace nv
