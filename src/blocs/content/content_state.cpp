/*
 * Builds and compares snapshots of the catalogue. A new snapshot starts as a copy of the current
 * one and takes over just the fields set in the change set, and the comparison decides whether two
 * snapshots count as the same.
 */
#include "blocs/content/content_state.h"

namespace nv {

// The change set is taken by value so that its lists can be moved out. A field that is set but
// holds an empty list still replaces the old one, which is how a list is cleared.
ContentState ContentState::copyWith(ContentProcessStatus newStatus, ContentChanges c) const
{
    ContentState next = *this;
    next.status = newStatus;
    if (c.movieCategories)
        next.movieCategories = std::move(*c.movieCategories);
    if (c.seriesCategories)
        next.seriesCategories = std::move(*c.seriesCategories);
    if (c.channelCategories)
        next.channelCategories = std::move(*c.channelCategories);
    if (c.movies)
        next.movies = std::move(*c.movies);
    if (c.series)
        next.series = std::move(*c.series);
    if (c.channels)
        next.channels = std::move(*c.channels);
    if (c.secondSearchTitle)
        next.secondSearchTitle = std::move(*c.secondSearchTitle);
    if (c.selectedChannelCategoryIndex)
        next.selectedChannelCategoryIndex = *c.selectedChannelCategoryIndex;
    if (c.selectedChannelIndex)
        next.selectedChannelIndex = *c.selectedChannelIndex;
    // Programmes can be replaced, even by an empty list, but not made absent again this way.
    if (c.programs)
        next.programs = std::move(*c.programs);
    if (c.selectedProgramIndex)
        next.selectedProgramIndex = *c.selectedProgramIndex;
    if (c.failures)
        next.failures = *c.failures;
    return next;
}

bool operator==(const ContentState& a, const ContentState& b)
{
    // QList compares shared data first, so a list carried over from the
    // previous state costs nothing; otherwise records compare by identity.
    return a.status == b.status && a.selectedChannelCategoryIndex == b.selectedChannelCategoryIndex
           && a.selectedChannelIndex == b.selectedChannelIndex && a.movieCategories == b.movieCategories
           && a.seriesCategories == b.seriesCategories && a.channelCategories == b.channelCategories
           && a.movies == b.movies && a.series == b.series && a.channels == b.channels
           && a.failures == b.failures;
}

}  // namespace nv
