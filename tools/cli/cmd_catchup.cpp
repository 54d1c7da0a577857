// nuvarro-cli catchup: the replay address of a programme of an M3U
// playlist's channel, built by the player's own catch-up rules:
//
//   catchup [--show-credentials] [--now EPOCH] [--duration SECONDS] PLAYLIST-URL-or-FILE CHANNEL-ID START
//
// CHANNEL-ID is the channel's entry id (as the other commands name channels),
// START the programme's start in epoch seconds as the guide shows it,
// SECONDS its length (3600 unless given), EPOCH the time taken as now (the
// clock unless given). Local-time placeholders follow the TZ of the process.
// Prints {"url": "..."} with passwords, keys and tokens masked unless
// --show-credentials is given. A channel without catch-up, or a programme
// its rule cannot replay, prints an "error" member and exits with status 1
// (2 for a wrong command line).
#include "cli_commands.h"
#include "guide/guide_importer.h"
#include "repositories/content/catchup_address.h"
#include "repositories/content/m3u_parser.h"
#include "shared/extensions/http_client.h"
#include "shared/extensions/http_override.h"
#include "shared/utils/address_masking.h"
#include "shared/utils/logging.h"
#include <QCoroTask>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <cstdio>

namespace {

using namespace nv;

const QString kCommand = QStringLiteral("catchup");

int usage()
{
    std::fprintf(stderr, "usage: nuvarro-cli catchup [--show-credentials] [--now EPOCH] [--duration SECONDS] "
                         "PLAYLIST-URL-or-FILE CHANNEL-ID START\n");
    return 2;
}

std::optional<qint64> wholeNumber(const QString& text)
{
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

int runCatchup(const QStringList& args)
{
    bool showCredentials = false;
    std::optional<qint64> now;
    qint64 duration = 3600;
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--show-credentials")) {
            showCredentials = true;
        } else if (a == QLatin1String("--now") && hasValue) {
            if (!(now = wholeNumber(args[++i])) || *now < 0)
                return usage();
        } else if (a == QLatin1String("--duration") && hasValue) {
            const std::optional<qint64> d = wholeNumber(args[++i]);
            if (!d || *d <= 0)
                return usage();
            duration = *d;
        } else if (a.startsWith(QLatin1String("--"))) {
            return usage();
        } else {
            positional << a;
        }
    }
    if (positional.size() != 3)
        return usage();
    const QString& playlist = positional[0];
    const QString& channelId = positional[1];
    const std::optional<qint64> start = wholeNumber(positional[2]);
    if (!start)
        return usage();
    auto shown = [&](const QString& address) { return showCredentials ? address : maskPasswords(address); };

    MyHttpOverrides::install();
    QByteArray text;
    if (guide::GuideImporter::isLocal(playlist)) {
        QFile f(guide::GuideImporter::localPath(playlist));
        if (!f.open(QIODevice::ReadOnly))
            return cli::fail(kCommand, QStringLiteral("playlist"), QStringLiteral("cannot read %1").arg(playlist));
        text = f.readAll();
    } else {
        HttpClient http(std::chrono::seconds(60));
        const HttpResponse r = QCoro::waitFor(http.get(QUrl(playlist)));
        if (!r.ok())
            return cli::fail(kCommand, QStringLiteral("playlist"),
                             QStringLiteral("cannot download %1: %2").arg(redactUrl(playlist), r.errorString));
        text = r.body;
    }
    if (!looksLikeM3u(text))
        return cli::fail(kCommand, QStringLiteral("playlist"),
                         QStringLiteral("%1 is not an M3U playlist").arg(redactUrl(playlist)));
    const CatalogueLists lists = parseM3uText(text);
    ChannelPtr channel;
    for (const ChannelPtr& c : lists.channels) {
        if (c->id() == channelId) {
            channel = c;
            break;
        }
    }
    if (!channel)
        return cli::fail(kCommand, QStringLiteral("channel"), QStringLiteral("the playlist has no channel %1").arg(channelId));
    const CatchupRule rule = catchupRuleFor(*channel);
    if (!rule.hasCatchup())
        return cli::fail(kCommand, QStringLiteral("catchup"),
                         QStringLiteral("channel %1 has no catch-up").arg(channelId));
    const std::optional<QString> url = catchupAddress(rule, channel->m3uUrl().toString(), *start, duration,
                                                      now.value_or(QDateTime::currentSecsSinceEpoch()));
    if (!url)
        return cli::fail(kCommand, QStringLiteral("address"),
                         QStringLiteral("channel %1 cannot replay a programme starting at %2 (%3 catch-up)")
                             .arg(channelId, QString::number(*start), QString::fromLatin1(catchupModeName(rule.mode))));
    cli::printJson(QJsonDocument(QJsonObject{{QStringLiteral("url"), shown(*url)}}).toJson(QJsonDocument::Compact));
    return 0;
}

const nv::cli::Register reg(kCommand,
                            QStringLiteral("catchup [--show-credentials] [--now EPOCH] [--duration SECONDS] "
                                           "PLAYLIST-URL-or-FILE CHANNEL-ID START\n"
                                           "                      the replay address of a programme of a channel"),
                            runCatchup);

}  // namespace
