/*
 * Turns the states of ContentBloc into the category, channel and programme models and sends the
 * user's choices back to it. A new state reaches onState() and, unless it is a loading one,
 * rebuild(), which refills the lists. activateCategory(), activateChannel() and skip() go through
 * guarded(), and their callbacks look the row up again once the action runs. A new preview channel
 * needs setChannel() first, which clears the old guide and its loaded flag, and then
 * fetchPrograms(), which returns at once while that flag is set. Little of this has an effect
 * until setContext() has supplied a context.
 */
#include "channels/channels_controller.h"
#include "views/widgets/failure_texts.h"
#include "blocs/content/content_bloc.h"
#include "guide/guide_service.h"
#include "guide/program_adapter.h"
#include "player/playback_watchdog.h"
#include "player/player_engine.h"
#include "recording/recording_service.h"
#include "recordings/recordings_controller.h"
#include "repositories/content/content_repository.h"
#include "repositories/reminders/reminder_service.h"
#include "repositories/settings/settings_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "shared/utils/logging.h"
#include "shared/widgets/dialogs.h"
#include "views/app/app_context.h"
#include "views/app/navigator.h"
#include "views/widgets/player_control_bar_controller.h"
#include <QDateTime>
#include <QTimer>

namespace nv {

namespace {

// The programme on air: start < now < stop, epoch seconds.
bool onAir(const ProgramModel& p, qint64 now)
{
    return p.isOnAir(now);
}

}  // namespace

ChannelsController::ChannelsController(QObject* parent)
    : QObject(parent),
      m_categoryModel(this),
      m_channelModel(this),
      m_programModel(
          [this](const QString& t) {
              return m_context && m_context->util() ? m_context->util()->getProgramTime(t) : QString();
          },
          this)
{
    // The neighbours of the preview's row change with the row and the list.
    for (auto changed : {&ChannelsController::selectionChanged, &ChannelsController::channelChanged,
                         &ChannelsController::listsRebuilt})
        connect(this, changed, this, &ChannelsController::canSkipChanged);
    connect(&m_zapper, &ChannelZapper::typedChanged, this, &ChannelsController::typedNumberChanged);
    connect(&m_zapper, &ChannelZapper::numberChosen, this, [this](int number) {
        const int row = rowOfNumber(number);
        // A number that names the channel already in the preview is ignored. Passed on, it could
        // reach selectChannel() as a second choice of the same row and open full screen. A number
        // no row carries gives -1 and is ignored too.
        if (row >= 0 && m_channelModel.channels()[row] != m_channel)
            activateChannel(row);  // through the parental gate
    });
    connect(&m_zapper, &ChannelZapper::previousRequested, this, &ChannelsController::previousChannel);
    // These callbacks read the context, the preview channel and the clock when they are called,
    // not when they are installed, so their answers follow the current channel. When reminders or
    // schedules change, refreshReminders() is called on the model.
    m_programModel.setReminders({
        .canRemind = [this](const ProgramModel& p) {
            return m_context && m_context->reminders() && m_channel && p.hasTimes() && p.startSeconds() > now();
        },
        .reminded = [this](const ProgramModel& p) {
            ReminderService* reminders = m_context ? m_context->reminders() : nullptr;
            return reminders && m_channel && reminders->has(m_channel->id().toString(), p.startSeconds());
        },
        .recordScheduled = [this](const ProgramModel& p) {
            RecordingService* service = m_context ? m_context->services().recordings : nullptr;
            RecordingScheduler* scheduler = service ? service->scheduler() : nullptr;
            if (!scheduler || !m_channel || !p.hasTimes())
                return false;
            const QString channelId = m_channel->id().toString();
            // A programme counts as scheduled when a pending entry has the same channel id and the
            // same start second. The stop time is not compared, so an entry with another end still
            // matches.
            for (const RecordingSchedule& s : scheduler->schedules())
                if (s.isPending() && s.channelId == channelId && s.start == p.startSeconds())
                    return true;
            return false;
        },
    });
}

qint64 ChannelsController::now() const
{
    return m_clock ? m_clock() : QDateTime::currentSecsSinceEpoch();
}

bool ChannelsController::toggleReminder(int row)
{
    ReminderService* reminders = m_context ? m_context->reminders() : nullptr;
    const ProgramList& rows = m_programModel.programs();
    if (!reminders || !m_channel || row < 0 || row >= rows.size())
        return false;
    const ProgramModel& p = *rows[row];
    // The start must lie strictly in the future, as in the canRemind callback: a programme that
    // starts this very second is refused.
    if (!p.hasTimes() || p.startSeconds() <= now())
        return false;
    // Asked before: one starting within the minute is due (and gone) at once.
    const bool had = reminders->has(m_channel->id().toString(), p.startSeconds());
    // The programme title is held in base64 and is decoded for the reminder, while the channel
    // name is passed as it is. Channel id and start time are the same pair that has() is asked
    // for.
    reminders->toggle({m_channel->id().toString(), m_channel->name().toString(),
                       UtilRepository::decodeBase64(p.title().toString()), p.startSeconds(), p.stopSeconds()});
    Dialogs::instance()->showToast(qtTrId(had ? "reminder_removed" : "reminder_set"), 50);
    return true;
}

bool ChannelsController::recordProgram(int row)
{
    RecordingService* service = m_context ? m_context->services().recordings : nullptr;
    const ProgramList& rows = m_programModel.programs();
    if (!service || !m_channel || row < 0 || row >= rows.size())
        return false;
    const ProgramModel& p = *rows[row];
    if (!p.hasTimes())
        return false;
    // A programme that stops exactly now counts as over. One already on air passes, because only
    // the stop time is tested.
    if (p.stopSeconds() <= now()) {
        Dialogs::instance()->showToast(qtTrId("recording_missed"));
        return false;
    }
    // Everything the action needs is copied out first. The PIN prompt may stay open while another
    // channel is chosen, and setChannel() then empties the rows that p refers to.
    const QString channelId = m_channel->id().toString();
    const QString title = UtilRepository::decodeBase64(p.title().toString());
    const qint64 start = p.startSeconds();
    const qint64 stop = p.stopSeconds();
    guarded(channelNeedsPin(*m_channel), [this, channelId, title, start, stop] {
        // The service is fetched again because the context may have changed between the request
        // and the PIN.
        RecordingService* service = m_context ? m_context->services().recordings : nullptr;
        if (!service)
            return;
        const RecordingScheduler::Scheduled scheduled = service->scheduleProgramme(channelId, title, start, stop);
        Dialogs::instance()->showToast(RecordingsController::scheduledText(service, scheduled));
        m_programModel.refreshReminders();
    });
    // True means the row could be recorded and the request was passed on, not that a schedule
    // exists: the PIN may still be pending, and the scheduling result is told by the notice.
    return true;
}

ChannelsController::~ChannelsController()
{
    // The engine goes with the screen; stop it before the video views let go.
    if (m_engine)
        m_engine->stop();
}

ContentBloc* ChannelsController::bloc() const { return m_bloc; }

void ChannelsController::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    // Disconnecting by receiver also removes the lambda connections, since they were made with
    // this object as their context. A bloc left connected would go on triggering rebuilds after it
    // was replaced.
    if (m_bloc)
        disconnect(m_bloc, nullptr, this, nullptr);
    if (m_context && m_context->reminders())
        disconnect(m_context->reminders(), nullptr, this, nullptr);
    if (m_context && m_context->services().recordings)
        disconnect(m_context->services().recordings, nullptr, this, nullptr);
    m_context = context;
    m_storage = context ? context->storage() : nullptr;
    m_bloc = context ? context->contentBloc() : nullptr;
    // An unlock belongs to the context it was given in and does not carry over to the next one.
    m_unlockedCategoryId.clear();
    // Sort mode and hidden categories must be read before onState() below, because the rebuild it
    // may run already uses them.
    if (m_storage)
        readSettings();
    if (m_bloc) {
        connect(m_bloc, &ContentBloc::stateChanged, this, [this](const ContentState& s) { onState(s); });
        // The signal reports only later changes, so the state the bloc already has is applied by
        // hand.
        onState(m_bloc->state());
    }
    if (ReminderService* reminders = context ? context->reminders() : nullptr)
        connect(reminders, &ReminderService::changed, this, [this] { m_programModel.refreshReminders(); });
    if (RecordingService* recordings = context ? context->services().recordings : nullptr) {
        connect(recordings, &RecordingService::schedulesChanged, this, [this] { m_programModel.refreshReminders(); });
        connect(recordings, &RecordingService::schedulerChanged, this, [this] { m_programModel.refreshReminders(); });
    }
    if (guide::GuideService* service = context ? context->services().guide : nullptr)
        connect(service, &guide::GuideService::importFinished, this, [this](const guide::ImportResult& r) {
            if (r.ok)
                onGuideImported();
        });
    emit blocChanged();
}

PlayerEngine* ChannelsController::engine()
{
    // The engine is a child of this controller, so QObject deletes it along with the screen. Until
    // something asks for it m_engine stays null, which is why the destructor tests it.
    if (!m_engine)
        m_engine = new PlayerEngine(EngineConfig::liveScreen(), this);
    return m_engine;
}

void ChannelsController::readSettings()
{
    // Only the sort mode and the hidden categories are taken here, once per context. The category
    // order and the recently watched ids are read anew by each rebuild().
    const SettingsRepository settings(*m_storage);
    m_channelAutoPlay = settings.channelAutoPlay();
    m_settings.sort = channelSortFromText(settings.channelSort());
    m_settings.hidden = m_storage->getLockedCategories(ContentsType::channel);
}

ChannelsController::Place ChannelsController::placeOf(const ContentState& state, StorageRepository& storage,
                                                      const ChannelPtr& channel)
{
    Place place;
    if (!channel)
        return place;
    // Uses its own builder and settings, so a place can be worked out from a state and a storage
    // without any controller.
    ChannelListBuilder::Settings settings;
    settings.sort = channelSortFromText(SettingsRepository(storage).channelSort());
    settings.hidden = storage.getLockedCategories(ContentsType::channel);
    settings.savedOrder = storage.getStringData(ORDER_KEY).split(QLatin1Char(','), Qt::SkipEmptyParts);
    settings.recentIds = storage.getWatchedContents(ContentsType::channel);
    ChannelListBuilder builder;
    builder.setCatalogue(state.channelCategories, state.channels);
    // The first pass only serves to learn which categories are listed and in what order. The
    // second one, below, builds the channels of the category found. If that category is at row 4
    // and the channel is third in it, the place is {4, 2}.
    const ChannelListBuilder::Result all = builder.build(QString(), -1, settings);
    int category = -1;
    for (int i = 0; i < all.categories.size() && category < 0; ++i) {
        if (all.categories[i]->id() == channel->categoryId())
            category = i;
    }
    for (int i = 0; i < all.categories.size() && category < 0; ++i) {
        if (all.categories[i]->id() == ChannelCategoryIds::ALL)
            category = i;  // its own category is hidden
    }
    if (category < 0)
        return place;
    const ChannelListBuilder::Result shown = builder.build(QString(), category, settings);
    const int row = int(shown.channels.indexOf(channel));
    // Both rows are set together or not at all: a category whose list lacks the channel still
    // gives {-1, -1}.
    if (row >= 0)
        place = {category, row};
    return place;
}

bool ChannelsController::showArchiveIcon() const
{
    return m_storage && SettingsRepository(*m_storage).archiveIconVisible();
}

// --- state ---------------------------------------------------------------------

void ChannelsController::onState(const ContentState& state)
{
    setLoading(state.status == ContentProcessStatus::LOADING);
    // The row is taken over even while loading, when the lists keep their old content.
    // selectedChannelIndex() therefore checks the range and the channel before it trusts this
    // number.
    m_blocChannelIndex = state.selectedChannelIndex;
    if (m_loading) {
        emit selectionChanged();
        return;
    }
    rebuild();
}

void ChannelsController::refresh() { rebuild(); }

void ChannelsController::rebuild()
{
    if (!m_bloc || !m_storage)
        return;
    const ContentState& state = m_bloc->state();
    m_blocChannelIndex = state.selectedChannelIndex;
    m_builder.setCatalogue(state.channelCategories, state.channels);
    // Read on each rebuild because both values change while the screen is open: moveCategory()
    // saves a new order, and watching channels alters the recent list.
    m_settings.savedOrder = m_storage->getStringData(ORDER_KEY).split(QLatin1Char(','), Qt::SkipEmptyParts);
    m_settings.recentIds = m_storage->getWatchedContents(ContentsType::channel);

    const ChannelListBuilder::Result r =
        m_builder.build(state.secondSearchTitle, state.selectedChannelCategoryIndex, m_settings);
    m_order = r.order;
    m_categoryModel.setCategories(r.categories, r.counts);
    m_channelModel.setChannels(r.channels);
    // With no categories there is no selection. Otherwise the builder's index is used directly on
    // its list, so it has to be a valid row whenever the list is not empty.
    m_selectedCategoryIndex = r.categories.isEmpty() ? -1 : r.selectedCategoryIndex;
    m_selectedCategory = r.categories.isEmpty() ? nullptr : r.categories[r.selectedCategoryIndex];

    if (state.secondSearchTitle != m_searchText) {
        m_searchText = state.secondSearchTitle;
        emit searchTextChanged();
    }

    if (m_firstLoad && !r.channels.isEmpty()) {
        // A remembered row that is negative or past the end falls back to the first one: row 12 in
        // a list of 10 channels becomes row 0.
        int row = state.selectedChannelIndex < 0 ? 0 : state.selectedChannelIndex;
        if (row >= r.channels.size())
            row = 0;
        // A channel behind the PIN is never played without it, not even in
        // the preview of a category that happens to be selected.
        ParentalGate* gate = m_context ? m_context->parentalGate() : nullptr;
        // The pass is asked for only when the channel needs the PIN, so an open channel does not
        // use one up. Without a pass the preview stays empty until the user chooses a channel.
        if (!channelNeedsPin(*r.channels[row])
            || (gate && gate->takePass(r.channels[row]->id().toString()))) {
            setChannel(r.channels[row]);
            fetchPrograms(m_channel);
        }
    }
    // Cleared even when the list was empty or the channel was locked, so later rebuilds leave the
    // choice of preview channel to the user.
    m_firstLoad = false;
    emit selectionChanged();
    emit channelChanged();  // liked may have changed
    emit listsRebuilt();
}

void ChannelsController::setLoading(bool on)
{
    if (on == m_loading)
        return;
    m_loading = on;
    emit loadingChanged();
}

int ChannelsController::selectedChannelIndex() const
{
    const ChannelList& list = m_channelModel.channels();
    if (!m_channel || m_blocChannelIndex < 0 || m_blocChannelIndex >= list.size())
        return -1;
    // The row alone proves nothing: after a search or a new sort it may hold another channel.
    // Channels are compared by pointer.
    return list[m_blocChannelIndex] == m_channel ? m_blocChannelIndex : -1;
}

int ChannelsController::previewRow() const
{
    const int highlighted = selectedChannelIndex();
    if (highlighted >= 0 || !m_channel)
        return highlighted;
    // The bloc's row may no longer fit the preview channel. If the bloc says row 2 but the channel
    // now stands at row 5, the highlighted row is -1 and this search returns 5, so skipping still
    // starts from the right place.
    return int(m_channelModel.channels().indexOf(m_channel));
}

QString ChannelsController::channelId() const { return m_channel ? m_channel->id().toString() : QString(); }
QString ChannelsController::channelName() const { return m_channel ? m_channel->name().toString() : QString(); }
QString ChannelsController::channelIcon() const { return m_channel ? m_channel->icon().toString() : QString(); }
bool ChannelsController::channelLiked() const { return m_channel && m_channel->liked(); }

void ChannelsController::setActive(bool on)
{
    if (on == m_active)
        return;
    m_active = on;
    emit activeChanged();
}

void ChannelsController::setChannel(const ChannelPtr& channel)
{
    // Choosing the same channel again keeps the remembered one. Going from A to B remembers A;
    // going back to A then remembers B, so repeated calls of previousChannel() switch between the
    // two.
    if (m_channel && channel != m_channel)
        m_previousChannel = m_channel;
    m_channel = channel;
    m_shownPrograms.clear();
    m_currentProgram.reset();
    m_programModel.setPrograms({});
    // The flag has to drop here, or fetchPrograms() would return early and the new channel would
    // get no guide.
    if (m_programsLoaded) {
        m_programsLoaded = false;
        m_guideFailure = ProgramGuide::Failure::None;
        emit programsLoadedChanged();
    }
    emit channelChanged();
}

// --- start ----------------------------------------------------------------------

void ChannelsController::afterFirstLayout()
{
    if (!m_bloc)
        return;
    const ContentState& state = m_bloc->state();
    // Rows 0 to 7 are left where they are. Row 8 scrolls to row 5, which keeps three rows visible
    // above the selected one.
    if (state.selectedChannelIndex > 7)
        emit scrollChannelsTo(state.selectedChannelIndex - 3, 100);
    if (state.selectedChannelCategoryIndex > 7)
        emit scrollCategoriesTo(state.selectedChannelCategoryIndex - 3, 100);
    emit focusCategory(m_selectedCategoryIndex >= 0 ? m_selectedCategoryIndex : 0);
}

// --- PIN rules -----------------------------------------------------------------

void ChannelsController::guarded(bool locked, std::function<void()> action)
{
    // The action may run after this call has returned, so callers capture shared pointers and
    // copied values, and not row numbers they would rely on later.
    ParentalGate::guardWith(m_context ? m_context->parentalGate() : nullptr, locked, this, std::move(action));
}

CategoryPtr ChannelsController::ownCategory(const ChannelModel& channel) const
{
    // Looks in the builder's catalogue, not in the rows on show, so the result does not depend on
    // what the category model currently lists.
    for (const CategoryPtr& c : m_builder.catalogueCategories()) {
        if (c->id() == channel.categoryId())
            return c;
    }
    return nullptr;
}

ParentalGate::OpenCategory ChannelsController::openCategory() const
{
    const CategoryPtr selected = m_selectedCategory;
    return selected ? ParentalGate::openCategoryOf(selected->id().toString(), selected->title().toString(),
                                                   m_unlockedCategoryId)
                    : ParentalGate::OpenCategory{};
}

bool ChannelsController::channelNeedsPin(const ChannelModel& channel) const
{
    // The name counts even when the channel's category is unknown.
    const CategoryPtr own = ownCategory(channel);
    return ParentalGate::itemNeedsPin(openCategory(), channel.name().toString(),
                                      own ? own->title().toString() : QString());
}

void ChannelsController::activateCategory(int index)
{
    const CategoryList& list = m_categoryModel.categories();
    if (index < 0 || index >= list.size())
        return;
    const CategoryPtr category = list[index];
    const bool locked = ParentalGate::categoryNeedsPin(category->title().toString());
    guarded(locked, [this, category, locked] {
        // The id must be stored before selectCategory() runs, because that method clears the
        // unlock unless the chosen category carries this id.
        if (locked)
            m_unlockedCategoryId = category->id().toString();
        // The lists may have changed while the prompt was open.
        const int at = int(m_categoryModel.categories().indexOf(category));
        if (at >= 0)
            selectCategory(at);
    });
}

void ChannelsController::activateChannel(int index)
{
    const ChannelList& list = m_channelModel.channels();
    if (index < 0 || index >= list.size())
        return;
    const ChannelPtr channel = list[index];
    guarded(channelNeedsPin(*channel), [this, channel] {
        // Finds the channel's present row. Chosen at row 3 and moved to row 6 while the prompt was
        // open, it is selected at 6; if it has left the list, the choice is dropped.
        const int at = int(m_channelModel.channels().indexOf(channel));
        if (at >= 0)
            selectChannel(at);
    });
}

// --- choices --------------------------------------------------------------------

void ChannelsController::selectCategory(int index)
{
    if (!m_bloc)
        return;
    // Another category ends the unlock of the one opened through the PIN.
    const CategoryList& categories = m_categoryModel.categories();
    // Short-circuiting keeps the list access in range: an invalid index clears the unlock before
    // any row is read.
    if (index < 0 || index >= categories.size() || categories[index]->id().toString() != m_unlockedCategoryId)
        m_unlockedCategoryId.clear();
    // The preview keeps its channel, and so its guide rows.
    m_bloc->selectChannel(true, index);
    rebuild();
    // The timer is bound to this object and does not fire after its destruction. The channel count
    // is tested when it fires, as the list may have changed by then.
    QTimer::singleShot(50, this, [this, index] {
        if (m_channelModel.count() > 0)
            emit scrollChannelsTo(0, 100);
        emit focusCategory(index);
    });
}

void ChannelsController::selectChannel(int index)
{
    const ChannelList& list = m_channelModel.channels();
    if (!m_bloc || index < 0 || index >= list.size())
        return;
    // The first explicit choice turns auto-play on for this controller, which also makes
    // previewClicked() respond. The stored setting is not written.
    if (!m_channelAutoPlay) {
        m_channelAutoPlay = true;
        emit channelAutoPlayChanged();
    }
    const ChannelPtr channel = list[index];
    // The second choice of the channel in the preview opens it in full screen.
    // The row must still hold that channel: a search may have moved it.
    if (index == m_blocChannelIndex && channel == m_channel) {
        enterFullScreen();
    } else {
        // The new channel gets the overlay's full patience again.
        if (PlaybackWatchdog* watchdog = PlaybackWatchdog::of(m_engine))
            watchdog->reset();
        // setChannel() comes first: it resets the loaded flag that fetchPrograms() tests and makes
        // this channel the one whose answer may be shown.
        setChannel(channel);
        fetchPrograms(channel);
        m_bloc->selectChannel(false, index);
        // The row is mirrored here so that selectedChannelIndex() already gives the new row when
        // selectionChanged goes out, without depending on a state from the bloc.
        m_blocChannelIndex = index;
        emit selectionChanged();
    }
    QTimer::singleShot(50, this, [this, index] { emit focusChannel(index); });
}

bool ChannelsController::zapKey(int qtKey)
{
    return m_zapper.key(qtKey);
}

int ChannelsController::rowOfNumber(int number) const
{
    const ChannelList& list = m_channelModel.channels();
    // Numbers may repeat, and the first row that matches wins. Where the playlist gives no
    // numbers, typing 7 finds row 6.
    for (int row = 0; row < list.size(); ++row)
        if (ChannelListModel::numberOf(*list[row], row) == number)
            return row;
    return -1;
}

void ChannelsController::previousChannel()
{
    if (!m_previousChannel)
        return;
    // Only the channels listed now are searched, so a remembered channel that a search or another
    // category leaves out is not opened. activateChannel() applies the PIN rules again.
    const int row = int(m_channelModel.channels().indexOf(m_previousChannel));
    if (row >= 0)
        activateChannel(row);
}

void ChannelsController::search(const QString& text)
{
    if (m_bloc)
        m_bloc->searchTitle(text);
}

void ChannelsController::previewClicked()
{
    if (!m_fullScreen && m_channelAutoPlay && m_channel)
        enterFullScreen();
}

void ChannelsController::enterFullScreen()
{
    // A channel enters the recently watched list when it is opened in full screen or reached by
    // skip(), not when it is merely previewed.
    setFullScreen(true);
    addToRecent();
}

void ChannelsController::setFullScreen(bool on)
{
    if (on == m_fullScreen)
        return;
    m_fullScreen = on;
    emit fullScreenChanged(on);
}

void ChannelsController::addToRecent()
{
    if (!m_bloc || !m_channel)
        return;
    const CategoryPtr own = ownCategory(*m_channel);
    if (!own)
        return;  // nothing to judge the channel by: leave it out
    // The title of the category being shown is judged along with the channel's name and its own
    // category, because a channel can be opened from a list other than its own.
    const QString open = m_selectedCategory ? m_selectedCategory->title().toString() : QString();
    if (ParentalGate::mayBeRemembered(open, m_channel->name().toString(), own->title().toString()))
        m_bloc->watched(ContentsType::channel, m_channel->id().toString());
}

void ChannelsController::toggleFavorite()
{
    if (!m_bloc || !m_channel)
        return;
    // Only the request is sent; the liked flag is not changed here. rebuild() emits channelChanged
    // so that the view reads the flag again.
    m_bloc->liked(ContentsType::channel, m_channel->id().toString(), !m_channel->liked());
}

void ChannelsController::openGuide()
{
    if (!m_channel)
        return;
    // Emitted whether or not there is a navigator to push the page.
    emit guideRequested(m_channel->id().toString());
    // The catch-up page of this channel goes over the screen; the preview
    // pauses while it lies on top (the navigator marks the home screen covered).
    if (Navigator* navigator = m_context ? m_context->navigator() : nullptr)
        navigator->push(Navigator::ReplyScreen, {{QStringLiteral("channel"), QVariant::fromValue(channelRef())}}, {});
}

void ChannelsController::exitFullScreen()
{
    if (!m_fullScreen)
        return;
    setFullScreen(false);
    // Skipping in full screen may have moved the selection, so the lists are refilled before the
    // delayed scrolling reads the selected rows.
    rebuild();
    QTimer::singleShot(20, this, [this] {
        if (m_selectedCategoryIndex > 8)
            emit scrollCategoriesTo(m_selectedCategoryIndex - 3, 50);
        const int row = selectedChannelIndex();
        if (row > 8)
            emit scrollChannelsTo(row - 3, 50);
        if (!m_channel)
            return;
        // The overlay may have run past the programme that was on air.
        const ProgramList& cached = m_channel->programs();
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Takes the first cached programme that is on air and shows it with its followers. With
        // ten cached and the one at index 8 on air, the rows are 8 and 9. If none is on air, the
        // rows stay as they are.
        for (qsizetype i = 0; i < cached.size(); ++i) {
            if (onAir(*cached[i], now)) {
                m_currentProgram = cached[i];
                showPrograms(cached.mid(i, PREVIEW_PROGRAMS));
                break;
            }
        }
    });
}

bool ChannelsController::canSkipNext() const
{
    const int row = previewRow();
    // The row test comes first because -1 + 1 would pass as row 0. In a list of ten, row 9 has no
    // next channel.
    return row >= 0 && row + 1 < m_channelModel.channels().size();
}

bool ChannelsController::canSkipPrevious() const { return previewRow() > 0; }

void ChannelsController::skip(bool next)
{
    const ChannelList& list = m_channelModel.channels();
    const int row = previewRow();
    if (row < 0)
        return;
    // From row 0, going back gives -1, and from the last row, going on gives the list size; both
    // are refused below.
    const int target = next ? row + 1 : row - 1;
    if (target < 0 || target >= list.size())
        return;  // no wrap-around
    const ChannelPtr channel = list[target];
    guarded(channelNeedsPin(*channel), [this, channel] {
        const int at = int(m_channelModel.channels().indexOf(channel));
        if (at < 0 || !m_bloc)
            return;
        // Unlike selectChannel(), this neither toggles full screen nor moves the focus. The
        // channel was picked by pointer before the prompt, so its row is looked up again for the
        // bloc.
        setChannel(channel);
        fetchPrograms(channel);
        m_bloc->selectChannel(false, at);
        m_blocChannelIndex = at;
        emit selectionChanged();
        addToRecent();
    });
}

// --- categories order -------------------------------------------------------------

bool ChannelsController::canMoveCategory(int index) const
{
    const CategoryList& list = m_categoryModel.categories();
    // Rows with a special id cannot be dragged, nor can another row be dropped on them, since
    // moveCategory() checks both ends.
    return index >= 0 && index < list.size() && !ChannelCategoryIds::isSpecial(list[index]->id().toString());
}

void ChannelsController::moveCategory(int from, int to)
{
    if (from == to || !canMoveCategory(from) || !canMoveCategory(to))
        return;
    const CategoryList& list = m_categoryModel.categories();
    // Held as a pointer of its own because rebuild() replaces the contents of the list that the
    // reference shows.
    const CategoryPtr dragged = list[from];
    const QString draggedId = dragged->id().toString();
    // The move works on ids within the full order, not on row numbers, because rows count only the
    // listed categories. The last argument tells whether the row was dragged downwards.
    m_order = ChannelListBuilder::moveInOrder(m_order, draggedId, list[to]->id().toString(), to > from);
    // Saved before rebuild(), which reads the order back from storage; in the other sequence the
    // rows would return to their old places.
    m_storage->saveStringData(ORDER_KEY, m_order.join(QLatin1Char(',')));
    // Copied before rebuild(), which sets m_selectedCategory anew from the bloc's row and may land
    // on another category.
    const CategoryPtr previous = m_selectedCategory;
    rebuild();
    const CategoryList& now = m_categoryModel.categories();
    if (!ParentalGate::categoryNeedsPin(dragged->title().toString())) {
        selectCategory(int(now.indexOf(dragged)));
        return;
    }
    // An adult category is selected only after its PIN; until then the
    // selection stays on the category that was selected.
    const int keep = int(now.indexOf(previous));
    // The bloc remembers a row, not a category. If the move pushes the selected category from row
    // 3 to row 4, the bloc has to be told 4, or its row would name a neighbour.
    if (m_bloc && keep >= 0 && keep != m_selectedCategoryIndex)
        m_bloc->selectChannel(true, keep);
    guarded(true, [this, dragged] {
        m_unlockedCategoryId = dragged->id().toString();
        const int at = int(m_categoryModel.categories().indexOf(dragged));
        if (at >= 0)
            selectCategory(at);
    });
}

// --- programme guide --------------------------------------------------------------

void ChannelsController::showPrograms(const ProgramList& programs)
{
    // The whole slice is kept, while the model gets at most four rows of it. guideMessage() and
    // onGuideImported() take an empty slice as having no guide to show.
    m_shownPrograms = programs;
    m_programModel.setPrograms(programs.mid(0, PREVIEW_PROGRAMS));
}

ProgramGuide ChannelsController::databaseGuide(const ChannelPtr& channel) const
{
    guide::GuideService* service = m_context ? m_context->services().guide : nullptr;
    if (!service || !channel)
        return {};
    // The same span the provider's per-channel answer covers: a day each way.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    return guide::toProgramGuide(service->programmes(channel->id().toString(), now - 86400, now + 86400), now);
}

// The channel is taken by value so that the coroutine keeps it alive across the wait, even if the
// preview or the list lets go of it.
QCoro::Task<> ChannelsController::fetchPrograms(ChannelPtr channel)
{
    if (!channel || m_programsLoaded)
        co_return;
    ProgramGuide guide;
    if (!m_context || m_context->values().isM3uPlaylist || !m_context->content()) {
        // A plain playlist's guide is the imported one.
        guide = databaseGuide(channel);
    } else {
        // The controller may be destroyed during the wait. After resuming, no member may be
        // touched before this pointer has been tested.
        QPointer<ChannelsController> self(this);
        guide = co_await m_context->content()->getPrograms(channel->id().toString());
        if (!self)
            co_return;
        // Where the provider's own call fails or is empty, the imported guide fills in.
        if (!guide.programs || guide.programs->isEmpty())
            guide = databaseGuide(channel);
    }
    if (guide.programs && guide.currentProgram) {
        // From the programme on air onwards.
        qsizetype k = guide.programs->indexOf(guide.currentProgram);
        // A current programme that is not in the list starts the slice at the beginning. Found at
        // index 5 of 40, it gives indexes 5 to 14, of which the preview shows the first four.
        if (k < 0)
            k = 0;
        const ProgramList slice = guide.programs->mid(k, CACHED_PROGRAMS);
        // The result is stored on its channel even when the user has moved on meanwhile; only the
        // model and the current programme are reserved for the channel still in the preview.
        channel->setPrograms(slice);
        channel->setCurrentProgram(guide.currentProgram);
        if (channel == m_channel) {
            m_currentProgram = guide.currentProgram;
            showPrograms(slice);
        }
    }
    // The flag is set for an empty or failed answer too, which lets guideMessage() explain it. If
    // two requests for the same channel overlap, the first to finish sets the failure and the
    // later one leaves it.
    if (channel == m_channel && !m_programsLoaded) {
        m_guideFailure = guide.failure;
        m_programsLoaded = true;
        emit programsLoadedChanged();
    }
}

void ChannelsController::onGuideImported()
{
    // A new guide arrived: the channel in the preview shows it at once.
    if (!m_channel || !m_programsLoaded || !m_shownPrograms.isEmpty())
        return;
    // Reached only when an earlier request ended without rows; a request still running or a guide
    // already shown is left alone. The flag must be down before fetchPrograms(), which would
    // otherwise return at once.
    m_programsLoaded = false;
    emit programsLoadedChanged();
    fetchPrograms(m_channel);
}

QString ChannelsController::guideMessage() const
{
    // No message while the answer is still awaited or when there are programmes to show, so the
    // text appears only after a finished request that brought no rows.
    if (!m_programsLoaded || !m_shownPrograms.isEmpty())
        return {};
    return guideFailureText(m_guideFailure);
}

}  // namespace nv
