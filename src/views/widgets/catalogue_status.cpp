/*
 * Condenses the catalogue state into the few flags a screen needs for one kind of list. Each state
 * from the content bloc goes through update(), which derives loading, failure, cache and empty
 * together and emits one signal when any of them differs. Changing the lists or the context runs
 * the bloc's present state through the same path, so the flags need no new load to become right.
 */
#include "catalogue_status.h"
#include "blocs/content/content_bloc.h"
#include "views/app/app_context.h"

namespace nv {

CatalogueStatus::CatalogueStatus(QObject* parent) : QObject(parent) {}

void CatalogueStatus::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    if (m_bloc)
        disconnect(m_bloc, nullptr, this, nullptr);
    m_context = context;
    m_bloc = context ? context->contentBloc() : nullptr;
    if (m_bloc) {
        connect(m_bloc, &ContentBloc::stateChanged, this, &CatalogueStatus::update);
        // The bloc signals only later changes, so its present state is taken at once.
        update(m_bloc->state());
    }
    emit contextChanged();
}

void CatalogueStatus::setLists(Lists lists)
{
    if (lists == m_lists)
        return;
    // Set before update(), which picks the failure and the item list by m_lists.
    m_lists = lists;
    emit listsChanged();
    if (m_bloc)
        update(m_bloc->state());
}

// The item list's failure wins over the category list's: items Unreachable with categories
// ServerError gives Unreachable, while items None with categories ServerError gives ServerError.
ListFailure CatalogueStatus::failureOf(const CatalogueFailures& f, Lists lists)
{
    auto either = [](ListFailure categories, ListFailure items) {
        return items != ListFailure::None ? items : categories;
    };
    switch (lists) {
    case Channels: return either(f.channelCategories, f.channels);
    case Movies: return either(f.movieCategories, f.movies);
    case Series: return either(f.seriesCategories, f.series);
    }
    return ListFailure::None;
}

QString CatalogueStatus::textIdOf(ListFailure failure)
{
    switch (failure) {
    case ListFailure::None: return {};
    case ListFailure::Unreachable: return QStringLiteral("load_failed_network");
    case ListFailure::ServerError: return QStringLiteral("load_failed_server");
    case ListFailure::TooLarge: return QStringLiteral("load_failed_too_large");
    case ListFailure::NotPlaylist: return QStringLiteral("load_failed_not_playlist");
    case ListFailure::Unreadable: return QStringLiteral("load_failed_unreadable");
    }
    return {};
}

void CatalogueStatus::update(const ContentState& state)
{
    // Only the states of a load change what this shows; searches, likes and
    // selections carry the last load's failures along unchanged.
    const bool loading = state.status == ContentProcessStatus::LOADING;
    ListFailure failure = loading ? ListFailure::None : failureOf(state.failures, m_lists);
    // A load that failed as a whole without naming a failure for this kind of list must still show
    // a reason, or failed() would be false over an empty screen.
    if (state.status == ContentProcessStatus::FAILED && failure == ListFailure::None)
        failure = ListFailure::Unreadable;
    const bool fromCache = !loading && state.failures.servedFromCache;
    const bool noItems = m_lists == Channels ? state.channels.isEmpty()
                         : m_lists == Movies ? state.movies.isEmpty()
                                             : state.series.isEmpty();
    // Any state after a finished load (searches and selections come later).
    const bool loaded = state.status != ContentProcessStatus::INIT && !loading
                        && state.status != ContentProcessStatus::FAILED;
    // A failure rules out empty, so the two are never true together. With Movies selected, a
    // finished load with no movies and no failure gives empty; the same load with a movie failure
    // gives failed.
    const bool empty = loaded && failure == ListFailure::None && noItems;
    // Searches and selections also arrive here; without this check each would make the bindings
    // read again for nothing.
    if (loading == m_loading && failure == m_failure && fromCache == m_fromCache && empty == m_empty)
        return;
    m_loading = loading;
    m_failure = failure;
    m_fromCache = fromCache;
    m_empty = empty;
    emit statusChanged();
}

void CatalogueStatus::reload()
{
    if (m_bloc)
        m_bloc->reload();
}

}  // namespace nv
