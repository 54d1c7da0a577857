// nuvarro-cli catalogue URL: loads a playlist address the way the player
// does after a selection (provider login first, else an M3U playlist) into a
// throwaway data store, and prints the size of every list and how long each
// step took. Credentials never reach the output. A list that cannot be had
// (no connection, an error answer, too large, not a playlist) is a failure:
// the JSON then holds an "error" member and the exit status is 1.
#include "blocs/content/content_bloc.h"
#include "cli_commands.h"
#include "repositories/content/content_repository.h"
#include "repositories/data_encode/data_encode_repository.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/settings/settings_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "shared/extensions/http_override.h"
#include "shared/utils/logging.h"
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {

using namespace nv;

// Milliseconds with one decimal: enough to compare runs, stable to print.
double msSince(const QElapsedTimer& t) { return double(t.nsecsElapsed() / 100000) / 10.0; }

// Runs `step`, records its duration under `name` (steps keep their order).
template <class Fn>
auto timed(QJsonArray& steps, const char* name, Fn step)
{
    QElapsedTimer t;
    t.start();
    auto result = step();
    steps.append(QJsonObject{{QStringLiteral("step"), QLatin1String(name)}, {QStringLiteral("ms"), msSince(t)}});
    return result;
}

CatalogueLists loadProvider(ContentRepository& repo, QJsonArray& steps)
{
    // The order the content state uses; the first call decides the cache's freshness.
    CatalogueLists l;
    l.movieCategories = timed(steps, "movie_categories", [&] { return QCoro::waitFor(repo.getCategories(ContentsType::movie)); });
    l.seriesCategories = timed(steps, "series_categories", [&] { return QCoro::waitFor(repo.getCategories(ContentsType::series)); });
    l.channelCategories = timed(steps, "channel_categories", [&] { return QCoro::waitFor(repo.getCategories(ContentsType::channel)); });
    l.movies = timed(steps, "movies", [&] { return QCoro::waitFor(repo.getContents(ContentsType::movie)); });
    l.series = timed(steps, "series", [&] { return QCoro::waitFor(repo.getContents(ContentsType::series)); });
    l.channels = timed(steps, "channels", [&] { return QCoro::waitFor(repo.getChannels()); });
    l.failures = repo.failures();
    return l;
}

QJsonObject counts(const CatalogueLists& l)
{
    qsizetype episods = 0;
    for (const ContentPtr& s : l.series)
        episods += s->episods().size();
    return QJsonObject{{QStringLiteral("movie_categories"), double(l.movieCategories.size())},
                       {QStringLiteral("series_categories"), double(l.seriesCategories.size())},
                       {QStringLiteral("channel_categories"), double(l.channelCategories.size())},
                       {QStringLiteral("movies"), double(l.movies.size())},
                       {QStringLiteral("series"), double(l.series.size())},
                       {QStringLiteral("channels"), double(l.channels.size())},
                       {QStringLiteral("episods"), double(episods)}};
}

// The first failed list of a load, as the "error" member: which list, why, and
// a sentence for people.
QJsonObject errorOf(const CatalogueFailures& f)
{
    const std::pair<const char*, ListFailure> lists[] = {
        {"movie_categories", f.movieCategories}, {"series_categories", f.seriesCategories},
        {"channel_categories", f.channelCategories}, {"movies", f.movies}, {"series", f.series},
        {"channels", f.channels}};
    for (const auto& [list, failure] : lists) {
        if (failure == ListFailure::None)
            continue;
        return QJsonObject{{QStringLiteral("list"), QLatin1String(list)},
                           {QStringLiteral("reason"), QLatin1String(listFailureName(failure))},
                           {QStringLiteral("message"), QLatin1String(listFailureText(failure))}};
    }
    return {};
}

// One catalogue load: its steps, the lists as the content state publishes them.
QJsonObject loadOnce(ContentRepository& repo, bool provider, const QString& address)
{
    QElapsedTimer total;
    total.start();
    QJsonArray steps;
    CatalogueLists lists;
    if (provider)
        lists = loadProvider(repo, steps);
    else
        lists = timed(steps, "m3u", [&] { return QCoro::waitFor(repo.parseM3U(address)); });
    timed(steps, "drop_empty_categories", [&] {
        ContentBloc::dropEmptyCategories(lists);
        return 0;
    });
    QJsonObject out{{QStringLiteral("counts"), counts(lists)},
                    {QStringLiteral("steps"), steps},
                    {QStringLiteral("total_ms"), msSince(total)}};
    if (lists.failures.any())
        out.insert(QStringLiteral("error"), errorOf(lists.failures));
    return out;
}

// The most memory this process held at once, in MB.
double peakResidentMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

int runCatalogue(const QStringList& args)
{
    bool again = false;
    int limitMb = -1;  // -1: the setting's default
    QStringList rest;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--again"))
            again = true;
        else if (a == QLatin1String("--download-limit-mb") && i + 1 < args.size())
            limitMb = std::max(0, args[++i].toInt());
        else
            rest << a;
    }
    const auto& limitEntry = SettingsRepository::entry(SettingsRepository::Setting::DownloadLimitMb);
    if (rest.size() != 1 || (limitMb != -1 && (limitMb < limitEntry.minimum || limitMb > limitEntry.maximum))) {
        std::fprintf(stderr, "usage: nuvarro-cli catalogue [--again] [--download-limit-mb N] URL\n");
        return 2;
    }
    const QString address = rest.first();
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "nuvarro-cli catalogue: no temporary folder\n");
        return 1;
    }
    MyHttpOverrides::install();
    appValues().storagePath = dir.path();
    StorageRepository storage;
    UtilRepository util(storage);
    DataEncodeRepository codec;
    PlaylistRepository playlists(storage, util, codec);
    ContentRepository content(storage);

    QJsonArray steps;
    const bool opened = timed(steps, "open_store", [&] {
        return QCoro::waitFor(storage.initCoreStorage()) && QCoro::waitFor(storage.initDataStroage(QStringLiteral("cli")));
    });
    if (opened && limitMb != -1)
        SettingsRepository(storage).setDownloadLimitMb(limitMb);
    if (!opened) {
        std::fprintf(stderr, "nuvarro-cli catalogue: cannot open a data store in %s\n", qPrintable(dir.path()));
        cli::printJson(QJsonDocument(QJsonObject{{QStringLiteral("error"),
                                                  QJsonObject{{QStringLiteral("step"), QStringLiteral("open_store")},
                                                              {QStringLiteral("message"),
                                                               QStringLiteral("cannot open a data store")}}}})
                           .toJson(QJsonDocument::Compact));
        return 1;
    }
    // The provider test of a selection: a login that answers makes it an account.
    const bool provider = timed(steps, "detect", [&] { return QCoro::waitFor(playlists.checkIsXtreme(nullptr, address)); });
    appValues().isM3uPlaylist = !provider;

    QJsonObject out{{QStringLiteral("address"), redactUrl(address)},
                    {QStringLiteral("kind"), provider ? QStringLiteral("provider") : QStringLiteral("m3u")},
                    {QStringLiteral("steps"), steps}};
    if (provider)
        out.insert(QStringLiteral("server"), redactUrl(appValues().providerHost));
    const QJsonObject first = loadOnce(content, provider, address);
    out.insert(QStringLiteral("counts"), first.value(QStringLiteral("counts")));
    out.insert(QStringLiteral("load"), first);
    QJsonValue error = first.value(QStringLiteral("error"));
    if (again) {
        // The next start: the same lists from the cache just written.
        const QJsonObject second = loadOnce(content, provider, address);
        out.insert(QStringLiteral("cached_load"), second);
        if (error.isUndefined())
            error = second.value(QStringLiteral("error"));
    }
    storage.flush();
    out.insert(QStringLiteral("peak_rss_mb"), peakResidentMb());
    if (!error.isUndefined()) {
        QJsonObject e = error.toObject();
        e.insert(QStringLiteral("step"), provider ? e.value(QStringLiteral("list")).toString() : QStringLiteral("m3u"));
        out.insert(QStringLiteral("error"), e);
        std::fprintf(stderr, "nuvarro-cli catalogue: %s: %s\n", qPrintable(e.value(QStringLiteral("step")).toString()),
                     qPrintable(e.value(QStringLiteral("message")).toString()));
    }
    cli::printJson(QJsonDocument(out).toJson(QJsonDocument::Compact));
    return error.isUndefined() ? 0 : 1;
}

const nv::cli::Register reg(QStringLiteral("catalogue"),
                            QStringLiteral("catalogue [--again] [--download-limit-mb N] URL  load a playlist address as "
                                           "the player does (throwaway store); list sizes, step times, peak memory"),
                            runCatalogue);

}  // namespace
