/*
 * Generates an invented catalogue of channels, movies and series and renders its lists as JSON.
 * Items are not stored: channel(), movie() and series() recompute them from the index, the seed
 * and the category tables, so the same id gives the same item in a list and in a lookup. The find
 * methods turn an id back into an index and check its range. listJson() builds each list once with
 * a placeholder for the server address, then caches a filled copy per address. setMarkupNames()
 * must therefore run before the first listJson() call, as finished templates are not rebuilt.
 */
#include "catalogue.h"
#include "json_writer.h"
#include <algorithm>
#include <cmath>

namespace nvs {

namespace {

// Spreads neighbouring inputs into unrelated 64-bit values; the unsigned arithmetic is meant to
// wrap. Callers cut several properties out of one result by shifting it, so changing a constant
// here changes the whole catalogue.
uint64_t splitmix(uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Takes the table length from its type, so the index is always in range. Adding or reordering
// entries changes the names generated from that table.
template <size_t N>
const char* pick(const char* const (&list)[N], uint64_t h)
{
    return list[h % N];
}

const char* const kBrands[] = {"Nuvarro", "Aurora", "Orbit", "Zenith", "Harbor", "Café", "Nordlicht", "Sakura",
    "Вектор", "Meridian", "Solstice", "Kestrel", "Lumen", "Atlas"};
// Repeated entries act as weights: "HD" and the empty suffix each take two of the eight places.
const char* const kSuffixes[] = {"HD", "FHD", "SD", "", "+1", "4K", "HD", ""};
const char* const kAdjectives[] = {"Silent", "Midnight", "Golden", "Broken", "Hidden", "Last", "Crimson", "Frozen",
    "Electric", "Forgotten", "Wild", "Distant", "Paper", "Iron", "Velvet", "Bright"};
const char* const kNouns[] = {"Harbor", "Garden", "Empire", "River", "Signal", "Orchard", "Frontier", "Lighthouse",
    "Promise", "Kingdom", "Station", "Horizon", "Mirror", "Voyage", "Summer", "Island"};
const char* const kOddTitles[] = {"Amélie à Paris", "Ночной город", "東京の夜", "Smørrebrød & Sons", "Zoë's Übung",
    "El Niño", "Crème Brûlée"};
const char* const kPeople[] = {"Ada Moreau", "Jonas Whitfield", "Mira Okafor", "Tomás Ruiz", "Hana Sato",
    "Elif Demir", "Lars Berg", "Priya Nair", "Noah Clarke", "Ines Duarte"};
const char* const kCountries[] = {"United States", "France", "Germany", "Japan", "Spain", "Brazil", "India",
    "United Kingdom"};
const char* const kEpisodeNames[] = {"Pilot", "The Arrival", "Crossroads", "Night Shift", "Old Friends",
    "The Letter", "Thaw", "Breaking Point", "Homecoming", "Aftermath"};

// Ids are text because the lists send category_id as a string.
struct CategorySeed {
    const char* id;
    const char* name;
    const char* genre;
};

// Order matters: item 0 falls into the first category, and channel 0 is the news separator row.
// The constructor looks for "Adult" in these names, and channel() treats "Movies" specially. The
// ids of the three tables do not overlap, nor do they reach the extra ones, which start at 100,
// 1000 and 2000.
const CategorySeed kDemoLive[] = {{"1", "News", "News"}, {"2", "Sports", "Sports"}, {"3", "Kids", "Kids"},
    {"4", "Music", "Music"}, {"5", "Documentary", "Documentary"}, {"6", "Movies 24/7", "Movies"},
    {"7", "Adult XXX", "Late Night"}};
const CategorySeed kDemoVod[] = {{"10", "Action", "Action"}, {"11", "Comedy", "Comedy"}, {"12", "Drama", "Drama"},
    {"13", "Family", "Family, Animation"}, {"14", "Sci-Fi", "Science Fiction"},
    {"15", "Documentary", "Documentary"}, {"16", "Adult Cinema", "Romance"}};
const CategorySeed kDemoSeries[] = {{"20", "Drama Series", "Drama"}, {"21", "Comedy Series", "Comedy"},
    {"22", "Kids Series", "Animation"}, {"23", "Crime", "Crime, Mystery"}};

std::string twoDigits(int n)
{
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

// The rating is held in tenths: 85 gives "8.5" and 50 gives "5.0".
std::string ratingText(int rating10)
{
    return std::to_string(rating10 / 10) + "." + std::to_string(rating10 % 10);
}

// Panels send ratings as numbers in text, as "" and now and then as words;
// the demo's fourth movie carries such a word.
std::string movieRatingText(const Catalogue::Movie& m, size_t index, bool demo)
{
    if (demo && index == 3)
        return "N/A";
    // Zero stands for no rating and is sent as an empty text, not as "0.0".
    return m.rating10 ? ratingText(m.rating10) : std::string();
}

// Categories are drawn to keep the demo balanced: every category gets items.
size_t categoryOf(size_t i, size_t count, uint64_t h)
{
    // The first `count` items take one category each in order, and later ones are spread by hash.
    // With 7 categories, items 0 to 6 cover them all and item 7 gets h % 7.
    return (i < count) ? i : size_t(h % count);
}

// Adds the seeds first, then `extra` numbered copies that cycle through them. For the live list
// the first copy is id "100", "News 2", and the eighth is id "107", "News 9". Since copies keep
// the seed order, a category index modulo n leads back to its seed.
void fillCategories(std::vector<Catalogue::Category>& out, const CategorySeed* seeds, size_t n, size_t extra,
                    int idBase)
{
    for (size_t i = 0; i < n; ++i)
        out.push_back({seeds[i].id, seeds[i].name});
    for (size_t i = 0; i < extra; ++i)
        out.push_back({std::to_string(idBase + int(i)), std::string(seeds[i % n].name) + " " + std::to_string(i + 2)});
}

}  // namespace

// `a` names the purpose: 1 channels, 2 movies, 3 series, 4 episode titles, 5 extra series texts.
// Equal indexes therefore give unrelated values in each. The seed goes into the upper half, clear
// of these small numbers.
uint64_t Catalogue::hash(uint64_t a, uint64_t b) const
{
    return splitmix(splitmix(a ^ (uint64_t(m_seed) << 32)) ^ b);
}

// A size of zero or less selects the small fixed demo. Otherwise size counts channels and movies
// alike, with a quarter as many series but at least one.
Catalogue::Catalogue(int size, unsigned seed)
    : m_seed(seed)
    , m_demo(size <= 0)
{
    m_channels = m_demo ? 30 : size_t(size);
    m_movies = m_demo ? 40 : size_t(size);
    m_series = m_demo ? 12 : std::max<size_t>(1, size_t(size) / 4);
    // Ids share one number space: channels from 1, movies from m_span, episodes from 2 * m_span.
    // The span must exceed both counts to keep these ranges apart, so 10000 items move it to
    // 100000, while the demo stays at 10000.
    m_span = 10000;
    while (m_span <= int64_t(std::max(m_channels, m_movies)))
        m_span *= 10;
    // One extra category per list for each 2000 items, at most 200: a size of 10000 gives 5.
    const size_t extra = m_demo ? 0 : std::min<size_t>(200, size_t(size) / 2000);
    fillCategories(m_live, kDemoLive, std::size(kDemoLive), extra, 100);
    fillCategories(m_vod, kDemoVod, std::size(kDemoVod), extra, 1000);
    fillCategories(m_seriesCats, kDemoSeries, std::size(kDemoSeries), extra, 2000);
    // The demo list's last channel outside the adult category is off air, as
    // every real list has some: the player must say so instead of spinning.
    if (m_demo) {
        // Runs from the last channel down to index 1, leaving out the separator row at 0. It
        // repeats the hash and categoryOf call of channel(), and the two must stay the same or the
        // wrong category is tested.
        for (size_t i = m_channels; i-- > 1;) {
            if (m_live[categoryOf(i, m_live.size(), hash(1, i))].name.find("Adult") == std::string::npos) {
                m_offAir = i;
                break;
            }
        }
    }
}

void Catalogue::setMarkupNames(bool on)
{
    // Returning early when nothing changes keeps the prefix from being added twice.
    if (on == m_markup)
        return;
    m_markup = on;
    // Series categories get no prefix. The prefix is made with the placeholder instead of a real
    // address, which is not known until listJson() is called.
    for (auto* list : {&m_live, &m_vod})
        for (Category& c : *list)
            c.name = markupPrefix(kBasePlaceholder) + c.name;
}

// Expects i below m_channels; findChannel checks that for ids from outside.
Catalogue::Channel Catalogue::channel(size_t i) const
{
    const uint64_t h = hash(1, i);
    Channel c;
    c.streamId = int64_t(i) + 1;
    c.category = categoryOf(i, m_live.size(), h);
    const std::string& cat = m_live[c.category].name;
    if (i == 0) {
        c.name = "===== NEWS =====";  // panels use such rows as separators
    } else {
        // The markup prefix was put on the category name by setMarkupNames, so it is cut off here
        // and added once to the finished channel name below.
        std::string topic = m_markup ? cat.substr(markupPrefix(kBasePlaceholder).size()) : cat;
        // Only numbered extra categories are shortened to their first word: "News 2" becomes
        // "News", while the seed "Movies 24/7" stays whole. "Movies" on its own, and so "Cinema",
        // thus comes from the extra copies.
        if (const auto sp = topic.find(' '); sp != std::string::npos && c.category >= std::size(kDemoLive))
            topic = topic.substr(0, sp);
        if (topic == "Movies")
            topic = "Cinema";
        c.name = std::string(pick(kBrands, h >> 8)) + " " + topic;
        const std::string suffix = pick(kSuffixes, h >> 16);
        if (!suffix.empty())
            c.name += " " + suffix;
        // Brand, topic and suffix repeat quickly, so from index 10 on the index sets the names
        // apart.
        if (i >= 10)
            c.name += " " + std::to_string(i);
    }
    // About a third of the channels have an archive of 1 to 7 days. Index 1 always has one,
    // whatever the seed.
    c.archive = (h >> 24) % 3 == 0 || i == 1;
    c.archiveDays = c.archive ? int(1 + (h >> 28) % 7) : 0;
    c.epgId = "ch" + std::to_string(c.streamId) + ".nuvarro";
    // Per ten channels, index 7 is sent without an icon and index 9 with an address under
    // /images/missing/; the others get a logo.
    c.iconKind = (i % 10 == 7) ? 1 : (i % 10 == 9 ? 2 : 0);
    // Falls within the 365 days before a fixed moment, not before the current time, so results do
    // not depend on the day they are made.
    c.added = 1700000000 - int64_t((h >> 32) % 31536000);
    c.offAir = m_offAir && i == *m_offAir;
    // The separator row keeps its plain name.
    if (m_markup && i != 0)
        c.name = markupPrefix(kBasePlaceholder) + c.name;
    return c;
}

Catalogue::Movie Catalogue::movie(size_t i) const
{
    const uint64_t h = hash(2, i);
    Movie m;
    // Starts at m_span, so the first demo movie has id 10000; findMovie subtracts the same value.
    m.streamId = m_span + int64_t(i);
    m.category = categoryOf(i, m_vod.size(), h);
    // Gives 1975 to 2024.
    m.year = 1975 + int((h >> 8) % 50);
    // About one title in nine comes from the list with accents and other scripts.
    if ((h >> 12) % 9 == 0)
        m.name = pick(kOddTitles, h >> 16);
    else
        m.name = std::string((h >> 20) % 2 ? "The " : "") + pick(kAdjectives, h >> 24) + " " + pick(kNouns, h >> 28);
    // The first 16 demo movies keep plain titles; the rest get their position, such as "Silent
    // Harbor 17 (1999)", so that repeated word pairs still differ.
    if (!m_demo || i >= 16)
        m.name += " " + std::to_string(i + 1);
    m.name += " (" + std::to_string(m.year) + ")";
    m.extension = (h >> 32) % 5 == 0 ? "mp4" : "mkv";
    // One in seven has no rating, stored as 0; the others range from 40 to 94, that is 4.0 to 9.4.
    m.rating10 = (h >> 36) % 7 == 0 ? 0 : int(40 + (h >> 40) % 55);
    m.tmdb = i == 0 ? 550 : 900000 + int64_t(i);
    m.trailer = (h >> 44) % 3 == 0 ? "nvTrailer" + std::to_string(i % 100) : "";
    m.added = 1700000000 - int64_t((h >> 20) % 31536000);
    m.minutes = 80 + int((h >> 48) % 70);
    if (m_markup)
        m.name = markupPrefix(kBasePlaceholder) + m.name;
    return m;
}

// Depends only on series id and season, so lists and id checks agree without storing a count.
// Series 1, season 1: 31 + 7 = 38, 38 % 5 = 3, so 5 episodes. The result is 2 to 6, which must
// stay at or below the 16 places episodeId() leaves per season.
int Catalogue::Series::episodesIn(int season) const
{
    return 2 + int((uint64_t(seriesId) * 31 + uint64_t(season) * 7) % 5);
}

Catalogue::Series Catalogue::series(size_t i) const
{
    const uint64_t h = hash(3, i);
    Series s;
    // Series ids start at 1 like channel ids, so the number alone does not tell them apart.
    // kindOf() never reports a series; use findSeries() where one is expected.
    s.seriesId = int64_t(i) + 1;
    s.category = categoryOf(i, m_seriesCats.size(), h);
    s.name = std::string(pick(kAdjectives, h >> 8)) + " " + pick(kNouns, h >> 12);
    if (!m_demo || i >= 8)
        s.name += " " + std::to_string(i + 1);
    // Gives 1 to 3 seasons; episodeId() has room for 4.
    s.seasons = 1 + int((h >> 16) % 3);
    s.rating10 = int(50 + (h >> 20) % 45);
    s.year = 1995 + int((h >> 24) % 30);
    s.tmdb = 800000 + int64_t(i);
    s.modified = 1700000000 - int64_t((h >> 28) % 31536000);
    return s;
}

Catalogue::Kind Catalogue::kindOf(int64_t id) const
{
    if (id >= 1 && id <= int64_t(m_channels))
        return Kind::Live;
    if (id >= m_span && id < m_span + int64_t(m_movies))
        return Kind::Movie;
    // Reached only by ids outside the channel and movie ranges. findEpisode() does the full check,
    // so gaps between episode ids come out as None.
    Episode e;
    return findEpisode(id, &e) ? Kind::Episode : Kind::None;
}

// On false `out` is left untouched. The range check comes first because channel() does not check
// its index.
bool Catalogue::findChannel(int64_t id, Channel* out) const
{
    if (id < 1 || id > int64_t(m_channels))
        return false;
    *out = channel(size_t(id - 1));
    return true;
}

bool Catalogue::findMovie(int64_t id, Movie* out) const
{
    if (id < m_span || id >= m_span + int64_t(m_movies))
        return false;
    *out = movie(size_t(id - m_span));
    return true;
}

bool Catalogue::findSeries(int64_t id, Series* out) const
{
    if (id < 1 || id > int64_t(m_series))
        return false;
    *out = series(size_t(id - 1));
    return true;
}

// Packs the three parts into one number, 64 ids per series and 16 per season. In the demo, series
// index 2, season 3, episode 5 is 20000 + 128 + 32 + 4 = 20164.
int64_t Catalogue::episodeId(size_t seriesIndex, int season, int number) const
{
    return 2 * m_span + int64_t(seriesIndex) * 64 + (season - 1) * 16 + (number - 1);
}

// Reverses episodeId(): 20164 leaves 164, and 164 / 64 gives index 2, 36 / 16 + 1 gives season 3,
// 164 % 16 + 1 gives episode 5.
bool Catalogue::findEpisode(int64_t id, Episode* out) const
{
    const int64_t rel = id - 2 * m_span;
    if (rel < 0)
        return false;
    const int64_t index = rel / 64;
    const int season = int((rel % 64) / 16) + 1;
    const int number = int(rel % 16) + 1;
    if (index >= int64_t(m_series))
        return false;
    const Series s = series(size_t(index));
    // Many packed numbers name no episode, because a series rarely fills its 64 places; they are
    // turned away here.
    if (season > s.seasons || number > s.episodesIn(season))
        return false;
    *out = {id, index, season, number};
    return true;
}

std::string Catalogue::episodeTitle(const Series& s, int season, int number) const
{
    // Season * 16 + number is at most 54, so multiplying the series id by 100 keeps the hash
    // inputs of different series apart. A title reads "Silent Harbor - S01E02 - Pilot".
    return s.name + " - S" + twoDigits(season) + "E" + twoDigits(number) + " - "
        + pick(kEpisodeNames, hash(4, uint64_t(s.seriesId) * 100 + uint64_t(season * 16 + number)));
}

// May be called from several threads. The shared pointer keeps a returned text alive even after
// the cache has been cleared.
std::shared_ptr<const std::string> Catalogue::listJson(List list, const std::string& base) const
{
    const int key = int(list);
    {
        // The lock covers only the lookup, so building a large list does not hold up requests for
        // lists already cached. Two threads may fill the same entry at once; their texts are equal
        // and the later one stays.
        std::lock_guard lock(m_mutex);
        if (auto it = m_filled.find({key, base}); it != m_filled.end())
            return it->second;
    }
    // Each list has its own once flag, so its template is built by one thread while others wanting
    // the same list wait. Afterwards the template is only read.
    std::call_once(m_once[size_t(key)], [&] { m_templates[size_t(key)] = buildList(list); });
    const std::string& tmpl = m_templates[size_t(key)];
    // The lists escape "/" as panels do, so the address is escaped the same way.
    std::string escapedBase;
    for (char c : base) {
        if (c == '/')
            escapedBase += '\\';
        escapedBase += c;
    }
    std::string filled;
    // An eighth more than the template leaves room for addresses longer than the placeholder.
    filled.reserve(tmpl.size() + tmpl.size() / 8);
    const std::string_view ph = kBasePlaceholder;
    size_t pos = 0;
    // Copies the text between hits and puts the address in place of each. This works only while
    // the placeholder comes through JsonWriter unchanged, since the search runs on the finished
    // JSON.
    for (size_t hit = tmpl.find(ph); hit != std::string::npos; hit = tmpl.find(ph, pos)) {
        filled.append(tmpl, pos, hit - pos);
        filled += escapedBase;
        pos = hit + ph.size();
    }
    filled.append(tmpl, pos, std::string::npos);
    auto shared = std::make_shared<const std::string>(std::move(filled));
    std::lock_guard lock(m_mutex);
    if (m_filled.size() > 16)  // a handful of host names at most; never grow without bound
        m_filled.clear();
    m_filled[{key, base}] = shared;
    return shared;
}

// Called once per list from listJson(). Item addresses begin with the placeholder, so the result
// serves any host name.
std::string Catalogue::buildList(List list) const
{
    const std::string base = kBasePlaceholder;
    JsonWriter w;
    w.setEscapeSlash(true);
    w.beginArray();
    auto categories = [&](const std::vector<Category>& cats) {
        for (const Category& c : cats)
            w.beginObject().member("category_id", c.id).member("category_name", c.name).member("parent_id", 0).endObject();
    };
    switch (list) {
    case List::LiveCategories:
        categories(m_live);
        break;
    case List::VodCategories:
        categories(m_vod);
        break;
    case List::SeriesCategories:
        categories(m_seriesCats);
        break;
    case List::LiveStreams:
        for (size_t i = 0; i < m_channels; ++i) {
            const Channel c = channel(i);
            // Stays empty for iconKind 1, so the field is sent but holds no address.
            std::string icon;
            if (c.iconKind == 0)
                icon = base + "/images/logo/" + std::to_string(c.streamId) + ".png";
            else if (c.iconKind == 2)
                icon = base + "/images/missing/" + std::to_string(c.streamId) + ".png";
            w.beginObject()
                .member("num", int64_t(i + 1))
                .member("name", c.name)
                .member("stream_type", "live")
                .member("stream_id", c.streamId)
                .member("stream_icon", icon)
                .member("epg_channel_id", c.epgId)
                .member("added", std::to_string(c.added))
                .member("category_id", m_live[c.category].id)
                .member("custom_sid", "")
                .member("tv_archive", c.archive ? 1 : 0)
                .member("direct_source", "");
            // Panels send the archive length as a number or as a text.
            if (c.archiveDays > 0 && c.streamId % 2 == 0)
                w.member("tv_archive_duration", std::to_string(c.archiveDays));
            else
                w.member("tv_archive_duration", c.archiveDays);
            w.endObject();
        }
        break;
    case List::VodStreams:
        for (size_t i = 0; i < m_movies; ++i) {
            const Movie m = movie(i);
            w.beginObject()
                .member("num", int64_t(i + 1))
                .member("name", m.name)
                .member("stream_type", "movie")
                .member("stream_id", m.streamId)
                .member("stream_icon", base + "/images/poster/" + std::to_string(m.streamId) + ".jpg")
                .member("rating", movieRatingText(m, i, m_demo));
            // Tenths out of 100 become a scale of 5: 85 / 20 = 4.25. It stays a number even where
            // the text rating is empty or a word.
            w.key("rating_5based").real(m.rating10 / 20.0);
            w.member("added", std::to_string(m.added))
                .member("category_id", m_vod[m.category].id)
                .member("container_extension", m.extension)
                .member("custom_sid", "")
                .member("direct_source", "")
                .member("tmdb", std::to_string(m.tmdb))
                .member("trailer", m.trailer)
                .endObject();
        }
        break;
    case List::Series:
        for (size_t i = 0; i < m_series; ++i) {
            const Series s = series(i);
            const uint64_t h = hash(5, i);
            // The "s" before the id keeps series covers apart from movie posters in the same
            // folder. Month 01 to 09 and day 10 to 19 always make a real date, and the modulo on
            // the genre leads an extra category back to its seed: index 5, "Comedy Series 3", uses
            // entry 1.
            w.beginObject()
                .member("num", int64_t(i + 1))
                .member("name", s.name)
                .member("series_id", s.seriesId)
                .member("cover", base + "/images/poster/s" + std::to_string(s.seriesId) + ".jpg")
                .member("plot", "A story of " + std::string(pick(kNouns, h)) + " and " + pick(kNouns, h >> 8) + ".")
                .member("cast", std::string(pick(kPeople, h >> 16)) + ", " + pick(kPeople, h >> 20))
                .member("director", pick(kPeople, h >> 24))
                .member("genre", kDemoSeries[s.category % std::size(kDemoSeries)].genre)
                .member("releaseDate", std::to_string(s.year) + "-0" + std::to_string(1 + h % 9) + "-1"
                        + std::to_string(h % 10))
                .member("last_modified", std::to_string(s.modified))
                .member("rating", ratingText(s.rating10));
            w.key("rating_5based").real(s.rating10 / 20.0);
            w.key("backdrop_path").beginArray().str(base + "/images/backdrop/s" + std::to_string(s.seriesId) + ".jpg").endArray();
            w.member("youtube_trailer", "")
                .member("episode_run_time", std::to_string(20 + h % 40))
                .member("category_id", m_seriesCats[s.category].id)
                .member("tmdb", std::to_string(s.tmdb))
                .endObject();
        }
        break;
    }
    w.endArray();
    return w.take();
}

}  // namespace nvs
