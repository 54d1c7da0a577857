#pragma once
#include "models/program_model.h"
#include <QString>
#include <QStringList>

namespace nv {

// The catch-up panel's programmes grouped by day. Days are the local dates
// ("yyyy-MM-dd") of the programmes' starts, in the order they first appear.
// When the programmes arrive, today's tab opens if there is one (else the
// first), and that first view of today also lists a programme that began on
// an earlier day and is still on air; choosing a tab later shows only the
// programmes that start on that day. Pure functions; any thread.
class ReplyDays {
public:
    struct Opening {
        QStringList days;
        int dayIndex = -1;      // -1 when there are no programmes
        ProgramList programs;   // of the opening day, provider order
    };

    // The local date of a programme's start; "" when its start is unknown.
    static QString dayOf(const ProgramModel& program);
    // Local date of the epoch second `now`.
    static QString dayOfSeconds(qint64 epochSeconds);
    static QStringList days(const ProgramList& programs);
    // Today's tab when it exists, else the first; -1 without days.
    static int openingDay(const QStringList& days, const QString& today);
    // The programmes that start on `day`; with `onAirAt` >= 0 also those on
    // air at that moment, whatever day they started on.
    static ProgramList programsOfDay(const ProgramList& programs, const QString& day, qint64 onAirAt = -1);
    // Everything the panel shows when the guide arrives at `now`.
    static Opening open(const ProgramList& programs, qint64 now);

    // The tab text of `day` ("yyyy-MM-dd") in the interface language: its
    // short weekday, day and month ("Tue 15 Dec"); `day` itself when unreadable.
    static QString label(const QString& day);

    // "1h 45min", "2h ", "50min", and "" under a minute.
    static QString durationText(qint64 seconds);
    static QString durationText(const ProgramModel& program);
};

}  // namespace nv
