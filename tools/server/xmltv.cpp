// XMLTV guides: the catalogue's channels over two weeks, a large guide made
// while it is sent, and broken guides that an importer must survive.
#include "xmltv.h"
#include "catalogue.h"
#include "context.h"
#include "guide.h"
#include "http_util.h"
#include "provider_api.h"
#include <QDateTime>
#include <QTimeZone>
#include <lzma.h>
#include <zlib.h>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

namespace nvs {

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kWindowDays = 7;
constexpr size_t kChunk = 64 * 1024;
// Above this many channels the catalogue's guide is sent while it is made;
// below it is made whole first, so that the fault switches apply to it.
constexpr size_t kWholeGuideChannels = 2000;

int64_t nowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A whole number parameter: the fallback when absent, none when malformed or
// outside [lo, hi].
std::optional<int64_t> number(const httplib::Request& req, const char* name, int64_t fallback, int64_t lo, int64_t hi)
{
    const std::string s = param(req, name);
    if (s.empty())
        return fallback;
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi)
        return std::nullopt;
    return v;
}

void appendEscaped(std::string& out, std::string_view s)
{
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
}

int64_t floorDiv(int64_t a, int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// "YYYYMMDDhhmmss +hhmm": the moment as the wall clock `offset` seconds east of UTC shows it.
void appendTime(std::string& out, int64_t epoch, int offset)
{
    const int64_t local = epoch + offset;
    const int64_t days = floorDiv(local, kDay);
    const int64_t secs = local - days * kDay;
    // Civil date from days since 1970-01-01 (proleptic Gregorian calendar).
    const int64_t z = days + 719468;
    const int64_t era = floorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const int64_t year = yoe + era * 400 + (month <= 2);
    const int a = std::abs(offset);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04lld%02lld%02lld%02lld%02lld%02lld %c%02d%02d", (long long)year, (long long)month,
        (long long)day, (long long)(secs / 3600), (long long)(secs / 60 % 60), (long long)(secs % 60),
        offset < 0 ? '-' : '+', a / 3600, a / 60 % 60);
    out += buf;
}

std::string timeText(int64_t epoch, int offset = 0)
{
    std::string s;
    appendTime(s, epoch, offset);
    return s;
}

enum class Packing { Plain, Gzip, Xz };

const char* typeOf(Packing p)
{
    switch (p) {
    case Packing::Gzip: return "application/gzip";
    case Packing::Xz: return "application/x-xz";
    case Packing::Plain: break;
    }
    return "application/xml";
}

// format=gz|xz|xml wins over the name's ending.
Packing packingOf(const httplib::Request& req, const std::string& suffix)
{
    const std::string format = param(req, "format");
    if (format == "gz" || (format.empty() && suffix == ".gz"))
        return Packing::Gzip;
    if (format == "xz" || (format.empty() && suffix == ".xz"))
        return Packing::Xz;
    return Packing::Plain;
}

// Packs a stream of text piece by piece into gzip or xz.
class Packer {
public:
    Packer(Packing packing, int level) : m_packing(packing)
    {
        if (packing == Packing::Gzip)
            m_ok = deflateInit2(&m_z, level, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) == Z_OK;
        else if (packing == Packing::Xz)
            m_ok = lzma_easy_encoder(&m_x, uint32_t(level), LZMA_CHECK_CRC64) == LZMA_OK;
    }
    ~Packer()
    {
        if (m_packing == Packing::Gzip && m_ok)
            deflateEnd(&m_z);
        else if (m_packing == Packing::Xz)
            lzma_end(&m_x);
    }
    Packer(const Packer&) = delete;
    Packer& operator=(const Packer&) = delete;

    // The packed form of `in`; with `last`, the end of the stream too.
    std::string pack(std::string_view in, bool last)
    {
        if (m_packing == Packing::Plain)
            return std::string(in);
        std::string out;
        if (!m_ok)
            return out;
        unsigned char buf[kChunk];
        if (m_packing == Packing::Gzip) {
            m_z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
            m_z.avail_in = uInt(in.size());
            for (;;) {
                m_z.next_out = buf;
                m_z.avail_out = sizeof buf;
                const int r = deflate(&m_z, last ? Z_FINISH : Z_NO_FLUSH);
                out.append(reinterpret_cast<char*>(buf), sizeof buf - m_z.avail_out);
                if (r == Z_STREAM_END || r == Z_STREAM_ERROR || (!last && m_z.avail_in == 0 && m_z.avail_out != 0))
                    break;
            }
            return out;
        }
        m_x.next_in = reinterpret_cast<const uint8_t*>(in.data());
        m_x.avail_in = in.size();
        for (;;) {
            m_x.next_out = buf;
            m_x.avail_out = sizeof buf;
            const lzma_ret r = lzma_code(&m_x, last ? LZMA_FINISH : LZMA_RUN);
            out.append(reinterpret_cast<char*>(buf), sizeof buf - m_x.avail_out);
            if (r != LZMA_OK || (!last && m_x.avail_in == 0 && m_x.avail_out != 0))
                break;
        }
        return out;
    }

private:
    Packing m_packing;
    bool m_ok = true;
    z_stream m_z{};
    lzma_stream m_x = LZMA_STREAM_INIT;
};

// A guide made piece by piece: next() appends about kChunk bytes to what
// `out` holds and says whether more follow.
class GuideSource {
public:
    virtual ~GuideSource() = default;
    virtual bool next(std::string& out) = 0;
};

void appendHead(std::string& out, const char* source)
{
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n"
           "<tv generator-info-name=\"nuvarro-server\" source-info-name=\"";
    out += source;
    out += "\">\n";
}

void appendProgramme(std::string& out, int64_t start, int64_t stop, int offset, std::string_view channel,
                     std::string_view title, std::string_view description, std::string_view category)
{
    out += "  <programme start=\"";
    appendTime(out, start, offset);
    out += "\" stop=\"";
    appendTime(out, stop, offset);
    out += "\" channel=\"";
    appendEscaped(out, channel);
    out += "\">\n    <title lang=\"en\">";
    appendEscaped(out, title);
    out += "</title>\n    <desc lang=\"en\">";
    appendEscaped(out, description);
    out += "</desc>\n    <category lang=\"en\">";
    appendEscaped(out, category);
    out += "</category>\n  </programme>\n";
}

// The catalogue's channels with the same programmes as the per-channel
// answers, from 7 days before `now` to 7 after. In the playlist form the
// display names and times follow demoGuideKey; otherwise every channel is
// listed by its own name and times.
class CatalogueGuide : public GuideSource {
public:
    CatalogueGuide(const Catalogue& cat, std::string base, std::string zone, int64_t now, bool playlistForm)
        : m_cat(cat), m_base(std::move(base)), m_zoneId(std::move(zone)), m_now(now), m_playlistForm(playlistForm)
        , m_zone(m_zoneId.empty() ? QTimeZone::systemTimeZone() : QTimeZone(QByteArray::fromStdString(m_zoneId)))
    {
        if (!m_zone.isValid())
            m_zone = QTimeZone::systemTimeZone();
    }

    bool next(std::string& out) override
    {
        if (!m_started) {
            appendHead(out, "Nuvarro demo");
            m_started = true;
        }
        const size_t count = m_cat.channelCount();
        const size_t goal = out.size() + kChunk;
        while (out.size() < goal) {
            if (m_channels < count) {
                channel(out, m_channels++);
            } else if (m_programmes < count) {
                programmes(out, m_programmes++);
            } else {
                out += "</tv>\n";
                return false;
            }
        }
        return true;
    }

private:
    void channel(std::string& out, size_t i)
    {
        const Catalogue::Channel c = m_cat.channel(i);
        std::string shown = c.name;
        if (m_playlistForm) {
            const DemoGuideKey key = demoGuideKey(i);
            if (key.pass == DemoGuideKey::Pass::ByTvgName)
                std::replace(shown.begin(), shown.end(), ' ', '_');
            else if (key.pass == DemoGuideKey::Pass::ByName)
                shown = upperAscii(shown);
        }
        out += "  <channel id=\"";
        appendEscaped(out, c.epgId);
        out += "\">\n    <display-name lang=\"en\">";
        appendEscaped(out, shown);
        out += "</display-name>\n";
        if (c.iconKind == 0)
            out += "    <icon src=\"" + m_base + "/images/logo/" + std::to_string(c.streamId) + ".png\"/>\n";
        out += "  </channel>\n";
    }

    void programmes(std::string& out, size_t i)
    {
        const Catalogue::Channel c = m_cat.channel(i);
        const std::string& category = m_cat.liveCategories()[c.category].name;
        // Listed the other way by the channel's shift, which puts them right again.
        const int64_t listedLater = m_playlistForm ? int64_t(-demoGuideKey(i).shiftHours * 3600) : 0;
        forEachGuideProgramme(m_cat, c.streamId, m_now - kWindowDays * kDay, m_now + kWindowDays * kDay, m_zoneId, m_now,
            [&](const GuideProgramme& p) {
                const int offset = m_zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(p.start, QTimeZone::utc()));
                appendProgramme(out, p.start + listedLater, p.stop + listedLater, offset, c.epgId, p.title,
                    p.description, category);
            });
    }

    const Catalogue& m_cat;
    std::string m_base;
    std::string m_zoneId;
    int64_t m_now;
    bool m_playlistForm;
    QTimeZone m_zone;
    bool m_started = false;
    size_t m_channels = 0;
    size_t m_programmes = 0;
};

// The large guide: `channels` channels with programmes for `days` days from
// `start`, every byte a function of the parameters and the seed. Channels
// list their times with one of four UTC offsets; every 97th channel id holds
// an "&" and some names do too, so entity decoding is exercised throughout.
struct GeneratedForm {
    int64_t channels = 0;
    int64_t days = 0;
    int64_t start = 0;
};

const char* const kGenBrands[] = {"Aurora", "Orbit", "Zenith", "Harbor", "Café", "Nordlicht", "Sakura", "Meridian",
    "Kestrel", "Lumen", "Atlas", "Smith & Sons"};
const char* const kGenTopics[] = {"News", "Sports", "Kids", "Music", "Documentary", "Cinema", "Weather", "Travel"};
const char* const kGenWords[] = {"Silent", "Midnight", "Golden", "Hidden", "Crimson", "Frozen", "Electric", "Wild",
    "Harbor", "Garden", "Empire", "River", "Signal", "Orchard", "Frontier", "Horizon"};
// Descriptions are drawn word by word, so that the guide packs about as well
// as real ones do (near ten to one with gzip), not far better.
const char* const kGenVocabulary[] = {"river", "stone", "night", "market", "harbour", "winter", "garden", "signal",
    "island", "forest", "engine", "letter", "village", "summer", "bridge", "desert", "mirror", "station", "orchard",
    "storm", "journey", "kitchen", "museum", "frontier", "lantern", "meadow", "festival", "glacier", "courtyard",
    "factory", "canyon", "theatre", "whisper", "compass", "harvest", "lighthouse", "carnival", "mountain", "library",
    "voyage", "ember", "tide", "falcon", "copper", "velvet", "thunder", "marble", "saffron", "granite", "willow",
    "cobalt", "prairie", "monsoon", "citadel", "lagoon", "quarry", "tundra", "beacon", "atlas", "bazaar", "delta",
    "estuary", "fjord", "grove"};
const int kGenOffsets[] = {0, 3600, -18000, 19800};
const int kGenMinutes[] = {15, 30, 30, 45, 60, 60, 60, 90, 120};

std::string generatedId(int64_t n)
{
    return "gen" + std::to_string(n + 1) + (n % 97 == 96 ? "&co" : "") + ".nuvarro";
}

std::string generatedName(int64_t n)
{
    return std::string(kGenBrands[n % 12]) + " " + kGenTopics[(n / 12) % 8] + " " + std::to_string(n + 1);
}

class GeneratedGuide : public GuideSource {
public:
    GeneratedGuide(const Catalogue& cat, GeneratedForm form) : m_cat(cat), m_form(form) {}

    bool next(std::string& out) override
    {
        if (!m_started) {
            appendHead(out, "Nuvarro generated");
            m_started = true;
        }
        const size_t goal = out.size() + kChunk;
        while (out.size() < goal) {
            if (m_channels < m_form.channels) {
                const int64_t n = m_channels++;
                out += "  <channel id=\"";
                appendEscaped(out, generatedId(n));
                out += "\">\n    <display-name lang=\"en\">";
                appendEscaped(out, generatedName(n));
                out += "</display-name>\n  </channel>\n";
            } else if (m_programmes < m_form.channels && m_form.days > 0) {
                programmes(out, m_programmes++);
            } else {
                out += "</tv>\n";
                return false;
            }
        }
        return true;
    }

private:
    void programmes(std::string& out, int64_t n)
    {
        const std::string id = generatedId(n);
        const int offset = kGenOffsets[n % 4];
        const int64_t end = m_form.start + m_form.days * kDay;
        std::string title, description;
        uint64_t k = 0;
        for (int64_t t = m_form.start; t < end; ++k) {
            const uint64_t h = m_cat.hash(10, uint64_t(n) * 1000003ULL + k);
            const int64_t stop = std::min(end, t + kGenMinutes[h % 9] * 60);
            title = std::string(kGenWords[(h >> 8) % 16]) + " " + kGenWords[(h >> 12) % 16];
            description = title + ", episode " + std::to_string(1 + (h >> 16) % 300) + ":";
            const uint64_t words = m_cat.hash(11, h);
            for (int w = 0; w < 10; ++w)
                (description += ' ') += kGenVocabulary[(words >> (6 * w)) % 64];
            description += '.';
            appendProgramme(out, t, stop, offset, id, title, description, kGenTopics[(n / 12) % 8]);
            t = stop;
        }
    }

    const Catalogue& m_cat;
    GeneratedForm m_form;
    bool m_started = false;
    int64_t m_channels = 0;
    int64_t m_programmes = 0;
};

void sendGuide(httplib::Response& res, const std::shared_ptr<GuideSource>& source, Packing packing, int level, bool whole)
{
    if (whole) {
        std::string xml;
        while (source->next(xml)) {
        }
        Packer packer(packing, level);
        return sendBody(res, packer.pack(xml, true), 200, typeOf(packing));
    }
    auto packer = std::make_shared<Packer>(packing, level);
    res.set_chunked_content_provider(typeOf(packing), [source, packer](size_t, httplib::DataSink& sink) {
        if (stopping())
            return false;
        std::string xml;
        xml.reserve(kChunk + 16 * 1024);
        const bool more = source->next(xml);
        const std::string out = packer->pack(xml, !more);
        if (!out.empty() && !sink.write(out.data(), out.size()))
            return false;
        if (!more)
            sink.done();
        return true;
    });
}

int levelOf(Packing p, bool fast)
{
    if (p == Packing::Xz)
        return fast ? 0 : 3;
    return fast ? 1 : 6;
}

void catalogueGuide(Context& ctx, const httplib::Request& req, httplib::Response& res, Packing packing,
                    bool playlistForm)
{
    const auto now = number(req, "now", nowSeconds(), 0, int64_t(1) << 40);
    if (!now)
        return sendText(res, "bad now", 400);
    const bool whole = ctx.catalogue->channelCount() <= kWholeGuideChannels;
    auto source = std::make_shared<CatalogueGuide>(*ctx.catalogue, baseUrl(req), ctx.options.timeZone, *now,
        playlistForm);
    sendGuide(res, source, packing, levelOf(packing, !whole), whole);
}

std::optional<GeneratedForm> generatedForm(const httplib::Request& req)
{
    const auto channels = number(req, "channels", 2000, 1, 1000000);
    const auto days = number(req, "days", 10, 0, 60);
    if (!channels || !days)
        return std::nullopt;
    // By default the days are centred on today (UTC), so "now" lies inside them.
    const int64_t today = floorDiv(nowSeconds(), kDay) * kDay;
    const auto start = number(req, "start", today - (*days / 2) * kDay, 0, int64_t(1) << 40);
    if (!start)
        return std::nullopt;
    return GeneratedForm{*channels, *days, *start};
}

std::string generatedQuery(const GeneratedForm& f)
{
    return "channels=" + std::to_string(f.channels) + "&days=" + std::to_string(f.days) + "&start="
        + std::to_string(f.start);
}

std::string generatedPlaylist(const Catalogue& cat, const GeneratedForm& f, const std::string& base)
{
    std::string out = "#EXTM3U x-tvg-url=\"" + base + "/xmltv/generated.xml.gz?" + generatedQuery(f) + "\"\n";
    const int64_t streams = int64_t(std::max<size_t>(1, cat.channelCount()));
    for (int64_t n = 0; n < f.channels; ++n) {
        const std::string name = generatedName(n);
        out += "#EXTINF:-1 tvg-id=\"" + generatedId(n) + "\" tvg-name=\"" + name + "\" group-title=\""
            + kGenTopics[(n / 12) % 8] + "\"," + name + "\n" + base + "/stream/live/" + std::to_string(n % streams + 1)
            + ".ts\n";
    }
    return out;
}

// ---- Broken guides. Times lie around `now`, so an importer's window keeps them.

const char* const kBadHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::string programmeLine(const std::string& start, const std::string& stop, const char* channel, const char* title)
{
    std::string out = "  <programme start=\"" + start + "\"";
    if (!stop.empty())
        out += " stop=\"" + stop + "\"";
    return out + " channel=\"" + channel + "\"><title lang=\"en\">" + title + "</title></programme>\n";
}

// Each programme's title says what is wrong with it.
std::string badTimes(int64_t now)
{
    const int64_t hour = (now / 3600) * 3600;
    const std::string bare = timeText(hour).substr(0, 14);
    std::string out = kBadHead;
    out += "<tv>\n  <channel id=\"bt1.nuvarro\"><display-name>Bad Times One</display-name></channel>\n"
           "  <channel id=\"bt2.nuvarro\"><display-name>Bad Times Two</display-name></channel>\n"
           "  <channel id=\"bt&amp;3.nuvarro\"><display-name>Bad &amp; Times Three</display-name></channel>\n";
    out += programmeLine(timeText(hour - 3600), timeText(hour + 3600), "bt1.nuvarro", "Well formed");
    out += programmeLine(timeText(hour + 7200), timeText(hour + 3600), "bt1.nuvarro", "Stop before start");
    out += programmeLine(timeText(hour + 10800), "", "bt1.nuvarro", "No stop");
    out += programmeLine(timeText(hour + 14400), timeText(hour + 14400), "bt1.nuvarro", "Stop equals start");
    out += programmeLine(timeText(hour - 1800), timeText(hour + 1800), "bt2.nuvarro", "Overlap first");
    out += programmeLine(timeText(hour - 600), timeText(hour + 3000), "bt2.nuvarro", "Overlap second");
    out += programmeLine(bare + " +2500", bare + " +2500", "bt2.nuvarro", "Offset out of range");
    out += programmeLine(bare + " EST", bare + " EST", "bt2.nuvarro", "Zone by name");
    out += programmeLine(bare + " Europe/Nowhere", bare + " Europe/Nowhere", "bt2.nuvarro", "Unknown zone");
    out += programmeLine(bare, timeText(hour + 3600).substr(0, 14), "bt3.nuvarro", "No offset means UTC");
    out += programmeLine(bare.substr(0, 12) + " +0000", timeText(hour + 3600).substr(0, 12) + " +0000", "bt3.nuvarro",
        "Minutes only");
    out += programmeLine("soon", "later", "bt3.nuvarro", "Not a time");
    out += programmeLine("", "", "bt3.nuvarro", "Empty times");
    out += programmeLine("20271399256199 +0000", "20271399266199 +0000", "bt3.nuvarro", "Impossible date");
    out += programmeLine("99991231230000 +0000", "99991231235959 +0000", "bt3.nuvarro", "Far future");
    out += programmeLine(timeText(hour - 30 * kDay), timeText(hour - 30 * kDay + 3600), "bt3.nuvarro",
        "Outside the window");
    out += programmeLine(timeText(hour), timeText(hour + 3600), "bt&amp;3.nuvarro", "Entity in the channel id");
    out += programmeLine(timeText(hour), timeText(hour + 3600), "nobody.nuvarro", "Unknown channel");
    out += "</tv>\n";
    return out;
}

// Entities that double ten times over: a parser that expands them needs
// gigabytes for one title.
std::string bomb(int64_t now)
{
    std::string out = kBadHead;
    out += "<!DOCTYPE tv [\n  <!ENTITY lol \"lol\">\n";
    for (int i = 1; i <= 9; ++i) {
        const std::string prev = i == 1 ? "lol" : "lol" + std::to_string(i - 1);
        out += "  <!ENTITY lol" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k)
            out += "&" + prev + ";";
        out += "\">\n";
    }
    out += "]>\n<tv>\n  <channel id=\"bomb.nuvarro\"><display-name>Bomb &lol9;</display-name></channel>\n";
    out += programmeLine(timeText(now - 1800), timeText(now + 1800), "bomb.nuvarro", "&lol9;");
    return out + "</tv>\n";
}

// An entity that names a file of this machine.
std::string externalEntity(int64_t now)
{
    std::string out = kBadHead;
    out += "<!DOCTYPE tv [\n  <!ENTITY secret SYSTEM \"file:///etc/passwd\">\n]>\n<tv>\n"
           "  <channel id=\"xxe.nuvarro\"><display-name>External</display-name></channel>\n";
    out += programmeLine(timeText(now - 1800), timeText(now + 1800), "xxe.nuvarro", "Secret: &secret;");
    return out + "</tv>\n";
}

// Declared UTF-8, but some texts hold Latin-1 bytes, stray bytes, an overlong
// form and a cut sequence. The first channel and programme are sound.
std::string badBytes(int64_t now)
{
    std::string out = kBadHead;
    out += "<tv>\n  <channel id=\"bytes1.nuvarro\"><display-name>Sound Bytes</display-name></channel>\n"
           "  <channel id=\"bytes2.nuvarro\"><display-name>Caf\xE9 Latin</display-name></channel>\n";
    out += programmeLine(timeText(now - 1800), timeText(now + 1800), "bytes1.nuvarro", "Sound title");
    out += programmeLine(timeText(now - 1800), timeText(now + 1800), "bytes2.nuvarro", "Cr\xE8me \xFF\xFE stray");
    out += programmeLine(timeText(now + 1800), timeText(now + 3600), "bytes2.nuvarro", "Overlong \xC0\xAF slash");
    out += programmeLine(timeText(now + 3600), timeText(now + 5400), "bytes2.nuvarro", "Cut \xE2\x82");
    return out + "</tv>\n";
}

// The same texts in a guide that says it is Latin-1, as XML allows.
std::string latin1(int64_t now)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<tv>\n"
                      "  <channel id=\"latin1.nuvarro\"><display-name>Caf\xE9 Latin</display-name></channel>\n";
    out += programmeLine(timeText(now - 1800), timeText(now + 1800), "latin1.nuvarro", "Cr\xE8me br\xFBl\xE9\x65");
    return out + "</tv>\n";
}

void badGuide(Context& ctx, const httplib::Request& req, httplib::Response& res)
{
    const auto now = number(req, "now", nowSeconds(), 0, int64_t(1) << 40);
    if (!now)
        return sendText(res, "bad now", 400);
    const std::string name = req.matches[1];
    if (name == "truncated.xml.gz") {
        // A complete answer whose gzip stream stops at three fifths.
        std::string xml;
        CatalogueGuide guide(*ctx.catalogue, baseUrl(req), ctx.options.timeZone, *now, true);
        while (guide.next(xml)) {
        }
        Packer packer(Packing::Gzip, 6);
        const std::string packed = packer.pack(xml, true);
        return sendBody(res, packed.substr(0, packed.size() * 3 / 5), 200, "application/gzip");
    }
    std::string body;
    if (name == "bad-times.xml")
        body = badTimes(*now);
    else if (name == "bomb.xml")
        body = bomb(*now);
    else if (name == "external-entity.xml")
        body = externalEntity(*now);
    else if (name == "bad-bytes.xml")
        body = badBytes(*now);
    else if (name == "latin1.xml")
        body = latin1(*now);
    else
        return sendText(res, "", 404);
    sendBody(res, std::move(body), 200, "application/xml");
}

}  // namespace

void registerXmltvRoutes(httplib::Server& server, Context& ctx)
{
    // The provider's whole guide, also below one sub-folder like player_api.php.
    server.Get(R"(/(?:[^/]+/+)?xmltv\.php)", [&ctx](const httplib::Request& req, httplib::Response& res) {
        const auto acc = findAccount(ctx, param(req, "username"), param(req, "password"));
        if (!acc)
            return sendText(res, "", 401);
        if (acc->type == Account::Type::Expired)
            return sendText(res, "", 403);
        if (acc->type == Account::Type::Panel)
            return sendText(res, "", 404);  // the captured panels come without a guide
        catalogueGuide(ctx, req, res, packingOf(req, ""), false);
    });
    server.Get(R"(/xmltv/demo\.xml(\.gz|\.xz)?)", [&ctx](const httplib::Request& req, httplib::Response& res) {
        catalogueGuide(ctx, req, res, packingOf(req, req.matches[1]), true);
    });
    server.Get(R"(/xmltv/generated\.xml(\.gz|\.xz)?)", [&ctx](const httplib::Request& req, httplib::Response& res) {
        const auto form = generatedForm(req);
        if (!form)
            return sendText(res, "bad channels, days or start", 400);
        const Packing packing = packingOf(req, req.matches[1]);
        sendGuide(res, std::make_shared<GeneratedGuide>(*ctx.catalogue, *form), packing, levelOf(packing, true), false);
    });
    server.Get("/xmltv/generated.m3u", [&ctx](const httplib::Request& req, httplib::Response& res) {
        const auto form = generatedForm(req);
        if (!form)
            return sendText(res, "bad channels, days or start", 400);
        sendText(res, generatedPlaylist(*ctx.catalogue, *form, baseUrl(req)), 200, "audio/x-mpegurl");
    });
    server.Get(R"(/xmltv/bad/([A-Za-z0-9.\-]+))",
        [&ctx](const httplib::Request& req, httplib::Response& res) { badGuide(ctx, req, res); });
}

}  // namespace nvs
