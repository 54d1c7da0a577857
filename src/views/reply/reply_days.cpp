/*
 * Groups programmes by the local date of their start and words dates and lengths for the panel.
 * open() combines the steps: collect the days, pick one, filter its programmes. Days travel as
 * texts in one pattern, which is used for writing, comparing and parsing alike.
 */
#include "reply/reply_days.h"
#include <QDateTime>
#include <QLocale>

namespace nv {

namespace {
const QString kDayPattern = QStringLiteral("yyyy-MM-dd");
}

QString ReplyDays::dayOfSeconds(qint64 epochSeconds)
{
    return QDateTime::fromSecsSinceEpoch(epochSeconds).toString(kDayPattern);
}

QString ReplyDays::dayOf(const ProgramModel& program)
{
    // A negative start means unknown; the empty result keeps such a programme from creating a tab.
    return program.startSeconds() < 0 ? QString() : dayOfSeconds(program.startSeconds());
}

QStringList ReplyDays::days(const ProgramList& programs)
{
    QStringList out;
    for (const ProgramPtr& p : programs) {
        const QString day = dayOf(*p);
        if (!day.isEmpty() && !out.contains(day))
            out.append(day);
    }
    return out;
}

int ReplyDays::openingDay(const QStringList& days, const QString& today)
{
    if (days.isEmpty())
        return -1;
    const qsizetype at = days.indexOf(today);
    return at >= 0 ? int(at) : 0;
}

ProgramList ReplyDays::programsOfDay(const ProgramList& programs, const QString& day, qint64 onAirAt)
{
    ProgramList out;
    for (const ProgramPtr& p : programs) {
        // One condition with "or", so a programme that meets both parts is still listed once.
        if (dayOf(*p) == day || (onAirAt >= 0 && p->isOnAir(onAirAt)))
            out.append(p);
    }
    return out;
}

ReplyDays::Opening ReplyDays::open(const ProgramList& programs, qint64 now)
{
    Opening o;
    o.days = days(programs);
    o.dayIndex = openingDay(o.days, dayOfSeconds(now));
    // The index is -1 exactly when there are no days, and the programmes then stay empty.
    if (o.dayIndex >= 0)
        o.programs = programsOfDay(programs, o.days[o.dayIndex], now);
    return o;
}

QString ReplyDays::label(const QString& day)
{
    const QDate date = QDate::fromString(day, kDayPattern);
    // The default locale follows the interface language.
    return date.isValid() ? QLocale().toString(date, QStringLiteral("ddd d MMM")) : day;
}

QString ReplyDays::durationText(qint64 seconds)
{
    if (seconds < 0)
        seconds = 0;
    // 6300 seconds give 1 hour and 2700 left, so 45 minutes: "1h 45min". Leftover seconds are
    // dropped.
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds % 3600) / 60;
    QString text;
    if (hours >= 1)
        text += QString::number(hours) + QStringLiteral("h ");
    if (minutes >= 1)
        text += QString::number(minutes) + QStringLiteral("min");
    return text;
}

QString ReplyDays::durationText(const ProgramModel& program)
{
    return program.hasTimes() ? durationText(program.stopSeconds() - program.startSeconds()) : QString();
}

}  // namespace nv
