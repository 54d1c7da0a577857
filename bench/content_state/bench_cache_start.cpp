// Start from the cache: a data store holding 100,000 movies, 20,000 series
// and 20,000 channels (the provider's JSON as the catalogue cache keeps it).
// Measured: opening the store, then LoadContents until LOADED, after one
// load that made the side files of records. Floor of the same run: reading
// the store file into memory.
#include "blocs/content/content_bloc.h"
#include "repositories/content/content_repository.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThreadPool>
#include <benchmark/benchmark.h>

using namespace nv;

namespace {

// Each key serves twice: as the name of a JSON file in the bench cache directory and as the key
// its text is stored under.
const char* const kKeys[] = {"saved-movie-categories", "saved-series-categories", "saved-channel-categories",
                             "saved-movies", "saved-series", "saved-channels"};
const QString kPlaylist = QStringLiteral("bench");

QString storeDir() { return QStringLiteral(NV_BENCH_CACHE_DIR "/store"); }

// Writes the generated lists into a fresh data store, with a fresh update date.
bool prepareStore()
{
    // Starting from an empty directory keeps dataStoreFile() from picking up a store left by an
    // earlier run.
    QDir(storeDir()).removeRecursively();
    QDir().mkpath(storeDir());
    appValues().storagePath = storeDir();
    StorageRepository storage;
    // The data store is opened only if the core store opened, since || stops at the first failure.
    if (!QCoro::waitFor(storage.initCoreStorage()) || !QCoro::waitFor(storage.initDataStroage(kPlaylist)))
        return false;
    // One unreadable list fails the whole preparation, so main() exits before any benchmark can
    // time a partial catalogue.
    for (const char* key : kKeys) {
        QFile f(QStringLiteral(NV_BENCH_CACHE_DIR "/") + QString::fromLatin1(key) + QStringLiteral(".json"));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        storage.saveStringDataUtf8(QString::fromLatin1(key), f.readAll());
    }
    storage.saveCoreData(QStringLiteral("content-update-period"), QStringLiteral("30"));
    storage.saveCoreData(QStringLiteral("saved-content-update-date"),
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH")));
    // Flushed here because the benchmarks go back to the files: one reads the store file directly,
    // the other opens it through new repositories.
    storage.flush();
    return true;
}

// Finds the store file by its lower-cased box name as a prefix, passing over the lock file beside
// it. With no match it returns an empty path, which the floor benchmark reports as "no store
// file".
QString dataStoreFile()
{
    const QString prefix = StorageRepository::setBoxName(kPlaylist).toLower();
    for (const QFileInfo& fi : QDir(storeDir()).entryInfoList(QDir::Files))
        if (fi.fileName().startsWith(prefix) && !fi.fileName().endsWith(QLatin1String(".lock")))
            return fi.filePath();
    return {};
}

void BM_ReadStoreFileFloor(benchmark::State& state)
{
    const QString path = dataStoreFile();
    qint64 bytes = 0;
    for (auto _ : state) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            state.SkipWithError("no store file");
            return;
        }
        const QByteArray all = f.readAll();
        bytes = all.size();
        benchmark::DoNotOptimize(all.constData());
    }
    state.counters["store_MB"] = double(bytes) / 1e6;
}
// Wall time is used so that waiting for the disk counts, as it does in the manually timed
// benchmark.
BENCHMARK(BM_ReadStoreFileFloor)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();

void BM_OpenStoreToLoaded(benchmark::State& state)
{
    appValues().storagePath = storeDir();
    appValues().isM3uPlaylist = false;
    appValues().playerApiUrl = QStringLiteral("http://127.0.0.1:9/player_api.php?username=u&password=p");
    qsizetype items = 0;
    // The first load after a download writes the side file of records (on a
    // worker); every start after it reads that instead of the text.
    {
        // The repositories and the bloc are given the storage, so it is declared first and
        // destroyed last.
        StorageRepository storage;
        QCoro::waitFor(storage.initCoreStorage());
        QCoro::waitFor(storage.initDataStroage(kPlaylist));
        UtilRepository util(storage, {});
        PlayerRepository player(storage, util);
        ContentRepository content(storage);
        ContentBloc bloc(&content, &player, &storage);
        QCoro::waitFor(bloc.loadContents());
        // Without this wait, the worker could still be writing the side file when the first timed
        // start begins.
        QThreadPool::globalInstance()->waitForDone();
    }
    for (auto _ : state) {
        auto storage = std::make_unique<StorageRepository>();
        // The core store is opened before the timer starts, so its cost stays out of the figure.
        if (!QCoro::waitFor(storage->initCoreStorage())) {
            state.SkipWithError("core store");
            return;
        }
        QElapsedTimer t;
        t.start();
        QCoro::waitFor(storage->initDataStroage(kPlaylist));
        UtilRepository util(*storage, {});
        PlayerRepository player(*storage, util);
        ContentRepository content(*storage);
        ContentBloc bloc(&content, &player, storage.get());
        QCoro::waitFor(bloc.loadContents());
        // Google Benchmark expects seconds here: 250,000,000 ns is passed as 0.25. Tearing down
        // the bloc and repositories comes later and is not counted.
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        // A failed or partial load could look fast, so anything but LOADED with all 100,000 movies
        // ends the run as an error.
        if (bloc.state().status != ContentProcessStatus::LOADED || bloc.state().movies.size() != 100'000) {
            state.SkipWithError("the catalogue did not come from the cache");
            return;
        }
        items = bloc.state().movies.size() + bloc.state().series.size() + bloc.state().channels.size();
    }
    state.counters["items"] = double(items);
}
BENCHMARK(BM_OpenStoreToLoaded)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    // The application object has to exist first, because QCoro::waitFor() spins a Qt event loop
    // inside prepareStore().
    QCoreApplication app(argc, argv);
    if (!prepareStore()) {
        fprintf(stderr, "cannot prepare the cached store in %s\n", qPrintable(storeDir()));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
