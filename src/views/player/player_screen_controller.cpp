#include "views/player/player_screen_controller.h"
#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "player/media_item.h"
#include "repositories/player/player_repository.h"
#include "shared/config/app_values.h"
#include "shared/widgets/dialogs.h"
#include "shared/widgets/keyboard.h"
#include "views/app/app_context.h"
#include "views/app/navigator.h"
#include "views/content_detail/detail_screen_base.h"
#include "views/player/playback_rules.h"

namespace nv {

PlayerScreenController::PlayerScreenController(QObject* parent)
    : QObject(parent),
      m_background(new BackgroundPause(
          [this]() -> PlayerEngine* { return m_started && !m_closed ? m_engine.data() : nullptr; }, true, this))
{
    connect(m_background, &BackgroundPause::heldChanged, this, &PlayerScreenController::heldInBackgroundChanged);
}

PlayerScreenController::~PlayerScreenController()
{
    if (m_resumeDialog && Dialogs::instance()->isOpen(m_resumeDialog))
        Dialogs::instance()->close(m_resumeDialog);
}

AppContext* PlayerScreenController::context() const
{
    return m_context;
}

void PlayerScreenController::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    m_context = context;
    if (const PlayerRepository* player = context ? context->player() : nullptr) {
        m_subtitleEnabled = player->getSubtitleEnabled();
        m_subtitleSize = player->getSubtitleSize();
        m_subtitleColor = player->getSubtitleColor(false);
        m_subtitleBackground = player->getSubtitleColor(true);
        emit subtitleSizeChanged();
        emit subtitleStyleChanged();
    }
    emit contextChanged();
    if (m_argument.isValid() && !m_movie && !m_episode)
        setContent(m_argument);
}

void PlayerScreenController::setContentType(int type)
{
    const auto t = ContentsType(type);
    if (t == m_type)
        return;
    m_type = t;
    if (m_argument.isValid())
        setContent(m_argument);
    emit itemChanged();
}

void PlayerScreenController::setContent(const QVariant& content)
{
    m_argument = content;
    ContentPtr movie;
    EpisodPtr episode;
    if (m_type == ContentsType::episod) {
        if (content.metaType() == QMetaType::fromType<EpisodPtr>()) {
            episode = content.value<EpisodPtr>();
        } else if (m_context && m_context->episodsBloc()) {
            const QString id = content.metaType().id() == QMetaType::QVariantMap
                                   ? content.toMap().value(QStringLiteral("id")).toString()
                                   : content.toString();
            for (const EpisodPtr& e : m_context->episodsBloc()->state().episods) {
                if (e && e->id() == id)
                    episode = e;
            }
        }
    } else if (content.metaType() == QMetaType::fromType<ContentPtr>()) {
        movie = content.value<ContentPtr>();
    } else if (m_context && m_context->contentBloc()) {
        movie = DetailScreenBase::resolve(content, m_context->contentBloc()->state(), ContentsType::movie);
    }
    setCurrent(std::move(movie), std::move(episode));
}

void PlayerScreenController::setCurrent(ContentPtr movie, EpisodPtr episode)
{
    m_movie = std::move(movie);
    m_episode = std::move(episode);
    m_progress = m_movie ? m_movie->progress() : m_episode ? m_episode->progress() : 0.0;
    m_address = m_movie ? playUrl(m_movie) : m_episode ? playUrl(m_episode) : QString();
    if (m_resumeOffered) {
        m_resumeOffered = false;
        emit resumeOfferedChanged();
    }
    if (m_overlay)
        m_overlay->setTitle(title());
    emit itemChanged();
}

void PlayerScreenController::setEngine(PlayerEngine* engine)
{
    if (engine == m_engine)
        return;
    if (m_engine)
        disconnect(m_engine, nullptr, this, nullptr);
    m_engine = engine;
    if (m_engine) {
        connect(m_engine, &PlayerEngine::positionChanged, this, &PlayerScreenController::checkResume);
        connect(m_engine, &PlayerEngine::durationChanged, this, &PlayerScreenController::checkResume);
    }
    if (m_overlay)
        m_overlay->setEngine(m_engine);
    emit engineChanged();
}

PlayerControlBarController* PlayerScreenController::overlay() const
{
    return m_overlay;
}

void PlayerScreenController::setOverlay(PlayerControlBarController* overlay)
{
    if (overlay == m_overlay)
        return;
    if (m_overlay)
        disconnect(m_overlay, nullptr, this, nullptr);
    m_overlay = overlay;
    if (m_overlay) {
        m_overlay->setContentType(int(m_type));
        m_overlay->setTitle(title());
        if (m_engine)
            m_overlay->setEngine(m_engine);
        connect(m_overlay, &PlayerControlBarController::back, this, &PlayerScreenController::back);
        connect(m_overlay, &PlayerControlBarController::skipRequested, this,
                [this](bool next, int index) { skip(next, index); });
        connect(m_overlay, &PlayerControlBarController::pictureModeSwitched, this,
                &PlayerScreenController::pictureMode);
        connect(m_overlay, &PlayerControlBarController::subtitleSizeChosen, this,
                &PlayerScreenController::setSubtitleSize);
        connect(m_overlay, &PlayerControlBarController::aspectRatioChosen, this, &PlayerScreenController::setAspect);
        connect(m_overlay, &PlayerControlBarController::selectEpisodRequested, this,
                &PlayerScreenController::openStrip);
        connect(m_overlay, &PlayerControlBarController::removeFromContinueWatchRequested, this, [this] {
            if (m_movie && m_context && m_context->contentBloc())
                m_context->contentBloc()->removeFromContinueMovies(m_movie->id().toString());
        });
    }
    m_background->setOverlay(m_overlay);
    emit overlayChanged();
}

void PlayerScreenController::setWindow(QWindow* window)
{
    if (m_background->setWindow(window))
        emit windowChanged();
}

QString PlayerScreenController::title() const
{
    return m_movie ? m_movie->title().toString() : m_episode ? m_episode->title().toString() : QString();
}

QString PlayerScreenController::itemId() const
{
    return m_movie ? m_movie->id().toString() : m_episode ? m_episode->id().toString() : QString();
}

QString PlayerScreenController::artUrl() const
{
    return m_movie ? m_movie->icon().toString() : m_episode ? m_episode->icon().toString() : QString();
}

QStringList PlayerScreenController::stepIds() const
{
    QStringList ids;
    if (!m_context)
        return ids;
    if (m_movie) {
        if (const ContentBloc* bloc = m_context->contentBloc()) {
            for (const ContentPtr& c : bloc->state().movies) {
                if (c && c->categoryId() == m_movie->categoryId())
                    ids << c->id().toString();
            }
        }
    } else if (m_episode) {
        if (const EpisodsBloc* bloc = m_context->episodsBloc()) {
            for (const EpisodPtr& e : SeasonEpisodesModel::ofSelectedSeason(bloc->state()))
                ids << e->id().toString();
        }
    }
    return ids;
}

int PlayerScreenController::stepTarget(bool next, int index) const
{
    if (!m_movie && !m_episode)
        return -1;
    return PlaybackRules::stepIndex(stepIds(), itemId(), next, index);
}

QString PlayerScreenController::playUrl(const ContentPtr& movie) const
{
    if (!movie || !m_context)
        return {};
    // A recording plays from its file, whatever kind the playlist is.
    if (m_context->values().isM3uPlaylist || movie->m3uUrl().toString().startsWith(QLatin1String("file:")))
        return movie->m3uUrl().toString();
    return m_context->player() ? m_context->player()->getPlayUrl(QStringLiteral("movie"), movie->id().toString(),
                                                                 movie->extension().toString())
                               : QString();
}

QString PlayerScreenController::playUrl(const EpisodPtr& episode) const
{
    if (!episode || !m_context)
        return {};
    if (m_context->values().isM3uPlaylist)
        return episode->m3uUrl().toString();
    return m_context->player() ? m_context->player()->getPlayUrl(QStringLiteral("series"), episode->id().toString(),
                                                                 episode->extension().toString())
                               : QString();
}

void PlayerScreenController::componentComplete()
{
    m_complete = true;
    start();
}

void PlayerScreenController::start()
{
    if (m_started || !m_context || (!m_movie && !m_episode))
        return;
    m_started = true;
    if (!m_engine) {
        m_ownEngine = new PlayerEngine(EngineConfig{}, this);
        setEngine(m_ownEngine);
    }
    markWatched();
    openCurrent();
}

void PlayerScreenController::openCurrent()
{
    if (m_engine && !m_address.isEmpty())
        m_engine->openStream(m_address);
}

void PlayerScreenController::markWatched()
{
    if (!m_context)
        return;
    if (m_movie && m_context->contentBloc())
        m_context->contentBloc()->watched(ContentsType::movie, m_movie->id().toString());
    if (m_episode && m_context->episodsBloc())
        m_context->episodsBloc()->watched(m_episode->seriesId().toString() + QLatin1Char('-')
                                          + m_episode->id().toString());
}

qint64 PlayerScreenController::positionSec() const
{
    return m_engine ? m_engine->position() / 1000 : 0;
}

qint64 PlayerScreenController::durationSec() const
{
    return m_engine ? m_engine->duration() / 1000 : 0;
}

void PlayerScreenController::checkResume()
{
    if (!PlaybackRules::offersResume(m_resumeOffered, m_progress, positionSec(), durationSec()))
        return;
    m_resumeOffered = true;
    emit resumeOfferedChanged();
    showResumeAlert();
}

void PlayerScreenController::showResumeAlert()
{
    const qint64 target = PlaybackRules::resumeTarget(durationSec(), m_progress);
    QPointer<PlayerScreenController> self(this);
    const QString item = itemId();
    m_resumeDialog = Dialogs::instance()->showYesNo(
        qtTrId("resume_plyaback_from_ast_position") + QLatin1Char('\n') + PlaybackRules::timeText(target),
        qtTrId("resume"), 270,
        [self, target, item] {
            // Only while the same item plays: a skip in between makes the answer stale.
            if (self && self->m_engine && self->itemId() == item)
                self->m_engine->seek(target * 1000);
            if (self)
                self->m_resumeDialog = 0;
        },
        [self] {
            if (self)
                self->m_resumeDialog = 0;
        });
}

void PlayerScreenController::addToContinue()
{
    if (!m_context)
        return;
    const auto action = PlaybackRules::continueAction(positionSec(), durationSec(), isMovie());
    if (m_movie) {
        ContentBloc* bloc = m_context->contentBloc();
        if (!bloc)
            return;
        if (action.kind == PlaybackRules::ContinueAction::Save)
            bloc->addToContinueMovies(m_movie->id().toString(), action.progress);
        else if (action.kind == PlaybackRules::ContinueAction::Remove)
            bloc->removeFromContinueMovies(m_movie->id().toString());
    } else if (m_episode && action.kind == PlaybackRules::ContinueAction::Save) {
        if (EpisodsBloc* bloc = m_context->episodsBloc())
            bloc->addToContinueEpisods(m_episode->seriesId().toString() + QLatin1Char(':') + m_episode->id().toString(),
                                       action.progress);
    }
}

void PlayerScreenController::skip(bool next, int index)
{
    if (!m_context)
        return;
    if (m_movie) {
        ContentBloc* bloc = m_context->contentBloc();
        if (!bloc)
            return;
        ContentList list;
        QStringList ids;
        for (const ContentPtr& c : bloc->state().movies) {
            if (c && c->categoryId() == m_movie->categoryId()) {
                list << c;
                ids << c->id().toString();
            }
        }
        const int to = PlaybackRules::stepIndex(ids, m_movie->id().toString(), next);
        if (to < 0)
            return;
        addToContinue();
        setCurrent(list.at(to), nullptr);
    } else if (m_episode) {
        EpisodsBloc* bloc = m_context->episodsBloc();
        if (!bloc)
            return;
        const EpisodList list = SeasonEpisodesModel::ofSelectedSeason(bloc->state());
        QStringList ids;
        for (const EpisodPtr& e : list)
            ids << e->id().toString();
        const int to = PlaybackRules::stepIndex(ids, m_episode->id().toString(), next, index);
        if (to < 0)
            return;
        addToContinue();
        bloc->selectEpisod(false, to);
        setCurrent(nullptr, list.at(to));
    } else {
        return;
    }
    markWatched();
    if (m_engine && !m_address.isEmpty())
        m_engine->open(MediaItem::stream(m_address));
}

void PlayerScreenController::back()
{
    if (m_closed)
        return;
    m_closed = true;
    addToContinue();
    setAspect(false);
    if (m_engine)
        m_engine->stop();
    emit closed();
    if (m_context && m_context->navigator())
        m_context->navigator()->pop();
}

void PlayerScreenController::setAspect(bool fourThree)
{
    if (fourThree == m_fourThree)
        return;
    m_fourThree = fourThree;
    emit fourThreeChanged();
}

void PlayerScreenController::pictureMode(bool on)
{
    if (m_titleBarShown == !on)
        return;
    m_titleBarShown = !on;
    emit titleBarShownChanged();
}

void PlayerScreenController::setSubtitleSize(qreal size)
{
    m_subtitleSize = size;
    emit subtitleSizeChanged();
}

void PlayerScreenController::openStrip()
{
    if (!m_episode || !m_context || !m_context->episodsBloc())
        return;
    const EpisodsState& state = m_context->episodsBloc()->state();
    m_strip.reset(SeasonEpisodesModel::ofSelectedSeason(state), state.selectedSeasonIndex + 1);
    m_stripIndex = state.selectedEpisodIndex < m_strip.rowCount() ? state.selectedEpisodIndex : -1;
    m_stripOpen = true;
    emit stripChanged();
}

void PlayerScreenController::closeStrip()
{
    if (!m_stripOpen)
        return;
    m_stripOpen = false;
    emit stripChanged();
}

void PlayerScreenController::moveStrip(int index)
{
    if (index < 0 || index >= m_strip.rowCount() || index == m_stripIndex)
        return;
    m_stripIndex = index;
    emit stripChanged();
}

bool PlayerScreenController::stripKey(int key)
{
    if (!m_stripOpen)
        return false;
    switch (key) {
    case Keyboard::Escape:
        chooseStrip(-1);
        return true;
    case Keyboard::Enter:
        chooseStrip(m_stripIndex);
        return true;
    case Keyboard::ArrowRight:
        if (m_stripIndex < m_strip.rowCount() - 1)
            moveStrip(m_stripIndex + 1);
        return true;
    case Keyboard::ArrowLeft:
        // From no selection there is nowhere to go back to.
        if (m_stripIndex > 0)
            moveStrip(m_stripIndex - 1);
        return true;
    default:
        return true;  // the strip keeps the keyboard while it is open
    }
}

void PlayerScreenController::chooseStrip(int index)
{
    if (index >= 0 && index < m_strip.rowCount()) {
        m_stripIndex = index;
        if (m_overlay)
            m_overlay->onSkip(true, index);  // the overlay's skip: status back to buffering, then skip()
        else
            skip(true, index);
    }
    closeStrip();
}

}  // namespace nv
