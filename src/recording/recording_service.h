#pragma once
#include "recording/recording_scheduler.h"
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace nv {

class SettingsRepository;
class StorageRepository;
namespace guide {
class GuideService;
}

// The application's recordings: one RecordingScheduler over the schedules
// of the playlist whose data store is open, made again when another
// playlist is selected (the recordings of the one before finish their
// files). The guide and the settings it reads are the application's.
//
// Every call made while no data store is open does nothing. The store is
// looked at every two seconds and before each call.
//
// UI thread only; owns the scheduler.
class RecordingService : public QObject {
    Q_OBJECT
public:
    RecordingService(StorageRepository& storage, SettingsRepository* settings, guide::GuideService* guide,
                     QObject* parent = nullptr);
    ~RecordingService() override;

    // The scheduler of the open playlist; null while none is open.
    RecordingScheduler* scheduler();

    // What the catalogue knows of a channel: its name and how to reach it.
    struct Channel {
        QString name;
        RecordingSource source;
    };
    using ChannelResolver = std::function<std::optional<Channel>(const QString& channelId)>;
    void setChannelResolver(ChannelResolver resolver) { m_resolve = std::move(resolver); }

    // Records a programme of the guide, the channel's name and stream taken
    // from the catalogue (the guide grid calls it). Refused (empty id) for a
    // channel the catalogue does not have.
    RecordingScheduler::Scheduled scheduleProgramme(const QString& channelId, const QString& title, qint64 start,
                                                    qint64 stop);
    // The same with the channel given.
    RecordingScheduler::Scheduled scheduleProgramme(const QString& channelId, const QString& channelName,
                                                    const RecordingSource& source, const QString& title,
                                                    qint64 start, qint64 stop);
    QString recordNow(const QString& channelId, const QString& channelName, const RecordingSource& source,
                      const QString& title, qint64 stop = 0);
    void stopRecording(const QString& id);
    // The running recording of a channel, if any.
    QString activeRecordingOf(const QString& channelId);

signals:
    void schedulerChanged();
    void schedulesChanged();
    void notice(const nv::RecordingScheduler::Notice& notice);

private:
    void follow();

    StorageRepository& m_storage;
    QPointer<SettingsRepository> m_settings;
    QPointer<guide::GuideService> m_guide;
    std::unique_ptr<RecordingScheduler> m_scheduler;
    QString m_storeName;
    std::unique_ptr<Ticker> m_ticker;
    ChannelResolver m_resolve;
    bool m_quitting = false;
};

}  // namespace nv
