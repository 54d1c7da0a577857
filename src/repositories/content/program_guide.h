#pragma once
#include "models/program_model.h"
#include <QByteArray>
#include <QString>
#include <optional>

namespace nv {

// One channel's guide as getPrograms delivers it. Both parts absent means
// there is no guide (no "epg_listings", or the answer was unusable).
struct ProgramGuide {
    // Why a guide has no programmes, for the screens to say.
    enum class Failure {
        None,
        Unreachable,   // the provider could not be reached, or stopped answering
        Refused,       // the provider answered with an error status
        NoProgrammes,  // it answered, with no programmes (or none that could be read)
    };
    Failure failure = Failure::None;
    // The programmes in the provider's order; present when the answer had "epg_listings".
    std::optional<ProgramList> programs;
    // The first programme on air now (start < now < stop), null when none;
    // it may be one that `programs` leaves out (catch-up lists only archived ones).
    ProgramPtr currentProgram;

    bool isEmpty() const { return !programs && !currentProgram; }
};

// Reads a "get_simple_data_table" answer. Every entry's "start" and "end"
// (provider wall-clock "yyyy-MM-dd HH:mm:ss", read in the device's zone)
// become epoch seconds plus `providerTimeOffset` in "start_timestamp" and
// "stop_timestamp". With `onlyArchived`, programmes without archive are left
// out of the list. A malformed entry (bad date, missing description) makes
// the whole guide empty.
ProgramGuide readProgramGuide(const QByteArray& body, qint64 nowEpochSeconds, qint64 providerTimeOffset,
                              bool onlyArchived);

// Epoch seconds of a local wall-clock time "yyyy-MM-dd HH:mm:ss". A time
// that the clock skips (the hour lost to daylight saving) counts as the
// moment after the skip; nothing when the text does not match the pattern.
std::optional<qint64> parseLocalWallClock(const QString& text);

}  // namespace nv
