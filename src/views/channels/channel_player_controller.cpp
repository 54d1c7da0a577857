/*
 * Plays a live channel, or a past programme of it when the program flag is on, on an engine that
 * is either handed in or created on demand. Most setters that affect playback store their value,
 * emit their signal and call redraw(), which works out the address, opens the stream if playback
 * is allowed and then plays or pauses the engine. Nothing is opened before componentComplete().
 * The content state supplies the programme to replay, the engine's StreamFailover supplies the
 * current one of several sources, and BackgroundPause can hold playback back. Overlay actions are
 * either handled here or passed on to the owner as signals.
 */
#include "channels/channel_player_controller.h"
#include <QDateTime>
#include "blocs/content/content_bloc.h"
#include "shared/widgets/dialogs.h"
#include "player/channel_sources.h"
#include "player/media_item.h"
#include "player/player_engine.h"
#include "repositories/player/player_repository.h"
#include "shared/config/app_values.h"
#include "views/app/app_context.h"

namespace nv {

// The callback looks the engine up at each call, because the engine can be replaced or dropped
// during the player's life. It gives null while the player is incomplete, inactive or disabled.
ChannelPlayerController::ChannelPlayerController(QObject* parent)
    : QObject(parent),
      // Only what would play: an owner that is not on top paused it already.
      m_background(new BackgroundPause(
          [this]() -> PlayerEngine* { return m_complete && m_active && m_enabled ? m_engine.data() : nullptr; },
          false, this))
{
    connect(m_background, &BackgroundPause::heldChanged, this, &ChannelPlayerController::heldInBackgroundChanged);
}

ChannelPlayerController::~ChannelPlayerController() = default;

void ChannelPlayerController::componentComplete()
{
    // Until this is set redraw() returns at once, so QML can assign the initial properties in any
    // order and the stream is opened from the full set.
    m_complete = true;
    redraw();
}

// --- arguments ------------------------------------------------------------------

void ChannelPlayerController::setEngine(PlayerEngine* engine)
{
    if (engine == m_engine)
        return;
    // The failover and its signal connection still belong to the previous engine here; openStep(),
    // reached through redraw(), moves them to the new one.
    m_engine = engine;
    emit engineChanged();
    redraw();
}

void ChannelPlayerController::setChannel(const ChannelRef& channel)
{
    if (channel == m_channel)
        return;
    m_channel = channel;
    // Another channel is the user's choice: it plays, even after a pause in the background.
    if (m_background->isHeld()) {
        // The hold has to go before redraw(), since both openStep() and applyPlayState() refuse to
        // play while it is set.
        m_background->release();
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
    m_background->setOverlay(m_overlay);
    emit overlayChanged();
}

ContentBloc* ChannelPlayerController::bloc() const { return m_bloc; }

void ChannelPlayerController::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    // Without this, a bloc that outlives the change of context would go on triggering redraws
    // here.
    if (m_bloc)
        disconnect(m_bloc, nullptr, this, nullptr);
    m_context = context;
    m_bloc = context ? context->contentBloc() : nullptr;
    if (const PlayerRepository* player = context ? context->player() : nullptr) {
        m_subtitleEnabled = player->getSubtitleEnabled();
        m_subtitleSize = player->getSubtitleSize();
        m_subtitleColor = player->getSubtitleColor(false);
        m_subtitleBackground = player->getSubtitleColor(true);
        // This one signal notifies all four subtitle properties: enabled, size, text colour and
        // background.
        emit subtitleSizeChanged();
    }
    if (m_bloc) {
        // A catch-up steps to another programme through the content state.
        connect(m_bloc, &ContentBloc::stateChanged, this, [this](const ContentState& s) {
            // Other state changes must not reach redraw(), which could open the stream again; only
            // the selection of a programme does.
            if (m_program && s.status == ContentProcessStatus::SELECTED_PROGRAM)
                redraw();
            // Sent on every state, as the title and the previous/next flags are computed from the
            // state's programme list and index.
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
    emit programChanged();
    // The programme title and both step flags read m_program, so they change along with it.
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
    // No redraw is needed: the flag is read only in back().
    m_dispose = on;
    emit disposePlayerChanged();
}

void ChannelPlayerController::setWindow(QWindow* window)
{
    if (m_background->setWindow(window))
        emit windowChanged();
}

// --- the open step ------------------------------------------------------------------

QList<MediaItem> ChannelPlayerController::streamItems() const
{
    const ChannelPtr& c = m_channel.channel();
    if (!c || !m_context || !m_context->player())
        return {};
    // The program flag matters here: a replay has a single computed address, so an M3U catch-up
    // goes on to the code below instead of listing the channel's sources.
    if (m_context->values().isM3uPlaylist && !m_program) {
        // A live M3U channel: its addresses, with the headers its entries ask for.
        return channelMediaItems(*c);
    }
    const QString address = streamAddress();
    if (address.isEmpty())
        return {};
    // A replay of an M3U channel asks for the headers its entry names, as its live address does.
    if (m_context->values().isM3uPlaylist)
        return {MediaItem::stream(address, c->source(0).headers)};
    return {MediaItem::stream(address)};
}

QString ChannelPlayerController::streamAddress() const
{
    const ChannelPtr& c = m_channel.channel();
    if (!c || !m_context || !m_context->player())
        return {};
    if (m_context->values().isM3uPlaylist && !m_program) {
        // The parent check rejects a failover left from a previous engine. After an engine swap
        // its current source would be the wrong one, so the channel's own address is used until
        // followFailover() has run.
        if (m_failover && m_failover->count() > 0 && m_engine && m_failover->parent() == m_engine.data())
            return m_failover->currentItem().url;
        return c->m3uUrl().toString();
    }
    const PlayerRepository& player = *m_context->player();
    if (m_program) {
        if (!m_bloc)
            return {};
        const ContentState& s = m_bloc->state();
        // A state without programmes counts as an empty list, so the range check below rejects
        // every index and the address stays empty.
        const ProgramList programs = s.programs.value_or(ProgramList());
        if (s.selectedProgramIndex < 0 || s.selectedProgramIndex >= programs.size())
            return {};
        // Either kind of playlist: the channel's catch-up rule decides.
        const ProgramModel& p = *programs[s.selectedProgramIndex];
        // The second number is a length, not an end time: a programme from 1000 to 4600 is asked
        // for as start 1000, length 3600. When the repository gives no address the result is empty
        // and openStep() opens nothing.
        return player.replayUrl(*c, p.startSeconds(), p.stopSeconds() - p.startSeconds(),
                                QDateTime::currentSecsSinceEpoch()).value_or(QString());
    }
    return player.getPlayUrl(QStringLiteral("live"), c->id().toString(), c->extension().toString());
}

PlayerEngine* ChannelPlayerController::ensureEngine()
{
    if (!m_engine) {
        // Parented to this player, so it is destroyed with it unless back() releases it earlier.
        m_ownEngine = new PlayerEngine(EngineConfig{}, this);
        m_engine = m_ownEngine;
        emit engineChanged();
    }
    return m_engine;
}

void ChannelPlayerController::redraw()
{
    if (!m_complete)
        return;
    // The order matters: openStep() may create the engine that applyPlayState() then starts.
    openStep();
    applyPlayState();
}

void ChannelPlayerController::followFailover()
{
    StreamFailover* failover = StreamFailover::of(m_engine);
    if (failover == m_failover)
        return;
    // The old failover may live on with its engine, and its source changes must no longer alter
    // this player's address.
    if (m_failover)
        disconnect(m_failover, nullptr, this, nullptr);
    m_failover = failover;
    if (m_failover) {
        connect(m_failover, &StreamFailover::sourceChanged, this, [this] {
            // The failover can change source without an open step here, so the published address
            // is brought up to date from this handler too.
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
    if (m_engine)
        followFailover();
    // Done before streamAddress() is asked, because for a live M3U channel that reads the
    // failover's current item. This also keeps address and source count right while playback is
    // not allowed.
    if (m_failover)
        m_failover->setSources(items);
    const QString next = streamAddress();
    if (next != m_address) {
        m_address = next;
        emit addressChanged();
    }
    // Nothing is fetched for a player that may not play or is not on top;
    // the next redraw that may opens the stream.
    if (next.isEmpty() || !m_enabled || !m_active || m_background->isHeld())
        return;
    // The engine may have been created just now, in which case the earlier pass had no failover to
    // fill; so it is looked up and given the sources again.
    PlayerEngine* engine = ensureEngine();
    followFailover();
    m_failover->setSources(items);
    const MediaItem item = m_failover->count() > 0 ? m_failover->currentItem() : MediaItem::stream(next);
    // Re-open only when needed: a redraw while the same stream plays changes nothing.
    if (engine->isPlaying() && engine->currentUrl() == item.url)
        return;
    // Also reached with an unchanged address when the engine reports that it is not playing, which
    // is how reload() gets a stopped stream going again.
    engine->openStream(item);
}

QString ChannelPlayerController::sourceText() const
{
    // With sources 2 of 3 the text is filled with 2 and 3; a single source, or no channel, gives
    // an empty string.
    if (sourceCount() < 2)
        return {};
    return qtTrId("source_of").arg(sourceNumber()).arg(sourceCount());
}

int ChannelPlayerController::sourceNumber() const
{
    // Without failover sources a set channel counts as source 1 of 1, and no channel as 0 of 0.
    return m_failover && m_failover->count() > 0 ? m_failover->currentNumber() : (m_channel.channel() ? 1 : 0);
}

int ChannelPlayerController::sourceCount() const
{
    return m_failover && m_failover->count() > 0 ? m_failover->count() : (m_channel.channel() ? 1 : 0);
}

void ChannelPlayerController::applyPlayState()
{
    // A missing engine is not created here, so pausing a player that never opened anything costs
    // nothing.
    if (!m_engine)
        return;
    if (m_active && m_enabled && !m_background->isHeld())
        m_engine->play();
    else
        m_engine->pause();
}

// --- overlay callbacks ------------------------------------------------------------

void ChannelPlayerController::back()
{
    setAspect(false);
    if (m_dispose && m_engine) {
        m_engine->stop();
        if (m_ownEngine) {
            // Deletion waits for the event loop, so the engine is still there for code further up
            // the call stack. An engine handed in by the owner is stopped but not deleted.
            m_ownEngine->deleteLater();
            m_ownEngine = nullptr;
        }
        m_engine = nullptr;
        emit engineChanged();
    }
    if (m_exitPending) {
        // Cleared before the signal, so a handler that calls back() again does not cause a second
        // exit.
        m_exitPending = false;
        emit exited();
    }
}

void ChannelPlayerController::skip(bool next)
{
    if (m_program)
        programSkip(next);
    else
        emit skipRequested(next);
}

void ChannelPlayerController::reload()
{
    // The user asks again after every source failed: a new round.
    if (m_failover && m_failover->isExhausted())
        m_failover->newRound();
    // Directly connected handlers run before the redraw, so whatever the owner changes in them is
    // already used when the stream is opened.
    emit reloadRequested();
    redraw();
}

void ChannelPlayerController::pictureMode(bool on) { emit pictureModeChanged(on); }

void ChannelPlayerController::setSubtitleSize(qreal size)
{
    if (qFuzzyCompare(size, m_subtitleSize))
        return;
    m_subtitleSize = size;
    emit subtitleSizeChanged();
}

void ChannelPlayerController::setAspect(bool fourThree)
{
    if (fourThree == m_fourThree)
        return;
    m_fourThree = fourThree;
    emit fourThreeChanged();
}

QString ChannelPlayerController::programTitle() const
{
    if (!m_program || !m_bloc)
        return {};
    const ContentState& s = m_bloc->state();
    const int i = s.selectedProgramIndex;
    return s.programs && i >= 0 && i < s.programs->size() ? (*s.programs)[i]->title().toString() : QString();
}

bool ChannelPlayerController::canProgramNext() const
{
    if (!m_program || !m_bloc || !m_bloc->state().programs)
        return false;
    const ContentState& s = m_bloc->state();
    // With three programmes, next is possible from index 0 and 1, and previous from 1 and 2. An
    // index of -1, nothing selected, allows neither.
    return s.selectedProgramIndex >= 0 && s.selectedProgramIndex < s.programs->size() - 1;
}

bool ChannelPlayerController::canProgramPrevious() const
{
    if (!m_program || !m_bloc || !m_bloc->state().programs)
        return false;
    const ContentState& s = m_bloc->state();
    return s.selectedProgramIndex >= 1 && s.selectedProgramIndex < s.programs->size();
}

void ChannelPlayerController::programSkip(bool next)
{
    if (!m_bloc)
        return;
    const ContentState& s = m_bloc->state();
    const ProgramList programs = s.programs.value_or(ProgramList());
    const int i = s.selectedProgramIndex;
    int target = -1;
    if (next) {
        // The size is signed, so an empty list gives -1 as its last index and even an unselected
        // index of -1 returns here.
        if (i >= programs.size() - 1)
            return;
        target = i + 1;
    } else {
        if (i < 1)
            return;
        target = i - 1;
    }
    // The check comes before the selection, so a programme without archive leaves the current one
    // selected and playing.
    if (!programs[target]->hasArchive()) {
        Dialogs::instance()->showToast(QStringLiteral("Unavailable to play the program"));
        emit programUnavailable();
        return;
    }
    m_bloc->selectProgram(target);  // its state opens the programme (setBloc)
}

}  // namespace nv
