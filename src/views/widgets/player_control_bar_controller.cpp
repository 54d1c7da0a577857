/*
 * Turns keys, pointer events and side-panel choices into calls on the player engine, the window
 * shell and the stored settings, and turns engine events into signals for QML and the owner.
 * Playback state comes from the engine's watchdog: its status and pause signals are passed on, and
 * its tick drives the once-a-second refresh of clock, information rows and resolution. Engine,
 * settings and shell may be set in any order, before or after start(); the watchdog is attached
 * once both start() has run and an engine is present. Skipping, reloading, leaving and resume-list
 * changes are signalled as requests, so the owner has to act on them.
 */
#include "views/widgets/player_control_bar_controller.h"
#include "views/widgets/failure_texts.h"
#include "views/player/playback_rules.h"
#include "player/player_engine.h"
#include "repositories/player/player_repository.h"
#include "repositories/settings/settings_repository.h"
#include "views/app/app_context.h"
#include "views/app/window_controller.h"
#include "shared/utils/clock_format.h"
#include "shared/platform/window_shell.h"
#include "shared/utils/logging.h"
#include "shared/widgets/dialogs.h"
#include "shared/widgets/keyboard.h"
#include <QGuiApplication>
#include <QQmlEngine>
#include <QScreen>
#include <QVariantMap>
#include <cmath>

namespace nv {


AppContext* PlayerControlBarController::context() const
{
    return m_context.data();
}

// Clearing the context leaves the shell and settings taken from the earlier one in place. A
// context without a window or settings likewise leaves the current ones untouched.
void PlayerControlBarController::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    m_context = context;
    if (!context)
        return;
    if (context->window())
        setShell(context->window()->shell());
    if (context->settings())
        setSettings(context->settings());
}

PlayerControlBarController::PlayerControlBarController(QObject* parent)
    : QObject(parent), m_now([] { return QDateTime::currentDateTime(); })
{
    connect(&m_visibility, &OverlayVisibility::visibleChanged, this, &PlayerControlBarController::controlsVisibleChanged);
    connect(&m_pip, &PictureInPicture::cornerChanged, this, &PlayerControlBarController::pipCornerChanged);
    // These parts are plain members without a QObject parent. Without explicit C++ ownership, the
    // QML engine could take one returned from an invokable for its own and delete it during
    // garbage collection.
    for (QObject* part : std::initializer_list<QObject*>{&m_info, &m_subtitleChoices, &m_audioChoices})
        QQmlEngine::setObjectOwnership(part, QQmlEngine::CppOwnership);
    m_info.setContentType(m_contentType);
}

// Balances the attach made by this overlay, since the watchdog belongs to the engine and may
// outlive the controller.
PlayerControlBarController::~PlayerControlBarController()
{
    detachWatchdog();
}

void PlayerControlBarController::setShell(WindowShell* shell)
{
    m_shell = shell;
    m_pip.setShell(this->shell());
}

WindowShell* PlayerControlBarController::shell() const
{
    return m_shell;
}

void PlayerControlBarController::setSettings(SettingsRepository* settings)
{
    if (settings == m_settings)
        return;
    // The old repository must be disconnected before it is replaced, or its time format changes
    // would go on refreshing this clock.
    if (m_settings)
        disconnect(m_settings, nullptr, this, nullptr);
    m_settings = settings;
    if (settings)
        connect(settings, &SettingsRepository::timeFormatChanged, this, &PlayerControlBarController::updateClock);
    m_pip.setSettings(settings);
    m_info.setSettings(settings);
    // Settings that arrive after start() are read here; those that arrive earlier are left for
    // start() to read. Either way a stored size below 20 is raised to 20.
    if (m_started && settings) {
        m_subtitleSize = std::max(settings->subtitleSize(), kMinSubtitleSize);
        emit subtitleSizeChanged();
    }
    updateClock();
    emit settingsChanged();
}

void PlayerControlBarController::start()
{
    if (m_started)
        return;
    m_started = true;
    if (m_settings) {
        m_subtitleSize = std::max(m_settings->subtitleSize(), kMinSubtitleSize);
        emit subtitleSizeChanged();
    }
    updateClock();
    attachWatchdog();
}

// Called from both start() and setEngine(), because either may come first; whichever completes the
// conditions does the attaching. m_attached keeps a second call from attaching twice.
void PlayerControlBarController::attachWatchdog()
{
    if (!m_started || !m_watchdog || m_attached)
        return;
    m_watchdog->attach();
    m_attached = true;
}

void PlayerControlBarController::detachWatchdog()
{
    // The watchdog pointer becomes null when the watchdog is destroyed, so there may be nothing
    // left to detach from, but the flag is cleared regardless so that a later engine can be
    // attached.
    if (m_attached && m_watchdog)
        m_watchdog->detach();
    m_attached = false;
}

void PlayerControlBarController::setEngine(PlayerEngine* engine)
{
    if (engine == m_engine)
        return;
    // Status and pause are read through the watchdog, so they are captured before it is swapped.
    // The comparison at the end then signals just the values that really differ between the two
    // engines.
    const PlayerStatus statusBefore = status();
    const bool pausedBefore = isPaused();
    // Has to run while m_watchdog still points to the old engine's watchdog; after the swap the
    // detach would reach the wrong one.
    detachWatchdog();
    if (m_engine)
        disconnect(m_engine, nullptr, this, nullptr);
    if (m_watchdog)
        disconnect(m_watchdog, nullptr, this, nullptr);
    m_engine = engine;
    m_watchdog = PlaybackWatchdog::of(engine);
    if (engine) {
        connect(engine, &PlayerEngine::completedChanged, this, &PlayerControlBarController::onCompleted);
        connect(engine, &PlayerEngine::bufferingChanged, this, &PlayerControlBarController::onBuffering);
        connect(engine, &PlayerEngine::positionChanged, this, &PlayerControlBarController::updatePosition);
        connect(engine, &PlayerEngine::durationChanged, this, &PlayerControlBarController::updatePosition);
        connect(engine, &PlayerEngine::bufferedPositionChanged, this, &PlayerControlBarController::updatePosition);
        connect(engine, &PlayerEngine::volumeChanged, this, &PlayerControlBarController::volumeChanged);
    }
    if (m_watchdog) {
        connect(m_watchdog, &PlaybackWatchdog::statusChanged, this, &PlayerControlBarController::statusChanged);
        connect(m_watchdog, &PlaybackWatchdog::pausedChanged, this, &PlayerControlBarController::pausedChanged);
        connect(m_watchdog, &PlaybackWatchdog::reloadRequested, this, &PlayerControlBarController::reloadRequested);
        connect(m_watchdog, &PlaybackWatchdog::ticked, this, &PlayerControlBarController::onSecond);
        // Does nothing before start(), which attaches the watchdog itself.
        attachWatchdog();
    }
    // The new engine may already have a position and volume without sending a change signal, so
    // both are refreshed by hand.
    updatePosition();
    emit engineChanged();
    emit volumeChanged();
    if (status() != statusBefore)
        emit statusChanged();
    if (isPaused() != pausedBefore)
        emit pausedChanged();
}

PlayerControlBarController::PlayerStatus PlayerControlBarController::status() const
{
    return m_watchdog ? PlayerStatus(m_watchdog->status()) : PlayerStatus::none;
}

bool PlayerControlBarController::isPaused() const
{
    return m_watchdog && m_watchdog->isPaused();
}

void PlayerControlBarController::setContentType(int type)
{
    if (type == int(m_contentType))
        return;
    m_contentType = ContentsType(type);
    m_info.setContentType(m_contentType);
    updateCatchUp();
    emit contentTypeChanged();
}

void PlayerControlBarController::setPreview(bool preview)
{
    if (preview == m_preview)
        return;
    m_preview = preview;
    emit previewChanged();
}

bool PlayerControlBarController::showsLoading() const
{
    return !isPictureMode() && status() == PlayerStatus::buffering;
}

bool PlayerControlBarController::showsNoSignal() const
{
    // A stream whose length is known failed after playing; the picture is
    // for streams that never got going.
    const qint64 durationSeconds = m_engine ? m_engine->duration() / 1000 : 0;
    return !isPictureMode() && status() == PlayerStatus::error && durationSeconds < 1;
}

QString PlayerControlBarController::noSignalReason() const
{
    if (!showsNoSignal() || !m_engine)
        return {};
    return streamFailureText(m_engine->failure());
}

bool PlayerControlBarController::handleKeyEvent(int qtKey, quint32 nativeScanCode, bool autoRepeat)
{
    // The key is translated to a Qt key and passed on without the repeat flag, so on this path
    // held keys are judged by physicalKey(), not by the check in handleKeyboard().
    switch (Keyboard::physicalKey(qtKey, nativeScanCode, autoRepeat)) {
    case Keyboard::Escape: return handleKeyboard(Qt::Key_Escape);
    case Keyboard::Space: return handleKeyboard(Qt::Key_Space);
    case Keyboard::ArrowRight: return handleKeyboard(Qt::Key_Right);
    case Keyboard::ArrowLeft: return handleKeyboard(Qt::Key_Left);
    case Keyboard::ArrowUp: return handleKeyboard(Qt::Key_Up);
    case Keyboard::ArrowDown: return handleKeyboard(Qt::Key_Down);
    default: return false;
    }
}

// A known key counts as used even when it has no effect, such as Up at full volume or Escape in
// picture-in-picture, so it does not travel on to other handlers.
bool PlayerControlBarController::handleKeyboard(int key, bool autoRepeat)
{
    if (autoRepeat)
        return false;
    switch (key) {
    case Qt::Key_Escape:
        // An open side panel is closed first, like a dialog over the player.
        if (m_sidePanelOpen)
            closeSidePanel();
        else if (!isPictureMode())
            goBack();
        return true;
    case Qt::Key_Space:
        playOrPause();
        return true;
    case Qt::Key_Right:
        seekForward();
        return true;
    case Qt::Key_Left:
        seekPreview();
        return true;
    case Qt::Key_Up:
        volumeUp();
        return true;
    case Qt::Key_Down:
        volumeDown();
        return true;
    default:
        return false;
    }
}

// The engine and the watchdog each hold their own pause state, and isPaused() reports the
// watchdog's. Both are toggled together to keep the button in step with playback.
void PlayerControlBarController::playOrPause()
{
    if (m_engine)
        m_engine->playOrPause();
    if (m_watchdog)
        m_watchdog->setPaused(!m_watchdog->isPaused());
}

void PlayerControlBarController::volumeUp()
{
    // At the limit the method returns before volumeStepped, so a key press that changes nothing
    // does not redraw the volume column.
    if (!m_engine || m_engine->volume() >= kMaxVolume)
        return;
    PlayerRepository::volumUp(*m_engine);
    emit volumeStepped();
}

void PlayerControlBarController::volumeDown()
{
    if (!m_engine || m_engine->volume() <= 0)
        return;
    PlayerRepository::volumDown(*m_engine);
    emit volumeStepped();
}

void PlayerControlBarController::setVolumeFromSlider(double position)
{
    // Positions outside 0..1 are clamped first: 0.5 gives 100, and 1.2 gives 200.
    if (m_engine)
        m_engine->setVolume(std::clamp(position, 0.0, 1.0) * kMaxVolume);
}

void PlayerControlBarController::seekForward()
{
    if (m_engine)
        PlayerRepository::seekForward(*m_engine);
}

void PlayerControlBarController::seekPreview()
{
    if (m_engine)
        PlayerRepository::seekPreview(*m_engine);
}

// Leaves in stages: in full screen the first call just returns to the window, and a further call
// is needed to leave the player. Live channels then leave at once, while other content asks first.
void PlayerControlBarController::goBack()
{
    if (WindowShell* s = shell(); s && s->isFullScreen()) {
        s->setFullScreen(false);
        updateFullScreen();
        return;
    }
    if (isLiveChannel()) {
        goBackAction();
        return;
    }
    emit confirmExitRequested();
    Dialogs::instance()->showYesNo(qtTrId("playback_description"), qtTrId("stop_playback"), 250,
                                   [alive = QPointer<PlayerControlBarController>(this)] {
                                       if (alive)
                                           alive->goBackAction();
                                   });
}

// Undoes what playback changed before the owner is told: the window size if aspect choice 1 was
// active, the engine's speed and the watchdog's state. The back signal comes last because the
// owner may tear the player down in response.
void PlayerControlBarController::goBackAction()
{
    if (m_aspectIndex == 1) {
        if (WindowShell* s = shell()) {
            s->setSize(kNormalWindow);
            s->center();
        }
    }
    if (m_engine)
        m_engine->setSpeed(1.0);
    if (m_watchdog)
        m_watchdog->reset();
    emit back();
}

void PlayerControlBarController::onSkip(bool next, int index)
{
    // The watchdog is restarted before the request goes out, so that it is already in its fresh
    // state when the owner opens the next item.
    if (m_watchdog)
        m_watchdog->restart();
    emit skipRequested(next, index);
}

void PlayerControlBarController::toggleLoop()
{
    // The engine is given the new value while m_loop still holds the old one, so the flip must
    // stay below this call. onCompleted() also reads m_loop, to keep a looping episode from
    // skipping to the next.
    if (m_engine)
        m_engine->setLoop(!m_loop);
    m_loop = !m_loop;
    emit loopChanged();
}

void PlayerControlBarController::setPictureMode(bool on)
{
    m_pip.setShell(shell());
    m_pip.setOn(on);
    emit pictureModeChanged();
    emit statusChanged();  // the status layer is hidden in picture-in-picture
    emit pictureModeSwitched(on);
}

void PlayerControlBarController::onHover()
{
    m_visibility.show();
}

void PlayerControlBarController::onTap()
{
    // A tap on a preview does not bring up the bars; onHover() makes no such distinction.
    if (!m_preview)
        m_visibility.show();
}

void PlayerControlBarController::onHoverExit()
{
    m_visibility.hide();
}

void PlayerControlBarController::openSidePanel()
{
    if (m_sidePanelOpen)
        return;
    m_sidePanelOpen = true;
    emit sidePanelOpenChanged();
}

void PlayerControlBarController::closeSidePanel()
{
    if (!m_sidePanelOpen)
        return;
    m_sidePanelOpen = false;
    emit sidePanelOpenChanged();
}

QVariantList PlayerControlBarController::speedChoices() const
{
    QVariantList list;
    for (double s : {0.5, 1.0, 2.0})
        list.append(QVariantMap{{QStringLiteral("value"), s},
                                {QStringLiteral("label"), QStringLiteral("x") + QString::number(s, 'f', 1)}});
    return list;
}

void PlayerControlBarController::chooseSpeed(double speed)
{
    // The comparison is tolerant because speeds come back from QML as doubles. Choosing the
    // current speed changes nothing but still closes the panel.
    if (!qFuzzyCompare(speed, m_speed)) {
        if (m_engine)
            m_engine->setSpeed(speed);
        m_speed = speed;
        emit speedChanged();
    }
    closeSidePanel();
}

QVariantList PlayerControlBarController::pipCornerChoices() const
{
    return PictureInPicture::cornerChoices();
}

void PlayerControlBarController::choosePipCorner(int corner)
{
    // The result is not needed: a real change reaches QML through the cornerChanged connection
    // made in the constructor, and the panel closes in both cases.
    m_pip.chooseCorner(corner);
    closeSidePanel();
}

void PlayerControlBarController::setSubtitleSize(double size)
{
    // NaN would pass through both the rounding and the clamp and end up in the stored setting.
    if (!std::isfinite(size))
        return;
    // Snaps to the nearest step counted from 20: 45 gives 25 / 8 = 3.125, rounded to 3, so 20 + 3
    // * 8 = 44. The clamp afterwards holds values beyond the slider's ends to 20 and 100.
    const double steps = std::round((size - kMinSubtitleSize) / kSubtitleSizeStep);
    const double snapped = std::clamp(kMinSubtitleSize + steps * kSubtitleSizeStep, kMinSubtitleSize, kMaxSubtitleSize);
    m_subtitleSize = snapped;
    if (m_settings)
        m_settings->setSubtitleSize(snapped);
    emit subtitleSizeChanged();
    emit subtitleSizeChosen(snapped);
}

void PlayerControlBarController::chooseAspect(int index)
{
    if (index != m_aspectIndex) {
        m_aspectIndex = index;
        emit aspectIndexChanged();
        emit aspectRatioChosen(index == 1);
    }
    closeSidePanel();
}

TrackChoices PlayerControlBarController::subtitleChoices() const
{
    return m_engine ? TrackChoices::build(m_engine->subtitleTracks(), m_engine->selectedSubtitleTrack()) : TrackChoices{};
}

TrackChoices PlayerControlBarController::audioChoices() const
{
    return m_engine ? TrackChoices::build(m_engine->audioTracks(), m_engine->selectedAudioTrack()) : TrackChoices{};
}

void PlayerControlBarController::chooseSubtitleTrack(const QString& id)
{
    if (m_engine)
        m_engine->selectSubtitleTrack(id);
}

void PlayerControlBarController::chooseAudioTrack(const QString& id)
{
    if (m_engine)
        m_engine->selectAudioTrack(id);
}

void PlayerControlBarController::onBuffering(bool buffering)
{
    // Reports just the beginning of buffering, and not before start(), when the watchdog is not
    // yet attached by this overlay.
    if (buffering && m_started && m_watchdog)
        m_watchdog->noteBuffering();
}

// Live channels have no end to react to. A movie asks to leave the resume list and stays paused;
// an episode moves on to the next one unless it is looping.
void PlayerControlBarController::onCompleted(bool completed)
{
    if (!completed || isLiveChannel() || !m_watchdog)
        return;
    // Not the end: the stream broke off before the item's length. The
    // watchdog sees it stopped and asks the owner to open it again.
    if (m_engine && PlaybackRules::brokeOff(m_engine->position(), m_engine->duration()))
        return;
    if (m_contentType == ContentsType::movie)
        emit removeFromContinueWatchRequested();
    m_watchdog->setPaused(true);
    if (m_contentType == ContentsType::episod && !m_loop) {
        // The pause set above is lifted and the watchdog reset before the skip is requested, so
        // the next episode does not begin in a paused state. Index -1 is the same default that
        // onSkip() uses when no particular item is named.
        m_watchdog->setPaused(false);
        m_watchdog->reset();
        emit skipRequested(true, -1);
    }
}

void PlayerControlBarController::tick()
{
    // With a watchdog, onSecond() must not be called here as well, or each step would count twice
    // towards the clock refresh.
    if (m_watchdog)
        m_watchdog->tick();  // runs onSecond() through `ticked`
    else
        onSecond();
}

void PlayerControlBarController::onSecond()
{
    m_info.refresh();
    updateFullScreen();
    // updateClock() sets the counter back to 0, so a refresh for another reason, such as a changed
    // time format, starts the ten ticks anew.
    if (++m_secondsSinceClock >= kClockRefreshTicks)
        updateClock();
    if (!m_engine)
        return;

    const int w = m_engine->videoWidth();
    const int h = m_engine->videoHeight();
    // Until both dimensions are known the text is empty, which also clears the previous stream's
    // value; 1920 and 1080 give "1920 x 1080".
    const QString resolution = w > 0 && h > 0 ? QStringLiteral("%1 x %2").arg(w).arg(h) : QString();
    if (resolution != m_resolutionText) {
        m_resolutionText = resolution;
        emit resolutionTextChanged();
    }

    if (m_contentType == ContentsType::movie) {
        const qint64 d = m_engine->duration() / 1000;
        const qint64 p = m_engine->position() / 1000;
        // Both values must be at least one full second, so a movie that has not started or has no
        // known length is not taken for one near its end.
        if (d > 0 && p > 0) {
            const qint64 left = d - p;
            // Holds for 6 to 29 whole seconds left: at 7175 s of 7200 s, 25 remain and the request
            // is sent. It repeats on each tick within that window and may come again from
            // onCompleted(), so the owner must tolerate duplicates.
            if (left > 5 && left < 30)
                emit removeFromContinueWatchRequested();
        }
    }
}

void PlayerControlBarController::setNow(std::function<QDateTime()> now)
{
    m_now = std::move(now);
    // The lambda reads m_now when it is called, so the information rows and the top bar's clock
    // share one time source, even after another setNow().
    m_info.setClock([this] { return m_now().toSecsSinceEpoch(); });
    updateClock();
}

void PlayerControlBarController::updateClock()
{
    m_secondsSinceClock = 0;
    // Without settings the clock falls back to the 12-hour form.
    const bool h24 = m_settings && m_settings->use24HourClock();
    const QString text = ClockFormat::format(m_now(), h24);
    // Most refreshes fall within the same displayed time, so the signal is held back until the
    // text differs.
    if (text == m_clockText)
        return;
    m_clockText = text;
    emit clockTextChanged();
}

}  // namespace nv
