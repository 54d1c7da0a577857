// Catalogue loading against its floors. Each group reports its ratio to the
// floor measured in the same run:
//   M3U (200,000 entries) into records vs reading the file and counting lines
//     with memchr; and vs the npm parser iptv-playlist-parser under node.
//   Provider JSON (100,000 movies + 20,000 channels) into records vs reading
//     the bytes and scanning them; and vs QJsonDocument on the same text.
//   Resident memory added by the 200,000-entry M3U catalogue, over the file size.
#include "bench_util.h"
#include "models/json_list_reader.h"
#include "repositories/content/m3u_parser.h"
#include "repositories/content/provider_lists.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <map>

using namespace nv;
using namespace nv::bench;

namespace {

// CPU milliseconds per run of the node parser (its own threads included), for
// a comparison that a busy machine does not skew.
double g_nodeCpuMs = 0;

void BM_M3uMemory(benchmark::State& state)
{
    for (auto _ : state) {
        malloc_trim(0);
        const long before = residentBytes();
        qsizetype fileSize = 0;
        CatalogueLists lists;
        {
            QByteArray text = readFile(NV_BENCH_M3U);
            fileSize = text.size();
            lists = parseM3uText(text);
        }
        malloc_trim(0);
        const long after = residentBytes();
        state.counters["file_MB"] = double(fileSize) / 1e6;
        state.counters["added_MB"] = double(after - before) / 1e6;
        state.counters["added_over_file"] = double(after - before) / double(fileSize);
        state.counters["entries"] = double(lists.channels.size() + lists.movies.size());
        lists = {};
    }
}
BENCHMARK(BM_M3uMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_M3uFloor(benchmark::State& state)
{
    for (auto _ : state) {
        QByteArray text = readFile(NV_BENCH_M3U);
        benchmark::DoNotOptimize(countByte(text, '\n'));
    }
}
BENCHMARK(BM_M3uFloor)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_M3uRecords(benchmark::State& state)
{
    size_t episodes = 0;
    for (auto _ : state) {
        QByteArray text = readFile(NV_BENCH_M3U);
        CatalogueLists lists = parseM3uText(text);
        state.PauseTiming();
        episodes = 0;
        for (const auto& s : lists.series)
            episodes += size_t(s->episods().size());
        state.counters["channels"] = double(lists.channels.size());
        state.counters["movies"] = double(lists.movies.size());
        state.counters["episodes"] = double(episodes);
        lists = {};
        text = {};
        state.ResumeTiming();
    }
}
BENCHMARK(BM_M3uRecords)->Unit(benchmark::kMillisecond)->MinTime(2);

// As the player loads a playlist: entries of one channel grouped into one
// channel with backup addresses (the stored setting's default).
void BM_M3uRecordsGrouped(benchmark::State& state)
{
    M3uOptions options;
    options.groupBackups = true;
    for (auto _ : state) {
        QByteArray text = readFile(NV_BENCH_M3U);
        CatalogueLists lists = parseM3uText(text, {}, options);
        state.PauseTiming();
        state.counters["channels"] = double(lists.channels.size());
        lists = {};
        text = {};
        state.ResumeTiming();
    }
}
BENCHMARK(BM_M3uRecordsGrouped)->Unit(benchmark::kMillisecond)->MinTime(2);

// iptv-playlist-parser, installed with npm under the build folder; the script
// times the read and the parse itself, so node's start-up is not counted.
void BM_M3uNodeIptvPlaylistParser(benchmark::State& state)
{
    const QString modules = QStringLiteral(NV_BENCH_NODE_DIR "/node_modules");
    if (!QFileInfo::exists(modules + QStringLiteral("/iptv-playlist-parser"))) {
        state.SkipWithError("npm install iptv-playlist-parser --prefix build/bench-node first");
        return;
    }
    double cpuMs = 0;
    int runs = 0;
    for (auto _ : state) {
        QProcess node;
        node.start(QStringLiteral("node"), {QStringLiteral(NV_BENCH_NODE_SCRIPT), modules, QStringLiteral(NV_BENCH_M3U)});
        if (!node.waitForFinished(600000) || node.exitCode() != 0) {
            state.SkipWithError("node failed");
            return;
        }
        const QList<QByteArray> times = node.readAllStandardOutput().trimmed().split(' ');
        state.SetIterationTime(times.value(0).toDouble() / 1000.0);
        cpuMs += times.value(1).toDouble();
        ++runs;
    }
    state.counters["cpu_ms"] = runs ? cpuMs / runs : 0.0;
    g_nodeCpuMs = runs ? cpuMs / runs : 0.0;
}
BENCHMARK(BM_M3uNodeIptvPlaylistParser)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_JsonFloor(benchmark::State& state)
{
    for (auto _ : state) {
        QByteArray vod = readFile(NV_BENCH_VOD);
        QByteArray live = readFile(NV_BENCH_LIVE);
        benchmark::DoNotOptimize(countByte(vod, '}') + countByte(live, '}'));
    }
}
BENCHMARK(BM_JsonFloor)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_JsonRecords(benchmark::State& state)
{
    JsonListReader reader;
    const PersonalLists lists;
    for (auto _ : state) {
        QByteArray vod = readFile(NV_BENCH_VOD);
        QByteArray live = readFile(NV_BENCH_LIVE);
        auto movies = provider::buildContents(reader, vod, ContentsType::movie, lists);
        auto channels = provider::buildChannels(reader, live, lists);
        state.PauseTiming();
        state.counters["movies"] = double(movies ? movies->size() : -1);
        state.counters["channels"] = double(channels ? channels->size() : -1);
        movies.reset();
        channels.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_JsonRecords)->Unit(benchmark::kMillisecond)->MinTime(2);

// The same work with Qt's JSON: parse, then read the members the records keep.
void BM_JsonQJsonDocument(benchmark::State& state)
{
    static const QString movieKeys[] = {QStringLiteral("stream_id"), QStringLiteral("category_id"), QStringLiteral("name"),
                                        QStringLiteral("stream_icon"), QStringLiteral("rating"),
                                        QStringLiteral("container_extension"), QStringLiteral("added"),
                                        QStringLiteral("trailer"), QStringLiteral("tmdb")};
    static const QString channelKeys[] = {QStringLiteral("stream_id"), QStringLiteral("name"), QStringLiteral("stream_icon"),
                                          QStringLiteral("container_extension"), QStringLiteral("tv_archive"),
                                          QStringLiteral("category_id"), QStringLiteral("stream_type")};
    for (auto _ : state) {
        QByteArray vod = readFile(NV_BENCH_VOD);
        QByteArray live = readFile(NV_BENCH_LIVE);
        QList<QStringList> movies, channels;
        for (const QJsonValue v : QJsonDocument::fromJson(vod).array()) {
            const QJsonObject o = v.toObject();
            QStringList fields;
            for (const QString& k : movieKeys)
                fields.append(o.value(k).toVariant().toString());
            movies.append(fields);
        }
        for (const QJsonValue v : QJsonDocument::fromJson(live).array()) {
            const QJsonObject o = v.toObject();
            QStringList fields;
            for (const QString& k : channelKeys)
                fields.append(o.value(k).toVariant().toString());
            channels.append(fields);
        }
        benchmark::DoNotOptimize(movies.size() + channels.size());
        state.PauseTiming();
        movies.clear();
        channels.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_JsonQJsonDocument)->Unit(benchmark::kMillisecond)->MinTime(2);

// Keeps each benchmark's time per iteration so the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred)
            {
                times[r.benchmark_name()] = r.GetAdjustedRealTime();
                cpuTimes[r.benchmark_name()] = r.GetAdjustedCPUTime();
            }
    }
    std::map<std::string, double> times;
    std::map<std::string, double> cpuTimes;
};

void printRatio(const RatioReporter& rep, const char* what, const std::string& a, const std::string& b, const char* goal)
{
    auto ia = rep.times.find(a), ib = rep.times.find(b);
    if (ia == rep.times.end() || ib == rep.times.end())
        return;
    std::printf("%-58s %7.2fx   (goal %s)", what, ia->second / ib->second, goal);
    auto ca = rep.cpuTimes.find(a), cb = rep.cpuTimes.find(b);
    // Manual-time runs (another process) have no CPU figure of their own here.
    if (a.find("manual_time") == std::string::npos && b.find("manual_time") == std::string::npos)
        std::printf("   CPU time: %.2fx", ca->second / cb->second);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios (same run):\n");
    printRatio(reporter, "M3U into records / read+memchr floor", "BM_M3uRecords/min_time:2.000", "BM_M3uFloor/min_time:2.000", "<= 3");
    printRatio(reporter, "M3U into grouped records / read+memchr floor", "BM_M3uRecordsGrouped/min_time:2.000",
               "BM_M3uFloor/min_time:2.000", "<= 3");
    printRatio(reporter, "iptv-playlist-parser (node) / M3U into records", "BM_M3uNodeIptvPlaylistParser/iterations:3/manual_time",
               "BM_M3uRecords/min_time:2.000", ">= 15");
    // CPU times: the native runs are single-threaded; node's figure counts all its threads.
    auto records = reporter.cpuTimes.find("BM_M3uRecords/min_time:2.000");
    if (g_nodeCpuMs > 0 && records != reporter.cpuTimes.end())
        std::printf("%-58s %7.2fx   (goal >= 15)\n", "  same, CPU time", g_nodeCpuMs / records->second);
    printRatio(reporter, "JSON into records / read+scan floor", "BM_JsonRecords/min_time:2.000", "BM_JsonFloor/min_time:2.000", "<= 4");
    printRatio(reporter, "QJsonDocument / JSON into records", "BM_JsonQJsonDocument/min_time:2.000", "BM_JsonRecords/min_time:2.000", ">= 4");
    benchmark::Shutdown();
    return 0;
}
