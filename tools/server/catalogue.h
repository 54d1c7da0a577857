#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace nvs {

// The generated provider catalogue. Every item is a pure function of the seed
// and its index, so lists, details, guide and M3U agree with each other and
// from run to run. The small demo set (size 0) has hand-picked categories;
// a size N gives N channels, N movies and N/4 series for benchmarks.
//
// Addresses inside the answers point back at this server; since the port
// differs between runs they are filled in per request host ("base").
class Catalogue {
public:
    Catalogue(int size, unsigned seed);

    struct Category {
        std::string id;
        std::string name;
    };
    struct Channel {
        int64_t streamId;
        std::string name;
        size_t category;
        bool archive;
        int archiveDays;
        std::string epgId;
        int iconKind;  // 0 our picture, 1 none, 2 a picture that is missing (404)
        int64_t added;
        bool offAir = false;  // listed, but its source answers 503 (the demo's dead channel)
    };
    struct Movie {
        int64_t streamId;
        std::string name;
        size_t category;
        std::string extension;
        int rating10;  // rating x10
        int year;
        int64_t tmdb;
        std::string trailer;
        int64_t added;
        int minutes;
    };
    struct Series {
        int64_t seriesId;
        std::string name;
        size_t category;
        int seasons;
        int rating10;
        int year;
        int64_t tmdb;
        int64_t modified;
        int episodesIn(int season) const;
    };
    struct Episode {
        int64_t streamId;
        int64_t seriesIndex;
        int season;
        int number;
    };

    // The small hand-picked demo set (size 0).
    bool isDemo() const { return m_demo; }
    size_t channelCount() const { return m_channels; }
    size_t movieCount() const { return m_movies; }
    size_t seriesCount() const { return m_series; }
    Channel channel(size_t i) const;
    Movie movie(size_t i) const;
    Series series(size_t i) const;

    enum class Kind { None, Live, Movie, Episode };
    Kind kindOf(int64_t streamId) const;
    bool findChannel(int64_t streamId, Channel* out) const;
    bool findMovie(int64_t streamId, Movie* out) const;
    bool findSeries(int64_t seriesId, Series* out) const;
    bool findEpisode(int64_t streamId, Episode* out) const;
    int64_t episodeId(size_t seriesIndex, int season, int number) const;
    std::string episodeTitle(const Series& s, int season, int number) const;

    const std::vector<Category>& liveCategories() const { return m_live; }
    const std::vector<Category>& vodCategories() const { return m_vod; }
    const std::vector<Category>& seriesCategories() const { return m_seriesCats; }

    // The six list answers of the player API, JSON text.
    enum class List { LiveCategories, VodCategories, SeriesCategories, LiveStreams, VodStreams, Series };
    std::shared_ptr<const std::string> listJson(List list, const std::string& base) const;
    // "get_vod_info" / "get_series_info" answers; unknown ids give the panel's empty forms.
    std::string vodInfoJson(int64_t vodId, const std::string& base) const;
    std::string seriesInfoJson(int64_t seriesId, const std::string& base) const;

    // The account's whole catalogue as an extended M3U ("get.php"); with an
    // empty user the stream addresses need no account (the plain M3U demo).
    std::string m3u(const std::string& base, const std::string& user, const std::string& password) const;

    uint64_t hash(uint64_t a, uint64_t b = 0) const;

    // Tests of how clients show outside text: every channel (but the
    // separator row), movie and live or movie category name then starts with
    // markupPrefix(kBasePlaceholder). Call before the first list is built.
    void setMarkupNames(bool on);

private:
    std::string buildList(List list) const;

    unsigned m_seed;
    bool m_demo;
    std::optional<size_t> m_offAir;  // index of the demo's off-air channel
    size_t m_channels, m_movies, m_series;
    int64_t m_span;  // id spaces: live [1, span), movies [span, 2 span), episodes [2 span, ...)
    std::vector<Category> m_live, m_vod, m_seriesCats;
    bool m_markup = false;

    mutable std::mutex m_mutex;
    // List -> JSON with "@@BASE@@", built once; concurrent first callers wait for it.
    mutable std::array<std::once_flag, 6> m_once;
    mutable std::array<std::string, 6> m_templates;
    mutable std::map<std::pair<int, std::string>, std::shared_ptr<const std::string>> m_filled;
};

// The placeholder that list templates carry where this server's address goes.
inline constexpr const char* kBasePlaceholder = "@@BASE@@";

// Bold tags, a picture that points back at `base` (/images/swatch/markup-probe.png)
// and an entity, followed by a space: text that a client showing names as
// rich text would draw differently and fetch from.
inline std::string markupPrefix(const std::string& base)
{
    return "<b>B</b><img src='" + base + "/images/swatch/markup-probe.png'>&lt;i&gt; ";
}

}  // namespace nvs
