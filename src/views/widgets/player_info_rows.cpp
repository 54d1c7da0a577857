/*
 * Turns a channel or a pair of catch-up programmes, the clock and the engine's position into ready
 * texts and fractions for QML. The setters store their input and call refresh(), which works out
 * all the programme fields again and emits rowsChanged. updatePosition() is a separate path with
 * its own fields and signal, and it stays silent when nothing visible has moved. Programme times
 * are epoch seconds, while engine positions are milliseconds.
 */
#include "views/widgets/player_info_rows.h"
#include "repositories/settings/settings_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/utils/clock_format.h"
#include <QDateTime>
#include <algorithm>

namespace nv {

PlayerInfoRows::PlayerInfoRows(QObject* parent)
    : QObject(parent), m_now([] { return QDateTime::currentSecsSinceEpoch(); })
{
    // Starting with the text for zero means a first updatePosition(0, 0, 0) finds no difference
    // and emits nothing.
    m_positionText = m_durationText = UtilRepository::getTimeStrFromSeconds(0);
}

void PlayerInfoRows::setContentType(ContentsType type)
{
    m_contentType = type;
    refresh();
}

void PlayerInfoRows::setChannel(ChannelPtr channel)
{
    m_channel = std::move(channel);
    refresh();
}

void PlayerInfoRows::setCatchUp(ProgramPtr selected, ProgramPtr next)
{
    m_catchUpSelected = std::move(selected);
    m_catchUpNext = std::move(next);
    refresh();
}

void PlayerInfoRows::setClock(std::function<qint64()> nowSeconds)
{
    // The function must be callable: refresh() calls it straight away, and an empty std::function
    // would throw.
    m_now = std::move(nowSeconds);
    refresh();
}

bool PlayerInfoRows::hasInfoRow() const
{
    return m_contentType == ContentsType::channel || m_contentType == ContentsType::program;
}

void PlayerInfoRows::setSettings(SettingsRepository* settings)
{
    // Drops the old repository's connection, or its format changes would keep refreshing these
    // rows.
    if (m_settings)
        disconnect(m_settings, nullptr, this, nullptr);
    m_settings = settings;
    if (settings)
        connect(settings, &SettingsRepository::timeFormatChanged, this, &PlayerInfoRows::refresh);
    refresh();
}

QString PlayerInfoRows::timeText(qint64 epochSeconds) const
{
    return ClockFormat::formatEpoch(epochSeconds, m_settings && m_settings->use24HourClock());
}

QString PlayerInfoRows::programInfo(const ProgramModel& program) const
{
    const qint64 start = program.startSeconds();
    // A negative start means no known time; the text then begins with the three blanks.
    const QString time = start >= 0 ? timeText(start) : QString();
    return time + QStringLiteral("   ") + UtilRepository::decodeBase64(program.title());
}

void PlayerInfoRows::refresh()
{
    // Read once, so that every on-air check and the progress below use the same moment.
    const qint64 now = m_now();
    ProgramPtr onAir;
    ProgramPtr next;
    if (m_contentType == ContentsType::program) {
        onAir = m_catchUpSelected;
        next = m_catchUpNext;
    } else if (m_contentType == ContentsType::channel && m_channel) {
        const ProgramList& list = m_channel->programs();
        // Entries may be null and are skipped here. The entry after the match is taken as next, so
        // the list has to be in time order.
        const auto it = std::find_if(list.begin(), list.end(), [&](const ProgramPtr& p) { return p && p->isOnAir(now); });
        if (it != list.end()) {
            onAir = *it;
            if (it + 1 != list.end())
                next = *(it + 1);
        } else if (list.size() >= 2) {
            next = list.at(1);
        }
        // Without a guide list the screen's cached on-air programme still says what runs.
        if (list.isEmpty() && m_channel->currentProgram() && m_channel->currentProgram()->isOnAir(now))
            onAir = m_channel->currentProgram();
    }

    m_onAirText = onAir ? programInfo(*onAir) : QString();
    // In catch-up the selected programme has usually ended, so it has a text but no live flag.
    m_onAirLive = onAir && onAir->isOnAir(now);
    m_nextText = next ? programInfo(*next) : QString();
    m_nextLive = next && next->isOnAir(now);

    // Cleared first because only the Progress case fills them; otherwise the last programme's
    // times would remain under another indicator.
    m_progress = 0;
    m_startText.clear();
    m_endText.clear();
    if (m_contentType != ContentsType::channel) {
        m_indicator = Indicator::Times;
    } else if (!onAir) {
        m_indicator = Indicator::LiveBadge;
    } else {
        const qint64 start = onAir->startSeconds();
        const qint64 stop = onAir->stopSeconds();
        if (start >= 0 && start <= now && now <= stop) {
            m_indicator = Indicator::Progress;
            // With start 1000, stop 4600 and now 1900 this is 900 / 3600 = 0.25. Equal start and
            // stop would divide by zero, so they count as complete.
            m_progress = stop > start ? double(now - start) / double(stop - start) : 1.0;
            m_startText = timeText(start);
            m_endText = timeText(stop);
        } else {
            m_indicator = Indicator::Line;
        }
    }
    emit rowsChanged();
}

void PlayerInfoRows::updatePosition(qint64 positionMs, qint64 durationMs, qint64 bufferedMs)
{
    const QString position = UtilRepository::getTimeStrFromSeconds(positionMs / 1000);
    const QString duration = UtilRepository::getTimeStrFromSeconds(durationMs / 1000);
    // An unknown or zero duration gives 0 instead of a division by zero. 61,500 ms of 120,000 ms
    // gives 0.5125, while the text shows whole seconds, 61.
    const double fraction = durationMs > 0 ? std::clamp(double(positionMs) / double(durationMs), 0.0, 1.0) : 0.0;
    const double buffered = durationMs > 0 ? std::clamp(double(bufferedMs) / double(durationMs), 0.0, 1.0) : 0.0;
    // qFuzzyCompare is relative and does not work against 0, hence the 1 added to both sides. The
    // fractions are compared as well as the texts, since the bar can move within one second.
    if (position == m_positionText && duration == m_durationText && qFuzzyCompare(1 + fraction, 1 + m_positionFraction)
        && qFuzzyCompare(1 + buffered, 1 + m_bufferedFraction))
        return;
    m_positionText = position;
    m_durationText = duration;
    m_positionFraction = fraction;
    m_bufferedFraction = buffered;
    emit positionChanged();
}

}  // namespace nv
