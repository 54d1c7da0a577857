/*
 * Works out, for each kind of item a player can show, which addresses to play, where a step leads
 * and what the content or episode state is told. M3U items carry their own addresses and others
 * are asked of the player repository; catch-up asks the repository for both. Live and catch-up
 * queues leave the move to an owner and answer Asked, while movie and episode queues replace their
 * own item and answer Moved, after which their ids and sources describe the new one. Lists are
 * read from the shared state at each call, not kept.
 */
#include "views/player/play_queue.h"
#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "player/channel_sources.h"
#include "repositories/player/player_repository.h"
#include "shared/config/app_values.h"
#include "views/app/app_context.h"
#include "views/content_detail/detail_models.h"
#include "views/player/playback_rules.h"
#include <QDateTime>

namespace nv {

namespace {

bool isM3u(const AppContext* context)
{
    return context && context->values().isM3uPlaylist;
}

// The provider's address of an item ("live", "movie", "series"), or "" without a player repository.
QString providerUrl(const AppContext* context, const QString& kind, const QString& id, const QString& extension)
{
    return context && context->player() ? context->player()->getPlayUrl(kind, id, extension) : QString();
}

// An empty address becomes an empty list, so callers need only test the list for nothing to play.
QList<MediaItem> one(const QString& url)
{
    return url.isEmpty() ? QList<MediaItem>() : QList<MediaItem>{MediaItem::stream(url)};
}

}  // namespace

// Computed from sources() at each call, so it follows the current item; backup sources after the
// first are left out.
QString PlayQueue::address() const
{
    const QList<MediaItem> items = sources();
    return items.isEmpty() ? QString() : items.first().url;
}

// --- live channel ------------------------------------------------------------------

LiveChannelQueue::LiveChannelQueue(AppContext* context, ChannelPtr channel, std::function<void(bool)> ask)
    : m_context(context), m_channel(std::move(channel)), m_ask(std::move(ask))
{
}

QString LiveChannelQueue::itemId() const { return m_channel ? m_channel->id().toString() : QString(); }
QString LiveChannelQueue::title() const { return m_channel ? m_channel->name().toString() : QString(); }
QString LiveChannelQueue::artUrl() const { return m_channel ? m_channel->icon().toString() : QString(); }

QList<MediaItem> LiveChannelQueue::sources() const
{
    // The repository is required before the playlist kind is looked at, so an M3U channel has no
    // sources without it either.
    if (!m_channel || !m_context || !m_context->player())
        return {};
    // An M3U channel: its live addresses, with the headers its entries ask for.
    if (isM3u(m_context))
        return channelMediaItems(*m_channel);
    return one(providerUrl(m_context, QStringLiteral("live"), m_channel->id().toString(),
                           m_channel->extension().toString()));
}

PlayQueue::Step LiveChannelQueue::step(bool next, int)
{
    // The queue stays on its channel: the owner gets only the direction.
    if (m_ask)
        m_ask(next);
    return Step::Asked;
}

// --- catch-up programme ------------------------------------------------------------

CatchUpQueue::CatchUpQueue(AppContext* context, ChannelPtr channel) : LiveChannelQueue(context, std::move(channel)) {}

namespace {

// The pointer leads into the bloc's own state, so fetch it again for each use instead of storing
// it.
const ContentState* contentState(const AppContext* context)
{
    return context && context->contentBloc() ? &context->contentBloc()->state() : nullptr;
}

ProgramPtr selectedProgram(const AppContext* context)
{
    const ContentState* s = contentState(context);
    if (!s || !s->programs)
        return nullptr;
    // The selection may be unset or lie outside the list; both give null, which the callers treat
    // as nothing selected.
    const int i = s->selectedProgramIndex;
    return i >= 0 && i < s->programs->size() ? (*s->programs)[i] : nullptr;
}

}  // namespace

// Programmes of one channel share its id, so the start time is added to tell them apart: channel
// "12" and start "900" give "12@900".
QString CatchUpQueue::itemId() const
{
    const ProgramPtr p = selectedProgram(m_context);
    return p ? LiveChannelQueue::itemId() + QLatin1Char('@') + p->startTimestamp().toString() : QString();
}

QString CatchUpQueue::title() const
{
    const ProgramPtr p = selectedProgram(m_context);
    return p ? p->title().toString() : QString();
}

// The repository gets the start and the length in seconds, not the stop: a programme from 1000 to
// 4600 is asked for with a length of 3600. A missing result is turned into an empty address and
// then into an empty list.
QList<MediaItem> CatchUpQueue::sources() const
{
    const ProgramPtr p = selectedProgram(m_context);
    if (!m_channel || !p || !m_context || !m_context->player())
        return {};
    // Either kind of playlist: the channel's catch-up rule decides.
    const QString address = m_context->player()
                                ->replayUrl(*m_channel, p->startSeconds(), p->stopSeconds() - p->startSeconds(),
                                            QDateTime::currentSecsSinceEpoch())
                                .value_or(QString());
    if (address.isEmpty())
        return {};
    // A replay of an M3U channel asks for the headers its entry names, as its live address does.
    if (isM3u(m_context))
        return {MediaItem::stream(address, m_channel->source(0).headers)};
    return {MediaItem::stream(address)};
}

// With 5 programmes, index 4 has no next and index 0 no previous. An unset index of -1 fits
// neither range, so both directions give -1.
int CatchUpQueue::target(bool next) const
{
    const ContentState* s = contentState(m_context);
    if (!s || !s->programs)
        return -1;
    const int size = int(s->programs->size());
    const int i = s->selectedProgramIndex;
    if (next)
        return i >= 0 && i < size - 1 ? i + 1 : -1;
    return i >= 1 && i < size ? i - 1 : -1;
}

// The archive is not looked at here, so a step may still answer Unavailable after this returned
// true.
bool CatchUpQueue::canStep(bool next, int) const
{
    return target(next) >= 0;
}

PlayQueue::Step CatchUpQueue::step(bool next, int)
{
    const int to = target(next);
    if (to < 0)
        return Step::Nowhere;
    // A target of 0 or more proves that the context, its content state and the programme list
    // exist, so they are used unchecked from here on. Without an archive the selection stays where
    // it is.
    if (!(*contentState(m_context)->programs)[to]->hasArchive())
        return Step::Unavailable;
    // The content state moves; its owner opens the programme it selects.
    m_context->contentBloc()->selectProgram(to);
    return Step::Asked;
}

// --- movie ---------------------------------------------------------------------------

MovieQueue::MovieQueue(AppContext* context, ContentPtr movie) : m_context(context), m_movie(std::move(movie)) {}

QString MovieQueue::itemId() const { return m_movie ? m_movie->id().toString() : QString(); }
QString MovieQueue::title() const { return m_movie ? m_movie->title().toString() : QString(); }
QString MovieQueue::artUrl() const { return m_movie ? m_movie->icon().toString() : QString(); }

QList<MediaItem> MovieQueue::sources() const
{
    if (!m_movie || !m_context)
        return {};
    // A recording plays from its file, whatever kind the playlist is.
    if (isM3u(m_context) || m_movie->m3uUrl().toString().startsWith(QLatin1String("file:")))
        return one(m_movie->m3uUrl().toString());
    return one(providerUrl(m_context, QStringLiteral("movie"), m_movie->id().toString(),
                           m_movie->extension().toString()));
}

// Keeps the order of the state's movie list, so stepping follows it. Null entries are left out,
// which idsOf() depends on. Indexes into the result are not indexes into the full movie list.
ContentList MovieQueue::category() const
{
    ContentList list;
    if (const ContentState* s = contentState(m_context); s && m_movie) {
        for (const ContentPtr& c : s->movies)
            if (c && c->categoryId() == m_movie->categoryId())
                list << c;
    }
    return list;
}

namespace {

// Position i of the result belongs to item i of the list, so an index from stepIndex() can be used
// on the list itself. Items must not be null.
template <class List>
QStringList idsOf(const List& list)
{
    QStringList ids;
    for (const auto& item : list)
        ids << item->id().toString();
    return ids;
}

}  // namespace

bool MovieQueue::canStep(bool next, int) const
{
    return m_movie && PlaybackRules::stepIndex(idsOf(category()), itemId(), next) >= 0;
}

PlayQueue::Step MovieQueue::step(bool next, int)
{
    // An index means nothing for movies: they step one at a time.
    const ContentList list = category();
    // The ids come from the same local list that is read below, so the index fits it. In a
    // category with ids 7, 8, 9, next from 8 gives index 2, movie 9; next from 9 gives -1 and the
    // movie stays.
    const int to = m_movie ? PlaybackRules::stepIndex(idsOf(list), itemId(), next) : -1;
    if (to < 0)
        return Step::Nowhere;
    m_movie = list.at(to);
    return Step::Moved;
}

double MovieQueue::savedProgress() const { return m_movie ? m_movie->progress() : 0.0; }

// Writes for the movie the queue is on now, so it must be called before step() replaces that
// movie.
void MovieQueue::keepPosition(qint64 positionSec, qint64 durationSec)
{
    ContentBloc* bloc = m_context ? m_context->contentBloc() : nullptr;
    if (!m_movie || !bloc)
        return;
    // At 600 of 6000 s the fraction 0.1 is saved; at 5980 only 20 s are left and the movie is
    // removed.
    const auto action = PlaybackRules::continueAction(positionSec, durationSec, true);
    if (action.kind == PlaybackRules::ContinueAction::Save)
        bloc->addToContinueMovies(m_movie->id().toString(), action.progress);
    else if (action.kind == PlaybackRules::ContinueAction::Remove)
        bloc->removeFromContinueMovies(m_movie->id().toString());
}

// Unlike keepPosition(), this removes the movie without looking at a position.
void MovieQueue::forget()
{
    if (m_movie && m_context && m_context->contentBloc())
        m_context->contentBloc()->removeFromContinueMovies(m_movie->id().toString());
}

// step() does not report the new movie as watched; that takes a separate call here.
void MovieQueue::opened()
{
    if (m_movie && m_context && m_context->contentBloc())
        m_context->contentBloc()->watched(ContentsType::movie, m_movie->id().toString());
}

// --- episode -------------------------------------------------------------------------

EpisodeQueue::EpisodeQueue(AppContext* context, EpisodPtr episode) : m_context(context), m_episode(std::move(episode))
{
}

QString EpisodeQueue::itemId() const { return m_episode ? m_episode->id().toString() : QString(); }
QString EpisodeQueue::title() const { return m_episode ? m_episode->title().toString() : QString(); }
QString EpisodeQueue::artUrl() const { return m_episode ? m_episode->icon().toString() : QString(); }

QList<MediaItem> EpisodeQueue::sources() const
{
    if (!m_episode || !m_context)
        return {};
    if (isM3u(m_context))
        return one(m_episode->m3uUrl().toString());
    return one(providerUrl(m_context, QStringLiteral("series"), m_episode->id().toString(),
                           m_episode->extension().toString()));
}

// Follows the season selected in the bloc at the time of the call. Without a bloc the list is
// empty and no step is possible.
EpisodList EpisodeQueue::season() const
{
    const EpisodsBloc* bloc = m_context ? m_context->episodsBloc() : nullptr;
    return bloc ? SeasonEpisodesModel::ofSelectedSeason(bloc->state()) : EpisodList();
}

// An index of 0 or more overrides `next`, and the current episode then need not be in the selected
// season.
bool EpisodeQueue::canStep(bool next, int index) const
{
    return m_episode && PlaybackRules::stepIndex(idsOf(season()), itemId(), next, index) >= 0;
}

PlayQueue::Step EpisodeQueue::step(bool next, int index)
{
    const EpisodList list = season();
    const int to = m_episode ? PlaybackRules::stepIndex(idsOf(list), itemId(), next, index) : -1;
    if (to < 0)
        return Step::Nowhere;
    // A valid index means season() was not empty, so the context and its bloc exist. The list was
    // taken before the selection changes, so the index still names the chosen episode in it.
    m_context->episodsBloc()->selectEpisod(false, to);
    m_episode = list.at(to);
    return Step::Moved;
}

double EpisodeQueue::savedProgress() const { return m_episode ? m_episode->progress() : 0.0; }

void EpisodeQueue::keepPosition(qint64 positionSec, qint64 durationSec)
{
    EpisodsBloc* bloc = m_context ? m_context->episodsBloc() : nullptr;
    if (!m_episode || !bloc)
        return;
    // The false marks an episode: near its end the action is Nothing, so an entry saved earlier
    // stays. At 1200 of 2400 s, episode 81 of series 5 is saved as "5:81" with 0.5.
    const auto action = PlaybackRules::continueAction(positionSec, durationSec, false);
    if (action.kind == PlaybackRules::ContinueAction::Save)
        bloc->addToContinueEpisods(m_episode->seriesId().toString() + QLatin1Char(':') + m_episode->id().toString(),
                                   action.progress);
}

void EpisodeQueue::opened()
{
    // The watched key joins the ids with a dash, "5-81", while the resume key uses a colon; the
    // two are not interchangeable.
    if (m_episode && m_context && m_context->episodsBloc())
        m_context->episodsBloc()->watched(m_episode->seriesId().toString() + QLatin1Char('-')
                                          + m_episode->id().toString());
}

}  // namespace nv
