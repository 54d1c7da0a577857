#pragma once
#include "shared/utils/enums.h"
#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <memory>

namespace nv {

class KvStore;

// The only component that reads or writes the stores: the core store
// ("vorlit-core-box") and the data store of the active playlist
// ("oru-" + playlist id). Reads come from memory; saves return at once and
// reach the disk in order on the store's writer. UI thread only.
class StorageRepository {
public:
    StorageRepository();
    ~StorageRepository();

    static inline const QString CORE_BOX = QStringLiteral("vorlit-core-box");

    // Opens the core store in appValues().storagePath. False when it cannot be opened.
    QCoro::Task<bool> initCoreStorage();
    // Opens (or reuses) the playlist's data store and makes it current.
    QCoro::Task<bool> initDataStroage(const QString& playlistId);
    static QString setBoxName(const QString& playlistId);

    QString getCoreData(const QString& key, const QString& defaultValue = QString()) const;
    void saveCoreData(const QString& key, const QString& value);
    void deleteCoreData(const QString& key);
    QCoro::Task<> clearCoreData();

    QString getStringData(const QString& key) const;
    void saveStringData(const QString& key, const QString& value);
    QStringList getListData(const QString& key) const;
    void saveListData(const QString& key, const QStringList& values);

    QStringList getWatchedContents(ContentsType type) const;
    QStringList getFavoriteContents(ContentsType type) const;
    QStringList getLockedCategories(ContentsType type) const;

    bool hasDataStore() const;
    QString currentDataStoreName() const;

    // Waits until every pending write of both stores is on disk.
    void flush();

private:
    std::shared_ptr<KvStore> m_core;
    std::shared_ptr<KvStore> m_data;
};

}  // namespace nv
