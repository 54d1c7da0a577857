/*
 * Turns the typed text, the sort order, the catalogue and the guide into four rows of results, and
 * opens the one the user picks. Changes of text, mode or order and each loaded content state end
 * in recompute, which refills every row; a guide import refills the programmes alone. No search
 * runs before componentComplete. Keys are translated for SearchKeys, and its answer becomes a
 * selection, a focus request or an opening, with m_at as the shared selection. Opening goes
 * through the category lookup and the parental gate, then to the live screen or a pushed detail
 * page.
 */
#include "search/search_controller.h"
#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "guide/guide_service.h"
#include "home_screen/home_controller.h"
#include "repositories/settings/settings_repository.h"
#include "repositories/storage/storage_repository.h"
#include "shared/utils/clock_format.h"
#include "shared/config/app_values.h"
#include "shared/utils/logging.h"
#include "shared/widgets/keyboard.h"
#include "shared/widgets/ui_util.h"
#include "views/app/app_context.h"
#include "views/app/navigator.h"
#include "views/dialogs/parental_gate.h"
#include <QCoroSignal>
#include <QDateTime>
#include <QTimer>

namespace nv {

// The models are members that also have this object as parent, which keeps the QML engine from
// claiming them when a view reads them.
SearchController::SearchController(QObject* parent)
    : QObject(parent), m_channels(this), m_movies(this), m_series(this), m_programmes(this)
{
}

SearchController::~SearchController() = default;

void SearchController::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    if (m_bloc)
        disconnect(m_bloc, nullptr, this, nullptr);
    // The old guide service is reached through the old context, so this has to run before
    // m_context is overwritten; otherwise its imports would go on triggering recomputes here.
    if (guide::GuideService* service = m_context ? m_context->services().guide : nullptr)
        disconnect(service, nullptr, this, nullptr);
    m_context = context;
    m_bloc = context ? context->contentBloc() : nullptr;
    if (m_bloc)
        connect(m_bloc, &ContentBloc::stateChanged, this, [this](const ContentState& s) { onState(s); });
    // A new guide brings new programme results for the same text.
    if (guide::GuideService* service = context ? context->services().guide : nullptr)
        connect(service, &guide::GuideService::importFinished, this, [this] {
            if (m_complete)
                recomputeProgrammes();
        });
    emit contextChanged();
    // A context that arrives after the QML object is complete gets its results now, from the state
    // the bloc already holds, without waiting for the next stateChanged.
    if (m_complete && m_bloc)
        onState(m_bloc->state());
}

HomeController* SearchController::home() const { return m_home; }

void SearchController::setHome(HomeController* home)
{
    if (home == m_home)
        return;
    m_home = home;
    emit homeChanged();
}

// The mode decides whether channels and programmes are searched at all, so a change rebuilds the
// rows even though the text is the same.
void SearchController::setFindMode(const QString& mode)
{
    if (mode == m_findMode)
        return;
    m_findMode = mode;
    emit modeChanged();
    if (m_complete)
        recompute();
}

void SearchController::componentComplete()
{
    // QML assigns the properties one by one in no order to rely on. The setters only store their
    // values until this flag is set, so the first search sees them all together.
    m_complete = true;
    if (m_bloc)
        onState(m_bloc->state());
}

void SearchController::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
    if (m_complete)
        recompute();
}

void SearchController::setOrderIndex(int index)
{
    // The index is normalised through the order enum before the comparison, so m_order holds only
    // what that conversion returns, and an index that maps to the order in force changes nothing.
    index = int(contentOrderFromIndex(index));
    if (index == m_order)
        return;
    m_order = index;
    emit orderChanged();
    if (m_complete)
        recompute();
    // A new order moves the results around, so the page returns to the top: None is row 0, which
    // the view reads as the top.
    emit scrollPageTo(None);
}

QString SearchController::orderTextId() const { return UiUtil::contentOrderTextIds().value(m_order); }

QStringList SearchController::orderTextIds() const { return UiUtil::contentOrderTextIds(); }

// --- results --------------------------------------------------------------------

void SearchController::onState(const ContentState& state)
{
    const bool loading = state.status == ContentProcessStatus::LOADING;
    if (loading != m_loading) {
        m_loading = loading;
        emit loadingChanged();
    }
    // While a load runs the previous results stay on show; the state that ends the loading
    // rebuilds them.
    if (loading)
        return;
    // Favourites change in place: the same lists only refresh the hearts.
    recompute();
}

void SearchController::recompute()
{
    if (!m_bloc)
        return;
    const ContentState& s = m_bloc->state();
    // The search answers with row numbers into these lists. The models below must get the very
    // same lists, or a row number would point at another record.
    m_search.setCatalogue(s.channels, s.movies, s.series);
    // Find mode lists the movies and series matching the title it was given.
    ContentSearch::Results r = m_search.search(m_text, contentOrderFromIndex(m_order), !isFindMode());
    m_channels.setChannels(s.channels, std::move(r.channels));
    m_movies.setContents(s.movies, std::move(r.movies));
    m_series.setContents(s.series, std::move(r.series));
    recomputeProgrammes();
    // The selection stays; an index past the end of its row highlights nothing.
    emit resultsChanged();
}

// Fills the programmes row from the guide, or empties it when there is no guide service, no
// catalogue, no text, or in find mode. It runs apart from the catalogue search so that a guide
// import does not repeat that search.
void SearchController::recomputeProgrammes()
{
    guide::GuideService* service = m_context ? m_context->services().guide : nullptr;
    const QString text = m_text.trimmed();
    if (!service || !m_bloc || isFindMode() || text.isEmpty()) {
        m_programmes.setItems({});
        emit resultsChanged();
        return;
    }
    // On air now or starting later today, by the local calendar.
    const qint64 now = m_clock ? m_clock() : QDateTime::currentSecsSinceEpoch();
    // The window ends at the next local midnight: at 21:30 it covers two and a half hours on a day
    // without a clock change. Adding a calendar day rather than 86400 seconds keeps that end right
    // when the clocks change.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(now);
    const qint64 endOfDay = QDateTime(local.date().addDays(1), QTime(0, 0)).toSecsSinceEpoch();
    const SettingsRepository* settings = m_context->settings();
    const bool use24Hour = settings && settings->use24HourClock();
    QList<ProgrammeResultModel::Item> items;
    for (guide::GuideProgramme& p : service->searchTitles(text, now, endOfDay, 100)) {
        const ChannelPtr channel = channelById(p.channelId);
        if (!channel)
            continue;  // a channel the catalogue no longer has
        ProgrammeResultModel::Item item;
        item.channelName = channel->name().toString();
        item.icon = channel->icon().toString();
        item.time = ClockFormat::formatEpoch(p.start, use24Hour) + QStringLiteral(" - ")
                    + ClockFormat::formatEpoch(p.stop, use24Hour);
        item.onAir = p.isOnAir(now);
        // The programme is moved out of the list last, because the times and the on-air flag above
        // are still read from it.
        item.programme = std::move(p);
        items.append(std::move(item));
    }
    m_programmes.setItems(std::move(items));
    emit resultsChanged();
}

// Finds a channel by its catalogue id through a hash, so that up to 100 programmes do not each
// scan the whole channel list. The caller must have checked m_bloc. Returns null for an unknown
// id, including the empty one of an index outside the programmes row unless a channel has that id.
// If two channels share an id, the later one is found.
ChannelPtr SearchController::channelById(const QString& id)
{
    const ChannelList& channels = m_bloc->state().channels;
    // The index is rebuilt only when the list differs from the one it was made from, or when just
    // one of the two is empty.
    if (channels != m_indexedChannels || m_channelRows.isEmpty() != channels.isEmpty()) {
        m_indexedChannels = channels;
        m_channelRows.clear();
        m_channelRows.reserve(channels.size());
        for (qsizetype i = 0; i < channels.size(); ++i)
            m_channelRows.insert(channels.at(i)->id().toString(), i);
    }
    const auto it = m_channelRows.constFind(id);
    return it == m_channelRows.cend() ? nullptr : channels.at(*it);
}

// Leaves the choice to the const overload. Programmes yields null there because that row has a
// model of another type, so callers handle it separately.
SearchResultModel* SearchController::model(int row)
{
    return const_cast<SearchResultModel*>(std::as_const(*this).model(row));
}

const SearchResultModel* SearchController::model(int row) const
{
    switch (row) {
    case Channels: return &m_channels;
    case Movies: return &m_movies;
    case Series: return &m_series;
    default: return nullptr;
    }
}

// --- keys and selection -------------------------------------------------------------

bool SearchController::handleKey(int physicalKey)
{
    SearchKeys::Key key = SearchKeys::Other;
    switch (physicalKey) {
    case Keyboard::ArrowRight: key = SearchKeys::Right; break;
    case Keyboard::ArrowLeft: key = SearchKeys::Left; break;
    case Keyboard::ArrowDown: key = SearchKeys::Down; break;
    case Keyboard::ArrowUp: key = SearchKeys::Up; break;
    case Keyboard::Enter: key = SearchKeys::Enter; break;
    default: return false;
    }
    // The order must follow SearchKeys::Row, which looks a row up as counts[row - 1]: channels are
    // at 0 and programmes at 3.
    const int counts[4] = {m_channels.count(), m_movies.count(), m_series.count(), m_programmes.count()};
    const SearchKeys::Move m = SearchKeys::move(key, m_at, counts);
    if (!m.handled)
        return false;
    if (m.open) {
        open(m.to.row, m.to.index);
        return true;
    }
    // Up from the channels leaves the tiles. This path skips selectItem because there is no tile
    // to scroll to or focus.
    if (m.focusBox) {
        m_at = m.to;
        emit selectionChanged();
        emit focusSearchBox();
        return true;
    }
    selectItem(m.to.row, m.to.index, m.scroll);
    return true;
}

// Moves the selection for both keys and pointer. Repeating the current position emits no
// selectionChanged but still scrolls and focuses, which brings back a tile that was scrolled away.
// The index is not checked against the row's length.
void SearchController::selectItem(int row, int index, bool willScroll)
{
    if (row < None || row > Programmes)
        return;
    const SearchKeys::Position to{SearchKeys::Row(row), row == None ? -1 : index};
    // Has to be worked out before m_at is overwritten, since the page scroll below still needs it.
    const bool rowChanged = to.row != m_at.row;
    if (to.row != m_at.row || to.index != m_at.index) {
        m_at = to;
        emit selectionChanged();
    }
    if (row == None)
        return;
    // The selected tile is always in sight: Enter never opens an unseen one.
    emit scrollRowTo(row, index);
    if (willScroll && (index == 0 || rowChanged))
        emit scrollPageTo(row);
    // The keyboard focus follows after the redraw.
    QTimer::singleShot(50, this, [this, row, index] {
        // Only the latest selection gets the focus. If the user goes from tile 3 to 5 within 50
        // ms, the timers of 3 and 4 find m_at at 5 and emit nothing.
        if (m_at.row == row && m_at.index == index)
            emit focusTile(row, index);
    });
}

// --- opening -----------------------------------------------------------------------

SearchController::Opening SearchController::opening(int row, int index) const
{
    // Both flags start false, so a missing bloc, an index outside the row or an unknown category
    // all read as not found, and open then does nothing.
    Opening o;
    const SearchResultModel* list = model(row);
    if ((!list && row != Programmes) || !m_bloc)
        return o;
    const ContentState& s = m_bloc->state();
    QString title;
    QString categoryId;
    const CategoryList* categories = nullptr;
    // A programme is judged by the channel that airs it, not by its own title. The const_cast is
    // there because channelById may rebuild its index.
    const ChannelPtr channel = row == Channels ? list->channelAt(index)
                               : row == Programmes
                                   ? const_cast<SearchController*>(this)->channelById(m_programmes.channelIdAt(index))
                                   : nullptr;
    if (const ChannelPtr& c = channel) {
        title = c->name().toString();
        categoryId = c->categoryId().toString();
        categories = &s.channelCategories;
    } else if (const ContentPtr c = list && row != Channels ? list->contentAt(index) : nullptr) {
        title = c->title().toString();
        categoryId = c->categoryId().toString();
        categories = row == Movies ? &s.movieCategories : &s.seriesCategories;
    } else {
        return o;
    }
    for (const CategoryPtr& category : *categories) {
        if (category->id() == categoryId) {
            o.found = true;
            // The title of the category counts as well as that of the item, so an item with a
            // harmless name in an adult category is locked too.
            o.locked = ParentalGate::isAdultItem(title, category->title().toString());
            break;
        }
    }
    return o;
}

void SearchController::openItem(int row, int index)
{
    selectItem(row, index);
    open(row, index);
}

void SearchController::open(int row, int index)
{
    const Opening o = opening(row, index);
    if (!o.found)
        return;  // a result outside every category of its kind
    const SearchResultModel* list = model(row);
    // The records are taken now and kept by the lambda. A PIN entry may take a while, and by then
    // the same index could stand for another result.
    const ChannelPtr channel = row == Channels     ? list->channelAt(index)
                               : row == Programmes ? channelById(m_programmes.channelIdAt(index))
                                                   : nullptr;
    const ContentPtr content = list && row != Channels ? list->contentAt(index) : nullptr;
    const bool locked = o.locked;
    auto go = [this, row, channel, content, locked] {
        ParentalGate* gate = m_context ? m_context->parentalGate() : nullptr;
        // The live screen plays it without asking again.
        if (channel && locked && gate)
            gate->passOn(channel->id().toString());
        if (channel)
            openChannel(channel);
        else if (content)
            openContent(row, content);
    };
    ParentalGate* gate = m_context ? m_context->parentalGate() : nullptr;
    // Without a gate nobody can ask for the PIN, so a locked result stays closed and the others
    // open directly.
    if (gate)
        gate->guard(o.locked, this, go);
    else if (!o.locked)
        go();
}

// Hands the channel to the live screen. The pointer is taken by value because the coroutine
// outlives the call, and the QPointers show after the wait whether the controller and the bloc
// still exist.
QCoro::Task<> SearchController::openChannel(ChannelPtr channel)
{
    QPointer<SearchController> self(this);
    QPointer<ContentBloc> bloc = m_bloc;
    if (!bloc || !m_context || !m_context->storage())
        co_return;
    // The live screen lists by its own search text: it opens without one,
    // so that the channel is where it is looked for.
    if (!bloc->state().secondSearchTitle.isEmpty()) {
        bloc->searchTitle(QString());
        // stateChanged fires for other changes too, so the text is checked again after each signal
        // until it is really empty.
        while (bloc && !bloc->state().secondSearchTitle.isEmpty())
            co_await qCoro(bloc.data(), &ContentBloc::stateChanged);
    }
    if (!self || !bloc)
        co_return;
    // The place is looked up only after the search text is gone, from the state the live screen
    // will show. A negative category means it has no place there, and nothing opens.
    const ChannelsController::Place place =
        ChannelsController::placeOf(bloc->state(), *m_context->storage(), channel);
    if (place.category < 0)
        co_return;
    // The category is selected before the channel, and both before the page is replaced, so the
    // live screen starts on the finished selection.
    bloc->selectChannel(true, place.category);
    bloc->selectChannel(false, place.channel);
    emit channelOpened(channel->id().toString());
    if (m_home)
        m_home->replacePage(Navigator::ChannelsScreen, {}, false);
}

void SearchController::openContent(int row, const ContentPtr& content)
{
    Navigator* navigator = m_context ? m_context->navigator() : nullptr;
    if (!navigator)
        return;
    const QVariantMap arguments{{QStringLiteral("content"), QVariant::fromValue(content)}};
    if (row == Movies) {
        // Emitted before the push, as in the series branch below, so listeners hear of the opening
        // before the navigator acts.
        emit detailOpened(row, content->id().toString());
        navigator->push(Navigator::ContentDetailScreen, arguments, {});
        return;
    }
    // A plain playlist's series carry their episodes: the episode state
    // takes them before the page reads it.
    if (m_context->values().isM3uPlaylist && m_context->episodsBloc())
        m_context->episodsBloc()->loadEpisods(content, ProviderDetails{});
    emit detailOpened(row, content->id().toString());
    navigator->push(Navigator::SeriesDetailScreen, arguments, {});
}

void SearchController::back()
{
    if (m_context && m_context->navigator())
        m_context->navigator()->pop();
}

}  // namespace nv
