/*
 * Converts recording schedules to and from JSON and keeps the whole list as one text in the
 * storage repository. save() writes each entry with toJson(); load() parses the text and passes
 * each element to fromJson(), which either returns a complete entry or refuses it. The status
 * names of one table serve both directions, so what toJson() writes, fromJson() can read back.
 */
#include "recording/recording_schedule.h"
#include "repositories/storage/storage_repository.h"
#include "shared/utils/logging.h"
#include <QJsonArray>
#include <QJsonDocument>

namespace nv {

namespace {

using S = RecordingSchedule::Status;

// These names are the stored format: renaming one makes fromJson() refuse entries saved under the
// old name. A status without a row here would be written as an empty string and its entry refused
// on the next load.
const std::pair<S, const char*> kNames[] = {
    {S::Scheduled, "scheduled"}, {S::Recording, "recording"}, {S::Done, "done"},       {S::Failed, "failed"},
    {S::Missed, "missed"},       {S::NotRecorded, "not-recorded"}, {S::Interrupted, "interrupted"},
};

}  // namespace

QString RecordingSchedule::statusName(Status status)
{
    for (const auto& [s, name] : kNames)
        if (s == status)
            return QString::fromLatin1(name);
    return {};
}

std::optional<RecordingSchedule::Status> RecordingSchedule::statusFromName(const QString& name)
{
    for (const auto& [s, n] : kNames)
        if (name == QLatin1String(n))
            return s;
    return std::nullopt;
}

QJsonObject RecordingSchedule::toJson() const
{
    QJsonObject src{{QStringLiteral("url"), source.url},
                    {QStringLiteral("userAgent"), source.userAgent},
                    {QStringLiteral("referrer"), source.referrer},
                    {QStringLiteral("headers"), QJsonArray::fromStringList(source.headerLines)}};
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("channelId"), channelId},
                       {QStringLiteral("channelName"), channelName},
                       {QStringLiteral("title"), title},
                       {QStringLiteral("start"), start},
                       {QStringLiteral("stop"), stop},
                       {QStringLiteral("marginBefore"), marginBeforeSeconds},
                       {QStringLiteral("marginAfter"), marginAfterSeconds},
                       {QStringLiteral("source"), src},
                       {QStringLiteral("status"), statusName(status)},
                       {QStringLiteral("file"), filePath},
                       {QStringLiteral("end"), end}};
}

// An entry needs an id and a known status; other missing keys read as empty text or 0. A key
// renamed here has to be renamed in toJson() too.
std::optional<RecordingSchedule> RecordingSchedule::fromJson(const QJsonObject& o)
{
    RecordingSchedule s;
    s.id = o.value(QStringLiteral("id")).toString();
    s.channelId = o.value(QStringLiteral("channelId")).toString();
    const auto status = statusFromName(o.value(QStringLiteral("status")).toString());
    if (s.id.isEmpty() || !status)
        return std::nullopt;
    s.status = *status;
    s.channelName = o.value(QStringLiteral("channelName")).toString();
    s.title = o.value(QStringLiteral("title")).toString();
    // toInteger() reads the full 64 bits, as epoch seconds outgrow an int in 2038.
    s.start = o.value(QStringLiteral("start")).toInteger();
    s.stop = o.value(QStringLiteral("stop")).toInteger();
    // A negative margin would open the window after the programme's start or close it before its
    // end, so -60 counts as 0.
    s.marginBeforeSeconds = std::max(0, o.value(QStringLiteral("marginBefore")).toInt());
    s.marginAfterSeconds = std::max(0, o.value(QStringLiteral("marginAfter")).toInt());
    const QJsonObject src = o.value(QStringLiteral("source")).toObject();
    s.source.url = src.value(QStringLiteral("url")).toString();
    s.source.userAgent = src.value(QStringLiteral("userAgent")).toString();
    s.source.referrer = src.value(QStringLiteral("referrer")).toString();
    for (const QJsonValue h : src.value(QStringLiteral("headers")).toArray())
        s.source.headerLines.append(h.toString());
    s.filePath = o.value(QStringLiteral("file")).toString();
    s.end = o.value(QStringLiteral("end")).toString();
    // Stop 0 means open-ended and passes with whatever start; otherwise start 1000 with stop 900
    // is refused.
    if (s.stop != 0 && s.stop < s.start)
        return std::nullopt;
    return s;
}

QList<RecordingSchedule> RecordingScheduleStore::load() const
{
    QList<RecordingSchedule> out;
    const QString text = m_storage.getStringData(kKey);
    // Nothing stored yet is normal and gives an empty list without a warning.
    if (text.isEmpty())
        return out;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isArray()) {
        qCWarning(lcRecording) << "the stored recording schedules are unreadable";
        return out;
    }
    for (const QJsonValue v : doc.array()) {
        // An element that is not an object turns into an empty one, has no id and is skipped here;
        // the entries around it still load.
        if (auto s = RecordingSchedule::fromJson(v.toObject()))
            out.append(*s);
        else
            qCWarning(lcRecording) << "skipping an unreadable recording schedule";
    }
    return out;
}

void RecordingScheduleStore::save(const QList<RecordingSchedule>& schedules)
{
    QJsonArray a;
    for (const RecordingSchedule& s : schedules)
        a.append(s.toJson());
    // Replaces the stored text as a whole, so callers pass the complete list, not just the changed
    // entries.
    m_storage.saveStringData(kKey, QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact)));
}

}  // namespace nv
