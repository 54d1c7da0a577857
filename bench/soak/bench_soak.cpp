// Live playback soak: the live screen's engine (its demuxer size, a real
// video item in an OpenGL window) plays a channel of the bundled server for
// a given time; every few minutes the stream stalls (the server stops
// sending) and the playback watchdog opens it again. Resident memory is
// sampled all along; then the channel is changed many times in a row.
// Prints one JSON object: the samples, the growth after warm-up (least
// squares, MB per 5 minutes) and the memory before and after the changes.
//
//   xvfb-run -a build/bin/bench_soak [--minutes 30] [--stall-every 5]
//                                    [--zaps 500] [--sample-seconds 30] [--warmup-minutes 5]
//                                    [--back-mib N | --back-as-forward]
//   (the demuxer's back buffer: N MiB, or as large as the forward buffer and
//   sharing its unused part; default: the live screen's own)
#include "player/player_engine.h"
#include "player/playback_watchdog.h"
#include "player/video_item.h"
#include "shared/config/app_values.h"
#include "support/local_server.h"
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace nv;

namespace {

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// Runs the event loop for `ms` (the soak's own pacing, not a wait for a state).
void run(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until the engine shows a first frame, at most `ms`.
bool waitFirstFrame(PlayerEngine& engine, int ms)
{
    if (engine.hasFirstFrame())
        return true;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&engine, &PlayerEngine::firstFrame, &loop, &QEventLoop::quit);
    timeout.start(ms);
    loop.exec();
    return engine.hasFirstFrame();
}

// Opens `url` and runs the event loop until that stream's first frame, at
// most `ms`.
bool openAndWait(PlayerEngine& engine, const QString& url, int ms)
{
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    bool shown = false;
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto connection = QObject::connect(&engine, &PlayerEngine::firstFrame, &loop, [&] {
        shown = true;
        loop.quit();
    });
    engine.openStream(url);
    timeout.start(ms);
    loop.exec();
    QObject::disconnect(connection);
    return shown;
}

// Least-squares slope of y over x.
double slope(const std::vector<std::pair<double, double>>& points)
{
    const double n = double(points.size());
    if (n < 2)
        return 0;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [x, y] : points) {
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double d = n * sxx - sx * sx;
    return d == 0 ? 0 : (n * sxy - sx * sy) / d;
}

int intArg(int argc, char** argv, const char* name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return std::max(0, atoi(argv[i + 1]));
    return fallback;
}

}  // namespace

// An option given with a value (hasArg) or alone (hasFlag).
bool hasArg(int argc, char** argv, const char* name)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return true;
    return false;
}

bool hasFlag(int argc, char** argv, const char* name)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return true;
    return false;
}

int main(int argc, char** argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    const int minutes = intArg(argc, argv, "--minutes", 30);
    const int stallEvery = std::max(1, intArg(argc, argv, "--stall-every", 5));
    const int zaps = intArg(argc, argv, "--zaps", 500);
    const int sampleSeconds = std::max(1, intArg(argc, argv, "--sample-seconds", 30));
    const int warmupMinutes = intArg(argc, argv, "--warmup-minutes", 5);
    // The engine's back buffer in MiB (-1: the live screen's own setting).
    const int backMib = hasArg(argc, argv, "--back-mib") ? intArg(argc, argv, "--back-mib", 0) : -1;
    qputenv("QT_LOGGING_RULES", "nuvarro.*.debug=false;nuvarro.*.info=false");

    test::LocalServer server;
    if (!server.isRunning()) {
        std::fprintf(stderr, "bundled server did not start: %s\n", server.log().constData());
        return 2;
    }
    AppConstants::USER_AGENT = AppConstants::USER_AGENT_DEFAULT;

    QQuickWindow window;
    window.resize(640, 360);
    EngineConfig config = EngineConfig::liveScreen();
    if (backMib >= 0)
        config.demuxerBackBytes = qint64(backMib) * 1024 * 1024;
    // The back buffer as large as the forward one, sharing its unused part.
    if (hasFlag(argc, argv, "--back-as-forward"))
        config.demuxerBackBytes = -1;
    PlayerEngine engine(config);
    if (!engine.isValid()) {
        std::fprintf(stderr, "no player engine\n");
        return 2;
    }
    auto* item = new VideoItem(window.contentItem());
    item->setSize(QSizeF(640, 360));
    item->setEngine(&engine);
    window.show();

    const auto channelUrl = [&](int channel) {
        return QStringLiteral("%1/live/demo/demo1234/%2.ts").arg(server.baseUrl()).arg(channel);
    };
    QString current = channelUrl(1);
    // As on the live screen: the watchdog opens a stalled stream again.
    PlaybackWatchdog* watchdog = PlaybackWatchdog::of(&engine);
    int reloads = 0;
    QObject::connect(watchdog, &PlaybackWatchdog::reloadRequested, &engine, [&] {
        ++reloads;
        engine.openStream(current);
    });
    watchdog->attach();
    watchdog->restart();
    engine.openStream(current);
    if (!waitFirstFrame(engine, 30000)) {
        std::fprintf(stderr, "the live stream did not start\n");
        return 1;
    }

    QJsonArray samples;
    std::vector<std::pair<double, double>> afterWarmup;
    QElapsedTimer clock;
    clock.start();
    const qint64 endMs = qint64(minutes) * 60 * 1000;
    qint64 nextSample = 0;
    qint64 nextStall = qint64(stallEvery) * 60 * 1000;
    int stalls = 0;
    while (clock.elapsed() < endMs) {
        if (clock.elapsed() >= nextSample) {
            const double t = double(clock.elapsed()) / 1000.0;
            const double rss = residentMb();
            samples.append(QJsonObject{{QStringLiteral("t_s"), qRound(t)}, {QStringLiteral("rss_mb"), rss},
                                       {QStringLiteral("playing"), engine.hasFirstFrame()}});
            if (t >= warmupMinutes * 60.0)
                afterWarmup.emplace_back(t / 60.0, rss);
            std::fprintf(stderr, "%6.0f s  %7.1f MB  reloads %d\n", t, rss, reloads);
            nextSample += qint64(sampleSeconds) * 1000;
        }
        if (clock.elapsed() >= nextStall) {
            // The next connection sends two seconds, then nothing: the
            // engine's network time-out and the watchdog take it from there.
            server.addFault({.path = QStringLiteral("/live/*"), .mode = QStringLiteral("stall"), .after = 2, .times = 1});
            engine.openStream(current);
            ++stalls;
            nextStall += qint64(stallEvery) * 60 * 1000;
        }
        run(250);
    }

    // Channel changes: each waits for the new channel's first frame.
    waitFirstFrame(engine, 30000);
    run(2000);
    const double beforeZaps = residentMb();
    int zapped = 0;
    QElapsedTimer zapClock;
    zapClock.start();
    for (int i = 0; i < zaps; ++i) {
        current = channelUrl(1 + i % 20);
        watchdog->restart();
        zapped += openAndWait(engine, current, 15000) ? 1 : 0;
    }
    const double zapSeconds = double(zapClock.elapsed()) / 1000.0;
    run(5000);
    const double afterZaps = residentMb();

    const double perMinute = slope(afterWarmup);
    const QJsonObject out{
        {QStringLiteral("minutes"), minutes},
        {QStringLiteral("demuxer_back_mib"), double(engine.config().demuxerBackBytes >= 0
                                                        ? engine.config().demuxerBackBytes
                                                        : engine.config().demuxerBytes) / (1024.0 * 1024.0)},
        {QStringLiteral("back_shares_forward"), engine.config().demuxerBackBytes < 0},
        {QStringLiteral("stall_every_minutes"), stallEvery},
        {QStringLiteral("stalls"), stalls},
        {QStringLiteral("watchdog_reloads"), reloads},
        {QStringLiteral("samples"), samples},
        {QStringLiteral("warmup_minutes"), warmupMinutes},
        {QStringLiteral("growth_after_warmup_mb_per_5min"), perMinute * 5.0},
        {QStringLiteral("zaps"), zaps},
        {QStringLiteral("zaps_with_first_frame"), zapped},
        {QStringLiteral("zap_seconds"), zapSeconds},
        {QStringLiteral("rss_before_zaps_mb"), beforeZaps},
        {QStringLiteral("rss_after_zaps_mb"), afterZaps},
    };
    std::printf("%s\n", QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
    return 0;
}
