// nuvarro-cli guide: imports a playlist's guide sources (those its header
// names plus any --source) into a guide database, a throwaway one unless
// --db is given, with the player's own import, then prints what is on air
// at a moment for every channel, or one channel's programmes:
//
//   guide --playlist URL-or-FILE [--source URL-or-FILE]... [--offset HOURS] [--db FILE] at EPOCH
//   guide ... channel ID --from EPOCH --to EPOCH
//
// The import keeps the programmes within 7 days of the moment asked about
// (EPOCH, or --from). Times printed are epoch seconds after every offset.
// Addresses are printed with credentials hidden. A failure prints an
// "error" member and exits with status 1 (2 for a wrong command line).
#include "cli_commands.h"
#include "guide/guide_service.h"
#include "guide/guide_importer.h"
#include "guide/playlist_input.h"
#include "repositories/content/m3u_parser.h"
#include "shared/extensions/http_client.h"
#include "shared/extensions/http_override.h"
#include "shared/utils/logging.h"
#include <QCoroTask>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>
#include <cmath>
#include <cstdio>

namespace {

using namespace nv;
using namespace nv::guide;

const QString kCommand = QStringLiteral("guide");

// The text goes to stderr, so a wrong command line leaves stdout without any JSON. Returning the
// status here lets each check in runGuide end with a plain return usage().
int usage()
{
    std::fprintf(stderr,
                 "usage: nuvarro-cli guide --playlist URL-or-FILE [--source URL-or-FILE]... [--offset HOURS] "
                 "[--db FILE] at EPOCH\n"
                 "       nuvarro-cli guide ... channel ID --from EPOCH --to EPOCH\n");
    return 2;
}

// The whole text has to be a decimal number: "1700000000" gives that value, while "12x" or an
// empty string gives nullopt. Negative numbers pass.
std::optional<qint64> epoch(const QString& text)
{
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

// Both output forms use this, so a programme has the same three members in an "at" answer and in a
// "channel" answer.
QJsonObject programmeJson(const GuideProgramme& p)
{
    return QJsonObject{{QStringLiteral("title"), p.title},
                       {QStringLiteral("start"), p.start},
                       {QStringLiteral("stop"), p.stop}};
}

// Works in a fixed order: parse the arguments, read the playlist, import its guide, query the
// service, print. Each failure after parsing leaves through cli::fail before the final printJson,
// so stdout gets either the error object or the result, not both.
int runGuide(const QStringList& args)
{
    QString playlist, dbPath, channelId;
    QStringList extraSources;
    double offsetHours = 0;
    // Optional, because 0 is a valid epoch and must stay distinct from an argument that was not
    // given.
    std::optional<qint64> at, from, to;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // An option that comes last without its value matches none of the branches that need one
        // and ends in usage().
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--playlist") && hasValue) {
            playlist = args[++i];
        } else if (a == QLatin1String("--source") && hasValue) {
            extraSources << args[++i];
        } else if (a == QLatin1String("--db") && hasValue) {
            dbPath = args[++i];
        } else if (a == QLatin1String("--offset") && hasValue) {
            bool ok = false;
            offsetHours = args[++i].toDouble(&ok);
            if (!ok || offsetHours < -12 || offsetHours > 14)
                return usage();
        } else if (a == QLatin1String("at") && hasValue) {
            // The condition tests whether the optional holds a number, not the number itself, so
            // "at 0" is accepted.
            if (!(at = epoch(args[++i])))
                return usage();
        } else if (a == QLatin1String("channel") && hasValue) {
            channelId = args[++i];
        } else if (a == QLatin1String("--from") && hasValue) {
            if (!(from = epoch(args[++i])))
                return usage();
        } else if (a == QLatin1String("--to") && hasValue) {
            if (!(to = epoch(args[++i])))
                return usage();
        } else {
            return usage();
        }
    }
    const bool channelMode = !channelId.isEmpty();
    // Channel mode needs both ends of the range and refuses "at". The other mode needs only "at",
    // and a --from or --to given beside it is ignored.
    if (playlist.isEmpty() || (channelMode ? (!from || !to || at) : !at))
        return usage();

    MyHttpOverrides::install();
    // The playlist itself.
    QByteArray text;
    if (GuideImporter::isLocal(playlist)) {
        QFile f(GuideImporter::localPath(playlist));
        if (!f.open(QIODevice::ReadOnly))
            return cli::fail(kCommand, QStringLiteral("playlist"), QStringLiteral("cannot read %1").arg(playlist));
        text = f.readAll();
    } else {
        HttpClient http(std::chrono::seconds(60));
        // waitFor spins an event loop until the coroutine finishes, which keeps this function
        // sequential without being a coroutine itself.
        const HttpResponse r = QCoro::waitFor(http.get(QUrl(playlist)));
        if (!r.ok())
            return cli::fail(kCommand, QStringLiteral("playlist"),
                             QStringLiteral("cannot download %1: %2").arg(redactUrl(playlist), r.errorString));
        text = r.body;
    }
    // A download can succeed and still bring something else, such as an HTML page, so the content
    // is checked before it is parsed.
    if (!looksLikeM3u(text))
        return cli::fail(kCommand, QStringLiteral("playlist"),
                         QStringLiteral("%1 is not an M3U playlist").arg(redactUrl(playlist)));
    PlaylistGuideInput input = guideInputFromM3u(text);
    // Extra sources follow the playlist's own. Exact duplicates are dropped, so the same --source
    // given twice is imported once. A playlist that names no source still works when one is added
    // here.
    for (const QString& s : extraSources)
        if (!input.sources.contains(s))
            input.sources << s;
    if (input.sources.isEmpty())
        return cli::fail(kCommand, QStringLiteral("sources"), QStringLiteral("the playlist names no guide source"));

    // Declared before the service so that it is destroyed after it: the folder is removed only
    // once the service using the database is gone. Its validity matters only when no --db was
    // given.
    QTemporaryDir temp;
    if (dbPath.isEmpty()) {
        if (!temp.isValid())
            return cli::fail(kCommand, QStringLiteral("database"), QStringLiteral("no temporary folder"));
        dbPath = temp.filePath(QStringLiteral("guide.sqlite"));
    }
    GuideService service;
    if (!service.openDatabase(dbPath))
        return cli::fail(kCommand, QStringLiteral("database"), QStringLiteral("cannot open %1").arg(dbPath));
    // Fractions of an hour are kept: 5.5 becomes 19800 seconds and -3.5 becomes -12600.
    service.setGlobalOffsetSeconds(std::llround(offsetHours * 3600));
    // The clock is pinned to the moment asked about before the import starts. With "at 1700000000"
    // it returns 1700000000 however long the import takes, so the result does not depend on when
    // the command is run.
    const qint64 moment = channelMode ? *from : *at;
    service.setClock([moment] { return moment; });
    QEventLoop loop;
    ImportResult result;
    // The loop is the context object, so the connection ends when the loop is destroyed, which
    // happens before the service is. The result is copied because the reference is only good
    // during the call.
    QObject::connect(&service, &GuideService::importFinished, &loop, [&](const ImportResult& r) {
        result = r;
        loop.quit();
    });
    service.refresh(input);
    loop.exec();

    QJsonArray sources;
    for (const SourceResult& s : result.sources)
        sources.append(QJsonObject{{QStringLiteral("url"), redactUrl(s.url)},
                                   {QStringLiteral("channels"), s.channels},
                                   {QStringLiteral("programmes"), s.programmes},
                                   {QStringLiteral("matched"), s.matched}});
    // An import error can contain a source address, and cli::fail expects a message without
    // credentials, hence the redaction.
    if (!result.ok)
        return cli::fail(kCommand, QStringLiteral("import"), redactUrl(result.error));

    QJsonObject out{{QStringLiteral("sources"), sources}};
    if (channelMode) {
        // Looking the id up in the playlist supplies the name and tells an unknown channel, which
        // is a failure, from a known one without programmes, which prints an empty list.
        const auto it = std::find_if(input.channels.cbegin(), input.channels.cend(),
                                     [&](const PlaylistChannel& c) { return c.id == channelId; });
        if (it == input.channels.cend())
            return cli::fail(kCommand, QStringLiteral("channel"),
                             QStringLiteral("the playlist has no channel %1").arg(channelId));
        QJsonArray list;
        for (const GuideProgramme& p : service.programmes(channelId, *from, *to))
            list.append(programmeJson(p));
        out.insert(QStringLiteral("channel"), QJsonObject{{QStringLiteral("id"), it->id},
                                                          {QStringLiteral("name"), it->name},
                                                          {QStringLiteral("programmes"), list}});
    } else {
        QStringList ids;
        for (const PlaylistChannel& c : input.channels)
            ids << c.id;
        const QHash<QString, NowNext> now = service.nowAndNext(ids, *at);
        QJsonArray channels;
        // A QHash has no useful order, so the output walks the playlist's channels again and keeps
        // their order.
        for (const PlaylistChannel& c : input.channels) {
            const auto it = now.constFind(c.id);
            // A channel without an entry, or with nothing on air, is still listed, with a null
            // programme. The end check must come first, since the end iterator cannot be
            // dereferenced.
            const QJsonValue programme =
                it != now.constEnd() && it->now ? QJsonValue(programmeJson(*it->now)) : QJsonValue(QJsonValue::Null);
            channels.append(QJsonObject{{QStringLiteral("id"), c.id},
                                        {QStringLiteral("name"), c.name},
                                        {QStringLiteral("programme"), programme}});
        }
        out.insert(QStringLiteral("channels"), channels);
    }
    cli::printJson(QJsonDocument(out).toJson(QJsonDocument::Compact));
    return 0;
}

// Constructed during static initialisation, which adds the command to the table. Objects in one
// source file are initialised from top to bottom, so kCommand has to stay above this line.
const nv::cli::Register reg(kCommand,
                            QStringLiteral("guide --playlist URL-or-FILE [--source URL-or-FILE]... [--offset HOURS] "
                                           "[--db FILE] at EPOCH | channel ID --from EPOCH --to EPOCH\n"
                                           "                      import a playlist's guide and print what is on"),
                            runGuide);

}  // namespace
