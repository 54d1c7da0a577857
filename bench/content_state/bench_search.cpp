// The search screen's keystroke over a large catalogue: 200,000 channels,
// 100,000 movies and 20,000 series with names in several scripts. Each key
// of a typing session builds the three result rows (channels in catalogue
// order, movies and series sorted); the counters give the median and worst
// time per key, for the source order and for a sorted order, and the cost of
// the empty text (everything matches).
#include "repositories/content/content_search.h"
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>

using namespace nv;

namespace {

// The texts typed in keystrokes() are mostly these words in another letter case, so the longer
// prefixes still have titles to find.
const char* const kWords[] = {
    "Night", "River", "Stone", "Golden", "Silent", "Broken", "City", "House", "King", "Queen", "Storm", "Shadow",
    "Dream", "World", "Heart", "Secret", "Sport", "News", "Kids", "Ночь", "Город", "Новости", "Спорт", "Кино",
    "Κόσμος", "Ειδήσεις", "Αθλητικά", "Ταινίες", "Café", "Größe", "Señor", "東京", "HD", "FHD", "4K"};

// Joins two to four random words and a number: bounded(3) gives 0 to 2, added to 2. For i = 1234
// the title ends in " 234", so numbers repeat every thousand records.
QString name(QRandomGenerator& rnd, int i)
{
    const int n = int(std::size(kWords));
    QString t;
    for (int w = 0, count = 2 + int(rnd.bounded(3)); w < count; ++w) {
        if (w)
            t += QLatin1Char(' ');
        t += QString::fromUtf8(kWords[rnd.bounded(n)]);
    }
    return t + QLatin1Char(' ') + QString::number(i % 1000);
}

ChannelList makeChannels(int count)
{
    // A fixed seed gives the same names on every run, which keeps timings comparable.
    QRandomGenerator rnd(11);
    ChannelList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        ChannelModel::Values v;
        v.id = QString::number(i + 1);
        v.name = name(rnd, i);
        out.append(ChannelModel::create(v));
    }
    return out;
}

ContentList makeContents(int count, quint32 seed)
{
    QRandomGenerator rnd(seed);
    ContentList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        ContentModel::Values v;
        v.id = QString::number(i + 1);
        v.title = name(rnd, i);
        // Every value has ten digits, so ordering them as text or as numbers gives the same
        // result.
        v.added = QString::number(1600000000 + rnd.bounded(100000000));
        // About one record in seven has no rating; the rest run from 0 to 9.9, a draw of 87
        // becoming "8.7".
        v.rating = rnd.bounded(7) == 0 ? QString() : QString::number(rnd.bounded(100) / 10.0);
        out.append(ContentModel::create(v));
    }
    return out;
}

// Types each text letter by letter, then erases down to half its length. The seven letters of
// "новости" give prefixes of 1 to 7 letters, then 6, 5, 4 and 3: eleven keys.
QStringList keystrokes()
{
    QStringList out;
    for (const QString& text : {QStringLiteral("новости"), QStringLiteral("ΕΙΔΉΣΕΙΣ"), QStringLiteral("golden king"),
                                QStringLiteral("café 12")}) {
        for (qsizetype i = 1; i <= text.size(); ++i)
            out << text.left(i);
        for (qsizetype i = text.size() - 1; i >= text.size() / 2; --i)
            out << text.left(i);
    }
    return out;
}

// Counts the calling thread only; work done on other threads would show in the wall time but not
// here.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct Times {
    std::vector<double> ms;
    // Sorts the samples in place, so their time order is lost. An even count takes the upper
    // middle one: of four samples, index 2.
    double median()
    {
        std::sort(ms.begin(), ms.end());
        return ms.empty() ? 0 : ms[ms.size() / 2];
    }
    double max() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

struct Catalogue {
    ChannelList channels = makeChannels(200'000);
    ContentList movies = makeContents(100'000, 22);
    ContentList series = makeContents(20'000, 33);
};

// Built on the first call and shared by both benchmarks, which call it before their timed loops.
const Catalogue& catalogue()
{
    static const Catalogue c;
    return c;
}

void BM_SearchKeystrokes(benchmark::State& state)
{
    const Catalogue& c = catalogue();
    const ContentOrder order = contentOrderFromIndex(int(state.range(0)));
    ContentSearch search;
    QElapsedTimer index;
    // open_ms covers handing over the catalogue and the first search, so that cost is kept out of
    // the per-key samples.
    index.start();
    search.setCatalogue(c.channels, c.movies, c.series);
    search.search(QString(), order);  // the screen opens on the empty text
    const double indexMs = index.nsecsElapsed() / 1e6;
    const QStringList keys = keystrokes();
    Times wall, cpu;
    size_t results = 0;
    for (auto _ : state) {
        for (const QString& k : keys) {
            QElapsedTimer t;
            t.start();
            const double c0 = cpuMs();
            // One ContentSearch serves the whole session, so each key follows the previous one as
            // in real typing. The results are freed after both clocks are read.
            const ContentSearch::Results r = search.search(k, order);
            cpu.ms.push_back(cpuMs() - c0);
            wall.ms.push_back(t.nsecsElapsed() / 1e6);
            results += r.channels.size() + r.movies.size() + r.series.size();
        }
    }
    benchmark::DoNotOptimize(results);
    state.counters["keys"] = double(keys.size());
    state.counters["open_ms"] = indexMs;
    state.counters["median_ms_per_key"] = wall.median();
    state.counters["max_ms_per_key"] = wall.max();
    state.counters["cpu_median_ms_per_key"] = cpu.median();
    state.counters["cpu_max_ms_per_key"] = cpu.max();
}
// One iteration is a whole typing session, so the benchmark's own time is per session; the
// counters hold the per-key figures.
BENCHMARK(BM_SearchKeystrokes)->Arg(1)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(3);

// The empty text: every record matches; the rows are built as row numbers.
void BM_SearchEverything(benchmark::State& state)
{
    const Catalogue& c = catalogue();
    ContentSearch search;
    search.setCatalogue(c.channels, c.movies, c.series);
    search.search(QString(), ContentOrder::Added);
    Times wall;
    for (auto _ : state) {
        // Without this the timed search would repeat the text just searched. It runs outside the
        // QElapsedTimer but inside the iteration, so median_ms is the figure for the empty text,
        // not the benchmark's own time.
        search.search(u"x", ContentOrder::Added);  // away from the empty text and back
        QElapsedTimer t;
        t.start();
        const ContentSearch::Results r = search.search(QString(), ContentOrder::Added);
        wall.ms.push_back(t.nsecsElapsed() / 1e6);
        benchmark::DoNotOptimize(r.movies.data());
    }
    state.counters["median_ms"] = wall.median();
}
BENCHMARK(BM_SearchEverything)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
