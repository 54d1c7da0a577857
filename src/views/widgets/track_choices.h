#pragma once
#include "player/track_info.h"
#include <QString>

namespace nv {

// The choices of the audio-track and subtitle-track dialogs, built from the
// engine's track list.
struct TrackChoices {
    TrackList choices;       // "no", "auto" and every track with a language or title, in engine order
    int selectedIndex = -1;  // the engine's current track in `choices`, -1 when absent
    int dialogHeight = 0;    // 50 per choice + 250, at most 600

    // Nothing to offer: the list is empty or holds only "no" and "auto";
    // the player shows a notice instead of the dialog.
    bool isEmpty() const { return choices.isEmpty(); }

    static TrackChoices build(const TrackList& tracks, const QString& selectedId);
    // A choice's label, in capitals: the pseudo tracks by the caller's
    // texts, else the title, else the language, else the "unknown" text.
    static QString label(const TrackInfo& track, const QString& offText, const QString& autoText,
                         const QString& unknownText);
};

}  // namespace nv
