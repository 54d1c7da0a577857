#pragma once
#include "repositories/content/catalogue_lists.h"
#include "repositories/content/personal_lists.h"
#include <QByteArray>

namespace nv {

// Reads an M3U playlist into the six catalogue lists. Entries are cut at
// "#EXTINF:", numbered from 0 (the number is the channel, movie and episode
// id), classified by their stream address and grouped into series and seasons
// by name. A malformed entry is skipped on its own; the rest survive.
// The records keep `text` alive and point into it, so no entry text is copied.
// Pure and thread-safe (run it on a worker for large playlists).
CatalogueLists parseM3uText(const QByteArray& text, const PersonalLists& lists = {});

}  // namespace nv
