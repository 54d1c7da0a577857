#pragma once
#include "repositories/reminders/reminder.h"
#include "shared/utils/ticker.h"
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

namespace nv {

class StorageRepository;

// The active playlist's programme reminders. They are kept in the
// playlist's data store, so they survive a restart and each playlist has
// its own; one whose programme has begun by the time they are read (the
// player was closed then) is dropped.
//
// A minute before a programme starts, `due` fires once for it and the
// reminder is gone. The time comes from an injectable clock and the wait
// from a Ticker, so that tests need not wait; the program's ticker wakes at
// least once a minute, which also catches clock changes and a suspend (a
// wake-up after the start still fires while the programme is on). While
// nothing listens to `due` (the splash screen is up), due reminders wait
// for the first listener's check().
//
// Follows the data store by itself: every call reads the reminders of the
// data store that is current, and reload() says so to listeners after a
// playlist was chosen. UI thread only; the storage outlives the service.
class ReminderService : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<qint64()>;  // UTC seconds
    // How long before the start `due` fires.
    static constexpr qint64 LEAD_SECONDS = 60;
    // Data store key: a JSON array of {"channel", "name", "title", "start", "stop"}.
    static inline const QString STORE_KEY = QStringLiteral("reminders");

    explicit ReminderService(StorageRepository& storage, QObject* parent = nullptr);
    ~ReminderService() override;

    // Sets the reminder, or removes it when the programme (channel and
    // start) has one. A programme that has begun gets none. True when the
    // programme has a reminder afterwards.
    bool toggle(const Reminder& reminder);
    bool has(const QString& channelId, qint64 startUtc) const;
    // Earliest start first.
    QList<Reminder> all() const;

    // Re-reads the current data store's reminders (a playlist was chosen)
    // and announces `changed`.
    void reload();

    // Tests and tools: the clock and the ticker that wakes the service (the
    // service takes the ticker; the program's is a timer).
    void setClock(Clock clock);
    void setTicker(Ticker* ticker);
    Ticker* ticker() const { return m_ticker; }
    // Fires what is due now and sets the next wake-up (what the ticker runs).
    void check();

signals:
    // The set of reminders changed (set, removed, fired, another playlist).
    void changed();
    void due(const nv::Reminder& reminder);

private:
    qint64 now() const;
    // Reads the current data store's list when another store became current.
    void sync() const;
    void read() const;
    void save();
    void schedule() const;

    StorageRepository& m_storage;
    Clock m_clock;
    QPointer<Ticker> m_ticker;
    mutable QString m_storeName;
    mutable QList<Reminder> m_reminders;  // earliest start first
};

}  // namespace nv
