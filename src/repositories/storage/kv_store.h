#pragma once
#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace nv {

namespace kv {
class KvWriter;
}

// One key-value store on disk: text keys to text values, all held in memory,
// every change appended as a frame to the store's main file (see kv_format.h).
//
// Files of a store named N in directory D (n = N in lower case):
//   D/n.box          the main file
//   D/n.lock         held with an exclusive flock() while the store is open
//   D/n.boxc         only while compacting
//   D/n.box.damaged-<time>   bytes cut off a damaged file when it was opened
//
// Compaction copies the live frames, in file order, into n.boxc, syncs it and
// renames it over the main file, so a crash leaves either file whole. It runs
// after a write once the obsolete frames number more than 60 and more than
// 15 % of the live keys, or once their bytes exceed both the live frames'
// bytes and 1 MiB: the file then stays below twice its live size plus 1 MiB
// however large the values that are replaced.
//
// Threads: construct and use a store on one thread (its owner, normally the
// UI thread). open() may run on a worker thread before the owner touches the
// store. Each open store has one writer thread that appends frames in the
// order the owner made them, so put() and remove() never wait for the disk.
// The writer is woken when the owner returns to its event loop (or every few
// thousand frames), so a burst of saves becomes a few large appends; flush()
// and close() write everything at once.
//
// Failed writes: memory changes at once, so a read after a write sees the
// new value. When the writer later fails to append a frame (disk full, I/O
// error) it cuts the file back to its last whole frame and reports the
// failure to the owner thread (queued event, or at the latest in flush()),
// where the key gets back the value that is in the file - unless a later
// write of the same key has replaced it in memory meanwhile, in which case
// that later write is kept (its own failure is handled the same way).
// `writeFailed` is called on the owner thread for every key rolled back.
class KvStore {
public:
    static inline const QString kFileExtension = QStringLiteral(".box");
    static inline const QString kCompactionExtension = QStringLiteral(".boxc");
    static inline const QString kLockExtension = QStringLiteral(".lock");

    // What opening found in the file.
    struct OpenReport {
        bool damaged = false;
        qint64 damageOffset = -1;  // start of the first bad frame
        qint64 cutBytes = 0;
        QString problem;
        QString sideFile;          // copy of the cut bytes, empty if none was made
        bool restoredCompaction = false;
    };

    KvStore();
    ~KvStore();  // flushes and closes
    KvStore(const KvStore&) = delete;
    KvStore& operator=(const KvStore&) = delete;

    // Opens store `name` in `directory` (created owner-only when missing).
    bool open(const QString& directory, const QString& name);
    // Opens the main file at `path`; lock and compaction files lie beside it.
    bool openFile(const QString& path);
    bool isOpen() const { return bool(m_writer); }
    QString filePath() const { return m_mainPath; }
    const OpenReport& openReport() const { return m_openReport; }
    // How long open() waits for another holder of the lock.
    void setLockTimeout(int ms) { m_lockTimeoutMs = ms; }

    bool contains(const QString& key) const { return m_entries.contains(key); }
    std::optional<QString> value(const QString& key) const;
    QString value(const QString& key, const QString& defaultValue) const;
    // The stored UTF-8 bytes (a null array when the key is absent), with a
    // little spare capacity for a parser.
    QByteArray valueUtf8(const QString& key) const;
    // The same for a caller that keeps the bytes: a large value read out of
    // the file image moves into the returned buffer, which the store then
    // shares, so it is held once however long the caller keeps it.
    QByteArray shareUtf8(const QString& key);
    // Bytes of the stored value (0 when the key is absent or its value empty).
    qsizetype valueSize(const QString& key) const;
    // The checksum the file keeps for the value's frame (0 when the key is
    // absent): with the size, it tells a value from another without reading
    // it (what a side file made from the value was made from).
    quint32 valueChecksum(const QString& key) const;
    QStringList keys() const { return m_entries.keys(); }
    qsizetype size() const { return m_entries.size(); }

    // False (and nothing changes) when the store is closed or the key is
    // longer than 255 UTF-8 bytes.
    bool put(const QString& key, const QString& value);
    // `utf8` must be UTF-8; invalid sequences are replaced.
    bool putUtf8(const QString& key, QByteArray utf8);
    bool remove(const QString& key);
    // Empties the store and truncates its file (after the writes before it).
    void clear();
    // Waits until every write made so far is in the file and synced to disk,
    // and applies any write failures. False if a write failed since the last flush.
    bool flush();
    // The same without blocking: completes (on a pool thread) once everything
    // written so far is on disk. Failures are applied at the next flush() or event.
    QFuture<bool> flushAsync();
    // Flushes, stops the writer and releases the lock.
    void close();

    void setWriteFailedHandler(std::function<void(const QString& key)> handler) { m_writeFailed = std::move(handler); }
    qint64 obsoleteFrames() const { return m_obsolete; }
    // Bytes of the frames of the present values, and of the frames in the
    // file that later writes made obsolete (as this store has sent them to
    // the file; the sum is the file's size once everything is written).
    qint64 liveFileBytes() const { return m_liveBytes; }
    qint64 obsoleteFileBytes() const { return m_fileBytes - m_liveBytes; }

private:
    struct Entry {
        QByteArray buffer;   // the value lives in here (shared with the file image read at open)
        qsizetype offset = 0;
        qsizetype length = 0;
        quint64 seq = 0;     // position of the key's frame in file order
        // A large value found at open is not kept in memory: it is read again
        // from the file as opened (m_readFd) at this offset when asked for.
        qint64 fileOffset = -1;
        quint32 frameCrc = 0;  // the CRC-32 of the value's frame
        bool inFile() const { return fileOffset >= 0; }
    };
    struct Pending {
        quint64 id = 0;
        QString key;
        std::optional<Entry> previous;
        quint64 epoch = 0;
        bool madeObsolete = false;
        qint64 frameBytes = 0;
    };

    bool write(const QString& key, std::optional<QByteArray> utf8);
    void maybeCompact();
    void scheduleKick(size_t queued);
    void processReports();
    void rollback(Pending& failed, Pending* later);
    void releaseFileImage(const Entry& replaced);
    // The value's bytes with `room` spare bytes of capacity (null on a read error).
    QByteArray readValue(const Entry& e, qsizetype room) const;
    void leaveLargeValuesInFile();
    void unlock();

    QString m_mainPath;
    QString m_compactionPath;
    QString m_lockPath;
    int m_lockFd = -1;
    int m_lockTimeoutMs = 2000;
    OpenReport m_openReport;

    QHash<QString, Entry> m_entries;
    QByteArray m_fileImage;          // the file as read at open, shared by the entries
    int m_readFd = -1;               // the file as opened, for the values left in it
    qint64 m_fileImageDead = 0;      // bytes of it no entry uses any more
    quint64 m_nextSeq = 0;
    quint64 m_nextWriteId = 0;
    quint64 m_epoch = 0;             // bumped by clear()
    qint64 m_obsolete = 0;
    qint64 m_fileBytes = 0;          // what the file holds once the queued writes are in
    qint64 m_liveBytes = 0;          // frame bytes of the present values
    quint64 m_failuresSeen = 0;
    std::deque<Pending> m_pending;   // writes the writer has not reported on, oldest first (ids consecutive)
    bool m_kickQueued = false;       // a wake-up of the writer is waiting in the event queue

    std::unique_ptr<QObject> m_context;  // lives on the owner thread; receives the writer's reports
    std::shared_ptr<kv::KvWriter> m_writer;  // shared with flushAsync() only
    std::function<void(const QString&)> m_writeFailed;
};

}  // namespace nv
