#pragma once
#include "models/channel_streams.h"
#include <QString>
#include <QTimeZone>
#include <optional>

namespace nv {

class ChannelModel;

// How one channel replays its past programmes. Pure data: built from an M3U
// channel's attributes or from a provider account (catchupRuleFor), and read
// only by catchupAddress.
struct CatchupRule {
    CatchupMode mode = CatchupMode::None;
    QString source;              // catchup-source: a template with placeholders (see below)
    int days = 0;                // how far back the archive reaches; 0 when not said (no limit is applied)
    double correctionHours = 0;  // catchup-correction; for provider accounts the account's time offset
    double tvgShiftHours = 0;    // the channel's tvg-shift (the guide's times were moved by it)

    bool hasCatchup() const { return mode != CatchupMode::None; }
};

// The replay address of a programme, or none when the rule cannot replay it.
//
// startUtc is the programme's start as the guide shows it (epoch seconds),
// durationSeconds its length, nowUtc the time now, local the zone the local
// placeholders are written in. The time replayed is
//     T = startUtc - tvgShiftHours*3600 - correctionHours*3600 (rounded to the second),
// its end E = T + durationSeconds, and the offset O = nowUtc - T (how long ago
// it began). None is returned when the mode is None, when T lies after nowUtc
// (the programme has not begun), when days > 0 and T lies more than that many
// days before nowUtc, when durationSeconds <= 0, and when the mode needs an
// address form the stream address is not in.
//
// Placeholders, in catchup-source (and in the stream address for the modes
// that rewrite it):
//   {utc} ${start}                     T, epoch seconds
//   {utcend} ${end}                    E, epoch seconds
//   {lutc} ${now} ${timestamp}         nowUtc, epoch seconds
//   {duration}  {duration:X}           durationSeconds, divided by X (whole seconds, truncated)
//   ${offset}   {offset:X}             O, divided by X
//   {Y} {m} {d} {H} {M} {S}            T in local time: year (4 digits), month, day, hour, minute,
//                                      second (2 digits each)
//   {utc:F} {utcend:F} {lutc:F}        T, E, nowUtc in UTC, F written with the letters Y m d H M S
//                                      as above (anything else is copied): {utc:Y-m-d H:M} -> 2024-03-05 17:00
//   ${(b)P} ${(e)P}                    T, E in local time, P a Java-style date pattern: runs of
//                                      y M d H m s (yyyy, yy, MM, dd, HH, mm, ss; one letter = no padding),
//                                      text in single quotes and any other character copied
// Unknown placeholders are left as written.
//
// Modes:
//   Default, Vod   the source with its placeholders filled is the address (none without a source).
//   Append         the stream address followed by the filled source (none without a source); a
//                  source beginning with '?' continues with '&' when the address has a query already.
//   Shift          the stream address with utc=T&lutc=nowUtc added to its query ('?' or '&'); earlier
//                  utc/lutc parameters of the address are replaced.
//   Flussonic*     the stream's last path part is replaced:
//                  MPEG-TS  ("mpegts", "*.ts" or anything not HLS)  -> timeshift_abs-T.ts
//                  HLS      ("index.m3u8")                           -> timeshift_rel-O.m3u8
//                           ("NAME.m3u8", e.g. mono.m3u8)            -> NAME-timeshift_rel-O.m3u8
//                  The relative HLS form is the one Flussonic servers and players in the field
//                  agree on (the "index-T-DURATION" form is a fixed-length window; the relative one
//                  keeps playing past the programme's end). Flussonic chooses by the stream address's
//                  last part ending in ".m3u8"; FlussonicHls and FlussonicTs force the kind. The query
//                  stays.
//   Xc             from scheme://host[:port][/path]/live/USER/PASS/ID.ext or .../USER/PASS/ID:
//                  scheme://host[:port][/path]/timeshift/USER/PASS/MIN/YYYY-MM-DD:HH-MM/ID.ts with
//                  MIN = durationSeconds/60 (truncated) and the date T in local time.
//   Provider       from a provider's live address .../live/USER/PASS/ID.ext:
//                  <base>/streaming/timeshift.php?username=USER&password=PASS&stream=ID
//                  &start=YYYY-MM-DD:HH-MM&duration=MIN, with T in local time (the account's offset is
//                  the correction) and MIN = durationSeconds/60 (truncated).
// Pure and thread-safe.
std::optional<QString> catchupAddress(const CatchupRule& rule, const QString& streamUrl, qint64 startUtc,
                                      qint64 durationSeconds, qint64 nowUtc,
                                      const QTimeZone& local = QTimeZone::systemTimeZone());

// The catch-up rule of a channel. An M3U channel's own attributes (with its
// tvg-shift, or the playlist's default shift when it names none); a provider
// account's channel with an archive replays through the account's
// timeshift address, corrected by the account's time offset in seconds.
// Mode None when the channel has no catch-up.
struct ProviderCatchup {
    bool isProvider = false;
    qint64 timeOffsetSeconds = 0;
};
CatchupRule catchupRuleFor(const ChannelModel& channel, const ProviderCatchup& provider = {});

// The stable lower-case name of a mode ("default", "append", ..., "none"),
// and the mode an M3U catchup attribute names (None for anything unknown).
const char* catchupModeName(CatchupMode mode);
CatchupMode catchupModeFromName(QStringView name);

}  // namespace nv
