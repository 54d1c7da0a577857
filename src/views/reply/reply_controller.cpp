#include "reply/reply_controller.h"
#include "views/widgets/failure_texts.h"
#include "blocs/content/content_bloc.h"
#include "channels/channel_list_builder.h"
#include "reply/reply_days.h"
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

}  // namespace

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

void ReplyController::setChannel(const QVariant& channel)
{
    const ChannelPtr given = channel.canConvert<ChannelRef>() ? channel.value<ChannelRef>().channel() : nullptr;
    if (given == m_formChannel)
        return;
    m_formChannel = given;
    emit formChanged();
}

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
    if (!m_complete || m_formChannel)
        return;
    const bool loading = state.status == ContentProcessStatus::LOADING;
    if (loading != m_catalogueLoading) {
        m_catalogueLoading = loading;
        emit catalogueLoadingChanged();
    }
    if (loading)
        return;
    // Only a new catalogue rebuilds the lists; a favourite or a search elsewhere does not.
    if (state.channelCategories == m_seenCategories && state.channels == m_seenChannels
        && !(m_seenChannels.isEmpty() && m_selectedCategoryIndex < 0))
        return;
    m_seenCategories = state.channelCategories;
    m_seenChannels = state.channels;
    rebuild();
}

void ReplyController::rebuild()
{
    // Categories that hold at least one channel with an archive; never the
    // special ones, never the hidden ones.
    QHash<QString, int> archived;
    for (const ChannelPtr& c : m_seenChannels) {
        if (c->tvArchived())
            ++archived[c->categoryId().toString()];
    }
    CategoryList categories;
    QList<int> counts;
    for (const CategoryPtr& c : m_seenCategories) {
        const QString id = c->id().toString();
        if (ChannelCategoryIds::isSpecial(id) || m_hidden.contains(id) || !archived.value(id))
            continue;
        categories.append(c);
        counts.append(archived.value(id));
    }
    m_categoryModel.setCategories(categories, counts);

    // Keep the chosen category when it is still listed, else the first.
    int index = m_selectedCategory ? int(categories.indexOf(m_selectedCategory)) : -1;
    if (index < 0 && m_selectedCategory) {
        for (int i = 0; i < categories.size(); ++i) {
            if (categories[i]->id() == m_selectedCategory->id())
                index = i;
        }
    }
    if (index < 0 && !categories.isEmpty())
        index = 0;
    if (index < 0) {
        m_selectedCategoryIndex = -1;
        m_selectedCategory.reset();
        m_channelModel.setChannels({});
        m_selectedChannelIndex = -1;
        m_channel.reset();
        clearPrograms();
        emit selectionChanged();
        emit listsRebuilt();
        return;
    }
    const QString previous = m_selectedCategory ? m_selectedCategory->id().toString() : QString();
    m_selectedCategoryIndex = index;
    m_selectedCategory = categories[index];
    if (m_selectedCategory->id().toString() != previous)
        m_selectedChannelIndex = -1;

    // An adult category that was not opened through the PIN lists nothing
    // playable, even when it is the one selected by default.
    ChannelList channels;
    const QString id = m_selectedCategory->id().toString();
    if (!ParentalGate::categoryNeedsPin(m_selectedCategory->title().toString()) || m_unlockedCategoryId == id) {
        for (const ChannelPtr& c : m_seenChannels) {
            if (c->tvArchived() && c->categoryId().toString() == id)
                channels.append(c);
        }
    }
    m_channelModel.setChannels(channels);

    // The chosen channel stays when it is still listed; otherwise the first
    // one is chosen and its programmes asked for.
    const int kept = m_channel ? int(channels.indexOf(m_channel)) : -1;
    if (kept >= 0) {
        m_selectedChannelIndex = kept;
    } else if (!channels.isEmpty()) {
        m_selectedChannelIndex = 0;
        m_channel.reset();
        clearPrograms();
        if (!channelNeedsPin(*channels[0])) {
            m_channel = channels[0];
            loadProgram();
        }
    } else {
        m_selectedChannelIndex = -1;
        m_channel.reset();
        clearPrograms();
    }
    emit selectionChanged();
    emit listsRebuilt();
}

// --- PIN rules ------------------------------------------------------------------

void ReplyController::guarded(bool locked, std::function<void()> action)
{
    ParentalGate::guardWith(m_context ? m_context->parentalGate() : nullptr, locked, this, std::move(action));
}

CategoryPtr ReplyController::ownCategory(const ChannelModel& channel) const
{
    for (const CategoryPtr& c : m_seenCategories) {
        if (c->id() == channel.categoryId())
            return c;
    }
    return nullptr;
}

ParentalGate::OpenCategory ReplyController::openCategory() const
{
    const CategoryPtr selected = m_selectedCategory;
    return selected ? ParentalGate::openCategoryOf(selected->id().toString(), selected->title().toString(),
                                                   m_unlockedCategoryId)
                    : ParentalGate::OpenCategory{};
}

bool ReplyController::channelNeedsPin(const ChannelModel& channel) const
{
    const CategoryPtr own = ownCategory(channel);
    return ParentalGate::itemNeedsPin(openCategory(), channel.name().toString(),
                                      own ? own->title().toString() : QString());
}

void ReplyController::activateCategory(int index)
{
    const CategoryList& list = m_categoryModel.categories();
    if (index < 0 || index >= list.size())
        return;
    const CategoryPtr category = list[index];
    const bool locked = ParentalGate::categoryNeedsPin(category->title().toString());
    guarded(locked, [this, category, locked] {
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
    if (categories[index]->id().toString() != m_unlockedCategoryId)
        m_unlockedCategoryId.clear();
    // A new category starts on its first channel.
    m_selectedCategory = categories[index];
    m_channel.reset();
    clearPrograms();
    rebuild();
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
    setLoading(false);
    emit daysChanged();
    emit detailsChanged();
}

QCoro::Task<> ReplyController::loadProgram()
{
    const ChannelPtr channel = m_channel;
    clearPrograms();
    const quint64 generation = m_loadGeneration;
    if (!channel || !m_context || !m_context->content())
        co_return;
    setLoading(true);
    QPointer<ReplyController> self(this);
    const ProgramGuide guide = co_await m_context->content()->getPrograms(channel->id().toString(), true);
    // Dropped when the screen closed or another channel was chosen meanwhile.
    if (!self || generation != m_loadGeneration || channel != m_channel)
        co_return;
    m_allPrograms = guide.programs.value_or(ProgramList());
    m_currentProgram = guide.currentProgram;
    m_guideLoaded = true;
    m_guideFailure = guide.failure;
    const ReplyDays::Opening opening = ReplyDays::open(m_allPrograms, m_now());
    m_days = opening.days;
    m_selectedDayIndex = opening.dayIndex;
    emit daysChanged();
    showDay(opening.programs);
    setLoading(false);
    emit programsLoaded();
}

QString ReplyController::guideMessage() const
{
    if (!m_guideLoaded || m_loading || !m_allPrograms.isEmpty())
        return {};
    // A guide that came with nothing to replay (no archived programme) says so too.
    if (m_guideFailure == ProgramGuide::Failure::None)
        return guideFailureText(ProgramGuide::Failure::NoProgrammes);
    return guideFailureText(m_guideFailure);
}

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
    if (index < 0 || index >= m_days.size() || m_loading)
        return;
    m_selectedDayIndex = index;
    emit daysChanged();
    showDay(ReplyDays::programsOfDay(m_allPrograms, m_days[index]));
}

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
    const int i = m_selectedProgramIndex >= 0 && m_selectedProgramIndex < list.size() ? m_selectedProgramIndex : 0;
    return list[i];
}

QString ReplyController::detailTitle() const
{
    const ProgramPtr p = detailProgram();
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
