/*
 * Loads one person's movies through the content repository and keeps a selection in them for QML.
 * Context, cast and componentComplete may arrive in any order; each ends in startWhenReady, which
 * starts a single load once all three are there. The load is a coroutine, so a generation number
 * decides whether its answer still belongs to the current cast. Key handling and find share
 * acceptsInput, which refuses while the search page opened from here is shown.
 */
#include "views/cast/cast_movies_controller.h"
#include <algorithm>
#include "repositories/content/content_repository.h"
#include "shared/platform/desktop_links.h"
#include "shared/widgets/keyboard.h"
#include "views/app/app_context.h"
#include "views/app/navigator.h"

namespace nv {

CastMoviesController::CastMoviesController(QObject* parent)
    : QObject(parent)
{
}

CastMoviesController::~CastMoviesController() = default;

AppContext* CastMoviesController::context() const
{
    return m_context;
}

void CastMoviesController::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    m_context = context;
    emit contextChanged();
    startWhenReady();
}

void CastMoviesController::setCast(const QVariant& cast)
{
    m_argument = cast;
    // A QVariant that does not hold a cast yields a null CastPtr, which clears the name and starts
    // no load.
    CastPtr next = cast.value<CastPtr>();
    if (next == m_cast)
        return;
    m_cast = std::move(next);
    // A load still waiting for the former cast carries the old number, say 1 against 2 now, and
    // drops its list when it resumes.
    ++m_generation;
    m_started = false;
    emit castChanged();
    startWhenReady();
}

QString CastMoviesController::name() const
{
    return m_cast ? m_cast->name().toString() : QString();
}

void CastMoviesController::setCovered(bool on)
{
    if (on == m_covered)
        return;
    m_covered = on;
    emit coveredChanged();
}

void CastMoviesController::componentComplete()
{
    m_complete = true;
    startWhenReady();
}

void CastMoviesController::startWhenReady()
{
    if (!m_complete || m_started || !m_context || !m_cast)
        return;
    m_started = true;
    m_movies.reset({});
    m_selected = -1;
    emit selectedChanged();
    load(m_generation);
}

QCoro::Task<> CastMoviesController::load(int generation)
{
    // The controller can be destroyed during the co_await, so self is tested before any member is
    // read again.
    QPointer<CastMoviesController> self(this);
    ContentRepository* repo = m_context->content();
    if (!repo)
        co_return;
    if (!m_loading) {
        m_loading = true;
        emit loadingChanged();
    }
    CastMovieList list = co_await repo->getMoviesOfCast(m_cast->id().toString());
    if (!self || self->m_generation != generation)
        co_return;
    m_movies.reset(std::move(list));
    // startWhenReady has put the index back to -1, so select(0) counts as a change and notifies
    // the properties of the selected movie.
    if (m_movies.rowCount() > 0)
        select(0);
    m_loading = false;
    emit loadingChanged();
}

QString CastMoviesController::selectedText(int role) const
{
    if (m_selected < 0 || m_selected >= m_movies.rowCount())
        return {};
    return m_movies.data(m_movies.index(m_selected), role).toString();
}

void CastMoviesController::select(int index)
{
    if (index < 0 || index >= m_movies.rowCount() || index == m_selected)
        return;
    m_selected = index;
    emit selectedChanged();
}

bool CastMoviesController::handleKey(int key)
{
    if (!acceptsInput())
        return false;
    const int count = m_movies.rowCount();
    switch (key) {
    case Keyboard::Escape:
        close();
        return true;
    case Keyboard::ArrowUp:
    case Keyboard::ArrowDown:
    case Keyboard::Tab:
    case Keyboard::BackTab:
        // From -1 this selects 0; otherwise the index is unchanged and select returns early, but
        // the key still counts as handled.
        select(std::max(0, m_selected));
        return true;
    case Keyboard::ArrowLeft:
        select(m_selected <= 0 ? 0 : m_selected - 1);
        return true;
    case Keyboard::ArrowRight:
        // With 5 movies and index 4, min(5, 4) stays at 4; in an empty list select refuses index
        // 0.
        select(m_selected < 0 ? 0 : std::min(m_selected + 1, count - 1));
        return true;
    case Keyboard::Enter:
        find();
        return true;
    default:
        return false;
    }
}

void CastMoviesController::find()
{
    const QString title = selectedTitle();
    if (title.isEmpty() || !acceptsInput() || !m_context || !m_context->navigator())
        return;
    QPointer<CastMoviesController> self(this);
    QQuickItem* page = m_context->navigator()->push(
        Navigator::SearchScreen, {{QStringLiteral("findMode"), QStringLiteral("movies")},
                                  {QStringLiteral("initialText"), title}},
        [self](const QVariant&) {
            if (self)
                self->m_navigationFree = true;
        });
    // Cleared only if a page opened: the callback that sets the flag again runs when that page is
    // popped, so without a page the keys would stay ignored.
    if (page)
        m_navigationFree = false;
}

bool CastMoviesController::openTrailer()
{
    const QString key = selectedTrailer();
    if (key.isEmpty() || !m_context || !m_context->desktopLinks())
        return false;
    return m_context->desktopLinks()->openYoutubeVideo(key);
}

void CastMoviesController::close()
{
    if (m_context && m_context->navigator())
        m_context->navigator()->pop();
}

}  // namespace nv
