/*
 * Keeps the programme reminders of the open data store in memory, sorted by start, and emits due
 * when one comes within LEAD_SECONDS of its start. Public calls go through sync, which reloads the
 * list when another store has been opened. Changes are written back as JSON, and schedule then
 * sets the ticker for the first entry; each tick runs check, which removes what is due or over and
 * sets the ticker again.
 */
#include "repositories/reminders/reminder_service.h"
#include "repositories/storage/storage_repository.h"
#include "shared/utils/logging.h"
#include "shared/utils/ticker.h"
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <algorithm>

namespace nv {

namespace {

// The program's ticker wakes at least this often, so that a changed clock
// or a suspended machine delays a reminder by at most this long.
constexpr qint64 kLongestWaitMs = 60 * 1000;

// Keys of the stored JSON, used for both reading and writing. Under a renamed kChannel or kStart,
// parseReminders would skip every reminder already saved.
const QString kChannel = QStringLiteral("channel");
const QString kName = QStringLiteral("name");
const QString kTitle = QStringLiteral("title");
const QString kStart = QStringLiteral("start");
const QString kStop = QStringLiteral("stop");

QList<Reminder> parseReminders(const QByteArray& json)
{
    QList<Reminder> out;
    if (json.isEmpty())
        return out;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (!doc.isArray()) {
        qCWarning(lcStore) << "unreadable reminders, starting with none:" << error.errorString();
        return out;
    }
    for (const QJsonValue& v : doc.array()) {
        const QJsonObject o = v.toObject();
        // A missing or non-numeric time reads as -1: as a start it drops the entry below, as a
        // stop it is raised to the start.
        Reminder r{o.value(kChannel).toString(), o.value(kName).toString(), o.value(kTitle).toString(),
                   qint64(o.value(kStart).toDouble(-1)), qint64(o.value(kStop).toDouble(-1))};
        if (r.channelId.isEmpty() || r.startUtc <= 0)
            continue;
        if (r.stopUtc < r.startUtc)
            r.stopUtc = r.startUtc;
        // A channel and start time may occur once; of duplicates the first is kept.
        if (std::none_of(out.cbegin(), out.cend(), [&](const Reminder& x) { return x.sameProgramme(r.channelId, r.startUtc); }))
            out.append(r);
    }
    return out;
}

QByteArray remindersJson(const QList<Reminder>& reminders)
{
    QJsonArray array;
    for (const Reminder& r : reminders) {
        array.append(QJsonObject{{kChannel, r.channelId},
                                 {kName, r.channelName},
                                 {kTitle, r.title},
                                 {kStart, double(r.startUtc)},
                                 {kStop, double(r.stopUtc)}});
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// schedule looks only at the first entry, so the list must be sorted again after each insertion.
// Equal starts keep the order in which they were added.
void sortByStart(QList<Reminder>& list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const Reminder& a, const Reminder& b) { return a.startUtc < b.startUtc; });
}

}  // namespace

ReminderService::ReminderService(StorageRepository& storage, QObject* parent)
    : QObject(parent), m_storage(storage)
{
    setTicker(new TimerTicker);
}

ReminderService::~ReminderService() = default;

void ReminderService::setClock(Clock clock)
{
    m_clock = std::move(clock);
    // The running wait was computed from the old clock.
    schedule();
}

// Takes ownership: the previous ticker is deleted and the new one becomes a child of this service.
// With a null ticker nothing wakes the service, and check runs only when called.
void ReminderService::setTicker(Ticker* ticker)
{
    if (m_ticker)
        delete m_ticker.data();
    m_ticker = ticker;
    if (!ticker)
        return;
    ticker->setParent(this);
    connect(ticker, &Ticker::fired, this, &ReminderService::check);
    schedule();
}

qint64 ReminderService::now() const
{
    return m_clock ? m_clock() : QDateTime::currentSecsSinceEpoch();
}

void ReminderService::sync() const
{
    if (m_storage.currentDataStoreName() != m_storeName)
        read();
}

// Replaces the list with the open store's content, or with nothing when no store is open. The
// store name is recorded first, so that sync does not read again until the name changes.
void ReminderService::read() const
{
    m_storeName = m_storage.currentDataStoreName();
    m_reminders.clear();
    if (m_storage.dataStore())
        m_reminders = parseReminders(m_storage.getStringDataUtf8(STORE_KEY));
    // Those whose programme began while nobody was there to be reminded.
    const qint64 t = now();
    const qsizetype before = m_reminders.size();
    // A start equal to the current second counts as begun. The store is rewritten below only if
    // this dropped something.
    m_reminders.removeIf([t](const Reminder& r) { return r.startUtc <= t; });
    sortByStart(m_reminders);
    if (m_reminders.size() != before && m_storage.dataStore())
        m_storage.saveStringDataUtf8(STORE_KEY, remindersJson(m_reminders));
    schedule();
}

void ReminderService::save()
{
    if (m_storage.dataStore())
        m_storage.saveStringDataUtf8(STORE_KEY, remindersJson(m_reminders));
}

// Removes a matching reminder, whatever its times, or adds a new one if it names a channel, starts
// in the future and a store is open. Returns whether the reminder is set afterwards, which is
// false for an added one that check has already fired.
bool ReminderService::toggle(const Reminder& reminder)
{
    sync();
    const auto it = std::find_if(m_reminders.begin(), m_reminders.end(), [&](const Reminder& r) {
        return r.sameProgramme(reminder.channelId, reminder.startUtc);
    });
    if (it != m_reminders.end()) {
        m_reminders.erase(it);
    } else {
        if (reminder.channelId.isEmpty() || reminder.startUtc <= now() || !m_storage.dataStore())
            return false;
        Reminder added = reminder;
        added.stopUtc = std::max(added.stopUtc, added.startUtc);
        m_reminders.append(added);
        sortByStart(m_reminders);
    }
    save();
    schedule();
    emit changed();
    // A programme that starts within the minute is due at once.
    check();
    return has(reminder.channelId, reminder.startUtc);
}

bool ReminderService::has(const QString& channelId, qint64 startUtc) const
{
    sync();
    return std::any_of(m_reminders.cbegin(), m_reminders.cend(),
                       [&](const Reminder& r) { return r.sameProgramme(channelId, startUtc); });
}

QList<Reminder> ReminderService::all() const
{
    sync();
    return m_reminders;
}

// Reads even when the store name is unchanged, for content replaced under the same name; changed
// is emitted only if the list differs.
void ReminderService::reload()
{
    const QList<Reminder> before = m_reminders;
    read();
    if (m_reminders != before)
        emit changed();
    check();
}

void ReminderService::check()
{
    sync();
    const qint64 t = now();
    // Until something can tell the user (the home screen, while the splash
    // screen loads the catalogue), due reminders wait; over ones still go.
    const bool heard = isSignalConnected(QMetaMethod::fromSignal(&ReminderService::due));
    QList<Reminder> fired;
    bool removed = false;
    bool holding = false;
    for (auto it = m_reminders.begin(); it != m_reminders.end();) {
        if (t < it->startUtc - LEAD_SECONDS) {
            ++it;
            continue;
        }
        // Late (a suspended machine) but still on: still worth the offer.
        const bool onStill = t < std::max(it->stopUtc, it->startUtc + 1);
        if (onStill && !heard) {
            holding = true;
            ++it;
            continue;
        }
        if (onStill)
            fired.append(*it);
        it = m_reminders.erase(it);
        removed = true;
    }
    if (removed) {
        save();
        emit changed();
    }
    // A held reminder is already due, so schedule would compute a wait of 0 and the ticker would
    // fire again and again; a full minute is waited instead.
    if (holding && m_ticker)
        m_ticker->start(int(kLongestWaitMs), false);
    else
        schedule();
    // Emitted last, from a separate list: the reminders are already removed, saved and
    // rescheduled, so a receiver may call toggle or reload without disturbing the loop or firing
    // one twice.
    for (const Reminder& r : fired)
        emit due(r);
}

void ReminderService::schedule() const
{
    if (!m_ticker)
        return;
    if (m_reminders.isEmpty()) {
        m_ticker->stop();
        return;
    }
    // Milliseconds until the first reminder is due, limited to 0 to 60000: 25 s ahead gives 25000,
    // 200 s ahead gives 60000 and a further round, an overdue one gives 0.
    const qint64 wait = (m_reminders.constFirst().startUtc - LEAD_SECONDS - now()) * 1000;
    m_ticker->start(int(std::clamp<qint64>(wait, 0, kLongestWaitMs)), false);
}

}  // namespace nv
