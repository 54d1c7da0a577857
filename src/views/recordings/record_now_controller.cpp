/*
 * Starts and stops a recording of the channel a player shows, and keeps its elapsed time and size
 * as text. Everything passes through refresh(): signals of the player and the recording service,
 * the one-second timer and toggle() itself all end there. It asks the service which recording
 * belongs to the shown channel, so the service holds the truth and m_id is a copy of its last
 * answer. The service is reached through the player's context and can change with the player.
 */
#include "recordings/record_now_controller.h"
#include "channels/channel_player_controller.h"
#include "guide/guide_service.h"
#include "recording/recording_service.h"
#include "repositories/settings/settings_repository.h"
#include "views/app/app_context.h"
#include <QDateTime>
#include <QLocale>

namespace nv {

RecordNowController::RecordNowController(QObject* parent) : QObject(parent)
{
    // The timer is set up here but not started; refresh() starts it once the shown channel has a
    // recording and stops it when there is none.
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &RecordNowController::refresh);
}

void RecordNowController::setPlayer(ChannelPlayerController* player)
{
    if (player == m_player)
        return;
    // Without this the previous player would go on triggering refresh() after it was replaced.
    if (m_player)
        disconnect(m_player, nullptr, this, nullptr);
    m_player = player;
    if (m_player) {
        connect(m_player, &ChannelPlayerController::channelChanged, this, &RecordNowController::refresh);
        connect(m_player, &ChannelPlayerController::blocChanged, this, &RecordNowController::refresh);
    }
    emit playerChanged();
    refresh();
}

RecordingService* RecordNowController::service() const
{
    if (!m_player || !m_player->context())
        return nullptr;
    return m_player->context()->services().recordings;
}

bool RecordNowController::isAvailable() const { return service() && m_player && m_player->channel().isValid(); }

QString RecordNowController::elapsedFor(qint64 seconds)
{
    // The start can lie after the present when the system clock is set back, so a negative span
    // counts as 0. Examples: 65 gives "1:05", 3725 gives "1:02:05".
    seconds = std::max<qint64>(0, seconds);
    const qint64 h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
    return h > 0 ? QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'))
                 : QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

void RecordNowController::toggle()
{
    RecordingService* recordings = service();
    if (!recordings || !m_player || !m_player->channel().isValid())
        return;
    const QString channelId = m_player->channel().id();
    // The service is asked rather than m_id, so a recording of this channel that was started
    // elsewhere is stopped too, instead of a second one being started beside it.
    if (const QString running = recordings->activeRecordingOf(channelId); !running.isEmpty()) {
        recordings->stopRecording(running);
        refresh();
        return;
    }
    const MediaItem item = m_player->recordingItem();
    if (item.url.isEmpty())
        return;
    RecordingSource source{item.url, item.userAgent, item.referrer, item.headerLines()};
    QString title;
    // Stays 0 when neither the archive programme nor the guide supplies an end.
    qint64 stop = 0;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (m_player->isProgram()) {
        // A programme of the archive ends where it ends: the recording too.
        title = m_player->programTitle();
        // The end counts from the moment of the toggle, not from the broadcast time: a 1800 s
        // programme toggled at 10000 stops at 11800.
        if (const auto length = m_player->programLengthSeconds(); length > 0)
            stop = now + length;
    } else if (m_player->context()->services().guide) {
        // The title is taken from the guide whatever the setting says; the end is taken over only
        // with the setting on and while it still lies ahead.
        if (const auto onAir = m_player->context()->services().guide->onAir(channelId, now)) {
            title = onAir->title;
            // "This programme": up to its end in the guide.
            const SettingsRepository* settings = m_player->context()->settings();
            if (settings && settings->recordNowToProgrammeEnd() && onAir->stop > now)
                stop = onAir->stop;
        }
    }
    m_id = recordings->recordNow(channelId, m_player->channel().name(), source, title, stop);
    refresh();
}

void RecordNowController::refresh()
{
    RecordingService* recordings = service();
    // The connection moves along when the service differs from the one last listened to, including
    // a change to or from null.
    if (recordings != m_service) {
        if (m_service)
            disconnect(m_service, nullptr, this, nullptr);
        m_service = recordings;
        if (m_service)
            connect(m_service, &RecordingService::schedulesChanged, this, &RecordNowController::refresh);
    }
    // The id belongs to the shown channel. After a channel switch it becomes empty or another one,
    // while the earlier channel's recording is not touched here.
    const QString id = recordings && m_player && m_player->channel().isValid()
        ? recordings->activeRecordingOf(m_player->channel().id())
        : QString();
    QString elapsed, size;
    if (!id.isEmpty()) {
        // An active id does not guarantee a recorder. Without one both texts stay empty, but the
        // id still counts as recording.
        if (StreamRecorder* r = recordings->scheduler() ? recordings->scheduler()->recorder(id) : nullptr) {
            elapsed = elapsedFor(r->startedAt().secsTo(QDateTime::currentDateTimeUtc()));
            size = QLocale().formattedDataSize(r->bytesWritten(), 1);
        }
    }
    const bool changedState = id != m_id;
    m_id = id;
    // A running timer is left alone because start() would begin its interval anew, and refreshes
    // caused by signals would keep pushing the next tick away.
    if (m_id.isEmpty())
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start();
    if (elapsed != m_elapsed || size != m_size) {
        m_elapsed = elapsed;
        m_size = size;
        emit progressChanged();
    }
    if (changedState)
        emit stateChanged();
}

}  // namespace nv
