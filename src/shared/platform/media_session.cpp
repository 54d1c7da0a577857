/*
 * Connects player screens to the desktop's media controls, and picks which screen the desktop
 * sees. A session stores what its screen reports, and its setters compare before they signal, so
 * repeating a value causes no traffic. Requests go the other way, through the handlers the screen
 * supplied, and leave the stored state for the screen to update. Activation joins the two classes:
 * a session reports itself to the process-wide list, whose last live entry is passed to the
 * publisher.
 */
#include "shared/platform/media_session.h"
#include "shared/platform/media_sessions.h"
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace nv::platform {

MediaSession* MediaSession::attach(QObject* owner, const Info& info, Handlers handlers)
{
    auto* session = new MediaSession(owner);
    session->m_info = info;
    session->m_handlers = std::move(handlers);
    session->setActive(true);
    return session;
}

MediaSession::MediaSession(QObject* parent) : QObject(parent) {}

MediaSession::~MediaSession()
{
    // Goes straight to the list, so no activeChanged is emitted from a half-destroyed session.
    // QPointers to this object are still set here, so the entry can be found by its address.
    if (m_active)
        MediaSessions::instance().deactivated(this);
}

// The callback edits m_info in place and returns whether listeners need to know; the signal
// follows the edit, so they read the new values.
void MediaSession::changeInfo(const std::function<bool(Info&)>& change)
{
    if (change(m_info))
        emit infoChanged();
}

void MediaSession::setInfo(const Info& info)
{
    changeInfo([&](Info& i) {
        // Compared before the assignment below overwrites the old values. If only canGoNext goes
        // from false to true, infoChanged is emitted but the serial stays; a different title or
        // artwork also raises the serial.
        const bool newItem = i.title != info.title || i.artUrl != info.artUrl;
        const bool same = !newItem && i.canGoNext == info.canGoNext && i.canGoPrevious == info.canGoPrevious;
        if (newItem)
            ++m_serial;
        i = info;
        return !same;
    });
}

void MediaSession::setTitle(const QString& title)
{
    changeInfo([&](Info& i) {
        if (i.title == title)
            return false;
        i.title = title;
        ++m_serial;
        return true;
    });
}

// Unlike setInfo, a change of artwork here keeps the serial, so the track id does not change.
void MediaSession::setArtUrl(const QUrl& url)
{
    changeInfo([&](Info& i) {
        if (i.artUrl == url)
            return false;
        i.artUrl = url;
        return true;
    });
}

void MediaSession::setCanGoNext(bool on)
{
    changeInfo([&](Info& i) { return std::exchange(i.canGoNext, on) != on; });
}

void MediaSession::setCanGoPrevious(bool on)
{
    changeInfo([&](Info& i) { return std::exchange(i.canGoPrevious, on) != on; });
}

void MediaSession::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

void MediaSession::setLengthUs(qint64 us)
{
    // Clamped before the comparison: -1 becomes 0 (unknown), and a second -1 signals nothing.
    us = std::max<qint64>(us, 0);
    if (us == m_lengthUs)
        return;
    m_lengthUs = us;
    emit infoChanged();
}

void MediaSession::setRate(double rate)
{
    // Written as !(rate > 0) so that NaN is rejected along with zero and negative rates.
    if (!(rate > 0) || qFuzzyCompare(rate, m_rate))
        return;
    m_rate = rate;
    emit infoChanged();
}

void MediaSession::setActive(bool on)
{
    // Activating an already active session does not move it to the end of the list; it must be
    // deactivated first.
    if (on == m_active)
        return;
    m_active = on;
    if (on)
        MediaSessions::instance().activated(this);
    else
        MediaSessions::instance().deactivated(this);
    emit activeChanged();
}

void MediaSession::requestVolume(double volume)
{
    if (m_setVolume)
        m_setVolume(std::max(volume, 0.0));  // MPRIS clients may send a negative volume: silence
}

void MediaSession::play()
{
    if (m_handlers.play)
        m_handlers.play();
}

void MediaSession::pause()
{
    if (m_handlers.pause)
        m_handlers.pause();
}

void MediaSession::playPause()
{
    // Stopped counts like Paused here: both lead to play().
    if (m_state == State::Playing)
        pause();
    else
        play();
}

void MediaSession::stop()
{
    // A player screen has no stop button: stopping from the desktop holds the
    // picture where it is, as Pause does, unless the screen says otherwise.
    if (m_handlers.stop)
        m_handlers.stop();
    else
        pause();
}

void MediaSession::next()
{
    if (m_info.canGoNext && m_handlers.next)
        m_handlers.next();
}

void MediaSession::previous()
{
    if (m_info.canGoPrevious && m_handlers.previous)
        m_handlers.previous();
}

void MediaSession::raise()
{
    if (m_handlers.raise) {
        m_handlers.raise();
        return;
    }
    // The window that shows the player: the one with the focus, else the first shown.
    QWindow* window = QGuiApplication::focusWindow();
    if (!window) {
        for (QWindow* w : QGuiApplication::topLevelWindows()) {
            if (w->isVisible() || w->windowState() == Qt::WindowMinimized) {
                window = w;
                break;
            }
        }
    }
    if (!window)
        return;
    // Clears just the minimized bit, so a maximized or full-screen window comes back in that
    // state.
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->requestActivate();
}

// --- the sessions ---------------------------------------------------------------

MediaSessions& MediaSessions::instance()
{
    static MediaSessions* sessions = new MediaSessions;  // lives as long as the process
    return *sessions;
}

MediaSessions::MediaSessions() = default;

MediaSession* MediaSessions::current() const { return m_current; }

bool MediaSessions::isPublished() const { return m_publisher && m_publisher->isPublished(); }

void MediaSessions::activated(MediaSession* session)
{
    // Removing before appending keeps one entry per session and puts it last. While no publisher
    // could be created, a later activation tries again.
    m_active.removeAll(session);
    m_active.append(session);
    if (!m_publisher)
        m_publisher = createMediaPublisher();
    update();
}

void MediaSessions::deactivated(MediaSession* session)
{
    m_active.removeAll(session);
    update();
}

// If A and then B are activated, B is current; ending B brings A back, while ending A first
// changes nothing. The publisher is switched before currentChanged is emitted.
void MediaSessions::update()
{
    m_active.removeAll(nullptr);
    MediaSession* next = m_active.isEmpty() ? nullptr : m_active.constLast().data();
    if (next == m_current)
        return;
    m_current = next;
    if (m_publisher)
        m_publisher->setSession(next);
    emit currentChanged();
}

}  // namespace nv::platform
