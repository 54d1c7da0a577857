#pragma once
#include "repositories/content/catalogue_lists.h"
#include "shared/extensions/http_client.h"
#include "shared/utils/enums.h"
#include "models/cast_model.h"
#include "models/cast_movie_model.h"
#include "repositories/content/program_guide.h"
#include "repositories/content/provider_details.h"
#include "repositories/content/tmdb_credits.h"
#include <QCoroTask>
#include <QSet>
#include <QString>
#include <functional>

namespace nv {

class StorageRepository;

// The catalogue source: the six lists of the active playlist, from the
// provider's player API or an M3U playlist, cached as raw text in the
// playlist's data store. Every operation completes later and never fails:
// errors become empty lists, logged with credentials redacted, and the
// failure of each list is kept (failures()) so that a failed list is not
// mistaken for an empty one. Every download is bounded by the size-limit
// setting; an M3U address whose first megabyte is not a playlist is stopped there.
//
// A catalogue load calls, one after the other, getCategories(movie),
// getCategories(series), getCategories(channel), getContents(movie),
// getContents(series), getChannels(). getCategories(movie) starts a load: it
// decides once whether the cache is stale (then every list of the load is
// downloaded again).
//
// A cached text is replaced only by a download that was read and built into
// records: a failed or unreadable answer leaves the text cached before (or
// nothing), so that no failure, and no crash in the middle of a refresh, can
// cost the catalogue kept on disk.
//
// Runs on the UI thread; JSON and M3U texts are turned into records on a
// worker thread, and the results come back to the UI thread. Every list read
// belongs to the data store that was open when it started: when a playlist
// selection replaces the store meanwhile, the read ends empty and caches nothing.
class ContentRepository {
public:
    explicit ContentRepository(StorageRepository& storage);
    ~ContentRepository();

    QCoro::Task<CategoryList> getCategories(ContentsType type);
    QCoro::Task<ContentList> getContents(ContentsType type);
    QCoro::Task<ChannelList> getChannels();
    // The six lists of an M3U playlist; all empty when the playlist cannot be had.
    QCoro::Task<CatalogueLists> parseM3U(QString address);

    // Empties the seven cached texts of the active playlist.
    void clearLocalContentsData();
    // The home menu's Reload: the next catalogue load of the active playlist
    // downloads every list again (an M3U playlist too), however fresh its
    // cache. Nothing is emptied here: each cached text stays in use, and on
    // disk, until a new list has been read in its place; offline the cached
    // lists stand in. A list the provider now answers empty is no longer cached.
    void refreshOnNextLoad();
    // The data store key of an M3U playlist's text as downloaded.
    static inline const QString M3U_CACHE_KEY = QStringLiteral("saved-m3u-data");

    // Decides whether this load reads the cache (see the class comment);
    // getCategories(movie) calls it.
    void beginCatalogueLoad();
    bool cacheIsStale() const { return m_stale; }
    // Which lists of the current (or last) load failed, and whether any was
    // served from the cache because the network could not be reached. Reset
    // by beginCatalogueLoad and parseM3U; each list read fills in its own.
    const CatalogueFailures& failures() const { return m_failures; }
    // The list failure a failed response stands for.
    static ListFailure failureOf(const HttpResponse& response);

    // --- details, cast and guide ---------------------------------------------
    // The provider's detail answer of a movie (get_vod_info) or, for any other
    // type, a series (get_series_info); empty on any failure.
    QCoro::Task<ProviderDetails> getDetails(ContentsType type, QString id);
    // The cast of a movie by its TMDB id, and the movies of a cast member.
    QCoro::Task<CastList> getCasts(QString tmdb);
    QCoro::Task<CastMovieList> getMoviesOfCast(QString id);
    // The guide of a live channel; with isOnlyReply only archived programmes
    // are listed (the on-air one is still found). Empty on any failure.
    QCoro::Task<ProgramGuide> getPrograms(QString streamId, bool isOnlyReply = false);

    HttpClient& http() { return m_http; }

    // --- a start that does not want to wait ----------------------------------
    // Told the kind of each catalogue list as its read begins (movie, series,
    // channel; m3u for a whole M3U playlist), so the start can say what it waits for.
    void setListObserver(std::function<void(ContentsType)> observer) { m_listObserver = std::move(observer); }
    // Whether the open data store holds any cached list.
    bool hasCachedCatalogue() const;
    // The user chose the cache over waiting: the lists of the running load
    // (nextLoad: of the next load) come from the cache where it has them,
    // and the next start downloads them again. Downloads in flight are
    // stopped by aborting http(); they fall back to their cached text.
    void preferCache(bool nextLoad);

private:
    void notifyList(ContentsType type) const
    {
        if (m_listObserver)
            m_listObserver(type);
    }
    // One catalogue list: the cached text under `key` (unless stale) or the
    // provider's `action`, turned into records on a worker and cached when it
    // was downloaded. `makeBuild` is called on the UI thread once the text is
    // in hand (so the personal lists a builder merges are read as they are
    // then) and returns the function that builds the records on the worker.
    // `unreadable` completes the warning logged when the text is not such a list.
    // `fixedEntries` is the number of records the builder adds of its own
    // (the special categories), which do not count as read.
    // The records also go to a side file of records (see record_cache.h),
    // which the next load reads instead of the text while the text is the
    // same; `type` is the list's kind.
    template <class List, class MakeBuild>
    QCoro::Task<List> readList(QString key, QString action, MakeBuild makeBuild, const char* unreadable,
                               ListFailure* failure, ContentsType type, qsizetype fixedEntries = 0);
    // The side file of records for the stored text under `key`.
    QString recordFile(const QString& key) const;
    // Caches a list downloaded and built: a non-empty one replaces the cached
    // text; an empty one is not cached (the next load asks again), and after
    // Reload it also drops the text cached before.
    void storeDownloaded(const QString& key, qsizetype elements, const QByteArray& text);
    // Whether Reload asked for the data store open now; the request is used up.
    bool takeRefreshRequest();
    // Whether the data store was replaced (a playlist selection started) since
    // `generation`; then what `what` fetched is dropped, never cached in the
    // store of the playlist that came next.
    bool storeReplaced(quint64 generation, const QString& what) const;

    StorageRepository& m_storage;
    HttpClient m_http;
    bool m_stale = true;
    bool m_refreshing = false;  // this load was asked for by Reload
    // Data stores (by name) whose next load Reload asked to download afresh.
    QSet<QString> m_refreshRequests;
    bool m_preferCacheNext = false;
    std::function<void(ContentsType)> m_listObserver;
    CatalogueFailures m_failures;
};

}  // namespace nv
