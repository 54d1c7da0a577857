#pragma once
#include "guide/guide_database.h"
#include "guide/guide_types.h"
#include <QObject>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace nv::guide {

class GuideWorker;

// The guide of the active playlist, for the screens and the command line.
//
// Threads: imports run on the service's own worker thread (download through
// the project's HTTP client created there, decompression, parsing and
// writing), so the UI thread never waits for them; reads (nowAndNext,
// programmes, search) run on the thread that owns the service, over their
// own connection, and see the previous guide until an import has finished.
// importFinished is delivered on the owning thread. A refresh asked for
// while one runs starts when it ends (only the latest one is kept).
class GuideService : public QObject {
    Q_OBJECT
public:
    explicit GuideService(QObject* parent = nullptr);
    ~GuideService() override;

    // The database of the playlist (opened at once; imports write to it).
    bool openDatabase(const QString& path);
    QString databasePath() const { return m_database.path(); }

    // Download limit (bytes, 0: none) and the silence time-out of downloads.
    void setDownloadLimit(std::function<qint64()> bytes) { m_limit = std::move(bytes); }
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
    // The global guide offset, added to every channel's shift.
    void setGlobalOffsetSeconds(qint64 seconds) { m_offset = seconds; }
    qint64 globalOffsetSeconds() const { return m_offset; }
    // The import's clock and window (tests move the clock).
    void setWindow(int daysBack, int daysAhead) { m_daysBack = daysBack; m_daysAhead = daysAhead; }
    void setClock(std::function<qint64()> nowSeconds) { m_clock = std::move(nowSeconds); }

    // Imports the input's sources, in order.
    void refresh(const PlaylistGuideInput& input);
    bool isImporting() const { return m_running; }
    const ImportResult& lastResult() const { return m_last; }

    // Reads, with every offset applied.
    QHash<QString, NowNext> nowAndNext(const QStringList& channelIds, qint64 at);
    std::optional<GuideProgramme> onAir(const QString& channelId, qint64 at);
    QList<GuideProgramme> programmes(const QString& channelId, qint64 from, qint64 to);
    QHash<QString, QList<GuideProgramme>> programmesFor(const QStringList& channelIds, qint64 from, qint64 to);
    QList<GuideProgramme> searchTitles(const QString& text, qint64 from, qint64 to, int limit = 200);
    bool hasGuide(const QString& channelId) { return m_database.hasGuide(channelId); }
    GuideDatabase& database() { return m_database; }

signals:
    void importStarted();
    void importFinished(const nv::guide::ImportResult& result);

private:
    void start(const PlaylistGuideInput& input);
    void finished(const ImportResult& result);

    GuideDatabase m_database;
    QThread m_thread;
    GuideWorker* m_worker = nullptr;
    std::shared_ptr<std::atomic_bool> m_cancel = std::make_shared<std::atomic_bool>(false);
    std::function<qint64()> m_limit;
    std::function<qint64()> m_clock;
    std::chrono::milliseconds m_timeout = std::chrono::seconds(60);
    qint64 m_offset = 0;
    int m_daysBack = 7;
    int m_daysAhead = 7;
    bool m_running = false;
    std::optional<PlaylistGuideInput> m_pending;
    ImportResult m_last;
};

}  // namespace nv::guide
