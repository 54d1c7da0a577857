#pragma once
#include "models/category_model.h"
#include "models/channel_model.h"
#include "models/content_model.h"

namespace nv {

// The six lists of one catalogue, in the order the catalogue is loaded.
struct CatalogueLists {
    CategoryList movieCategories;
    CategoryList seriesCategories;
    CategoryList channelCategories;
    ContentList movies;
    ContentList series;
    ChannelList channels;
};

}  // namespace nv
