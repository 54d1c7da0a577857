#pragma once
#include "guide/guide_types.h"
#include <QCoroTask>
#include <QObject>
#include <atomic>
#include <chrono>
#include <memory>

namespace nv {
class HttpClient;
}

namespace nv::guide {

// Lives on the guide thread: runs imports there, one at a time, and owns the
// HTTP client it downloads with (created on that thread).
class GuideWorker : public QObject {
    Q_OBJECT
public:
    struct Job {
        QString databasePath;
        PlaylistGuideInput input;
        ImportWindow window;
        qint64 limitBytes = 0;
        std::chrono::milliseconds timeout{60000};
    };
    explicit GuideWorker(std::shared_ptr<std::atomic_bool> cancel);
    ~GuideWorker() override;

    // Runs one job on this object's thread; `done` follows.
    void run(Job job);
    // Drops the HTTP client, which ends a download under way (the cancel flag
    // must be set first, so that the import stops instead of going on).
    void shutdown();

signals:
    void done(const nv::guide::ImportResult& result);

private:
    QCoro::Task<> runTask(Job job);
    std::shared_ptr<std::atomic_bool> m_cancel;
    std::unique_ptr<HttpClient> m_http;
};

// The import itself, on whatever thread calls it (with an event loop for
// web addresses).
QCoro::Task<ImportResult> importGuide(HttpClient& http, GuideWorker::Job job,
                                      std::shared_ptr<std::atomic_bool> cancel);

}  // namespace nv::guide
