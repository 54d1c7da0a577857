#pragma once
#include "models/category_model.h"
#include "models/channel_model.h"
#include "models/content_model.h"
#include <QStringList>
#include <optional>

namespace nv {

// Why a catalogue list could not be had. A failed list is shown empty, but it
// is not an empty list: the screens say so and offer to load it again.
enum class ListFailure : quint8 {
    None,
    Unreachable,   // no connection, or no byte came for the time-out
    ServerError,   // the server answered with an error status
    TooLarge,      // the download passed the size limit and was stopped
    NotPlaylist,   // the address does not give a playlist (a video stream, a binary file)
    Unreadable,    // an answer that is not the list it should be
};

// The failure of each of the six lists of one load, and whether lists were
// served from the cache because the network could not be reached.
struct CatalogueFailures {
    ListFailure movieCategories = ListFailure::None;
    ListFailure seriesCategories = ListFailure::None;
    ListFailure channelCategories = ListFailure::None;
    ListFailure movies = ListFailure::None;
    ListFailure series = ListFailure::None;
    ListFailure channels = ListFailure::None;
    bool servedFromCache = false;

    void setAll(ListFailure f) { movieCategories = seriesCategories = channelCategories = movies = series = channels = f; }
    bool any() const { return first() != ListFailure::None; }
    // The first failure in load order, None when every list came.
    ListFailure first() const
    {
        for (ListFailure f : {movieCategories, seriesCategories, channelCategories, movies, series, channels})
            if (f != ListFailure::None)
                return f;
        return ListFailure::None;
    }
    friend bool operator==(const CatalogueFailures&, const CatalogueFailures&) = default;
};

// Stable lower-case names, for logs and the command-line tool.
const char* listFailureName(ListFailure failure);
// One English sentence, for logs and the command-line tool (screens use
// their translated texts).
const char* listFailureText(ListFailure failure);

// The six lists of one catalogue, in the order the catalogue is loaded.
struct CatalogueLists {
    CategoryList movieCategories;
    CategoryList seriesCategories;
    CategoryList channelCategories;
    ContentList movies;
    ContentList series;
    ChannelList channels;
    CatalogueFailures failures;
    // From an M3U playlist's "#EXTM3U" line: the guide addresses it names
    // (x-tvg-url, url-tvg and tvg-url, each possibly a list), in order and
    // without repeats, and its tvg-shift in hours, the default for channels
    // that name none. Provider accounts leave both empty.
    QStringList guideSources;
    std::optional<double> guideShiftHours;
};

}  // namespace nv
