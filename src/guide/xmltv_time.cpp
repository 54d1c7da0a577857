#include "guide/xmltv_time.h"
#include <QDateTime>
#include <algorithm>

namespace nv::guide {

qint64 daysFromCivil(int y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + qint64(doe) - 719468;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int number(const char* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i)
        v = v * 10 + (p[i] - '0');
    return v;
}

QByteArrayView trimmed(QByteArrayView t)
{
    while (!t.isEmpty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\n' || t.front() == '\r'))
        t = t.sliced(1);
    while (!t.isEmpty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\n' || t.back() == '\r'))
        t.chop(1);
    return t;
}

// "+HHMM", "+HH:MM", "+HH": seconds east of UTC; nothing when not of that form.
std::optional<int> numericOffset(QByteArrayView z)
{
    if (z.size() < 2 || (z[0] != '+' && z[0] != '-'))
        return std::nullopt;
    const int sign = z[0] == '-' ? -1 : 1;
    QByteArray digits;
    for (qsizetype i = 1; i < z.size(); ++i) {
        if (isDigit(z[i]))
            digits += z[i];
        else if (z[i] != ':' || i != 3)
            return std::nullopt;
    }
    int h = 0, m = 0;
    if (digits.size() == 4) {
        h = number(digits.constData(), 2);
        m = number(digits.constData() + 2, 2);
    } else if (digits.size() == 2) {
        h = number(digits.constData(), 2);
    } else {
        return std::nullopt;
    }
    if (h > 14 || m > 59)
        return std::nullopt;
    return sign * (h * 3600 + m * 60);
}

}  // namespace

std::optional<XmltvTimeReader::Time> XmltvTimeReader::read(QByteArrayView text)
{
    text = trimmed(text);
    qsizetype n = 0;
    while (n < text.size() && isDigit(text[n]))
        ++n;
    if (n < 8 || n > 14 || n % 2 != 0)
        return std::nullopt;
    const char* p = text.data();
    const int year = number(p, 4);
    const int month = number(p + 4, 2);
    const int day = number(p + 6, 2);
    const int hour = n >= 10 ? number(p + 8, 2) : 0;
    const int minute = n >= 12 ? number(p + 10, 2) : 0;
    const int second = n >= 14 ? number(p + 12, 2) : 0;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    const qint64 wall = daysFromCivil(year, unsigned(month), unsigned(day)) * 86400 + hour * 3600 + minute * 60 + second;

    const QByteArrayView zone = trimmed(text.sliced(n));
    Time t;
    if (zone.isEmpty() || zone == "Z" || zone == "UTC" || zone == "GMT" || zone == "utc" || zone == "gmt") {
        t.epochSeconds = wall;
        return t;
    }
    if (const auto offset = numericOffset(zone)) {
        t.epochSeconds = wall - *offset;
        return t;
    }
    // A named zone: the offset depends on the date (daylight saving time).
    if (zone != QByteArrayView(m_zoneName)) {
        m_zoneName = zone.toByteArray();
        m_zone = QTimeZone(m_zoneName);
        m_zoneValid = m_zone.isValid();
    }
    if (!m_zoneValid) {
        t.epochSeconds = wall;
        t.unknownZone = true;
        return t;
    }
    const QDateTime local(QDate(year, month, day), QTime(hour, minute, std::min(second, 59)), m_zone);
    t.epochSeconds = local.isValid() ? local.toSecsSinceEpoch() : wall;
    return t;
}

}  // namespace nv::guide
