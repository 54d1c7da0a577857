#include "channels/channel_player_controller.h"
#include "blocs/content/content_bloc.h"
#include "shared/widgets/dialogs.h"
#include "player/channel_sources.h"
#include "player/media_item.h"
#include "player/player_engine.h"
#include "repositories/player/player_repository.h"
#include "shared/config/app_values.h"
#include "views/app/app_context.h"

namespace nv {

ChannelPlayerController::ChannelPlayerController(QObject* parent)
    : QObject(parent),
      m_session(new PlaybackSession([this] { return m_complete && m_active && m_enabled; }, false, this))
{
    connect(m_session, &PlaybackSession::heldInBackgroundChanged, this,
            &ChannelPlayerController::heldInBackgroundChanged);
    connect(m_session, &PlaybackSession::fourThreeChanged, this, &ChannelPlayerController::fourThreeChanged);
    connect(m_session, &PlaybackSession::subtitleStyleChanged, this, &ChannelPlayerController::subtitleSizeChanged);
    connect(m_session, &PlaybackSession::engineChanged, this, [this] {
        followEngine();
        emit engineChanged();
    });
}

void ChannelPlayerController::followEngine()
{
    if (m_pictureEngine)
        disconnect(m_pictureEngine, &PlayerEngine::firstFrame, this, nullptr);
    m_pictureEngine = engine();
    // An engine shared with the preview keeps its picture: nothing new is opened.
    setPictureReady(m_pictureEngine && m_pictureEngine->hasFirstFrame());
    if (m_pictureEngine)
        connect(m_pictureEngine, &PlayerEngine::firstFrame, this, [this] { setPictureReady(true); });
}

void ChannelPlayerController::setPictureReady(bool on)
{
    if (on == m_pictureReady)
        return;
    m_pictureReady = on;
    emit pictureReadyChanged();
}

ChannelPlayerController::~ChannelPlayerController() = default;

void ChannelPlayerController::componentComplete()
{
    m_complete = true;
    redraw();
}

// --- arguments ------------------------------------------------------------------

void ChannelPlayerController::setEngine(PlayerEngine* engine)
{
    if (!m_session->setEngine(engine))
        return;
    redraw();
}

void ChannelPlayerController::setChannel(const ChannelRef& channel)
{
    if (channel == m_channel)
        return;
    m_channel = channel;
    syncQueue();
    // Another channel is the user's choice: it plays, even after a pause in the background.
    if (m_session->heldInBackground()) {
        m_session->background()->release();
        if (m_overlay && m_overlay->isPaused())
            m_overlay->playOrPause();
    }
    if (m_overlay)
        m_overlay->setChannel(m_channel.channel());
    emit channelChanged();
    redraw();
}

PlayerControlBarController* ChannelPlayerController::overlay() const { return m_overlay; }

void ChannelPlayerController::setOverlay(PlayerControlBarController* overlay)
{
    if (overlay == m_overlay)
        return;
    if (m_overlay)
        disconnect(m_overlay, nullptr, this, nullptr);
    m_overlay = overlay;
    if (m_overlay) {
        m_overlay->setChannel(m_channel.channel());
    }
    m_session->setOverlay(m_overlay);
    emit overlayChanged();
}

ContentBloc* ChannelPlayerController::bloc() const { return m_bloc; }

void ChannelPlayerController::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    if (m_bloc)
        disconnect(m_bloc, nullptr, this, nullptr);
    m_context = context;
    m_bloc = context ? context->contentBloc() : nullptr;
    m_session->setContext(context);
    syncQueue();
    if (m_bloc) {
        // A catch-up steps to another programme through the content state.
        connect(m_bloc, &ContentBloc::stateChanged, this, [this](const ContentState& s) {
            if (m_program && s.status == ContentProcessStatus::SELECTED_PROGRAM)
                redraw();
            emit programStepChanged();
        });
    }
    emit blocChanged();
    redraw();
}

void ChannelPlayerController::setProgram(bool on)
{
    if (on == m_program)
        return;
    m_program = on;
    syncQueue();
    emit programChanged();
    emit programStepChanged();
    redraw();
}

void ChannelPlayerController::setActive(bool on)
{
    if (on == m_active)
        return;
    m_active = on;
    emit activeChanged();
    redraw();
}

void ChannelPlayerController::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    emit enabledChanged();
    redraw();
}

void ChannelPlayerController::setPreview(bool on)
{
    if (on == m_preview)
        return;
    m_preview = on;
    emit previewChanged();
}

void ChannelPlayerController::setDisposePlayer(bool on)
{
    if (on == m_dispose)
        return;
    m_dispose = on;
    emit disposePlayerChanged();
}

void ChannelPlayerController::setWindow(QWindow* window)
{
    if (m_session->setWindow(window))
        emit windowChanged();
}

// --- the open step ------------------------------------------------------------------

void ChannelPlayerController::syncQueue()
{
    if (m_program)
        m_session->setQueue(std::make_unique<CatchUpQueue>(m_context, m_channel.channel()));
    else
        m_session->setQueue(std::make_unique<LiveChannelQueue>(m_context, m_channel.channel(),
                                                               [this](bool next) { emit skipRequested(next); }));
}

QList<MediaItem> ChannelPlayerController::streamItems() const
{
    return m_session->queue() ? m_session->queue()->sources() : QList<MediaItem>();
}

MediaItem ChannelPlayerController::recordingItem() const
{
    // What the engine plays now, a backup source included, with its headers.
    const MediaItem playing = m_session->recordingSource();
    if (!playing.url.isEmpty())
        return playing;
    const QString address = streamAddress();
    return address.isEmpty() ? MediaItem() : MediaItem::stream(address);
}

qint64 ChannelPlayerController::programLengthSeconds() const
{
    if (!m_program || !m_bloc)
        return 0;
    const ContentState& s = m_bloc->state();
    const ProgramList programs = s.programs.value_or(ProgramList());
    if (s.selectedProgramIndex < 0 || s.selectedProgramIndex >= programs.size())
        return 0;
    const ProgramModel& p = *programs[s.selectedProgramIndex];
    const qint64 start = ProgramModel::parseTimestamp(p.startTimestamp().toString());
    const qint64 stop = ProgramModel::parseTimestamp(p.stopTimestamp().toString());
    return start > 0 && stop > start ? stop - start : 0;
}

QString ChannelPlayerController::streamAddress() const
{
    const ChannelPtr& c = m_channel.channel();
    if (!c || !m_context || !m_context->player())
        return {};
    // A channel with backup addresses plays the one the failover is on.
    if (m_context->values().isM3uPlaylist && !m_program && m_failover && m_failover->count() > 0 && engine()
        && m_failover->parent() == engine())
        return m_failover->currentItem().url;
    return m_session->queue() ? m_session->queue()->address() : QString();
}

PlayerEngine* ChannelPlayerController::ensureEngine()
{
    return m_session->ensureEngine();
}

void ChannelPlayerController::redraw()
{
    if (!m_complete)
        return;
    openStep();
    applyPlayState();
}

void ChannelPlayerController::followFailover()
{
    StreamFailover* failover = StreamFailover::of(engine());
    if (failover == m_failover)
        return;
    if (m_failover)
        disconnect(m_failover, nullptr, this, nullptr);
    m_failover = failover;
    if (m_failover) {
        connect(m_failover, &StreamFailover::sourceChanged, this, [this] {
            const QString now = streamAddress();
            if (now != m_address) {
                m_address = now;
                emit addressChanged();
            }
            emit sourceChanged();
        });
    }
    emit sourceChanged();
}

void ChannelPlayerController::openStep()
{
    const QList<MediaItem> items = streamItems();
    if (engine())
        followFailover();
    if (m_failover)
        m_failover->setSources(items);
    const QString next = streamAddress();
    if (next != m_address) {
        m_address = next;
        emit addressChanged();
    }
    // Nothing is fetched for a player that may not play or is not on top;
    // the next redraw that may opens the stream.
    if (next.isEmpty() || !m_enabled || !m_active || m_session->heldInBackground())
        return;
    PlayerEngine* engine = ensureEngine();
    followFailover();
    m_failover->setSources(items);
    const MediaItem item = m_failover->count() > 0 ? m_failover->currentItem() : MediaItem::stream(next);
    // Re-open only when needed: a redraw while the same stream plays changes nothing.
    if (engine->isPlaying() && engine->currentUrl() == item.url)
        return;
    // The frame on screen is the channel before's until the new stream's first one.
    if (engine->currentUrl() != item.url)
        setPictureReady(false);
    engine->openStream(item);
}

QString ChannelPlayerController::sourceText() const
{
    if (sourceCount() < 2)
        return {};
    return qtTrId("source_of").arg(sourceNumber()).arg(sourceCount());
}

int ChannelPlayerController::sourceNumber() const
{
    return m_failover && m_failover->count() > 0 ? m_failover->currentNumber() : (m_channel.channel() ? 1 : 0);
}

int ChannelPlayerController::sourceCount() const
{
    return m_failover && m_failover->count() > 0 ? m_failover->count() : (m_channel.channel() ? 1 : 0);
}

void ChannelPlayerController::applyPlayState()
{
    PlayerEngine* e = engine();
    if (!e)
        return;
    if (m_active && m_enabled && !m_session->heldInBackground())
        e->play();
    else
        e->pause();
}

// --- overlay callbacks ------------------------------------------------------------

void ChannelPlayerController::back()
{
    setAspect(false);
    if (m_dispose && engine())
        m_session->releaseEngine();
    if (m_exitPending) {
        m_exitPending = false;
        emit exited();
    }
}

void ChannelPlayerController::skip(bool next)
{
    if (m_program)
        programSkip(next);
    else if (m_session->queue())
        m_session->queue()->step(next);  // the screen chooses the channel
}

void ChannelPlayerController::reload()
{
    // The user asks again after every source failed: a new round.
    if (m_failover && m_failover->isExhausted())
        m_failover->newRound();
    emit reloadRequested();
    redraw();
}

void ChannelPlayerController::pictureMode(bool on) { emit pictureModeChanged(on); }

void ChannelPlayerController::setSubtitleSize(qreal size)
{
    m_session->setSubtitleSize(size);
}

void ChannelPlayerController::setAspect(bool fourThree)
{
    m_session->setFourThree(fourThree);
}

QString ChannelPlayerController::programTitle() const
{
    return m_program && m_bloc && m_session->queue() ? m_session->queue()->title() : QString();
}

bool ChannelPlayerController::canProgramNext() const
{
    return m_program && m_bloc && m_session->queue() && m_session->queue()->canStep(true);
}

bool ChannelPlayerController::canProgramPrevious() const
{
    return m_program && m_bloc && m_session->queue() && m_session->queue()->canStep(false);
}

void ChannelPlayerController::programSkip(bool next)
{
    if (!m_bloc || !m_program || !m_session->queue())
        return;
    // Its content state opens the programme a step selects (setContext).
    if (m_session->queue()->step(next) == PlayQueue::Step::Unavailable) {
        Dialogs::instance()->showToast(QStringLiteral("Unavailable to play the program"));
        emit programUnavailable();
    }
}

}  // namespace nv
