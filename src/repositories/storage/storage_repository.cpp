// Placeholder until the on-disk store lands: keeps everything in memory.
#include "repositories/storage/storage_repository.h"
#include <QHash>

namespace nv {
class KvStore { public: QHash<QString, QString> map; };

StorageRepository::StorageRepository() : m_core(std::make_shared<KvStore>()) {}
StorageRepository::~StorageRepository() = default;
QCoro::Task<bool> StorageRepository::initCoreStorage() { co_return true; }
QCoro::Task<bool> StorageRepository::initDataStroage(const QString&) { m_data = std::make_shared<KvStore>(); co_return true; }
QString StorageRepository::setBoxName(const QString& id) { return QStringLiteral("oru-") + id; }
QString StorageRepository::getCoreData(const QString& k, const QString& d) const { return m_core->map.value(k, d); }
void StorageRepository::saveCoreData(const QString& k, const QString& v) { m_core->map.insert(k, v); }
void StorageRepository::deleteCoreData(const QString& k) { m_core->map.remove(k); }
QCoro::Task<> StorageRepository::clearCoreData() { m_core->map.clear(); co_return; }
QString StorageRepository::getStringData(const QString& k) const { return m_data ? m_data->map.value(k) : QString(); }
void StorageRepository::saveStringData(const QString& k, const QString& v) { if (m_data) m_data->map.insert(k, v); }
QStringList StorageRepository::getListData(const QString& k) const { return getStringData(k).split(QLatin1Char(',')); }
void StorageRepository::saveListData(const QString& k, const QStringList& v) { saveStringData(k, v.join(QLatin1Char(','))); }
QStringList StorageRepository::getWatchedContents(ContentsType) const { return {}; }
QStringList StorageRepository::getFavoriteContents(ContentsType) const { return {}; }
QStringList StorageRepository::getLockedCategories(ContentsType) const { return {}; }
bool StorageRepository::hasDataStore() const { return bool(m_data); }
QString StorageRepository::currentDataStoreName() const { return {}; }
void StorageRepository::flush() {}
}  // namespace nv
