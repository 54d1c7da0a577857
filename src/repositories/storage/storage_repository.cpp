/*
 * Opens one store for the application and one for the selected playlist, and forwards reads and
 * saves to them. Both are obtained through openStore(), which keeps one slot per lower-cased name
 * in m_stores and lets callers share an opening that is still running. initDataStroage() makes its
 * store current unless a newer selection came in during the wait. The playlist accessors reach the
 * current store through data(); while there is none they log a warning, reads give an empty result
 * and saves are dropped.
 */
#include "repositories/storage/storage_repository.h"
#include "repositories/storage/kv_store.h"
#include "shared/config/app_values.h"
#include "shared/utils/logging.h"
#include <QCoreApplication>
#include <QCoroFuture>
#include <QCryptographicHash>
#include <QtConcurrent/QtConcurrentRun>

namespace nv {

namespace {

const QString kBoxPrefix = QStringLiteral("oru-");
// Leaves room for the extensions and the damaged-copy suffix within 255 bytes.
constexpr qsizetype kMaxStoreName = 200;

// Judges single UTF-8 bytes, not characters: the bytes of a non-ASCII letter lie outside all these
// ranges, so "é" fails and setBoxName() writes it as "%C3%A9".
bool isPlainIdByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// The returned texts are the keys under which lists are already stored, so changing a spelling,
// "episods" included, would leave saved lists unread. An empty key means the type has no such
// list, and callers test for that before they touch the store.
QString watchedKey(ContentsType type)
{
    switch (type) {
    case ContentsType::movie: return QStringLiteral("watched-movies");
    case ContentsType::episod: return QStringLiteral("watched-episods");
    case ContentsType::series: return QStringLiteral("watched-series");
    case ContentsType::channel: return QStringLiteral("watched-channels");
    default: return {};
    }
}

QString favoriteKey(ContentsType type)
{
    switch (type) {
    case ContentsType::movie: return QStringLiteral("favorite-movies");
    case ContentsType::episod: return QStringLiteral("favorite-episods");
    case ContentsType::series: return QStringLiteral("favorite-series");
    case ContentsType::channel: return QStringLiteral("favorite-channels");
    default: return {};
    }
}

QString lockedKey(ContentsType type)
{
    switch (type) {
    case ContentsType::movie: return QStringLiteral("locked-movies");
    case ContentsType::series: return QStringLiteral("locked-series");
    case ContentsType::channel: return QStringLiteral("locked-channels");
    default: return {};  // episodes have no categories of their own
    }
}

}  // namespace

// m_context is the receiver of the connection, so the connection ends when the repository is
// destroyed and the captured `this` is not used afterwards. Without an application object nothing
// is connected, and flush() has to be called by hand.
StorageRepository::StorageRepository()
    : m_context(std::make_unique<QObject>())
{
    // Pending writes must be on disk before the process ends, also when it
    // ends through a termination signal (which quits the event loop).
    if (auto* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, m_context.get(), [this] { flush(); });
}

StorageRepository::~StorageRepository() = default;

QString StorageRepository::setBoxName(const QString& playlistId)
{
    const QByteArray utf8 = playlistId.toUtf8();
    QString name = kBoxPrefix;
    if (std::all_of(utf8.cbegin(), utf8.cend(), isPlainIdByte)) {
        name += playlistId;
    } else {
        // Every byte outside the plain set becomes %XX ("." and "~" too), and
        // "%" never occurs in a plain id, so encoded names cannot meet plain ones.
        name += QString::fromLatin1(utf8.toPercentEncoding(QByteArray(), QByteArrayLiteral(".~")));
    }
    // The name is pure ASCII here, so size() is also its length in bytes. A plain id of 196
    // characters gives 200 and is kept; one of 197 gives 201 and is replaced by "oru-~" plus 64
    // hex digits, 69 in all. Hashing the lower-cased name matches the lower-cased slot key in
    // openStore().
    if (name.size() > kMaxStoreName) {
        const QByteArray digest =
            QCryptographicHash::hash(name.toLower().toUtf8(), QCryptographicHash::Sha256).toHex();
        name = kBoxPrefix + QLatin1Char('~') + QString::fromLatin1(digest);
    }
    return name;
}

QCoro::Task<std::shared_ptr<KvStore>> StorageRepository::openStore(const QString& name)
{
    const QString fileName = name.toLower();
    if (auto it = m_stores.constFind(fileName); it != m_stores.constEnd()) {
        // A copy, not a reference: m_stores may change while this coroutine is suspended, which
        // would invalidate the iterator. The copy also keeps the store alive. If the opening has
        // already finished, the wait just yields its result.
        const OpenStore slot = *it;
        const bool ok = co_await slot.opening;
        co_return ok ? slot.store : std::shared_ptr<KvStore>();
    }
    const QString dir = appValues().storagePath;
    // Returns before a slot is made, so a later call can still succeed once the directory is set.
    if (dir.isEmpty()) {
        qCWarning(lcStore) << "no storage directory set; cannot open" << name;
        co_return std::shared_ptr<KvStore>();
    }
    auto store = std::make_shared<KvStore>();
    // Reading a large store takes a while: keep the UI thread free meanwhile.
    QFuture<bool> opening = QtConcurrent::run([store, dir, name] { return store->open(dir, name); });
    // Inserted before the wait, so that a second request for the same name finds this slot and
    // awaits the same future instead of opening the file twice.
    m_stores.insert(fileName, OpenStore{store, opening});
    const bool ok = co_await opening;
    if (!ok) {
        // Looked up again because the table may have changed during the wait. Comparing the store
        // pointer makes sure only this attempt's slot is removed; with it gone, the next request
        // tries afresh.
        auto it = m_stores.find(fileName);
        if (it != m_stores.end() && it->store == store)
            m_stores.erase(it);
        co_return std::shared_ptr<KvStore>();
    }
    co_return store;
}

QCoro::Task<bool> StorageRepository::initCoreStorage()
{
    if (m_core)
        co_return true;
    auto store = co_await openStore(CORE_BOX);
    if (!store) {
        qCWarning(lcStore) << "the core store could not be opened";
        co_return false;
    }
    m_core = std::move(store);
    co_return true;
}

QCoro::Task<bool> StorageRepository::initDataStroage(const QString& playlistId)
{
    // Counted before the first wait, so dataStoreGeneration() changes as soon as a playlist is
    // asked for. If A takes number 1 and B takes 2 while A is still opening, A resumes, finds 2
    // and leaves m_data to B. A's result still tells whether its own store opened.
    const quint64 request = ++m_dataRequest;
    const QString name = setBoxName(playlistId);
    auto store = co_await openStore(name);
    if (request != m_dataRequest)
        co_return bool(store);  // a later selection has taken over meanwhile
    if (!store) {
        qCWarning(lcStore) << "the data store" << name << "could not be opened";
        // The previous playlist's store must not stay current after a failed selection, or reads
        // and saves meant for the new playlist would go to the old one.
        m_data.reset();
        m_dataName.clear();
        co_return false;
    }
    m_data = std::move(store);
    m_dataName = name;
    co_return true;
}

QCoro::Task<bool> StorageRepository::closeDataStorage(const QString& playlistId)
{
    const QString name = setBoxName(playlistId);
    const std::shared_ptr<KvStore> store = co_await openStore(name);
    if (!store) {
        qCWarning(lcStore) << "the data store" << name << "could not be opened to close it";
        co_return false;
    }
    store->close();
    // Forget it, so that a later open reads the file again.
    auto it = m_stores.find(name.toLower());
    // The slot may have been replaced during the wait, so only the one holding the store just
    // closed is removed. m_data is left alone and, if it points to this store, keeps the closed
    // object alive.
    if (it != m_stores.end() && it->store == store)
        m_stores.erase(it);
    co_return true;
}

QString StorageRepository::getCoreData(const QString& key, const QString& defaultValue) const
{
    return m_core ? m_core->value(key, defaultValue) : defaultValue;
}

void StorageRepository::saveCoreData(const QString& key, const QString& value)
{
    if (!m_core) {
        qCWarning(lcStore) << "saveCoreData before the core store was opened:" << key;
        return;
    }
    m_core->put(key, value);
}

void StorageRepository::deleteCoreData(const QString& key)
{
    if (m_core)
        m_core->remove(key);
}

QCoro::Task<> StorageRepository::clearCoreData()
{
    if (!m_core)
        co_return;
    // The local copy keeps the store alive until the flush has completed, even if m_core changes
    // during the wait.
    auto core = m_core;
    core->clear();
    co_await core->flushAsync();
}

// Gives a borrowed pointer, null when no data store is current. Use it at once and do not keep it
// across a co_await, since a new selection can replace m_data. `operation` only names the caller
// in the warning.
KvStore* StorageRepository::data(const char* operation) const
{
    if (!m_data)
        qCWarning(lcStore) << operation << "before a playlist's data store was opened";
    return m_data.get();
}

QString StorageRepository::getStringData(const QString& key) const
{
    KvStore* store = data("getStringData");
    return store ? store->value(key, QString()) : QString();
}

void StorageRepository::saveStringData(const QString& key, const QString& value)
{
    if (KvStore* store = data("saveStringData"))
        store->put(key, value);
}

QByteArray StorageRepository::getStringDataUtf8(const QString& key) const
{
    KvStore* store = data("getStringDataUtf8");
    return store ? store->valueUtf8(key) : QByteArray();
}

QByteArray StorageRepository::shareStringDataUtf8(const QString& key)
{
    KvStore* store = data("shareStringDataUtf8");
    return store ? store->shareUtf8(key) : QByteArray();
}

qsizetype StorageRepository::stringDataSize(const QString& key) const
{
    KvStore* store = data("stringDataSize");
    // The condition covers both tests: -1 results when there is no store or no such key, which
    // keeps a stored empty text, size 0, distinct from an absent one.
    return store && store->contains(key) ? store->valueSize(key) : -1;
}

quint32 StorageRepository::stringDataChecksum(const QString& key) const
{
    KvStore* store = data("stringDataChecksum");
    return store ? store->valueChecksum(key) : 0;
}

bool StorageRepository::hasStringData(const QString& key) const
{
    KvStore* store = data("hasStringData");
    // A key stored with an empty text counts as having no data, unlike in stringDataSize().
    return store && store->valueSize(key) > 0;
}

void StorageRepository::saveStringDataUtf8(const QString& key, const QByteArray& utf8)
{
    if (KvStore* store = data("saveStringDataUtf8"))
        store->putUtf8(key, utf8);
}

void StorageRepository::deleteStringData(const QString& key)
{
    if (KvStore* store = data("deleteStringData"))
        store->remove(key);
}

QStringList StorageRepository::getListData(const QString& key) const
{
    // An absent or empty value gives one empty text, as split() does.
    return getStringData(key).split(QLatin1Char(','));
}

// The values are joined without escaping, so none of them may contain a comma: "a,b" would come
// back as two entries.
void StorageRepository::saveListData(const QString& key, const QStringList& values)
{
    saveStringData(key, values.join(QLatin1Char(',')));
}

namespace {
// Unlike getListData(), an empty text gives a list without entries, so an absent key does not look
// like one empty id. "7,12" gives "7" and "12".
QStringList splitOrEmpty(const QString& value)
{
    return value.isEmpty() ? QStringList() : value.split(QLatin1Char(','));
}
}  // namespace

QStringList StorageRepository::getWatchedContents(ContentsType type) const
{
    const QString key = watchedKey(type);
    return key.isEmpty() ? QStringList() : splitOrEmpty(getStringData(key));
}

QStringList StorageRepository::getFavoriteContents(ContentsType type) const
{
    const QString key = favoriteKey(type);
    return key.isEmpty() ? QStringList() : splitOrEmpty(getStringData(key));
}

QStringList StorageRepository::getLockedCategories(ContentsType type) const
{
    const QString key = lockedKey(type);
    return key.isEmpty() ? QStringList() : splitOrEmpty(getStringData(key));
}

// A type without a lock key is ignored. An empty list is stored as an empty text, which
// getLockedCategories() reads back as no entries.
void StorageRepository::saveLockedCategories(ContentsType type, const QStringList& ids)
{
    const QString key = lockedKey(type);
    if (!key.isEmpty())
        saveStringData(key, ids.join(QLatin1Char(',')));
}

bool StorageRepository::hasDataStore() const
{
    return bool(m_data);
}

QString StorageRepository::currentDataStoreName() const
{
    return m_dataName;
}

void StorageRepository::flush()
{
    // m_stores also holds replaced data stores, so their pending writes are covered too.
    // isFinished() has to come first, because result() would block on an opening that is still
    // running; stores still opening or failed are skipped.
    for (const OpenStore& slot : std::as_const(m_stores)) {
        if (slot.opening.isFinished() && slot.opening.result())
            slot.store->flush();
    }
}

}  // namespace nv
