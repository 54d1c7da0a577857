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
    std::sort(m_ids.begin(), m_ids.end());
}

bool IdSet::contains(std::string_view id) const
{
    if (m_ids.empty())
        return false;
    auto it = std::lower_bound(m_ids.begin(), m_ids.end(), id, [](const std::string& a, std::string_view b) { return a < b; });
    return it != m_ids.end() && *it == id;
}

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

PersonalLists PersonalLists::read(const StorageRepository& storage)
{
    PersonalLists p;
    p.favoriteMovies = IdSet(storage.getFavoriteContents(ContentsType::movie));
    p.favoriteSeries = IdSet(storage.getFavoriteContents(ContentsType::series));
    p.favoriteEpisods = IdSet(storage.getFavoriteContents(ContentsType::episod));
    p.favoriteChannels = IdSet(storage.getFavoriteContents(ContentsType::channel));
    p.watchedMovies = IdSet(storage.getWatchedContents(ContentsType::movie));
    p.watchedSeries = IdSet(storage.getWatchedContents(ContentsType::series));
    p.watchedEpisods = IdSet(storage.getWatchedContents(ContentsType::episod));
    p.watchedChannels = IdSet(storage.getWatchedContents(ContentsType::channel));
    const QString resume = storage.getStringData(QStringLiteral("continue-watch-movies"));
    if (!resume.isEmpty())
        p.continueMovies = ResumeMap(resume.split(QLatin1Char(',')));
    return p;
}

const IdSet& PersonalLists::favorites(ContentsType type) const
{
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
