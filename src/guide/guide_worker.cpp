/*
 * Reads each guide source in turn and feeds it to a GuideImporter, from local files or over HTTP.
 * run() starts a coroutine that awaits importGuide() and emits done with the result. Downloaded
 * pieces go from the client's sink straight into the importer, between startSource() and
 * endSource(), and finish() gives the outcome of the whole import. A failed download is recorded
 * for its source and the loop goes on; cancelling ends the loop.
 */
#include "guide/guide_worker.h"
#include "guide/guide_database.h"
#include "guide/guide_importer.h"
#include "shared/extensions/http_client.h"
#include "shared/utils/logging.h"
#include <QUrl>

namespace nv::guide {

QCoro::Task<ImportResult> importGuide(HttpClient& http, GuideWorker::Job job, std::shared_ptr<std::atomic_bool> cancel)
{
    // At most two passes. The second runs only when the first failed on a damaged file, and it
    // fetches all the sources again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        GuideImporter importer(job.databasePath, job.input, job.window);
        if (!importer.begin()) {
            ImportResult r;
            r.error = QStringLiteral("cannot open the guide database");
            co_return r;
        }
        for (qsizetype i = 0; i < job.input.sources.size(); ++i) {
            // Leaving the loop instead of returning lets the check below it cancel the importer.
            if (cancel && *cancel)
                break;
            const QString url = job.input.sources[i];
            // The origins may be fewer than the sources: with three sources and one origin, the
            // last two count as "playlist".
            const QString origin = i < job.input.origins.size() ? job.input.origins[i] : QStringLiteral("playlist");
            if (GuideImporter::isLocal(url)) {
                importer.importFile(url, GuideImporter::localPath(url), origin);
                continue;
            }
            importer.startSource(url, origin);
            BodyLimits limits;
            limits.maxBytes = job.limitBytes;
            // Returning false stops the transfer, either on cancel or because the importer refuses
            // the piece. The importer can be captured by reference because the download is awaited
            // within the same pass.
            limits.sink = [&importer, cancel](QByteArrayView piece) {
                return !(cancel && *cancel) && importer.push(piece);
            };
            http.setTimeout(job.timeout);
            // Asking for gzip ourselves keeps Qt from unpacking the answer on
            // its own, which it does at about half a megabyte per second here;
            // the importer unpacks it as it comes, and the download limit
            // counts the bytes that cross the network.
            QList<QPair<QByteArray, QByteArray>> headers;
            headers.append(qMakePair(QByteArray("Accept-Encoding"), QByteArray("gzip")));
            const HttpResponse r = co_await http.getBounded(QUrl(url), std::move(limits), std::move(headers));
            QString error;
            // The order counts: stops caused by the sink or the limit are sorted out first, so
            // that they are not reported as a time-out or a failed download.
            if (r.problem == BodyProblem::Refused) {
                error.clear();  // the importer knows why it stopped
            } else if (r.problem == BodyProblem::TooLarge) {
                // Limits from 1 MB up are shown in whole MB, smaller ones in KB: 5242880 gives 5
                // MB, 512000 gives 500 KB.
                error = job.limitBytes >= (1 << 20)
                            ? QStringLiteral("the guide is larger than the download limit (%1 MB)").arg(job.limitBytes >> 20)
                            : QStringLiteral("the guide is larger than the download limit (%1 KB)").arg(job.limitBytes >> 10);
            } else if (r.error == QNetworkReply::OperationCanceledError) {
                // Qt ends a transfer that stays silent for the time-out this way.
                error = QStringLiteral("the download failed: nothing came for %1 s")
                            .arg(double(job.timeout.count()) / 1000.0);
            } else if (!r.ok()) {
                // A status outside 200 to 299 is reported by its number. With no status, or a 2xx
                // answer that still is not ok, the error text says more.
                error = r.status > 0 && (r.status < 200 || r.status >= 300)
                            ? QStringLiteral("the server answered HTTP %1").arg(r.status)
                            : QStringLiteral("the download failed: %1").arg(r.errorString);
            }
            importer.endSource(error);
        }
        if (cancel && *cancel) {
            importer.cancel(QStringLiteral("the import was stopped"));
            ImportResult r;
            r.error = QStringLiteral("the import was stopped");
            co_return r;
        }
        ImportResult result = importer.finish();
        if (result.ok || !importer.sawDamage() || attempt > 0)
            co_return result;
        // The file is damaged: set it aside and import into a fresh one.
        qCWarning(lcStore) << "guide database damaged during an import; rebuilding it";
        GuideDatabase::setAside(job.databasePath);
    }
    co_return ImportResult();
}

GuideWorker::GuideWorker(std::shared_ptr<std::atomic_bool> cancel) : m_cancel(std::move(cancel)) {}
GuideWorker::~GuideWorker() = default;

// A QCoro task starts at once and runs on when its Task object is dropped, so run() returns at the
// first wait and done marks the end.
void GuideWorker::run(Job job) { runTask(std::move(job)); }

void GuideWorker::shutdown() { m_http.reset(); }

QCoro::Task<> GuideWorker::runTask(Job job)
{
    // Created here and not in the constructor, which runs on the service's thread: network objects
    // belong to the thread that makes them. Later jobs reuse the client.
    if (!m_http)
        m_http = std::make_unique<HttpClient>(job.timeout);
    const ImportResult result = co_await importGuide(*m_http, std::move(job), m_cancel);
    emit done(result);
}

}  // namespace nv::guide
