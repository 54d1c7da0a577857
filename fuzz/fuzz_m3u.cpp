// M3U playlists of any shape into the six catalogue lists.
#include "repositories/content/m3u_parser.h"
#include <cstddef>
#include <cstdint>

using namespace nv;

namespace {

// A few personal-list entries so that the lookups run too.
const PersonalLists& lists()
{
    // Built once on the first call and shared by all later inputs, so each run costs the parse and
    // not this setup. The entries mix a resume text with a numeric tail ("1-0.5") and one without
    // ("2-x").
    static const PersonalLists l = [] {
        PersonalLists p;
        const QStringList ids{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("3")};
        p.favoriteChannels = IdSet(ids);
        p.favoriteMovies = IdSet(ids);
        p.watchedSeries = IdSet({QStringLiteral("Show")});
        p.favoriteEpisods = IdSet({QStringLiteral("Show-2")});
        p.continueMovies = ResumeMap({QStringLiteral("1-0.5"), QStringLiteral("2-x")});
        return p;
    }();
    return l;
}

// Reads the id of each record, so that a view into freed or foreign memory shows up under a
// sanitizer. Records are dereferenced unchecked: a null entry in a list crashes the run.
template <class List>
size_t touch(const List& list)
{
    size_t n = 0;
    for (const auto& r : list)
        n += r->id().view().size();
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const CatalogueLists l = parseM3uText(text, lists());
    size_t n = touch(l.movieCategories) + touch(l.seriesCategories) + touch(l.channelCategories) + touch(l.movies)
               + touch(l.series) + touch(l.channels);
    // Episodes and seasons hang below their series, where touch() does not reach.
    for (const ContentPtr& s : l.series) {
        for (const EpisodPtr& e : s->episods())
            n += e->seriesId().view().size() + e->m3uUrl().view().size() + e->title().toString().size();
        for (const SeasonPtr& season : s->seasons())
            n += season->seasonNumber().view().size();
    }
    for (const ChannelPtr& c : l.channels)
        n += c->name().toString().size() + c->m3uUrl().view().size();
    // The volatile store keeps the compiler from dropping the reads above.
    volatile size_t sink = n;
    (void)sink;
    return 0;
}
