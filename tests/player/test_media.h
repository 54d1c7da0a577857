#pragma once
#include <QString>

namespace nv::test {

enum class Media {
    Clip,       // 3 s, 160x120 test picture + 440 Hz tone, MPEG-TS
    Tracks,     // 3 s MKV: two audio tracks (eng "English", deu "Deutsch"), one SRT track (eng)
    Subtitles,  // the same cues as a separate SRT file
    Long,       // 40 s, 160x120 at 10 fps + tone, MPEG-TS
};

// Path of the media file, generated with ffmpeg on first use; empty when it
// could not be made.
QString mediaPath(Media media);

// The subtitle cues of Tracks and Subtitles.
inline constexpr const char* kFirstCue = "Hello one";
inline constexpr const char* kSecondCue = "Second line";

}  // namespace nv::test
