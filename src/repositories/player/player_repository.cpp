/*
 * Edits the user's stored personal lists and builds the addresses that streams are played from.
 * Each list is one comma-separated text in the storage repository, and every change to one goes
 * through rewrite(), which reads, splits, edits, joins and saves without suspending. The list
 * operations yield to the event loop only after that, so two of them cannot interleave on the same
 * text. Addresses are put together from the provider values in appValues(), and those for past
 * programmes also pass through the catch-up rules. Subtitle and picture getters read from the
 * settings repository.
 */
#include "repositories/player/player_repository.h"
#include "models/channel_model.h"
#include "models/program_model.h"
#include "repositories/content/catchup_address.h"
#include "repositories/settings/settings_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "shared/utils/logging.h"
#include <QCoroTimer>
#include <QDateTime>
#include <QUrl>
#include <cmath>

namespace nv {

namespace {

// Completes on the next turn of the event loop: the list operations are
// asynchronous for their callers, who may let other handlers run meanwhile.
QCoro::Task<> nextTurn()
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
}

// A user name, password or id placed in an address: characters that would
// end the path segment or the query value are percent-encoded, everything an
// ordinary account uses stays as it is.
QString segment(const QString& s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); }

}  // namespace

PlayerRepository::PlayerRepository(StorageRepository& storage, UtilRepository& util, SettingsRepository* settings)
    : m_storage(storage), m_util(util), m_settings(settings)
{
    // Without a settings object from the caller, one is made over the same storage and owned here.
    // A passed one is only borrowed and must outlive this object. Either way m_settings is not
    // null afterwards, and the getters below use it unchecked.
    if (!m_settings) {
        m_ownSettings = std::make_unique<SettingsRepository>(storage);
        m_settings = m_ownSettings.get();
    }
}

PlayerRepository::~PlayerRepository() = default;

// A type without a list gives an empty key, which rewrite() refuses, so liked() then reports false
// and stores nothing.
QString PlayerRepository::favoritesKey(ContentsType type)
{
    switch (type) {
    case ContentsType::movie: return QStringLiteral("favorite-movies");
    case ContentsType::episod: return QStringLiteral("favorite-episods");
    case ContentsType::series: return QStringLiteral("favorite-series");
    case ContentsType::channel: return QStringLiteral("favorite-channels");
    default: return {};
    }
}

QString PlayerRepository::watchedKey(ContentsType type)
{
    switch (type) {
    case ContentsType::movie: return QStringLiteral("watched-movies");
    case ContentsType::episod: return QStringLiteral("watched-episods");
    case ContentsType::series: return QStringLiteral("watched-series");
    case ContentsType::channel: return QStringLiteral("watched-channels");
    default: return {};
    }
}

// Compares the whole part before the first dash, so "12-0.50" belongs to "12" but not to "1". An
// entry without a dash is compared as it stands. The empty element that splitting an empty text
// leaves belongs to no id.
bool PlayerRepository::entryBelongsTo(QStringView entry, QStringView id)
{
    if (entry.isEmpty())
        return false;
    const qsizetype dash = entry.indexOf(QLatin1Char('-'));
    return (dash < 0 ? entry : entry.left(dash)) == id;
}

// Reads the number after the last dash: "12-0.50" gives 0.5. A missing, unreadable or non-finite
// number gives 0. The value is not clamped here; fractionText() does that on writing.
double PlayerRepository::entryFraction(QStringView entry)
{
    const qsizetype dash = entry.lastIndexOf(QLatin1Char('-'));
    if (dash < 0)
        return 0.0;
    bool ok = false;
    const double f = entry.mid(dash + 1).toDouble(&ok);
    return ok && std::isfinite(f) ? f : 0.0;
}

// Every type except episod shares the movies list, so this key does not depend on the type having
// a list of its own, unlike the two above.
QString PlayerRepository::continueKey(ContentsType type)
{
    if (type == ContentsType::episod)
        return CONTINUE_EPISODS_KEY;
    return CONTINUE_MOVIES_KEY;
}

QString PlayerRepository::fractionText(double fraction)
{
    // A player that never learnt the duration divides by zero; keep such a
    // value out of the list rather than storing "nan".
    if (!std::isfinite(fraction))
        fraction = 0.0;
    // Two decimals within 0 to 1: 0.456 becomes "0.46" and 1.7 becomes "1.00". QString::number
    // ignores the locale, so the separator is a point; a decimal comma would split the entry in
    // two when the list is read.
    return QString::number(std::clamp(fraction, 0.0, 1.0), 'f', 2);
}

// True means that the list was read and handed back to storage, even if `change` left it as it
// was. `change` runs before this returns, so callers may capture their locals by reference.
bool PlayerRepository::rewrite(const QString& key, const QString& id, const std::function<void(QStringList&)>& change)
{
    if (key.isEmpty() || id.isEmpty())
        return false;
    if (!m_storage.hasDataStore()) {
        qCWarning(lcContent) << "personal list" << key << "changed without an open data store";
        return false;
    }
    // An empty text splits into one empty element, which stays in the text:
    // the stored forms (",12", "5,") depend on it.
    QStringList items = m_storage.getStringData(key).split(QLatin1Char(','));
    change(items);
    m_storage.saveStringData(key, items.join(QLatin1Char(',')));
    return true;
}

// A toggle: an id in the list is taken out, any other goes to the end. From an empty text, "12"
// gives ",12", and the same call again gives the empty text back. The id is taken by value because
// the coroutine outlives the caller's expression.
QCoro::Task<bool> PlayerRepository::liked(ContentsType type, QString id)
{
    const bool ok = rewrite(favoritesKey(type), id, [&](QStringList& items) {
        const qsizetype at = items.indexOf(id);
        if (at >= 0)
            items.removeAt(at);
        else
            items.append(id);
    });
    co_await nextTurn();
    co_return ok;
}

// Adds only, newest first; an id already in the list keeps its place. From an empty text, "5"
// gives "5,".
QCoro::Task<bool> PlayerRepository::watched(ContentsType type, QString id)
{
    const bool ok = rewrite(watchedKey(type), id, [&](QStringList& items) {
        if (!items.contains(id))
            items.prepend(id);
    });
    co_await nextTurn();
    co_return ok;
}

// Replaces the id's old entry and moves it to the front: saving "5" at 0.456 in "7-0.10,5-0.20"
// gives "5-0.46,7-0.10".
QCoro::Task<bool> PlayerRepository::saveToContinueWatching(ContentsType type, QString id, double fraction)
{
    const bool ok = rewrite(continueKey(type), id, [&](QStringList& items) {
        const auto it = std::find_if(items.begin(), items.end(), [&](const QString& e) { return entryBelongsTo(e, id); });
        if (it != items.end())
            items.erase(it);
        items.prepend(id + QLatin1Char('-') + fractionText(fraction));
    });
    co_await nextTurn();
    co_return ok;
}

// Works on the movies list alone, as no type is passed. Also true when no entry matched.
QCoro::Task<bool> PlayerRepository::removeFromContinueWatching(QString id)
{
    const bool ok = rewrite(CONTINUE_MOVIES_KEY, id, [&](QStringList& items) {
        const auto it = std::find_if(items.begin(), items.end(), [&](const QString& e) { return entryBelongsTo(e, id); });
        if (it != items.end())
            items.erase(it);
    });
    co_await nextTurn();
    co_return ok;
}

QString PlayerRepository::getPlayUrl(const QString& kind, const QString& streamId, const QString& extension) const
{
    const AppValues& app = appValues();
    // Live streams are "ts" whatever extension is passed; other kinds fall back to it only when
    // theirs is empty.
    QString ext = kind == QLatin1String("live") || extension.isEmpty() ? QStringLiteral("ts") : extension;
    return app.providerHost + QLatin1Char('/') + kind + QLatin1Char('/') + segment(app.providerUsername)
           + QLatin1Char('/') + segment(app.providerPassword) + QLatin1Char('/') + segment(streamId)
           + QLatin1Char('.') + segment(ext);
}

QString PlayerRepository::getProgramPlayUrl(const QString& streamId, const QString& startTimestamp,
                                            const QString& stopTimestamp) const
{
    const AppValues& app = appValues();
    const qint64 start = std::max<qint64>(ProgramModel::parseTimestamp(startTimestamp), 0);
    // Stop is raised to start at least, so the duration passed on below is never negative.
    const qint64 stop = std::max<qint64>(ProgramModel::parseTimestamp(stopTimestamp), start);
    // The guide added the provider's offset to its wall-clock times; the
    // rule takes it off again, which gives the provider's own start time that
    // timeshift expects. This form has no clock: the programme is taken as begun.
    CatchupRule rule;
    rule.mode = CatchupMode::Provider;
    rule.correctionHours = double(app.providerTimeOffset) / 3600.0;
    // The later of the guide's start and the start with the offset taken off, so the programme has
    // begun for either sign. With start 10000, an offset of 3600 gives 10000 and one of -3600
    // gives 13600.
    const qint64 now = std::max(start, start - app.providerTimeOffset);
    return catchupAddress(rule, getPlayUrl(QStringLiteral("live"), streamId, {}), start, stop - start, now)
        .value_or(QString());
}

std::optional<QString> PlayerRepository::replayUrl(const ChannelModel& channel, qint64 startUtc, qint64 durationSeconds,
                                                   qint64 nowUtc) const
{
    const AppValues& app = appValues();
    const CatchupRule rule = catchupRuleFor(channel, {!app.isM3uPlaylist, app.providerTimeOffset});
    if (!rule.hasCatchup())
        return std::nullopt;
    // In provider mode the catch-up address is derived from the live address of the channel's id;
    // the other modes start from the channel's own playlist address.
    const QString stream = rule.mode == CatchupMode::Provider
        ? getPlayUrl(QStringLiteral("live"), channel.id().toString(), {})
        : channel.m3uUrl().toString();
    return catchupAddress(rule, stream, startUtc, durationSeconds, nowUtc);
}

QString PlayerRepository::getProgramPlayUrl(const QString& streamId, const ProgramModel& program) const
{
    return getProgramPlayUrl(streamId, program.startTimestamp(), program.stopTimestamp());
}

// Uses the parsing rule of the subtitle colour setting, so a text is accepted here exactly when
// that setting's parser accepts it.
std::optional<QColor> PlayerRepository::colorFromArgbText(const QString& text)
{
    const QVariant v = SettingsRepository::parsed(SettingsRepository::entry(SettingsRepository::Setting::SubtitleColor), text);
    if (!v.isValid())
        return std::nullopt;
    return v.value<QColor>();
}

QColor PlayerRepository::getSubtitleColor(bool background) const
{
    return background ? m_settings->subtitleBackgroundColor() : m_settings->subtitleColor();
}

double PlayerRepository::getSubtitleSize() const { return m_settings->subtitleSize(); }

bool PlayerRepository::getSubtitleEnabled() const { return m_settings->subtitleEnabled(); }

int PlayerRepository::getPicturePostion() const { return m_settings->pipPosition(); }

}  // namespace nv
