#include "repositories/storage/kv_store.h"
#include "repositories/storage/kv_format.h"
#include "repositories/storage/kv_writer.h"
#include "shared/utils/logging.h"
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QtEndian>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nv {

namespace {

QString errnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// A file image is handed back to the allocator once at least this much of it
// (and at least half) is no longer used by any value.
constexpr qint64 kImageReleaseBytes = 8 << 20;

// Spare capacity behind a value read as UTF-8 (at least simdjson's padding).
constexpr qsizetype kParserRoom = 64;

// A value read at least this large leaves the file image for its own buffer.
constexpr qsizetype kAdoptBytes = 256 << 10;

// Values at least this large (the catalogue caches: tens of megabytes) stay
// in the file after open instead of in memory. Whoever reads one holds it
// while it needs it (a catalogue built from it), so it is held at most once
// and not at all once the catalogue is built from it or dropped.
constexpr qsizetype kInFileBytes = 1 << 20;

// Compaction by size: once the bytes of obsolete frames exceed the live
// frames' bytes (and this floor, which spares small stores needless rewrites)
// the file is rewritten. A store whose large values are replaced now and then
// (the catalogue cache) so stays within twice its live size plus the floor,
// and each rewrite copies no more than the obsolete bytes that paid for it.
constexpr qint64 kCompactionFloorBytes = 1 << 20;

bool makeOwnerOnlyDirectory(const QString& dir)
{
    if (QFileInfo::exists(dir))
        return QFileInfo(dir).isDir();
    if (!QDir().mkpath(dir))
        return false;
    ::chmod(QFile::encodeName(dir).constData(), 0700);
    return true;
}

void syncDirectory(const QString& dir)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool writeFully(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

bool readFully(int fd, char* data, qsizetype size)
{
    qsizetype at = 0;
    while (at < size) {
        const ssize_t n = ::pread(fd, data + at, size_t(size - at), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
    }
    return true;
}

// Keeps the bytes about to be cut off a damaged file: nothing is lost silently.
QString saveDamagedBytes(const QString& mainPath, const char* data, qsizetype size)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString path = mainPath + QStringLiteral(".damaged-") + stamp;
        if (attempt > 0)
            path += QLatin1Char('-') + QString::number(attempt);
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            break;
        const bool ok = writeFully(fd, data, size) && ::fsync(fd) == 0;
        ::close(fd);
        if (ok)
            return path;
        ::unlink(QFile::encodeName(path).constData());
        break;
    }
    qCWarning(lcStore) << "cannot keep the damaged bytes of" << mainPath << ":" << errnoText();
    return {};
}

// Frames in the file, from the length fields alone: sizes the table up front.
qsizetype countFrames(const QByteArray& image)
{
    qsizetype n = 0;
    qsizetype at = 0;
    const auto* p = reinterpret_cast<const uchar*>(image.constData());
    while (at + 4 <= image.size()) {
        const qsizetype len = qFromLittleEndian<quint32>(p + at);
        if (len < kv::kMinFrameLength)
            break;
        at += len;
        ++n;
    }
    return n;
}

}  // namespace

KvStore::KvStore()
    : m_context(std::make_unique<QObject>())
{
}

KvStore::~KvStore()
{
    close();
}

bool KvStore::open(const QString& directory, const QString& name)
{
    if (!makeOwnerOnlyDirectory(directory)) {
        qCWarning(lcStore) << "cannot create the storage directory" << directory;
        return false;
    }
    return openFile(directory + QLatin1Char('/') + name.toLower() + kFileExtension);
}

bool KvStore::openFile(const QString& path)
{
    if (m_writer)
        return false;
    m_mainPath = QFileInfo(path).absoluteFilePath();
    QString base = m_mainPath;
    if (base.endsWith(kFileExtension))
        base.chop(kFileExtension.size());
    m_compactionPath = base + kCompactionExtension;
    m_lockPath = base + kLockExtension;
    m_openReport = {};
    const QString dir = QFileInfo(m_mainPath).absolutePath();
    if (!makeOwnerOnlyDirectory(dir)) {
        qCWarning(lcStore) << "cannot create the storage directory" << dir;
        return false;
    }

    // Take the lock before touching any file, so two processes never repair
    // or compact the same store at once.
    m_lockFd = ::open(QFile::encodeName(m_lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lockFd < 0) {
        qCWarning(lcStore) << "cannot open" << m_lockPath << ":" << errnoText();
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    while (::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited.elapsed() >= m_lockTimeoutMs) {
            qCWarning(lcStore) << "store" << m_mainPath << "is in use by another process";
            unlock();
            return false;
        }
        QThread::msleep(20);
    }

    const QByteArray mainName = QFile::encodeName(m_mainPath);
    const QByteArray compactionName = QFile::encodeName(m_compactionPath);
    const bool haveMain = QFileInfo::exists(m_mainPath);
    const bool haveCompaction = QFileInfo::exists(m_compactionPath);
    if (haveMain && haveCompaction) {
        ::unlink(compactionName.constData());  // an unfinished compaction
    } else if (!haveMain && haveCompaction) {
        qCWarning(lcStore).noquote() << "Restoring compacted file." << m_mainPath;
        if (::rename(compactionName.constData(), mainName.constData()) != 0) {
            qCWarning(lcStore) << "cannot restore" << m_compactionPath << ":" << errnoText();
            unlock();
            return false;
        }
        syncDirectory(dir);
        m_openReport.restoredCompaction = true;
    }

    const int fd = ::open(mainName.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        qCWarning(lcStore) << "cannot open" << m_mainPath << ":" << errnoText();
        unlock();
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        qCWarning(lcStore) << "cannot read" << m_mainPath << ":" << errnoText();
        ::close(fd);
        unlock();
        return false;
    }
    if (!haveMain && !haveCompaction)
        syncDirectory(dir);
    if ((st.st_mode & 077) != 0)
        ::fchmod(fd, 0600);  // it holds credentials and the PIN

    const qsizetype fileSize = qsizetype(st.st_size);
    m_fileImage = QByteArray(fileSize, Qt::Uninitialized);
    if (!readFully(fd, m_fileImage.data(), fileSize)) {
        qCWarning(lcStore) << "cannot read" << m_mainPath << ":" << errnoText();
        m_fileImage.clear();
        ::close(fd);
        unlock();
        return false;
    }

    m_entries.clear();
    m_entries.reserve(countFrames(m_fileImage));
    qsizetype liveBytes = 0;
    const kv::ScanResult scan = kv::scanFrames(
        std::string_view(m_fileImage.constData(), size_t(fileSize)), [&](const kv::FrameView& f) {
            const QString key = QString::fromUtf8(f.key.data(), qsizetype(f.key.size()));
            if (f.value) {
                Entry& e = m_entries[key];
                liveBytes -= e.length;
                e.buffer = m_fileImage;
                e.offset = f.value->data() - m_fileImage.constData();
                e.length = qsizetype(f.value->size());
                e.seq = m_nextSeq++;
                std::memcpy(&e.frameCrc, m_fileImage.constData() + f.offset + f.length - 4, 4);
                liveBytes += e.length;
            } else {
                auto it = m_entries.find(key);
                if (it != m_entries.end()) {
                    liveBytes -= it->length;
                    m_entries.erase(it);
                }
            }
        });
    m_obsolete = scan.frames - m_entries.size();
    m_fileImageDead = fileSize - liveBytes;
    m_fileBytes = scan.validEnd;
    m_liveBytes = 0;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        m_liveBytes += kv::putFrameLength(it.key().toUtf8().size(), it->length);

    if (scan.damaged(fileSize)) {
        m_openReport.damaged = true;
        m_openReport.damageOffset = scan.validEnd;
        m_openReport.cutBytes = fileSize - scan.validEnd;
        m_openReport.problem = scan.problem;
        qCWarning(lcStore).noquote() << "Recovering corrupted box." << m_mainPath << "at byte" << scan.validEnd
                                     << "(" + scan.problem + ")";
        // When the very first frame is bad this keeps a copy of the whole file.
        m_openReport.sideFile = saveDamagedBytes(m_mainPath, m_fileImage.constData() + scan.validEnd,
                                                 m_openReport.cutBytes);
        if (!m_openReport.sideFile.isEmpty())
            syncDirectory(dir);
        if (::ftruncate(fd, scan.validEnd) != 0 || ::fsync(fd) != 0) {
            qCWarning(lcStore) << "cannot cut the damaged end of" << m_mainPath << ":" << errnoText();
            ::close(fd);
            m_entries.clear();
            m_fileImage.clear();
            unlock();
            return false;
        }
        m_fileImageDead += m_openReport.cutBytes;
    }
    if (m_entries.isEmpty())
        m_fileImage.clear();
    // The frames read so far never change in this file: the writer only
    // appends to it, and compaction writes another file and renames it over
    // this one. A descriptor of its own keeps this file readable then too.
    m_readFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (m_readFd >= 0)
        leaveLargeValuesInFile();

    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_APPEND);
    QObject* context = m_context.get();
    m_writer = std::make_shared<kv::KvWriter>(fd, scan.validEnd, m_mainPath, m_compactionPath, [this, context] {
        QMetaObject::invokeMethod(context, [this] { processReports(); }, Qt::QueuedConnection);
    });
    return true;
}

void KvStore::leaveLargeValuesInFile()
{
    if (m_fileImage.isNull())
        return;
    const char* image = m_fileImage.constData();
    bool any = false;
    for (Entry& e : m_entries) {
        if (e.length >= kInFileBytes && e.buffer.constData() == image) {
            e.fileOffset = e.offset;  // the image is the file from its first byte
            e.buffer = QByteArray();
            e.offset = 0;
            m_fileImageDead += e.length;
            any = true;
        }
    }
    if (!any)
        return;
    // The small values get buffers of their own, and the image goes.
    for (Entry& e : m_entries) {
        if (e.buffer.constData() == image) {
            e.buffer = QByteArray(image + e.offset, e.length);
            e.offset = 0;
        }
    }
    m_fileImage.clear();
    m_fileImageDead = 0;
}

QByteArray KvStore::readValue(const Entry& e, qsizetype room) const
{
    QByteArray out;
    if (!e.inFile()) {
        out.reserve(e.length + room);
        out.append(e.buffer.constData() + e.offset, e.length);
        return out;
    }
    out.reserve(e.length + room);
    out.resize(e.length);
    qsizetype done = 0;
    while (done < e.length) {
        const ssize_t n = ::pread(m_readFd, out.data() + done, size_t(e.length - done), off_t(e.fileOffset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            qCWarning(lcStore) << "cannot read a value of" << e.length << "bytes back from" << m_mainPath << ":"
                               << (n < 0 ? errnoText() : QStringLiteral("the file is shorter"));
            return {};
        }
        done += n;
    }
    return out;
}

void KvStore::unlock()
{
    if (m_lockFd >= 0) {
        ::close(m_lockFd);  // releases the flock
        m_lockFd = -1;
    }
}

qsizetype KvStore::valueSize(const QString& key) const
{
    auto it = m_entries.constFind(key);
    return it == m_entries.constEnd() ? 0 : it->length;
}

quint32 KvStore::valueChecksum(const QString& key) const
{
    auto it = m_entries.constFind(key);
    return it == m_entries.constEnd() ? 0 : it->frameCrc;
}

std::optional<QString> KvStore::value(const QString& key) const
{
    auto it = m_entries.constFind(key);
    if (it == m_entries.constEnd())
        return std::nullopt;
    if (it->inFile())
        return QString::fromUtf8(readValue(*it, 0));
    return QString::fromUtf8(it->buffer.constData() + it->offset, it->length);
}

QString KvStore::value(const QString& key, const QString& defaultValue) const
{
    auto it = m_entries.constFind(key);
    if (it == m_entries.constEnd())
        return defaultValue;
    if (it->inFile())
        return QString::fromUtf8(readValue(*it, 0));
    return QString::fromUtf8(it->buffer.constData() + it->offset, it->length);
}

QByteArray KvStore::valueUtf8(const QString& key) const
{
    auto it = m_entries.constFind(key);
    if (it == m_entries.constEnd())
        return {};
    if (it->inFile())
        return readValue(*it, kParserRoom);
    if (it->offset == 0 && it->length == it->buffer.size())
        return it->buffer;
    // Large values (catalogue caches) go to a JSON parser next, which wants a
    // little readable room past the end: reserving it here spares a second
    // copy of tens of megabytes.
    QByteArray out;
    out.reserve(it->length + kParserRoom);
    out.append(it->buffer.constData() + it->offset, it->length);
    return out;
}

QByteArray KvStore::shareUtf8(const QString& key)
{
    QByteArray out = valueUtf8(key);
    auto it = m_entries.find(key);
    if (it != m_entries.end() && it->inFile()) {
        // Read back from the file: the store keeps these bytes from now on,
        // shared with the caller, so every later reader gets the same ones.
        if (out.size() == it->length) {
            it->buffer = out;
            it->offset = 0;
            it->fileOffset = -1;
        }
        return out;
    }
    if (it == m_entries.end() || it->length < kAdoptBytes || it->buffer.constData() == out.constData())
        return out;
    // The copy becomes the value's own buffer, shared with the caller, and its
    // bytes in the file image are given up: a large value is then held once
    // (a catalogue built from it keeps pointing into the same bytes) instead
    // of once in the image and once in the copy.
    const Entry old = *it;
    it->buffer = out;
    it->offset = 0;
    releaseFileImage(old);
    return out;
}

bool KvStore::put(const QString& key, const QString& value)
{
    return write(key, value.toUtf8());
}

bool KvStore::putUtf8(const QString& key, QByteArray utf8)
{
    if (!kv::isValidUtf8(utf8))
        utf8 = QString::fromUtf8(utf8).toUtf8();
    return write(key, std::move(utf8));
}

bool KvStore::remove(const QString& key)
{
    return write(key, std::nullopt);
}

bool KvStore::write(const QString& key, std::optional<QByteArray> utf8)
{
    if (!m_writer) {
        qCWarning(lcStore) << "write of" << key << "to a closed store";
        return false;
    }
    const QByteArray k = key.toUtf8();
    if (k.size() > kv::kMaxKeyBytes) {
        qCWarning(lcStore) << "refusing a key of" << k.size() << "bytes (at most" << kv::kMaxKeyBytes << "):" << key.left(40);
        return false;
    }
    if (utf8 && kv::putFrameLength(k.size(), utf8->size()) > kv::kMaxFrameLength) {
        qCWarning(lcStore) << "refusing a value of" << utf8->size() << "bytes for" << key;
        return false;
    }
    auto it = m_entries.find(key);
    if (!utf8 && it == m_entries.end())
        return true;  // nothing to delete

    Pending p;
    p.id = ++m_nextWriteId;
    p.key = key;
    p.epoch = m_epoch;
    p.madeObsolete = it != m_entries.end();
    if (p.madeObsolete) {
        p.previous = *it;
        m_liveBytes -= kv::putFrameLength(k.size(), it->length);
        releaseFileImage(*it);
    }

    QByteArray frame;
    if (utf8) {
        frame.reserve(kv::putFrameLength(k.size(), utf8->size()));
        kv::appendPutFrame(frame, k, *utf8);
        m_liveBytes += frame.size();
        // The frame holds the value: memory and the writer share one buffer.
        Entry e{frame, kv::kPutOverhead - 4 + k.size(), utf8->size(), m_nextSeq++};
        std::memcpy(&e.frameCrc, frame.constData() + frame.size() - 4, 4);
        if (it != m_entries.end())
            *it = std::move(e);
        else
            m_entries.insert(key, std::move(e));
    } else {
        kv::appendDeleteFrame(frame, k);
        m_entries.erase(it);
    }
    if (p.madeObsolete)
        ++m_obsolete;
    p.frameBytes = frame.size();
    m_fileBytes += p.frameBytes;

    m_pending.push_back(std::move(p));
    scheduleKick(m_writer->append(m_nextWriteId, std::move(frame)));
    maybeCompact();
    return true;
}

void KvStore::scheduleKick(size_t queued)
{
    // The writer is woken once the owner returns to its event loop, so a
    // burst of saves is written with a few system calls; a long burst (or an
    // owner without an event loop) wakes it every few thousand frames.
    constexpr size_t kWakeEvery = 4096;
    if (queued >= kWakeEvery) {
        m_writer->kick();
        return;
    }
    if (m_kickQueued)
        return;
    m_kickQueued = true;
    QMetaObject::invokeMethod(
        m_context.get(),
        [this] {
            m_kickQueued = false;
            if (m_writer)
                m_writer->kick();
        },
        Qt::QueuedConnection);
}

void KvStore::releaseFileImage(const Entry& replaced)
{
    if (m_fileImage.isNull() || replaced.buffer.constData() != m_fileImage.constData())
        return;
    m_fileImageDead += replaced.length;
    if (m_fileImageDead < kImageReleaseBytes || m_fileImageDead * 2 < m_fileImage.size())
        return;
    // Most of the image read at open is garbage now: give the live values
    // their own buffers so the image can go.
    const char* image = m_fileImage.constData();
    for (Entry& e : m_entries) {
        if (e.buffer.constData() == image) {
            e.buffer = QByteArray(image + e.offset, e.length);
            e.offset = 0;
        }
    }
    m_fileImage.clear();
    m_fileImageDead = 0;
}

void KvStore::maybeCompact()
{
    const qint64 live = m_entries.size();
    const bool byFrames = m_obsolete > 60 && double(m_obsolete) > 0.15 * double(live);
    const qint64 obsoleteBytes = obsoleteFileBytes();
    const bool byBytes = obsoleteBytes > kCompactionFloorBytes && obsoleteBytes > m_liveBytes;
    if (!byFrames && !byBytes)
        return;
    // The live frames in file order: the order of each key's latest write.
    std::vector<const QString*> keys;
    keys.reserve(size_t(live));
    std::vector<std::pair<quint64, decltype(m_entries)::const_iterator>> order;
    order.reserve(size_t(live));
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        order.emplace_back(it->seq, it);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<kv::LiveFrame> frames;
    frames.reserve(order.size());
    for (const auto& [seq, it] : order) {
        if (it->inFile()) {
            // Read back for the copy only; it stays in the file as opened.
            QByteArray bytes = readValue(*it, 0);
            if (bytes.size() != it->length)
                return;  // not readable now: compact another time
            frames.push_back({it.key().toUtf8(), std::move(bytes), 0, it->length});
        } else {
            frames.push_back({it.key().toUtf8(), it->buffer, it->offset, it->length});
        }
    }
    m_writer->compact(std::move(frames), m_failuresSeen);
    m_obsolete = 0;
    m_fileBytes = m_liveBytes;
}

void KvStore::clear()
{
    if (!m_writer)
        return;
    m_entries.clear();
    m_fileImage.clear();
    m_fileImageDead = 0;
    m_obsolete = 0;
    m_fileBytes = 0;
    m_liveBytes = 0;
    ++m_epoch;  // failures of writes made before now no longer restore anything
    m_writer->clear();
}

QFuture<bool> KvStore::flushAsync()
{
    if (!m_writer)
        return QtFuture::makeReadyFuture(true);
    return QtConcurrent::run([writer = m_writer] { return writer->sync(); });
}

bool KvStore::flush()
{
    if (!m_writer)
        return true;
    const bool ok = m_writer->sync();
    processReports();
    return ok;
}

void KvStore::close()
{
    if (!m_writer)
        return;
    flush();
    m_writer.reset();
    unlock();
    if (m_readFd >= 0) {
        ::close(m_readFd);
        m_readFd = -1;
    }
    m_entries.clear();
    m_fileImage.clear();
    m_pending.clear();
}

void KvStore::processReports()
{
    if (!m_writer)
        return;
    const kv::KvWriter::Report report = m_writer->takeReport();
    // Failures are rare: only then index the writes still in flight by key,
    // to find the next write of a failed key in one step.
    QHash<QString, std::deque<size_t>> later;
    size_t popped = 0;
    if (!report.failed.empty()) {
        for (size_t i = 0; i < m_pending.size(); ++i)
            later[m_pending[i].key].push_back(i);
    }
    size_t nextFailure = 0;
    while (!m_pending.empty() && m_pending.front().id <= report.doneUpTo) {
        Pending& p = m_pending.front();
        if (nextFailure < report.failed.size() && report.failed[nextFailure] == p.id) {
            ++nextFailure;
            ++m_failuresSeen;
            std::deque<size_t>& same = later[p.key];
            same.pop_front();  // p itself
            rollback(p, same.empty() ? nullptr : &m_pending[same.front() - popped]);
        } else if (!later.isEmpty()) {
            auto it = later.find(p.key);
            if (it != later.end() && !it->empty())
                it->pop_front();
        }
        m_pending.pop_front();
        ++popped;
    }
}

void KvStore::rollback(Pending& failed, Pending* later)
{
    qCWarning(lcStore) << "the write of" << failed.key << "did not reach" << m_mainPath << "- undone";
    if (failed.epoch != m_epoch)
        return;  // the store was cleared after it
    m_fileBytes -= failed.frameBytes;
    if (later && later->epoch == m_epoch) {
        // A later write of the key is still in flight: memory keeps its value,
        // and should that one fail too, it falls back to what the file holds.
        // Counting: the later frame now replaces whatever the file holds.
        later->previous = failed.previous;
        if (later->madeObsolete)
            --m_obsolete;
        later->madeObsolete = failed.madeObsolete;
    } else {
        const qsizetype keyBytes = failed.key.toUtf8().size();
        if (auto current = m_entries.constFind(failed.key); current != m_entries.cend())
            m_liveBytes -= kv::putFrameLength(keyBytes, current->length);
        if (failed.previous) {
            m_liveBytes += kv::putFrameLength(keyBytes, failed.previous->length);
            Entry restored = *failed.previous;
            if (!m_fileImage.isNull() && restored.buffer.constData() == m_fileImage.constData())
                m_fileImageDead -= restored.length;
            m_entries.insert(failed.key, std::move(restored));
        } else {
            m_entries.remove(failed.key);
        }
        if (failed.madeObsolete)
            --m_obsolete;
    }
    m_obsolete = std::max<qint64>(m_obsolete, 0);
    if (m_writeFailed)
        m_writeFailed(failed.key);
}

}  // namespace nv
