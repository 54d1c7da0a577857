// Zapping latency: open a channel and wait for its first frame, with our
// engine and with the mpv program (same libmpv, same options), alternating
// runs so that both see the same machine load. Prints one JSON object.
//
// Movies too: Play to the first frame ("movie"), and "Yes" on the resume
// prompt to the first frame at the saved position ("resume": our engine seeks
// inside the movie that already plays, as the player does; mpv loads the
// movie with start=, as `mpv --start=` does).
//
//   build/bin/bench_first_frame [runs-per-stream (default 40)]
//
// Single runs vary by tens of milliseconds with the machine's load, so the
// figure is a median over many runs, after one warm-up run of each player.
#include "player/player_engine.h"
#include "shared/config/app_values.h"
#include "support/local_server.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>

using namespace nv;

namespace {

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// The mpv program kept idle and driven over its JSON IPC socket, so that its
// start-up is not counted (our engine also exists before the channel is chosen).
class MpvProgram {
public:
    bool start(const QString& userAgent)
    {
        const QString socketPath = m_dir.filePath(QStringLiteral("mpv.sock"));
        const QString agentLine = QStringLiteral("http-user-agent: ") + userAgent;
        m_process.start(QStringLiteral("mpv"),
                        {QStringLiteral("--no-config"), QStringLiteral("--idle=yes"), QStringLiteral("--vo=null"),
                         QStringLiteral("--ao=null"), QStringLiteral("--ytdl=no"), QStringLiteral("--terminal=no"),
                         QStringLiteral("--input-ipc-server=") + socketPath,
                         QStringLiteral("--demuxer-max-bytes=67108864"),
                         QStringLiteral("--demuxer-max-back-bytes=67108864"), QStringLiteral("--network-timeout=5"),
                         QStringLiteral("--cache=yes"), QStringLiteral("--keep-open=yes"),
                         QStringLiteral("--demuxer-lavf-o=seg_max_retry=5,strict=experimental,allowed_extensions=ALL,"
                                        "protocol_whitelist=[udp,rtp,tcp,tls,data,http,https,crypto]"),
                         QStringLiteral("--hwdec=auto"), QStringLiteral("--sub-visibility=no"),
                         QStringLiteral("--osd-level=0"), QStringLiteral("--user-agent=") + userAgent,
                         QStringLiteral("--http-header-fields-append=") + agentLine});
        if (!m_process.waitForStarted(5000))
            return false;
        return QTest::qWaitFor(
            [&] {
                m_socket.connectToServer(socketPath);
                return m_socket.waitForConnected(100);
            },
            10000);
    }

    ~MpvProgram()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }

    // Milliseconds from the load command to mpv's playback-restart event; -1 on failure.
    // `startSeconds` >= 0 starts there, as `mpv --start=` does.
    double firstFrame(const QString& url, int startSeconds = -1)
    {
        m_socket.readAll();
        QElapsedTimer clock;
        QJsonArray load{QStringLiteral("loadfile"), url};
        if (startSeconds >= 0)
            load << QStringLiteral("replace") << QStringLiteral("start=%1").arg(startSeconds);
        const QByteArray cmd = QJsonDocument(QJsonObject{{QStringLiteral("command"), load}})
                                   .toJson(QJsonDocument::Compact)
                               + "\n";
        clock.start();
        m_socket.write(cmd);
        m_socket.flush();
        QByteArray buffer;
        while (clock.elapsed() < 15000) {
            if (!m_socket.waitForReadyRead(50))
                continue;
            buffer += m_socket.readAll();
            if (buffer.contains("\"playback-restart\""))
                return double(clock.nsecsElapsed()) / 1e6;
            if (buffer.contains("\"end-file\"") && buffer.contains("\"error\""))
                return -1;
        }
        return -1;
    }

    void stop()
    {
        m_socket.write("{\"command\":[\"stop\"]}\n");
        m_socket.flush();
        QTest::qWait(200);
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QLocalSocket m_socket;
};

// Milliseconds from the open call to the engine's first-frame signal; -1 on
// failure. The wait runs the event loop without pauses, so the signal is
// taken as soon as it is delivered (a polling wait would add up to its
// polling interval to every run).
double engineFirstFrame(PlayerEngine& engine, const QString& url)
{
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&engine, &PlayerEngine::firstFrame, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    engine.openStream(url);
    timeout.start(15000);
    if (!engine.hasFirstFrame())
        loop.exec();
    if (!engine.hasFirstFrame())
        return -1;
    return double(clock.nsecsElapsed()) / 1e6;
}

// Milliseconds from the seek (the prompt's Yes) to the first frame decoded at
// the target; -1 on failure. The movie plays already.
double engineSeekFrame(PlayerEngine& engine, qint64 targetMs)
{
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    bool restarted = false;
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&engine, &PlayerEngine::playbackRestarted, &loop, [&] {
        restarted = true;
        loop.quit();
    });
    QElapsedTimer clock;
    clock.start();
    engine.seek(targetMs);
    timeout.start(15000);
    loop.exec();
    if (!restarted)
        return -1;
    return double(clock.nsecsElapsed()) / 1e6;
}

// Play: a different long movie every run. Resume: the same movies, Yes at 50 s.
void benchMovies(QJsonObject& out, test::LocalServer& server, MpvProgram& mpv, int runs)
{
    PlayerEngine engine(EngineConfig::headless());
    auto movieUrl = [&](int i) {
        return QStringLiteral("%1/movie/demo/demo1234/%2.mkv").arg(server.baseUrl()).arg(10000 + 4 * (i % 10));
    };
    constexpr int kTargetSeconds = 50;
    engineFirstFrame(engine, movieUrl(0));
    engine.stop();
    mpv.firstFrame(movieUrl(0));
    mpv.stop();
    std::vector<double> playOurs, playTheirs, resumeOurs, resumeTheirs;
    for (int i = 0; i < runs; ++i) {
        const QString url = movieUrl(i + 1);
        const bool oursFirst = i % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == oursFirst) {
                const double play = engineFirstFrame(engine, url);
                if (play >= 0) {
                    playOurs.push_back(play);
                    // The prompt comes at 2 s of playback; Yes seeks.
                    (void)QTest::qWaitFor([&] { return engine.position() >= 2000; }, 10000);
                    const double resume = engineSeekFrame(engine, kTargetSeconds * 1000);
                    if (resume >= 0 && engine.position() >= (kTargetSeconds - 1) * 1000)
                        resumeOurs.push_back(resume);
                }
                engine.stop();
            } else {
                const double play = mpv.firstFrame(url);
                if (play >= 0)
                    playTheirs.push_back(play);
                mpv.stop();
                const double resume = mpv.firstFrame(url, kTargetSeconds);
                if (resume >= 0)
                    resumeTheirs.push_back(resume);
                mpv.stop();
            }
            QTest::qWait(200);
        }
    }
    auto entry = [runs](std::vector<double>& ours, std::vector<double>& theirs) {
        const double a = median(ours);
        const double b = median(theirs);
        return QJsonObject{{QStringLiteral("runs"), runs},
                           {QStringLiteral("engine_ms_median"), a},
                           {QStringLiteral("mpv_ms_median"), b},
                           {QStringLiteral("engine_ok"), int(ours.size())},
                           {QStringLiteral("mpv_ok"), int(theirs.size())},
                           {QStringLiteral("ratio"), b > 0 ? a / b : -1}};
    };
    out.insert(QStringLiteral("movie"), entry(playOurs, playTheirs));
    out.insert(QStringLiteral("resume"), entry(resumeOurs, resumeTheirs));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 40;
    if (QStandardPaths::findExecutable(QStringLiteral("mpv")).isEmpty()) {
        std::fprintf(stderr, "the mpv program is needed as the baseline\n");
        return 2;
    }
    qputenv("QT_LOGGING_RULES", "nuvarro.player.debug=false");
    test::LocalServer server;
    if (!server.isRunning()) {
        std::fprintf(stderr, "bundled server did not start: %s\n", server.log().constData());
        return 2;
    }
    AppConstants::USER_AGENT = QStringLiteral("Nuvarro IPTV Player");

    PlayerEngine engine(EngineConfig{EngineConfig::kLiveDemuxerBytes, EngineConfig::VideoOutput::Null});
    MpvProgram mpv;
    if (!mpv.start(AppConstants::USER_AGENT)) {
        std::fprintf(stderr, "mpv did not start\n");
        return 2;
    }

    QJsonObject out;
    const std::pair<const char*, const char*> streams[] = {{"mpegts", "ts"}, {"hls", "m3u8"}};
    for (const auto& [name, ext] : streams) {
        // Warm-up: the first open of a kind loads decoders and fills caches.
        const QString warmUp = QStringLiteral("%1/live/demo/demo1234/21.%2").arg(server.baseUrl(), QLatin1String(ext));
        engineFirstFrame(engine, warmUp);
        engine.stop();
        mpv.firstFrame(warmUp);
        mpv.stop();
        std::vector<double> ours, theirs;
        for (int i = 0; i < runs; ++i) {
            // A different channel every time, as when zapping.
            const QString url = QStringLiteral("%1/live/demo/demo1234/%2.%3")
                                    .arg(server.baseUrl())
                                    .arg(1 + i % 20)
                                    .arg(QLatin1String(ext));
            const bool oursFirst = i % 2 == 0;
            for (int turn = 0; turn < 2; ++turn) {
                if ((turn == 0) == oursFirst) {
                    const double ms = engineFirstFrame(engine, url);
                    if (ms >= 0)
                        ours.push_back(ms);
                    engine.stop();
                } else {
                    const double ms = mpv.firstFrame(url);
                    if (ms >= 0)
                        theirs.push_back(ms);
                    mpv.stop();
                }
                QTest::qWait(200);
            }
        }
        const double a = median(ours);
        const double b = median(theirs);
        out.insert(QLatin1String(name),
                   QJsonObject{{QStringLiteral("runs"), runs},
                               {QStringLiteral("engine_ms_median"), a},
                               {QStringLiteral("mpv_ms_median"), b},
                               {QStringLiteral("engine_ok"), int(ours.size())},
                               {QStringLiteral("mpv_ok"), int(theirs.size())},
                               {QStringLiteral("ratio"), b > 0 ? a / b : -1}});
    }
    benchMovies(out, server, mpv, runs);
    std::printf("%s\n", QJsonDocument(out).toJson(QJsonDocument::Indented).constData());
    return 0;
}
