#pragma once
#include "shared/utils/enums.h"
#include <QCoroTask>
#include <QFuture>
#include <QHash>
#include <QObject>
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
    // Closes the playlist's data store (opening it first when it is not
    // open): pending writes reach the file, the lock is released and the file
    // stays on disk. When it is the current data store it stays current but
    // closed until the next selection: reads give nothing, writes are refused.
    QCoro::Task<bool> closeDataStorage(const QString& playlistId);
    // "oru-" + id for ids made of letters, digits, "-" and "_". Any other
    // character is written as %XX per UTF-8 byte, so that no id can point
    // outside the storage directory or at another store; names that would be
    // too long for a file name become "oru-~" + the SHA-256 of the name.
    static QString setBoxName(const QString& playlistId);

    QString getCoreData(const QString& key, const QString& defaultValue = QString()) const;
    void saveCoreData(const QString& key, const QString& value);
    void deleteCoreData(const QString& key);
    QCoro::Task<> clearCoreData();

    QString getStringData(const QString& key) const;
    void saveStringData(const QString& key, const QString& value);
    // Catalogue caches are large UTF-8 texts: these skip the QString round trip.
    QByteArray getStringDataUtf8(const QString& key) const;
    // The same for a caller that keeps the text as long as its records (an
    // M3U playlist's records point into it): the store then holds the same
    // bytes instead of a second copy.
    QByteArray shareStringDataUtf8(const QString& key);
    void saveStringDataUtf8(const QString& key, const QByteArray& utf8);
    void deleteStringData(const QString& key);
    // Whether the data store holds a non-empty text under `key`, without reading it.
    bool hasStringData(const QString& key) const;
    // Size and checksum of the stored text under `key` (-1 and 0 when there
    // is none), which tell it from any other without reading it.
    qsizetype stringDataSize(const QString& key) const;
    quint32 stringDataChecksum(const QString& key) const;
    QStringList getListData(const QString& key) const;
    void saveListData(const QString& key, const QStringList& values);

    QStringList getWatchedContents(ContentsType type) const;
    QStringList getFavoriteContents(ContentsType type) const;
    // Hidden categories of the active playlist: the one place every browser
    // (live, catch-up, movies, series) reads them from and the settings write them.
    QStringList getLockedCategories(ContentsType type) const;
    void saveLockedCategories(ContentsType type, const QStringList& ids);

    // Changes whenever a data store is asked for (a playlist selection), at
    // once, before the store is open. Work that started under one data store
    // compares it after its waits, so that nothing of one playlist is written
    // to or published for another.
    quint64 dataStoreGeneration() const { return m_dataRequest; }

    bool hasDataStore() const;
    QString currentDataStoreName() const;
    // The open stores (tests and tools); null when not open.
    KvStore* coreStore() const { return m_core.get(); }
    KvStore* dataStore() const { return m_data.get(); }

    // Waits until every pending write of every open store is on disk.
    // Runs by itself when the application quits.
    void flush();

private:
    struct OpenStore {
        std::shared_ptr<KvStore> store;
        QFuture<bool> opening;
    };
    QCoro::Task<std::shared_ptr<KvStore>> openStore(const QString& name);
    KvStore* data(const char* operation) const;

    std::shared_ptr<KvStore> m_core;
    std::shared_ptr<KvStore> m_data;
    QString m_dataName;
    quint64 m_dataRequest = 0;
    // Every store opened so far, by file name: a replaced data store stays
    // open, and opening it again returns it.
    QHash<QString, OpenStore> m_stores;
    std::unique_ptr<QObject> m_context;
};

}  // namespace nv
