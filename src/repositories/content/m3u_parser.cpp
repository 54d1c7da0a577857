#include "repositories/content/m3u_parser.h"
#include "models/json_value.h"
#include "repositories/content/provider_lists.h"
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_set>

namespace nv {

namespace {

using sv = std::string_view;

constexpr sv kMarker = "#EXTINF:";

const char* findMarker(const char* p, const char* end)
{
    while (p < end) {
        p = static_cast<const char*>(std::memchr(p, '#', size_t(end - p)));
        if (!p)
            return nullptr;
        if (size_t(end - p) >= kMarker.size() && std::memcmp(p, kMarker.data(), kMarker.size()) == 0)
            return p;
        ++p;
    }
    return nullptr;
}

const char* lineEnd(const char* p, const char* end)
{
    const void* nl = std::memchr(p, '\n', size_t(end - p));
    return nl ? static_cast<const char*>(nl) : end;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// "http:" or "https:" anywhere in the line.
bool hasHttp(sv line)
{
    size_t at = 0;
    while ((at = line.find("http", at)) != sv::npos) {
        const sv rest = line.substr(at + 4);
        if (rest.starts_with(':') || rest.starts_with("s:"))
            return true;
        at += 4;
    }
    return false;
}


// A line that can carry the stream address: it names an http(s) address and
// is not a directive. Player option lines such as
// "#EXTVLCOPT:http-referrer=http://..." mention addresses too, and taking
// them would leave the entry unplayable.
bool isAddressLine(sv line)
{
    size_t i = 0;
    while (i < line.size() && isSpace(line[i]))
        ++i;
    return (i == line.size() || line[i] != '#') && hasHttp(line);
}

sv trimmed(sv s)
{
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// The value of name="..." at the first occurrence of the attribute in the
// line; a value whose closing quote is missing is no value.
bool attribute(sv line, sv prefix, sv& value)
{
    const size_t at = line.find(prefix);
    if (at == sv::npos)
        return false;
    const size_t begin = at + prefix.size();
    const size_t close = line.find('"', begin);
    if (close == sv::npos)
        return false;
    value = line.substr(begin, close - begin);
    return true;
}

// Length of the text up to the first line terminator a script regex's "."
// refuses: CR, LF, U+2028 and U+2029.
size_t untilTerminator(sv s)
{
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\r' || c == '\n')
            return i;
        if (c == '\xE2' && i + 2 < s.size() && s[i + 1] == '\x80' && (s[i + 2] == '\xA8' || s[i + 2] == '\xA9'))
            return i;
    }
    return s.size();
}

// The text after group-title="...", up to the end of the line: the first
// occurrence whose closing quote is followed by a comma and some text.
bool textAfterGroup(sv line, sv& value)
{
    constexpr sv prefix = "group-title=\"";
    size_t at = 0;
    while ((at = line.find(prefix, at)) != sv::npos) {
        const size_t close = line.find('"', at + prefix.size());
        if (close == sv::npos)
            return false;
        if (close + 1 < line.size() && line[close + 1] == ',') {
            const sv rest = line.substr(close + 2);
            const size_t n = untilTerminator(rest);
            if (n > 0) {
                value = rest.substr(0, n);
                return true;
            }
        }
        at += 1;
    }
    return false;
}

// The entry's title: after the first comma outside quoted values, to the end
// of the line without its carriage return.
sv titleAfterComma(sv line)
{
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ',' && !quoted) {
            sv title = line.substr(i + 1);
            if (title.ends_with('\r'))
                title.remove_suffix(1);
            return title;
        }
    }
    return {};
}

// Group cut at its first comma, without double quotes (channels and series).
sv cutGroup(sv group, RecordArena& arena)
{
    const size_t comma = group.find(',');
    if (comma != sv::npos)
        group = group.substr(0, comma);
    if (group.find('"') == sv::npos)
        return group;
    char* out = arena.allocateText(group.size());
    size_t n = 0;
    for (char c : group)
        if (c != '"')
            out[n++] = c;
    return {out, n};
}

// Hours as written in a tvg-shift value: "2", "+1", "-1.5"; anything else is none.
std::optional<double> parseHours(sv text)
{
    text = trimmed(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double hours = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), hours);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(hours))
        return std::nullopt;
    return hours;
}

// The value of name=... on the "#EXTM3U" line: quoted, or up to the next
// blank when unquoted. The name must begin a word, so that "tvg-url" is not
// found inside "x-tvg-url".
bool headerAttribute(sv line, sv name, sv& value)
{
    for (size_t at = line.find(name); at != sv::npos; at = line.find(name, at + 1)) {
        const size_t eq = at + name.size();
        if ((at > 0 && !isSpace(line[at - 1])) || eq >= line.size() || line[eq] != '=')
            continue;
        size_t begin = eq + 1;
        size_t end = begin;
        if (begin < line.size() && line[begin] == '"') {
            end = line.find('"', ++begin);
            if (end == sv::npos)
                return false;
        } else {
            while (end < line.size() && !isSpace(line[end]))
                ++end;
        }
        value = line.substr(begin, end - begin);
        return true;
    }
    return false;
}

// Guide addresses and the default shift named by the "#EXTM3U" line, which
// lies before the first entry.
void readHeader(sv beforeFirstEntry, CatalogueLists& out)
{
    const size_t at = beforeFirstEntry.find("#EXTM3U");
    if (at == sv::npos)
        return;
    sv line = beforeFirstEntry.substr(at + 7);
    line = line.substr(0, line.find('\n'));
    for (sv name : {sv("x-tvg-url"), sv("url-tvg"), sv("tvg-url")}) {
        sv list;
        if (!headerAttribute(line, name, list))
            continue;
        // A comma or blank separated list names several guides.
        size_t i = 0;
        while (i < list.size()) {
            while (i < list.size() && (list[i] == ',' || isSpace(list[i])))
                ++i;
            size_t j = i;
            while (j < list.size() && list[j] != ',' && !isSpace(list[j]))
                ++j;
            if (j > i) {
                const QString source = QString::fromUtf8(list.data() + i, qsizetype(j - i));
                if (!out.guideSources.contains(source))
                    out.guideSources.append(source);
            }
            i = j;
        }
    }
    sv shift;
    if (headerAttribute(line, "tvg-shift", shift))
        out.guideShiftHours = parseHours(shift);
}

bool isMovieAddress(sv url)
{
    // "/movies" and "==movie==" are covered by "/movie" and "=movie".
    return url.find("/movie") != sv::npos || url.find("vod") != sv::npos || url.find("=movie") != sv::npos;
}

// First "S" followed by two digits in the name.
size_t seasonMark(sv name)
{
    for (size_t i = 0; i + 2 < name.size(); ++i)
        if (name[i] == 'S' && name[i + 1] >= '0' && name[i + 1] <= '9' && name[i + 2] >= '0' && name[i + 2] <= '9')
            return i;
    return sv::npos;
}

class Builder {
public:
    Builder(const QByteArray& text, const PersonalLists& lists)
        : m_lists(lists), m_arena(RecordArena::create()), m_children(RecordArena::create())
    {
        m_arena->adopt(text);
        m_children->adopt(text);
    }

    void header(sv beforeFirstEntry) { readHeader(beforeFirstEntry, m_out); }
    void entry(const char* b, const char* e, int64_t number);
    CatalogueLists finish();

private:
    void channel(sv attr, sv name, sv logo, sv group, sv url, int64_t number, sv id);
    void movie(sv name, sv logo, sv group, sv url, int64_t number, sv id);
    void episode(sv name, sv logo, sv group, sv url, int64_t number, sv id);
    void addCategory(CategoryList& list, std::unordered_set<sv>& seen, sv id);

    const PersonalLists& m_lists;
    std::shared_ptr<RecordArena> m_arena;
    // Seasons and episodes live in an arena of their own: a series record
    // holds them, and records keep their arena alive, so children in the
    // series' own arena would keep it alive for ever (the whole catalogue,
    // playlist text included, would never be freed).
    std::shared_ptr<RecordArena> m_children;
    CatalogueLists m_out;
    std::unordered_set<sv> m_movieCats, m_seriesCats, m_channelCats;
    JsonFields m_map;
    std::string m_seriesId, m_episodeKey;
    ContentPtr m_lastSeries;
};

void Builder::entry(const char* b, const char* e, int64_t number)
{
    const char* attrEnd = static_cast<const char*>(std::memchr(b, '\n', size_t(e - b)));
    if (!attrEnd)
        return;  // one line only
    const sv attr(b, size_t(attrEnd - b));

    const char* l2 = attrEnd + 1;
    const char* l2End = lineEnd(l2, e);
    sv url(l2, size_t(l2End - l2));
    if (!isAddressLine(url)) {
        url = {};
        for (const char* p = l2End; p < e;) {
            const char* lb = p + 1;
            const char* le = lineEnd(lb, e);
            const sv line(lb, size_t(le - lb));
            if (isAddressLine(line))
                url = line;
            p = le;
        }
        if (url.empty())
            return;
    }
    url = trimmed(url);

    sv name;
    if (!attribute(attr, "tvg-name=\"", name) || name.empty()) {
        if (!textAfterGroup(attr, name))
            name = titleAfterComma(attr);
    }
    sv logo;
    attribute(attr, "tvg-logo=\"", logo);
    sv group;
    if (!attribute(attr, "group-title=\"", group) || group.empty())
        group = "Uncategorized";

    char idBuf[24];
    const sv id(idBuf, size_t(std::to_chars(idBuf, idBuf + sizeof idBuf, number).ptr - idBuf));
    if (isMovieAddress(url))
        movie(name, logo, group, url, number, id);
    else if (url.find("/series/") != sv::npos)
        episode(name, logo, group, url, number, id);
    else
        channel(attr, name, logo, group, url, number, id);
}

void Builder::addCategory(CategoryList& list, std::unordered_set<sv>& seen, sv id)
{
    if (!seen.insert(id).second)
        return;
    m_map.clear();
    m_map.setString("id", id);
    m_map.setString("title", id);
    if (auto c = CategoryModel::fromJson(m_map, *m_arena))
        list.append(std::move(c));
}

void Builder::channel(sv attr, sv name, sv logo, sv group, sv url, int64_t number, sv id)
{
    group = cutGroup(group, *m_arena);
    addCategory(m_out.channelCategories, m_channelCats, group);
    m_map.clear();
    m_map.set("stream_id", JsonValue::number(number));
    m_map.setString("name", name);
    m_map.setString("stream_icon", logo);
    m_map.setString("category_id", group);
    m_map.setString("m3u_url", url);
    // What the guide is matched and shifted by.
    sv guideKey;
    if (attribute(attr, "tvg-id=\"", guideKey))
        m_map.setString("epg_channel_id", guideKey);
    if (attribute(attr, "tvg-name=\"", guideKey))
        m_map.setString("tvg_name", guideKey);
    if (attribute(attr, "tvg-shift=\"", guideKey)) {
        if (const std::optional<double> hours = parseHours(guideKey))
            m_map.set("tvg_shift", JsonValue::realNumber(*hours));
    }
    m_map.set("liked", JsonValue::flag(m_lists.favoriteChannels.contains(id)));
    m_map.set("watched", JsonValue::flag(m_lists.watchedChannels.contains(id)));
    if (auto c = ChannelModel::fromJson(m_map, *m_arena))
        m_out.channels.append(std::move(c));
}

void Builder::movie(sv name, sv logo, sv group, sv url, int64_t number, sv id)
{
    addCategory(m_out.movieCategories, m_movieCats, group);
    m_map.clear();
    m_map.set("id", JsonValue::number(number));
    m_map.setString("category_id", group);
    m_map.setString("title", name);
    m_map.setString("icon", logo);
    m_map.setString("m3u_url", url);
    m_map.set("liked", JsonValue::flag(m_lists.favoriteMovies.contains(id)));
    m_map.set("watched", JsonValue::flag(m_lists.watchedMovies.contains(id)));
    if (auto m = ContentModel::fromJson(m_map, *m_arena))
        m_out.movies.append(std::move(m));
}

void Builder::episode(sv name, sv logo, sv group, sv url, int64_t number, sv id)
{
    group = cutGroup(group, *m_arena);
    const size_t mark = seasonMark(name);
    if (mark == sv::npos)
        return;  // no season: not an episode we can place
    const sv title = name.substr(0, mark);
    const int season = (name[mark + 1] - '0') * 10 + (name[mark + 2] - '0');
    m_seriesId.clear();
    for (char c : title)
        if (c != ' ' && c != '-')
            m_seriesId += c;

    const bool sameSeries = m_lastSeries && m_lastSeries->id() == sv(m_seriesId);
    Text seriesId = sameSeries ? m_lastSeries->id() : m_arena->intern(m_seriesId);
    if (!sameSeries && m_seriesId.size() == title.size())
        seriesId = m_arena->intern(title);  // nothing removed: use the playlist's own bytes

    m_map.clear();
    m_map.set("id", JsonValue::string(seriesId.view()));
    m_map.setString("category_id", group);
    m_map.setString("title", title);
    m_map.set("liked", JsonValue::flag(m_lists.favoriteSeries.contains(seriesId.view())));
    m_map.set("watched", JsonValue::flag(m_lists.watchedSeries.contains(seriesId.view())));
    ContentPtr series = sameSeries ? nullptr : ContentModel::fromJson(m_map, *m_arena);
    if (!sameSeries && !series)
        return;

    char seasonText[4];
    const sv seasonNumber(seasonText, size_t(std::to_chars(seasonText, seasonText + sizeof seasonText, season).ptr - seasonText));
    // A season record is only needed when the season changes within the series.
    const bool newSeason = !sameSeries || m_lastSeries->seasons().isEmpty()
        || m_lastSeries->seasons().last()->seasonNumber() != seasonNumber;
    SeasonPtr seasonRecord;
    if (newSeason) {
        std::string seasonTitle = "Season ";
        seasonTitle += seasonNumber;
        m_map.clear();
        m_map.setString("name", seasonTitle);
        m_map.set("season_number", JsonValue::number(season));
        seasonRecord = SeasonModel::fromJson(m_map, *m_children);
        if (!seasonRecord)
            return;
    }

    m_episodeKey.assign(seriesId.view());
    m_episodeKey += '-';
    m_episodeKey += id;
    m_map.clear();
    m_map.set("id", JsonValue::number(number));
    m_map.set("series_id", JsonValue::string(seriesId.view()));
    m_map.setString("title", name);
    m_map.setString("movie_image", logo);
    m_map.set("season", JsonValue::number(season));
    m_map.setString("m3u_url", url);
    m_map.set("liked", JsonValue::flag(m_lists.favoriteEpisods.contains(m_episodeKey)));
    m_map.set("watched", JsonValue::flag(m_lists.watchedEpisods.contains(m_episodeKey)));
    EpisodPtr episodeRecord = EpisodModel::fromJson(m_map, *m_children);
    if (!episodeRecord)
        return;

    addCategory(m_out.seriesCategories, m_seriesCats, group);
    // Only consecutive entries are grouped into one series.
    if (!sameSeries) {
        m_out.series.append(series);
        m_lastSeries = series;
    }
    if (seasonRecord)
        m_lastSeries->appendSeason(std::move(seasonRecord));
    m_lastSeries->appendEpisod(std::move(episodeRecord));
}

CatalogueLists Builder::finish()
{
    if (!m_out.movieCategories.isEmpty())
        provider::prependSpecialCategories(m_out.movieCategories, ContentsType::movie, *m_arena);
    if (!m_out.seriesCategories.isEmpty())
        provider::prependSpecialCategories(m_out.seriesCategories, ContentsType::series, *m_arena);
    if (!m_out.channelCategories.isEmpty())
        provider::prependSpecialCategories(m_out.channelCategories, ContentsType::channel, *m_arena);
    return std::move(m_out);
}

}  // namespace

CatalogueLists parseM3uText(const QByteArray& text, const PersonalLists& lists)
{
    const char* begin = text.constData();
    const char* end = begin + text.size();
    if (sv(begin, size_t(text.size())).find("tvg-") == sv::npos)
        return {};
    Builder builder(text, lists);
    const char* marker = findMarker(begin, end);
    builder.header(sv(begin, size_t((marker ? marker : end) - begin)));
    int64_t number = 0;
    while (marker) {
        const char* b = marker + kMarker.size();
        const char* next = findMarker(b, end);
        builder.entry(b, next ? next : end, number++);
        marker = next;
    }
    return builder.finish();
}

bool looksLikeM3u(QByteArrayView head)
{
    const std::string_view text(head.data(), size_t(std::min(head.size(), qsizetype(kM3uCheckBytes))));
    if (text.find('\0') != std::string_view::npos)
        return false;
    return text.find("#EXTM3U") != std::string_view::npos || text.find("#EXTINF:") != std::string_view::npos;
}

}  // namespace nv
