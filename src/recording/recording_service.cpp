/*
 * Keeps one scheduler for whichever data store is open and passes the recording calls on to it.
 * Everything turns on follow(), which compares the open store's name with the one last seen and
 * replaces the scheduler when they differ. The scheduler's signals are relayed, so listeners stay
 * connected to this object across such a change. Once the application is about to quit, the
 * scheduler is dropped for good and the calls return empty results.
 */
#include "recording/recording_service.h"
#include "guide/guide_service.h"
#include "repositories/settings/settings_repository.h"
#include "repositories/storage/storage_repository.h"
#include "shared/utils/ticker.h"
#include <QCoreApplication>

namespace nv {

RecordingService::RecordingService(StorageRepository& storage, SettingsRepository* settings,
                                   guide::GuideService* guide, QObject* parent)
    : QObject(parent), m_storage(storage), m_settings(settings), m_guide(guide)
{
    m_ticker = std::make_unique<TimerTicker>();
    connect(m_ticker.get(), &Ticker::fired, this, &RecordingService::follow);
    m_ticker->start(2000, true);
    // The recordings finish their files and their entries are saved before
    // the stores write their last changes at quit.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        // The flag comes first: with it set, follow() returns early, so a late call cannot build a
        // new scheduler during the quit.
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            m_quitting = true;
            m_ticker->stop();
            m_scheduler.reset();
        });
    }
    follow();
}

// Defined here because the header only declares Ticker, and unique_ptr needs the full type to
// delete it.
RecordingService::~RecordingService() = default;

void RecordingService::follow()
{
    if (m_quitting)
        return;
    const QString name = m_storage.hasDataStore() ? m_storage.currentDataStoreName() : QString();
    // Nothing to do if the name is unchanged and its scheduler exists, or if no store was open and
    // none is now.
    if (name == m_storeName && (m_scheduler || name.isEmpty()))
        return;
    m_scheduler.reset();
    m_storeName = name;
    if (!name.isEmpty()) {
        m_scheduler = std::make_unique<RecordingScheduler>(RecordingScheduleStore(m_storage));
        if (m_settings) {
            // The lambda holds a QPointer, so settings destroyed before the scheduler give the
            // default policy, not a dangling read.
            QPointer<SettingsRepository> settings = m_settings;
            m_scheduler->setPolicy([settings] {
                return settings ? RecordingPolicy::fromSettings(*settings) : RecordingPolicy{};
            });
        }
        if (m_guide) {
            QPointer<guide::GuideService> guide = m_guide;
            m_scheduler->setGuide([guide](const QString& channel, qint64 from, qint64 to) {
                return guide ? guide->programmes(channel, from, to) : QList<guide::GuideProgramme>();
            });
        }
        // Connected before start(), which looks at the schedules at once and may already have
        // something to report.
        connect(m_scheduler.get(), &RecordingScheduler::schedulesChanged, this, &RecordingService::schedulesChanged);
        connect(m_scheduler.get(), &RecordingScheduler::notice, this, &RecordingService::notice);
        m_scheduler->start();
    }
    emit schedulerChanged();
    emit schedulesChanged();
}

// The pointer is good only until the store changes; ask again rather than keep it.
RecordingScheduler* RecordingService::scheduler()
{
    follow();
    return m_scheduler.get();
}

RecordingScheduler::Scheduled RecordingService::scheduleProgramme(const QString& channelId, const QString& channelName,
                                                                  const RecordingSource& source, const QString& title,
                                                                  qint64 start, qint64 stop)
{
    RecordingScheduler* s = scheduler();
    return s ? s->scheduleProgramme(channelId, channelName, source, title, start, stop) : RecordingScheduler::Scheduled{};
}

RecordingScheduler::Scheduled RecordingService::scheduleProgramme(const QString& channelId, const QString& title,
                                                                  qint64 start, qint64 stop)
{
    const std::optional<Channel> channel = m_resolve ? m_resolve(channelId) : std::nullopt;
    if (!channel || channel->source.url.isEmpty())
        return {};
    return scheduleProgramme(channelId, channel->name, channel->source, title, start, stop);
}

QString RecordingService::recordNow(const QString& channelId, const QString& channelName,
                                    const RecordingSource& source, const QString& title, qint64 stop)
{
    RecordingScheduler* s = scheduler();
    return s ? s->recordNow(channelId, channelName, source, title, stop) : QString();
}

void RecordingService::stopRecording(const QString& id)
{
    if (RecordingScheduler* s = scheduler())
        s->stopRecording(id);
}

QString RecordingService::activeRecordingOf(const QString& channelId)
{
    RecordingScheduler* s = scheduler();
    if (!s)
        return {};
    // An entry alone is not enough: it must have a recorder, which waiting and finished ones lack.
    for (const RecordingSchedule& r : s->schedules())
        if (r.channelId == channelId && s->recorder(r.id))
            return r.id;
    return {};
}

}  // namespace nv
