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

    // What stays buffered behind the playing position. A live stream fills
    // it at its own bitrate for as long as it plays, so a live engine keeps
    // only a little: there is nothing to seek back to on a live channel, and
    // the memory of a long evening on one channel stays flat.
    static constexpr qint64 kLiveBackBytes = 8LL * 1024 * 1024;

    qint64 demuxerBytes = kDefaultDemuxerBytes;
    VideoOutput videoOutput = VideoOutput::Render;
    // false: audio is decoded and dropped (ao=null), as by headless checks.
    bool audioOutput = true;
    qint64 demuxerBackBytes = kDefaultDemuxerBytes;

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
