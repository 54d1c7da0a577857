#pragma once
#include "recording/stream_recorder.h"
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace nv {

class StorageRepository;

// One recording the user asked for: a programme from the guide (start and
// stop set), or "record now" (stop 0: until stopped).
struct RecordingSchedule {
    enum class Status {
        Scheduled,    // waits for its start
        Recording,    // a recorder runs (after a crash: it was running)
        Done,         // ended with a file
        Failed,       // ended without a usable file, or stopped by a full disk
        Missed,       // the programme was over before it could start
        NotRecorded,  // more recordings than allowed ran at its start
        Interrupted,  // the program ended mid-way and the programme is over
    };

    QString id;
    QString channelId;
    QString channelName;
    QString title;
    qint64 start = 0;  // programme times, epoch seconds (the guide's)
    qint64 stop = 0;   // 0: open-ended
    int marginBeforeSeconds = 0;
    int marginAfterSeconds = 0;
    // How to reach the channel. Kept with the schedule so that a start after
    // a restart does not wait for the catalogue; it lives in the same store
    // as the playlist's own login.
    RecordingSource source;
    Status status = Status::Scheduled;
    QString filePath;  // the latest file of this schedule
    QString end;       // StreamRecorder::endName of the last recording

    qint64 windowStart() const { return start - marginBeforeSeconds; }
    // 0: open-ended.
    qint64 windowEnd() const { return stop > 0 ? stop + marginAfterSeconds : 0; }
    bool isPending() const { return status == Status::Scheduled || status == Status::Recording; }

    static QString statusName(Status status);
    static std::optional<Status> statusFromName(const QString& name);
    QJsonObject toJson() const;
    static std::optional<RecordingSchedule> fromJson(const QJsonObject& o);
};

// The schedules of a playlist, kept in its data store as one JSON text.
// Unreadable entries are skipped (and kept out of the next save only when
// the list is written again). UI thread only, as the store.
class RecordingScheduleStore {
public:
    static inline const QString kKey = QStringLiteral("recording-schedules");
    explicit RecordingScheduleStore(StorageRepository& storage) : m_storage(storage) {}
    QList<RecordingSchedule> load() const;
    void save(const QList<RecordingSchedule>& schedules);

private:
    StorageRepository& m_storage;
};

}  // namespace nv
