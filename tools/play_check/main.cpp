// nuvarro-play-check PLAYLIST-URL-or-FILE CHANNEL-ID [--seconds N]: opens one
// live channel headless (no video or audio output) the way the live player
// does: the same playlist load, engine options, request headers, watchdog
// and backup addresses. Prints
//   {"played": bool, "source": K, "sources": M, "firstFrameMs": T, "error": ...}
// and exits 0 only when a frame was decoded. With --replay START [--duration
// SECONDS] it plays the channel's replay of the programme that began at START
// (epoch seconds as the guide shows it, 3600 seconds long unless given) by
// the player's catch-up rules instead of the live picture. `nuvarro-cli play-check` runs
// this program: the player engine is kept out of the command-line tool,
// whose other commands start faster without it.
#include "player/channel_sources.h"
#include "player/playback_watchdog.h"
#include "player/player_engine.h"
#include "player/stream_failover.h"
#include "repositories/content/content_repository.h"
#include "repositories/data_encode/data_encode_repository.h"
#include "repositories/player/player_repository.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "shared/extensions/http_override.h"
#include "shared/utils/logging.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

using namespace nv;

void print(const QJsonObject& out)
{
    const QByteArray json = QJsonDocument(out).toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int failure(const QString& message, int sources = 0)
{
    std::fprintf(stderr, "nuvarro-cli play-check: %s\n", qPrintable(message));
    print(QJsonObject{{QStringLiteral("played"), false},
                      {QStringLiteral("source"), 0},
                      {QStringLiteral("sources"), sources},
                      {QStringLiteral("firstFrameMs"), QJsonValue()},
                      {QStringLiteral("error"), message}});
    return 1;
}

int usage()
{
    std::fprintf(stderr, "usage: nuvarro-cli play-check PLAYLIST-URL-or-FILE CHANNEL-ID [--seconds N] "
                         "[--replay START [--duration SECONDS]]\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nuvarro-cli"));
    QStringList args = app.arguments().mid(1);
    int seconds = 20;
    std::optional<qint64> replayStart;
    qint64 replayDuration = 3600;
    QStringList rest;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--seconds") && i + 1 < args.size()) {
            bool ok = false;
            seconds = args[++i].toInt(&ok);
            if (!ok || seconds < 1 || seconds > 3600)
                return usage();
        } else if (args[i] == QLatin1String("--replay") && i + 1 < args.size()) {
            bool ok = false;
            replayStart = args[++i].toLongLong(&ok);
            if (!ok)
                return usage();
        } else if (args[i] == QLatin1String("--duration") && i + 1 < args.size()) {
            bool ok = false;
            replayDuration = args[++i].toLongLong(&ok);
            if (!ok || replayDuration <= 0)
                return usage();
        } else {
            rest << args[i];
        }
    }
    if (rest.size() != 2)
        return usage();
    const QString address = rest[0];
    const QString channelId = rest[1];

    QTemporaryDir dir;
    if (!dir.isValid())
        return failure(QStringLiteral("no temporary folder"));
    MyHttpOverrides::install();
    appValues().storagePath = dir.path();
    StorageRepository storage;
    UtilRepository util(storage);
    DataEncodeRepository codec;
    PlaylistRepository playlists(storage, util, codec);
    ContentRepository content(storage);
    PlayerRepository player(storage, util);
    if (!QCoro::waitFor(storage.initCoreStorage()) || !QCoro::waitFor(storage.initDataStroage(QStringLiteral("cli"))))
        return failure(QStringLiteral("cannot open a data store"));

    // The playlist as a selection loads it: a provider login first, else M3U.
    AppConstants::USER_AGENT = AppConstants::USER_AGENT_DEFAULT;
    const bool provider = QCoro::waitFor(playlists.checkIsXtreme(nullptr, address));
    appValues().isM3uPlaylist = !provider;
    ChannelList channels;
    if (provider) {
        channels = QCoro::waitFor(content.getChannels());
    } else {
        const CatalogueLists lists = QCoro::waitFor(content.parseM3U(address));
        if (lists.failures.channels != ListFailure::None)
            return failure(QStringLiteral("the playlist cannot be loaded: %1").arg(QLatin1String(listFailureText(lists.failures.channels))));
        channels = lists.channels;
    }
    ChannelPtr channel;
    for (const ChannelPtr& c : channels) {
        if (c->id() == channelId) {
            channel = c;
            break;
        }
    }
    if (!channel)
        return failure(QStringLiteral("no channel with the id %1 in %2").arg(channelId, redactUrl(address)));
    QList<MediaItem> items;
    if (replayStart) {
        const std::optional<QString> replay =
            player.replayUrl(*channel, *replayStart, replayDuration, QDateTime::currentSecsSinceEpoch());
        if (!replay)
            return failure(QStringLiteral("channel %1 cannot replay a programme starting at %2").arg(channelId).arg(*replayStart));
        items = {provider ? MediaItem::stream(*replay) : MediaItem::stream(*replay, channel->source(0).headers)};
    } else if (provider) {
        items = {MediaItem::stream(player.getPlayUrl(QStringLiteral("live"), channel->id().toString(),
                                                     channel->extension().toString()))};
    } else {
        items = channelMediaItems(*channel);
    }
    if (items.isEmpty())
        return failure(QStringLiteral("the channel has no address"));

    EngineConfig config = EngineConfig::headless();
    config.audioOutput = false;
    PlayerEngine engine(config);
    if (!engine.isValid())
        return failure(QStringLiteral("the player engine cannot start"), int(items.size()));
    StreamFailover* failover = StreamFailover::of(&engine);
    PlaybackWatchdog* watchdog = PlaybackWatchdog::of(&engine);
    failover->setSources(items);

    QElapsedTimer clock;
    clock.start();
    QJsonObject out;
    int status = 1;
    auto finish = [&](bool played, const QString& error) {
        if (!out.isEmpty())
            return;
        out = QJsonObject{{QStringLiteral("played"), played},
                          {QStringLiteral("source"), failover->currentNumber()},
                          {QStringLiteral("sources"), failover->count()},
                          {QStringLiteral("firstFrameMs"), played ? QJsonValue(double(clock.elapsed())) : QJsonValue()},
                          {QStringLiteral("error"), error.isEmpty() ? QJsonValue() : QJsonValue(error)}};
        status = played ? 0 : 1;
        if (!played)
            std::fprintf(stderr, "nuvarro-cli play-check: %s\n", qPrintable(error));
        QCoreApplication::exit(status);
    };
    QObject::connect(&engine, &PlayerEngine::firstFrame, &app, [&] { finish(true, {}); });
    // The watchdog's reload requests re-open the playing source, as the live
    // player's do; when it gives up on the last source, the check ends.
    QObject::connect(watchdog, &PlaybackWatchdog::reloadRequested, &app, [&] { engine.openStream(failover->currentItem()); });
    QObject::connect(watchdog, &PlaybackWatchdog::statusChanged, &app, [&] {
        // The failover reacts first (it connected first); still in error
        // afterwards means no source is left.
        if (watchdog->status() == PlaybackWatchdog::Status::error && (failover->isExhausted() || failover->count() < 2))
            finish(false, QStringLiteral("no picture from any of the %1 addresses").arg(failover->count()));
    });
    QString lastError;
    QObject::connect(&engine, &PlayerEngine::errorOccurred, &app, [&](const QString& m) { lastError = redactUrl(m); });
    QTimer::singleShot(seconds * 1000, &app, [&] {
        finish(false, lastError.isEmpty() ? QStringLiteral("no picture within %1 s").arg(seconds)
                                          : QStringLiteral("no picture within %1 s (%2)").arg(seconds).arg(lastError));
    });
    watchdog->restart();
    watchdog->attach();
    engine.openStream(failover->currentItem());
    app.exec();
    watchdog->detach();
    print(out);
    return status;
}
