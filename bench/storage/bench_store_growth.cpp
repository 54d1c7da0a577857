// How large a data store file grows when its catalogue cache is refreshed
// day after day: bench_store_growth [days (default 10)] [saves a day (default 5)] [directory]
//   one_value : one 37.5 MB value rewritten once a day
//   six_lists : the six provider lists, 37.5 MB in all, rewritten once a day
// Each day also saves a small key of the personal lists a few times (a
// watched mark, a resume position).
// After every day (all writes flushed) the file's size is taken; the ratio is
// file size / live frame bytes (1.0 = a freshly compacted file). Prints one
// JSON object.
#include "repositories/storage/kv_format.h"
#include "repositories/storage/kv_store.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// Resident memory of this process in MB (from /proc/self/statm).
double residentMb()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * 4096.0 / (1 << 20);
}

qint64 liveBytes(const nv::KvStore& s)
{
    qint64 n = 0;
    for (const QString& key : s.keys())
        n += nv::kv::putFrameLength(key.toUtf8().size(), s.valueUtf8(key).size());
    return n;
}

struct List {
    const char* key;
    qsizetype bytes;
};

void run(const char* name, const std::vector<List>& lists, int days, int saves, const QString& dir, bool last)
{
    const QString path = dir + QStringLiteral("/%1.box").arg(QLatin1String(name));
    std::vector<double> fileMb;
    double maxRatio = 0, liveMb = 0;
    {
        nv::KvStore store;
        if (!store.openFile(path)) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
            return;
        }
        for (int day = 0; day < days; ++day) {
            for (const List& l : lists)
                store.putUtf8(QLatin1String(l.key), QByteArray(l.bytes, char('a' + day % 26)));
            for (int i = 0; i < saves; ++i)
                store.put(QStringLiteral("watched-channels"), QStringLiteral("%1,%2").arg(day).arg(i));
            store.flush();
            const qint64 file = QFileInfo(path).size();
            const qint64 live = liveBytes(store);
            fileMb.push_back(double(file) / (1 << 20));
            maxRatio = std::max(maxRatio, double(file) / double(live));
            liveMb = double(live) / (1 << 20);
        }
    }
    // The next start: how long opening takes and how much memory it adds.
    const double before = residentMb();
    const auto t = std::chrono::steady_clock::now();
    nv::KvStore again;
    again.openFile(path);
    const double openMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
    const double openMb = residentMb() - before;

    std::printf("  \"%s\": {\"live_mb\": %.1f, \"file_mb_by_day\": [", name, liveMb);
    for (size_t i = 0; i < fileMb.size(); ++i)
        std::printf("%s%.1f", i ? ", " : "", fileMb[i]);
    std::printf("], \"max_file_mb\": %.1f, \"max_ratio\": %.2f, \"open_ms\": %.1f, \"open_resident_mb\": %.1f}%s\n",
                *std::max_element(fileMb.begin(), fileMb.end()), maxRatio, openMs, openMb, last ? "" : ",");
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int days = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const int saves = argc > 2 ? std::max(0, std::atoi(argv[2])) : 5;
    QTemporaryDir tmp(argc > 3 ? QString::fromLocal8Bit(argv[3]) + "/growth-XXXXXX"
                               : QDir::tempPath() + "/growth-XXXXXX");
    constexpr qsizetype kMb = 1 << 20;
    std::printf("{\"days\": %d, \"saves_a_day\": %d,\n", days, saves);
    run("one_value", {{"saved-movies", 75 * kMb / 2}}, days, saves, tmp.path(), false);
    run("six_lists",
        {{"saved-movie-categories", kMb / 4}, {"saved-series-categories", kMb / 4},
         {"saved-channel-categories", kMb / 4}, {"saved-movies", 20 * kMb}, {"saved-series", 10 * kMb},
         {"saved-channels", 27 * kMb / 4}},
        days, saves, tmp.path(), true);
    std::printf("}\n");
    return 0;
}
