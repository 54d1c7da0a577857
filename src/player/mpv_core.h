#pragma once
#include <QObject>
#include <QPointer>
#include <atomic>
#include <memory>
#include <mpv/client.h>
#include <mutex>

namespace nv {

struct MpvHandleDeleter {
    void operator()(mpv_handle* handle) const { mpv_terminate_destroy(handle); }
};
using MpvHandlePtr = std::unique_ptr<mpv_handle, MpvHandleDeleter>;

// The libmpv instance, shared between the engine (UI thread) and the video
// renderer (render thread).
//
// Ownership: the render context must be freed before the core is destroyed,
// and the renderer may outlive the engine (Qt Quick deletes renderers later,
// on the render thread). So both hold a shared_ptr; whoever lets go last
// terminates the instance. The engine detaches itself in its destructor, so
// later wake-ups and render notifications post nowhere.
class MpvCore {
public:
    explicit MpvCore(mpv_handle* handle) : m_handle(handle) {}
    MpvCore(const MpvCore&) = delete;
    MpvCore& operator=(const MpvCore&) = delete;

    mpv_handle* handle() const { return m_handle.get(); }

    // UI thread: the QObject that receives posted notifications (or null).
    void setReceiver(QObject* receiver)
    {
        std::lock_guard lock(m_mutex);
        m_receiver = receiver;
    }

    // Any thread: queue a call of `method` (a slot or Q_INVOKABLE without
    // arguments) on the receiver. Safe while the receiver is being detached.
    void post(const char* method)
    {
        std::lock_guard lock(m_mutex);
        if (m_receiver)
            QMetaObject::invokeMethod(m_receiver, method, Qt::QueuedConnection);
    }

    // Set on the render thread while a render context exists.
    std::atomic<bool> renderContextAlive{false};
    // Coalesces wake-ups: one queued drain at a time.
    std::atomic<bool> drainQueued{false};

private:
    std::mutex m_mutex;
    QObject* m_receiver = nullptr;
    // Declared last: terminated first, while the mutex still exists.
    MpvHandlePtr m_handle;
};

}  // namespace nv
