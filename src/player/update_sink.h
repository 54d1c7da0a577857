#pragma once
#include <QMetaObject>
#include <QQuickItem>
#include <mutex>

namespace nv {

// Lets libmpv's "new frame" callback (any thread) and the render thread ask a
// VideoItem for work on the UI thread, and stop doing so once the item is
// gone: the item clears `item` under the lock in its destructor, and Qt drops
// queued calls to a deleted object.
struct VideoUpdateSink {
    std::mutex mutex;
    QQuickItem* item = nullptr;

    void requestUpdate() { post("update"); }
    void requestRetry() { post("retryRender"); }

    void post(const char* method)
    {
        std::lock_guard lock(mutex);
        if (item)
            QMetaObject::invokeMethod(item, method, Qt::QueuedConnection);
    }

    void detach()
    {
        std::lock_guard lock(mutex);
        item = nullptr;
    }
};

}  // namespace nv
