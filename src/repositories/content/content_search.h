#pragma once
#include "models/channel_model.h"
#include "models/content_model.h"
#include "models/content_order.h"
#include "repositories/content/title_filter.h"
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace nv {

// The search over the whole catalogue: the live channels, movies and series
// whose name contains a typed text, ignoring case in every script. Channels
// keep the catalogue's order; movies and series follow the chosen order.
//
// Built for a keystroke at a time over hundreds of thousands of records:
// names are case-folded once per catalogue (TitleFilter, which also narrows
// the previous result as the text grows), each sort order is computed once
// per catalogue as a permutation, and results are row numbers into the
// catalogue lists rather than copies of the records. An empty text matches
// everything. Not thread-safe; one instance per screen or command.
class ContentSearch {
public:
    using Rows = std::vector<uint32_t>;

    struct Results {
        Rows channels;  // rows of the channel list, catalogue order
        Rows movies;    // rows of the movie list, in the chosen order
        Rows series;    // rows of the series list, in the chosen order
    };

    // Indexes a catalogue. Giving the same lists again (same records in the
    // same order) keeps the index.
    void setCatalogue(const ChannelList& channels, const ContentList& movies, const ContentList& series);
    const ChannelList& channels() const { return m_channels; }
    const ContentList& movies() const { return m_movies; }
    const ContentList& series() const { return m_series; }

    // The three result rows for `text`. Without channels, the channel row
    // stays empty (a search for movies and series only).
    Results search(QStringView text, ContentOrder order, bool withChannels = true);

private:
    struct Kind {
        TitleFilter filter;
        std::array<std::optional<Rows>, kContentOrderCount> orders;  // lazily sorted permutations
    };
    Rows ordered(Kind& kind, const ContentList& list, const TitleFilter::Indices& matched, ContentOrder order);
    static void index(TitleFilter& filter, const ContentList& list);

    ChannelList m_channels;
    ContentList m_movies;
    ContentList m_series;
    TitleFilter m_channelFilter;
    Kind m_movieKind;
    Kind m_seriesKind;
};

}  // namespace nv
