/*
 * Turns a catch-up rule and a programme's time into a replay address by working on strings, with
 * no I/O and no shared state. catchupRuleFor builds the rule from a channel or a provider account,
 * and catchupAddress then computes the corrected times once, rejects programmes out of reach and
 * picks a helper by mode. Template modes go through fill, while the other modes cut the stream
 * address apart with splitQuery and put it together again. A helper that cannot find the parts it
 * needs returns nullopt, which goes straight to the caller. The two name functions at the end map
 * modes to and from text.
 */
#include "repositories/content/catchup_address.h"
#include "models/channel_model.h"
#include <QDateTime>
#include <QUrl>
#include <QUrlQuery>
#include <cmath>

namespace nv {

namespace {

// Epoch seconds, except duration, which is a length. catchupAddress fills it with start already
// corrected and end = start + duration, and refuses a start after now, so offset() is not negative
// in the helpers.
struct Times {
    qint64 start = 0, end = 0, now = 0, duration = 0;
    qint64 offset() const { return now - start; }
};

// The width is a minimum: 7 at width 2 gives "07", but 2024 at width 2 stays "2024".
QString pad(int v, int width) { return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0')); }

// "Y m d H M S" letters (strftime-like) written for one moment.
QString letterFormat(QStringView format, const QDateTime& t)
{
    QString out;
    const QDate d = t.date();
    const QTime c = t.time();
    // One letter stands for one whole field and there is no escape, so these six letters cannot
    // appear as plain text in a format. fill also passes a single letter here for {Y}, {m} and the
    // like.
    for (QChar ch : format) {
        switch (ch.unicode()) {
        case 'Y': out += pad(d.year(), 4); break;
        case 'm': out += pad(d.month(), 2); break;
        case 'd': out += pad(d.day(), 2); break;
        case 'H': out += pad(c.hour(), 2); break;
        case 'M': out += pad(c.minute(), 2); break;
        case 'S': out += pad(c.second(), 2); break;
        default: out += ch;
        }
    }
    return out;
}

// A Java-style date pattern: runs of y M d H m s, quoted text, anything else copied.
QString javaFormat(QStringView pattern, const QDateTime& t)
{
    QString out;
    const QDate d = t.date();
    const QTime c = t.time();
    // The header has no increment: each branch moves i itself, past a quoted section or a whole
    // run of equal characters.
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar ch = pattern[i];
        if (ch == QLatin1Char('\'')) {
            const qsizetype close = pattern.indexOf(QLatin1Char('\''), i + 1);
            if (close == i + 1) {
                out += QLatin1Char('\'');  // '' is a quote
                i += 2;
                continue;
            }
            // An unclosed quote takes the rest of the pattern as text; i then lands past the end
            // and the loop stops.
            const qsizetype end = close < 0 ? pattern.size() : close;
            out += pattern.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        // The run length decides the padding: for the 5th, "d" gives "5" and "dd" gives "05".
        qsizetype n = 1;
        while (i + n < pattern.size() && pattern[i + n] == ch)
            ++n;
        const int width = int(n);
        switch (ch.unicode()) {
        // Two letters are the one case that shortens the year: 2024 becomes "24" for yy, but
        // "2024" for y and yyyy.
        case 'y': out += n == 2 ? pad(d.year() % 100, 2) : pad(d.year(), width); break;
        case 'M': out += pad(d.month(), width); break;
        case 'd': out += pad(d.day(), width); break;
        case 'H': out += pad(c.hour(), width); break;
        case 'm': out += pad(c.minute(), width); break;
        case 's': out += pad(c.second(), width); break;
        default: out += pattern.mid(i, n);
        }
        i += n;
    }
    return out;
}

// The placeholders of one template filled (see the header).
QString fill(const QString& text, const Times& t, const QTimeZone& local)
{
    const QDateTime startLocal = QDateTime::fromSecsSinceEpoch(t.start, local);
    const QDateTime endLocal = QDateTime::fromSecsSinceEpoch(t.end, local);
    auto utc = [](qint64 s) { return QDateTime::fromSecsSinceEpoch(s, QTimeZone::utc()); };
    // A divisor that is not a number, or is zero or negative, gives no value, so the placeholder
    // stays as written and nothing is divided by zero. {duration:60} with 5400 seconds gives "90".
    auto divided = [](qint64 v, QStringView divisor) -> std::optional<QString> {
        bool ok = false;
        const qint64 x = divisor.toLongLong(&ok);
        if (!ok || x <= 0)
            return std::nullopt;
        return QString::number(v / x);
    };

    QString out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size();) {
        const QChar ch = text[i];
        // A '$' without a brace right after it is ordinary text and is copied.
        const bool dollar = ch == QLatin1Char('$') && i + 1 < text.size() && text[i + 1] == QLatin1Char('{');
        if (ch != QLatin1Char('{') && !dollar) {
            out += ch;
            ++i;
            continue;
        }
        // open is the brace itself, while i stays on the '$' if there is one, so that an unknown
        // placeholder can be copied back whole.
        const qsizetype open = dollar ? i + 1 : i;
        const qsizetype close = text.indexOf(QLatin1Char('}'), open + 1);
        // Without a closing brace nothing further can be a placeholder that ends, so the remainder
        // is copied unchanged.
        if (close < 0) {
            out += text.mid(i);
            break;
        }
        const QStringView name = QStringView(text).mid(open + 1, close - open - 1);
        // Stays empty for an unknown name or a bad divisor; the test after the branches relies on
        // that.
        std::optional<QString> value;
        // The two spellings have separate name sets: ${start} and {utc} are filled, ${utc} and
        // {start} are left as written.
        if (dollar) {
            if (name == u"start")
                value = QString::number(t.start);
            else if (name == u"end")
                value = QString::number(t.end);
            else if (name == u"now" || name == u"timestamp")
                value = QString::number(t.now);
            else if (name == u"offset")
                value = QString::number(t.offset());
            else if (name == u"duration")
                value = QString::number(t.duration);
            else if (name.startsWith(u"(b)"))
                value = javaFormat(name.mid(3), startLocal);
            else if (name.startsWith(u"(e)"))
                value = javaFormat(name.mid(3), endLocal);
        } else {
            // The split is at the first colon, so the format may hold more of them: "utc:H:M"
            // gives the key "utc" and the format "H:M".
            const qsizetype colon = name.indexOf(QLatin1Char(':'));
            const QStringView key = colon < 0 ? name : name.left(colon);
            const QStringView arg = colon < 0 ? QStringView() : name.mid(colon + 1);
            if (colon < 0) {
                if (key == u"utc")
                    value = QString::number(t.start);
                else if (key == u"utcend")
                    value = QString::number(t.end);
                else if (key == u"lutc")
                    value = QString::number(t.now);
                else if (key == u"duration")
                    value = QString::number(t.duration);
                else if (key == u"offset")
                    value = QString::number(t.offset());
                else if (key.size() == 1 && QStringLiteral("YmdHMS").contains(key[0]))
                    value = letterFormat(key, startLocal);
            } else if (key == u"utc") {
                value = letterFormat(arg, utc(t.start));
            } else if (key == u"utcend") {
                value = letterFormat(arg, utc(t.end));
            } else if (key == u"lutc") {
                value = letterFormat(arg, utc(t.now));
            } else if (key == u"duration") {
                value = divided(t.duration, arg);
            } else if (key == u"offset") {
                value = divided(t.offset(), arg);
            }
        }
        if (value) {
            out += *value;
        } else {
            out += QStringView(text).mid(i, close + 1 - i);
        }
        // Continues behind the closing brace of the template, so an inserted value is never
        // scanned for placeholders itself.
        i = close + 1;
    }
    return out;
}

// The address without query and fragment, and the rest ("?..." / "#..."), as written.
void splitQuery(const QString& url, QString& path, QString& rest)
{
    // A '?' after the '#' belongs to the fragment: "a#b?c" splits into "a" and "#b?c". path
    // followed by rest is the original address in every case, which lets callers put it back
    // together.
    qsizetype cut = url.indexOf(QLatin1Char('?'));
    const qsizetype hash = url.indexOf(QLatin1Char('#'));
    if (cut < 0 || (hash >= 0 && hash < cut))
        cut = hash;
    path = cut < 0 ? url : url.left(cut);
    rest = cut < 0 ? QString() : url.mid(cut);
}

// Where the path part of an address begins ("scheme://host:port" ends), or -1.
qsizetype pathStart(const QString& path)
{
    const qsizetype scheme = path.indexOf(QLatin1String("://"));
    if (scheme < 0)
        return -1;
    return path.indexOf(QLatin1Char('/'), scheme + 3);
}

std::optional<QString> flussonic(CatchupMode mode, const QString& url, const Times& t)
{
    QString path, rest;
    splitQuery(url, path, rest);
    const qsizetype begin = pathStart(path);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (begin < 0 || slash <= begin)
        return std::nullopt;  // no channel folder before the last part
    const QString last = path.mid(slash + 1);
    const bool hlsAddress = last.endsWith(QLatin1String(".m3u8"), Qt::CaseInsensitive);
    const bool hls = mode == CatchupMode::FlussonicHls || (mode == CatchupMode::Flussonic && hlsAddress);
    QString part;
    if (hls) {
        // Drops the five characters of ".m3u8". When HLS is forced on a part such as "mpegts"
        // there is no playlist name to keep, and the plain relative form is used.
        const QString name = hlsAddress ? last.left(last.size() - 5) : QString();
        const QString rel = QStringLiteral("timeshift_rel-") + QString::number(t.offset()) + QStringLiteral(".m3u8");
        part = name.isEmpty() || name == QLatin1String("index") ? rel : name + QLatin1Char('-') + rel;
    } else {
        part = QStringLiteral("timeshift_abs-") + QString::number(t.start) + QStringLiteral(".ts");
    }
    return path.left(slash + 1) + part + rest;
}

// USER, PASS and ID of "base/live/USER/PASS/ID.ext" or "base/USER/PASS/ID", and the base.
struct XcParts {
    // base carries no trailing slash, so callers add their own; id is without its extension.
    QString base, user, pass, id;
};
std::optional<XcParts> xcParts(const QString& url, bool requireLive)
{
    QString path, rest;
    splitQuery(url, path, rest);
    const qsizetype begin = pathStart(path);
    if (begin < 0)
        return std::nullopt;
    QStringList parts = path.mid(begin + 1).split(QLatin1Char('/'));
    if (parts.size() < 3 || parts.last().isEmpty())
        return std::nullopt;
    XcParts x;
    // The order matters: takeLast removes what it returns, so the parts come off as ID, PASS,
    // USER.
    x.id = parts.takeLast();
    x.pass = parts.takeLast();
    x.user = parts.takeLast();
    const bool live = !parts.isEmpty() && parts.last() == QLatin1String("live");
    if (live)
        parts.removeLast();
    else if (requireLive)
        return std::nullopt;
    // A dot at the very start is not an extension mark: cutting there would leave an empty id.
    if (const qsizetype dot = x.id.lastIndexOf(QLatin1Char('.')); dot > 0)
        x.id.truncate(dot);
    // Doubled slashes in the address produce empty parts, which cannot name an account or a
    // stream.
    if (x.user.isEmpty() || x.pass.isEmpty() || x.id.isEmpty())
        return std::nullopt;
    x.base = path.left(begin);
    for (const QString& p : parts)
        x.base += QLatin1Char('/') + p;
    return x;
}

QString shifted(const QString& url, const Times& t)
{
    QString path, rest;
    splitQuery(url, path, rest);
    QString fragment;
    // The fragment is set aside first, because parameters appended after a '#' would not be part
    // of the query.
    if (const qsizetype hash = rest.indexOf(QLatin1Char('#')); hash >= 0) {
        fragment = rest.mid(hash);
        rest.truncate(hash);
    }
    QStringList kept;
    // rest is now empty or begins with '?', which is skipped. Splitting an empty query yields one
    // empty item, and the check below drops it.
    for (const QString& item : QStringView(rest).mid(rest.isEmpty() ? 0 : 1).toString().split(QLatin1Char('&'))) {
        const QString key = item.section(QLatin1Char('='), 0, 0);
        if (!item.isEmpty() && key != QLatin1String("utc") && key != QLatin1String("lutc"))
            kept << item;
    }
    kept << QStringLiteral("utc=") + QString::number(t.start) << QStringLiteral("lutc=") + QString::number(t.now);
    // kept holds at least the two new parameters, so the '?' is never left without a query.
    return path + QLatin1Char('?') + kept.join(QLatin1Char('&')) + fragment;
}

}  // namespace

std::optional<QString> catchupAddress(const CatchupRule& rule, const QString& streamUrl, qint64 startUtc,
                                      qint64 durationSeconds, qint64 nowUtc, const QTimeZone& local)
{
    if (rule.mode == CatchupMode::None || durationSeconds <= 0)
        return std::nullopt;
    const double hours = rule.tvgShiftHours + rule.correctionHours;
    Times t;
    // Positive hours move the replay earlier: 1.5 hours take 5400 seconds off. A sum that is not
    // finite counts as no shift, as rounding it to an integer has no defined result.
    t.start = startUtc - (std::isfinite(hours) ? qint64(std::llround(hours * 3600.0)) : 0);
    t.duration = durationSeconds;
    t.end = t.start + durationSeconds;
    t.now = nowUtc;
    if (t.start > nowUtc)
        return std::nullopt;
    // Measured from the corrected start, and a programme exactly at the limit still passes: 7 days
    // allow 604800 seconds. The cast makes the product 64-bit, as an int would overflow from 24856
    // days on.
    if (rule.days > 0 && nowUtc - t.start > qint64(rule.days) * 86400)
        return std::nullopt;
    const QTimeZone zone = local.isValid() ? local : QTimeZone::utc();

    switch (rule.mode) {
    case CatchupMode::Default:
    case CatchupMode::Vod:
        if (rule.source.isEmpty())
            return std::nullopt;
        return fill(rule.source, t, zone);
    case CatchupMode::Append: {
        if (rule.source.isEmpty())
            return std::nullopt;
        QString tail = fill(rule.source, t, zone);
        if (tail.startsWith(QLatin1Char('?')) && streamUrl.contains(QLatin1Char('?')))
            tail[0] = QLatin1Char('&');
        return streamUrl + tail;
    }
    case CatchupMode::Shift:
        return shifted(streamUrl, t);
    case CatchupMode::Flussonic:
    case CatchupMode::FlussonicHls:
    case CatchupMode::FlussonicTs:
        return flussonic(rule.mode, streamUrl, t);
    case CatchupMode::Xc: {
        // false: the "live" folder may be absent in this mode.
        const std::optional<XcParts> x = xcParts(streamUrl, false);
        if (!x)
            return std::nullopt;
        // In Qt's pattern MM is the month and mm the minute; swapping them would still give a
        // plausible but wrong time.
        const QString when = QDateTime::fromSecsSinceEpoch(t.start, zone).toString(QStringLiteral("yyyy-MM-dd:HH-mm"));
        return x->base + QStringLiteral("/timeshift/") + x->user + QLatin1Char('/') + x->pass + QLatin1Char('/')
               + QString::number(durationSeconds / 60) + QLatin1Char('/') + when + QLatin1Char('/') + x->id
               + QStringLiteral(".ts");
    }
    case CatchupMode::Provider: {
        // true: an address without the "live" folder before the account parts gives no replay
        // address.
        const std::optional<XcParts> x = xcParts(streamUrl, true);
        if (!x)
            return std::nullopt;
        const QString when = QDateTime::fromSecsSinceEpoch(t.start, zone).toString(QStringLiteral("yyyy-MM-dd:HH-mm"));
        return x->base + QStringLiteral("/streaming/timeshift.php?username=") + x->user + QStringLiteral("&password=")
               + x->pass + QStringLiteral("&stream=") + x->id + QStringLiteral("&start=") + when
               + QStringLiteral("&duration=") + QString::number(durationSeconds / 60);
    }
    case CatchupMode::None:
        break;
    }
    return std::nullopt;
}

CatchupRule catchupRuleFor(const ChannelModel& channel, const ProviderCatchup& provider)
{
    CatchupRule rule;
    // An account channel is settled here in either case: its own catch-up attributes are not
    // looked at, and without an archive the mode stays None. days also stays 0, so no age limit
    // applies.
    if (provider.isProvider) {
        if (channel.tvArchived()) {
            rule.mode = CatchupMode::Provider;
            // Stored as hours because catchupAddress multiplies by 3600 again and rounds to the
            // second: 5400 seconds become 1.5 and come back as 5400.
            rule.correctionHours = double(provider.timeOffsetSeconds) / 3600.0;
        }
        return rule;
    }
    const ChannelCatchup* c = channel.catchup();
    if (!c || c->mode == CatchupMode::None)
        return rule;
    rule.mode = c->mode;
    rule.source = c->source.toString();
    rule.days = c->days;
    // Checked separately from the shift: catchupAddress drops the whole sum when it is not finite,
    // so one bad value would otherwise cancel the good one too.
    rule.correctionHours = std::isfinite(c->correctionHours) ? c->correctionHours : 0;
    rule.tvgShiftHours = std::isfinite(c->shiftHours) ? c->shiftHours : 0;
    return rule;
}

// The results are string literals, so the pointers stay valid for the whole run and must not be
// freed.
const char* catchupModeName(CatchupMode mode)
{
    switch (mode) {
    case CatchupMode::None: return "none";
    case CatchupMode::Default: return "default";
    case CatchupMode::Append: return "append";
    case CatchupMode::Shift: return "shift";
    case CatchupMode::Flussonic: return "flussonic";
    case CatchupMode::FlussonicHls: return "flussonic-hls";
    case CatchupMode::FlussonicTs: return "flussonic-ts";
    case CatchupMode::Xc: return "xc";
    case CatchupMode::Vod: return "vod";
    case CatchupMode::Provider: return "provider";
    }
    return "none";
}

// Ignores case and surrounding spaces. It is not the full inverse of catchupModeName: "provider"
// gives None here, so that mode cannot be chosen by name.
CatchupMode catchupModeFromName(QStringView name)
{
    const QString n = name.trimmed().toString().toLower();
    if (n == QLatin1String("default"))
        return CatchupMode::Default;
    if (n == QLatin1String("append"))
        return CatchupMode::Append;
    // An alias is not remembered: "timeshift" is reported as "shift" afterwards, and "fs" as
    // "flussonic".
    if (n == QLatin1String("shift") || n == QLatin1String("timeshift"))
        return CatchupMode::Shift;
    if (n == QLatin1String("flussonic") || n == QLatin1String("fs"))
        return CatchupMode::Flussonic;
    if (n == QLatin1String("flussonic-hls"))
        return CatchupMode::FlussonicHls;
    if (n == QLatin1String("flussonic-ts"))
        return CatchupMode::FlussonicTs;
    if (n == QLatin1String("xc"))
        return CatchupMode::Xc;
    if (n == QLatin1String("vod"))
        return CatchupMode::Vod;
    return CatchupMode::None;
}

}  // namespace nv
