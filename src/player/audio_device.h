#pragma once

namespace nv {

// True when the machine can play sound: an ALSA playback device, or a running
// PulseAudio or PipeWire server. Without one the engine uses the null audio
// output, or every looped or reopened item would fail with an audio error.
bool hasAudioOutput();

}  // namespace nv
