#pragma once
#include "player/player_engine.h"
#include "repositories/content/program_guide.h"
#include <QString>

namespace nv {

// The words the screens use for why something did not come, in the
// interface's language at the time of the call.

// Why a channel's guide shows no programmes; empty for None.
QString guideFailureText(ProgramGuide::Failure failure);

// Why a stream gives no picture; for None (nothing named a cause) the stream
// stopped, or never started, sending pictures.
QString streamFailureText(PlayerEngine::Failure failure);

}  // namespace nv
