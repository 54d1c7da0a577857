#pragma once
#include <QString>

namespace nv {

// Only the first four members select personal-list and cache keys.
enum class ContentsType { movie = 0, episod = 1, series = 2, channel = 3, program, none, m3u };

// LocalizationBloc: INIT until the first choice, SELECT while it is stored,
// SELECTED once the interface follows it.
enum class LocalizationProcessStatus { INIT, SELECT, SELECTED };

}  // namespace nv
