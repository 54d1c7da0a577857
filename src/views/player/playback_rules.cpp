/*
 * Calculates resume positions, time texts, step targets and early stream ends from its arguments
 * alone, with no state between calls.
 */
#include "views/player/playback_rules.h"
#include <algorithm>
#include <cmath>

namespace nv::PlaybackRules {

bool offersResume(bool alreadyOffered, double progress, qint64 positionSec, qint64 durationSec)
{
    return !alreadyOffered && progress > 0 && positionSec > 1 && durationSec > 0;
}

qint64 resumeTarget(qint64 durationSec, double progress)
{
    // The negated comparison also catches a NaN progress, which `progress <= 0` would let through.
    if (durationSec <= 0 || !(progress > 0))
        return 0;
    return qint64(std::trunc(double(durationSec) * std::min(progress, 1.0)));
}

QString timeText(qint64 seconds)
{
    seconds = std::max<qint64>(0, seconds);
    const qint64 hours = seconds / 3600;
    QString out;
    if (hours != 0)
        out = QStringLiteral("%1:").arg(hours, 2, 10, QLatin1Char('0'));
    // For 4000 s, the remainder 400 gives 6 minutes and 4000 % 60 gives 40 seconds.
    out += QStringLiteral("%1:%2").arg(seconds % 3600 / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10,
                                                                                         QLatin1Char('0'));
    return out;
}

ContinueAction continueAction(qint64 positionSec, qint64 durationSec, bool isMovie)
{
    if (positionSec <= 10)
        return {};
    // With the position above 10, this test passes only for durations above 40 s, so the division
    // never meets zero.
    if (durationSec - positionSec > 30)
        return {ContinueAction::Save, double(positionSec) / double(durationSec)};
    return {isMovie ? ContinueAction::Remove : ContinueAction::Nothing, 0};
}

int stepIndex(const QStringList& ids, const QString& currentId, bool next, int index)
{
    if (index >= 0)
        return index < ids.size() ? index : -1;
    // With duplicate ids the first match counts.
    const int at = int(ids.indexOf(currentId));
    if (at < 0)
        return -1;
    const int to = next ? at + 1 : at - 1;
    return to >= 0 && to < ids.size() ? to : -1;
}

bool brokeOff(qint64 positionMs, qint64 durationMs)
{
    // For an hour-long item, 3594000 ms is 6000 short and broke off; 3595000 is exactly at the
    // margin and did not.
    return durationMs > 0 && positionMs >= 0 && durationMs - positionMs > kBreakOffMarginMs;
}

}  // namespace nv::PlaybackRules
