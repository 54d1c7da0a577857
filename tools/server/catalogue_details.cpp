// Detail answers and the M3U form of the generated catalogue.
#include "catalogue.h"
#include "guide.h"
#include "json_writer.h"
#include <cstdio>

namespace nvs {

namespace {

// Movies index this list by category and series by category plus two, both wrapped by pick, so
// titles of one category share a genre. Changing the list's length or order changes the answers
// for existing ids.
const char* const kGenres[] = {"Action, Adventure", "Comedy", "Drama", "Family, Animation", "Science Fiction",
    "Documentary", "Romance"};
const char* const kPeople[] = {"Ada Moreau", "Jonas Whitfield", "Mira Okafor", "Tomás Ruiz", "Hana Sato",
    "Elif Demir", "Lars Berg", "Priya Nair", "Noah Clarke", "Ines Duarte"};
const char* const kCountries[] = {"United States", "France", "Germany", "Japan", "Spain, Mexico", "Brazil",
    "India", "United Kingdom, Ireland"};

// Takes the array by reference so that its length N comes from the type; h % N then keeps a hash
// or category number of any size in range. With the ten entries of kPeople, a hash of 57 picks
// index 7.
template <size_t N>
const char* pick(const char* const (&list)[N], uint64_t h)
{
    return list[h % N];
}

// 5700 seconds give 5700 / 3600 = 1, 5700 / 60 % 60 = 35 and 5700 % 60 = 0, hence "01:35:00".
std::string clock(int totalSeconds)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", totalSeconds / 3600, totalSeconds / 60 % 60, totalSeconds % 60);
    return buf;
}

// Adds its members to the object the caller has open and leaves that object open, so it has to be
// called before the matching endObject.
void videoAudio(JsonWriter& w)
{
    w.key("video").beginObject()
        .member("index", 0)
        .member("codec_name", "h264")
        .member("codec_long_name", "H.264 / AVC / MPEG-4 AVC / MPEG-4 part 10")
        .member("profile", "High")
        .member("codec_type", "video")
        .member("width", 640)
        .member("height", 360)
        .member("pix_fmt", "yuv420p")
        .member("r_frame_rate", "25/1")
        .endObject();
    w.key("audio").beginObject()
        .member("index", 1)
        .member("codec_name", "aac")
        .member("codec_long_name", "AAC (Advanced Audio Coding)")
        .member("codec_type", "audio")
        .member("sample_rate", "48000")
        .member("channels", 2)
        .member("channel_layout", "stereo")
        .endObject();
    w.member("bitrate", 640);
}

}  // namespace

// Looks the movie up and derives the remaining details from a hash of its id, so asking again for
// the same id gives the same people, date and country.
std::string Catalogue::vodInfoJson(int64_t vodId, const std::string& base) const
{
    Movie m;
    if (!findMovie(vodId, &m))
        return R"({"info":[]})";
    // The first argument is 6 here and 7 in seriesInfoJson, so a movie and a series with equal ids
    // do not hash the same pair.
    const uint64_t h = hash(6, uint64_t(vodId));
    // Cuts the name before " (", so "Name (2001)" becomes "Name"; without a bracket find returns
    // npos and substr keeps the whole name.
    const std::string plot = "When a " + std::string(m.name.substr(0, m.name.find(" ("))) + " falls silent, "
        + pick(kPeople, h) + " has one night to find out why.";
    // Each shift gives another remainder from the one hash. Nothing keeps the picks apart, so a
    // person can appear twice.
    const std::string cast = std::string(pick(kPeople, h >> 4)) + ", " + pick(kPeople, h >> 8) + ", "
        + pick(kPeople, h >> 12);
    const std::string id = std::to_string(m.streamId);
    JsonWriter w;
    w.setEscapeSlash(true);
    // The release date stays valid because the month is 01 to 09 and the day 20 to 27: h = 25
    // gives 1 + 25 % 9 = 8 and 25 % 8 = 1, so "-08-21" after the year.
    w.beginObject().key("info").beginObject()
        .member("kinopoisk_url", "")
        .member("tmdb_id", std::to_string(m.tmdb))
        .member("name", m.name.substr(0, m.name.find(" (")))
        .member("o_name", m.name)
        .member("cover_big", base + "/images/backdrop/" + id + ".jpg")
        .member("movie_image", base + "/images/poster/" + id + ".jpg")
        .member("releasedate", std::to_string(m.year) + "-0" + std::to_string(1 + h % 9) + "-2" + std::to_string(h % 8))
        .member("episode_run_time", std::to_string(m.minutes))
        .member("youtube_trailer", m.trailer)
        .member("director", pick(kPeople, h >> 16))
        .member("actors", cast)
        .member("cast", cast)
        .member("description", plot)
        .member("plot", plot)
        .member("age", "")
        .member("mpaa_rating", "PG-13")
        .member("country", pick(kCountries, h >> 20))
        .member("genre", pick(kGenres, m.category));
    w.key("backdrop_path").beginArray().str(base + "/images/backdrop/" + id + ".jpg").endArray();
    w.member("duration_secs", m.minutes * 60).member("duration", clock(m.minutes * 60));
    videoAudio(w);
    // The rating is kept times ten, so 73 is written as "7.3"; 0 means no rating and gives an
    // empty text.
    w.member("rating", m.rating10 ? std::to_string(m.rating10 / 10) + "." + std::to_string(m.rating10 % 10) : "");
    w.endObject();
    // A sibling of "info", which must be closed first. The movie's category is a position in the
    // category list, so the id clients know is read from there.
    w.key("movie_data").beginObject()
        .member("stream_id", m.streamId)
        .member("name", m.name)
        .member("added", std::to_string(m.added))
        .member("category_id", vodCategories()[m.category].id)
        .member("container_extension", m.extension)
        .member("custom_sid", "")
        .member("direct_source", "")
        .endObject();
    w.endObject();
    return w.take();
}

std::string Catalogue::seriesInfoJson(int64_t seriesId, const std::string& base) const
{
    Series s;
    if (!findSeries(seriesId, &s))
        return "[]";  // what panels answer for an unknown series
    // Series ids count from 1 and episodeId takes a position from 0, so id 1 is index 0.
    // findSeries has already accepted the id here.
    const size_t index = size_t(seriesId - 1);
    const uint64_t h = hash(7, uint64_t(seriesId));
    const std::string sid = std::to_string(seriesId);
    JsonWriter w;
    w.setEscapeSlash(true);
    w.beginObject();
    w.key("seasons").beginArray();
    // Each season is dated a year after the one before: a series of 2015 has season 3 in 2017.
    // Season ids are built from the series id, so season 3 of series 12 is 1203, which stays
    // unique below 100 seasons.
    for (int season = 1; season <= s.seasons; ++season) {
        w.beginObject()
            .member("air_date", std::to_string(s.year + season - 1) + "-03-01")
            .member("episode_count", s.episodesIn(season))
            .member("id", int64_t(seriesId * 100 + season))
            .member("name", "Season " + std::to_string(season))
            .member("overview", season == 1 ? "" : "The story continues.")
            .member("season_number", season)
            .member("cover", base + "/images/poster/s" + sid + "-" + std::to_string(season) + ".jpg")
            .member("cover_big", base + "/images/poster/s" + sid + "-" + std::to_string(season) + ".jpg")
            .endObject();
    }
    w.endArray();
    w.key("info").beginObject()
        .member("name", s.name)
        .member("cover", base + "/images/poster/s" + sid + ".jpg")
        .member("plot", "Nobody in " + s.name + " is quite who they seem.")
        .member("cast", std::string(pick(kPeople, h)) + ", " + pick(kPeople, h >> 4))
        .member("director", pick(kPeople, h >> 8))
        .member("genre", pick(kGenres, s.category + 2))
        .member("releaseDate", std::to_string(s.year) + "-03-01")
        .member("last_modified", std::to_string(s.modified))
        .member("rating", std::to_string(s.rating10 / 10) + "." + std::to_string(s.rating10 % 10));
    // Half of the ten-point rating: a stored 73 is 7.3 out of ten and 3.65 out of five.
    w.key("rating_5based").real(s.rating10 / 20.0);
    w.key("backdrop_path").beginArray().str(base + "/images/backdrop/s" + sid + ".jpg").endArray();
    w.member("youtube_trailer", "")
        .member("episode_run_time", "25")
        .member("category_id", seriesCategories()[s.category].id)
        .endObject();

    // Panels send the episodes as an object keyed by season, some as a list
    // of lists; every fourth series uses the second form.
    const bool listForm = seriesId % 4 == 0;
    w.key("episodes");
    // The form chosen here has to match the closing call after the loop. In the list form a season
    // is known only by its position, with season 1 at position 0.
    listForm ? w.beginArray() : w.beginObject();
    for (int season = 1; season <= s.seasons; ++season) {
        // Only an object takes keys; the list form goes straight to the season's array.
        if (!listForm)
            w.key(std::to_string(season));
        w.beginArray();
        for (int n = 1; n <= s.episodesIn(season); ++n) {
            const int64_t eid = episodeId(index, season, n);
            // Between 1200 and 2099 seconds. The season plays no part, so episode 3 is equally
            // long in every season of a series, and n % 16 makes episodes 1 and 17 alike.
            const int seconds = 20 * 60 + int((h >> (n % 16)) % 900);
            w.beginObject()
                .member("id", std::to_string(eid))
                .member("episode_num", n)
                .member("title", episodeTitle(s, season, n))
                .member("container_extension", "mkv");
            w.key("info").beginObject()
                .member("movie_image", base + "/images/episode/" + std::to_string(eid) + ".jpg")
                .member("plot", "Episode " + std::to_string(n) + " of season " + std::to_string(season) + ".")
                .member("releasedate", std::to_string(s.year + season - 1) + "-03-0" + std::to_string(1 + n % 9));
            // The remainder of 0 to 39 becomes 6.0 to 9.9.
            w.key("rating").real(6.0 + double((h >> n) % 40) / 10.0);
            w.member("name", "Episode " + std::to_string(n))
                .member("duration_secs", seconds)
                .member("duration", clock(seconds));
            videoAudio(w);
            w.endObject();
            // Earlier seasons were added earlier: with three seasons, season 3 is dated one day
            // before the series' last change and season 1 three days before.
            w.member("custom_sid", "")
                .member("added", std::to_string(s.modified - 86400 * (s.seasons - season + 1)))
                .member("season", season)
                .member("direct_source", "")
                .endObject();
        }
        w.endArray();
    }
    listForm ? w.endArray() : w.endObject();
    w.endObject();
    return w.take();
}

// Writes live channels, then movies, then every episode as an entry of its own. An empty user
// selects the plain form, which changes the addresses, the header and the channels' guide keys and
// adds one HLS entry.
std::string Catalogue::m3u(const std::string& base, const std::string& user, const std::string& password) const
{
    // With an account the addresses use the panel's stream paths; without one
    // they use paths that need no credentials.
    auto streamUrl = [&](const char* kind, int64_t id, const std::string& ext) {
        if (user.empty())
            return base + "/stream/" + kind + "/" + std::to_string(id) + "." + ext;
        return base + "/" + kind + "/" + user + "/" + password + "/" + std::to_string(id) + "." + ext;
    };
    // The plain playlist names its guide, as M3U lists do; its channels name
    // themselves for the guide in each of the ways lists do (demoGuideKey).
    std::string out = user.empty() ? "#EXTM3U x-tvg-url=\"" + base + "/xmltv/demo.xml.gz\"\n" : "#EXTM3U\n";
    // Appends straight to out, so the order of the calls is the order of the playlist.
    auto entry = [&](const std::string& attrs, const std::string& name, const std::string& url) {
        out += "#EXTINF:-1 " + attrs + "," + name + "\n" + url + "\n";
    };
    for (size_t i = 0; i < m_channels; ++i) {
        const Channel c = channel(i);
        // Only kind 0 gets an address; the other kinds leave tvg-logo empty.
        const std::string logo = c.iconKind == 0 ? base + "/images/logo/" + std::to_string(c.streamId) + ".png" : "";
        std::string keys = "tvg-id=\"" + c.epgId + "\" tvg-name=\"" + c.name + "\" ";
        // The account form keeps both guide keys for every channel; only the plain form varies
        // them.
        if (user.empty()) {
            const DemoGuideKey key = demoGuideKey(i);
            // ByTvgName drops the id, and ByName drops both attributes so that only the text after
            // the comma is left to match. The changed letter case matters only where the id is
            // still sent.
            if (key.pass == DemoGuideKey::Pass::ByTvgName)
                keys = "tvg-name=\"" + c.name + "\" ";
            else if (key.pass == DemoGuideKey::Pass::ByName)
                keys.clear();
            else if (key.otherCase)
                keys = "tvg-id=\"" + upperAscii(c.epgId) + "\" tvg-name=\"" + c.name + "\" ";
            // %g drops needless zeros, so 1.5 is written "1.5" and -2 is written "-2".
            if (key.shiftHours != 0) {
                char shift[16];
                std::snprintf(shift, sizeof shift, "%g", key.shiftHours);
                keys += "tvg-shift=\"" + std::string(shift) + "\" ";
            }
        }
        entry(keys + "tvg-logo=\"" + logo + "\" group-title=\"" + m_live[c.category].name + "\""
                + (c.archive ? " catchup=\"default\"" : ""),
            c.name, streamUrl("live", c.streamId, "ts"));
    }
    if (user.empty()) {
        // One channel as HLS, as many lists mix both.
        entry("tvg-id=\"hls.nuvarro\" tvg-name=\"Nuvarro HLS\" tvg-logo=\"" + base
                + "/images/logo/hls.png\" group-title=\"News\"",
            "Nuvarro HLS", base + "/stream/live/1.m3u8");
    }
    for (size_t i = 0; i < m_movies; ++i) {
        const Movie m = movie(i);
        entry("tvg-id=\"\" tvg-name=\"" + m.name + "\" tvg-logo=\"" + base + "/images/poster/"
                + std::to_string(m.streamId) + ".jpg\" group-title=\"" + m_vod[m.category].name + "\"",
            m.name, streamUrl("movie", m.streamId, m.extension));
    }
    // M3U has no notion of seasons, so each episode carries its place in its name, as in "Name S01
    // E05", and uses the same episodeId as seriesInfoJson.
    for (size_t i = 0; i < m_series; ++i) {
        const Series s = series(i);
        for (int season = 1; season <= s.seasons; ++season) {
            for (int n = 1; n <= s.episodesIn(season); ++n) {
                char mark[16];
                std::snprintf(mark, sizeof mark, " S%02d E%02d", season, n);
                const std::string name = s.name + mark;
                const int64_t eid = episodeId(i, season, n);
                entry("tvg-id=\"\" tvg-name=\"" + name + "\" tvg-logo=\"" + base + "/images/episode/"
                        + std::to_string(eid) + ".jpg\" group-title=\"" + m_seriesCats[s.category].name + "\"",
                    name, streamUrl("series", eid, "mkv"));
            }
        }
    }
    return out;
}

}  // namespace nvs
