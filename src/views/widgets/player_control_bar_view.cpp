// PlayerControlBarController: what the overlay's view reads and asks for
// besides the key, watchdog and window rules (title, information rows, seek
// bar, full screen, track dialogs).
#include "blocs/content/content_bloc.h"
#include "player/player_engine.h"
#include "shared/platform/window_shell.h"
#include "shared/widgets/dialogs.h"
#include "views/widgets/player_control_bar_controller.h"
#include <QVariantList>
#include <algorithm>
#include <cmath>

namespace nv {


void PlayerControlBarController::setTitle(const QString& title)
{
    // The equality check stops a QML binding that writes the same title back from raising another
    // titleChanged.
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
}

ContentBloc* PlayerControlBarController::bloc() const
{
    return m_bloc.data();
}

// Swaps the watched bloc. The old one is disconnected from this object first, or its later state
// changes would still run updateCatchUp(). Null is accepted and leaves nothing connected.
void PlayerControlBarController::setContentBloc(ContentBloc* bloc)
{
    if (bloc == m_bloc)
        return;
    if (m_bloc)
        disconnect(m_bloc, nullptr, this, nullptr);
    m_bloc = bloc;
    if (bloc)
        connect(bloc, &ContentBloc::stateChanged, this, &PlayerControlBarController::updateCatchUp);
    // stateChanged reports only later changes, so the state the bloc already holds is read once
    // here. With a null bloc this clears both catch-up programmes of a programme overlay.
    updateCatchUp();
    emit blocChanged();
}

void PlayerControlBarController::updateCatchUp()
{
    if (m_contentType != ContentsType::program)
        return;
    // Both pointers start null and are filled only for an index inside the list. With three
    // programmes, index 2 gives a selected one and no next, and index -1 gives neither.
    ProgramPtr selected;
    ProgramPtr next;
    if (m_bloc && m_bloc->state().programs) {
        const ProgramList& list = *m_bloc->state().programs;
        const int i = m_bloc->state().selectedProgramIndex;
        if (i >= 0 && i < list.size())
            selected = list.at(i);
        if (i >= 0 && i + 1 < list.size())
            next = list.at(i + 1);
    }
    m_info.setCatchUp(selected, next);
}

void PlayerControlBarController::setChannel(ChannelPtr channel)
{
    m_info.setChannel(std::move(channel));
}

double PlayerControlBarController::volume() const
{
    return m_engine ? m_engine->volume() : 100.0;
}

void PlayerControlBarController::updatePosition()
{
    // Without an engine the zeros put the position row back to its empty state instead of leaving
    // the last times on show.
    if (m_engine)
        m_info.updatePosition(m_engine->position(), m_engine->duration(), m_engine->bufferedPosition());
    else
        m_info.updatePosition(0, 0, 0);
}

void PlayerControlBarController::seekToFraction(double fraction)
{
    // The finite check has to come before the clamp: std::clamp passes NaN through, and converting
    // that to qint64 is undefined. A fraction of 0.25 in a 7,200,000 ms film seeks to 1,800,000
    // ms.
    if (!m_engine || m_engine->duration() <= 0 || !std::isfinite(fraction))
        return;
    m_engine->seek(qint64(std::clamp(fraction, 0.0, 1.0) * double(m_engine->duration())));
}

bool PlayerControlBarController::isFullScreen() const
{
    return m_fullScreen;
}

// Compares the shell's state with the cached flag, so fullScreenChanged fires only on a real
// change. A missing shell counts as not full screen.
void PlayerControlBarController::updateFullScreen()
{
    const WindowShell* s = shell();
    const bool full = s && s->isFullScreen();
    if (full == m_fullScreen)
        return;
    m_fullScreen = full;
    emit fullScreenChanged();
}

void PlayerControlBarController::toggleFullScreen()
{
    WindowShell* s = shell();
    if (!s)
        return;
    s->setFullScreen(!s->isFullScreen());
    // Reads the mode back from the shell, so the flag follows what the window reports and not what
    // was asked for.
    updateFullScreen();
}

void PlayerControlBarController::dragWindow()
{
    if (WindowShell* s = shell(); s && isPictureMode())
        s->startSystemMove();
}

void PlayerControlBarController::onPointerMoved(const QPointF& scenePosition)
{
    m_visibility.pointerMoved(scenePosition);
}

void PlayerControlBarController::selectEpisod()
{
    if (m_contentType == ContentsType::episod)
        emit selectEpisodRequested();
}

TrackChoicesModel* PlayerControlBarController::subtitleDialog()
{
    const TrackChoices choices = subtitleChoices();
    if (choices.isEmpty())
        Dialogs::instance()->showToast(qtTrId("no_subtitle"));
    // Runs for empty choices too, so that rows from an earlier opening do not stay in the model.
    m_subtitleChoices.setChoices(choices, qtTrId("off"), qtTrId("auto"), qtTrId("unknown"));
    return &m_subtitleChoices;
}

TrackChoicesModel* PlayerControlBarController::audioDialog()
{
    const TrackChoices choices = audioChoices();
    if (choices.isEmpty())
        Dialogs::instance()->showToast(qtTrId("no_audio"));
    m_audioChoices.setChoices(choices, qtTrId("off"), qtTrId("auto"), qtTrId("unknown"));
    return &m_audioChoices;
}

}  // namespace nv
