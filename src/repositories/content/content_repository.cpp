#include "repositories/content/content_repository.h"
#include "models/json_list_reader.h"
#include "repositories/content/m3u_parser.h"
#include "repositories/content/personal_lists.h"
#include "repositories/content/provider_lists.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_values.h"
#include "shared/utils/logging.h"
#include <QCoroFuture>
#include <QDateTime>
#include <QtConcurrent>

namespace nv {

namespace {

const QString kUpdatePeriodKey = QStringLiteral("content-update-period");
const QString kUpdateDateKey = QStringLiteral("saved-content-update-date");
const QString kM3uKey = QStringLiteral("saved-m3u-data");
const QString kDatePattern = QStringLiteral("yyyy-MM-dd HH");

struct ListSpec {
    QString key;
    QString action;
};

ListSpec categorySpec(ContentsType type)
{
    switch (type) {
    case ContentsType::movie: return {QStringLiteral("saved-movie-categories"), QStringLiteral("get_vod_categories")};
    case ContentsType::series: return {QStringLiteral("saved-series-categories"), QStringLiteral("get_series_categories")};
    case ContentsType::channel: return {QStringLiteral("saved-channel-categories"), QStringLiteral("get_live_categories")};
    default: return {};
    }
}

ListSpec contentSpec(ContentsType type)
{
    switch (type) {
    case ContentsType::movie: return {QStringLiteral("saved-movies"), QStringLiteral("get_vod_streams")};
    case ContentsType::series: return {QStringLiteral("saved-series"), QStringLiteral("get_series")};
    default: return {};
    }
}

const ListSpec kChannelSpec{QStringLiteral("saved-channels"), QStringLiteral("get_live_streams")};

// What one list read brings from the worker: the records, the number of
// elements when the text was a JSON array (-1 otherwise), and the text to
// cache when it came from the network.
template <class List>
struct Built {
    std::optional<List> list;
    qsizetype elements = -1;
    QString toStore;
};

// The bytes to parse: a download as it came, or the cached text (converted on
// the worker, since a catalogue text can be tens of megabytes).
struct Source {
    QByteArray body;
    QString cached;
    bool fromNetwork = false;
    bool ok = false;
    QByteArray take() { return fromNetwork ? std::move(body) : cached.toUtf8(); }
};

}  // namespace

ContentRepository::ContentRepository(StorageRepository& storage)
    : m_storage(storage), m_http(std::chrono::seconds(180))
{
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
    m_stale = stale;
    if (stale)
        m_storage.saveCoreData(kUpdateDateKey, now.toString(kDatePattern));
}

void ContentRepository::storeIfNonEmpty(const QString& key, qsizetype elements, const QString& text)
{
    if (elements > 0 && !text.isEmpty())
        m_storage.saveStringData(key, text);
}

namespace {

QCoro::Task<Source> fetch(StorageRepository& storage, HttpClient& http, bool stale, ListSpec spec)
{
    Source s;
    if (!stale) {
        s.cached = storage.getStringData(spec.key);
        if (!s.cached.isEmpty()) {
            s.ok = true;
            co_return s;
        }
    }
    const QUrl url(appValues().playerApiUrl + QStringLiteral("&action=") + spec.action);
    HttpResponse r = co_await http.get(url);  // a named argument: see buildOnWorker
    if (!r.ok()) {
        qCWarning(lcContent).noquote() << spec.action << "failed:" << redactUrl(url) << r.status << r.errorString;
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
        const bool fromNetwork = source.fromNetwork;
        QByteArray text = source.take();
        JsonListReader reader;
        out.list = build(reader, text, &out.elements);
        if (fromNetwork && out.elements > 0)
            out.toStore = QString::fromUtf8(text);
        return out;
    });
}

struct ParsedM3u {
    CatalogueLists lists;
    QString toStore;
};

QFuture<ParsedM3u> parseM3uOnWorker(Source source, PersonalLists lists)
{
    return QtConcurrent::run([source = std::move(source), lists = std::move(lists)]() mutable {
        ParsedM3u out;
        const bool fromNetwork = source.fromNetwork;
        const QByteArray text = source.take();
        out.lists = parseM3uText(text, lists);
        if (fromNetwork && !text.isEmpty())
            out.toStore = QString::fromUtf8(text);
        return out;
    });
}

}  // namespace

QCoro::Task<CategoryList> ContentRepository::getCategories(ContentsType type)
{
    if (type == ContentsType::movie)
        beginCatalogueLoad();
    const ListSpec spec = categorySpec(type);
    if (spec.key.isEmpty())
        co_return CategoryList();
    Source source = co_await fetch(m_storage, m_http, m_stale, spec);
    if (!source.ok)
        co_return CategoryList();
    auto build = [type](JsonListReader& r, QByteArray& t, qsizetype* n) { return provider::buildCategories(r, t, type, n); };
    QFuture<Built<CategoryList>> future = buildOnWorker<CategoryList>(std::move(source), std::move(build));
    Built<CategoryList> built = co_await future;
    storeIfNonEmpty(spec.key, built.elements, built.toStore);
    if (!built.list) {
        qCWarning(lcContent).noquote() << spec.action << "is not a list of categories";
        co_return CategoryList();
    }
    co_return *built.list;
}

QCoro::Task<ContentList> ContentRepository::getContents(ContentsType type)
{
    const ListSpec spec = contentSpec(type);
    if (spec.key.isEmpty())
        co_return ContentList();
    Source source = co_await fetch(m_storage, m_http, m_stale, spec);
    if (!source.ok)
        co_return ContentList();
    auto build = [type, lists = PersonalLists::read(m_storage)](JsonListReader& r, QByteArray& t, qsizetype* n) {
        return provider::buildContents(r, t, type, lists, n);
    };
    QFuture<Built<ContentList>> future = buildOnWorker<ContentList>(std::move(source), std::move(build));
    Built<ContentList> built = co_await future;
    storeIfNonEmpty(spec.key, built.elements, built.toStore);
    if (!built.list) {
        qCWarning(lcContent).noquote() << spec.action << "could not be read";
        co_return ContentList();
    }
    co_return *built.list;
}

QCoro::Task<ChannelList> ContentRepository::getChannels()
{
    Source source = co_await fetch(m_storage, m_http, m_stale, kChannelSpec);
    if (!source.ok)
        co_return ChannelList();
    auto build = [lists = PersonalLists::read(m_storage)](JsonListReader& r, QByteArray& t, qsizetype* n) {
        return provider::buildChannels(r, t, lists, n);
    };
    QFuture<Built<ChannelList>> future = buildOnWorker<ChannelList>(std::move(source), std::move(build));
    Built<ChannelList> built = co_await future;
    storeIfNonEmpty(kChannelSpec.key, built.elements, built.toStore);
    if (!built.list) {
        qCWarning(lcContent).noquote() << kChannelSpec.action << "could not be read";
        co_return ChannelList();
    }
    co_return *built.list;
}

QCoro::Task<CatalogueLists> ContentRepository::parseM3U(QString address)
{
    Source source;
    source.cached = m_storage.getStringData(kM3uKey);
    if (source.cached.isEmpty()) {
        const QUrl url(address);
        HttpResponse r = co_await m_http.get(url);
        if (!r.ok()) {
            qCWarning(lcContent).noquote() << "playlist download failed:" << redactUrl(address) << r.status << r.errorString;
            co_return CatalogueLists();
        }
        source.body = std::move(r.body);
        source.fromNetwork = true;
    }
    QFuture<ParsedM3u> future = parseM3uOnWorker(std::move(source), PersonalLists::read(m_storage));
    ParsedM3u parsed = co_await future;
    if (!parsed.toStore.isEmpty())
        m_storage.saveStringData(kM3uKey, parsed.toStore);
    co_return parsed.lists;
}

void ContentRepository::clearLocalContentsData()
{
    for (const QString& key : {QStringLiteral("saved-movie-categories"), QStringLiteral("saved-series-categories"),
                               QStringLiteral("saved-channel-categories"), QStringLiteral("saved-movies"),
                               QStringLiteral("saved-series"), QStringLiteral("saved-channels"), kM3uKey})
        m_storage.saveStringData(key, QString());
}

}  // namespace nv
