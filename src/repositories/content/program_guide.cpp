/*
 * Builds a ProgramGuide from a guide answer's JSON. Each entry's start and end go through
 * parseLocalWallClock, the shifted epoch seconds are written back into the entry, and ProgramModel
 * makes the record from that. Results depend on the device's time zone, but nothing is kept
 * between calls.
 */
#include "repositories/content/program_guide.h"
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace nv {

std::optional<qint64> parseLocalWallClock(const QString& text)
{
    // The fixed slices below rely on this shape: 10 characters of date, a space, 8 of time. A
    // missing member arrives as an empty text and stops here.
    if (text.size() != 19 || text.at(10) != QLatin1Char(' '))
        return std::nullopt;
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QDateTime local(date, time);
    if (local.isValid())
        return local.toSecsSinceEpoch();
    // In a daylight-saving gap: read it with the offset in force before the gap.
    const qint64 asUtc = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
    // Example: clocks jump from 02:00 (+1 h) to 03:00 (+2 h) and the text says 02:30. Twelve hours
    // earlier the offset was 3600, so the result is 01:30 UTC, shown locally as 03:30.
    const int before = QDateTime::fromSecsSinceEpoch(asUtc - 12 * 3600).offsetFromUtc();
    return asUtc - before;
}

ProgramGuide readProgramGuide(const QByteArray& body, qint64 now, qint64 providerTimeOffset, bool onlyArchived)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {};
    const QJsonValue listings = doc.object().value(QLatin1String("epg_listings"));
    if (listings.isUndefined())
        return {};
    if (!listings.isArray())
        return {};

    ProgramGuide guide;
    // An empty listings array thus gives a present but empty list, which isEmpty() tells apart
    // from no guide.
    guide.programs.emplace();
    for (const QJsonValue& value : listings.toArray()) {
        if (!value.isObject())
            return {};
        QJsonObject entry = value.toObject();
        const auto start = parseLocalWallClock(entry.value(QLatin1String("start")).toString());
        const auto stop = parseLocalWallClock(entry.value(QLatin1String("end")).toString());
        if (!start || !stop)
            return {};
        const qint64 startTs = *start + providerTimeOffset;
        const qint64 stopTs = *stop + providerTimeOffset;
        // Replaces a value the provider sent under the same name, so the record is built from the
        // shifted times.
        entry.insert(QStringLiteral("start_timestamp"), QString::number(startTs));
        entry.insert(QStringLiteral("stop_timestamp"), QString::number(stopTs));
        ProgramPtr program = ProgramModel::fromJson(entry);
        if (!program)
            return {};
        if (!onlyArchived || program->hasArchive())
            guide.programs->append(program);
        if (!guide.currentProgram && program->isOnAir(now))
            guide.currentProgram = program;
    }
    return guide;
}

}  // namespace nv
