/*
 * Keeps the seasons, episodes, selection and search text of one open series and publishes changes
 * as new states. A public method wraps its arguments in an event, add() passes it to a handler,
 * and the handler builds a state that emitState stores and signals. Loading takes the lists from
 * the M3U record or from provider JSON joined with the stored favourite, watched and resume lists.
 * The like, watch, resume and select handlers publish an interim status, wait, and then work on
 * whatever state is current by then.
 */
#include "blocs/episods/episods_bloc.h"
#include "blocs/content/content_bloc.h"
#include "models/json_value.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_values.h"
#include "shared/config/service_registry.h"
#include "shared/utils/logging.h"
#include <QCoroTimer>
#include <QJsonArray>

namespace nv {

namespace {

// Text of a JSON value, so that ids and season numbers can be compared as strings. The nv::
// qualifier below picks the function declared directly in nv rather than this helper of the same
// name.
QString textForm(const QJsonValue& v)
{
    QtJsonStorage storage;
    const std::string s = nv::textForm(fromQtJson(v, storage));
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The series id of a personal-list element "series-episode".
bool belongsToSeries(const QStringList& elements, const QString& seriesId)
{
    for (const QString& e : elements)
        if (PlayerRepository::entryBelongsTo(e, seriesId))
            return true;
    return false;
}

// One season's episodes as raw JSON, with the season number as text; both layouts of "episodes"
// are brought into this form.
struct Group {
    QString key;
    QJsonArray episodes;
};

}  // namespace

EpisodsState EpisodsState::copyWith(EpisodsProcessStatus newStatus, EpisodsChanges c) const
{
    EpisodsState next = *this;
    next.status = newStatus;
    if (c.seasons)
        next.seasons = std::move(*c.seasons);
    if (c.episods)
        next.episods = std::move(*c.episods);
    if (c.searchTitle)
        next.searchTitle = std::move(*c.searchTitle);
    if (c.selectedSeasonIndex)
        next.selectedSeasonIndex = *c.selectedSeasonIndex;
    if (c.selectedEpisodIndex)
        next.selectedEpisodIndex = *c.selectedEpisodIndex;
    return next;
}

EpisodsBloc::EpisodsBloc(ContentBloc* content, PlayerRepository* player, StorageRepository* storage, QObject* parent)
    : QObject(parent), m_contentBloc(content), m_player(player), m_storage(storage)
{
    // Lets the state travel as a signal argument through queued connections.
    qRegisterMetaType<nv::EpisodsState>();
}

PlayerRepository& EpisodsBloc::player()
{
    if (!m_player)
        m_player = &service<PlayerRepository>();
    return *m_player;
}

StorageRepository& EpisodsBloc::storage()
{
    if (!m_storage)
        m_storage = &service<StorageRepository>();
    return *m_storage;
}

// State equality ignores the indices, hence the extra test. Say season 0 is shown and 1 and 2 are
// picked within the pause: the second SELECT_SEASON is dropped as equal, the first pick publishes
// SELECTED_SEASON with 1, and the second has the same status and lists, so only the changed index
// gets it delivered.
void EpisodsBloc::emitState(EpisodsState next, bool selectionResult)
{
    const bool moved = selectionResult && (next.selectedSeasonIndex != m_state.selectedSeasonIndex
                                           || next.selectedEpisodIndex != m_state.selectedEpisodIndex);
    if (next == m_state && !moved)
        return;
    // Stored before the signal, so that a slot calling state() already sees the new one.
    m_state = std::move(next);
    emit stateChanged(m_state);
}

void EpisodsBloc::loadEpisods(const ContentPtr& content, const ProviderDetails& details) { add(LoadEpisods{content, details}); }
void EpisodsBloc::searchTitle(const QString& title) { add(SearchEpisodsTitle{title}); }
void EpisodsBloc::clear() { add(ClearEpisods{}); }
void EpisodsBloc::liked(const QString& id, bool liked) { add(LikedEpisod{id, liked}); }
void EpisodsBloc::watched(const QString& id) { add(WatchedEpisod{id}); }
void EpisodsBloc::addToContinueEpisods(const QString& id, double progress) { add(AddToContinueEpisods{id, progress}); }
void EpisodsBloc::selectEpisod(bool isSeason, int index) { add(SelectEpisod{isSeason, index}); }

void EpisodsBloc::add(LoadEpisods e) { _onLoadEpisods(std::move(e)); }
void EpisodsBloc::add(SearchEpisodsTitle e) { _onSearchEpisodsTitle(std::move(e)); }
void EpisodsBloc::add(ClearEpisods e) { _onClearEpisods(e); }
// The task returned by this and the other coroutine handlers is dropped: a QCoro task starts at
// once and runs to its end without being awaited.
void EpisodsBloc::add(LikedEpisod e) { _onLikedEpisod(std::move(e)); }
void EpisodsBloc::add(WatchedEpisod e) { _onWatchedEpisod(std::move(e)); }
void EpisodsBloc::add(AddToContinueEpisods e) { _onAddToContinueEpisods(std::move(e)); }
void EpisodsBloc::add(SelectEpisod e) { _onSelectEpisod(e); }

// Works in two passes: both layouts of "episodes" become groups, then each group yields one season
// and its episodes. It uses no bloc state. One malformed group or episode rejects the whole
// result, so a caller never gets a partial list.
std::optional<EpisodsBloc::Built> EpisodsBloc::buildFromDetails(const ContentModel& series,
                                                                const ProviderDetails& details,
                                                                const QStringList& favorites,
                                                                const QStringList& watched,
                                                                const QStringList& resume,
                                                                const QString& seasonWord)
{
    const QJsonObject& root = details.object;
    const QString seriesId = series.id();
    const QString seriesTitle = series.title();
    const QString seriesIcon = series.icon();

    // Seasons the provider describes.
    SeasonList infoSeasons;
    const QJsonValue seasonsValue = root.value(QLatin1String("seasons"));
    // Absent or null "seasons" is accepted; seasons are then generated from the group keys.
    if (!seasonsValue.isUndefined() && !seasonsValue.isNull()) {
        if (!seasonsValue.isArray())
            return std::nullopt;
        for (const QJsonValue& s : seasonsValue.toArray()) {
            if (!s.isObject())
                return std::nullopt;
            SeasonPtr season = SeasonModel::fromJson(s.toObject());
            if (!season)
                return std::nullopt;
            infoSeasons.append(std::move(season));
        }
    }

    // Episode groups: an object of season number -> episodes, or a list of lists.
    const QJsonValue episodesValue = root.value(QLatin1String("episodes"));
    QList<Group> groups;
    if (episodesValue.isObject()) {
        const QJsonObject byKey = episodesValue.toObject();
        // QJsonObject returns its keys sorted as text, which puts "10" before "2", so the order
        // carried with the details takes precedence when there is one.
        const QStringList order = details.episodeGroupOrder.isEmpty() ? byKey.keys() : details.episodeGroupOrder;
        for (const QString& key : order) {
            const QJsonValue list = byKey.value(key);
            // A key in the order that the object lacks gives an undefined value and also ends
            // here.
            if (!list.isArray())
                return std::nullopt;
            groups.append({key, list.toArray()});
        }
    } else if (episodesValue.isArray()) {
        for (const QJsonValue& list : episodesValue.toArray()) {
            // This layout has no keys: the season number is read from the first episode, so an
            // empty inner list is unusable, while an empty list under a key is accepted above.
            if (!list.isArray() || list.toArray().isEmpty() || !list.toArray().first().isObject())
                return std::nullopt;
            groups.append({textForm(list.toArray().first().toObject().value(QLatin1String("season"))), list.toArray()});
        }
    } else {
        return std::nullopt;
    }

    // Numbers are compared as text, the first match wins, and null means the provider did not
    // describe the season.
    auto infoSeason = [&](const QString& number) -> SeasonPtr {
        for (const SeasonPtr& s : infoSeasons)
            if (s->seasonNumber() == number)
                return s;
        return {};
    };
    auto resumeOf = [&](const QString& key) {
        for (const QString& entry : resume)
            if (PlayerRepository::entryBelongsTo(entry, key))
                return PlayerRepository::entryFraction(entry);
        return 0.0;
    };

    Built out;
    for (const Group& group : groups) {
        SeasonPtr season = infoSeason(group.key);
        // Only an undescribed season needs a numeric key. With the season word "Season", key "3"
        // gives the name "Season 3", number 3 and the series icon as cover; a key such as "extra"
        // ends the build.
        if (!season) {
            bool ok = false;
            const qint64 number = group.key.toLongLong(&ok);
            if (!ok)
                return std::nullopt;
            season = SeasonModel::fromJson(QJsonObject{
                {QStringLiteral("name"), seasonWord + QLatin1Char(' ') + group.key},
                {QStringLiteral("season_number"), number},
                {QStringLiteral("cover"), seriesIcon},
            });
            if (!season)
                return std::nullopt;
        }
        // Seasons come from the groups, so a described season without a group is left out.
        out.seasons.append(season);

        for (const QJsonValue& value : group.episodes) {
            if (!value.isObject())
                return std::nullopt;
            QJsonObject ep = value.toObject();
            const QString episodeId = textForm(ep.value(QLatin1String("id")));
            // Favourite and watched lists use "series-episode", for example "12-345"; the resume
            // list looked up below uses "12:345".
            const QString listId = seriesId + QLatin1Char('-') + episodeId;

            const QJsonValue title = ep.value(QLatin1String("title"));
            QString shownTitle;
            // A missing, empty or non-text title becomes the series title, "-" and the episode
            // number.
            if (title.isString() && !title.toString().isEmpty())
                shownTitle = title.toString();
            else
                shownTitle = seriesTitle + QLatin1Char('-') + textForm(ep.value(QLatin1String("episode_num")));

            QString image, overview, duration;
            const QJsonValue info = ep.value(QLatin1String("info"));
            if (info.isObject()) {
                const QJsonObject o = info.toObject();
                // A wrongly typed value leaves it and the values after it empty.
                const QJsonValue img = o.value(QLatin1String("movie_image"));
                const QJsonValue ov = o.value(QLatin1String("overview"));
                // The checks are chained: with a valid image but a number as overview, the image
                // is kept while overview and duration stay empty.
                const bool imageOk = img.isUndefined() || img.isNull() || img.isString();
                const bool overviewOk = imageOk && (ov.isUndefined() || ov.isNull() || ov.isString());
                if (imageOk)
                    image = img.toString();
                if (overviewOk) {
                    overview = ov.toString();
                    const QJsonValue secs = o.value(QLatin1String("duration_secs"));
                    duration = secs.isUndefined() ? QStringLiteral("0") : textForm(secs);
                }
            } else {
                // Without an info object the cover is that of the episode's own "season" value,
                // not of the group key, and the duration stays empty.
                const SeasonPtr own = infoSeason(textForm(ep.value(QLatin1String("season"))));
                image = own ? QString(own->cover()) : seriesIcon;
            }

            // Written into a copy of the provider's object, replacing fields of the same name; the
            // remaining fields reach the model unchanged.
            ep.insert(QStringLiteral("series_id"), seriesId);
            ep.insert(QStringLiteral("title"), shownTitle);
            ep.insert(QStringLiteral("movie_image"), image);
            ep.insert(QStringLiteral("overview"), overview);
            ep.insert(QStringLiteral("duration"), duration);
            ep.insert(QStringLiteral("liked"), favorites.contains(listId));
            ep.insert(QStringLiteral("watched"), watched.contains(listId));
            ep.insert(QStringLiteral("progress"), resumeOf(seriesId + QLatin1Char(':') + episodeId));
            EpisodPtr episod = EpisodModel::fromJson(ep);
            if (!episod)
                return std::nullopt;
            out.episods.append(std::move(episod));
        }
    }
    return out;
}

void EpisodsBloc::_onLoadEpisods(LoadEpisods e)
{
    // Emptying the lists first keeps the previous series from showing if this load fails. Search
    // text and selection are kept; clear() resets those.
    emitState(m_state.copyWith(EpisodsProcessStatus::LOADING, {.seasons = SeasonList(), .episods = EpisodList()}));
    if (!e.content) {
        emitState(m_state.copyWith(EpisodsProcessStatus::FAILED));
        return;
    }
    if (appValues().isM3uPlaylist) {
        // The parser already grouped an M3U series into seasons and episodes.
        emitState(m_state.copyWith(EpisodsProcessStatus::LOADED,
                                   {.seasons = e.content->seasons(), .episods = e.content->episods()}));
        return;
    }
    StorageRepository& store = storage();
    const QString resume = store.getStringData(PlayerRepository::CONTINUE_EPISODS_KEY);
    auto built = buildFromDetails(*e.content, e.details, store.getFavoriteContents(ContentsType::episod),
                                  store.getWatchedContents(ContentsType::episod),
                                  resume.isEmpty() ? QStringList() : resume.split(QLatin1Char(',')),
                                  qtTrId("season"));
    if (!built) {
        qCWarning(lcContent) << "the details of series" << QString(e.content->id()) << "hold no usable episodes";
        emitState(m_state.copyWith(EpisodsProcessStatus::FAILED));
        return;
    }
    emitState(m_state.copyWith(EpisodsProcessStatus::LOADED,
                               {.seasons = std::move(built->seasons), .episods = std::move(built->episods)}));
}

void EpisodsBloc::_onSearchEpisodsTitle(SearchEpisodsTitle e)
{
    // Only the text is stored; the lists stay unfiltered.
    emitState(m_state.copyWith(EpisodsProcessStatus::SEARCH, {.searchTitle = std::move(e.title)}));
}

void EpisodsBloc::_onClearEpisods(ClearEpisods)
{
    emitState(m_state.copyWith(EpisodsProcessStatus::INIT,
                               {.seasons = SeasonList(), .episods = EpisodList(), .searchTitle = QString(),
                                .selectedSeasonIndex = 0, .selectedEpisodIndex = -1}));
}

// The event is taken by value because the coroutine outlives its caller. The id "12-345" splits
// into series 12 and episode 345.
QCoro::Task<> EpisodsBloc::_onLikedEpisod(LikedEpisod e)
{
    QPointer<EpisodsBloc> self(this);
    emitState(m_state.copyWith(EpisodsProcessStatus::LIKE));
    const QStringList parts = e.id.split(QLatin1Char('-'));
    const QString seriesId = parts.first();
    const QString episodeId = parts.last();
    // The first liked episode of a series likes the series too.
    if (e.liked) {
        // This check has to come before the episode is stored, or the episode would itself count
        // as an earlier like of the series. Removing a like leaves the series as it is.
        StorageRepository& store = storage();
        if (!store.getFavoriteContents(ContentsType::series).contains(seriesId)
            && !belongsToSeries(store.getFavoriteContents(ContentsType::episod), seriesId) && m_contentBloc)
            m_contentBloc->liked(ContentsType::series, seriesId, true);
    }
    co_await player().liked(ContentsType::episod, e.id);
    // The bloc may have been destroyed during the wait; no member may be touched before this test.
    if (!self)
        co_return;
    // Read after the wait, since a load or clear may have replaced the list meanwhile. An episode
    // no longer in it gets no LIKED state.
    EpisodList episods = m_state.episods;
    for (const EpisodPtr& ep : episods) {
        if (ep->id() == episodeId) {
            ep->setLiked(e.liked);
            // The list being iterated is moved away here, so the loop must be left at once.
            emitState(m_state.copyWith(EpisodsProcessStatus::LIKED, {.episods = std::move(episods)}));
            co_return;
        }
    }
}

QCoro::Task<> EpisodsBloc::_onWatchedEpisod(WatchedEpisod e)
{
    QPointer<EpisodsBloc> self(this);
    emitState(m_state.copyWith(EpisodsProcessStatus::WATCH));
    const QStringList parts = e.id.split(QLatin1Char('-'));
    const QString seriesId = parts.first();
    const QString episodeId = parts.last();
    StorageRepository& store = storage();
    // As with likes, the series is tested before the episode is stored. The guarded pointer is
    // null when no content bloc is set or it is gone, and the series is then skipped.
    if (!store.getWatchedContents(ContentsType::series).contains(seriesId)
        && !belongsToSeries(store.getWatchedContents(ContentsType::episod), seriesId) && m_contentBloc)
        m_contentBloc->watched(ContentsType::series, seriesId);
    co_await player().watched(ContentsType::episod, e.id);
    if (!self)
        co_return;
    EpisodList episods = m_state.episods;
    for (const EpisodPtr& ep : episods) {
        if (ep->id() == episodeId) {
            ep->setWatched(true);
            emitState(m_state.copyWith(EpisodsProcessStatus::WATCHED, {.episods = std::move(episods)}));
            co_return;
        }
    }
}

QCoro::Task<> EpisodsBloc::_onAddToContinueEpisods(AddToContinueEpisods e)
{
    QPointer<EpisodsBloc> self(this);
    // Resume positions share the WATCH and WATCHED statuses with watched marks, but the watched
    // flag is not changed here.
    emitState(m_state.copyWith(EpisodsProcessStatus::WATCH));
    co_await player().saveToContinueWatching(ContentsType::episod, e.id, e.progress);
    if (!self)
        co_return;
    // The separator is ":" here, so "12:345" gives episode 345.
    const QString episodeId = e.id.section(QLatin1Char(':'), -1);
    EpisodList episods = m_state.episods;
    for (const EpisodPtr& ep : episods) {
        if (ep->id() == episodeId) {
            ep->setProgress(e.progress);
            emitState(m_state.copyWith(EpisodsProcessStatus::WATCHED, {.episods = std::move(episods)}));
            co_return;
        }
    }
}

QCoro::Task<> EpisodsBloc::_onSelectEpisod(SelectEpisod e)
{
    QPointer<EpisodsBloc> self(this);
    if (e.isSeason) {
        if (e.index == m_state.selectedSeasonIndex)
            co_return;
        emitState(m_state.copyWith(EpisodsProcessStatus::SELECT_SEASON));
        // The pause returns to the event loop, so observers can react to SELECT_SEASON before the
        // new index arrives.
        co_await QCoro::sleepFor(std::chrono::milliseconds(SELECT_PAUSE_MS));
        if (!self)
            co_return;
        // The episode index counts within a season, so a new season has to drop it.
        emitState(m_state.copyWith(EpisodsProcessStatus::SELECTED_SEASON,
                                   {.selectedSeasonIndex = e.index, .selectedEpisodIndex = -1}),
                  true);
    } else {
        if (e.index == m_state.selectedEpisodIndex)
            co_return;
        emitState(m_state.copyWith(EpisodsProcessStatus::SELECT_EPISOD));
        co_await QCoro::sleepFor(std::chrono::milliseconds(SELECT_PAUSE_MS));
        if (!self)
            co_return;
        emitState(m_state.copyWith(EpisodsProcessStatus::SELECTED_EPISOD, {.selectedEpisodIndex = e.index}), true);
    }
}

}  // namespace nv
