// UtilRepository: the time and text helpers of the programme guide.
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include <QLocale>
#include <QStringDecoder>

namespace nv {

namespace {

// Pattern letters to Qt's: "a" (the AM/PM marker) becomes "Ap", Qt's marker in
// the locale's own spelling; quoted text is kept. The other letters used here
// (y M d H h m s) mean the same in both.
QString toQtFormat(const QString& pattern)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('a')) {
            while (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('a'))
                ++i;
            out += QStringLiteral("Ap");
            continue;
        }
        out += c;
    }
    return out;
}

}  // namespace

DateTimePattern::DateTimePattern(QString pattern) : m_pattern(std::move(pattern)), m_qtFormat(toQtFormat(m_pattern)) {}

QString DateTimePattern::format(const QDateTime& local) const { return QLocale().toString(local, m_qtFormat); }

DateTimePattern UtilRepository::getTimeFormat(bool visiableDate) const
{
    const bool h24 = m_storage.getCoreData(TIME_FORMAT_KEY) == QLatin1String("24-hour");
    const QString time = h24 ? QStringLiteral("HH:mm") : QStringLiteral("hh:mm a");
    return DateTimePattern(visiableDate ? QStringLiteral("MMM dd . ") + time : time);
}

QString UtilRepository::getProgramTime(const QString& epochSeconds) const
{
    bool ok = false;
    const qint64 secs = epochSeconds.trimmed().toLongLong(&ok);
    if (!ok)
        return {};
    return getTimeFormat().format(QDateTime::fromSecsSinceEpoch(secs));
}

QString UtilRepository::getTimeStrFromSeconds(qint64 seconds)
{
    if (seconds < 0)
        seconds = 0;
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
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return text;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString out = utf8.decode(decoded.decoded);
    if (utf8.hasError())
        return text;
    return out;
}

}  // namespace nv
