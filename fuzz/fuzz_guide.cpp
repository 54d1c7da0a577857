// Programme guide answers of any shape ("get_simple_data_table").
#include "repositories/content/program_guide.h"
#include <cstddef>
#include <cstdint>

using namespace nv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    // A fixed "now" inside the stored guides' days, and an offset either way.
    for (bool onlyArchived : {false, true}) {
        const ProgramGuide g = readProgramGuide(body, 1700000000, onlyArchived ? -3600 : 7200, onlyArchived);
        size_t n = 0;
        if (g.programs)
            for (const ProgramPtr& p : *g.programs)
                n += p->startTimestamp().view().size() + p->title().view().size();
        if (g.currentProgram)
            n += g.currentProgram->stopTimestamp().view().size();
        volatile size_t sink = n;
        (void)sink;
    }
    // The wall-clock reader on its own, with the text as a date.
    volatile bool parsed = parseLocalWallClock(QString::fromUtf8(body.left(64))).has_value();
    (void)parsed;
    return 0;
}
