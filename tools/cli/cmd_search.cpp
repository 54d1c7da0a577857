// nuvarro-cli search [--sort 0-4] URL TEXT: loads a playlist address the way
// the player does (provider login first, else an M3U playlist) into a
// throwaway data store and prints what the search screen lists for TEXT:
// {"channels":[{"id","name"}], "movies":[{"id","title"}], "series":[{"id","title"}]}.
// Credentials never reach the output; a playlist that cannot be loaded ends
// with {"error": {"step", "message"}} on stdout (as the other commands print
// it), the message on stderr and exit status 1.
#include "blocs/content/content_bloc.h"
#include "cli_commands.h"
#include "repositories/content/content_repository.h"
#include "repositories/content/content_search.h"
#include "repositories/data_encode/data_encode_repository.h"
#include "repositories/player/player_repository.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "shared/extensions/http_override.h"
#include "shared/utils/logging.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdio>

namespace {

using namespace nv;

template <class List, class Name>
QJsonArray rowsJson(const ContentSearch::Rows& rows, const List& list, const char* nameKey, Name name)
{
    QJsonArray out;
    for (uint32_t row : rows) {
        const auto& item = *list[row];
        out.append(QJsonObject{{QStringLiteral("id"), item.id().toString()}, {QLatin1String(nameKey), name(item)}});
    }
    return out;
}

int fail(const QString& step, const QString& message)
{
    std::fprintf(stderr, "nuvarro-cli search: error: %s\n", qPrintable(message));
    const QJsonObject error{{QStringLiteral("step"), step}, {QStringLiteral("message"), message}};
    cli::printJson(QJsonDocument(QJsonObject{{QStringLiteral("error"), error}}).toJson(QJsonDocument::Compact));
    return 1;
}

int runSearch(const QStringList& args)
{
    int sort = 0;
    QStringList rest;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--sort") && i + 1 < args.size()) {
            bool ok = false;
            sort = args[++i].toInt(&ok);
            if (!ok || sort < 0 || sort >= kContentOrderCount)
                rest << QString();  // forces the usage message
        } else {
            rest << args[i];
        }
    }
    if (rest.size() != 2 || rest[0].isEmpty()) {
        std::fprintf(stderr, "usage: nuvarro-cli search [--sort 0-4] URL TEXT\n");
        return 2;
    }
    const QString address = rest[0];
    const QString text = rest[1];
    QTemporaryDir dir;
    if (!dir.isValid())
        return fail(QStringLiteral("open_store"), QStringLiteral("no temporary folder"));
    MyHttpOverrides::install();
    appValues().storagePath = dir.path();
    StorageRepository storage;
    UtilRepository util(storage);
    DataEncodeRepository codec;
    PlaylistRepository playlists(storage, util, codec);
    ContentRepository content(storage);
    PlayerRepository player(storage, util);
    if (!QCoro::waitFor(storage.initCoreStorage()) || !QCoro::waitFor(storage.initDataStroage(QStringLiteral("cli"))))
        return fail(QStringLiteral("open_store"), QStringLiteral("cannot open a data store"));

    // The provider test of a selection: a login that answers makes it an account.
    const bool provider = QCoro::waitFor(playlists.checkIsXtreme(nullptr, address));
    appValues().isM3uPlaylist = !provider;
    ContentBloc bloc(&content, &player, &storage);
    QCoro::waitFor(bloc.loadContents(provider ? QString() : address));
    const ContentState& s = bloc.state();
    // Failed downloads end as empty lists: nothing at all means nothing was had.
    if (s.status != ContentProcessStatus::LOADED
        || (s.channels.isEmpty() && s.movies.isEmpty() && s.series.isEmpty() && s.channelCategories.size() <= 3
            && s.movieCategories.size() <= 3 && s.seriesCategories.size() <= 3))
        return fail(QStringLiteral("load"), QStringLiteral("cannot load the playlist %1").arg(redactUrl(address)));

    ContentSearch search;
    search.setCatalogue(s.channels, s.movies, s.series);
    const ContentSearch::Results r = search.search(text, contentOrderFromIndex(sort));
    const QJsonObject out{
        {QStringLiteral("channels"),
         rowsJson(r.channels, s.channels, "name", [](const ChannelModel& c) { return c.name().toString(); })},
        {QStringLiteral("movies"),
         rowsJson(r.movies, s.movies, "title", [](const ContentModel& c) { return c.title().toString(); })},
        {QStringLiteral("series"),
         rowsJson(r.series, s.series, "title", [](const ContentModel& c) { return c.title().toString(); })},
    };
    storage.flush();
    cli::printJson(QJsonDocument(out).toJson(QJsonDocument::Compact));
    return 0;
}

const nv::cli::Register reg(QStringLiteral("search"),
                            QStringLiteral("search [--sort 0-4] URL TEXT  the channels, movies and series whose "
                                           "name contains TEXT, as the search screen lists them"),
                            runSearch);

}  // namespace
