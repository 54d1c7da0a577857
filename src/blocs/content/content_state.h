#pragma once
#include "models/category_model.h"
#include "models/channel_model.h"
#include "models/content_model.h"
#include "models/program_model.h"
#include "repositories/content/catalogue_lists.h"
#include <QMetaType>
#include <QString>
#include <optional>

namespace nv {

enum class ContentProcessStatus {
    INIT,
    LOADING,
    LOADED,
    FAILED,
    SEARCH,
    SEARCHED,
    LIKE,
    LIKED,
    WATCH,
    WATCHED,
    CLEAR,
    CLEARED,
    SELECTED_CATEGORY,
    SELECTED_CONTENT,
    UPDATE_PROGRAMS,
    UPDATED_PROGRAMS,
    SELECT_PROGRAM,
    SELECTED_PROGRAM,
};

// The fields a copyWith changes; every field left empty keeps its value.
struct ContentChanges {
    std::optional<CategoryList> movieCategories;
    std::optional<CategoryList> seriesCategories;
    std::optional<CategoryList> channelCategories;
    std::optional<ContentList> movies;
    std::optional<ContentList> series;
    std::optional<ChannelList> channels;
    std::optional<QString> secondSearchTitle;
    std::optional<int> selectedChannelCategoryIndex;
    std::optional<int> selectedChannelIndex;
    std::optional<ProgramList> programs;
    std::optional<int> selectedProgramIndex;
    std::optional<CatalogueFailures> failures;
};

// The catalogue of the active playlist as the screens see it. Immutable: a
// change makes a new state with copyWith.
//
// The lists are implicitly shared QLists of shared records, so copying a state
// of 140,000 records copies six pointers. The records inside are shared with
// every earlier state: their liked, watched and progress flags are changed in
// place, and a new state is published to tell the screens.
struct ContentState {
    ContentProcessStatus status = ContentProcessStatus::INIT;
    CategoryList movieCategories;
    CategoryList seriesCategories;
    CategoryList channelCategories;
    ContentList movies;
    ContentList series;
    ChannelList channels;
    QString secondSearchTitle;
    int selectedChannelCategoryIndex = -1;
    int selectedChannelIndex = -1;
    std::optional<ProgramList> programs;  // absent until the first guide arrives
    int selectedProgramIndex = -1;
    // Which lists of the last load failed (shown empty, but not empty: every
    // screen that shows a list says so and offers Reload), and whether lists
    // came from the cache because the network could not be reached.
    CatalogueFailures failures;

    ContentState copyWith(ContentProcessStatus newStatus, ContentChanges changes = {}) const;

    // Equal when the status, the six lists (element by element, that is by
    // record), the failures and the two channel indices are; the search text, the
    // programmes and the programme index take no part.
    friend bool operator==(const ContentState& a, const ContentState& b);
};

}  // namespace nv

Q_DECLARE_METATYPE(nv::ContentState)
