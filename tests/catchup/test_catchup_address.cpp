// Replay addresses of past programmes, one row per mode and placeholder.
// Every expected address below was worked out by hand from the rules:
//   S = 1709658000 = 2024-03-05 17:00:00 UTC = 20:00:00 at UTC+3 (the local zone of the table),
//   a programme of D = 3600 s, now N = S + 7200 = 1709665200, so the offset is 7200 s,
//   the end E = S + 3600 = 1709661600 (18:00 UTC, 21:00 local).
#include "models/channel_model.h"
#include "repositories/content/catchup_address.h"
#include "repositories/content/m3u_parser.h"
#include <gtest/gtest.h>

using namespace nv;

namespace {

// S, D and N also appear as literal digits in the expected strings below, so changing one of them
// means reworking every address built from it.
constexpr qint64 S = 1709658000;
constexpr qint64 D = 3600;
// One hour after the programme's end (S + D), so rows that use N with S and D replay a finished
// programme. Rows that need an age limit or a start still ahead pass another start or now.
constexpr qint64 N = S + 7200;

// Builds one table rule. The shift comes before the correction, both in hours, so the provider
// row's "0, 1" means no shift and a correction of one hour. Leaving days at 0 does not bar a
// replay: most rows do so and still expect an address.
CatchupRule rule(CatchupMode mode, const char* source = "", double shift = 0, double correction = 0, int days = 0)
{
    CatchupRule r;
    r.mode = mode;
    r.source = QString::fromUtf8(source);
    r.tvgShiftHours = shift;
    r.correctionHours = correction;
    r.days = days;
    return r;
}

// One call of catchupAddress and its result, filled by position, so a new field has to go at the
// end or every row must change. The default and vod rows take their address from the rule's
// source; the other modes rewrite or extend the stream address.
struct Case {
    // Printed when the row fails, and the only thing that tells one row from another in the
    // output.
    const char* what;
    CatchupRule rule;
    const char* stream;
    // All in seconds: start and now count from the epoch, duration is a length. The start is the
    // guide's time, before the rule's shift and correction are taken off.
    qint64 start, duration, now;
    const char* expected;  // nullptr: no replay address
};

// A fixed offset of 10800 s without daylight saving, handed to catchupAddress so that the local
// times do not depend on the machine's zone: 17:00 UTC reads 20:00 everywhere.
const QTimeZone kLocal(3 * 3600);

}  // namespace

// Worked rows. Shift 0.5 h with correction 1 h: 1709658000 - 1800 - 3600 = 1709652600, which is
// 18:30 local, and the offset grows to 1709665200 - 1709652600 = 12600. Shift -4.5 h moves the
// start to 1709674200, past N, so there is no address until now is a day after S. With one archive
// day, an age of exactly 86400 s still replays and two days do not. Quotients round down: 3600 / 7
// gives 514, and the provider's 6330 s give 105 minutes.
TEST(CatchupAddress, EveryModeAndPlaceholder)
{
    using M = CatchupMode;
    // Letter case and zone differ by placeholder form. In {Y}, {m}, {M} and in {utc:...} formats,
    // m is the month and M the minute; in ${(b)...} patterns MM is the month and mm the minute.
    // Single letters and (b)/(e) patterns give local time (20:00), while {utc:...}, {utcend:...}
    // and {lutc:...} give UTC (17:00 for the start). An appended source starting with "?" has it
    // turned into "&" when the stream address already has a query.
    const Case cases[] = {
        // default: the source is the address
        {"default utc/utcend/lutc/duration", rule(M::Default, "http://arch.example/ch1/{utc}-{utcend}.m3u8?now={lutc}&d={duration}"),
         "http://live.example/ch1.m3u8", S, D, N, "http://arch.example/ch1/1709658000-1709661600.m3u8?now=1709665200&d=3600"},
        {"default dollar forms", rule(M::Default, "http://a.example/${start}/${end}/${now}/${timestamp}/${offset}/${duration}"),
         "http://live.example/x", S, D, N, "http://a.example/1709658000/1709661600/1709665200/1709665200/7200/3600"},
        {"divisors", rule(M::Default, "http://a.example/p?m={duration:60}&o={offset:60}&h={offset:3600}&d={duration:7}"),
         "http://live.example/x", S, D, N, "http://a.example/p?m=60&o=120&h=2&d=514"},
        {"local letters", rule(M::Default, "http://a.example/{Y}-{m}-{d}/{H}{M}{S}.ts"), "http://live.example/x", S, D, N,
         "http://a.example/2024-03-05/200000.ts"},
        {"utc formats", rule(M::Default, "http://a.example/?b={utc:Y-m-d H:M:S}&e={utcend:YmdHMS}&n={lutc:YmdHMS}"),
         "http://live.example/x", S, D, N, "http://a.example/?b=2024-03-05 17:00:00&e=20240305180000&n=20240305190000"},
        {"java patterns", rule(M::Default, "http://a.example/${(b)yyyy-MM-dd'T'HH:mm}/${(e)yyMMddHHmmss}/${(b)d.M.yyyy}"),
         "http://live.example/x", S, D, N, "http://a.example/2024-03-05T20:00/240305210000/5.3.2024"},
        {"unknown placeholder kept", rule(M::Default, "http://a.example/{foo}/${bar}/{utc}"), "http://live.example/x", S, D, N,
         "http://a.example/{foo}/${bar}/1709658000"},
        {"default without source", rule(M::Default), "http://live.example/x", S, D, N, nullptr},
        {"vod as default", rule(M::Vod, "http://vod.example/rec?from={utc}&len={duration}"), "http://live.example/x", S, D, N,
         "http://vod.example/rec?from=1709658000&len=3600"},
        // append: the source follows the stream address
        {"append playseek", rule(M::Append, "?playseek=${(b)yyyyMMddHHmmss}-${(e)yyyyMMddHHmmss}"),
         "http://s.example/live/1.m3u8", S, D, N, "http://s.example/live/1.m3u8?playseek=20240305200000-20240305210000"},
        {"append to a query", rule(M::Append, "?playseek=${(b)yyyyMMddHHmmss}-${(e)yyyyMMddHHmmss}"),
         "http://s.example/1.m3u8?token=a", S, D, N, "http://s.example/1.m3u8?token=a&playseek=20240305200000-20240305210000"},
        {"append path", rule(M::Append, "/archive-{utc}-{duration}.m3u8"), "http://s.example/ch", S, D, N,
         "http://s.example/ch/archive-1709658000-3600.m3u8"},
        {"append without source", rule(M::Append), "http://s.example/ch", S, D, N, nullptr},
        // shift: utc and lutc in the query
        {"shift", rule(M::Shift), "http://s.example/ch/index.m3u8", S, D, N,
         "http://s.example/ch/index.m3u8?utc=1709658000&lutc=1709665200"},
        {"shift after a query", rule(M::Shift), "http://s.example/ch/index.m3u8?token=a", S, D, N,
         "http://s.example/ch/index.m3u8?token=a&utc=1709658000&lutc=1709665200"},
        {"shift replaces utc", rule(M::Shift), "http://s.example/ch.m3u8?utc=1&token=a&lutc=2", S, D, N,
         "http://s.example/ch.m3u8?token=a&utc=1709658000&lutc=1709665200"},
        // flussonic
        {"flussonic hls index", rule(M::Flussonic), "http://fl.example:8080/channel1/index.m3u8?token=x", S, D, N,
         "http://fl.example:8080/channel1/timeshift_rel-7200.m3u8?token=x"},
        {"flussonic hls mono", rule(M::Flussonic), "http://fl.example/channel1/mono.m3u8", S, D, N,
         "http://fl.example/channel1/mono-timeshift_rel-7200.m3u8"},
        {"flussonic ts", rule(M::Flussonic), "http://fl.example/channel1/mpegts?token=x", S, D, N,
         "http://fl.example/channel1/timeshift_abs-1709658000.ts?token=x"},
        {"flussonic-ts forced", rule(M::FlussonicTs), "http://fl.example/channel1/index.m3u8", S, D, N,
         "http://fl.example/channel1/timeshift_abs-1709658000.ts"},
        {"flussonic-hls forced", rule(M::FlussonicHls), "http://fl.example/channel1/mpegts", S, D, N,
         "http://fl.example/channel1/timeshift_rel-7200.m3u8"},
        {"flussonic without a folder", rule(M::Flussonic), "http://fl.example/index.m3u8", S, D, N, nullptr},
        // xc
        {"xc live form", rule(M::Xc), "http://xc.example:8080/live/user/pass/42.m3u8", S, D, N,
         "http://xc.example:8080/timeshift/user/pass/60/2024-03-05:20-00/42.ts"},
        {"xc short form", rule(M::Xc), "http://xc.example:8080/user/pass/42", S, 5400, N,
         "http://xc.example:8080/timeshift/user/pass/90/2024-03-05:20-00/42.ts"},
        {"xc unreadable address", rule(M::Xc), "http://xc.example/42.ts", S, D, N, nullptr},
        // provider accounts: the timeshift address, corrected by the account's offset (1 h here)
        {"provider", rule(M::Provider, "", 0, 1), "http://prov.example:8080/live/bob/s3cret/11.ts", S, 105 * 60 + 30, N,
         "http://prov.example:8080/streaming/timeshift.php?username=bob&password=s3cret&stream=11&start=2024-03-05:19-00&duration=105"},
        // the time replayed: start - tvg-shift - catchup-correction
        {"tvg-shift 2 h", rule(M::Shift, "", 2), "http://s.example/ch", S, D, N, "http://s.example/ch?utc=1709650800&lutc=1709665200"},
        {"shift 0.5 h and correction 1 h", rule(M::Default, "http://a.example/{utc}/{H}{M}/${offset}", 0.5, 1),
         "http://s.example/ch", S, D, N, "http://a.example/1709652600/1830/12600"},
        {"negative shift", rule(M::Shift, "", -4.5), "http://s.example/ch", S, D, S + 86400,
         "http://s.example/ch?utc=1709674200&lutc=1709744400"},
        // no replay
        {"no mode", rule(M::None, "http://a.example/{utc}"), "http://s.example/ch", S, D, N, nullptr},
        {"not begun", rule(M::Shift), "http://s.example/ch", N + 60, D, N, nullptr},
        {"negative shift puts it ahead", rule(M::Shift, "", -4.5), "http://s.example/ch", S, D, N, nullptr},
        {"older than the archive", rule(M::Shift, "", 0, 0, 1), "http://s.example/ch", S, D, S + 2 * 86400, nullptr},
        {"inside the archive", rule(M::Shift, "", 0, 0, 1), "http://s.example/ch", S, D, S + 86400,
         "http://s.example/ch?utc=1709658000&lutc=1709744400"},
        {"no duration", rule(M::Shift), "http://s.example/ch", S, 0, N, nullptr},
    };
    for (const Case& c : cases) {
        // Now and the zone are arguments, so the result does not depend on the clock or the
        // process's settings.
        const std::optional<QString> got = catchupAddress(c.rule, QString::fromUtf8(c.stream), c.start, c.duration, c.now, kLocal);
        if (!c.expected)
            EXPECT_FALSE(got.has_value()) << c.what << ": " << got.value_or(QString()).toStdString();
        else
            EXPECT_EQ(got.value_or(QStringLiteral("<none>")).toStdString(), c.expected) << c.what;
    }
}

// What the attributes of a playlist's entries and its "#EXTM3U" line become.
TEST(CatchupAddress, PlaylistAttributes)
{
    // The header supplies a mode, days and a source, and each entry overrides them one by one.
    // "Own shift" replaces the mode and days but keeps the header's source. The older tvg-rec and
    // timeshift forms select shift mode even over the header's append, and their number becomes
    // the days: 7 and 2. The entries must stay in the order of the rows below.
    const QByteArray text =
        "#EXTM3U url-tvg=\"http://g.example/e.xml\" catchup=\"append\" catchup-days=\"5\" "
        "catchup-source=\"?playseek=${(b)yyyyMMddHHmmss}-${(e)yyyyMMddHHmmss}\"\n"
        "#EXTINF:-1 tvg-id=\"a\",Header defaults\nhttp://s.example/a.m3u8\n"
        "#EXTINF:-1 catchup=\"shift\" catchup-days=\"3\",Own shift\nhttp://s.example/b.m3u8\n"
        "#EXTINF:1 tvg-shift=\"-4.5\" timeshift=\"3\" catchup=\"shift\" catchup-days=\"3\" "
        "catchup-source=\"https://m3u-server/x.m3u8?utc=325234234&lutc=3123125324\" lang=\"tur\",Field form\n"
        "http://s.example/c.m3u8\n"
        "#EXTINF:-1 tvg-rec=\"7\",Old tvg-rec\nhttp://s.example/d.m3u8\n"
        "#EXTINF:-1 timeshift=\"2\",Old timeshift\nhttp://s.example/e.m3u8\n"
        "#EXTINF:-1 catchup=\"fs\" catchup-correction=\"-1.5\",Flussonic\nhttp://fl.example/f/index.m3u8\n"
        "#EXTINF:-1 catchup=\"xc\" catchup-source=\"\",Xc\nhttp://xc.example/live/u/p/7.ts\n";
    const CatalogueLists lists = parseM3uText(text);
    // Stops the test on a wrong count, because the loop below runs over the channels and indexes
    // rows with the same number.
    ASSERT_EQ(lists.channels.size(), 7);
    struct Row {
        const char* name;
        CatchupMode mode;
        int days;
        // Correction first, then shift: the reverse of rule()'s parameters. The Flussonic row's
        // -1.5 is a correction, the "Field form" row's -4.5 a shift.
        double correction, shift;
        const char* source;
    };
    const Row rows[] = {
        {"Header defaults", CatchupMode::Append, 5, 0, 0, "?playseek=${(b)yyyyMMddHHmmss}-${(e)yyyyMMddHHmmss}"},
        {"Own shift", CatchupMode::Shift, 3, 0, 0, "?playseek=${(b)yyyyMMddHHmmss}-${(e)yyyyMMddHHmmss}"},
        {"Field form", CatchupMode::Shift, 3, 0, -4.5, "https://m3u-server/x.m3u8?utc=325234234&lutc=3123125324"},
        {"Old tvg-rec", CatchupMode::Shift, 7, 0, 0, "?playseek=${(b)yyyyMMddHHmmss}-${(e)yyyyMMddHHmmss}"},
        {"Old timeshift", CatchupMode::Shift, 2, 0, 0, "?playseek=${(b)yyyyMMddHHmmss}-${(e)yyyyMMddHHmmss}"},
        {"Flussonic", CatchupMode::Flussonic, 5, -1.5, 0, "?playseek=${(b)yyyyMMddHHmmss}-${(e)yyyyMMddHHmmss}"},
        {"Xc", CatchupMode::Xc, 5, 0, 0, "?playseek=${(b)yyyyMMddHHmmss}-${(e)yyyyMMddHHmmss}"},
    };
    for (qsizetype i = 0; i < lists.channels.size(); ++i) {
        const ChannelModel& c = *lists.channels[i];
        const Row& r = rows[i];
        EXPECT_EQ(c.name().view(), r.name);
        // The playlist's catch-up attributes alone must mark the channel as archived, including
        // where they come only from the header.
        EXPECT_TRUE(c.tvArchived()) << r.name;
        const CatchupRule rule = catchupRuleFor(c);
        EXPECT_EQ(rule.mode, r.mode) << r.name;
        EXPECT_EQ(rule.days, r.days) << r.name;
        EXPECT_DOUBLE_EQ(rule.correctionHours, r.correction) << r.name;
        EXPECT_DOUBLE_EQ(rule.tvgShiftHours, r.shift) << r.name;
        // The source is kept with its placeholders unexpanded; they are filled in only when
        // catchupAddress builds an address.
        EXPECT_EQ(rule.source.toStdString(), r.source) << r.name;
    }
    // The header's rule replays its channel: S is 20:00 at UTC+3, 21:00 the end.
    EXPECT_EQ(catchupAddress(catchupRuleFor(*lists.channels[0]), lists.channels[0]->m3uUrl().toString(), S, D, N, kLocal)
                  .value_or(QString()).toStdString(),
              "http://s.example/a.m3u8?playseek=20240305200000-20240305210000");
}

// Entries that must end up without any rule: no attribute, an unknown mode, zero days, or a mode
// that needs a source and has none.
TEST(CatchupAddress, ChannelsWithoutCatchup)
{
    // The header names a shift but no mode, days or source. A shift alone does not make a channel
    // replayable, and a header mode would be inherited by the entries and defeat the test. A
    // source of one blank counts as no source.
    const QByteArray text = "#EXTM3U url-tvg=\"http://g.example/e.xml\" tvg-shift=\"1\"\n"
                            "#EXTINF:-1 tvg-id=\"a\",Plain\nhttp://s.example/a.m3u8\n"
                            "#EXTINF:-1 catchup=\"nonsense\",Unknown mode\nhttp://s.example/b.m3u8\n"
                            "#EXTINF:-1 tvg-rec=\"0\",No days\nhttp://s.example/c.m3u8\n"
                            // the modes built from a source, without one
                            "#EXTINF:-1 catchup=\"default\",Default without source\nhttp://s.example/d.m3u8\n"
                            "#EXTINF:-1 catchup=\"append\" catchup-source=\" \",Append without source\nhttp://s.example/e\n"
                            "#EXTINF:-1 catchup=\"vod\",Vod without source\nhttp://s.example/f\n";
    const CatalogueLists lists = parseM3uText(text);
    ASSERT_EQ(lists.channels.size(), 6);
    for (const ChannelPtr& c : lists.channels) {
        EXPECT_FALSE(c->tvArchived()) << c->name().view();
        // No rule is stored on the channel at all, rather than a stored rule with an empty mode.
        EXPECT_EQ(c->catchup(), nullptr) << c->name().view();
        EXPECT_FALSE(catchupRuleFor(*c).hasCatchup());
    }
    // A provider account's channel replays only with an archive.
    ChannelModel::Values v;
    v.id = QStringLiteral("11");
    // Created before tvArchived is set below, so the two channels differ in that flag alone.
    const ChannelPtr plain = ChannelModel::create(v);
    v.tvArchived = true;
    const ChannelPtr archived = ChannelModel::create(v);
    EXPECT_FALSE(catchupRuleFor(*plain, {true, 3600}).hasCatchup());
    // The account's offset is given in seconds and arrives as the rule's correction in hours: 3600
    // becomes 1.0.
    const CatchupRule r = catchupRuleFor(*archived, {true, 3600});
    EXPECT_EQ(r.mode, CatchupMode::Provider);
    EXPECT_DOUBLE_EQ(r.correctionHours, 1.0);
}

// The playlist's default shift applies to channels that name none of their own.
TEST(CatchupAddress, HeaderShift)
{
    // The mode stands in the header too, so that the first entry, which has no attributes, can
    // still produce the address checked at the end.
    const QByteArray text = "#EXTM3U tvg-shift=\"2\" catchup=\"shift\"\n"
                            "#EXTINF:-1,Default shift\nhttp://s.example/a\n"
                            "#EXTINF:-1 tvg-shift=\"-1\",Own shift\nhttp://s.example/b\n";
    const CatalogueLists lists = parseM3uText(text);
    ASSERT_EQ(lists.channels.size(), 2);
    EXPECT_DOUBLE_EQ(catchupRuleFor(*lists.channels[0]).tvgShiftHours, 2.0);
    // The entry's own shift replaces the header's and is not added to it: a sum would give 1.0.
    EXPECT_DOUBLE_EQ(catchupRuleFor(*lists.channels[1]).tvgShiftHours, -1.0);
    // S - 2 h = 1709650800
    EXPECT_EQ(catchupAddress(catchupRuleFor(*lists.channels[0]), QStringLiteral("http://s.example/a"), S, D, N, kLocal)
                  .value_or(QString()).toStdString(),
              "http://s.example/a?utc=1709650800&lutc=1709665200");
}
