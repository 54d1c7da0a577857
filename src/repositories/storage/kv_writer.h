#pragma once
#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace nv::kv {

// One live key for a compaction: its UTF-8 key and its value bytes.
struct LiveFrame {
    QByteArray key;
    QByteArray buffer;  // shared with the store's memory; read-only here
    qsizetype offset = 0;
    qsizetype length = 0;
};

// The single thread that touches a store's main file after it was opened.
// Operations run strictly in the order they were queued: appends (consecutive
// ones are written with one system call), compactions, clears and syncs.
//
// Threads: the owner queues from its own thread; everything else runs on the
// writer thread. Results of appends are collected in a report that the owner
// takes with takeReport(); `wake` is called (on the writer thread) when a
// report becomes available, so the owner can schedule taking it.
class KvWriter {
public:
    struct Report {
        quint64 doneUpTo = 0;           // every append with an id <= this was processed
        std::vector<quint64> failed;    // ids of appends that did not reach the file
        quint64 failuresTotal = 0;      // appends failed since start
    };

    KvWriter(int fd, qint64 fileSize, QString mainPath, QString compactionPath, std::function<void()> wake);
    ~KvWriter();  // drains the queue, then stops

    // Queues a frame without waking the writer (see kick()); returns the
    // number of frames now waiting.
    size_t append(quint64 id, QByteArray frame);
    // Wakes the writer for what append() queued. The owner batches: a burst
    // of saves costs one wake-up, not one per frame.
    void kick();
    // Replaces the file by one holding `live` (in order). Skipped when any
    // append failed that the owner had not yet seen when it built `live`
    // (`failuresSeen`): the list could then hold a value that never reached the file.
    void compact(std::vector<LiveFrame> live, quint64 failuresSeen);
    void clear();
    // Blocks until everything queued so far is written and on disk.
    // False when an operation since the previous sync failed.
    bool sync();
    Report takeReport();

private:
    struct Op {
        enum Kind { Append, Compact, Clear, Sync } kind = Append;
        quint64 id = 0;
        QByteArray frame;
        std::vector<LiveFrame> live;
        quint64 failuresSeen = 0;
    };

    void run();
    void processAppends(std::vector<Op*>& appends);
    bool writeAll(const char* data, qsizetype size);
    bool rollbackTo(qint64 end);
    void doCompact(Op& op);
    void doClear();
    void doSync(quint64 ticket);

    // Writer-thread state.
    int m_fd;
    qint64 m_size;
    bool m_broken = false;  // a failed append could not be rolled back: refuse further appends
    QString m_mainPath;
    QString m_compactionPath;
    std::function<void()> m_wake;

    std::mutex m_mutex;
    std::condition_variable m_cv;       // queue not empty / stop
    std::condition_variable m_doneCv;   // a sync completed
    std::deque<Op> m_queue;
    bool m_stop = false;
    quint64 m_syncQueued = 0;
    quint64 m_syncDone = 0;
    bool m_errorSinceSync = false;
    bool m_lastSyncOk = true;
    Report m_report;
    bool m_reportPending = false;
    std::thread m_thread;
};

}  // namespace nv::kv
