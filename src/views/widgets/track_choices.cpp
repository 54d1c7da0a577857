/*
 * Turns the engine's track list into the rows, selection and height of a track dialog, and
 * supplies the text of each row.
 */
#include "views/widgets/track_choices.h"
#include <algorithm>

namespace nv {

TrackChoices TrackChoices::build(const TrackList& tracks, const QString& selectedId)
{
    TrackChoices result;
    // all_of is also true for an empty list, so that returns the empty result too.
    const bool onlyPseudo = std::all_of(tracks.cbegin(), tracks.cend(), [](const TrackInfo& t) { return t.isPseudo(); });
    if (onlyPseudo)
        return result;
    for (const TrackInfo& t : tracks) {
        // A real track with neither language nor title is dropped, so indexes in choices can
        // differ from those in tracks.
        if (t.isPseudo() || !t.language.isEmpty() || !t.title.isEmpty())
            result.choices.append(t);
    }
    for (int i = 0; i < result.choices.size(); ++i) {
        if (result.choices[i].id == selectedId) {
            result.selectedIndex = i;
            break;
        }
    }
    // Four choices give 450; seven reach 600, where the height stops growing.
    result.dialogHeight = std::min(50 * int(result.choices.size()) + 250, 600);
    return result;
}

QString TrackChoices::label(const TrackInfo& track, const QString& offText, const QString& autoText,
                            const QString& unknownText)
{
    QString text;
    if (track.id == QLatin1String("no"))
        text = offText;
    else if (track.id == QLatin1String("auto"))
        text = autoText;
    else if (!track.title.isEmpty())
        text = track.title;
    else if (!track.language.isEmpty())
        text = track.language;
    else
        text = unknownText;
    return text.toUpper();
}

}  // namespace nv
