/*
 * Keeps the movies or series browser in step with the content state and carries out what the user
 * does in it. ContentBloc states arrive in onState(), which passes the settled ones to derive();
 * that method gathers search text, sort order, hidden categories and stored order into one input
 * for ContentBrowser and hands the result to the two list models. Clicks, typing, sorting and
 * dragging change a member first and then call derive(), so the lists come from that single path.
 * Opening a category or poster goes through guarded(), and m_navigationFree blocks a second detail
 * page until the first one closes.
 */
#include "contents/contents_controller.h"
#include "app/navigator.h"
#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_values.h"
#include "shared/utils/logging.h"
#include "views/app/app_context.h"
#include <QTimer>
#include <exception>

namespace nv {

ContentsController::ContentsController(QObject* parent)
    : QObject(parent), m_categoryModel(this), m_gridModel(this)
{
}

QString ContentsController::orderKey(ContentsType type)
{
    return type == ContentsType::series ? QStringLiteral("category-order-series") : QStringLiteral("category-order-movie");
}

QString ContentsController::resumeKey(ContentsType type)
{
    return type == ContentsType::series ? QStringLiteral("continue-watch-episods")
                                        : QStringLiteral("continue-watch-movies");
}

// Both limits must be exceeded for the sixth column: 1500 by 900 gives 6, while 1500 by 800 or
// 1400 by 900 gives 5.
int ContentsController::gridColumns(qreal windowWidth, qreal windowHeight)
{
    return windowWidth > 1400 && windowHeight > 800 ? 6 : 5;
}

void ContentsController::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    if (m_bloc)
        disconnect(m_bloc, nullptr, this, nullptr);
    m_context = context;
    m_storage = context ? context->storage() : nullptr;
    m_bloc = context ? context->contentBloc() : nullptr;
    m_unlockedCategoryId.clear();
    if (m_storage)
        readSettings();
    if (m_bloc) {
        connect(m_bloc, &ContentBloc::stateChanged, this, [this](const ContentState& s) { onState(s); });
        // Whatever the last step was (a search pair included), the lists start from this state.
        setLoading(m_bloc->state().status == ContentProcessStatus::LOADING);
        if (!m_loading)
            derive();
    }
    emit contextChanged();
}

void ContentsController::setContentType(int type)
{
    const ContentsType t = type == int(ContentsType::series) ? ContentsType::series : ContentsType::movie;
    if (t == m_type)
        return;
    m_type = t;
    emit contentTypeChanged();
    // The other area: no search, nothing chosen, both lists back at the top.
    if (!m_searchText.isEmpty()) {
        m_searchText.clear();
        emit searchTextChanged();
    }
    resetSelection();
    m_unlockedCategoryId.clear();
    // The hidden categories are kept per type, so they are read after m_type has changed and
    // before refresh() uses them.
    if (m_storage)
        readSettings();
    emit scrollCategoriesToTop(300);
    emit scrollGridToTop(300);
    refresh();
}

void ContentsController::resetSelection()
{
    m_selectedCategoryIndex = -1;
    m_selectedItemIndex = -1;
    m_selectedTitle.clear();
    m_selectedPicture.clear();
}

void ContentsController::readSettings()
{
    m_hidden = m_storage->getLockedCategories(m_type);
}

void ContentsController::onState(const ContentState& state)
{
    setLoading(state.status == ContentProcessStatus::LOADING);
    if (m_loading)
        return;
    // The search pair only echoes this screen's own text (derived at once when typed).
    if (state.status == ContentProcessStatus::SEARCH || state.status == ContentProcessStatus::SEARCHED)
        return;
    derive();
}

void ContentsController::refresh() { derive(); }

// Rebuilds both lists from the bloc's current state, the user's choices and the stored settings.
// Without a bloc or storage it returns before any signal; otherwise selectionChanged and derived
// follow even when an exception ended the work early.
void ContentsController::derive()
{
    if (!m_bloc || !m_storage)
        return;
    const ContentState& state = m_bloc->state();
    try {
        // Liked, watched and progress change in place, and a change does not
        // always come as a state of its own: the browser reads the records'
        // flags again whenever one changed (the lists are indexed only when new).
        const bool series = m_type == ContentsType::series;
        // The browser comes from the bloc per type, and its catalogue has to be set before
        // derive(), whose rows refer to that catalogue.
        m_browser = m_bloc->browser(m_type);
        m_browser->setCatalogue(series ? state.seriesCategories : state.movieCategories,
                                series ? state.series : state.movies);
        ContentBrowser::Input in;
        in.search = m_searchText;
        in.selectedIndex = m_selectedCategoryIndex;
        in.order = m_order;
        in.hidden = m_hidden;
        // The stored order is one comma-separated string; empty parts are dropped, so an empty
        // string gives an empty list rather than one empty id.
        in.savedOrder = m_storage->getStringData(orderKey(m_type)).split(QLatin1Char(','), Qt::SkipEmptyParts);
        in.latestResumeId = ContentBrowser::latestResumeId(m_type, m_storage->getStringData(resumeKey(m_type)));
        ContentBrowser::Result r = m_browser->derive(in);

        // Taken before setCategories(): selectedCategory() looks its index up in the model, which
        // would already hold the new entries.
        const CategoryPtr previous = selectedCategory();
        m_categoryOrder = r.order;
        m_categoryModel.setCategories(r.categories, r.counts);
        m_selectedCategoryIndex = r.selectedIndex;
        // A category reached without a click (a default, a kept index after
        // the list changed) is never the one unlocked through the PIN.
        if (selectedCategory() != previous && selectedCategory()
            && selectedCategory()->id().toString() != m_unlockedCategoryId)
            m_unlockedCategoryId.clear();
        m_gridModel.setRows(m_browser->catalogueItems(), std::move(r.rows));
        if (m_selectedItemIndex >= m_gridModel.count())
            m_selectedItemIndex = -1;
        // An empty title stands for no highlight yet. After a search or a sort the title is still
        // set, so the picture behind the screen stays as it was.
        if (m_selectedTitle.isEmpty() && m_gridModel.count() > 0)
            setHighlight(0);
    } catch (const std::exception& e) {
        // The previous lists stay on screen.
        qCWarning(lcUi) << "the movie and series lists could not be derived:" << e.what();
    }
    emit selectionChanged();
    emit derived();
}

void ContentsController::setLoading(bool on)
{
    if (on == m_loading)
        return;
    m_loading = on;
    emit loadingChanged();
}

// --- PIN rules -----------------------------------------------------------------

void ContentsController::guarded(bool locked, std::function<void()> action)
{
    // A missing context gives a null gate, with which only an unlocked action runs. The controller
    // is the owner, so an action waiting behind the prompt is dropped when it is destroyed.
    ParentalGate::guardWith(m_context ? m_context->parentalGate() : nullptr, locked, this, std::move(action));
}

// Returns null when no catalogue category has the item's category id; itemNeedsPin() then judges
// by the item's own title and the open category.
CategoryPtr ContentsController::ownCategory(const ContentModel& item) const
{
    for (const CategoryPtr& c : m_browser->catalogueCategories()) {
        if (c->id() == item.categoryId())
            return c;
    }
    return nullptr;
}

ParentalGate::OpenCategory ContentsController::openCategory() const
{
    const CategoryPtr selected = selectedCategory();
    return selected ? ParentalGate::openCategoryOf(selected->id().toString(), selected->title().toString(),
                                                   m_unlockedCategoryId)
                    : ParentalGate::OpenCategory{};
}

bool ContentsController::itemNeedsPin(const ContentModel& item) const
{
    const CategoryPtr own = ownCategory(item);
    return ParentalGate::itemNeedsPin(openCategory(), item.title().toString(), own ? own->title().toString() : QString());
}

// --- choices --------------------------------------------------------------------

void ContentsController::activateCategory(int index)
{
    const CategoryPtr category = m_categoryModel.at(index);
    if (!category)
        return;
    const bool locked = ParentalGate::categoryNeedsPin(category->title().toString());
    // The category itself is captured rather than its index: a prompt opened on row 4 still
    // selects the right entry if it has moved to row 5 by then.
    guarded(locked, [this, category, locked] {
        // The lists may have changed while the prompt was open.
        const int at = int(m_categoryModel.categories().indexOf(category));
        if (at < 0)
            return;
        // Selecting clears m_unlockedCategoryId, so the unlocked id can be stored only after this
        // call.
        selectCategory(at);
        if (locked)
            m_unlockedCategoryId = category->id().toString();
    });
}

// Choosing a category drops any earlier unlock and the highlighted poster; with the title cleared,
// derive() highlights the first poster of the new list.
void ContentsController::selectCategory(int index)
{
    const CategoryPtr category = m_categoryModel.at(index);
    if (!category)
        return;
    m_unlockedCategoryId.clear();
    m_selectedCategoryIndex = index;
    m_selectedItemIndex = -1;
    m_selectedTitle.clear();
    m_selectedPicture.clear();
    derive();
    // The scroll requests follow 50 ms later, after the models have changed. The timer is tied to
    // this object and does not fire once it is gone.
    QTimer::singleShot(50, this, [this, index] {
        emit scrollGridToTop(300);
        emit focusCategory(index);
    });
}

// Sends out the picture but not selectionChanged, which each caller emits after it.
void ContentsController::setHighlight(int index)
{
    const ContentPtr item = m_gridModel.at(index);
    if (!item)
        return;
    m_selectedItemIndex = index;
    m_selectedTitle = item->title().toString();
    m_selectedPicture = item->icon().toString();
    emit cover(m_selectedPicture);
}

void ContentsController::highlightItem(int index)
{
    if (!m_gridModel.at(index) || index == m_selectedItemIndex)
        return;
    setHighlight(index);
    emit selectionChanged();
    QTimer::singleShot(50, this, [this, index] { emit focusItem(index); });
}

void ContentsController::openItem(int index)
{
    const ContentPtr item = m_gridModel.at(index);
    if (!item)
        return;
    // The item is captured as a pointer, so a list rebuilt during the prompt cannot change which
    // poster opens.
    guarded(itemNeedsPin(*item), [this, item] { openNow(item); });
}

void ContentsController::openNow(const ContentPtr& item)
{
    // One detail page at a time: a double click opens only one.
    if (!m_navigationFree)
        return;
    m_navigationFree = false;
    emit navigationFreeChanged();
    emit itemOpened(item->id().toString());
    if (m_type == ContentsType::series && m_context && m_context->values().isM3uPlaylist) {
        // An M3U series carries its episodes; the episode state takes them first.
        if (EpisodsBloc* episods = m_context->episodsBloc())
            episods->loadEpisods(item, {});
        QTimer::singleShot(50, this, [this, item] { pushDetail(item); });
        return;
    }
    pushDetail(item);
}

void ContentsController::pushDetail(const ContentPtr& item)
{
    Navigator* nav = m_context ? m_context->navigator() : nullptr;
    const Navigator::Page page =
        m_type == ContentsType::series ? Navigator::SeriesDetailScreen : Navigator::ContentDetailScreen;
    // The page may close after this controller is gone, so the callback holds a guarded pointer
    // and not a plain this.
    QPointer<ContentsController> self(this);
    QQuickItem* shown = nav ? nav->push(page, {{QStringLiteral("content"), QVariant::fromValue(item)}},
                                        [self](const QVariant&) {
                                            if (!self)
                                                return;
                                            self->m_navigationFree = true;
                                            emit self->navigationFreeChanged();
                                        })
                            : nullptr;
    if (!shown) {
        // No page could be shown (no window stack): nothing waits for a close.
        m_navigationFree = true;
        emit navigationFreeChanged();
    }
}

void ContentsController::search(const QString& text)
{
    if (text == m_searchText)
        return;
    // The lists are derived here at once; the SEARCH and SEARCHED states that the bloc sends for
    // the same text are then skipped in onState().
    m_searchText = text;
    emit searchTextChanged();
    derive();
    if (m_bloc)
        m_bloc->searchTitle(text);
}

void ContentsController::setSortIndex(int index)
{
    const ContentOrder order = contentOrderFromIndex(index);
    if (order != m_order) {
        m_order = order;
        emit sortIndexChanged();
    }
    derive();
    emit scrollGridToTop(300);
}

// --- moving categories ------------------------------------------------------------

bool ContentsController::canMoveCategory(int index) const
{
    return index >= ContentCategoryListModel::FIRST_MOVABLE && index < m_categoryModel.count();
}

void ContentsController::moveCategory(int from, int to)
{
    // Both ends must lie in the movable part: with five entries only positions 3 and 4 qualify,
    // and dropping on 0 to 2 does nothing. The range check also means at() below cannot return
    // null.
    if (!canMoveCategory(from) || !canMoveCategory(to) || from == to || !m_storage)
        return;
    const QString dragged = m_categoryModel.at(from)->id().toString();
    const QString target = m_categoryModel.at(to)->id().toString();
    m_categoryOrder = ContentBrowser::moveInOrder(m_categoryOrder, dragged, target);
    // Saved before derive(), which reads the order back from storage and would otherwise work with
    // the old one.
    m_storage->saveStringData(orderKey(m_type), m_categoryOrder.join(QLatin1Char(',')));
    derive();
    // The entry now at the drop position is chosen as by a click, without the
    // PIN; being chosen this way never unlocks it.
    selectCategory(to);
}

}  // namespace nv
