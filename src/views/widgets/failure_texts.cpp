/*
 * Maps the failure values of the guide and the player to translated texts by plain switches. The
 * text is looked up at the call, so one kept by a caller does not follow a later change of
 * language.
 */
#include "views/widgets/failure_texts.h"

namespace nv {

QString guideFailureText(ProgramGuide::Failure failure)
{
    switch (failure) {
    case ProgramGuide::Failure::None: return {};
    case ProgramGuide::Failure::Unreachable: return qtTrId("guide_failed_unreachable");
    case ProgramGuide::Failure::Refused: return qtTrId("guide_failed_refused");
    case ProgramGuide::Failure::NoProgrammes: return qtTrId("guide_empty");
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn when a new one is left out.
    return {};
}

QString streamFailureText(PlayerEngine::Failure failure)
{
    switch (failure) {
    case PlayerEngine::Failure::None: return qtTrId("stream_failed_stalled");
    case PlayerEngine::Failure::Unreachable: return qtTrId("stream_failed_unreachable");
    case PlayerEngine::Failure::Refused: return qtTrId("stream_failed_refused");
    case PlayerEngine::Failure::NotAStream: return qtTrId("stream_failed_not_stream");
    }
    return {};
}

}  // namespace nv
