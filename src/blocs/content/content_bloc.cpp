/*
 * Keeps the catalogue state of the open playlist and publishes a new ContentState as the user
 * loads, searches, marks or selects something. A public method wraps its arguments in an event,
 * add() passes the event to its handler, and the handler publishes through emitState(), often an
 * "in progress" status first and a "done" status after the work. Handlers that wait are
 * coroutines, so after a wait they check that the bloc still lives before touching m_state; a load
 * also checks that it is still the newest. List records are shared between states, so marks are
 * set on the records themselves and the lists are then published again.
 */
#include "blocs/content/content_bloc.h"
#include "repositories/content/content_repository.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/service_registry.h"
#include "shared/utils/logging.h"
#include <QCoroTimer>
#include <QPointer>
#include <exception>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace nv {

namespace {

// The first record of the list whose id is `id`.
template <class List>
auto findById(const List& list, const QString& id) -> typename List::value_type
{
    // A linear scan: with duplicate ids only the first record is found, and so only that one is
    // changed by the callers.
    for (const auto& record : list)
        if (record->id() == id)
            return record;
    // A null pointer for the record lists used here; callers must test it before use.
    return {};
}

// Movie or series by id. (A plain function: GCC 12 mishandles class-type
// conditional expressions inside coroutines.)
ContentPtr findContent(ContentsType type, const ContentList& movies, const ContentList& series, const QString& id)
{
    // Whatever is not a movie is looked up among the series, so callers must pass only these two
    // types. changeRecord makes sure of it with its switch.
    return findById(type == ContentsType::movie ? movies : series, id);
}

// Whether changeRecord found the record it was asked for.
enum class RecordFound { yes, no, notListed };

// The outcome of changeRecord. The lists are filled in whatever `found` says, so a caller may
// publish them even when no record was changed.
struct RecordChange {
    RecordFound found = RecordFound::notListed;
    // The movies, series and channels of the state: new list objects holding
    // the same records, to publish them again.
    ContentChanges lists;
};

// Calls `change` on the movie, series or channel record `id` of `state`. The
// records are shared with every earlier state, so the record changes in place.
// Other types (episodes) are in none of these lists: notListed.
template <class Change>
RecordChange changeRecord(const ContentState& state, ContentsType type, const QString& id, Change change)
{
    RecordChange out;
    out.lists.movies = state.movies;
    out.lists.series = state.series;
    out.lists.channels = state.channels;
    // Generic, because movies and series share one record type and channels have another. A null
    // record gives `no` without calling `change`, so `change` may rely on a real record.
    auto apply = [&change](const auto& record) {
        if (!record)
            return RecordFound::no;
        change(*record);
        return RecordFound::yes;
    };
    switch (type) {
    case ContentsType::movie:
    case ContentsType::series: out.found = apply(findContent(type, *out.lists.movies, *out.lists.series, id)); break;
    case ContentsType::channel: out.found = apply(findById(*out.lists.channels, id)); break;
    default: break;
    }
    return out;
}

// Drops the categories that no item refers to, keeping the order of the rest. With categories all,
// 5, 8, 9 and items in 5 and 8, the result is all, 5, 8: "all" stays because it is special, 9
// goes.
template <class Items>
void keepUsedCategories(CategoryList& categories, const Items& items)
{
    // The set holds views, not copies, of the items' category ids, which spares a string per item.
    // The item records must therefore stay alive and unchanged until the filter below is done.
    std::unordered_set<std::string_view> used;
    used.reserve(size_t(categories.size()) * 2);
    std::string_view last;
    // Tells "no item yet" from an empty id. A default string_view equals an empty one, so without
    // this flag a first item with an empty category id would be skipped and never recorded.
    bool haveLast = false;
    for (const auto& item : items) {
        const std::string_view id = item->categoryId().view();
        // Items come grouped by category, so most lookups repeat the last one.
        if (haveLast && id == last)
            continue;
        // The grouping matters for speed only. For ids 5, 5, 8, 5 the second 5 is skipped, and the
        // last one is inserted again without effect, so ungrouped items still give the right set.
        used.insert(id);
        last = id;
        haveLast = true;
    }
    CategoryList kept;
    kept.reserve(categories.size());
    for (const CategoryPtr& c : categories)
        if (ContentBloc::isSpecialCategory(c->id().toString()) || used.count(c->id().view()))
            kept.append(c);
    // The filter only removes, so equal sizes mean nothing was dropped, and the original list
    // object is left as it was.
    if (kept.size() != categories.size())
        categories = std::move(kept);
}

}  // namespace

// The three repositories may be null: each is then taken from the service registry on first use
// and remembered. The meta type is registered so that ContentState can travel through queued
// signal connections.
ContentBloc::ContentBloc(ContentRepository* content, PlayerRepository* player, StorageRepository* storage,
                         QObject* parent)
    : QObject(parent), m_content(content), m_player(player), m_storage(storage)
{
    qRegisterMetaType<nv::ContentState>();
}

ContentBloc::~ContentBloc() = default;

ContentRepository& ContentBloc::content()
{
    if (!m_content)
        m_content = &service<ContentRepository>();
    return *m_content;
}

PlayerRepository& ContentBloc::player()
{
    if (!m_player)
        m_player = &service<PlayerRepository>();
    return *m_player;
}

StorageRepository& ContentBloc::storage()
{
    if (!m_storage)
        m_storage = &service<StorageRepository>();
    return *m_storage;
}

// Ids of the built-in categories, matched exactly and case-sensitively. They count as used even
// when no item carries them, so dropEmptyCategories keeps them in an empty catalogue too.
bool ContentBloc::isSpecialCategory(QStringView id)
{
    return id == u"all" || id == u"recent" || id == u"continue-watching" || id == u"favorites";
}

void ContentBloc::dropEmptyCategories(CatalogueLists& lists)
{
    keepUsedCategories(lists.movieCategories, lists.movies);
    keepUsedCategories(lists.seriesCategories, lists.series);
    keepUsedCategories(lists.channelCategories, lists.channels);
}

// The single place where m_state is replaced and stateChanged is sent. A state equal to the
// current one is dropped, so repeated actions stay quiet. `searchResult` is the exception: a
// search answer goes out whenever its title differs, even if the comparison finds the two states
// equal.
void ContentBloc::emitState(ContentState next, bool searchResult)
{
    if (next == m_state && !(searchResult && next.secondSearchTitle != m_state.secondSearchTitle))
        return;
    m_state = std::move(next);
    // The browsers belong to the lists they were made for, so they go when a load starts or their
    // list is empty. This happens before the signal, so a listener that calls browser() gets a new
    // one. Whoever still holds the old shared pointer keeps that object alive.
    if (m_state.status == ContentProcessStatus::LOADING || m_state.movies.isEmpty())
        m_movieBrowser.reset();
    if (m_state.status == ContentProcessStatus::LOADING || m_state.series.isEmpty())
        m_seriesBrowser.reset();
    emit stateChanged(m_state);
}

// Creates the browser on first request after a reset. Any type other than series gets the movie
// browser.
std::shared_ptr<ContentBrowser> ContentBloc::browser(ContentsType type)
{
    std::shared_ptr<ContentBrowser>& b = type == ContentsType::series ? m_seriesBrowser : m_movieBrowser;
    if (!b)
        b = std::make_shared<ContentBrowser>();
    return b;
}

// --- public methods ----------------------------------------------------------

QCoro::Task<> ContentBloc::loadContents(const QString& m3uUrl) { return add(LoadContents{m3uUrl}); }
// Repeats the last load with the same source. An empty remembered URL means the provider's lists
// rather than an M3U file.
QCoro::Task<> ContentBloc::reloadContents() { return add(LoadContents{m_lastM3uUrl}); }

// An installed reload action replaces the plain reload entirely; it must start the load itself.
void ContentBloc::reload()
{
    if (m_reloadAction)
        m_reloadAction();
    else
        reloadContents();
}
void ContentBloc::searchTitle(const QString& title) { add(SearchContentTitle{title}); }
void ContentBloc::clearSearch(bool resetSelection) { add(ClearContentSearch{resetSelection}); }
void ContentBloc::liked(ContentsType t, const QString& id, bool liked) { add(LikedContent{t, id, liked}); }
void ContentBloc::watched(ContentsType t, const QString& id) { add(WatchedContent{t, id}); }
void ContentBloc::addToContinueMovies(const QString& id, double progress) { add(AddToContinueMovies{id, progress}); }
void ContentBloc::removeFromContinueMovies(const QString& id) { add(RemoveFromContinueMovies{id}); }
void ContentBloc::clearLocalContent(ContentsType t) { add(ClearLocalContent{t}); }
void ContentBloc::selectChannel(bool isCategory, int index) { add(SelectChannel{isCategory, index}); }
void ContentBloc::updatePrograms(const ProgramList& programs) { add(UpdatePrograms{programs}); }
void ContentBloc::selectProgram(int index) { add(SelectProgram{index}); }
void ContentBloc::clear() { add(ClearContents{}); }

// The load is handed back to the caller, who may await it, and is not counted in m_pending. The
// waiting handlers below go through tracked(); the rest finish before add() returns.
QCoro::Task<> ContentBloc::add(LoadContents e) { return _onLoadContents(std::move(e)); }
void ContentBloc::add(SearchContentTitle e) { tracked(_onSearchContentTitle(std::move(e))); }
void ContentBloc::add(ClearContentSearch e) { tracked(_onClearContentSearch(e)); }
void ContentBloc::add(LikedContent e) { tracked(_onLikedContent(std::move(e))); }
void ContentBloc::add(WatchedContent e) { tracked(_onWatchedContent(std::move(e))); }
void ContentBloc::add(AddToContinueMovies e) { tracked(_onAddToContinueMovies(std::move(e))); }
void ContentBloc::add(RemoveFromContinueMovies e) { tracked(_onRemoveFromContinueMovies(std::move(e))); }
void ContentBloc::add(ClearLocalContent e) { _onClearLocalContent(e); }
void ContentBloc::add(SelectChannel e) { _onSelectChannel(e); }
void ContentBloc::add(UpdatePrograms e) { _onUpdatePrograms(std::move(e)); }
void ContentBloc::add(SelectProgram e) { _onSelectProgram(e); }
void ContentBloc::add(ClearContents e) { _onClearContents(e); }

// Counts the handler as pending while it runs. A QCoro task starts at once, so m_pending is
// already raised when add() returns, even if the caller drops the task. The bloc may be destroyed
// during the wait, hence the guarded pointer before the count is lowered.
QCoro::Task<> ContentBloc::tracked(QCoro::Task<> handler)
{
    const QPointer<ContentBloc> self(this);
    ++m_pending;
    co_await std::move(handler);
    if (self)
        --self->m_pending;
}

// --- handlers ----------------------------------------------------------------

QCoro::Task<> ContentBloc::_onLoadContents(LoadContents e)
{
    QPointer<ContentBloc> self(this);
    // Each load takes a new number. If load 4 is waiting when load 5 starts, m_loadGeneration
    // becomes 5, current() turns false for load 4, and it ends without publishing anything.
    const quint64 generation = ++m_loadGeneration;
    // The catalogue belongs to the playlist whose data store is open now. A
    // selection that opens another store supersedes this load at once, even
    // before it asks for its own catalogue (it logs in first).
    StorageRepository* store = &storage();
    const quint64 storeGeneration = store->dataStoreGeneration();
    // After every wait: is this still the newest load of a living bloc, for the same playlist?
    auto current = [&] {
        // `self` must come first: once the bloc is gone, reading m_loadGeneration would touch
        // freed memory.
        return self && generation == m_loadGeneration && store->dataStoreGeneration() == storeGeneration;
    };

    // The old lists are emptied before the first wait, so nothing of the previous catalogue shows
    // while the new one loads. The LOADING status also makes emitState drop both browsers.
    emitState(m_state.copyWith(ContentProcessStatus::LOADING,
                               {.movieCategories = CategoryList(), .seriesCategories = CategoryList(),
                                .channelCategories = CategoryList(), .movies = ContentList(),
                                .series = ContentList(), .channels = ChannelList(),
                                .secondSearchTitle = QString(), .failures = CatalogueFailures()}));
    m_lastM3uUrl = e.m3uUrl;
    // The offline mark counts for one load only: it is taken and cleared here, even if this load
    // is later superseded or fails.
    const bool offline = std::exchange(m_offline, false);
    CatalogueLists lists;
    try {
        ContentRepository& repo = content();
        if (!e.m3uUrl.isEmpty()) {
            lists = co_await repo.parseM3U(e.m3uUrl);
            if (!current())
                co_return;
        } else {
            // The six requests run one after another, with a check after each wait. A superseded
            // load returns silently, because the state by then belongs to a newer load or to a
            // clear.
            lists.movieCategories = co_await repo.getCategories(ContentsType::movie);
            if (!current())
                co_return;
            lists.seriesCategories = co_await repo.getCategories(ContentsType::series);
            if (!current())
                co_return;
            lists.channelCategories = co_await repo.getCategories(ContentsType::channel);
            if (!current())
                co_return;
            lists.movies = co_await repo.getContents(ContentsType::movie);
            if (!current())
                co_return;
            lists.series = co_await repo.getContents(ContentsType::series);
            if (!current())
                co_return;
            lists.channels = co_await repo.getChannels();
            if (!current())
                co_return;
            // Read after the last request, so that it covers all six lists. On the M3U path the
            // failures are those that parseM3U put in its result.
            lists.failures = repo.failures();
        }
        // A failed list does not fail the load: what did arrive is still published as LOADED, with
        // the failures beside it. Only an exception leads to FAILED.
        if (lists.failures.any())
            qCWarning(lcContent) << "catalogue lists failed:" << listFailureName(lists.failures.first());
        // Offline, whatever came came from the cache; lists that did not come
        // are failures and say so themselves.
        const CatalogueFailures& f = lists.failures;
        // One of the three main lists is enough. Offline with channels failed but movies present
        // sets the mark; with all three failed it stays as it was, since nothing came from the
        // cache.
        if (offline && (f.channels == ListFailure::None || f.movies == ListFailure::None || f.series == ListFailure::None))
            lists.failures.servedFromCache = true;
        dropEmptyCategories(lists);
    } catch (const std::exception& ex) {
        qCWarning(lcContent) << "catalogue load failed:" << ex.what();
        if (current())
            emitState(m_state.copyWith(ContentProcessStatus::FAILED));
        co_return;
    } catch (...) {
        qCWarning(lcContent) << "catalogue load failed";
        if (current())
            emitState(m_state.copyWith(ContentProcessStatus::FAILED));
        co_return;
    }
    qCInfo(lcContent) << "catalogue loaded:" << lists.movies.size() << "movies," << lists.series.size() << "series,"
                      << lists.channels.size() << "channels";
    // The lists are moved out, so their sizes are logged before this point. `failures` is copied,
    // because it is read once more below.
    emitState(m_state.copyWith(ContentProcessStatus::LOADED,
                               {.movieCategories = std::move(lists.movieCategories),
                                .seriesCategories = std::move(lists.seriesCategories),
                                .channelCategories = std::move(lists.channelCategories),
                                .movies = std::move(lists.movies), .series = std::move(lists.series),
                                .channels = std::move(lists.channels), .failures = lists.failures}));
    if (lists.failures.servedFromCache)
        emit servedFromCache();
}

// Publishes SEARCH, pauses, then publishes SEARCHED with the title. The pause returns to the event
// loop, so the interface can show the first state. m_state is read again afterwards, so changes
// made during the pause are kept.
QCoro::Task<> ContentBloc::_onSearchContentTitle(SearchContentTitle e)
{
    QPointer<ContentBloc> self(this);
    emitState(m_state.copyWith(ContentProcessStatus::SEARCH));
    co_await QCoro::sleepFor(std::chrono::milliseconds(SEARCH_PAUSE_MS));
    if (!self)
        co_return;
    emitState(m_state.copyWith(ContentProcessStatus::SEARCHED, {.secondSearchTitle = std::move(e.title)}), true);
}

QCoro::Task<> ContentBloc::_onClearContentSearch(ClearContentSearch e)
{
    QPointer<ContentBloc> self(this);
    emitState(m_state.copyWith(ContentProcessStatus::SEARCH));
    co_await QCoro::sleepFor(std::chrono::milliseconds(SEARCH_PAUSE_MS));
    if (!self)
        co_return;
    // Either the channel selection is reset to -1, or the title is emptied; one call does not do
    // both. Both go out as search results, so a changed title is not held back by emitState.
    if (e.resetSelection)
        emitState(m_state.copyWith(ContentProcessStatus::SEARCHED,
                                   {.selectedChannelCategoryIndex = -1, .selectedChannelIndex = -1}),
                  true);
    else
        emitState(m_state.copyWith(ContentProcessStatus::SEARCHED, {.secondSearchTitle = QString()}), true);
}

QCoro::Task<> ContentBloc::_onLikedContent(LikedContent e)
{
    QPointer<ContentBloc> self(this);
    emitState(m_state.copyWith(ContentProcessStatus::LIKE));
    co_await player().liked(e.contentType, e.id);
    if (!self)
        co_return;
    const bool liked = e.liked;
    // The record is looked up after the wait, in the lists of that moment, since a load may have
    // replaced them meanwhile. If the id is no longer there, no LIKED state follows.
    RecordChange change = changeRecord(m_state, e.contentType, e.id, [liked](auto& record) { record.setLiked(liked); });
    if (change.found != RecordFound::yes)
        co_return;
    emitState(m_state.copyWith(ContentProcessStatus::LIKED, std::move(change.lists)));
}

QCoro::Task<> ContentBloc::_onWatchedContent(WatchedContent e)
{
    QPointer<ContentBloc> self(this);
    emitState(m_state.copyWith(ContentProcessStatus::WATCH));
    co_await player().watched(e.contentType, e.id);
    if (!self)
        co_return;
    RecordChange change = changeRecord(m_state, e.contentType, e.id, [](auto& record) { record.setWatched(true); });
    if (change.found == RecordFound::no)
        co_return;
    // An episode is in none of these lists (it keeps its own record in the
    // episode state): the lists are published again all the same.
    emitState(m_state.copyWith(ContentProcessStatus::WATCHED, std::move(change.lists)));
}

// Saves the position first, then sets it on the movie in the current lists. The list copy holds
// the same record objects, so changing the movie through it changes the published one too.
QCoro::Task<> ContentBloc::_onAddToContinueMovies(AddToContinueMovies e)
{
    QPointer<ContentBloc> self(this);
    emitState(m_state.copyWith(ContentProcessStatus::WATCH));
    co_await player().saveToContinueWatching(ContentsType::movie, e.id, e.progress);
    if (!self)
        co_return;
    ContentList movies = m_state.movies;
    const ContentPtr movie = findById(movies, e.id);
    if (!movie)
        co_return;
    movie->setProgress(e.progress);
    emitState(m_state.copyWith(ContentProcessStatus::WATCHED, {.movies = std::move(movies)}));
}

QCoro::Task<> ContentBloc::_onRemoveFromContinueMovies(RemoveFromContinueMovies e)
{
    QPointer<ContentBloc> self(this);
    emitState(m_state.copyWith(ContentProcessStatus::WATCH));
    co_await player().removeFromContinueWatching(e.id);
    if (!self)
        co_return;
    ContentList movies = m_state.movies;
    const ContentPtr movie = findById(movies, e.id);
    if (!movie)
        co_return;
    // Zero is the same value that clearing the local movie data sets, so both leave the record
    // alike.
    movie->setProgress(0.0);
    emitState(m_state.copyWith(ContentProcessStatus::WATCHED, {.movies = std::move(movies)}));
}

// Runs without waiting: the stored entries are overwritten and the loaded records reset in one go,
// so store and lists agree when CLEARED goes out. A type without a case changes nothing, yet
// CLEARED is still published.
void ContentBloc::_onClearLocalContent(ClearLocalContent e)
{
    emitState(m_state.copyWith(ContentProcessStatus::CLEAR));
    ContentList movies = m_state.movies;
    ContentList series = m_state.series;
    ChannelList channels = m_state.channels;
    StorageRepository& store = storage();
    switch (e.contentType) {
    case ContentsType::movie:
        store.saveStringData(PlayerRepository::CONTINUE_MOVIES_KEY, QString());
        store.saveStringData(PlayerRepository::watchedKey(ContentsType::movie), QString());
        for (const ContentPtr& m : movies) {
            m->setWatched(false);
            m->setProgress(0.0);
        }
        break;
    case ContentsType::series:
        // The episodes' resume positions stay: they belong to the episode lists.
        store.saveStringData(PlayerRepository::watchedKey(ContentsType::episod), QString());
        store.saveStringData(PlayerRepository::watchedKey(ContentsType::series), QString());
        for (const ContentPtr& s : series) {
            s->setWatched(false);
            s->setProgress(0.0);
        }
        break;
    case ContentsType::channel:
        store.saveStringData(PlayerRepository::watchedKey(ContentsType::channel), QString());
        for (const ChannelPtr& c : channels)
            c->setWatched(false);
        break;
    default:
        break;
    }
    emitState(m_state.copyWith(ContentProcessStatus::CLEARED,
                               {.movies = std::move(movies), .series = std::move(series), .channels = std::move(channels)}));
}

// Selecting what is already selected does nothing. A new category resets the channel in the same
// state: from category 2, channel 7, choosing category 3 gives 3 and -1, so listeners do not see
// the new category paired with the old channel.
void ContentBloc::_onSelectChannel(SelectChannel e)
{
    if (e.isCategory) {
        if (e.index != m_state.selectedChannelCategoryIndex)
            emitState(m_state.copyWith(ContentProcessStatus::SELECTED_CATEGORY,
                                       {.selectedChannelCategoryIndex = e.index, .selectedChannelIndex = -1}));
    } else if (e.index != m_state.selectedChannelIndex) {
        emitState(m_state.copyWith(ContentProcessStatus::SELECTED_CONTENT, {.selectedChannelIndex = e.index}));
    }
}

// The new programme list replaces the old one and clears the programme selection in the same
// state, since an index into the old list means nothing in the new one.
void ContentBloc::_onUpdatePrograms(UpdatePrograms e)
{
    emitState(m_state.copyWith(ContentProcessStatus::UPDATE_PROGRAMS));
    emitState(m_state.copyWith(ContentProcessStatus::UPDATED_PROGRAMS,
                               {.programs = std::move(e.programs), .selectedProgramIndex = -1}));
}

// The step through SELECT_PROGRAM lets a repeated choice through: picking index 3 twice gives
// SELECTED_PROGRAM twice, where a second one sent directly would equal the current state and be
// dropped by emitState.
void ContentBloc::_onSelectProgram(SelectProgram e)
{
    emitState(m_state.copyWith(ContentProcessStatus::SELECT_PROGRAM));
    emitState(m_state.copyWith(ContentProcessStatus::SELECTED_PROGRAM, {.selectedProgramIndex = e.index}));
}

void ContentBloc::_onClearContents(ClearContents)
{
    // The playlist is gone: a load still running for it must not bring it back.
    ++m_loadGeneration;
    // Empty movie and series lists also make emitState drop both browsers. m_lastM3uUrl is left
    // alone, so reloadContents() would still use the last source.
    emitState(m_state.copyWith(ContentProcessStatus::INIT,
                               {.movieCategories = CategoryList(), .seriesCategories = CategoryList(),
                                .channelCategories = CategoryList(), .movies = ContentList(),
                                .series = ContentList(), .channels = ChannelList()}));
}

}  // namespace nv
