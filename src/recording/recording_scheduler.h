#pragma once
#include "guide/guide_types.h"
#include "recording/recording_schedule.h"
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>

namespace nv {

class SettingsRepository;
class Ticker;

// What the settings say about recordings.
struct RecordingPolicy {
    int marginBeforeMinutes = 2;
    int marginAfterMinutes = 5;
    int concurrency = 2;
    qint64 minFreeBytes = 1024LL * 1024 * 1024;
    QString folder;  // empty: the platform's recordings folder
    static RecordingPolicy fromSettings(const SettingsRepository& settings);
};

// Runs the recordings of one playlist: "record now" and the programmes
// scheduled from the guide, kept in the playlist's store so that they
// survive a restart.
//
// Once a second (its ticker) it looks at every schedule against its clock:
//  - a schedule follows its programme when the guide moves it (same channel
//    and title, the nearest start within half a day);
//  - its window (start - margin before .. stop + margin after) opening
//    starts a recorder, unless as many as the policy allows run already:
//    then it is not recorded and the user is told;
//  - a window that closed before it could open (the program was closed) is
//    reported as missed; one still open when the program starts begins at once;
//  - a window closing stops its recorder.
// A schedule found "recording" at start-up was cut off by a crash: it
// starts again into a new file while on air, else it is marked interrupted.
//
// UI thread only. The recorders are children of the scheduler; each reads
// and writes on a thread of its own.
class RecordingScheduler : public QObject {
    Q_OBJECT
public:
    struct Notice {
        enum class Kind { Started, Finished, Failed, DiskFull, Missed, NotRecorded, Moved };
        Kind kind;
        QString scheduleId;
        QString channelName;
        QString title;
    };
    using GuideLookup = std::function<QList<guide::GuideProgramme>(const QString& channelId, qint64 from, qint64 to)>;

    RecordingScheduler(RecordingScheduleStore store, QObject* parent = nullptr);
    ~RecordingScheduler() override;

    // Injections, before start(): the clock (epoch seconds), the ticker
    // (tests drive a ManualTicker; not owned), the guide, the policy, the
    // free-space reading and the recorders' stall time-out.
    void setClock(std::function<qint64()> nowSeconds) { m_now = std::move(nowSeconds); }
    void setTicker(Ticker* ticker);
    void setGuide(GuideLookup guide) { m_guide = std::move(guide); }
    void setPolicy(std::function<RecordingPolicy()> policy) { m_policy = std::move(policy); }
    void setFreeSpace(std::function<qint64(const QString&)> probe) { m_freeSpace = std::move(probe); }
    void setStallTimeoutMs(int ms) { m_stallTimeoutMs = ms; }

    // Loads the stored schedules and looks at them at once.
    void start();

    struct Scheduled {
        QString id;                // empty: refused (bad times, or the programme is over)
        QStringList notRecording;  // schedules (maybe this one) that the concurrency leaves out
    };
    // Records a programme of the guide with the policy's margins.
    Scheduled scheduleProgramme(const QString& channelId, const QString& channelName, const RecordingSource& source,
                                const QString& title, qint64 start, qint64 stop);
    // Starts recording a channel at once; stop 0: until stopRecording().
    QString recordNow(const QString& channelId, const QString& channelName, const RecordingSource& source,
                      const QString& title, qint64 stop = 0);
    // Ends a running recording (the file is finished properly).
    void stopRecording(const QString& id);
    // Removes a schedule; a running one is stopped first and keeps its file.
    void cancel(const QString& id);
    // Forgets a finished entry and deletes its file and sidecar.
    bool deleteRecording(const QString& id);

    QList<RecordingSchedule> schedules() const { return m_schedules; }
    std::optional<RecordingSchedule> schedule(const QString& id) const;
    StreamRecorder* recorder(const QString& id) const;
    int runningCount() const { return int(m_recorders.size()); }
    QList<Notice> notices() const { return m_notices; }

    // One look at every schedule (the ticker calls it).
    void evaluate();

signals:
    void schedulesChanged();
    void notice(const nv::RecordingScheduler::Notice& notice);

private:
    qint64 now() const;
    RecordingPolicy policy() const;
    int indexOf(const QString& id) const;
    bool followGuide(RecordingSchedule& s);
    void begin(RecordingSchedule& s);
    void onFinished(const QString& id);
    void tell(Notice::Kind kind, const RecordingSchedule& s);
    void save();
    QStringList leftOut() const;

    RecordingScheduleStore m_store;
    QList<RecordingSchedule> m_schedules;
    std::map<QString, std::unique_ptr<StreamRecorder>> m_recorders;
    std::unique_ptr<Ticker> m_ownTicker;
    QPointer<Ticker> m_ticker;
    std::function<qint64()> m_now;
    GuideLookup m_guide;
    std::function<RecordingPolicy()> m_policy;
    std::function<qint64(const QString&)> m_freeSpace;
    int m_stallTimeoutMs = 0;
    QList<Notice> m_notices;
    bool m_started = false;
};

}  // namespace nv
