#pragma once
#include <QByteArrayView>
#include <QString>
#include <QTimeZone>
#include <optional>

namespace nv::guide {

// Reads XMLTV times: "YYYYMMDDhhmmss +HHMM", where the seconds, minutes and
// hours may be left off (they count as 0). The offset may be "+HHMM",
// "+HH:MM", "+HH", "Z", "UTC" or "GMT", or an IANA zone name. A missing zone
// means UTC; a zone this machine does not know counts as UTC too, and is
// reported through `unknownZone` so that the import can say so.
// Not thread-safe (it caches the last named zone): one per import.
class XmltvTimeReader {
public:
    struct Time {
        qint64 epochSeconds = 0;
        bool unknownZone = false;
    };
    std::optional<Time> read(QByteArrayView text);

private:
    QByteArray m_zoneName;
    QTimeZone m_zone;
    bool m_zoneValid = false;
};

// Days since 1970-01-01 of a proleptic Gregorian date.
qint64 daysFromCivil(int year, unsigned month, unsigned day);

}  // namespace nv::guide
