#include "repositories/content/content_repository.h"
#include "models/json_list_reader.h"
#include "repositories/content/m3u_parser.h"
#include "repositories/content/personal_lists.h"
#include "repositories/content/provider_lists.h"
#include "repositories/content/record_cache.h"
#include "repositories/settings/settings_repository.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_values.h"
#include "shared/utils/logging.h"
#include <QCoroFuture>
#include <QDateTime>
#include <QFile>
#include <QtConcurrent>

namespace nv {

namespace {

const QString kUpdatePeriodKey = QStringLiteral("content-update-period");
const QString kUpdateDateKey = QStringLiteral("saved-content-update-date");
const QString kM3uKey = ContentRepository::M3U_CACHE_KEY;
const QString kDatePattern = QStringLiteral("yyyy-MM-dd HH");
// "continue-watching" or "recent", "all" and "favorites" head every category list.
constexpr qsizetype kSpecialCategoryCount = 3;

struct CachedList {
    QString key;
    QString action;
};

CachedList categoryList(ContentsType type)
{
    switch (type) {
    case ContentsType::movie: return {QStringLiteral("saved-movie-categories"), QStringLiteral("get_vod_categories")};
    case ContentsType::series: return {QStringLiteral("saved-series-categories"), QStringLiteral("get_series_categories")};
    case ContentsType::channel: return {QStringLiteral("saved-channel-categories"), QStringLiteral("get_live_categories")};
    default: return {};
    }
}

CachedList contentList(ContentsType type)
{
    switch (type) {
    case ContentsType::movie: return {QStringLiteral("saved-movies"), QStringLiteral("get_vod_streams")};
    case ContentsType::series: return {QStringLiteral("saved-series"), QStringLiteral("get_series")};
    default: return {};
    }
}

const CachedList kChannelList{QStringLiteral("saved-channels"), QStringLiteral("get_live_streams")};

// What one list read brings from the worker: the records (none when the text
// could not be read as the list), the number of elements when the text was a
// JSON array (-1 otherwise), and the text to cache when it came from the
// network and was read.
template <class List>
struct Built {
    std::optional<List> list;
    qsizetype elements = -1;
    bool fromNetwork = false;
    QByteArray toStore;
};

// The bytes to parse: a download as it came, or the cached UTF-8 text as the
// store holds it (a catalogue text can be tens of megabytes: no UTF-16 round trip).
struct Source {
    QByteArray body;
    bool fromNetwork = false;
    bool ok = false;
    bool staleFallback = false;  // the network failed; an older cached text stands in
    ListFailure failure = ListFailure::None;
    QByteArray take() { return std::move(body); }
};

}  // namespace

ContentRepository::ContentRepository(StorageRepository& storage)
    : m_storage(storage), m_http(std::chrono::seconds(180))
{
    m_http.setBodyLimit([&storage] { return SettingsRepository::downloadLimitBytes(storage); });
}

ListFailure ContentRepository::failureOf(const HttpResponse& r)
{
    if (r.problem == BodyProblem::TooLarge)
        return ListFailure::TooLarge;
    if (r.problem == BodyProblem::WrongContent)
        return ListFailure::NotPlaylist;
    if (r.status >= 300)
        return ListFailure::ServerError;
    return ListFailure::Unreachable;
}

const char* listFailureName(ListFailure failure)
{
    switch (failure) {
    case ListFailure::None: return "none";
    case ListFailure::Unreachable: return "unreachable";
    case ListFailure::ServerError: return "server_error";
    case ListFailure::TooLarge: return "too_large";
    case ListFailure::NotPlaylist: return "not_a_playlist";
    case ListFailure::Unreadable: return "unreadable";
    }
    return "unknown";
}

const char* listFailureText(ListFailure failure)
{
    switch (failure) {
    case ListFailure::None: return "loaded";
    case ListFailure::Unreachable: return "the server cannot be reached, or it stopped answering";
    case ListFailure::ServerError: return "the server answered with an error";
    case ListFailure::TooLarge: return "the download is larger than the size limit and was stopped";
    case ListFailure::NotPlaylist: return "the address does not give a playlist";
    case ListFailure::Unreadable: return "the answer is not a list that can be read";
    }
    return "unknown";
}

ContentRepository::~ContentRepository() = default;

void ContentRepository::beginCatalogueLoad()
{
    bool periodOk = false;
    int period = m_storage.getCoreData(kUpdatePeriodKey).toInt(&periodOk);
    if (!periodOk || period < 0)
        period = 1;
    const QString stored = m_storage.getCoreData(kUpdateDateKey);
    const QDateTime now = QDateTime::currentDateTime();
    bool stale = true;
    if (!stored.isEmpty()) {
        const QDateTime last = QDateTime::fromString(stored, kDatePattern);
        if (last.isValid()) {
            // A date in the future (clock set back) never makes the cache stale.
            const qint64 seconds = last.secsTo(now);
            stale = seconds >= 0 && seconds / 3600 >= qint64(period) * 24;
        }
    }
    m_refreshing = takeRefreshRequest();
    if (m_refreshing)
        stale = true;
    m_failures = CatalogueFailures();
    if (std::exchange(m_preferCacheNext, false) && stale && hasCachedCatalogue()) {
        // The saved lists stand in; the date stays, so the next start asks again.
        m_stale = false;
        m_refreshing = false;
        return;
    }
    m_stale = stale;
    if (stale)
        m_storage.saveCoreData(kUpdateDateKey, now.toString(kDatePattern));
}

bool ContentRepository::hasCachedCatalogue() const
{
    for (const QString& key : {QStringLiteral("saved-channels"), QStringLiteral("saved-movies"),
                               QStringLiteral("saved-series"), kM3uKey}) {
        if (m_storage.hasStringData(key))
            return true;
    }
    return false;
}

void ContentRepository::preferCache(bool nextLoad)
{
    if (nextLoad) {
        m_preferCacheNext = true;
        return;
    }
    if (m_stale) {
        m_stale = false;
        // This load marked the cache fresh when it began: undo that, so the
        // next start downloads the lists again.
        m_storage.saveCoreData(kUpdateDateKey, QString());
    }
}

void ContentRepository::storeDownloaded(const QString& key, qsizetype elements, const QByteArray& text)
{
    if (elements > 0 && !text.isEmpty())
        m_storage.saveStringDataUtf8(key, text);
    else if (elements == 0 && m_refreshing && m_storage.hasStringData(key))
        m_storage.saveStringData(key, QString());
}

void ContentRepository::refreshOnNextLoad()
{
    if (m_storage.hasDataStore())
        m_refreshRequests.insert(m_storage.currentDataStoreName());
}

bool ContentRepository::takeRefreshRequest()
{
    if (!m_storage.hasDataStore())
        return false;
    return m_refreshRequests.remove(m_storage.currentDataStoreName());
}

bool ContentRepository::storeReplaced(quint64 generation, const QString& what) const
{
    if (m_storage.dataStoreGeneration() == generation)
        return false;
    // Another playlist was selected meanwhile: its data store is open now, and
    // this result belongs to the playlist that was left.
    qCInfo(lcContent).noquote() << what << "dropped: another playlist was selected meanwhile";
    return true;
}

namespace {

QCoro::Task<Source> fetch(StorageRepository& storage, HttpClient& http, bool stale, CachedList cached)
{
    Source s;
    if (!stale) {
        s.body = storage.getStringDataUtf8(cached.key);
        if (!s.body.isEmpty()) {
            s.ok = true;
            co_return s;
        }
    }
    const QUrl url(appValues().playerApiUrl + QStringLiteral("&action=") + cached.action);
    HttpResponse r = co_await http.get(url);  // a named argument: see buildOnWorker
    if (!r.ok()) {
        qCWarning(lcContent).noquote() << cached.action << "failed:" << redactUrl(url) << r.status << r.errorString;
        s.failure = ContentRepository::failureOf(r);
        // Offline, an older list is better than none: the screens say that
        // it comes from the cache, and Reload asks again.
        if (r.unreachable()) {
            s.body = storage.getStringDataUtf8(cached.key);
            if (!s.body.isEmpty()) {
                s.ok = true;
                s.staleFallback = true;
                s.failure = ListFailure::None;
            }
        }
        co_return s;
    }
    // Whatever content type the server declares, the body is read as JSON text.
    s.body = std::move(r.body);
    s.fromNetwork = true;
    s.ok = true;
    co_return s;
}

// Not a coroutine on purpose: GCC 12 copies non-trivial temporaries of a
// co_await operand bitwise, so coroutines here only await named futures.
template <class List, class BuildFn>
QFuture<Built<List>> buildOnWorker(Source source, BuildFn build)
{
    return QtConcurrent::run([source = std::move(source), build = std::move(build)]() mutable {
        Built<List> out;
        out.fromNetwork = source.fromNetwork;
        QByteArray text = source.take();
        JsonListReader reader;
        out.list = build(reader, text, &out.elements);
        if (out.fromNetwork && out.list && out.elements > 0)
            out.toStore = std::move(text);  // padding lies past the end: the size is the text's
        return out;
    });
}

struct ParsedM3u {
    CatalogueLists lists;
    QByteArray toStore;
};

// Where a provider list sits in the lists of its side file.
template <class List>
List& slotOf(CatalogueLists& lists);
template <>
CategoryList& slotOf(CatalogueLists& lists) { return lists.movieCategories; }
template <>
ContentList& slotOf(CatalogueLists& lists) { return lists.movies; }
template <>
ChannelList& slotOf(CatalogueLists& lists) { return lists.channels; }

record_cache::Source sourceOf(const StorageRepository& storage, const QString& key)
{
    return {storage.stringDataSize(key), storage.stringDataChecksum(key)};
}

// The records of the side file, when it was made from the text stored now.
QFuture<std::optional<CatalogueLists>> readRecordsOnWorker(QString path, record_cache::Kind kind, quint32 variant,
                                                           record_cache::Source source, PersonalLists personal)
{
    return QtConcurrent::run([path = std::move(path), kind, variant, source,
                              personal = std::move(personal)]() -> std::optional<CatalogueLists> {
        const QByteArray bytes = record_cache::readFile(path);
        if (bytes.isEmpty())
            return std::nullopt;
        std::optional<CatalogueLists> lists = record_cache::decode(bytes, kind, variant, source, personal);
        if (!lists)
            qCInfo(lcContent).noquote() << "the records in" << path << "are not of the stored text: it is read instead";
        return lists;
    });
}

// Writes the side file on a worker; the caller goes on at once.
void writeRecordsLater(QString path, CatalogueLists lists, record_cache::Kind kind, quint32 variant,
                       record_cache::Source source)
{
    if (!source.valid() || path.isEmpty())
        return;
    (void)QtConcurrent::run([path = std::move(path), lists = std::move(lists), kind, variant, source] {
        record_cache::writeFile(path, record_cache::encode(lists, kind, variant, source));
    });
}

QFuture<ParsedM3u> parseM3uOnWorker(Source source, PersonalLists lists, M3uOptions options)
{
    return QtConcurrent::run([source = std::move(source), lists = std::move(lists), options]() mutable {
        ParsedM3u out;
        const bool fromNetwork = source.fromNetwork;
        const QByteArray text = source.take();
        out.lists = parseM3uText(text, lists, options);
        if (fromNetwork && !text.isEmpty())
            out.toStore = text;  // shared, not copied: the records point into it too
        return out;
    });
}

}  // namespace

QString ContentRepository::recordFile(const QString& key) const
{
    if (!m_storage.hasDataStore() || appValues().storagePath.isEmpty())
        return {};
    return record_cache::pathFor(appValues().storagePath, m_storage.currentDataStoreName(), key);
}

template <class List, class MakeBuild>
QCoro::Task<List> ContentRepository::readList(QString key, QString action, MakeBuild makeBuild, const char* unreadable,
                                              ListFailure* failure, ContentsType type, qsizetype fixedEntries)
{
    if (key.isEmpty())
        co_return List();
    const CachedList cached{std::move(key), std::move(action)};
    const quint64 store = m_storage.dataStoreGeneration();
    const QString records = recordFile(cached.key);
    if (const record_cache::Source stored = sourceOf(m_storage, cached.key); !m_stale && stored.valid()
                                                                            && !records.isEmpty()) {
        QFuture<std::optional<CatalogueLists>> reading = readRecordsOnWorker(
            records, record_cache::Kind::Provider, quint32(type), stored, PersonalLists::read(m_storage));
        std::optional<CatalogueLists> read = co_await reading;
        if (storeReplaced(store, cached.action))
            co_return List();
        if (read)
            co_return std::move(slotOf<List>(*read));
    }
    // Named tasks and futures only: see buildOnWorker.
    QCoro::Task<Source> fetching = fetch(m_storage, m_http, m_stale, cached);
    Source source = co_await fetching;
    if (storeReplaced(store, cached.action))
        co_return List();
    *failure = source.failure;
    if (!source.ok)
        co_return List();
    if (source.staleFallback)
        m_failures.servedFromCache = true;
    QFuture<Built<List>> future = buildOnWorker<List>(std::move(source), makeBuild());
    Built<List> built = co_await future;
    if (storeReplaced(store, cached.action))
        co_return List();
    // An answer that gives no record from elements it has is no list either
    // (every element was unusable); neither it nor a text that is not the
    // list replaces what was cached.
    if (!built.list || (built.elements > 0 && built.list->size() <= fixedEntries)) {
        if (built.fromNetwork)
            qCWarning(lcContent).noquote() << cached.action << unreadable;
        else
            qCWarning(lcContent).noquote() << cached.action << unreadable << "(the cached text, dropped)";
        *failure = ListFailure::Unreadable;
        // A cached text that cannot be read never will be: drop it, so that
        // the next load asks the provider instead of failing until the
        // update period ends.
        if (!built.fromNetwork)
            m_storage.saveStringData(cached.key, QString());
        co_return List();
    }
    if (built.fromNetwork)
        storeDownloaded(cached.key, built.elements, built.toStore);
    // The side file, for the text the store holds now: one read from it, or
    // one just stored (an empty download is not).
    if (!built.fromNetwork || (built.elements > 0 && !built.toStore.isEmpty())) {
        CatalogueLists forFile;
        slotOf<List>(forFile) = *built.list;
        writeRecordsLater(records, std::move(forFile), record_cache::Kind::Provider, quint32(type),
                          sourceOf(m_storage, cached.key));
    }
    co_return std::move(*built.list);
}

// The three list reads start their work at once (tasks run eagerly up to their
// first wait), so these need not be coroutines themselves.

QCoro::Task<CategoryList> ContentRepository::getCategories(ContentsType type)
{
    if (type == ContentsType::movie)
        beginCatalogueLoad();
    notifyList(type);
    const CachedList cached = categoryList(type);
    auto makeBuild = [type] {
        return [type](JsonListReader& r, QByteArray& t, qsizetype* n) { return provider::buildCategories(r, t, type, n); };
    };
    ListFailure* failure = type == ContentsType::movie    ? &m_failures.movieCategories
                           : type == ContentsType::series ? &m_failures.seriesCategories
                                                          : &m_failures.channelCategories;
    return readList<CategoryList>(cached.key, cached.action, std::move(makeBuild), "is not a list of categories",
                                  failure, type, kSpecialCategoryCount);
}

QCoro::Task<ContentList> ContentRepository::getContents(ContentsType type)
{
    notifyList(type);
    const CachedList cached = contentList(type);
    auto makeBuild = [this, type] {
        return [type, lists = PersonalLists::read(m_storage)](JsonListReader& r, QByteArray& t, qsizetype* n) {
            return provider::buildContents(r, t, type, lists, n);
        };
    };
    ListFailure* failure = type == ContentsType::series ? &m_failures.series : &m_failures.movies;
    return readList<ContentList>(cached.key, cached.action, std::move(makeBuild), "could not be read", failure, type);
}

QCoro::Task<ChannelList> ContentRepository::getChannels()
{
    notifyList(ContentsType::channel);
    auto makeBuild = [this] {
        return [lists = PersonalLists::read(m_storage)](JsonListReader& r, QByteArray& t, qsizetype* n) {
            return provider::buildChannels(r, t, lists, n);
        };
    };
    return readList<ChannelList>(kChannelList.key, kChannelList.action, std::move(makeBuild), "could not be read",
                                 &m_failures.channels, ContentsType::channel);
}

QCoro::Task<CatalogueLists> ContentRepository::parseM3U(QString address)
{
    const quint64 store = m_storage.dataStoreGeneration();
    m_failures = CatalogueFailures();
    notifyList(ContentsType::m3u);
    // After Reload the playlist is downloaded again; the kept text stays
    // until the new one has been parsed, and stands in when offline.
    const bool refresh = takeRefreshRequest();
    Source source;
    M3uOptions options;
    options.groupBackups = SettingsRepository(m_storage).groupBackupSources();
    const quint32 variant = options.groupBackups ? 1 : 0;
    const QString localFile = localPlaylistFile(address);
    const QString records = recordFile(kM3uKey);
    // The records of the stored text from their side file: the text itself
    // is then neither read nor held.
    if (const record_cache::Source stored = sourceOf(m_storage, kM3uKey);
        localFile.isEmpty() && !refresh && stored.valid() && !records.isEmpty()) {
        QFuture<std::optional<CatalogueLists>> reading = readRecordsOnWorker(
            records, record_cache::Kind::M3u, variant, stored, PersonalLists::read(m_storage));
        std::optional<CatalogueLists> read = co_await reading;
        if (storeReplaced(store, QStringLiteral("playlist records")))
            co_return CatalogueLists();
        if (read) {
            m_failures = read->failures;
            co_return std::move(*read);
        }
    }
    // The records point into the text: the store keeps these same bytes.
    QByteArray kept = m_storage.shareStringDataUtf8(kM3uKey);
    if (!localFile.isEmpty()) {
        // A file of this device is read again at every load (the user edits
        // it), never kept as text in the store.
        const qint64 limit = SettingsRepository::downloadLimitBytes(m_storage);
        QFuture<ParsedM3u> reading = QtConcurrent::run([localFile, lists = PersonalLists::read(m_storage), options,
                                                        limit] {
            ParsedM3u out;
            QFile file(localFile);
            if (!file.open(QIODevice::ReadOnly) || file.size() > limit) {
                out.lists.failures.setAll(ListFailure::Unreachable);
                return out;
            }
            const QByteArray text = file.readAll();
            if (!looksLikeM3u(text)) {
                out.lists.failures.setAll(ListFailure::NotPlaylist);
                return out;
            }
            out.lists = parseM3uText(text, lists, options);
            return out;
        });
        ParsedM3u parsed = co_await reading;
        if (storeReplaced(store, QStringLiteral("playlist file")))
            co_return CatalogueLists();
        if (parsed.lists.failures.channels != ListFailure::None) {
            qCWarning(lcContent).noquote() << "playlist file cannot be read:" << localFile;
            m_failures = parsed.lists.failures;
        }
        co_return parsed.lists;
    }
    bool servedFromCache = false;
    bool storedText = false;  // the text parsed is the one the store holds
    if (!refresh) {
        source.body = std::move(kept);
        storedText = !source.body.isEmpty();
    }
    if (source.body.isEmpty()) {
        const QUrl url(address);
        // The first megabyte tells whether this is a playlist at all: a live
        // stream pasted as a playlist address is stopped there.
        BodyLimits limits;
        limits.checkBytes = kM3uCheckBytes;
        limits.accept = [](QByteArrayView head) { return looksLikeM3u(head); };
        HttpResponse r = co_await m_http.getBounded(url, std::move(limits));
        if (storeReplaced(store, QStringLiteral("playlist download")))
            co_return CatalogueLists();
        if (!r.ok()) {
            qCWarning(lcContent).noquote() << "playlist download failed:" << redactUrl(address) << r.status << r.errorString;
            if (!r.unreachable() || kept.isEmpty()) {
                CatalogueLists failed;
                failed.failures.setAll(failureOf(r));
                m_failures = failed.failures;
                co_return failed;
            }
            // Offline, the playlist kept from before is better than none.
            source.body = std::move(kept);
            servedFromCache = true;
            storedText = true;
        } else {
            source.body = std::move(r.body);
            source.fromNetwork = true;
        }
    }
    kept = QByteArray();  // a large text: not held through the parse
    QFuture<ParsedM3u> future = parseM3uOnWorker(std::move(source), PersonalLists::read(m_storage), options);
    ParsedM3u parsed = co_await future;
    if (storeReplaced(store, QStringLiteral("playlist")))
        co_return CatalogueLists();
    // Stored only now that it has been parsed: a download cut short by a
    // crash or a failure never replaces the kept text.
    if (!parsed.toStore.isEmpty()) {
        m_storage.saveStringDataUtf8(kM3uKey, parsed.toStore);
        storedText = true;
    }
    if (storedText && !parsed.lists.failures.any())
        writeRecordsLater(records, parsed.lists, record_cache::Kind::M3u, variant, sourceOf(m_storage, kM3uKey));
    parsed.lists.failures.servedFromCache = servedFromCache;
    m_failures = parsed.lists.failures;
    co_return parsed.lists;
}

void ContentRepository::clearLocalContentsData()
{
    for (const QString& key : {QStringLiteral("saved-movie-categories"), QStringLiteral("saved-series-categories"),
                               QStringLiteral("saved-channel-categories"), QStringLiteral("saved-movies"),
                               QStringLiteral("saved-series"), QStringLiteral("saved-channels"), kM3uKey}) {
        m_storage.saveStringData(key, QString());
        if (const QString records = recordFile(key); !records.isEmpty())
            QFile::remove(records);
    }
}

}  // namespace nv
