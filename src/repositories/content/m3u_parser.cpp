#include "repositories/content/m3u_parser.h"
#include "repositories/content/catchup_address.h"
#include "models/json_value.h"
#include "repositories/content/provider_lists.h"
#include <QDir>
#include <QUrl>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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

bool equalsNoCase(sv a, sv b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

bool startsWithNoCase(sv s, sv prefix) { return s.size() >= prefix.size() && equalsNoCase(s.substr(0, prefix.size()), prefix); }

sv unquoted(sv s)
{
    s = trimmed(s);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
        s = s.substr(1, s.size() - 2);
    return s;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// %XX escapes decoded; a line break decoded from one is dropped, since it
// would end the header line and start another.
void percentDecode(sv s, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '%' && i + 2 < s.size() && hexDigit(s[i + 1]) >= 0 && hexDigit(s[i + 2]) >= 0) {
            c = char(hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2]));
            i += 2;
        }
        if (c != '\r' && c != '\n')
            out += c;
    }
}

// A header name as HTTP allows it (a token): anything else could not be
// sent and might split the header line.
bool isHeaderName(sv name)
{
    if (name.empty())
        return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || std::strchr("!#$%&'*+-.^_`|~", c) != nullptr;
        if (!ok)
            return false;
    }
    return true;
}

// Collects the headers of one entry; texts point into the playlist where
// they can and are copied into the arena only when decoded.
class HeaderReader {
public:
    explicit HeaderReader(RecordArena& arena) : m_arena(arena) {}

    void clear()
    {
        m_headers = {};
        m_extra.clear();
    }
    bool isEmpty() const { return m_headers.isEmpty() && m_extra.empty(); }

    // One header by name; a later one of the same kind replaces the earlier.
    void set(sv name, sv value, bool encoded)
    {
        name = trimmed(name);
        value = unquoted(value);
        if (encoded && (value.find('%') != sv::npos || name.find('%') != sv::npos)) {
            percentDecode(name, m_scratchName);
            percentDecode(value, m_scratch);
            name = trimmed(m_scratchName);
            value = trimmed(m_scratch);
            if (value.empty() || !isHeaderName(name))
                return;
            set(name, m_arena.copy(value).view());
            return;
        }
        if (value.find_first_of("\r\n") != sv::npos || value.empty() || !isHeaderName(name))
            return;
        set(name, value);
    }

    // "Name=Value" pairs joined by '&' or '|' (address suffixes, Kodi's stream headers).
    void setPairs(sv pairs)
    {
        while (!pairs.empty()) {
            const size_t cut = pairs.find_first_of("&|");
            const sv pair = pairs.substr(0, cut);
            pairs = cut == sv::npos ? sv() : pairs.substr(cut + 1);
            const size_t eq = pair.find('=');
            if (eq != sv::npos)
                set(pair.substr(0, eq), pair.substr(eq + 1), true);
        }
    }

    // The option lines players understand: #EXTVLCOPT:http-user-agent= /
    // http-referrer= / http-referer= / http-origin=, and Kodi's stream headers.
    void directive(sv line)
    {
        line = trimmed(line);
        constexpr sv vlc = "#EXTVLCOPT:";
        constexpr sv kodi = "#KODIPROP:inputstream.adaptive.stream_headers=";
        if (startsWithNoCase(line, kodi)) {
            setPairs(line.substr(kodi.size()));
            return;
        }
        if (!startsWithNoCase(line, vlc))
            return;
        const sv option = line.substr(vlc.size());
        const size_t eq = option.find('=');
        if (eq == sv::npos)
            return;
        const sv key = trimmed(option.substr(0, eq));
        const sv value = option.substr(eq + 1);
        if (equalsNoCase(key, "http-user-agent"))
            set("User-Agent", value, false);
        else if (equalsNoCase(key, "http-referrer") || equalsNoCase(key, "http-referer"))
            set("Referer", value, false);
        else if (equalsNoCase(key, "http-origin"))
            set("Origin", value, false);
    }

    StreamHeaders take()
    {
        StreamHeaders h = m_headers;
        if (!m_extra.empty())
            h.extra = m_arena.copy(m_extra);
        return h;
    }

private:
    void set(sv name, sv value)
    {
        const Text text = m_arena.intern(value);
        if (equalsNoCase(name, "user-agent"))
            m_headers.userAgent = text;
        else if (equalsNoCase(name, "referer") || equalsNoCase(name, "referrer"))
            m_headers.referrer = text;
        else if (equalsNoCase(name, "origin"))
            m_headers.origin = text;
        else {
            if (!m_extra.empty())
                m_extra += '\n';
            m_extra.append(name);
            m_extra += ": ";
            m_extra.append(value);
        }
    }

    RecordArena& m_arena;
    StreamHeaders m_headers;
    std::string m_extra, m_scratch, m_scratchName;
};

// A whole number of up to nine digits (the channel number), else 0.
uint32_t channelNumber(sv text)
{
    text = trimmed(text);
    uint32_t n = 0;
    if (text.empty() || text.size() > 9)
        return 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + uint32_t(c - '0');
    }
    return n;
}

// HLS playlists are made of segments or variants, not channels.
bool isHlsPlaylist(sv text)
{
    constexpr sv tag = "#EXT-X-";
    for (size_t at = 0; (at = text.find(tag, at)) != sv::npos; at += tag.size()) {
        const sv rest = text.substr(at + tag.size());
        if (rest.starts_with("TARGETDURATION") || rest.starts_with("STREAM-INF") || rest.starts_with("MEDIA-SEQUENCE"))
            return true;
    }
    return false;
}

// The catch-up attributes as written on one line (empty: not given).
struct CatchupText {
    sv mode, source, days, correction, legacyDays;
    bool any() const { return !mode.empty() || !source.empty() || !days.empty() || !correction.empty() || !legacyDays.empty(); }
};

// A whole number of days as written ("3", " 7 "); 0 for anything else.
uint16_t dayCount(sv text)
{
    text = trimmed(text);
    unsigned n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return 0;
    return uint16_t(std::min(n, 65535u));
}

// Guide addresses, the default shift and the default catch-up named by the
// "#EXTM3U" line, which lies before the first entry.
void readHeader(sv beforeFirstEntry, CatalogueLists& out, CatchupText& catchup)
{
    const size_t at = beforeFirstEntry.find("#EXTM3U");
    if (at == sv::npos)
        return;
    sv line = beforeFirstEntry.substr(at + 7);
    line = line.substr(0, line.find('\n'));
    headerAttribute(line, "catchup", catchup.mode);
    headerAttribute(line, "catchup-source", catchup.source);
    headerAttribute(line, "catchup-days", catchup.days);
    headerAttribute(line, "catchup-correction", catchup.correction);
    if (!headerAttribute(line, "timeshift", catchup.legacyDays))
        headerAttribute(line, "tvg-rec", catchup.legacyDays);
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

struct NameKey {
    sv name, group;
    bool operator==(const NameKey&) const = default;
};
struct NameKeyHash {
    size_t operator()(const NameKey& k) const
    {
        return std::hash<sv>{}(k.name) * 1000003u ^ std::hash<sv>{}(k.group);
    }
};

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
    Builder(const QByteArray& text, const PersonalLists& lists, const M3uOptions& options)
        : m_lists(lists), m_options(options), m_arena(RecordArena::create()), m_children(RecordArena::create()),
          m_headers(*m_arena)
    {
        m_arena->adopt(text);
        m_children->adopt(text);
    }

    void header(sv beforeFirstEntry) { readHeader(beforeFirstEntry, m_out, m_headerCatchup); }
    void entry(const char* b, const char* e, int64_t number);
    CatalogueLists finish();

private:
    struct LiveExtras {
        sv tvgId;
        uint32_t channelNumber = 0;
        StreamHeaders headers;
    };
    void channel(sv attr, sv name, sv logo, sv group, sv url, int64_t number, sv id, const LiveExtras& extras);
    // Whether the entry is another address of a channel read before.
    bool addBackup(sv name, sv group, sv url, const LiveExtras& extras);
    void movie(sv name, sv logo, sv group, sv url, int64_t number, sv id);
    void episode(sv name, sv logo, sv group, sv url, int64_t number, sv id);
    void addCategory(CategoryList& list, std::unordered_set<sv>& seen, sv id);
    // The entry's catch-up (its own attributes over the playlist's defaults), null for none.
    const ChannelCatchup* catchup(sv attr);
    const ChannelCatchup* makeCatchup(const CatchupText& own);

    const PersonalLists& m_lists;
    const M3uOptions m_options;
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

    HeaderReader m_headers;
    CatchupText m_headerCatchup;
    // The playlist's default catch-up, made once and shared by the channels
    // that name none of their own.
    const ChannelCatchup* m_defaultCatchup = nullptr;
    bool m_defaultCatchupMade = false;
    // Channels by tvg-id and by name and group, for backup addresses.
    struct Known {
        uint32_t channel;
        sv tvgId;
    };
    std::unordered_map<sv, uint32_t> m_byTvgId;
    std::unordered_map<NameKey, Known, NameKeyHash> m_byName;
    // The addresses of channels that have backups or headers, by channel index.
    std::unordered_map<uint32_t, std::vector<StreamSource>> m_sources;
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

    // Request headers after a "|" are no part of the address that is played
    // (nor of the one the entry is classified by).
    sv suffix;
    if (const size_t bar = url.find('|'); bar != sv::npos) {
        suffix = url.substr(bar + 1);
        url = trimmed(url.substr(0, bar));
    }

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
    else {
        // Headers as attributes of the entry, its player option lines, then
        // the address's own suffix (a later one of a kind wins). Only live
        // channels keep them.
        m_headers.clear();
        sv headerValue;
        if (attribute(attr, "user-agent=\"", headerValue))
            m_headers.set("User-Agent", headerValue, false);
        if (attribute(attr, "http-referrer=\"", headerValue) || attribute(attr, "http-referer=\"", headerValue))
            m_headers.set("Referer", headerValue, false);
        for (const char* p = attrEnd; p < e;) {
            const char* lb = p + 1;
            const char* le = lineEnd(lb, e);
            const char* hash = lb;
            while (hash < le && isSpace(*hash))
                ++hash;
            if (hash < le && *hash == '#')
                m_headers.directive(sv(hash, size_t(le - hash)));
            p = le;
        }
        if (!suffix.empty())
            m_headers.setPairs(suffix);
        LiveExtras extras;
        attribute(attr, "tvg-id=\"", extras.tvgId);
        extras.tvgId = trimmed(extras.tvgId);
        sv chno;
        if (attribute(attr, "tvg-chno=\"", chno))
            extras.channelNumber = channelNumber(chno);
        extras.headers = m_headers.take();
        channel(attr, name, logo, group, url, number, id, extras);
    }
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

const ChannelCatchup* Builder::makeCatchup(const CatchupText& own)
{
    const CatchupText& h = m_headerCatchup;
    // The old forms timeshift="N" and tvg-rec="N" mean shift with N days.
    const uint16_t legacy = dayCount(own.legacyDays);
    CatchupMode mode = own.mode.empty() ? CatchupMode::None : catchupModeFromName(QString::fromUtf8(own.mode.data(), qsizetype(own.mode.size())));
    if (mode == CatchupMode::None && legacy > 0)
        mode = CatchupMode::Shift;
    if (mode == CatchupMode::None && !h.mode.empty())
        mode = catchupModeFromName(QString::fromUtf8(h.mode.data(), qsizetype(h.mode.size())));
    if (mode == CatchupMode::None && dayCount(h.legacyDays) > 0)
        mode = CatchupMode::Shift;
    if (mode == CatchupMode::None || mode == CatchupMode::Provider)
        return nullptr;
    // The modes that are built from the source have nothing to replay without one.
    const sv source = trimmed(!own.source.empty() ? own.source : h.source);
    if (source.empty() && (mode == CatchupMode::Default || mode == CatchupMode::Vod || mode == CatchupMode::Append))
        return nullptr;
    auto* c = m_arena->allocateArray<ChannelCatchup>(1);
    c->mode = mode;
    c->source = m_arena->intern(source);
    c->days = !own.days.empty() ? dayCount(own.days) : legacy > 0 ? legacy : !h.days.empty() ? dayCount(h.days) : dayCount(h.legacyDays);
    const sv correction = !own.correction.empty() ? own.correction : h.correction;
    c->correctionHours = float(parseHours(correction).value_or(0.0));
    c->shiftHours = float(m_out.guideShiftHours.value_or(0.0));
    return c;
}

const ChannelCatchup* Builder::catchup(sv attr)
{
    CatchupText own;
    if (attr.find("catchup") != sv::npos) {
        attribute(attr, "catchup=\"", own.mode);
        attribute(attr, "catchup-source=\"", own.source);
        attribute(attr, "catchup-days=\"", own.days);
        attribute(attr, "catchup-correction=\"", own.correction);
    }
    if (!attribute(attr, "timeshift=\"", own.legacyDays))
        attribute(attr, "tvg-rec=\"", own.legacyDays);
    if (own.any())
        return makeCatchup(own);
    if (!m_defaultCatchupMade) {
        m_defaultCatchup = makeCatchup(own);
        m_defaultCatchupMade = true;
    }
    return m_defaultCatchup;
}

bool Builder::addBackup(sv name, sv group, sv url, const LiveExtras& extras)
{
    uint32_t index = 0;
    if (const auto it = extras.tvgId.empty() ? m_byTvgId.end() : m_byTvgId.find(extras.tvgId); it != m_byTvgId.end()) {
        index = it->second;
    } else {
        // The same name in the same group, unless the two entries name
        // different guide channels.
        const auto named = name.empty() ? m_byName.end() : m_byName.find(NameKey{name, group});
        if (named == m_byName.end() || (!named->second.tvgId.empty() && !extras.tvgId.empty()))
            return false;
        index = named->second.channel;
    }
    std::vector<StreamSource>& sources = m_sources[index];
    if (sources.empty())
        sources.push_back({m_out.channels[index]->m3uUrl(), {}});
    // The same address listed twice is one source (the first entry's headers).
    for (const StreamSource& s : sources)
        if (s.url == url)
            return true;
    sources.push_back({m_arena->intern(url), extras.headers});
    return true;
}

void Builder::channel(sv attr, sv name, sv logo, sv group, sv url, int64_t number, sv id, const LiveExtras& extras)
{
    group = cutGroup(group, *m_arena);
    if (m_options.groupBackups && addBackup(name, group, url, extras))
        return;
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
    std::optional<double> ownShift;
    if (attribute(attr, "tvg-shift=\"", guideKey)) {
        if ((ownShift = parseHours(guideKey)))
            m_map.set("tvg_shift", JsonValue::realNumber(*ownShift));
    }
    // A channel with catch-up carries the archive mark the screens show.
    const ChannelCatchup* replay = catchup(attr);
    if (replay && ownShift && float(*ownShift) != replay->shiftHours) {
        auto* own = m_arena->allocateArray<ChannelCatchup>(1);
        *own = *replay;
        own->shiftHours = float(*ownShift);
        replay = own;
    }
    if (replay)
        m_map.set("tv_archive", JsonValue::number(1));
    m_map.set("liked", JsonValue::flag(m_lists.favoriteChannels.contains(id)));
    m_map.set("watched", JsonValue::flag(m_lists.watchedChannels.contains(id)));
    auto c = ChannelModel::fromJson(m_map, *m_arena);
    if (!c)
        return;
    const auto index = uint32_t(m_out.channels.size());
    if (extras.channelNumber != 0 || !extras.headers.isEmpty() || replay) {
        ChannelStreams* streams = m_arena->allocateArray<ChannelStreams>(1);
        streams->number = extras.channelNumber;
        streams->catchup = replay;
        c->setStreams(streams);
        if (!extras.headers.isEmpty())
            m_sources[index].push_back({c->m3uUrl(), extras.headers});
    }
    if (m_options.groupBackups) {
        if (!extras.tvgId.empty())
            m_byTvgId.emplace(extras.tvgId, index);
        if (!name.empty())
            m_byName.emplace(NameKey{name, group}, Known{index, extras.tvgId});
    }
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
    for (const auto& [index, sources] : m_sources) {
        ChannelModel& c = *m_out.channels[qsizetype(index)];
        auto* streams = m_arena->allocateArray<ChannelStreams>(1);
        auto* array = m_arena->allocateArray<StreamSource>(sources.size());
        std::copy(sources.begin(), sources.end(), array);
        streams->number = c.channelNumber();
        streams->catchup = c.catchup();
        streams->count = uint32_t(sources.size());
        streams->sources = array;
        c.setStreams(streams);
    }
    if (!m_out.movieCategories.isEmpty())
        provider::prependSpecialCategories(m_out.movieCategories, ContentsType::movie, *m_arena);
    if (!m_out.seriesCategories.isEmpty())
        provider::prependSpecialCategories(m_out.seriesCategories, ContentsType::series, *m_arena);
    if (!m_out.channelCategories.isEmpty())
        provider::prependSpecialCategories(m_out.channelCategories, ContentsType::channel, *m_arena);
    return std::move(m_out);
}

}  // namespace

CatalogueLists parseM3uText(const QByteArray& text, const PersonalLists& lists, const M3uOptions& options)
{
    const char* begin = text.constData();
    const char* end = begin + text.size();
    if (isHlsPlaylist(sv(begin, size_t(text.size()))))
        return {};
    Builder builder(text, lists, options);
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

QString localPlaylistFile(const QString& address)
{
    const QString a = address.trimmed();
    if (a.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(a);
        // A host other than this one would be a network share.
        if (!url.isLocalFile() || !(url.host().isEmpty() || url.host() == QLatin1String("localhost")))
            return {};
        return QDir::cleanPath(url.toLocalFile());
    }
    if (QDir::isAbsolutePath(a) && !a.startsWith(QLatin1String("//")))
        return QDir::cleanPath(a);
    return {};
}

}  // namespace nv
