#pragma once
#include <QString>
#include <QStringList>

namespace nv {

// The rules of the movie and episode player that do not need an engine: when
// the resume prompt is offered and where it jumps, what leaving saves, and
// which item a step goes to. Positions and durations are whole seconds.
namespace PlaybackRules {

// The prompt is offered once per item, from 2 s of playback on, for an item
// with saved progress, and only once the duration is known: without it the
// target would be 00:00 and the one offer would be spent on nothing.
bool offersResume(bool alreadyOffered, double progress, qint64 positionSec, qint64 durationSec);

// Where "Yes" jumps: the duration times the saved fraction, truncated.
qint64 resumeTarget(qint64 durationSec, double progress);

// "01:06:40" for 4000, "02:05" for 125: hours only when there are any.
QString timeText(qint64 seconds);

// What leaving or skipping does to the resume list.
struct ContinueAction {
    enum Kind { Nothing, Save, Remove } kind = Nothing;
    double progress = 0;
};
// Nothing up to 10 s; the fraction while more than 30 s are left; otherwise
// a movie leaves the list and an episode changes nothing.
ContinueAction continueAction(qint64 positionSec, qint64 durationSec, bool isMovie);

// The index a step goes to in `ids`, or -1 when it goes nowhere: the current
// item is not in the list, or the step would pass an end. A given `index`
// (0 or more) is taken as it is when it is inside the list.
int stepIndex(const QStringList& ids, const QString& currentId, bool next, int index = -1);

// A recorded item whose stream reports its end this far (ms) before its
// known length did not end: the stream broke off, and it is opened again
// where it was.
inline constexpr qint64 kBreakOffMarginMs = 5000;
bool brokeOff(qint64 positionMs, qint64 durationMs);

}  // namespace PlaybackRules

}  // namespace nv
