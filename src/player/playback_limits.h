#pragma once

namespace nv {

// The patience the player has with a stream, shared by the playback
// watchdog and by recordings (which read streams without a player): free of
// Qt and libmpv so that either can include it.
struct PlaybackLimits {
    static constexpr int kIntervalMs = 1000;       // one watchdog tick
    static constexpr int kBufferingTickLimit = 20;  // ticks of buffering before an error
    static constexpr int kReloadLimit = 3;          // re-openings before an error
};

}  // namespace nv
