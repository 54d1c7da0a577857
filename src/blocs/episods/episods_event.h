#pragma once
#include "models/content_model.h"
#include "repositories/content/provider_details.h"
#include <QString>

namespace nv {

// The events EpisodsBloc handles; each public method of the bloc sends one.

struct LoadEpisods {
    ContentPtr content;       // the series
    ProviderDetails details;  // the provider's series details, possibly empty
};
struct SearchEpisodsTitle {
    QString title;
};
struct ClearEpisods {};
struct LikedEpisod {
    QString id;  // series id "-" episode id
    bool liked = false;
};
struct WatchedEpisod {
    QString id;  // series id "-" episode id
};
struct AddToContinueEpisods {
    QString id;  // series id ":" episode id
    double progress = 0.0;
};
struct SelectEpisod {
    bool isSeason = false;
    int index = -1;
};

}  // namespace nv
