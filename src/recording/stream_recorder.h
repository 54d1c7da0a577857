#pragma once
#include "recording/recording_files.h"
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace nv {

// What a recording reads: the address and the HTTP fields the player sends
// for it (MediaItem's user agent, referrer and header lines).
struct RecordingSource {
    QString url;
    QString userAgent;  // empty: the application's own
    QString referrer;
    QStringList headerLines;  // "Name: value"
};

struct RecorderOptions {
    // No data for this long counts as a stall: the connection is dropped and
    // opened again. The playback watchdog's patience with buffering.
    int stallTimeoutMs;
    // Re-openings in a row without data in between before the recording gives up.
    int reconnectLimit;
    // The recording stops once the folder has less free space than this.
    qint64 minFreeBytes = 1024LL * 1024 * 1024;
    // Free bytes of a folder; null: the file system's own reading.
    std::function<qint64(const QString& folder)> freeSpace;
    // Stops by itself after this long (wall clock); 0: only when asked.
    qint64 maxDurationMs = 0;
    RecorderOptions();
};

// One gap in a recording: the source stalled or dropped and was opened again.
struct RecordingGap {
    qint64 atMs = 0;          // recorded media time where the gap sits
    QDateTime lostAt;         // when the source was lost (UTC)
    QDateTime resumedAt;      // when data came again; invalid when it never did
    QString reason;           // "stall" | "dropped"
};

// Records one stream into a file by remuxing its packets (no re-encoding)
// with libavformat: MPEG-TS or Matroska, chosen by the file's extension.
// Both stay readable when the process dies mid-way: the file is flushed
// four times a second and neither container needs an index at the end.
//
// A stall or a dropped connection opens the source again and appends to the
// same muxer, so the file has one continuous timeline; each gap is written
// to the sidecar "<file>.json" beside it, which also says how it ended.
//
// Threads: the object lives on its creator's thread; the reading and writing
// run on a thread of its own, started by start(). Signals come on the
// creator's thread. The destructor stops the recording and waits for the
// file to be finished.
class StreamRecorder : public QObject {
    Q_OBJECT
public:
    enum class State { Idle, Connecting, Recording, Reconnecting, Finished };
    Q_ENUM(State)
    enum class End {
        None,
        Stopped,          // asked to stop
        DurationReached,  // maxDurationMs passed
        DiskFull,         // free space under the minimum
        SourceLost,       // the source could not be opened again
        OpenFailed,       // the source never gave a stream
        WriteFailed,      // the file could not be written
    };
    Q_ENUM(End)

    StreamRecorder(RecordingSource source, QString filePath, RecorderOptions options = {}, QObject* parent = nullptr);
    ~StreamRecorder() override;

    void start();
    // Asks the recording to end; finished() follows once the file is closed.
    void stop();

    State state() const { return m_state.load(); }
    End end() const { return m_end.load(); }
    bool isActive() const;
    QString filePath() const { return m_path; }
    qint64 bytesWritten() const { return m_bytes.load(); }
    // Recorded media time.
    qint64 durationMs() const { return m_durationMs.load(); }
    QDateTime startedAt() const { return m_startedAt; }
    QList<RecordingGap> gaps() const;
    // A short English description of a failure, for logs and the CLI.
    QString errorText() const;

    static QString endName(End end);

signals:
    void stateChanged();
    // About four times a second while data comes.
    void progress();
    void gapLogged();
    void finished();

private:
        void run();
    static int onInterrupt(void* self);
    void waitBeforeRetry(int attempt);
    void setState(State state);
    void post(std::function<void()> onOwner);
    void writeSidecar();

    RecordingSource m_source;
    QString m_path;
    RecorderOptions m_options;
    QDateTime m_startedAt;

    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<State> m_state{State::Idle};
    std::atomic<End> m_end{End::None};
    std::atomic<qint64> m_bytes{0};
    std::atomic<qint64> m_durationMs{0};
    mutable std::mutex m_mutex;  // guards m_gaps and m_error, and the stop wait
    std::condition_variable m_wake;
    QList<RecordingGap> m_gaps;
    QString m_error;
};

}  // namespace nv
