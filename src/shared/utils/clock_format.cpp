#include "shared/utils/clock_format.h"
#include <QLocale>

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

namespace ClockFormat {

DateTimePattern pattern(bool use24Hour, bool withDate)
{
    const QString time = use24Hour ? QStringLiteral("HH:mm") : QStringLiteral("hh:mm a");
    return DateTimePattern(withDate ? QStringLiteral("MMM dd . ") + time : time);
}

QString format(const QDateTime& local, bool use24Hour, bool withDate)
{
    return pattern(use24Hour, withDate).format(local);
}

QString formatEpoch(qint64 epochSeconds, bool use24Hour, bool withDate)
{
    return format(QDateTime::fromSecsSinceEpoch(epochSeconds), use24Hour, withDate);
}

}  // namespace ClockFormat

}  // namespace nv
