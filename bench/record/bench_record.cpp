// bench_record [--seconds N]: one and two recordings at once of the bundled
// server's paced live streams by the recording engine (threads in this
// process), against the same number of `ffmpeg -c copy` processes recording
// the same streams for the same time, in the same run.
//
// CPU: user + system time over the recording (this process's getrusage for
// the engine, /proc/PID/stat for each ffmpeg). Memory: for the engine, how
// far this process's resident size rose above what it was just before;
// for ffmpeg, each process's peak resident size (all of it is extra).
// Goals: engine CPU <= 1.2 x ffmpeg's; <= 30 MB extra resident per recording.
#include "recording/stream_recorder.h"
#include "support/local_server.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using namespace nv;

namespace {

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A /proc/PID/status field in kB.
qint64 statusKb(const QString& pid, const char* field)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    return -1;
}

double procCpuSeconds(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = f.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // utime and stime are fields 14 and 15 of the line, 12 and 13 after the name
    return double(fields.value(11).toLongLong() + fields.value(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Figures {
    double cpu = 0;       // seconds, all recordings together
    double extraMb = 0;   // per recording
    qint64 bytes = 0;     // written, all together
};

QStringList streams(const test::LocalServer& server, int n)
{
    QStringList out;
    const char* names[] = {"live-a.ts", "live-b.ts"};
    for (int i = 0; i < n; ++i)
        out.append(server.baseUrl() + QStringLiteral("/media/live/") + QLatin1String(names[i % 2]));
    return out;
}

Figures runFfmpeg(const QStringList& urls, const QString& folder, int seconds)
{
    std::vector<std::unique_ptr<QProcess>> procs;
    for (int i = 0; i < urls.size(); ++i) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
                  urls.at(i), QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-f"), QStringLiteral("mpegts"),
                  QStringLiteral("-y"), QDir(folder).filePath(QStringLiteral("ffmpeg-%1.ts").arg(i))});
        p->waitForStarted();
        procs.push_back(std::move(p));
    }
    qint64 peakKb = 0;
    QElapsedTimer t;
    t.start();
    double cpu = 0;
    while (t.elapsed() < seconds * 1000) {
        waitMs(200);
        qint64 sum = 0;
        for (auto& p : procs)
            sum += std::max<qint64>(0, statusKb(QString::number(p->processId()), "VmRSS:"));
        peakKb = std::max(peakKb, sum);
    }
    for (auto& p : procs)
        cpu += procCpuSeconds(p->processId());
    Figures f;
    for (auto& p : procs) {
        p->terminate();
        p->waitForFinished(10000);
    }
    for (int i = 0; i < urls.size(); ++i)
        f.bytes += QFileInfo(QDir(folder).filePath(QStringLiteral("ffmpeg-%1.ts").arg(i))).size();
    f.cpu = cpu;
    f.extraMb = double(peakKb) / 1024.0 / urls.size();
    return f;
}

Figures runEngine(const QStringList& urls, const QString& folder, int seconds)
{
    const qint64 baseKb = statusKb(QStringLiteral("self"), "VmRSS:");
    const double cpu0 = cpuSeconds();
    std::vector<std::unique_ptr<StreamRecorder>> recorders;
    for (int i = 0; i < urls.size(); ++i) {
        RecorderOptions o;
        o.maxDurationMs = qint64(seconds) * 1000;
        recorders.push_back(std::make_unique<StreamRecorder>(RecordingSource{urls.at(i), {}, {}, {}},
                                                             QDir(folder).filePath(QStringLiteral("engine-%1.ts").arg(i)), o));
        recorders.back()->start();
    }
    qint64 peakKb = baseKb;
    auto running = [&] {
        for (auto& r : recorders)
            if (r->state() != StreamRecorder::State::Finished)
                return true;
        return false;
    };
    while (running()) {
        waitMs(200);
        peakKb = std::max(peakKb, statusKb(QStringLiteral("self"), "VmRSS:"));
    }
    Figures f;
    f.cpu = cpuSeconds() - cpu0;
    f.extraMb = double(peakKb - baseKb) / 1024.0 / urls.size();
    for (auto& r : recorders)
        f.bytes += r->bytesWritten();
    return f;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    int seconds = 15;
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--seconds"));
    if (at > 0 && at + 1 < args.size())
        seconds = std::max(2, args.at(at + 1).toInt());
    test::LocalServer server;
    if (!server.isRunning()) {
        std::fprintf(stderr, "bench_record: the bundled server did not start\n");
        return 1;
    }
    QTemporaryDir dir;
    bool ok = true;
    std::printf("recordings of %d s of the demo live streams (paced, first 2 s at once)\n", seconds);
    std::printf("%-4s %12s %12s %8s %16s %16s %12s\n", "n", "engine cpu s", "ffmpeg cpu s", "ratio", "engine +MB/rec",
                "ffmpeg MB/proc", "bytes e/f");
    for (int n : {1, 2}) {
        // ffmpeg first, then the engine, then ffmpeg again: the baseline is
        // the mean of the two, so a machine that gets busier or quieter
        // during the run does not favour either side.
        const Figures f1 = runFfmpeg(streams(server, n), dir.path(), seconds);
        const Figures e = runEngine(streams(server, n), dir.path(), seconds);
        const Figures f2 = runFfmpeg(streams(server, n), dir.path(), seconds);
        const double ffCpu = (f1.cpu + f2.cpu) / 2;
        const double ffMb = (f1.extraMb + f2.extraMb) / 2;
        const double ratio = ffCpu > 0 ? e.cpu / ffCpu : 0;
        std::printf("%-4d %12.3f %12.3f %8.2f %16.1f %16.1f %5.2f\n", n, e.cpu, ffCpu, ratio, e.extraMb, ffMb,
                    f1.bytes > 0 ? double(e.bytes) / double(f1.bytes) : 0.0);
        ok = ok && ratio <= 1.2 && e.extraMb <= 30.0;
    }
    std::printf("goals (cpu <= 1.2 x ffmpeg, <= 30 MB extra per recording): %s\n", ok ? "met" : "NOT met");
    return 0;
}
