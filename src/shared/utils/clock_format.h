#pragma once
#include <QDateTime>
#include <QString>

namespace nv {

// A date-time pattern of the guide and the clock, in the usual pattern
// letters ("hh:mm a", "MMM dd . HH:mm"). format() writes a local time with the
// default locale's month names and AM/PM texts.
class DateTimePattern {
public:
    explicit DateTimePattern(QString pattern);
    const QString& pattern() const { return m_pattern; }
    QString format(const QDateTime& local) const;

private:
    QString m_pattern;
    QString m_qtFormat;  // the same pattern in Qt's letters
};

// The one rule for times shown to the user in the 12- or 24-hour form they
// chose: "HH:mm" or "hh:mm a" (the locale's own AM/PM marker), with
// "MMM dd . " in front when the date is wanted.
namespace ClockFormat {

// The stored setting's value that selects the 24-hour clock; any other
// value, or none, gives the 12-hour clock.
inline constexpr QLatin1StringView k24Hour{"24-hour"};

DateTimePattern pattern(bool use24Hour, bool withDate = false);
QString format(const QDateTime& local, bool use24Hour, bool withDate = false);
// Epoch seconds shown as a local time.
QString formatEpoch(qint64 epochSeconds, bool use24Hour, bool withDate = false);

}  // namespace ClockFormat

}  // namespace nv
