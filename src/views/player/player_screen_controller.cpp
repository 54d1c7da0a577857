/*
 * Turns a content argument into a play queue, plays its current item through the shared session,
 * and passes the overlay's requests on to that queue and engine. An argument becomes a movie or an
 * episode in setContent(), then a queue, and currentChanged() copies from it what the page shows.
 * start() needs both a context and an item in the queue, so these must arrive first. Engine
 * position changes lead to the resume prompt, while skip() and back() save the position before
 * they leave the item. m_started and m_closed mark the span in which the session may play.
 */
#include "views/player/player_screen_controller.h"
#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "player/media_item.h"
#include "repositories/player/player_repository.h"
#include "shared/config/app_values.h"
#include "shared/widgets/dialogs.h"
#include "shared/widgets/keyboard.h"
#include "views/app/app_context.h"
#include "views/app/navigator.h"
#include "views/content_detail/detail_screen_base.h"
#include "views/player/playback_rules.h"

namespace nv {

// The session keeps the lambda and not its result, so it sees m_started and m_closed as they are
// whenever it asks. Playing is allowed from start() until back().
PlayerScreenController::PlayerScreenController(QObject* parent)
    : QObject(parent),
      m_session(new PlaybackSession([this] { return m_started && !m_closed; }, true, this))
{
    connect(m_session, &PlaybackSession::heldInBackgroundChanged, this,
            &PlayerScreenController::heldInBackgroundChanged);
    connect(m_session, &PlaybackSession::fourThreeChanged, this, &PlayerScreenController::fourThreeChanged);
    // The size has a notify signal of its own here, while the session reports every subtitle
    // change with one signal, so both go out.
    connect(m_session, &PlaybackSession::subtitleStyleChanged, this, [this] {
        emit subtitleSizeChanged();
        emit subtitleStyleChanged();
    });
    // followEngine() runs before the signal is passed on, so whoever reacts to engineChanged finds
    // the overlay and the resume checks already on the new engine.
    connect(m_session, &PlaybackSession::engineChanged, this, [this] {
        followEngine();
        emit engineChanged();
    });
}

// A prompt still on screen would outlive the page, since the dialogs are kept by a shared
// instance; 0 means that none is open.
PlayerScreenController::~PlayerScreenController()
{
    if (m_resumeDialog && Dialogs::instance()->isOpen(m_resumeDialog))
        Dialogs::instance()->close(m_resumeDialog);
}

AppContext* PlayerScreenController::context() const
{
    return m_context;
}

void PlayerScreenController::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    m_context = context;
    m_session->setContext(context);
    emit contextChanged();
    // An id set before the context could not be looked up and left the queue without an item, so
    // the stored argument is resolved again now. A queue that already holds an item is left alone.
    if (m_argument.isValid() && (!m_session->queue() || m_session->queue()->isEmpty()))
        setContent(m_argument);
}

void PlayerScreenController::setContentType(int type)
{
    const auto t = ContentsType(type);
    if (t == m_type)
        return;
    m_type = t;
    // The type decides how the argument is read, as a movie or as an episode, so a changed type
    // resolves the same argument anew. This makes the order in which the two properties are set
    // unimportant.
    if (m_argument.isValid())
        setContent(m_argument);
    emit itemChanged();
}

void PlayerScreenController::setContent(const QVariant& content)
{
    // The argument is kept even when nothing is found for it, because setContext() and
    // setContentType() resolve it again later.
    m_argument = content;
    ContentPtr movie;
    EpisodPtr episode;
    if (m_type == ContentsType::episod) {
        if (content.metaType() == QMetaType::fromType<EpisodPtr>()) {
            episode = content.value<EpisodPtr>();
        } else if (m_context && m_context->episodsBloc()) {
            // The id comes either in a map under "id" or as a plain value: a map with id "42" and
            // the string "42" find the same episode.
            const QString id = content.metaType().id() == QMetaType::QVariantMap
                                   ? content.toMap().value(QStringLiteral("id")).toString()
                                   : content.toString();
            for (const EpisodPtr& e : m_context->episodsBloc()->state().episods) {
                if (e && e->id() == id)
                    episode = e;
            }
        }
    } else if (content.metaType() == QMetaType::fromType<ContentPtr>()) {
        movie = content.value<ContentPtr>();
    } else if (m_context && m_context->contentBloc()) {
        movie = DetailScreenBase::resolve(content, m_context->contentBloc()->state(), ContentsType::movie);
    }
    setCurrent(std::move(movie), std::move(episode));
}

// When nothing was resolved both pointers are null and the queue is a MovieQueue without a movie,
// even for the episode type. A queue pointer that is set therefore doesn't prove there is an item,
// which is why start() and skip() also ask isEmpty().
void PlayerScreenController::setCurrent(ContentPtr movie, EpisodPtr episode)
{
    if (episode)
        m_session->setQueue(std::make_unique<EpisodeQueue>(m_context, std::move(episode)));
    else
        m_session->setQueue(std::make_unique<MovieQueue>(m_context, std::move(movie)));
    currentChanged();
}

void PlayerScreenController::currentChanged()
{
    const PlayQueue* queue = m_session->queue();
    m_progress = queue ? queue->savedProgress() : 0.0;
    m_address = queue ? queue->address() : QString();
    // The offer belongs to one item. Clearing the flag lets checkResume() make a new offer for the
    // item that is current now.
    if (m_resumeOffered) {
        m_resumeOffered = false;
        emit resumeOfferedChanged();
    }
    if (m_overlay)
        m_overlay->setTitle(title());
    emit itemChanged();
}

void PlayerScreenController::setEngine(PlayerEngine* engine)
{
    m_session->setEngine(engine);
}

// The session already holds the new engine when this runs, so m_engine remembers the previous one
// to disconnect from. Without that, a replaced engine would go on triggering checkResume().
void PlayerScreenController::followEngine()
{
    PlayerEngine* engine = m_session->engine();
    if (m_engine)
        disconnect(m_engine, nullptr, this, nullptr);
    m_engine = engine;
    if (engine) {
        connect(engine, &PlayerEngine::positionChanged, this, &PlayerScreenController::checkResume);
        connect(engine, &PlayerEngine::durationChanged, this, &PlayerScreenController::checkResume);
    }
    if (m_overlay)
        m_overlay->setEngine(engine);
}

PlayerControlBarController* PlayerScreenController::overlay() const
{
    return m_overlay;
}

void PlayerScreenController::setOverlay(PlayerControlBarController* overlay)
{
    if (overlay == m_overlay)
        return;
    if (m_overlay)
        disconnect(m_overlay, nullptr, this, nullptr);
    m_overlay = overlay;
    // A new overlay is brought up to the present state first, because the title and the engine may
    // have been set before it existed.
    if (m_overlay) {
        m_overlay->setContentType(int(m_type));
        m_overlay->setTitle(title());
        if (engine())
            m_overlay->setEngine(engine());
        connect(m_overlay, &PlayerControlBarController::back, this, &PlayerScreenController::back);
        connect(m_overlay, &PlayerControlBarController::skipRequested, this,
                [this](bool next, int index) { skip(next, index); });
        // The watchdog asks to re-open a stream that broke off: the item
        // goes on where it was.
        connect(m_overlay, &PlayerControlBarController::reloadRequested, m_session, &PlaybackSession::reopen);
        connect(m_overlay, &PlayerControlBarController::pictureModeSwitched, this,
                &PlayerScreenController::pictureMode);
        connect(m_overlay, &PlayerControlBarController::subtitleSizeChosen, this,
                &PlayerScreenController::setSubtitleSize);
        connect(m_overlay, &PlayerControlBarController::aspectRatioChosen, this, &PlayerScreenController::setAspect);
        connect(m_overlay, &PlayerControlBarController::selectEpisodRequested, this,
                &PlayerScreenController::openStrip);
        // The queue is looked up when the request comes, not when the overlay is connected, since
        // setContent() may have replaced it. For a queue that isn't a MovieQueue the cast gives
        // null and nothing happens.
        connect(m_overlay, &PlayerControlBarController::removeFromContinueWatchRequested, this, [this] {
            if (auto* movie = dynamic_cast<MovieQueue*>(m_session->queue()))
                movie->forget();
        });
    }
    m_session->setOverlay(m_overlay);
    emit overlayChanged();
}

void PlayerScreenController::setWindow(QWindow* window)
{
    if (m_session->setWindow(window))
        emit windowChanged();
}

QString PlayerScreenController::title() const
{
    return m_session->queue() ? m_session->queue()->title() : QString();
}

QString PlayerScreenController::itemId() const
{
    return m_session->queue() ? m_session->queue()->itemId() : QString();
}

QString PlayerScreenController::artUrl() const
{
    return m_session->queue() ? m_session->queue()->artUrl() : QString();
}

QString PlayerScreenController::playUrl(const ContentPtr& movie) const
{
    // A temporary queue builds the address, so the session's own queue and its current item stay
    // untouched.
    return MovieQueue(m_context, movie).address();
}

QString PlayerScreenController::playUrl(const EpisodPtr& episode) const
{
    return EpisodeQueue(m_context, episode).address();
}

void PlayerScreenController::componentComplete()
{
    m_complete = true;
    start();
}

// Does nothing until there is a context and an item, and m_started stays false then, so a later
// call can still succeed. Once started, further calls are ignored.
void PlayerScreenController::start()
{
    PlayQueue* queue = m_session->queue();
    if (m_started || !m_context || !queue || queue->isEmpty())
        return;
    // Set before the engine is made and the item opened, because the session's permission to play
    // reads this flag.
    m_started = true;
    m_session->ensureEngine();
    queue->opened();
    m_session->open();
}

// The engine counts in milliseconds and the queue and resume rules in whole seconds, rounded down:
// 90500 ms gives 90. Without an engine the result is 0.
qint64 PlayerScreenController::positionSec() const
{
    return engine() ? engine()->position() / 1000 : 0;
}

qint64 PlayerScreenController::durationSec() const
{
    return engine() ? engine()->duration() / 1000 : 0;
}

void PlayerScreenController::checkResume()
{
    if (!PlaybackRules::offersResume(m_resumeOffered, m_progress, positionSec(), durationSec()))
        return;
    // Raised before the prompt opens, so that the next position change reaches offersResume() with
    // the offer already marked as made.
    m_resumeOffered = true;
    emit resumeOfferedChanged();
    showResumeAlert();
}

void PlayerScreenController::showResumeAlert()
{
    const qint64 target = PlaybackRules::resumeTarget(durationSec(), m_progress);
    // The answer may come after the page is gone or after a skip, so the callbacks hold a guarded
    // pointer and the id of the item the prompt was made for. The target is in seconds and the
    // seek in milliseconds: 754 becomes 754000.
    QPointer<PlayerScreenController> self(this);
    const QString item = itemId();
    m_resumeDialog = Dialogs::instance()->showYesNo(
        qtTrId("resume_plyaback_from_ast_position") + QLatin1Char('\n') + PlaybackRules::timeText(target),
        qtTrId("resume"), 270,
        [self, target, item] {
            // Only while the same item plays: a skip in between makes the answer stale.
            if (self && self->engine() && self->itemId() == item)
                self->engine()->seek(target * 1000);
            if (self)
                self->m_resumeDialog = 0;
        },
        [self] {
            if (self)
                self->m_resumeDialog = 0;
        });
}

void PlayerScreenController::addToContinue()
{
    if (m_context && m_session->queue())
        m_session->queue()->keepPosition(positionSec(), durationSec());
}

void PlayerScreenController::skip(bool next, int index)
{
    PlayQueue* queue = m_session->queue();
    if (!m_context || !queue || queue->isEmpty())
        return;
    if (!queue->canStep(next, index)) {
        // The end of the last episode: nothing follows, the player rests.
        if (engine() && engine()->isCompleted())
            m_session->rest();
        return;
    }
    // The position must be saved before step(), while queue and engine still refer to the same
    // item; afterwards the old position would be filed under the new one.
    addToContinue();
    if (queue->step(next, index) != PlayQueue::Step::Moved)
        return;
    // Refreshes m_address, which the open below uses, and allows a resume offer for the new item.
    currentChanged();
    queue->opened();
    if (engine() && !m_address.isEmpty())
        engine()->open(MediaItem::stream(m_address));
}

void PlayerScreenController::back()
{
    if (m_closed)
        return;
    // Set first, so a second back request can't save and pop again, and the session sees at once
    // that it may no longer play.
    m_closed = true;
    // Saved before the engine stops, while it still reports where the item was.
    addToContinue();
    setAspect(false);
    if (engine())
        engine()->stop();
    emit closed();
    if (m_context && m_context->navigator())
        m_context->navigator()->pop();
}

void PlayerScreenController::setAspect(bool fourThree)
{
    m_session->setFourThree(fourThree);
}

void PlayerScreenController::pictureMode(bool on)
{
    // Picture mode and the title bar are opposites: with `on` true the bar hides. A request for
    // the present state emits nothing.
    if (m_titleBarShown == !on)
        return;
    m_titleBarShown = !on;
    emit titleBarShownChanged();
}

void PlayerScreenController::setSubtitleSize(qreal size)
{
    m_session->setSubtitleSize(size);
}

void PlayerScreenController::openStrip()
{
    const PlayQueue* queue = m_session->queue();
    if (!queue || queue->kind() != ContentsType::episod || queue->isEmpty() || !m_context || !m_context->episodsBloc())
        return;
    const EpisodsState& state = m_context->episodsBloc()->state();
    // The season index counts from 0 and the strip is given a number from 1, so index 0 is passed
    // as 1.
    m_strip.reset(SeasonEpisodesModel::ofSelectedSeason(state), state.selectedSeasonIndex + 1);
    // A selected index beyond the listed episodes becomes -1, no selection: with 8 rows, 7 is kept
    // and 8 is not.
    m_stripIndex = state.selectedEpisodIndex < m_strip.rowCount() ? state.selectedEpisodIndex : -1;
    m_stripOpen = true;
    emit stripChanged();
}

void PlayerScreenController::closeStrip()
{
    if (!m_stripOpen)
        return;
    m_stripOpen = false;
    emit stripChanged();
}

void PlayerScreenController::moveStrip(int index)
{
    if (index < 0 || index >= m_strip.rowCount() || index == m_stripIndex)
        return;
    m_stripIndex = index;
    emit stripChanged();
}

// Returns whether the key was used up. With no selection (-1), the right arrow goes to the first
// episode, and Enter only closes the strip.
bool PlayerScreenController::stripKey(int key)
{
    if (!m_stripOpen)
        return false;
    switch (key) {
    case Keyboard::Escape:
        chooseStrip(-1);
        return true;
    case Keyboard::Enter:
        chooseStrip(m_stripIndex);
        return true;
    case Keyboard::ArrowRight:
        if (m_stripIndex < m_strip.rowCount() - 1)
            moveStrip(m_stripIndex + 1);
        return true;
    case Keyboard::ArrowLeft:
        // From no selection there is nowhere to go back to.
        if (m_stripIndex > 0)
            moveStrip(m_stripIndex - 1);
        return true;
    default:
        return true;  // the strip keeps the keyboard while it is open
    }
}

void PlayerScreenController::chooseStrip(int index)
{
    if (index >= 0 && index < m_strip.rowCount()) {
        m_stripIndex = index;
        if (m_overlay)
            m_overlay->onSkip(true, index);  // the overlay's skip: status back to buffering, then skip()
        else
            skip(true, index);
    }
    // Reached for every index, so one out of range closes the strip without a jump.
    closeStrip();
}

}  // namespace nv
