#pragma once
#include <QAbstractNetworkCache>
#include <QMutex>
#include <QNetworkDiskCache>
#include <QString>

namespace nv {

// One disk cache over the picture folder for every network manager of the
// process. QNetworkDiskCache keeps its own idea of the folder (the size it
// thinks it uses, the entry it read last, what it is writing), so two of them
// over one folder disagree; each manager gets a view() that forwards to this
// one cache under a lock instead.
//
// Threads: views live on their managers' threads (the QML engine's picture
// loader, the GUI thread). Every call into the disk cache holds the lock. A
// device returned by prepare() is written by the one reply that asked for it,
// on that reply's thread, and handed back through insert() or remove().
class SharedImageCache {
public:
    SharedImageCache(const QString& directory, qint64 maxBytes);
    SharedImageCache(const SharedImageCache&) = delete;
    SharedImageCache& operator=(const SharedImageCache&) = delete;

    // A new view for one manager; the caller (the manager) owns it.
    QAbstractNetworkCache* view(QObject* parent);

private:
    friend class SharedImageCacheView;
    mutable QMutex m_lock;
    QNetworkDiskCache m_disk;
};

}  // namespace nv
