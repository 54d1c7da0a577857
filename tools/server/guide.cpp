/*
 * Computes a programme guide from the stream id and the clock instead of storing one.
 * forEachProgramme cuts time into blocks and lays each out by a hash; forEachShowcaseProgramme
 * wraps it and adds special cases for one demo channel. guideJson and forEachGuideProgramme choose
 * between the two by the same condition, so a change to it belongs in both. Times stay epoch
 * seconds until providerTime formats them in the requested zone.
 */
#include "guide.h"
#include "catalogue.h"
#include "http_util.h"
#include "json_writer.h"
#include <QDateTime>
#include <QTimeZone>

namespace nvs {

namespace {

QTimeZone zoneOf(const std::string& zone)
{
    if (zone.empty())
        return QTimeZone::systemTimeZone();
    QTimeZone tz(QByteArray::fromStdString(zone));
    // An unknown zone name falls back to the system's zone, just as an empty one does.
    return tz.isValid() ? tz : QTimeZone::systemTimeZone();
}

// Programme titles by channel category (positions follow the demo categories).
const char* const kShows[][6] = {
    {"Morning Briefing", "World Today", "Business Hour", "Ночные новости", "Weather Watch", "Evening Headlines"},
    {"Match Day Live", "Goals Extra", "Tennis Court", "Fußball Aktuell", "Motor Weekly", "Final Whistle"},
    {"Little Explorers", "Cartoon Corner", "Dino Friends", "Story Time", "Puzzle Park", "Bedtime Tales"},
    {"Top 20 Countdown", "Studio Sessions", "東京ナイト", "Jazz After Dark", "Classic Hits", "Live on Stage"},
    {"Planet Deep", "Ancient Roads", "Café del Mundo", "Inside the Machine", "Wild Coasts", "Night Sky"},
    {"Feature Presentation", "Double Bill", "Director's Cut", "Premiere Night", "Cult Classics", "Matinee"},
    {"After Hours", "Late Night Lounge", "Midnight Talk", "Red Room", "Velvet Hour", "Night Owls"},
};

// A 3-hour block of a channel is cut into programmes by one of these
// patterns (lengths in half hours), chosen per channel and block.
const int kPatterns[][6] = {{2, 2, 2, 0}, {1, 1, 2, 2, 0}, {3, 3, 0}, {2, 1, 1, 2, 0}, {6, 0}, {1, 2, 1, 2, 0}};

// One generated listing in epoch seconds, with stop exclusive. Title and episode number are
// derived from key, so nothing else needs to be kept.
struct Programme {
    int64_t start;
    int64_t stop;
    uint64_t key;
    const char* title = nullptr;  // a fixed title instead of the channel's shows
    int archive = -1;             // -1: by the channel's archive rule; 0 or 1: forced
};

// Blocks count from the epoch, so they begin at 00:00, 03:00 and so on in UTC whatever zone is
// requested. Each pattern must add up to 6 half hours (10800 s), or neighbouring blocks would
// overlap or leave a gap.
constexpr int64_t kBlock = 3 * 3600;

template <class Fn>
void forEachProgramme(const Catalogue& cat, int64_t streamId, int64_t from, int64_t to, Fn fn)
{
    // Starts one block early because the division truncates toward zero, which would skip a block
    // for a negative time. For from = 20000 it starts at block 0, whose programmes end by 10800
    // and are dropped by the overlap test below.
    for (int64_t block = from / kBlock - 1; block * kBlock < to; ++block) {
        const uint64_t h = cat.hash(8, uint64_t(streamId) * 1000003ULL + uint64_t(block));
        const int* pattern = kPatterns[h % std::size(kPatterns)];
        int64_t start = block * kBlock;
        for (int i = 0; pattern[i]; ++i) {
            const int64_t stop = start + pattern[i] * 1800;
            // Keeps whatever overlaps the window, with its full times rather than clipped ones; a
            // programme that ends exactly at from is left out.
            if (stop > from && start < to)
                fn(Programme{start, stop, h * 31 + uint64_t(i)});
            start = stop;
        }
    }
}

// The demo's showcase channel (a News channel with catch-up) carries every
// state a catch-up list meets in practice: an overnight programme that began
// before today's midnight and is still on air (listed beside the regular
// schedule, as providers do with such specials), a station ident under a
// minute once a day, and now and then a past programme that was not recorded.
constexpr int64_t kShowcaseStream = 9;

template <class Fn>
void forEachShowcaseProgramme(const Catalogue& cat, int64_t streamId, int64_t from, int64_t to, int64_t now,
                              const QTimeZone& zone, Fn fn)
{
    const QDate today = QDateTime::fromSecsSinceEpoch(now, zone).date();
    const int64_t marathonStart = QDateTime(today, QTime(0, 0), zone).toSecsSinceEpoch() - 1800;
    // The end of the current block is later than now, which keeps the marathon on air: now = 50000
    // lies in block 4 and gives 54000.
    const int64_t marathonStop = (now / kBlock + 1) * kBlock;
    // A marathon that starts outside the window counts as done already and is not listed.
    bool marathonDone = marathonStart < from || marathonStart >= to;
    forEachProgramme(cat, streamId, from, to, [&](Programme p) {
        // Goes out just before the first regular programme that starts no earlier, so the list
        // stays ordered by start.
        if (!marathonDone && p.start >= marathonStart) {
            fn(Programme{marathonStart, marathonStop, p.key + 11, "Overnight Marathon", 1});
            marathonDone = true;
        }
        // Eight blocks make a day, so remainder 2 picks the one starting at 06:00 UTC (21600 /
        // 10800 = 2). The ident takes the first 45 seconds and the programme's start moves by as
        // much, so the two do not overlap.
        if (p.stop <= now && p.start % kBlock == 0 && (p.start / kBlock) % 8 == 2) {
            fn(Programme{p.start, p.start + 45, p.key + 7, "Station Ident", -1});
            p.start += 45;
        } else if (p.stop <= now && p.key % 7 == 3) {
            p.archive = 0;  // not recorded
        }
        fn(p);
    });
}

std::string titleOf(const Programme& p, const char* const (&shows)[6])
{
    return p.title ? p.title : shows[p.key % 6];
}

std::string descriptionOf(const Programme& p, const std::string& title, const Catalogue::Channel& channel)
{
    // The episode runs from 1 to 200 and uses higher bits than the title does: key 1541 gives
    // title 5 and, as 1541 >> 8 is 6, episode 7.
    return title + ": episode " + std::to_string(1 + (p.key >> 8) % 200) + " on " + channel.name + ".";
}

}  // namespace

// Calls fn for each programme that overlaps the window, and not at all for an unknown channel.
// zone and now matter only to the showcase channel, and the archive state is not passed on.
void forEachGuideProgramme(const Catalogue& cat, int64_t streamId, int64_t from, int64_t to, const std::string& zone,
                           int64_t now, const std::function<void(const GuideProgramme&)>& fn)
{
    Catalogue::Channel channel;
    if (!cat.findChannel(streamId, &channel))
        return;
    const auto& shows = kShows[channel.category % std::size(kShows)];
    const auto one = [&](const Programme& p) {
        std::string title = titleOf(p, shows);
        std::string description = descriptionOf(p, title, channel);
        fn(GuideProgramme{p.start, p.stop, std::move(title), std::move(description)});
    };
    if (cat.isDemo() && streamId == kShowcaseStream && channel.archive)
        forEachShowcaseProgramme(cat, streamId, from, to, now, zoneOf(zone), one);
    else
        forEachProgramme(cat, streamId, from, to, one);
}

DemoGuideKey demoGuideKey(size_t i)
{
    DemoGuideKey key;
    // The pass repeats every six entries (4, 10, 16 by tvg name; 5, 11, 17 by name), while the
    // case and shift variations below apply to a single index each.
    if (i % 6 == 4)
        key.pass = DemoGuideKey::Pass::ByTvgName;
    else if (i % 6 == 5)
        key.pass = DemoGuideKey::Pass::ByName;
    key.otherCase = i == 2;
    if (i == 3)
        key.shiftHours = -1.5;
    return key;
}

std::string providerTime(int64_t epochSeconds, const std::string& zone)
{
    return QDateTime::fromSecsSinceEpoch(epochSeconds, zoneOf(zone))
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        .toStdString();
}

std::optional<int64_t> parseCatchupStart(const std::string& text, const std::string& zone)
{
    const QDateTime local = QDateTime::fromString(QString::fromStdString(text), QStringLiteral("yyyy-MM-dd:HH-mm"));
    if (!local.isValid())
        return std::nullopt;
    // Only the date and clock reading are taken from the parsed value, which Qt placed in the
    // server's own zone; rebuilding it here makes the text mean that time in the requested zone.
    const QDateTime inZone(local.date(), local.time(), zoneOf(zone));
    return inZone.toSecsSinceEpoch();
}

std::string zoneName(const std::string& zone)
{
    return zoneOf(zone).id().toStdString();
}

std::string guideJson(const Catalogue& cat, int64_t streamId, const std::string& zone, int64_t now, bool shortForm,
                      int limit)
{
    Catalogue::Channel channel;
    if (!cat.findChannel(streamId, &channel))
        return R"({"epg_listings":[]})";
    const auto& shows = kShows[channel.category % std::size(kShows)];
    JsonWriter w;
    w.beginObject().key("epg_listings").beginArray();
    int written = 0;
    // A week back (the longest archive) and a day ahead.
    const int64_t from = shortForm ? now : now - 7 * 86400;
    const int64_t to = shortForm ? now + 2 * 86400 : now + 86400;
    const auto writeOne = [&](const Programme& p) {
        // The generator cannot be stopped early, so surplus programmes are passed over here. A
        // limit of 0 or less yields an empty list; the full form ignores the limit.
        if (shortForm && written >= limit)
            return;
        const std::string title = titleOf(p, shows);
        const std::string description = descriptionOf(p, title, channel);
        // A forced state still needs a channel with an archive. Otherwise the programme must have
        // ended and have started within the archive: with archiveDays = 2, no more than 172800
        // seconds before now.
        const bool archived = p.archive >= 0
            ? channel.archive && p.archive == 1
            : channel.archive && p.stop <= now && p.start >= now - int64_t(channel.archiveDays) * 86400;
        w.beginObject()
            .member("id", std::to_string(streamId * 100000 + (p.start / 1800) % 100000))
            .member("epg_id", std::to_string(streamId))
            .member("title", base64(title))
            .member("lang", "en")
            .member("start", providerTime(p.start, zone))
            .member("end", providerTime(p.stop, zone))
            .member("description", base64(description))
            .member("channel_id", channel.epgId)
            .member("start_timestamp", std::to_string(p.start))
            .member("stop_timestamp", std::to_string(p.stop));
        if (!shortForm) {
            w.member("now_playing", (p.start <= now && now < p.stop) ? 1 : 0)
                .member("has_archive", archived ? 1 : 0);
        }
        w.endObject();
        ++written;
    };
    if (cat.isDemo() && streamId == kShowcaseStream && channel.archive)
        forEachShowcaseProgramme(cat, streamId, from, to, now, zoneOf(zone), writeOne);
    else
        forEachProgramme(cat, streamId, from, to, writeOne);
    w.endArray().endObject();
    return w.take();
}

}  // namespace nvs
