/*
 * Turns typed settings into store text and back, driven by one constant table whose rows give each
 * setting its source, key, type, default and range. A read finds the row, then takes either the
 * override held in memory or the text from the core store, and falls back to the row's default
 * when that text cannot be parsed. A write checks the value against the same row, saves its text
 * and emits signals only if the text differs from what was stored. Environment overrides must be
 * applied before the installation values are read, since applying them emits no signal.
 */
#include "repositories/settings/settings_repository.h"
#include "repositories/storage/storage_repository.h"
#include "shared/utils/logging.h"
#include <algorithm>
#include <cmath>

namespace nv {

namespace {

using S = SettingsRepository::Setting;
using T = SettingsRepository::Type;
using Src = SettingsRepository::Source;

// The one list of settings. Keys and text forms are those already found in
// users' stores; changing one strands what they saved.
const SettingsRepository::Entry kTable[] = {
    {S::TimeFormat, Src::CoreStore, "time-format", T::Text, QStringLiteral("12-hour")},
    {S::ContentUpdatePeriod, Src::CoreStore, "content-update-period", T::Whole, 1, 0, 1 << 20},
    {S::ChannelSort, Src::CoreStore, "sort-channel-type", T::Text, QStringLiteral("default")},
    {S::ArchiveIconVisible, Src::CoreStore, "visible-archive-icon", T::Flag, true},
    {S::ChannelAutoPlay, Src::CoreStore, "channel-auto-play", T::Flag, true},
    {S::LanguageCode, Src::CoreStore, "language-code", T::Text, QString()},
    {S::LockCode, Src::CoreStore, "lock-code", T::Text, QString()},
    {S::PipPosition, Src::CoreStore, "pip-position", T::Whole, 0, 0, 3},
    {S::SubtitleSize, Src::CoreStore, "subtitle-size", T::Real, 40.0},
    {S::SubtitleColor, Src::CoreStore, "subtitle-color", T::Color, QColor::fromRgba(0xFFFFFFFF)},
    {S::SubtitleBackgroundColor, Src::CoreStore, "subtitle-background-color", T::Color, QColor::fromRgba(0xDD000000)},
    {S::SubtitleEnabled, Src::CoreStore, "subtitle-enabled", T::Flag, true},
    // Downloads are held in memory whole: an address that never ends (a live
    // stream given as a playlist) is cut here. The largest real playlists
    // (200,000 entries) are about 50 MB.
    {S::DownloadLimitMb, Src::CoreStore, "download-limit-mb", T::Whole, 256, 1, 4096},
    // Playlists list a channel once per address; merged, the player falls
    // back to the next address when one fails.
    {S::GroupBackupSources, Src::CoreStore, "group-backup-sources", T::Flag, true},
    {S::StartWithLastChannel, Src::CoreStore, "start-with-last-channel", T::Flag, false},
    {S::GuideOffsetMinutes, Src::CoreStore, "guide-offset-minutes", T::Whole, 0, -720, 840},
    {S::ReminderAutoSwitch, Src::CoreStore, "reminder-auto-switch", T::Flag, false},
    {S::RecordingMarginBefore, Src::CoreStore, "recording-margin-before", T::Whole, 2, 0, 60},
    {S::RecordingMarginAfter, Src::CoreStore, "recording-margin-after", T::Whole, 5, 0, 120},
    {S::RecordingConcurrency, Src::CoreStore, "recording-concurrency", T::Whole, 2, 1, 8},
    {S::RecordingMinFreeMb, Src::CoreStore, "recording-min-free-mb", T::Whole, 1024, 0, 1 << 20},
    {S::RecordingFolder, Src::CoreStore, "recording-folder", T::Text, QString()},
    {S::RecordNowToProgrammeEnd, Src::CoreStore, "record-now-programme-end", T::Flag, false},
    {S::YoutubeWatchUrl, Src::Installation, "YOUTUBE_WATCH_URL", T::Text, QStringLiteral("https://www.youtube.com/watch")},
    {S::PortalUrl, Src::Installation, "PORTAL_URL", T::Text, QStringLiteral("https://portal.nuvarro.tv/")},
    {S::StoreUrl, Src::Installation, "STORE_URL", T::Text, QStringLiteral("appstream://nuvarro-iptv-player.desktop")},
    {S::DefaultLockCode, Src::Installation, "DEFAULT_LOCK_CODE", T::Text, QStringLiteral("6394")},
};

// Whole values as "52.0", others in their shortest exact form.
QString realText(double v)
{
    // 40 becomes "40.0" and 52.5 stays "52.5"; the fixed format also keeps large whole values out
    // of exponent notation.
    if (std::floor(v) == v)
        return QString::number(v, 'f', 1);
    return QString::number(v, 'g', 15);
}

}  // namespace

// The span views a constant array with static storage, so callers may keep it and the entries it
// refers to.
std::span<const SettingsRepository::Entry> SettingsRepository::table() { return kTable; }

// Linear search by enumerator, so the order of the rows is free. Each enumerator needs a row:
// reaching the end of the loop is undefined behaviour, not an error return.
const SettingsRepository::Entry& SettingsRepository::entry(Setting setting)
{
    for (const Entry& e : kTable)
        if (e.setting == setting)
            return e;
    Q_UNREACHABLE();
}

SettingsRepository::SettingsRepository(StorageRepository& storage, QObject* parent)
    : QObject(parent), m_storage(storage)
{
}

// Overrides live in m_installation only and last as long as this object. A later call replaces the
// values it brings but leaves earlier overrides in place for names it lacks.
void SettingsRepository::applyEnvironment(const QHash<QString, QString>& env)
{
    for (const Entry& e : kTable) {
        if (e.source != Source::Installation)
            continue;
        // A name that is present but empty counts as not given, so the built-in default stays in
        // force.
        const auto it = env.constFind(QString::fromLatin1(e.key));
        if (it == env.constEnd() || it->isEmpty())
            continue;
        // The PIN inputs take at most four characters: a longer or non-digit
        // default could never be typed, and would lock adult content for good.
        if (e.setting == Setting::DefaultLockCode && !isValidPin(*it)) {
            qCWarning(lcApp) << "DEFAULT_LOCK_CODE must be 1 to 4 digits; the built-in PIN stays";
            continue;
        }
        m_installation.insert(int(e.setting), *it);
    }
}

// Compares with '0' to '9' directly because QChar::isDigit would also accept the digits of other
// scripts. "0000" passes; "12a4", "12345" and the empty text do not.
bool SettingsRepository::isValidPin(const QString& pin)
{
    if (pin.isEmpty() || pin.size() > 4)
        return false;
    return std::all_of(pin.cbegin(), pin.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// An invalid QVariant means "unreadable" and is what makes value() use the default. Text is never
// unreadable: an empty stored text is returned as an empty string, not as the default.
QVariant SettingsRepository::parsed(const Entry& e, const QString& text)
{
    switch (e.type) {
    case Type::Text:
        return text;
    // Empty text is unreadable, not off, so a flag whose default is true stays on; "0" or "true"
    // both read as off.
    case Type::Flag:
        if (text.isEmpty())
            return {};
        return text == QLatin1String("1");
    case Type::Whole: {
        bool ok = false;
        // Out-of-range numbers are rejected, not clamped: a stored "9" for pip-position (0 to 3)
        // gives the default 0. A new Whole row must state its range, because the Entry defaults of
        // 0 and 0 would admit only zero.
        const int v = text.trimmed().toInt(&ok);
        return ok && v >= e.minimum && v <= e.maximum ? QVariant(v) : QVariant();
    }
    case Type::Real: {
        bool ok = false;
        const double v = text.trimmed().toDouble(&ok);
        return ok && std::isfinite(v) && v > 0 ? QVariant(v) : QVariant();
    }
    case Type::Color: {
        bool ok = false;
        // Parsed as 64 bits because opaque white, 4294967295, does not fit a signed 32-bit
        // integer. "-1" passes the range check too and the mask below turns it into the same
        // 0xFFFFFFFF.
        const qint64 v = text.trimmed().toLongLong(&ok);
        // Colours are stored unsigned; a signed 32-bit form of the same bits reads alike.
        if (!ok || v < INT32_MIN || v > qint64(UINT32_MAX))
            return {};
        return QColor::fromRgba(quint32(v & 0xFFFFFFFF));
    }
    }
    return {};
}

// Inverse of parsed(); the two must change together. It does no checking itself, so setValue()
// validates first.
QString SettingsRepository::storedForm(const Entry& e, const QVariant& value)
{
    switch (e.type) {
    case Type::Text: return value.toString();
    case Type::Flag: return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case Type::Whole: return QString::number(value.toInt());
    case Type::Real: return realText(value.toDouble());
    // rgba() keeps the alpha byte and is unsigned: the default subtitle background 0xDD000000 is
    // written as "3707764736".
    case Type::Color: return QString::number(value.value<QColor>().rgba());
    }
    return {};
}

QVariant SettingsRepository::value(Setting setting) const
{
    const Entry& e = entry(setting);
    // Installation entries never touch the store; they come from the override map or else from the
    // table, as text in both cases.
    if (e.source == Source::Installation)
        return m_installation.value(int(setting), e.defaultValue.toString());
    const QString key = QString::fromLatin1(e.key);
    // An absent key gives the default; getCoreData cannot tell absent from
    // empty, so ask with a marker no stored value holds.
    static const QString absent = QStringLiteral("\x01absent");
    const QString text = m_storage.getCoreData(key, absent);
    if (text == absent)
        return e.defaultValue;
    const QVariant v = parsed(e, text);
    return v.isValid() ? v : e.defaultValue;
}

// Applies the limits that parsed() enforces on reading, so that a refused value leaves the store
// and the listeners untouched. True means the value was accepted, even if it equals the stored
// one.
bool SettingsRepository::setValue(Setting setting, const QVariant& value)
{
    const Entry& e = entry(setting);
    if (e.source != Source::CoreStore || !value.isValid())
        return false;
    if (e.type == Type::Whole && (!value.canConvert<int>() || value.toInt() < e.minimum || value.toInt() > e.maximum))
        return false;
    if (e.type == Type::Real && !(std::isfinite(value.toDouble()) && value.toDouble() > 0))
        return false;
    if (e.type == Type::Color && !value.value<QColor>().isValid())
        return false;
    const QString text = storedForm(e, value);
    const QString key = QString::fromLatin1(e.key);
    // Must be read before the save, which would make the two texts equal. Texts are compared, not
    // typed values, so storing "12-hour" for the first time announces a change although value()
    // already returned it as the default.
    const bool changed = m_storage.getCoreData(key) != text;
    m_storage.saveCoreData(key, text);
    // Announced after the save, so that a listener reading the setting back gets the new value.
    if (changed)
        announce(setting);
    return true;
}

// Builds a short-lived repository around the store, which suffices because the limit is a core
// store setting and needs no environment overrides. Widening comes before the multiplication: the
// maximum of 4096 MB is 4294967296 bytes, too large for an int.
qint64 SettingsRepository::downloadLimitBytes(StorageRepository& storage)
{
    return qint64(SettingsRepository(storage).downloadLimitMb()) * 1024 * 1024;
}

void SettingsRepository::setGuideOffsetMinutes(int minutes)
{
    // 50 minutes is 1.67 steps, rounds to 2 and is stored as 60. Exact halves go away from zero,
    // so 45 gives 60 and -45 gives -60. Both limits are multiples of 30 (-24 and 28 steps), so
    // rounding after the clamp cannot leave the range that setValue() accepts.
    const int halfHours = int(std::lround(double(std::clamp(minutes, -720, 840)) / 30.0));
    setValue(Setting::GuideOffsetMinutes, halfHours * 30);
}

QString SettingsRepository::lockCode() const
{
    // An empty stored PIN counts as none, so saving an empty text brings back the installation's
    // default.
    const QString pin = value(Setting::LockCode).toString();
    return pin.isEmpty() ? defaultLockCode() : pin;
}

// The general signal goes first, then the property's own. A setting with a Q_PROPERTY that can be
// written needs a case here, or its bindings will not update.
void SettingsRepository::announce(Setting setting)
{
    emit settingChanged(setting);
    switch (setting) {
    case Setting::TimeFormat: emit timeFormatChanged(); break;
    case Setting::ContentUpdatePeriod: emit contentUpdatePeriodChanged(); break;
    case Setting::ChannelSort: emit channelSortChanged(); break;
    case Setting::ArchiveIconVisible: emit archiveIconVisibleChanged(); break;
    case Setting::ChannelAutoPlay: emit channelAutoPlayChanged(); break;
    case Setting::LanguageCode: emit languageCodeChanged(); break;
    case Setting::LockCode: emit lockCodeChanged(); break;
    case Setting::PipPosition: emit pipPositionChanged(); break;
    case Setting::SubtitleSize: emit subtitleSizeChanged(); break;
    case Setting::SubtitleColor: emit subtitleColorChanged(); break;
    case Setting::SubtitleBackgroundColor: emit subtitleBackgroundColorChanged(); break;
    case Setting::SubtitleEnabled: emit subtitleEnabledChanged(); break;
    case Setting::DownloadLimitMb: emit downloadLimitMbChanged(); break;
    case Setting::GroupBackupSources: emit groupBackupSourcesChanged(); break;
    case Setting::StartWithLastChannel: emit startWithLastChannelChanged(); break;
    case Setting::GuideOffsetMinutes: emit guideOffsetMinutesChanged(); break;
    case Setting::ReminderAutoSwitch: emit reminderAutoSwitchChanged(); break;
    // The recording settings have no signal of their own and are announced through settingChanged
    // alone.
    default: break;
    }
}

}  // namespace nv
