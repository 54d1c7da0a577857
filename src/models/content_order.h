#pragma once
#include "models/content_model.h"
#include <QStringList>

namespace nv {

// The orders a movie or series list can be shown in. The value is the entry's
// position in the sort button's menu and the index stored for the browser.
enum class ContentOrder {
    Added = 0,            // `added` as a whole number, newest first
    Number = 1,           // the order of the source
    Rating = 2,           // `rating` as a real number, highest first
    TitleAscending = 3,   // title ignoring case, A to Z
    TitleDescending = 4,  // title ignoring case, Z to A
};

inline constexpr int kContentOrderCount = 5;

// An index from the menu or from storage; anything outside 0..4 is Added,
// the order a list starts in.
ContentOrder contentOrderFromIndex(int index);

// Sorts in place. Values that cannot be read (an `added` that is not a whole
// number, an empty or non-numeric rating) count as 0. The sort is stable, so
// equal keys keep the order of the source.
void sortContents(ContentList& items, ContentOrder order);

}  // namespace nv
