/*
 * Keeps a process-wide record of when each address failed and, per engine, a try order over the
 * channel's sources. A round puts the recently failed sources last and starts at the front of that
 * order; choosing a source only emits a signal, and the caller opens it. When the watchdog reports
 * an error, the current source is marked failed and the next in the order is opened, until the
 * order runs out.
 */
#include "player/stream_failover.h"
#include "player/playback_watchdog.h"
#include "player/player_engine.h"
#include "shared/utils/logging.h"
#include <QElapsedTimer>

namespace nv {

FailedSources& FailedSources::instance()
{
    static FailedSources sources;
    return sources;
}

qint64 FailedSources::now() const
{
    if (m_clock)
        return m_clock();
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    // Offset so that a fresh clock never looks like a failure just now.
    return clock.elapsed() + kPenaltyMs + 1;
}

void FailedSources::markFailed(const QString& url)
{
    // Inserting replaces an earlier time, so a repeated failure starts the penalty again.
    m_failedAt.insert(url, now());
}

bool FailedSources::recentlyFailed(const QString& url) const
{
    const auto it = m_failedAt.constFind(url);
    // Strictly less: a failure 599,999 ms old still counts, one 600,000 ms old does not.
    return it != m_failedAt.constEnd() && now() - *it < kPenaltyMs;
}

StreamFailover* StreamFailover::of(PlayerEngine* engine)
{
    if (!engine)
        return nullptr;
    if (auto* existing = engine->findChild<StreamFailover*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    // The engine becomes the QObject parent, which lets the lookup above find this object next
    // time and deletes it with the engine.
    return new StreamFailover(engine);
}

StreamFailover::StreamFailover(PlayerEngine* engine) : QObject(engine), m_engine(engine)
{
    m_watchdog = PlaybackWatchdog::of(engine);
    connect(m_watchdog, &PlaybackWatchdog::statusChanged, this, &StreamFailover::onWatchdogStatus);
}

StreamFailover::~StreamFailover() = default;

namespace {

// Compares position by position, so the same addresses in another order count as a new list.
bool sameSources(const QList<MediaItem>& a, const QList<MediaItem>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].url != b[i].url || a[i].headers != b[i].headers || a[i].userAgent != b[i].userAgent
            || a[i].referrer != b[i].referrer)
            return false;
    return true;
}

}  // namespace

void StreamFailover::setSources(const QList<MediaItem>& sources)
{
    if (sameSources(sources, m_sources))
        return;
    m_sources = sources;
    newRound();
}

void StreamFailover::order()
{
    m_order.clear();
    QList<int> failed;
    // Both groups keep file order: with sources 0, 1, 2 and 0 failed lately, the try order is 1,
    // 2, 0 and currentNumber() starts at 2.
    for (int i = 0; i < m_sources.size(); ++i)
        (FailedSources::instance().recentlyFailed(m_sources[i].url) ? failed : m_order).append(i);
    m_order += failed;
}

void StreamFailover::newRound()
{
    order();
    m_position = 0;
    m_exhausted = false;
    emit sourceChanged();
}

int StreamFailover::currentNumber() const
{
    return m_order.isEmpty() ? 0 : m_order[m_position] + 1;
}

MediaItem StreamFailover::currentItem() const
{
    return m_order.isEmpty() ? MediaItem() : m_sources[m_order[m_position]];
}

bool StreamFailover::failOver()
{
    if (m_order.isEmpty())
        return false;
    // Marked before the end check, so the last source is remembered too. The order stays fixed
    // until the next round, so no index is tried twice.
    FailedSources::instance().markFailed(currentItem().url);
    if (m_position + 1 >= m_order.size()) {
        m_exhausted = true;
        return false;
    }
    ++m_position;
    qCInfo(lcPlayer).noquote() << "source" << currentNumber() << "of" << count() << "after a failure:"
                               << redactUrl(currentItem().url);
    emit sourceChanged();
    if (m_watchdog)
        m_watchdog->restart();
    if (m_engine)
        m_engine->openStream(currentItem());
    return true;
}

void StreamFailover::onWatchdogStatus()
{
    if (!m_watchdog || m_watchdog->status() != PlaybackWatchdog::Status::error || m_sources.size() < 2)
        return;
    // Only while this engine plays one of our sources (a movie on the same
    // engine has nothing to fail over to).
    if (!m_engine || m_engine->currentUrl() != currentItem().url || m_exhausted)
        return;
    failOver();
}

}  // namespace nv
