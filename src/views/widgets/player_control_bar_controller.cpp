#include "views/widgets/player_control_bar_controller.h"
#include "player/player_engine.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/service_registry.h"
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

namespace {

WindowShell* g_defaultShell = nullptr;

const QString kPipKey = QStringLiteral("pip-position");
const QString kSubtitleSizeKey = QStringLiteral("subtitle-size");

WindowShell::Corner cornerOf(int corner)
{
    switch (corner) {
    case 1: return WindowShell::Corner::TopRight;
    case 2: return WindowShell::Corner::TopLeft;
    case 3: return WindowShell::Corner::BottomLeft;
    default: return WindowShell::Corner::BottomRight;
    }
}

}  // namespace

PlayerControlBarController::Counters& PlayerControlBarController::counters()
{
    static Counters shared;
    return shared;
}

void PlayerControlBarController::setDefaultShell(WindowShell* shell)
{
    g_defaultShell = shell;
}

PlayerControlBarController::PlayerControlBarController(QObject* parent) : QObject(parent)
{
    m_watchdog.setInterval(kWatchdogMs);
    connect(&m_watchdog, &QTimer::timeout, this, &PlayerControlBarController::tick);
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(kHideAfterMs);
    connect(&m_hideTimer, &QTimer::timeout, this, &PlayerControlBarController::onHoverExit);
    QQmlEngine::setObjectOwnership(&m_info, QQmlEngine::CppOwnership);
    m_info.setContentType(m_contentType);
}

PlayerControlBarController::~PlayerControlBarController() = default;

void PlayerControlBarController::setRepositories(PlayerRepository* player, StorageRepository* storage)
{
    m_playerRepo = player;
    m_storage = storage;
}

WindowShell* PlayerControlBarController::shell() const
{
    return m_shell ? m_shell : g_defaultShell;
}

void PlayerControlBarController::start()
{
    if (m_started)
        return;
    m_started = true;
    if (!m_playerRepo && ServiceRegistry::instance().isRegistered<PlayerRepository>())
        m_playerRepo = &service<PlayerRepository>();
    if (!m_storage && ServiceRegistry::instance().isRegistered<StorageRepository>())
        m_storage = &service<StorageRepository>();
    if (m_playerRepo) {
        m_subtitleSize = std::max(m_playerRepo->getSubtitleSize(), kMinSubtitleSize);
        m_corner = m_playerRepo->getPicturePostion();
        emit subtitleSizeChanged();
        emit pipCornerChanged();
    }
    m_watchdog.start();
}

void PlayerControlBarController::setEngine(PlayerEngine* engine)
{
    if (engine == m_engine)
        return;
    if (m_engine)
        disconnect(m_engine, nullptr, this, nullptr);
    m_engine = engine;
    if (engine) {
        connect(engine, &PlayerEngine::completedChanged, this, &PlayerControlBarController::onCompleted);
        connect(engine, &PlayerEngine::bufferingChanged, this, &PlayerControlBarController::onBuffering);
        connect(engine, &PlayerEngine::positionChanged, this, &PlayerControlBarController::updatePosition);
        connect(engine, &PlayerEngine::durationChanged, this, &PlayerControlBarController::updatePosition);
        connect(engine, &PlayerEngine::bufferedPositionChanged, this, &PlayerControlBarController::updatePosition);
        connect(engine, &PlayerEngine::volumeChanged, this, &PlayerControlBarController::volumeChanged);
    }
    updatePosition();
    emit engineChanged();
    emit volumeChanged();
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
    return !m_pictureMode && m_status == PlayerStatus::buffering;
}

bool PlayerControlBarController::showsNoSignal() const
{
    // A stream whose length is known failed after playing; the picture is
    // for streams that never got going.
    const qint64 durationSeconds = m_engine ? m_engine->duration() / 1000 : 0;
    return !m_pictureMode && m_status == PlayerStatus::error && durationSeconds < 1;
}

void PlayerControlBarController::setStatus(PlayerStatus status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged();
}

void PlayerControlBarController::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    emit pausedChanged();
}

bool PlayerControlBarController::handleKeyEvent(int qtKey, quint32 nativeScanCode, bool autoRepeat)
{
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

bool PlayerControlBarController::handleKeyboard(int key, bool autoRepeat)
{
    if (autoRepeat)
        return false;
    switch (key) {
    case Qt::Key_Escape:
        if (!m_pictureMode)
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

void PlayerControlBarController::playOrPause()
{
    if (m_engine)
        m_engine->playOrPause();
    setPaused(!m_paused);
}

void PlayerControlBarController::volumeUp()
{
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
    resetCounters();
    emit back();
}

void PlayerControlBarController::onSkip(bool next, int index)
{
    setPaused(false);
    setStatus(PlayerStatus::buffering);
    resetCounters();
    emit skipRequested(next, index);
}

void PlayerControlBarController::toggleLoop()
{
    if (m_engine)
        m_engine->setLoop(!m_loop);
    m_loop = !m_loop;
    emit loopChanged();
}

void PlayerControlBarController::setPictureMode(bool on)
{
    m_pictureMode = on;
    if (WindowShell* s = shell())
        s->whenReady([on, alive = QPointer<PlayerControlBarController>(this)] {
            if (alive)
                alive->applyPictureMode(on);
        });
    emit pictureModeChanged();
    emit statusChanged();  // the status layer is hidden in picture-in-picture
    emit pictureModeSwitched(on);
}

void PlayerControlBarController::applyPictureMode(bool on)
{
    WindowShell* s = shell();
    if (!s)
        return;
    if (on) {
        // A maximised window ignores a new size.
        if (s->isMaximized())
            s->restore();
        s->setMinimumSize(kPictureMinimum);
        s->setSize(kPictureSize);
        s->alignTo(cornerOf(m_corner));
        s->setMaximumSize(kPictureMaximum);
        s->show();
        s->setAlwaysOnTop(true);
    } else {
        // Changing the window's flags resets its state on some platforms, so
        // the stay-on-top flag goes before maximising.
        s->setAlwaysOnTop(false);
        s->setMinimumSize(kNormalWindow);
        s->setSize(kNormalWindow);
        s->center();
        const QScreen* primary = QGuiApplication::primaryScreen();
        s->setMaximumSize(primary ? primary->size() : QSize((1 << 24) - 1, (1 << 24) - 1));
        s->maximize();
        s->show();
    }
}

void PlayerControlBarController::onHover()
{
    if (m_controlsVisible)
        return;  // moving while shown does not restart the 7 s
    m_controlsVisible = true;
    m_hideTimer.start();
    emit controlsVisibleChanged();
}

void PlayerControlBarController::onTap()
{
    if (!m_preview)
        onHover();
}

void PlayerControlBarController::onHoverExit()
{
    m_hideTimer.stop();
    if (!m_controlsVisible)
        return;
    m_controlsVisible = false;
    emit controlsVisibleChanged();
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
    // Bottom-left (3) is honoured when stored but not offered.
    return {QVariantMap{{QStringLiteral("value"), 0}, {QStringLiteral("textKey"), QStringLiteral("pip_bottom_right")}},
            QVariantMap{{QStringLiteral("value"), 1}, {QStringLiteral("textKey"), QStringLiteral("pip_top_right")}},
            QVariantMap{{QStringLiteral("value"), 2}, {QStringLiteral("textKey"), QStringLiteral("pip_top_left")}}};
}

void PlayerControlBarController::choosePipCorner(int corner)
{
    if (corner != m_corner) {
        if (m_storage)
            m_storage->saveCoreData(kPipKey, QString::number(corner));
        m_corner = corner;
        emit pipCornerChanged();
    }
    closeSidePanel();
}

QString PlayerControlBarController::sizeText(double size)
{
    if (std::floor(size) == size)
        return QString::number(size, 'f', 1);
    return QString::number(size, 'g', 15);
}

void PlayerControlBarController::setSubtitleSize(double size)
{
    if (!std::isfinite(size))
        return;
    const double steps = std::round((size - kMinSubtitleSize) / kSubtitleSizeStep);
    const double snapped = std::clamp(kMinSubtitleSize + steps * kSubtitleSizeStep, kMinSubtitleSize, kMaxSubtitleSize);
    m_subtitleSize = snapped;
    if (m_storage)
        m_storage->saveCoreData(kSubtitleSizeKey, sizeText(snapped));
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
    if (buffering && m_started)
        setStatus(PlayerStatus::buffering);
}

void PlayerControlBarController::onCompleted(bool completed)
{
    if (!completed || isLiveChannel())
        return;
    if (m_contentType == ContentsType::movie)
        emit removeFromContinueWatchRequested();
    setPaused(true);
    if (m_contentType == ContentsType::episod && !m_loop) {
        setPaused(false);
        resetCounters();
        emit skipRequested(true, -1);
    }
}

void PlayerControlBarController::tick()
{
    m_info.refresh();
    updateFullScreen();
    if (!m_engine)
        return;
    Counters& c = counters();
    if (!m_paused) {
        const bool playing = m_engine->isPlaying();
        const qint64 durationMs = m_engine->duration();
        if (playing && durationMs > 100) {
            c = {};
            setStatus(PlayerStatus::playing);
        } else if (playing || m_engine->isBuffering()) {
            if (c.bufferingTicks <= kBufferingTickLimit) {
                ++c.bufferingTicks;
                setStatus(PlayerStatus::buffering);
            } else {
                setStatus(PlayerStatus::error);
            }
        } else if (m_status != PlayerStatus::error) {
            if (c.reloadAttempts >= kReloadLimit) {
                setStatus(PlayerStatus::error);
            } else {
                c.bufferingTicks = 0;
                ++c.reloadAttempts;
                emit reloadRequested();
            }
        }
    }

    const int w = m_engine->videoWidth();
    const int h = m_engine->videoHeight();
    const QString resolution = w > 0 && h > 0 ? QStringLiteral("%1 x %2").arg(w).arg(h) : QString();
    if (resolution != m_resolutionText) {
        m_resolutionText = resolution;
        emit resolutionTextChanged();
    }

    if (m_contentType == ContentsType::movie) {
        const qint64 d = m_engine->duration() / 1000;
        const qint64 p = m_engine->position() / 1000;
        if (d > 0 && p > 0) {
            const qint64 left = d - p;
            if (left > 5 && left < 30)
                emit removeFromContinueWatchRequested();
        }
    }
}

}  // namespace nv
