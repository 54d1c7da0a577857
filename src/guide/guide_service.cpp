/*
 * Runs guide imports on a worker thread and answers guide queries from its own connection.
 * refresh() starts a job or parks it in m_pending; the worker's done signal leads to finished(),
 * which reopens the database, reports the result and starts the parked job. m_running and
 * m_pending have no lock, so refresh() belongs on the owning thread; the atomic m_cancel is shared
 * with the worker.
 */
#include "guide/guide_service.h"
#include "guide/guide_worker.h"
#include "shared/utils/logging.h"
#include <QDateTime>
#include <algorithm>

namespace nv::guide {

GuideService::GuideService(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<nv::guide::ImportResult>();
    m_thread.setObjectName(QStringLiteral("guide import"));
    m_worker = new GuideWorker(m_cancel);
    m_worker->moveToThread(&m_thread);
    // The worker has no parent, which moveToThread() requires, so the end of its thread is what
    // deletes it.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &GuideWorker::done, this, &GuideService::finished, Qt::QueuedConnection);
    m_thread.start(QThread::LowPriority);
}

GuideService::~GuideService()
{
    // An import under way stops at its next piece; one waiting on a silent
    // server is ended by dropping its connection.
    *m_cancel = true;
    // The blocking call returns once the worker's own thread has dropped the client, and only then
    // is the event loop told to quit; after quit() the call might never be served.
    QMetaObject::invokeMethod(m_worker, [w = m_worker] { w->shutdown(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

bool GuideService::openDatabase(const QString& path) { return m_database.open(path); }

void GuideService::refresh(const PlaylistGuideInput& input)
{
    if (m_running) {
        // Three calls during one import leave just the third waiting.
        m_pending = input;
        return;
    }
    start(input);
}

void GuideService::start(const PlaylistGuideInput& input)
{
    GuideWorker::Job job;
    job.databasePath = m_database.path();
    job.input = input;
    job.window.now = m_clock ? m_clock() : QDateTime::currentSecsSinceEpoch();
    job.window.daysBack = m_daysBack;
    job.window.daysAhead = m_daysAhead;
    job.limitBytes = m_limit ? m_limit() : 0;
    job.timeout = m_timeout;
    m_running = true;
    emit importStarted();
    // The job holds its own copies, so a later change of window, limit or time-out affects the
    // next import, not this one.
    QMetaObject::invokeMethod(m_worker, [w = m_worker, job = std::move(job)]() mutable { w->run(std::move(job)); },
                              Qt::QueuedConnection);
}

void GuideService::finished(const ImportResult& result)
{
    m_running = false;
    m_last = result;
    // The import may have rebuilt the file: read the one that is there now.
    m_database.open(m_database.path());
    emit importFinished(result);
    if (m_pending) {
        const PlaylistGuideInput next = std::move(*m_pending);
        // Emptied before start(), so that the same input is not run again when that import ends.
        m_pending.reset();
        start(next);
    }
}

QHash<QString, NowNext> GuideService::nowAndNext(const QStringList& channelIds, qint64 at)
{
    // The offset is applied while reading, so changing it needs no new import.
    return m_database.nowAndNext(channelIds, at, m_offset);
}

std::optional<GuideProgramme> GuideService::onAir(const QString& channelId, qint64 at)
{
    return m_database.onAir(channelId, at, m_offset);
}

QList<GuideProgramme> GuideService::programmes(const QString& channelId, qint64 from, qint64 to)
{
    return m_database.programmes(channelId, from, to, m_offset);
}

QHash<QString, QList<GuideProgramme>> GuideService::programmesFor(const QStringList& channelIds, qint64 from,
                                                                qint64 to)
{
    return m_database.programmesFor(channelIds, from, to, m_offset);
}

QList<GuideProgramme> GuideService::searchTitles(const QString& text, qint64 from, qint64 to, int limit)
{
    return m_database.searchTitles(text, from, to, m_offset, limit);
}

}  // namespace nv::guide
