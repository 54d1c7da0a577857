/*
 * Drives the detail page of one series: it loads seasons and episodes into the episode bloc,
 * mirrors that state for the view, handles the keys and starts the player. load connects onState
 * and starts loadSeries, which fetches the details and selects the episode last watched. The
 * selected season and episode live in the bloc; this class keeps only the titles, the shown list
 * and the key focus. Loading and playing are coroutines that remember m_generation and stop after
 * a wait if it has moved on, as it does when the screen closes.
 */
#include "views/series_detail/series_detail_controller.h"
#include <algorithm>
#include "blocs/episods/episods_bloc.h"
#include "repositories/content/content_repository.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_values.h"
#include "shared/widgets/keyboard.h"
#include "views/app/app_context.h"
#include "views/app/navigator.h"
#include <QCoroSignal>
#include <QElapsedTimer>

namespace nv {

namespace {
// The episode state answers within a few milliseconds; the bound only keeps a
// wait from hanging when a step publishes nothing (an unchanged selection).
constexpr int kStateWaitMs = 3000;
}  // namespace

SeriesDetailController::SeriesDetailController(QObject* parent)
    : DetailScreenBase(ContentsType::series, parent)
{
}

SeriesDetailController::~SeriesDetailController() = default;

EpisodsBloc* SeriesDetailController::bloc() const
{
    return m_context ? m_context->episodsBloc() : nullptr;
}

QStringList SeriesDetailController::seasons() const
{
    return m_seasons;
}

int SeriesDetailController::selectedSeason() const
{
    return bloc() ? bloc()->state().selectedSeasonIndex : 0;
}

// Reads -1 when there is no bloc, while selectedSeason falls back to 0. Callers that need a grid
// position must clamp it.
int SeriesDetailController::selectedEpisode() const
{
    return bloc() ? bloc()->state().selectedEpisodIndex : -1;
}

void SeriesDetailController::load()
{
    EpisodsBloc* episods = bloc();
    if (!episods)
        return;
    // Dropping the earlier connection first means that a repeated load does not leave onState
    // running twice per change.
    disconnect(episods, nullptr, this, nullptr);
    connect(episods, &EpisodsBloc::stateChanged, this, &SeriesDetailController::onState);
    episods->clear();
    // Called by hand so that the titles and the list match the cleared state even if clear had
    // nothing to publish.
    onState(episods->state());
    loadSeries(m_generation);
}

void SeriesDetailController::onState(const EpisodsState& state)
{
    QStringList titles;
    for (const SeasonPtr& s : state.seasons)
        titles << (s ? s->title().toString() : QString());
    const EpisodList list = SeasonEpisodesModel::ofSelectedSeason(state);
    if (titles != m_seasons) {
        m_seasons = titles;
        emit episodesChanged();
    }
    // The season is compared as well as the list, because two seasons can have equal lists, for
    // example both empty, and still need another number. When neither changed, the rows are only
    // refreshed and the model is not reset.
    if (list != m_episodes.episodes() || state.selectedSeasonIndex != m_shownSeason) {
        m_shownSeason = state.selectedSeasonIndex;
        // The model gets a number counted from 1: season index 0 becomes 1.
        m_episodes.reset(list, state.selectedSeasonIndex + 1);
    } else {
        m_episodes.refresh();
    }
    emit selectionChanged();
}

// Waits until the state meets the condition, and does not suspend at all if it already does.
// Returns false when the time runs out or the bloc is destroyed. The callers here do not use the
// result; they check for themselves whether they may go on.
QCoro::Task<bool> SeriesDetailController::waitFor(QPointer<EpisodsBloc> bloc,
                                                  std::function<bool(const EpisodsState&)> done)
{
    QElapsedTimer clock;
    clock.start();
    while (bloc && !done(bloc->state())) {
        // The limit covers the whole wait, not each signal: if an unrelated change arrives after
        // 1200 ms, 1800 ms are left for the next one.
        const qint64 left = kStateWaitMs - clock.elapsed();
        if (left <= 0)
            co_return false;
        co_await qCoro(bloc.data(), &EpisodsBloc::stateChanged, std::chrono::milliseconds(left));
    }
    co_return bool(bloc);
}

// Picks the episode id out of the first entry that belongs to the series. For series 12 the entry
// "12:3:45-600" gives "45": the part before the first colon must equal the series id, and the
// result runs from the last colon to the first dash after it. Entries without a colon are skipped,
// and no match gives an empty string, which positionOf turns down.
QString SeriesDetailController::resumeEpisodeId(const QStringList& entries, const QString& seriesId)
{
    for (const QString& entry : entries) {
        const qsizetype colon = entry.indexOf(QLatin1Char(':'));
        if (colon < 0 || QStringView(entry).left(colon) != seriesId)
            continue;
        const QString episode = entry.mid(entry.lastIndexOf(QLatin1Char(':')) + 1);
        return episode.section(QLatin1Char('-'), 0, 0);
    }
    return {};
}

std::optional<std::pair<int, int>> SeriesDetailController::positionOf(const EpisodsState& state,
                                                                      const QString& episodeId)
{
    if (episodeId.isEmpty())
        return std::nullopt;
    EpisodPtr episode;
    for (const EpisodPtr& e : state.episods) {
        if (e && e->id() == episodeId) {
            episode = e;
            break;
        }
    }
    if (!episode)
        return std::nullopt;
    // The season is given as its position in the list, not as its number: with seasons numbered 3
    // and 5, an episode of season 5 gets position 1.
    int season = -1;
    for (int i = 0; i < state.seasons.size(); ++i) {
        if (state.seasons.at(i) && state.seasons.at(i)->seasonNumber() == episode->season()) {
            season = i;
            break;
        }
    }
    if (season < 0)
        return std::nullopt;
    // Only episodes of the same season are counted. If the list holds two of season 1 followed by
    // two of season 2, the last one has index 1, not 3.
    int index = 0;
    for (const EpisodPtr& e : state.episods) {
        if (!e || !(e->season() == episode->season()))
            continue;
        if (e == episode)
            return std::make_pair(season, index);
        ++index;
    }
    return std::nullopt;
}

QCoro::Task<> SeriesDetailController::loadSeries(int generation)
{
    QPointer<SeriesDetailController> self(this);
    QPointer<EpisodsBloc> episods = bloc();
    // Held in a local because the coroutine needs the series after its waits, when m_content may
    // already be another one.
    const ContentPtr series = m_content;
    ContentRepository* repo = m_context->content();
    if (!episods || !series)
        co_return;
    // Needed after every wait, before any member is touched. The order matters: self is tested
    // first, since the generation cannot be read from a destroyed controller.
    auto current = [&] { return self && self->m_generation == generation && episods; };

    episods->loadEpisods(series, {});
    // A plain playlist has no provider to ask for details, so the load ends with what the series
    // itself brought.
    if (m_context->values().isM3uPlaylist || !repo) {
        setLoading(false);
        co_return;
    }
    setLoading(true);
    const ProviderDetails details = co_await repo->getDetails(ContentsType::series, series->id().toString());
    if (!current())
        co_return;
    const QJsonValue info = details.object.value(QLatin1String("info"));
    if (info.isObject())
        setValues(DetailValues::read(info.toObject(), true));
    // The second load adds the provider's answer. Its end has to be awaited, because positionOf
    // below needs the finished season and episode lists.
    episods->loadEpisods(series, details);
    co_await waitFor(episods, [](const EpisodsState& s) {
        return s.status != EpisodsProcessStatus::LOADING && s.status != EpisodsProcessStatus::INIT;
    });
    if (!current())
        co_return;

    // Open on the episode the user was watching.
    StorageRepository* storage = m_context->storage();
    const QString episodeId = storage ? resumeEpisodeId(storage->getListData(PlayerRepository::CONTINUE_EPISODS_KEY),
                                                        series->id().toString())
                                      : QString();
    if (const auto at = positionOf(episods->state(), episodeId)) {
        // The season goes first because the second number counts within it. The conditions refer
        // to at by reference, which works because this coroutine stays suspended, with its locals
        // alive, while waitFor runs.
        episods->selectEpisod(true, at->first);
        co_await waitFor(episods, [&](const EpisodsState& s) { return s.selectedSeasonIndex == at->first; });
        if (!current())
            co_return;
        episods->selectEpisod(false, at->second);
        co_await waitFor(episods, [&](const EpisodsState& s) { return s.selectedEpisodIndex == at->second; });
        if (!current())
            co_return;
    }
    setLoading(false);
}

void SeriesDetailController::setColumns(int columns)
{
    // The column count is the step of Up and Down in the grid. With 0, Up would land on the same
    // tile and could never leave for the seasons.
    if (columns < 1 || columns == m_columns)
        return;
    m_columns = columns;
    emit keyFocusChanged();
}

QStringList SeriesDetailController::buttons() const
{
    QStringList out{QStringLiteral("play")};
    if (!trailer().isEmpty())
        out << QStringLiteral("trailer");
    out << QStringLiteral("favorite");
    return out;
}

void SeriesDetailController::setKeyFocus(int zone, int button, int grid)
{
    if (zone == m_zone && button == m_button && grid == m_grid)
        return;
    m_zone = zone;
    m_button = button;
    m_grid = grid;
    emit keyFocusChanged();
}

void SeriesDetailController::activateButton(int index)
{
    // Buttons are matched by name because their positions shift: favorite is at 2 with a trailer
    // and at 1 without. An index outside the list gives an empty name and does nothing.
    const QString name = buttons().value(index);
    if (name == QLatin1String("play"))
        play();
    else if (name == QLatin1String("trailer"))
        openTrailer();
    else if (name == QLatin1String("favorite"))
        toggleFavourite();
}

// Moves the focus between the buttons, the seasons and the episode grid. Returns true when the key
// was used, even if the focus stayed where it was, and false so that others may have it.
bool SeriesDetailController::handleKey(int key)
{
    if (!acceptsInput())
        return false;
    if (key == Keyboard::Escape) {
        closeScreen();
        return true;
    }
    const int buttonCount = int(buttons().size());
    const int episodes = m_episodes.rowCount();
    const bool hasSeasons = !m_seasons.isEmpty();
    // The stored positions may be older than the lists. If the trailer button went away, button 2
    // becomes 1; grid position 12 with 8 episodes becomes 7, and with none it becomes 0.
    const int button = std::min(m_button, buttonCount - 1);
    const int grid = std::clamp(m_grid, 0, std::max(0, episodes - 1));
    switch (m_zone) {
    case Buttons:
        if (key == Keyboard::ArrowLeft)
            setKeyFocus(Buttons, std::max(0, button - 1), grid);
        else if (key == Keyboard::ArrowRight)
            setKeyFocus(Buttons, std::min(buttonCount - 1, button + 1), grid);
        else if (key == Keyboard::ArrowDown || key == Keyboard::Tab)
            setKeyFocus(hasSeasons ? Seasons : Buttons, button, std::max(0, selectedEpisode()));
        else if (key == Keyboard::Enter)
            activateButton(button);
        else if (key == Keyboard::BackTab)
            setKeyFocus(episodes > 0 ? Grid : hasSeasons ? Seasons : Buttons, button, grid);
        else
            return false;
        return true;
    // Left and Right switch the season at once, so Enter has nothing left to do and is just
    // swallowed. Without episodes, Down is not used and Tab goes round to the buttons.
    case Seasons:
        if (key == Keyboard::ArrowLeft)
            chooseSeason(selectedSeason() - 1);
        else if (key == Keyboard::ArrowRight)
            chooseSeason(selectedSeason() + 1);
        else if (key == Keyboard::ArrowUp)
            setKeyFocus(Buttons, button, grid);
        else if ((key == Keyboard::ArrowDown || key == Keyboard::Tab) && episodes > 0)
            setKeyFocus(Grid, button, std::clamp(selectedEpisode(), 0, episodes - 1));
        else if (key == Keyboard::Tab || key == Keyboard::BackTab)
            setKeyFocus(Buttons, button, grid);
        else
            return key == Keyboard::Enter;
        return true;
    default:
        // With 10 episodes in 4 columns, Down from 5 goes to 9, but from 7 it stays, as 11 does
        // not exist. Up from 2 leaves for the seasons and keeps 2 as the grid position.
        if (key == Keyboard::ArrowLeft)
            setKeyFocus(Grid, button, std::max(0, grid - 1));
        else if (key == Keyboard::ArrowRight)
            setKeyFocus(Grid, button, std::min(episodes - 1, grid + 1));
        else if (key == Keyboard::ArrowDown)
            setKeyFocus(Grid, button, grid + m_columns < episodes ? grid + m_columns : grid);
        else if (key == Keyboard::ArrowUp)
            setKeyFocus(grid - m_columns >= 0 ? Grid : Seasons, button, grid - m_columns >= 0 ? grid - m_columns : grid);
        else if (key == Keyboard::Tab)
            setKeyFocus(Buttons, button, grid);
        else if (key == Keyboard::BackTab)
            setKeyFocus(hasSeasons ? Seasons : Buttons, button, grid);
        else if (key == Keyboard::Enter)
            playEpisode(grid);
        else
            return false;
        return true;
    }
}

void SeriesDetailController::chooseSeason(int index)
{
    // An index outside the list is ignored, which is what stops Left and Right at the first and
    // last season.
    if (EpisodsBloc* b = bloc(); b && index >= 0 && index < m_seasons.size()) {
        b->selectEpisod(true, index);
        // The grid is about to show other episodes, so a focus inside it moves back to the season
        // row.
        if (m_zone == Grid)
            setKeyFocus(Seasons, m_button, 0);
        m_grid = 0;
        emit gridReset();
    }
}

void SeriesDetailController::play()
{
    // -1 stands for no particular episode: playAt takes the selected one, or the first if none is
    // selected.
    playEpisode(-1);
}

void SeriesDetailController::playEpisode(int index)
{
    // playAt may wait for the state several times; m_playing keeps a second press in that time
    // from pushing a second player.
    if (!acceptsInput() || m_playing)
        return;
    playAt(index);
}

QCoro::Task<> SeriesDetailController::playAt(int index)
{
    QPointer<SeriesDetailController> self(this);
    QPointer<EpisodsBloc> episods = bloc();
    if (!episods)
        co_return;
    const int generation = m_generation;
    if (SeasonEpisodesModel::ofSelectedSeason(episods->state()).isEmpty())
        co_return;
    m_playing = true;
    auto current = [&] { return self && self->m_generation == generation && episods; };
    if (episods->state().selectedSeasonIndex < 0) {
        episods->selectEpisod(true, 0);
        co_await waitFor(episods, [](const EpisodsState& s) { return s.selectedSeasonIndex == 0; });
        if (!current())
            co_return;
    }
    if (index < 0)
        index = std::max(0, episods->state().selectedEpisodIndex);
    // Read again because selecting a season above may have changed the list. This copy also
    // supplies the episode handed to the player after the last wait.
    const EpisodList list = SeasonEpisodesModel::ofSelectedSeason(episods->state());
    if (index >= list.size()) {
        m_playing = false;
        co_return;
    }
    // The player and its strip read the selected episode from the state.
    episods->selectEpisod(false, index);
    co_await waitFor(episods, [index](const EpisodsState& s) { return s.selectedEpisodIndex == index; });
    // If the screen was closed during the wait, the generation has changed and no player is
    // pushed.
    if (!current())
        co_return;
    m_playing = false;
    pushOver(Navigator::PlayerScreen, {{QStringLiteral("contentType"), int(ContentsType::episod)},
                                       {QStringLiteral("content"), QVariant::fromValue(list.at(index))}});
}

void SeriesDetailController::closeScreen()
{
    ++m_generation;  // a load still running must not fill the state after this
    // Cleared after the generation has moved on, so a coroutine woken by this change finds itself
    // outdated and stops.
    if (EpisodsBloc* b = bloc())
        b->clear();
    close();
}

}  // namespace nv
