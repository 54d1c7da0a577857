// Keystroke search over 200,000 titles in several scripts. Each typing
// session types a text key by key (and erases part of it); the counters
// give the median and worst time per keystroke of TitleFilter, and of the
// plain way (lower-case every title on every key) as the baseline of the
// same run.
#include "repositories/content/title_filter.h"
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>

using namespace nv;

namespace {

constexpr int kTitles = 200'000;

// Titles built from words of several scripts, so that case folding has real
// work in Latin, Cyrillic and Greek, and CJK and emoji pass through.
QStringList makeTitles()
{
    static const char* const words[] = {
        "Night", "River", "Stone", "Golden", "Silent", "Broken", "City", "House", "King", "Queen", "Storm",
        "Shadow", "Dream", "World", "Heart", "Secret", "Mission", "Island", "Ocean", "Sport", "News", "Kids",
        "Ночь", "Город", "Новости", "Спорт", "Кино", "Первый", "Детский", "Музыка", "Мир", "Россия", "Україна",
        "Κόσμος", "Ειδήσεις", "Αθλητικά", "Ταινίες", "ΕΛΛΗΝΙΚΗ", "Τηλεόραση", "Μουσική", "Όσκαρ",
        "Café", "Größe", "Señor", "Łódź", "İstanbul", "Été", "東京", "夜の街", "서울", "القاهرة", "🎬", "HD", "FHD", "4K"};
    const int n = int(std::size(words));
    QRandomGenerator rnd(777);
    QStringList out;
    out.reserve(kTitles);
    for (int i = 0; i < kTitles; ++i) {
        const int count = 2 + int(rnd.bounded(4));
        QString t;
        for (int w = 0; w < count; ++w) {
            if (w)
                t += QLatin1Char(' ');
            QString word = QString::fromUtf8(words[rnd.bounded(n)]);
            switch (rnd.bounded(4)) {
            case 0: word = word.toUpper(); break;
            case 1: word = word.toLower(); break;
            default: break;
            }
            t += word;
        }
        t += QLatin1Char(' ') + QString::number(i % 1000);
        out << t;
    }
    return out;
}

const QStringList& titles()
{
    static const QStringList t = makeTitles();
    return t;
}

// What a user types: texts in three scripts, typed key by key, then partly erased.
QStringList keystrokes()
{
    QStringList out;
    for (const QString& text : {QStringLiteral("новости"), QStringLiteral("ΕΙΔΉΣΕΙΣ"), QStringLiteral("golden king"),
                                QStringLiteral("Спорт HD"), QStringLiteral("café 12")}) {
        for (qsizetype i = 1; i <= text.size(); ++i)
            out << text.left(i);
        for (qsizetype i = text.size() - 1; i >= text.size() / 2; --i)
            out << text.left(i);
        out << QString();
    }
    return out;
}

// Thread CPU time in ms: the machine is shared, and wall time counts other
// people's work too; both are reported.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct Times {
    std::vector<double> ms;
    void add(double v) { ms.push_back(v); }
    double median()
    {
        std::sort(ms.begin(), ms.end());
        return ms.empty() ? 0 : ms[ms.size() / 2];
    }
    double max() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

void BM_TitleFilterKeystrokes(benchmark::State& state)
{
    const QStringList& list = titles();
    const QStringList keys = keystrokes();
    TitleFilter filter;
    QElapsedTimer build;
    build.start();
    const double buildCpu0 = cpuMs();
    filter.reserve(list.size());
    for (const QString& t : list)
        filter.append(t);
    filter.finish();
    const double buildMs = build.nsecsElapsed() / 1e6;
    const double buildCpuMs = cpuMs() - buildCpu0;
    Times times, cpu;
    size_t matches = 0;
    for (auto _ : state) {
        for (const QString& k : keys) {
            QElapsedTimer t;
            t.start();
            const double c0 = cpuMs();
            matches += filter.filter(k).size();
            cpu.add(cpuMs() - c0);
            times.add(t.nsecsElapsed() / 1e6);
        }
    }
    benchmark::DoNotOptimize(matches);
    state.counters["keys"] = double(keys.size());
    state.counters["median_ms_per_key"] = times.median();
    state.counters["max_ms_per_key"] = times.max();
    state.counters["fold_once_ms"] = buildMs;
    state.counters["cpu_fold_once_ms"] = buildCpuMs;
    state.counters["cpu_median_ms_per_key"] = cpu.median();
    state.counters["cpu_max_ms_per_key"] = cpu.max();
}
BENCHMARK(BM_TitleFilterKeystrokes)->Unit(benchmark::kMillisecond)->Iterations(5);

// Baseline: lower-case every title on every key and test it.
void BM_LowerEveryTitlePerKey(benchmark::State& state)
{
    const QStringList& list = titles();
    const QStringList keys = keystrokes();
    Times times, cpu;
    size_t matches = 0;
    for (auto _ : state) {
        for (const QString& k : keys) {
            QElapsedTimer t;
            t.start();
            const double c0 = cpuMs();
            const QString needle = k.toLower();
            for (const QString& title : list)
                matches += title.toLower().contains(needle);
            cpu.add(cpuMs() - c0);
            times.add(t.nsecsElapsed() / 1e6);
        }
    }
    benchmark::DoNotOptimize(matches);
    state.counters["median_ms_per_key"] = times.median();
    state.counters["max_ms_per_key"] = times.max();
    state.counters["cpu_median_ms_per_key"] = cpu.median();
    state.counters["cpu_max_ms_per_key"] = cpu.max();
}
BENCHMARK(BM_LowerEveryTitlePerKey)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
