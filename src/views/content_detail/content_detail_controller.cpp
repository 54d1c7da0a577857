/*
 * Fetches a movie's details and then its cast, and turns key presses into a moving selection and
 * the actions behind it. A load clears the cast selection, waits on the repository twice, and
 * drops its result if the controller died or the generation moved on meanwhile. The keys work on
 * either the button row or the cast row, with m_castMode telling which. handleKey picks the step,
 * and the helpers keep the index in range and signal the change.
 */
#include "views/content_detail/content_detail_controller.h"
#include <algorithm>
#include "repositories/content/content_repository.h"
#include "shared/config/app_values.h"
#include "shared/utils/logging.h"
#include "shared/widgets/keyboard.h"
#include "views/app/app_context.h"
#include "views/app/navigator.h"

namespace nv {

ContentDetailController::ContentDetailController(QObject* parent)
    : DetailScreenBase(ContentsType::movie, parent)
{
}

void ContentDetailController::load()
{
    // The list is emptied first, so selectCast refuses every index until the new cast arrives and
    // no selection points into the old one.
    m_cast.reset({});
    leaveCast();
    loadDetails(m_generation);
}

QCoro::Task<> ContentDetailController::loadDetails(int generation)
{
    QPointer<ContentDetailController> self(this);
    ContentRepository* repo = m_context ? m_context->content() : nullptr;
    // A local copy, so both requests ask about the same movie even if m_content changes during a
    // wait.
    const ContentPtr movie = m_content;
    if (!repo || !movie)
        co_return;
    const bool provider = !m_context->values().isM3uPlaylist;
    setLoading(provider);
    const ProviderDetails details = co_await repo->getDetails(ContentsType::movie, movie->id().toString());
    // self is tested before m_generation is read, since the controller may be gone after the wait.
    // A stale load returns without touching the loading flag, which would disturb the newer load.
    if (!self || self->m_generation != generation)
        co_return;
    const QJsonValue info = details.object.value(QLatin1String("info"));
    if (info.isObject())
        setValues(DetailValues::read(info.toObject(), false));
    CastList cast = co_await repo->getCasts(movie->tmdb().toString());
    if (!self || self->m_generation != generation)
        co_return;
    m_cast.reset(std::move(cast));
    setLoading(false);
}

void ContentDetailController::leaveCast()
{
    if (m_castIndex == -1 && !m_castMode)
        return;
    m_castIndex = -1;
    m_castMode = false;
    emit castSelectionChanged();
}

void ContentDetailController::selectCast(int index)
{
    if (index < 0 || index >= m_cast.rowCount())
        return;
    m_castIndex = index;
    m_castMode = true;
    emit castSelectionChanged();
}

int ContentDetailController::nextButton(int step) const
{
    // Without a trailer, a step of 1 from WatchNow (0) lands on Trailer (1) and moves on to
    // Favourite (2). From Favourite it gives 3, past the end, so the current button is returned;
    // Tab reads that as the end of the row.
    int b = m_button + step;
    if (b == Trailer && trailer().isEmpty())
        b += step;
    return b < WatchNow || b > Favourite ? m_button : b;
}

void ContentDetailController::setButton(int button)
{
    if (m_button == button)
        return;
    m_button = button;
    emit buttonChanged();
}

void ContentDetailController::pressButton()
{
    if (m_button == Trailer && !trailer().isEmpty())
        openTrailer();
    else if (m_button == Favourite)
        toggleFavourite();
    else
        play();
}

bool ContentDetailController::handleKey(int key)
{
    if (!acceptsInput())
        return false;
    const int count = m_cast.rowCount();
    // A trailer that went away leaves its button.
    if (m_button == Trailer && trailer().isEmpty())
        setButton(WatchNow);
    switch (key) {
    case Keyboard::Escape:
        close();
        return true;
    case Keyboard::ArrowDown:
        if (count > 0)
            selectCast(m_castIndex < 0 ? 0 : m_castIndex);
        return true;
    case Keyboard::ArrowUp:
        if (m_castMode)
            leaveCast();
        return true;
    // With a trailer and a cast, Tab goes WatchNow, Trailer, Favourite, cast row, and from any
    // member back to WatchNow.
    case Keyboard::Tab:
        if (m_castMode)
            leaveCast(), setButton(WatchNow);
        else if (nextButton(1) != m_button)
            setButton(nextButton(1));
        else if (count > 0)
            selectCast(m_castIndex < 0 ? 0 : m_castIndex);
        else
            setButton(WatchNow);
        return true;
    case Keyboard::BackTab:
        if (m_castMode)
            leaveCast();
        else if (nextButton(-1) != m_button)
            setButton(nextButton(-1));
        else if (count > 0)
            selectCast(m_castIndex < 0 ? 0 : m_castIndex);
        else
            setButton(Favourite);
        return true;
    case Keyboard::ArrowLeft:
        if (m_castMode)
            selectCast(m_castIndex <= 0 ? 0 : m_castIndex - 1);
        else
            setButton(nextButton(-1));
        return true;
    // With 5 members and index 4, min(5, 4) stays on the last one.
    case Keyboard::ArrowRight:
        if (m_castMode)
            selectCast(std::min(m_castIndex + 1, count - 1));
        else
            setButton(nextButton(1));
        return true;
    case Keyboard::Enter:
        if (m_castMode && m_castIndex >= 0 && m_castIndex < count)
            openCast(m_castIndex);
        else
            pressButton();
        return true;
    default:
        return false;
    }
}

void ContentDetailController::play()
{
    if (!m_content)
        return;
    pushOver(Navigator::PlayerScreen,
             {{QStringLiteral("contentType"), int(ContentsType::movie)},
              {QStringLiteral("content"), QVariant::fromValue(m_content)}});
}

void ContentDetailController::openCast(int index)
{
    if (index < 0 || index >= m_cast.rowCount())
        return;
    selectCast(index);
    pushOver(Navigator::CastMoviesScreen, {{QStringLiteral("cast"), QVariant::fromValue(m_cast.cast().at(index))}});
}

}  // namespace nv
