// nuvarro-cli browse: loads a playlist address as `catalogue` does (throwaway
// data store) and prints what the movies or series browser lists, derived by
// the screen's own code: the categories, the selected one and its items.
// Credentials never reach the output.
#include "blocs/content/content_bloc.h"
#include "blocs/content/content_browser.h"
#include "cli_commands.h"
#include "json_text_out.h"
#include "repositories/content/content_repository.h"
#include "repositories/data_encode/data_encode_repository.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "shared/extensions/http_override.h"
#include "shared/utils/logging.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

namespace {

using namespace nv;

const char* const kUsage =
    "usage: nuvarro-cli browse [--type movie|series] [--category INDEX] [--search TEXT] [--sort 0-4] URL\n";

struct Options {
    ContentsType type = ContentsType::movie;
    int category = -1;  // -1: the screen's own default selection
    QString search;
    int sort = 0;
    QString address;
};

// Reads a whole number in [low, high]; none when it is anything else.
std::optional<int> number(const QString& text, int low, int high)
{
    // toInt yields 0 on text that is empty, not a number or too big for an int. Since 0 is a valid
    // index and sort order, only ok tells the two apart.
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok && v >= low && v <= high ? std::optional<int>(v) : std::nullopt;
}

// One pass over the arguments, none on any mistake. A repeated option keeps its last value. An
// option at the very end has no value, so it matches no option branch and lands in the final else,
// as do unknown options and a second address.
std::optional<Options> parse(const QStringList& args)
{
    Options o;
    bool haveAddress = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--type") && hasValue) {
            const QString t = args[++i];
            if (t == QLatin1String("movie"))
                o.type = ContentsType::movie;
            else if (t == QLatin1String("series"))
                o.type = ContentsType::series;
            else
                return std::nullopt;
        } else if (a == QLatin1String("--category") && hasValue) {
            // The lower bound of 0 keeps -1 out of the user's reach, so it can only mean that no
            // category was given.
            const auto v = number(args[++i], 0, std::numeric_limits<int>::max());
            if (!v)
                return std::nullopt;
            o.category = *v;
        } else if (a == QLatin1String("--search") && hasValue) {
            // Taken as it stands, so a search text may itself begin with "--".
            o.search = args[++i];
        } else if (a == QLatin1String("--sort") && hasValue) {
            const auto v = number(args[++i], 0, kContentOrderCount - 1);
            if (!v)
                return std::nullopt;
            o.sort = *v;
        } else if (!a.startsWith(QLatin1String("--")) && !haveAddress) {
            o.address = a;
            haveAddress = true;
        } else {
            return std::nullopt;
        }
    }
    if (!haveAddress)
        return std::nullopt;
    return o;
}

// Unlike cli::fail, "error" is a plain string here, not an object with step and message. Status 1
// marks a failed run; wrong arguments give 2.
int fail(const QString& message)
{
    cli::printJson(QJsonDocument(QJsonObject{{QStringLiteral("error"), message}}).toJson(QJsonDocument::Compact));
    std::fprintf(stderr, "nuvarro-cli browse: %s\n", qPrintable(message));
    return 1;
}

// Channels count too, although browse never lists them: a playlist holding only channels has
// loaded, and gives an empty result rather than an error.
bool nothingLoaded(const CatalogueLists& l)
{
    return l.movieCategories.isEmpty() && l.seriesCategories.isEmpty() && l.channelCategories.isEmpty()
           && l.movies.isEmpty() && l.series.isEmpty() && l.channels.isEmpty();
}

int runBrowse(const QStringList& args)
{
    const std::optional<Options> options = parse(args);
    if (!options) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const Options& o = *options;
    // Declared before the repositories so that it is destroyed after them: the folder must not
    // vanish while the store is still in use.
    QTemporaryDir dir;
    if (!dir.isValid())
        return fail(QStringLiteral("no temporary folder"));
    MyHttpOverrides::install();
    // Must be set before the store is opened below, so that its data goes into the temporary
    // folder.
    appValues().storagePath = dir.path();
    StorageRepository storage;
    UtilRepository util(storage);
    DataEncodeRepository codec;
    PlaylistRepository playlists(storage, util, codec);
    ContentRepository content(storage);
    if (!QCoro::waitFor(storage.initCoreStorage()) || !QCoro::waitFor(storage.initDataStroage(QStringLiteral("cli"))))
        return fail(QStringLiteral("cannot open a data store"));

    // The provider test of a selection: a login that answers makes it an account.
    const bool provider = QCoro::waitFor(playlists.checkIsXtreme(nullptr, o.address));
    // Set before the lists are loaded and derived, as the rest of the program reads the playlist
    // kind from this shared value.
    appValues().isM3uPlaylist = !provider;
    CatalogueLists lists;
    if (provider) {
        // Channels are left out on this path, since neither browser shows them.
        lists.movieCategories = QCoro::waitFor(content.getCategories(ContentsType::movie));
        lists.seriesCategories = QCoro::waitFor(content.getCategories(ContentsType::series));
        lists.movies = QCoro::waitFor(content.getContents(ContentsType::movie));
        lists.series = QCoro::waitFor(content.getContents(ContentsType::series));
    } else {
        lists = QCoro::waitFor(content.parseM3U(o.address));
        // The M3U reader answers an unreachable or empty playlist with empty lists.
        if (nothingLoaded(lists))
            return fail(QStringLiteral("the playlist could not be loaded: ") + redactUrl(o.address));
    }
    // Has to run before setCatalogue, so that the browser sees only the categories that are left
    // and --category is applied to those.
    ContentBloc::dropEmptyCategories(lists);

    const bool series = o.type == ContentsType::series;
    ContentBrowser browser;
    browser.setCatalogue(series ? lists.seriesCategories : lists.movieCategories, series ? lists.series : lists.movies);
    ContentBrowser::Input in;
    in.search = o.search;
    // -1 goes through unchanged and leaves the choice to derive.
    in.selectedIndex = o.category;
    in.order = contentOrderFromIndex(o.sort);
    in.hidden = storage.getLockedCategories(o.type);
    // The order is stored as one comma-separated text. Skipping empty parts turns "3,,7" into 3
    // and 7, and an empty text into no entries instead of one blank id.
    in.savedOrder = storage.getStringData(series ? QStringLiteral("category-order-series")
                                                 : QStringLiteral("category-order-movie"))
                        .split(QLatin1Char(','), Qt::SkipEmptyParts);
    const ContentBrowser::Result r = browser.derive(in);

    // The JSON is written piece by piece rather than built as a document. A trailing true marks
    // the first member of an object, which gets no comma before it; raw text has to bring its own
    // commas.
    cli::JsonTextOut j(stdout);
    j.raw("{");
    j.list("categories", r.categories, [&](const CategoryModel& c) {
        j.member("id", c.id(), true);
        j.member("title", c.title());
    }, true);
    j.raw(",\"selectedCategory\":");
    // The index derive settled on, which tells the caller what a default selection of -1 became.
    j.raw(std::to_string(r.selectedIndex));
    // The rows are positions in the browser's own item list, not items, so they must be looked up
    // in this same browser and before its catalogue is replaced.
    const ContentList& items = browser.catalogueItems();
    j.raw(",\"items\":[");
    for (size_t k = 0; k < r.rows.size(); ++k) {
        const ContentModel& c = *items[r.rows[k]];
        // The comma goes before each item except the first, so two rows give [{...},{...}] and no
        // rows give [].
        j.raw(k == 0 ? "{" : ",{");
        j.member("id", c.id(), true);
        j.member("title", c.title());
        j.raw("}");
    }
    j.raw("]}\n");
    // A failed write shows up here, and status 1 keeps a caller from taking cut-off JSON for a
    // full answer.
    if (!j.flush()) {
        std::fprintf(stderr, "nuvarro-cli browse: cannot write the output\n");
        return 1;
    }
    storage.flush();
    return 0;
}

// Its constructor adds the entry before main runs. The name must be unique, because a second
// registration under it would replace the first.
const nv::cli::Register reg(QStringLiteral("browse"),
                            QStringLiteral("browse [--type movie|series] [--category INDEX] [--search TEXT] "
                                           "[--sort 0-4] URL  what the movies or series browser lists (JSON)"),
                            runBrowse);

}  // namespace
