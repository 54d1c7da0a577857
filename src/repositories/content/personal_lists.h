#pragma once
#include "shared/utils/enums.h"
#include <QStringList>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace nv {

class StorageRepository;

// A set of ids from one personal list, searched by UTF-8 view so that a
// catalogue of 200,000 records needs no QString per lookup.
class IdSet {
public:
    IdSet() = default;
    explicit IdSet(const QStringList& ids);
    bool contains(std::string_view id) const;
    bool isEmpty() const { return m_ids.empty(); }

private:
    std::vector<std::string> m_ids;  // sorted
};

// Resume entries "id-fraction": the first entry of an id counts; the fraction
// is the part after the entry's last "-".
class ResumeMap {
public:
    ResumeMap() = default;
    explicit ResumeMap(const QStringList& entries);
    double fractionOf(std::string_view id) const;

private:
    std::unordered_map<std::string, double> m_fractions;
};

// Snapshot of the personal lists the catalogue builders merge into the
// records. Read on the UI thread, then handed to a worker by value.
struct PersonalLists {
    IdSet favoriteMovies, favoriteSeries, favoriteEpisods, favoriteChannels;
    IdSet watchedMovies, watchedSeries, watchedEpisods, watchedChannels;
    ResumeMap continueMovies;

    static PersonalLists read(const StorageRepository& storage);
    const IdSet& favorites(ContentsType type) const;
    const IdSet& watched(ContentsType type) const;
};

}  // namespace nv
