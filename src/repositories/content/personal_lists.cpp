/*
 * Turns the comma-joined texts in the data store into lookup structures that answer by id.
 * PersonalLists::read splits each stored text and builds a sorted IdSet for favourites and watched
 * items, or a ResumeMap for movie progress. The result is a snapshot: later changes to the store
 * show only after another read.
 */
#include "repositories/content/personal_lists.h"
#include "repositories/storage/storage_repository.h"
#include <algorithm>
#include <charconv>

namespace nv {

IdSet::IdSet(const QStringList& ids)
{
    m_ids.reserve(size_t(ids.size()));
    for (const QString& id : ids)
        if (!id.isEmpty())  // an empty element never equals an id
            m_ids.push_back(id.toStdString());
    // contains() searches by halves and relies on this order. Duplicate ids may stay, since they
    // do not change the answer.
    std::sort(m_ids.begin(), m_ids.end());
}

bool IdSet::contains(std::string_view id) const
{
    if (m_ids.empty())
        return false;
    auto it = std::lower_bound(m_ids.begin(), m_ids.end(), id, [](const std::string& a, std::string_view b) { return a < b; });
    // lower_bound gives the first id not less than the one sought, which may be a greater one:
    // among "10" and "30", a search for "20" lands on "30". Hence the equality test.
    return it != m_ids.end() && *it == id;
}

// The id is the text before the first dash and the fraction the text after the last: "42-7-0.35"
// gives id "42" and 0.35, and the middle is ignored. With a single dash, as in "42-0.5", both
// searches find the same one. An entry without a dash is skipped.
ResumeMap::ResumeMap(const QStringList& entries)
{
    for (const QString& e : entries) {
        const std::string entry = e.toStdString();
        const size_t first = entry.find('-');
        if (first == std::string::npos)
            continue;
        const size_t last = entry.rfind('-');
        double fraction = 0.0;
        const char* b = entry.data() + last + 1;
        // An unreadable fraction counts as no progress rather than failing the list.
        if (std::from_chars(b, entry.data() + entry.size(), fraction).ec != std::errc())
            fraction = 0.0;
        // try_emplace keeps the existing value, so the first entry of a repeated id wins.
        m_fractions.try_emplace(entry.substr(0, first), fraction);
    }
}

double ResumeMap::fractionOf(std::string_view id) const
{
    if (m_fractions.empty())
        return 0.0;
    auto it = m_fractions.find(std::string(id));
    return it == m_fractions.end() ? 0.0 : it->second;
}

namespace {

// A personal list as stored: ids joined by commas; empty elements are ignored.
QStringList storedList(const StorageRepository& storage, const char* key)
{
    return storage.getStringData(QLatin1String(key)).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

}  // namespace

PersonalLists PersonalLists::read(const StorageRepository& storage)
{
    PersonalLists p;
    p.favoriteMovies = IdSet(storedList(storage, "favorite-movies"));
    p.favoriteSeries = IdSet(storedList(storage, "favorite-series"));
    p.favoriteEpisods = IdSet(storedList(storage, "favorite-episods"));
    p.favoriteChannels = IdSet(storedList(storage, "favorite-channels"));
    p.watchedMovies = IdSet(storedList(storage, "watched-movies"));
    p.watchedSeries = IdSet(storedList(storage, "watched-series"));
    p.watchedEpisods = IdSet(storedList(storage, "watched-episods"));
    p.watchedChannels = IdSet(storedList(storage, "watched-channels"));
    p.continueMovies = ResumeMap(storedList(storage, "continue-watch-movies"));
    return p;
}

const IdSet& PersonalLists::favorites(ContentsType type) const
{
    // Returned by reference, so the empty set must outlive the call. The other references stay
    // valid only as long as this PersonalLists does.
    static const IdSet none;
    switch (type) {
    case ContentsType::movie: return favoriteMovies;
    case ContentsType::series: return favoriteSeries;
    case ContentsType::episod: return favoriteEpisods;
    case ContentsType::channel: return favoriteChannels;
    default: return none;
    }
}

const IdSet& PersonalLists::watched(ContentsType type) const
{
    static const IdSet none;
    switch (type) {
    case ContentsType::movie: return watchedMovies;
    case ContentsType::series: return watchedSeries;
    case ContentsType::episod: return watchedEpisods;
    case ContentsType::channel: return watchedChannels;
    default: return none;
    }
}

}  // namespace nv
