/*
 * Answers a typed text with row numbers into the lists last given to setCatalogue, which must run
 * before a search can find anything. A search first narrows each list through its title filter,
 * then ordered() arranges the matching movies and series using a permutation that is sorted on
 * first use and kept until that list changes.
 */
#include "repositories/content/content_search.h"
#include <QHash>

namespace nv {

void ContentSearch::index(TitleFilter& filter, const ContentList& list)
{
    filter.clear();
    filter.reserve(list.size());
    for (const ContentPtr& c : list)
        filter.append(c->title().u8());
    filter.finish();
}

void ContentSearch::setCatalogue(const ChannelList& channels, const ContentList& movies, const ContentList& series)
{
    if (channels != m_channels) {
        m_channels = channels;
        m_channelFilter.clear();
        m_channelFilter.reserve(channels.size());
        for (const ChannelPtr& c : channels)
            m_channelFilter.append(c->name().u8());
        m_channelFilter.finish();
    }
    if (movies != m_movies) {
        m_movies = movies;
        index(m_movieKind.filter, movies);
        // The permutations hold row numbers of the old list; kept, they would point at wrong
        // records or past the end of the new one.
        m_movieKind.orders = {};
    }
    if (series != m_series) {
        m_series = series;
        index(m_seriesKind.filter, series);
        m_seriesKind.orders = {};
    }
}

ContentSearch::Rows ContentSearch::ordered(Kind& kind, const ContentList& list, const TitleFilter::Indices& matched,
                                           ContentOrder order)
{
    if (order == ContentOrder::Number)
        return Rows(matched.begin(), matched.end());
    std::optional<Rows>& permutation = kind.orders[size_t(order)];
    if (!permutation) {
        // The shared sort rule, once per catalogue and order.
        ContentList sorted = list;
        sortContents(sorted, order);
        // Sorting moves the record pointers and loses their positions, so each record's address is
        // mapped back to its catalogue row.
        QHash<const ContentModel*, uint32_t> rowOf;
        rowOf.reserve(list.size());
        for (qsizetype i = 0; i < list.size(); ++i)
            rowOf.insert(list[i].get(), uint32_t(i));
        Rows rows;
        rows.reserve(size_t(sorted.size()));
        for (const ContentPtr& c : sorted)
            rows.push_back(rowOf.value(c.get()));
        permutation = std::move(rows);
    }
    if (matched.size() == permutation->size())
        return *permutation;  // everything matches
    // Marks the matches, then walks the permutation, so no sort is needed per keystroke. With
    // permutation {2, 0, 1} and matches {0, 2}, hit is {1, 0, 1} and the result is {2, 0}.
    std::vector<char> hit(permutation->size(), 0);
    for (uint32_t i : matched)
        hit[i] = 1;
    Rows out;
    out.reserve(matched.size());
    for (uint32_t i : *permutation) {
        if (hit[i])
            out.push_back(i);
    }
    return out;
}

ContentSearch::Results ContentSearch::search(QStringView text, ContentOrder order, bool withChannels)
{
    Results r;
    if (withChannels) {
        const TitleFilter::Indices& c = m_channelFilter.filter(text);
        r.channels.assign(c.begin(), c.end());
    }
    r.movies = ordered(m_movieKind, m_movies, m_movieKind.filter.filter(text), order);
    r.series = ordered(m_seriesKind, m_series, m_seriesKind.filter.filter(text), order);
    return r;
}

}  // namespace nv
