/*
 * Gives every network manager a cache object of its own while all of them work on one disk cache.
 * Each override of the view takes the shared lock, calls the same function of the disk cache and
 * releases the lock on return.
 */
#include "shared_image_cache.h"
#include <QMutexLocker>

namespace nv {

class SharedImageCacheView : public QAbstractNetworkCache {
public:
    // Keeps a reference, so the shared cache must outlive its views.
    SharedImageCacheView(SharedImageCache& cache, QObject* parent)
        : QAbstractNetworkCache(parent), m_cache(cache)
    {
    }

    QNetworkCacheMetaData metaData(const QUrl& url) override
    {
        QMutexLocker lock(&m_cache.m_lock);
        return m_cache.m_disk.metaData(url);
    }
    void updateMetaData(const QNetworkCacheMetaData& metaData) override
    {
        QMutexLocker lock(&m_cache.m_lock);
        m_cache.m_disk.updateMetaData(metaData);
    }
    QIODevice* data(const QUrl& url) override
    {
        QMutexLocker lock(&m_cache.m_lock);
        return m_cache.m_disk.data(url);
    }
    bool remove(const QUrl& url) override
    {
        QMutexLocker lock(&m_cache.m_lock);
        return m_cache.m_disk.remove(url);
    }
    qint64 cacheSize() const override
    {
        // const does not reach through the reference, so the mutex can be locked here.
        QMutexLocker lock(&m_cache.m_lock);
        return m_cache.m_disk.cacheSize();
    }
    QIODevice* prepare(const QNetworkCacheMetaData& metaData) override
    {
        QMutexLocker lock(&m_cache.m_lock);
        return m_cache.m_disk.prepare(metaData);
    }
    void insert(QIODevice* device) override
    {
        // The disk cache recognises the device by its own prepare() call, so one it did not hand
        // out cannot be stored.
        QMutexLocker lock(&m_cache.m_lock);
        m_cache.m_disk.insert(device);
    }
    void clear() override
    {
        QMutexLocker lock(&m_cache.m_lock);
        m_cache.m_disk.clear();
    }

private:
    SharedImageCache& m_cache;
};

SharedImageCache::SharedImageCache(const QString& directory, qint64 maxBytes)
{
    // The folder comes first: lowering the limit can make the disk cache trim at once, and it must
    // know where.
    m_disk.setCacheDirectory(directory);
    m_disk.setMaximumCacheSize(maxBytes);
}

QAbstractNetworkCache* SharedImageCache::view(QObject* parent)
{
    return new SharedImageCacheView(*this, parent);
}

}  // namespace nv
