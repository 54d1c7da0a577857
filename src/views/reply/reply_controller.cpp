/*
 * Drives the catch-up screen: categories, channels, days and programmes, and the opening of the
 * player for a chosen programme. It has two forms: browsing the whole catalogue, or showing one
 * channel given by setChannel(), and componentComplete() settles which one starts. When browsing,
 * a catalogue state goes through onState() to rebuild(), whose result decides whether the
 * programmes stay, are cleared or are loaded. Both forms meet in loadProgram(), which fills the
 * day list and passes one day's programmes to the model and the content bloc. Loading is
 * asynchronous, so m_loadGeneration marks which load is still wanted.
 */
#include "reply/reply_controller.h"
#include "views/widgets/failure_texts.h"
#include "blocs/content/content_bloc.h"
#include "channels/channel_list_builder.h"
#include "reply/reply_days.h"
#include "reply/reply_list_builder.h"
#include "guide/guide_service.h"
#include "guide/program_adapter.h"
#include "repositories/content/catchup_address.h"
#include "repositories/player/player_repository.h"
#include "repositories/settings/settings_repository.h"
#include "repositories/content/content_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "shared/widgets/dialogs.h"
#include "views/app/app_context.h"
#include "views/app/app_controller.h"
#include "views/app/navigator.h"
#include <QDateTime>
#include <QTimer>

namespace nv {

namespace {

// The text of the notice for a programme that cannot be replayed.
const QString kUnavailable = QStringLiteral("Unavailable to play the program");

// How far back a plain playlist's channel without catchup-days is listed (the guide keeps a week).
constexpr int kGuideDaysBack = 7;

}  // namespace

// The clock is held as a function returning epoch seconds, and the guide window and the opening
// day both read it through m_now. The programme model receives timeText() as a callback, which
// copes with a context that is still null.
ReplyController::ReplyController(QObject* parent)
    : QObject(parent),
      m_now([] { return QDateTime::currentSecsSinceEpoch(); }),
      m_categoryModel(this),
      m_channelModel(this),
      m_programModel([this](qint64 s) { return timeText(s); }, this)
{
}

ReplyController::~ReplyController() = default;

void ReplyController::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    // Drops the lambda connected below as well, since it is bound to this object.
    if (m_bloc)
        disconnect(m_bloc, nullptr, this, nullptr);
    m_context = context;
    m_storage = context ? context->storage() : nullptr;
    m_bloc = context ? context->contentBloc() : nullptr;
    m_hidden = m_storage ? m_storage->getLockedCategories(ContentsType::channel) : QStringList();
    if (m_bloc)
        connect(m_bloc, &ContentBloc::stateChanged, this, [this](const ContentState& s) { onState(s); });
    // The day tabs speak the interface language.
    if (context && context->app())
        connect(context->app(), &AppController::languageChanged, this, &ReplyController::daysChanged,
                Qt::UniqueConnection);
    emit contextChanged();
    // stateChanged reports later changes only, so a catalogue that is already loaded must be read
    // here. Before completion this waits for componentComplete().
    if (m_complete && m_bloc)
        onState(m_bloc->state());
}

QStringList ReplyController::dayLabels() const
{
    QStringList out;
    out.reserve(m_days.size());
    for (const QString& day : m_days)
        out.append(ReplyDays::label(day));
    return out;
}

QVariant ReplyController::channelArgument() const
{
    return m_formChannel ? QVariant::fromValue(ChannelRef(m_formChannel)) : QVariant();
}

// A value that is not a ChannelRef counts as no channel, which means the browsing form.
void ReplyController::setChannel(const QVariant& channel)
{
    const ChannelPtr given = channel.canConvert<ChannelRef>() ? channel.value<ChannelRef>().channel() : nullptr;
    if (given == m_formChannel)
        return;
    m_formChannel = given;
    emit formChanged();
}

// QML gives no fixed order for setting context and channel, so the form is chosen here, when both
// are in place. m_complete must be set before onState(), which returns at once while it is false.
void ReplyController::componentComplete()
{
    m_complete = true;
    if (m_formChannel) {
        // The channel form asks for its one channel's programmes once.
        m_channel = m_formChannel;
        emit selectionChanged();
        loadProgram();
        return;
    }
    if (m_bloc)
        onState(m_bloc->state());
}

bool ReplyController::showArchiveIcon() const
{
    return m_storage && SettingsRepository(*m_storage).archiveIconVisible();
}

QString ReplyController::channelName() const { return m_channel ? m_channel->name().toString() : QString(); }

QString ReplyController::timeText(qint64 epochSeconds) const
{
    if (!m_context || !m_context->util())
        return {};
    return m_context->util()->getTimeFormat(true).format(QDateTime::fromSecsSinceEpoch(epochSeconds));
}

// --- the browse lists -------------------------------------------------------------

void ReplyController::onState(const ContentState& state)
{
    // The one-channel form does not follow the catalogue.
    if (!m_complete || m_formChannel)
        return;
    const bool loading = state.status == ContentProcessStatus::LOADING;
    if (loading != m_catalogueLoading) {
        m_catalogueLoading = loading;
        emit catalogueLoadingChanged();
    }
    // The old lists stay in place while a new catalogue loads.
    if (loading)
        return;
    // Only a new catalogue rebuilds the lists; a favourite or a search elsewhere does not.
    if (state.channelCategories == m_seenCategories && state.channels == m_seenChannels
        && !(m_seenChannels.isEmpty() && m_selectedCategoryIndex < 0))
        return;
    // An empty catalogue also gets here although it equals the initially empty copies, as long as
    // no category is selected; otherwise the lists would not be built even once.
    m_seenCategories = state.channelCategories;
    m_seenChannels = state.channels;
    rebuild();
}

// Hands the catalogue and the current choice to ReplyListBuilder and takes over its answer. The
// two closing signals come after the models and indexes agree, so a listener does not see a new
// list with an old selection. In the Load case the programmes may arrive after these signals.
void ReplyController::rebuild()
{
    ReplyListBuilder::Input in;
    in.categories = m_seenCategories;
    in.channels = m_seenChannels;
    in.hidden = m_hidden;
    in.selectedCategory = m_selectedCategory;
    in.unlockedCategoryId = m_unlockedCategoryId;
    in.channel = m_channel;
    const ReplyListBuilder::Result r = ReplyListBuilder::build(in);
    m_categoryModel.setCategories(r.categories, r.counts);
    m_selectedCategoryIndex = r.selectedCategoryIndex;
    m_selectedCategory = r.selectedCategory;
    m_channelModel.setChannels(r.channels);
    m_selectedChannelIndex = r.selectedChannelIndex;
    switch (r.programs) {
    case ReplyListBuilder::Programs::Keep:
        break;
    case ReplyListBuilder::Programs::Clear:
        m_channel.reset();
        clearPrograms();
        break;
    case ReplyListBuilder::Programs::Load:
        m_channel = r.channel;
        loadProgram();
        break;
    }
    emit selectionChanged();
    emit listsRebuilt();
}

// --- PIN rules ------------------------------------------------------------------

void ReplyController::guarded(bool locked, std::function<void()> action)
{
    ParentalGate::guardWith(m_context ? m_context->parentalGate() : nullptr, locked, this, std::move(action));
}

// Describes the selected category together with the one unlocked by PIN; a default value when none
// is selected.
ParentalGate::OpenCategory ReplyController::openCategory() const
{
    const CategoryPtr selected = m_selectedCategory;
    return selected ? ParentalGate::openCategoryOf(selected->id().toString(), selected->title().toString(),
                                                   m_unlockedCategoryId)
                    : ParentalGate::OpenCategory{};
}

bool ReplyController::channelNeedsPin(const ChannelModel& channel) const
{
    return ReplyListBuilder::channelNeedsPin(channel, m_seenCategories, m_selectedCategory, m_unlockedCategoryId);
}

void ReplyController::activateCategory(int index)
{
    const CategoryList& list = m_categoryModel.categories();
    if (index < 0 || index >= list.size())
        return;
    const CategoryPtr category = list[index];
    const bool locked = ParentalGate::categoryNeedsPin(category->title().toString());
    // The category is held by pointer and searched again inside the action, since the lists may
    // have been rebuilt since the click. If it was at 4 and is now at 2, 2 is selected; if it has
    // gone, nothing is.
    guarded(locked, [this, category, locked] {
        // Must precede selectCategory(), which keeps the unlocked id only when it equals that of
        // the category being chosen.
        if (locked)
            m_unlockedCategoryId = category->id().toString();
        const int at = int(m_categoryModel.categories().indexOf(category));
        if (at >= 0)
            selectCategory(at);
    });
}

void ReplyController::activateChannel(int index)
{
    const ChannelList& list = m_channelModel.channels();
    if (index < 0 || index >= list.size())
        return;
    const ChannelPtr channel = list[index];
    // Searched again by pointer, as for categories, so a shifted list cannot select the wrong
    // channel.
    guarded(channelNeedsPin(*channel), [this, channel] {
        const int at = int(m_channelModel.channels().indexOf(channel));
        if (at >= 0)
            selectChannel(at);
    });
}

// --- choices --------------------------------------------------------------------

void ReplyController::selectCategory(int index)
{
    const CategoryList& categories = m_categoryModel.categories();
    if (index < 0 || index >= categories.size())
        return;
    // An unlock lasts while its category stays chosen; going to another one forgets it.
    if (categories[index]->id().toString() != m_unlockedCategoryId)
        m_unlockedCategoryId.clear();
    // A new category starts on its first channel.
    m_selectedCategory = categories[index];
    // With no channel handed over, the builder has no earlier choice to keep. Clearing also
    // discards a fetch still running for the old channel.
    m_channel.reset();
    clearPrograms();
    rebuild();
    // Put off to the next turn of the event loop, so views can take in the rebuilt models before
    // focus moves. Bound to this object, it is dropped if the screen is destroyed first.
    QTimer::singleShot(0, this, [this, index] { emit focusCategory(index); });
}

void ReplyController::selectChannel(int index)
{
    const ChannelList& list = m_channelModel.channels();
    if (index < 0 || index >= list.size())
        return;
    m_selectedChannelIndex = index;
    m_channel = list[index];
    emit selectionChanged();
    loadProgram();
}

// Empties the programme panel and makes a running loadProgram() stale by raising the generation.
void ReplyController::clearPrograms()
{
    // A fetch still running is for a channel no longer shown.
    ++m_loadGeneration;
    m_allPrograms.clear();
    m_currentProgram.reset();
    m_days.clear();
    m_selectedDayIndex = -1;
    m_selectedProgramIndex = -1;
    m_guideLoaded = false;
    m_guideFailure = ProgramGuide::Failure::None;
    m_programModel.setPrograms({});
    // A dropped fetch returns before its own setLoading(false), so the flag has to be reset here.
    setLoading(false);
    emit daysChanged();
    emit detailsChanged();
}

ProgramGuide ReplyController::databaseGuide(const ChannelModel& channel) const
{
    // A plain playlist's past programmes come from the imported guide; those
    // the channel's catch-up rule can replay have an archive.
    ProgramGuide guide;
    guide::GuideService* service = m_context ? m_context->services().guide : nullptr;
    const PlayerRepository* player = m_context ? m_context->player() : nullptr;
    // Reported as no programmes, not as a failed request, so loadProgram() does not bring back an
    // older guide for it.
    if (!service || !player) {
        guide.failure = ProgramGuide::Failure::NoProgrammes;
        return guide;
    }
    // Read once, so that the window, the archive test and the on-air test share one moment.
    const qint64 now = m_now();
    const CatchupRule rule = catchupRuleFor(channel);
    // A rule of 3 days looks back 3 * 86400 = 259200 s; without a positive number of days the
    // default of 7 gives 604800 s.
    const int days = rule.days > 0 ? rule.days : kGuideDaysBack;
    ProgramList list;
    for (const guide::GuideProgramme& p : service->programmes(channel.id().toString(), now - qint64(days) * 86400, now)) {
        // Replayable means that it has begun and that the channel's rule yields an address for it.
        const bool archived = p.start < now && player->replayUrl(channel, p.start, p.stop - p.start, now).has_value();
        ProgramPtr m = guide::toProgramModel(p, archived);
        if (!m)
            continue;
        // The programme on air is noted even when it cannot be replayed and so stays out of the
        // list. This has to come before the move below, which empties m.
        if (!guide.currentProgram && m->isOnAir(now))
            guide.currentProgram = m;
        if (archived)
            list.append(std::move(m));
    }
    guide.programs = std::move(list);
    if (guide.programs->isEmpty())
        guide.failure = ProgramGuide::Failure::NoProgrammes;
    return guide;
}

// Loads the programmes of m_channel, from the imported guide for an M3U playlist and otherwise
// from the content repository. In the second case the function suspends, and members may have
// changed or the object may be gone when it resumes.
QCoro::Task<> ReplyController::loadProgram()
{
    // Holds the channel across the suspension, during which m_channel may be replaced.
    const ChannelPtr channel = m_channel;
    clearPrograms();
    // Read after clearPrograms(), which raises it. If channel A loads as 5 and the user picks B, B
    // loads as 6; A's late answer finds 5 is not 6 and is dropped.
    const quint64 generation = m_loadGeneration;
    if (!channel || !m_context)
        co_return;
    ProgramGuide guide;
    if (m_context->values().isM3uPlaylist) {
        guide = databaseGuide(*channel);
    } else {
        if (!m_context->content())
            co_return;
        setLoading(true);
        // After the await this pointer must be tested before any member is touched.
        QPointer<ReplyController> self(this);
        guide = co_await m_context->content()->getPrograms(channel->id().toString(), true);
        // Dropped when the screen closed or another channel was chosen meanwhile.
        if (!self || generation != m_loadGeneration || channel != m_channel)
            co_return;
    }
    // A request that failed (no answer, a refusal) keeps what this channel
    // showed before rather than emptying the panel; the failure is still
    // reported when there is nothing to keep.
    const QString id = channel->id().toString();
    // NoProgrammes is a real answer and replaces what was shown; the other failures mean that
    // nothing is known.
    const bool failed = guide.failure != ProgramGuide::Failure::None && guide.failure != ProgramGuide::Failure::NoProgrammes;
    if (failed) {
        // Replaces the whole guide including its failure, so guideMessage() stays silent when
        // older programmes are shown instead.
        if (const auto kept = m_lastGuides.constFind(id); kept != m_lastGuides.constEnd())
            guide = *kept;
    } else if (guide.programs && !guide.programs->isEmpty()) {
        // Remembered per channel id, and only when not empty, so an empty answer does not
        // overwrite programmes that could serve a later failure.
        m_lastGuides.insert(id, guide);
    }
    m_allPrograms = guide.programs.value_or(ProgramList());
    m_currentProgram = guide.currentProgram;
    m_guideLoaded = true;
    m_guideFailure = guide.failure;
    // Works out the days present and which of them to open on.
    const ReplyDays::Opening opening = ReplyDays::open(m_allPrograms, m_now());
    m_days = opening.days;
    m_selectedDayIndex = opening.dayIndex;
    emit daysChanged();
    showDay(opening.programs);
    setLoading(false);
    emit programsLoaded();
}

// The text for an empty panel. It is empty before the first result, while loading, and when any
// day has programmes, so it does not appear for a failure covered by a kept guide.
QString ReplyController::guideMessage() const
{
    if (!m_guideLoaded || m_loading || !m_allPrograms.isEmpty())
        return {};
    // A guide that came with nothing to replay (no archived programme) says so too.
    if (m_guideFailure == ProgramGuide::Failure::None)
        return guideFailureText(ProgramGuide::Failure::NoProgrammes);
    return guideFailureText(m_guideFailure);
}

// Puts one day on display and selects its first row, or -1 when the day is empty. The bloc
// receives the same list in the same order because clickProgram() later passes it a bare index.
void ReplyController::showDay(const ProgramList& programs)
{
    m_programModel.setPrograms(programs);
    m_selectedProgramIndex = programs.isEmpty() ? -1 : 0;
    // The catch-up player plays and steps through the day shown here.
    if (m_bloc)
        m_bloc->updatePrograms(programs);
    emit detailsChanged();
}

void ReplyController::selectDay(int index)
{
    // Ignored while loading, when the days belong to a guide about to be replaced.
    if (index < 0 || index >= m_days.size() || m_loading)
        return;
    m_selectedDayIndex = index;
    emit daysChanged();
    showDay(ReplyDays::programsOfDay(m_allPrograms, m_days[index]));
}

// Moves the details to the row without telling the bloc or starting anything; that is left to
// clickProgram().
void ReplyController::hoverProgram(int index)
{
    if (index < 0 || index >= m_programModel.count() || index == m_selectedProgramIndex)
        return;
    m_selectedProgramIndex = index;
    emit detailsChanged();
}

void ReplyController::clickProgram(int index)
{
    const ProgramList& list = m_programModel.programs();
    if (index < 0 || index >= list.size() || !m_bloc || !m_channel)
        return;
    if (m_playing)
        return;  // a second click while the player opens
    // The index counts within the day last given to updatePrograms(), not within m_allPrograms.
    // The choice is passed on even when the programme turns out to have no archive.
    m_bloc->selectProgram(index);
    if (!list[index]->hasArchive()) {
        Dialogs::instance()->showToast(kUnavailable);
        emit programUnavailable();
        return;
    }
    setPlaying(true);
}

void ReplyController::closePlayer() { setPlaying(false); }

void ReplyController::goBack()
{
    // Only this page closes; the live screen under it keeps its category,
    // channel and preview.
    if (m_context && m_context->navigator() && m_formChannel)
        m_context->navigator()->pop();
}

// Signals real changes only, so clearing an idle panel does not make loadingChanged fire.
void ReplyController::setLoading(bool on)
{
    if (on == m_loading)
        return;
    m_loading = on;
    emit loadingChanged();
}

void ReplyController::setPlaying(bool on)
{
    if (on == m_playing)
        return;
    m_playing = on;
    emit playingChanged();
}

// --- details --------------------------------------------------------------------

ProgramPtr ReplyController::detailProgram() const
{
    const ProgramList& list = m_programModel.programs();
    if (list.isEmpty())
        return nullptr;
    // An index outside the list, such as -1, falls back to the first programme, so the details are
    // filled whenever the day has one.
    const int i = m_selectedProgramIndex >= 0 && m_selectedProgramIndex < list.size() ? m_selectedProgramIndex : 0;
    return list[i];
}

QString ReplyController::detailTitle() const
{
    const ProgramPtr p = detailProgram();
    // The details read the model's own roles, so title, times and description match the text in
    // the row. They are empty when the day has no programmes.
    return p ? m_programModel.value(*p, ReplyProgramListModel::TitleRole).toString() : QString();
}

QString ReplyController::detailStart() const
{
    const ProgramPtr p = detailProgram();
    return p ? m_programModel.value(*p, ReplyProgramListModel::StartRole).toString() : QString();
}

QString ReplyController::detailEnd() const
{
    const ProgramPtr p = detailProgram();
    return p ? m_programModel.value(*p, ReplyProgramListModel::EndRole).toString() : QString();
}

QString ReplyController::detailDuration() const
{
    const ProgramPtr p = detailProgram();
    return p ? ReplyDays::durationText(*p) : QString();
}

QString ReplyController::detailDescription() const
{
    const ProgramPtr p = detailProgram();
    return p ? m_programModel.value(*p, ReplyProgramListModel::DescriptionRole).toString() : QString();
}

}  // namespace nv
