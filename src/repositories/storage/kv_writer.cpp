/*
 * Turns queued store operations into system calls on one file, on a thread of its own. Callers
 * push an Op under m_mutex; run() swaps the whole queue out and works on it unlocked, so queuing
 * never waits for the disk. The descriptor, m_size and m_broken are the writer's working state,
 * while the queue, the report and the sync results are shared under the mutex. m_size marks the
 * end of the last whole frame, the point a failed write is cut back to. Append results return
 * through the report and the wake callback, sync results through m_doneCv.
 */
#include "repositories/storage/kv_writer.h"
#include "repositories/storage/kv_format.h"
#include "shared/utils/logging.h"
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace nv::kv {

namespace {

// Larger batches gain nothing and would hold a second copy of many frames.
constexpr qsizetype kMaxBatchBytes = 8 << 20;

QString errnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// A rename is durable only once the directory holding the name is synced; syncing the file does
// not cover it.
void syncDirectoryOf(const QString& path)
{
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

KvWriter::KvWriter(int fd, qint64 fileSize, QString mainPath, QString compactionPath, std::function<void()> wake)
    : m_fd(fd)
    , m_size(fileSize)
    , m_mainPath(std::move(mainPath))
    , m_compactionPath(std::move(compactionPath))
    , m_wake(std::move(wake))
{
    // Started last, because run() uses the members set above. The object owns fd from here on, and
    // fileSize must be the file's real length, since rollbacks cut to it.
    m_thread = std::thread([this] { run(); });
}

KvWriter::~KvWriter()
{
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex, so the writer cannot miss it between testing its wait condition and
        // going to sleep.
        m_stop = true;
    }
    m_cv.notify_all();
    m_thread.join();
    ::close(m_fd);
}

// Ids must rise from call to call, because the report covers them with a single doneUpTo. The
// returned count includes queued operations of other kinds, but not work the writer has already
// taken.
size_t KvWriter::append(quint64 id, QByteArray frame)
{
    std::lock_guard lock(m_mutex);
    Op op;
    op.kind = Op::Append;
    op.id = id;
    op.frame = std::move(frame);
    m_queue.push_back(std::move(op));
    return m_queue.size();
}

void KvWriter::kick()
{
    m_cv.notify_one();
}

void KvWriter::compact(std::vector<LiveFrame> live, quint64 failuresSeen)
{
    {
        std::lock_guard lock(m_mutex);
        Op op;
        op.kind = Op::Compact;
        op.live = std::move(live);
        op.failuresSeen = failuresSeen;
        m_queue.push_back(std::move(op));
    }
    m_cv.notify_one();
}

void KvWriter::clear()
{
    {
        std::lock_guard lock(m_mutex);
        Op op;
        op.kind = Op::Clear;
        m_queue.push_back(std::move(op));
    }
    m_cv.notify_one();
}

bool KvWriter::sync()
{
    std::unique_lock lock(m_mutex);
    Op op;
    op.kind = Op::Sync;
    // Numbered under the same lock that queues it, so tickets complete in rising order and the
    // wait can test with >=. Calling this from the wake callback would deadlock: the writer would
    // wait for itself.
    op.id = ++m_syncQueued;
    const quint64 ticket = op.id;
    m_queue.push_back(std::move(op));
    m_cv.notify_one();
    m_doneCv.wait(lock, [&] { return m_syncDone >= ticket; });
    return m_lastSyncOk;
}

KvWriter::Report KvWriter::takeReport()
{
    std::lock_guard lock(m_mutex);
    Report r = m_report;
    // Only the list of failures starts afresh; doneUpTo and failuresTotal carry on, as compact()
    // needs the running total.
    m_report.failed.clear();
    m_reportPending = false;
    return r;
}

void KvWriter::run()
{
    std::deque<Op> work;
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            m_cv.wait(lock, [&] { return m_stop || !m_queue.empty(); });
            if (m_queue.empty())
                return;  // stopping, and everything is written
            work.swap(m_queue);
        }
        // Points into `work`, which stays unchanged until every append has been processed.
        std::vector<Op*> appends;
        for (Op& op : work) {
            if (op.kind == Op::Append) {
                appends.push_back(&op);
                continue;
            }
            // Writes the appends collected so far before any other operation, which keeps the
            // queue's order: a sync covers the frames queued ahead of it.
            processAppends(appends);
            switch (op.kind) {
            case Op::Compact: doCompact(op); break;
            case Op::Clear: doClear(); break;
            case Op::Sync: doSync(op.id); break;
            case Op::Append: break;
            }
        }
        processAppends(appends);
        work.clear();
    }
}

void KvWriter::processAppends(std::vector<Op*>& appends)
{
    if (appends.empty())
        return;
    std::vector<quint64> failed;
    auto writeOne = [&](Op* op) {
        const qint64 oldEnd = m_size;
        if (!m_broken && writeAll(op->frame.constData(), op->frame.size())) {
            m_size += op->frame.size();
            return;
        }
        if (!m_broken)
            rollbackTo(oldEnd);
        failed.push_back(op->id);
    };

    size_t i = 0;
    QByteArray batch;
    while (i < appends.size()) {
        // Coalesce a run of frames into one write; a single frame goes as is.
        size_t j = i;
        qsizetype bytes = 0;
        // The first frame is always taken, even above the limit, or the loop would not advance.
        // Frames of 5, 2 and 3 MiB give one write of 7 MiB and then the last frame alone, as 10
        // would exceed 8.
        while (j < appends.size() && (j == i || bytes + appends[j]->frame.size() <= kMaxBatchBytes)) {
            bytes += appends[j]->frame.size();
            ++j;
        }
        if (j - i == 1) {
            writeOne(appends[i]);
        } else {
            batch.clear();
            batch.reserve(bytes);
            for (size_t k = i; k < j; ++k)
                batch.append(appends[k]->frame);
            const qint64 oldEnd = m_size;
            if (!m_broken && writeAll(batch.constData(), batch.size())) {
                m_size += batch.size();
            } else if (!m_broken && rollbackTo(oldEnd)) {
                // Find out which frames fail on their own (a full disk may
                // still take the small ones).
                for (size_t k = i; k < j; ++k)
                    writeOne(appends[k]);
            } else {
                // The file already refuses appends or could not be cut back, so the whole run is
                // reported failed without another write.
                for (size_t k = i; k < j; ++k)
                    failed.push_back(appends[k]->id);
            }
        }
        i = j;
    }
    const quint64 last = appends.back()->id;
    appends.clear();

    bool wake = false;
    {
        std::lock_guard lock(m_mutex);
        m_report.doneUpTo = last;
        m_report.failuresTotal += failed.size();
        m_report.failed.insert(m_report.failed.end(), failed.begin(), failed.end());
        if (!failed.empty())
            m_errorSinceSync = true;
        // One wake per report not yet taken: later batches are merged into the pending one. The
        // call below is made without the lock, so a callback may call takeReport() directly.
        wake = !m_reportPending;
        m_reportPending = true;
    }
    if (wake && m_wake)
        m_wake();
}

// A write may take only part of the data: if 60 of 100 bytes go out, the loop continues with the
// other 40. On false some bytes may already be in the file, and m_size is left for the caller to
// roll back to.
bool KvWriter::writeAll(const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            qCWarning(lcStore) << "write to" << m_mainPath << "failed:" << errnoText();
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

bool KvWriter::rollbackTo(qint64 end)
{
    // Part of the frame may have reached the file; cut it so that later frames
    // follow the last whole one.
    if (::ftruncate(m_fd, end) == 0)
        return true;
    qCWarning(lcStore) << "cannot cut" << m_mainPath << "back to" << end << "bytes:" << errnoText()
                       << "- refusing further writes until it is reopened";
    // Only doClear() resets this. Until then appends fail without a write, compactions are skipped
    // and sync() returns false.
    m_broken = true;
    return false;
}

void KvWriter::doCompact(Op& op)
{
    {
        std::lock_guard lock(m_mutex);
        // If the owner had seen 2 failures and a third happened before this operation's turn, 3 !=
        // 2 and the old file stays.
        if (m_report.failuresTotal != op.failuresSeen || m_broken)
            return;
    }
    const QByteArray path = QFile::encodeName(m_compactionPath);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        qCWarning(lcStore) << "cannot create" << m_compactionPath << ":" << errnoText();
        return;
    }
    bool ok = true;
    qint64 size = 0;
    QByteArray chunk;
    auto flushChunk = [&] {
        qsizetype at = 0;
        while (ok && at < chunk.size()) {
            const ssize_t n = ::write(fd, chunk.constData() + at, size_t(chunk.size() - at));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                qCWarning(lcStore) << "compaction of" << m_mainPath << "failed:" << errnoText();
                ok = false;
                break;
            }
            at += n;
        }
        size += chunk.size();
        chunk.clear();
    };
    for (const LiveFrame& f : op.live) {
        appendPutFrame(chunk, f.key, QByteArrayView(f.buffer.constData() + f.offset, f.length));
        // Bounds the second copy of the data to about 1 MiB plus one frame.
        if (chunk.size() >= (1 << 20))
            flushChunk();
        if (!ok)
            break;
    }
    if (ok)
        flushChunk();
    // Drops the references to the store's buffers before the slow sync; the Op itself lives until
    // the whole batch is done.
    op.live.clear();
    // The new file must be whole on disk before it takes the old one's name,
    // so that a crash leaves either the old or the new file.
    if (ok && ::fsync(fd) != 0) {
        qCWarning(lcStore) << "cannot sync" << m_compactionPath << ":" << errnoText();
        ok = false;
    }
    if (ok && ::rename(path.constData(), QFile::encodeName(m_mainPath).constData()) != 0) {
        qCWarning(lcStore) << "cannot replace" << m_mainPath << ":" << errnoText();
        ok = false;
    }
    // Every failure ends here with the main file still in place and m_fd still valid, so appends
    // simply go on there.
    if (!ok) {
        ::close(fd);
        ::unlink(path.constData());
        return;
    }
    // The new descriptor then gets O_APPEND, so that writes land at the current end even after a
    // truncation, which does not move the file offset.
    syncDirectoryOf(m_mainPath);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_APPEND);
    ::close(m_fd);
    m_fd = fd;
    m_size = size;
}

void KvWriter::doClear()
{
    if (::ftruncate(m_fd, 0) != 0 || ::fsync(m_fd) != 0) {
        qCWarning(lcStore) << "cannot clear" << m_mainPath << ":" << errnoText();
        std::lock_guard lock(m_mutex);
        // clear() returns no result, so the next sync() is what reports this.
        m_errorSinceSync = true;
        return;
    }
    m_size = 0;
    // An empty file holds no partial frame, so appends may resume.
    m_broken = false;
}

void KvWriter::doSync(quint64 ticket)
{
    bool ok = ::fdatasync(m_fd) == 0;
    if (!ok)
        qCWarning(lcStore) << "cannot sync" << m_mainPath << ":" << errnoText();
    {
        std::lock_guard lock(m_mutex);
        // A successful disk sync is not enough: an append that failed earlier is missing from the
        // file, and the caller must hear of it once.
        m_lastSyncOk = ok && !m_errorSinceSync && !m_broken;
        m_errorSinceSync = false;
        m_syncDone = ticket;
    }
    m_doneCv.notify_all();
}

}  // namespace nv::kv
