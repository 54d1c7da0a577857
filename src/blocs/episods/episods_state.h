#pragma once
#include "models/episod_model.h"
#include "models/season_model.h"
#include <QMetaType>
#include <QString>
#include <optional>

namespace nv {

enum class EpisodsProcessStatus {
    INIT,
    LOADING,
    LOADED,
    FAILED,
    SEARCH,
    SELECT_SEASON,
    SELECTED_SEASON,
    SELECT_EPISOD,
    SELECTED_EPISOD,
    LIKE,
    LIKED,
    WATCH,
    WATCHED,
};

struct EpisodsChanges {
    std::optional<SeasonList> seasons;
    std::optional<EpisodList> episods;
    std::optional<QString> searchTitle;
    std::optional<int> selectedSeasonIndex;
    std::optional<int> selectedEpisodIndex;
};

// The seasons and episodes of the series the user has open. Immutable; the
// episode records are shared with earlier states and their liked, watched
// and progress flags change in place.
struct EpisodsState {
    EpisodsProcessStatus status = EpisodsProcessStatus::INIT;
    SeasonList seasons;    // display order
    EpisodList episods;    // every season's episodes, season after season
    QString searchTitle;
    int selectedSeasonIndex = 0;
    int selectedEpisodIndex = -1;  // within the selected season; -1 for none

    EpisodsState copyWith(EpisodsProcessStatus newStatus, EpisodsChanges changes = {}) const;

    // Status, both lists (by record) and the search text; not the indices.
    friend bool operator==(const EpisodsState& a, const EpisodsState& b)
    {
        return a.status == b.status && a.searchTitle == b.searchTitle && a.seasons == b.seasons
               && a.episods == b.episods;
    }
};

}  // namespace nv

Q_DECLARE_METATYPE(nv::EpisodsState)
