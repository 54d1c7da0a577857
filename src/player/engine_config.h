#pragma once
#include <QtGlobal>

namespace nv {

// What a screen chooses when it creates an engine. Everything else about the
// engine is the player layer's fixed configuration.
struct EngineConfig {
    enum class VideoOutput {
        // Frames go to a VideoItem through the OpenGL render API; opening an
        // item waits until that item's render context exists.
        Render,
        // Frames are decoded and dropped (tests, benchmarks, audio checks).
        Null,
    };

    static constexpr qint64 kDefaultDemuxerBytes = 32LL * 1024 * 1024;
    // The live channels screen zaps a lot and keeps one engine for the
    // preview and the full-window player, so it gets a bigger buffer.
    static constexpr qint64 kLiveDemuxerBytes = 64LL * 1024 * 1024;
    // Its back buffer: the live screen never seeks back further than a few
    // seconds (10 s steps), which this holds up to about 13 Mbit/s; a back
    // buffer as large as the forward one only grows the memory by 112 MiB.
    static constexpr qint64 kLiveBackBytes = 16LL * 1024 * 1024;

    qint64 demuxerBytes = kDefaultDemuxerBytes;
    VideoOutput videoOutput = VideoOutput::Render;
    // false: audio is decoded and dropped (ao=null), as by headless checks.
    bool audioOutput = true;
    // What the demuxer keeps behind the playing position. -1: demuxerBytes,
    // and the back buffer may also use what the forward buffer leaves
    // unused (libmpv's default); set, it is a hard limit of its own.
    qint64 demuxerBackBytes = -1;

    static EngineConfig liveScreen()
    {
        EngineConfig c;
        c.demuxerBytes = kLiveDemuxerBytes;
        c.demuxerBackBytes = kLiveBackBytes;
        return c;
    }
    static EngineConfig headless()
    {
        EngineConfig c;
        c.videoOutput = VideoOutput::Null;
        return c;
    }
};

}  // namespace nv
