// Opening a 50 MB store and saving 100,000 keys, each against the plainest
// way of doing the same I/O, measured in the same run:
//   open : one read() of the whole file + a memchr scan over it
//   save : the same frames appended with write(), one call per frame
//          (and, for reference, with a single write()), then fdatasync
// The store's save is timed until flush() returns: every frame written and
// synced. Prints one JSON object; ratios are store / baseline (goal: < 3).
#include "repositories/storage/kv_format.h"
#include "repositories/storage/kv_store.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// CPU time of the whole process (all threads, user and system): on a shared
// machine the wall clock also counts the time other processes had the CPU.
double cpuMs()
{
    timespec ts {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

struct Timer {
    Clock::time_point wall = Clock::now();
    double cpu = cpuMs();
    std::pair<double, double> elapsed() const { return {msSince(wall), cpuMs() - cpu}; }
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A catalogue text the size a provider sends: JSON records, some non-ASCII.
QByteArray catalogue(int bytes, int seed)
{
    QByteArray out = "[";
    for (int i = 0; out.size() < bytes; ++i) {
        out += "{\"num\":" + QByteArray::number(i) + ",\"name\":\"Канал " + QByteArray::number(seed * 1000000 + i)
               + " HD\",\"stream_id\":" + QByteArray::number(100000 + i)
               + ",\"stream_icon\":\"http://img.example/logo/" + QByteArray::number(i)
               + ".png\",\"category_id\":\"" + QByteArray::number(i % 97) + "\"},";
    }
    out.back() = ']';
    return out;
}

QByteArray smallValue(int i) { return "continue," + QByteArray::number(i * 7919) + ",1712345678,42.5"; }

void writeFile(const QString& path, const QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    qsizetype at = 0;
    while (at < bytes.size())
        at += ::write(fd, bytes.constData() + at, size_t(bytes.size() - at));
    ::fsync(fd);
    ::close(fd);
}

std::pair<double, double> baselineOpen(const QString& path)
{
    const Timer t;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    struct stat st {};
    ::fstat(fd, &st);
    char* buf = static_cast<char*>(std::malloc(size_t(st.st_size)));
    const ssize_t n = ::read(fd, buf, size_t(st.st_size));
    ::close(fd);
    size_t lines = 0;
    const char* end = buf + std::max<ssize_t>(n, 0);
    for (const char* p = buf; p < end; ++lines) {
        const auto* q = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        if (!q)
            break;
        p = q + 1;
    }
    const auto ms = t.elapsed();
    std::free(buf);
    if (n != st.st_size || lines == size_t(-1))
        std::fprintf(stderr, "short read\n");
    return ms;
}

std::pair<double, double> baselineSave(const QString& path, const std::vector<QByteArray>& frames, bool oneCall)
{
    QByteArray all;
    if (oneCall)
        for (const QByteArray& f : frames)
            all += f;
    const Timer t;
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_APPEND | O_TRUNC, 0600);
    if (oneCall) {
        ::write(fd, all.constData(), size_t(all.size()));
    } else {
        for (const QByteArray& f : frames)
            ::write(fd, f.constData(), size_t(f.size()));
    }
    ::fdatasync(fd);
    const auto ms = t.elapsed();
    ::close(fd);
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp(argc > 1 ? QString::fromLocal8Bit(argv[1]) + "/bench-XXXXXX" : QDir::tempPath() + "/bench-XXXXXX");
    const QString storePath = tmp.path() + "/bench.box";
    constexpr int kKeys = 100000;
    constexpr int kRounds = 5;

    // The store: four catalogue texts plus 100,000 small keys, about 50 MB.
    QByteArray image;
    for (int c = 0; c < 4; ++c)
        nv::kv::appendPutFrame(image, "saved-cat-" + QByteArray::number(c), catalogue(11 << 20, c));
    for (int i = 0; i < kKeys; ++i)
        nv::kv::appendPutFrame(image, "resume-" + QByteArray::number(i), smallValue(i));
    writeFile(storePath, image);
    const double storeMb = double(image.size()) / (1 << 20);
    image.clear();

    struct Series {
        std::vector<double> wall, cpu;
        void add(std::pair<double, double> v) { wall.push_back(v.first); cpu.push_back(v.second); }
    };
    Series readBase, openStore, saveBase, saveBaseOne, saveStore, putOnly;
    baselineOpen(storePath);  // both start from a warm page cache
    for (int round = 0; round < kRounds; ++round) {
        // The keys this round saves, and their frames for the baselines.
        std::vector<QString> keys, values;
        std::vector<QByteArray> frames;
        keys.reserve(kKeys);
        values.reserve(kKeys);
        frames.reserve(kKeys);
        for (int i = 0; i < kKeys; ++i) {
            keys.push_back(QStringLiteral("new-%1-%2").arg(round).arg(i));
            values.push_back(QString::fromLatin1(smallValue(i + round)));
            QByteArray f;
            nv::kv::appendPutFrame(f, keys.back().toUtf8(), values.back().toUtf8());
            frames.push_back(std::move(f));
        }

        readBase.add(baselineOpen(storePath));
        nv::KvStore store;
        Timer t;
        if (!store.openFile(storePath)) {
            std::fprintf(stderr, "cannot open the store\n");
            return 1;
        }
        openStore.add(t.elapsed());

        saveBase.add(baselineSave(tmp.path() + "/baseline.dat", frames, false));
        saveBaseOne.add(baselineSave(tmp.path() + "/baseline.dat", frames, true));

        t = Timer();
        for (int i = 0; i < kKeys; ++i)
            store.put(keys[size_t(i)], values[size_t(i)]);
        putOnly.add(t.elapsed());
        store.flush();
        saveStore.add(t.elapsed());
        store.close();
    }

    auto row = [](const char* name, const Series& s, const Series& base) {
        const double w = median(s.wall), c = median(s.cpu), bw = median(base.wall), bc = median(base.cpu);
        std::printf("  \"%s\": {\"ms\": %.1f, \"cpu_ms\": %.1f, \"baseline_ms\": %.1f, \"baseline_cpu_ms\": %.1f, "
                    "\"ratio\": %.2f, \"cpu_ratio\": %.2f}",
                    name, w, c, bw, bc, w / bw, c / bc);
    };
    std::printf("{\"store_mb\": %.1f, \"rounds\": %d, \"medians\": {\n", storeMb, kRounds);
    row("open_vs_read_memchr", openStore, readBase);
    std::printf(",\n");
    row("save_100k_vs_write_per_frame", saveStore, saveBase);
    std::printf(",\n");
    row("save_100k_vs_one_write", saveStore, saveBaseOne);
    std::printf(",\n");
    row("put_calls_only_vs_write_per_frame", putOnly, saveBase);
    std::printf("\n}}\n");
    return 0;
}
