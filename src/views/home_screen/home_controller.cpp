/*
 * Drives the home screen: a fixed menu table names the page behind each entry, and the controller
 * holds the page shown, its arguments and the selected entry. A menu click and replacePage() both
 * set page and arguments, raise a generation counter and then emit pageChanged. Opening a channel,
 * whether at start or on request, ends in showChannel(), which selects it in the content bloc
 * before switching to the live page. Cover images pass through a short timer, so that quick
 * changes settle first.
 */
#include "home_controller.h"
#include "blocs/content/content_bloc.h"
#include "channels/channels_controller.h"
#include "repositories/player/player_repository.h"
#include "repositories/settings/settings_repository.h"
#include "repositories/storage/storage_repository.h"
#include "shared/utils/enums.h"
#include "views/app/app_context.h"
#include "views/app/app_controller.h"
#include "views/app/navigator.h"
#include "views/dialogs/parental_gate.h"
#include "views/home_screen/reminder_prompt.h"
#include <QTimer>

namespace nv {

namespace {
struct MenuEntry {
    const char* titleId;
    const char* picture;
    int page;
};
// Indexed directly by the HomeMenuModel entry numbers, so a new or moved line must keep the order
// of that enum. Movies and series share one screen and differ only in their arguments; reload has
// no page, hence -1.
constexpr MenuEntry kEntries[HomeMenuModel::EntryCount] = {
    {"home", "menu_home.png", Navigator::SearchScreen},
    {"live_tv", "menu_live.png", Navigator::ChannelsScreen},
    {"tv_guide", "menu_guide.png", Navigator::GuideGridScreen},
    {"catch_up", "menu_catchup.png", Navigator::ReplyScreen},
    {"movies", "menu_movie.png", Navigator::ContentsScreen},
    {"series", "menu_series.png", Navigator::ContentsScreen},
    {"settings", "menu_setting.png", Navigator::SettingScreen},
    {"reload", "reload.png", -1},
};
}  // namespace

int HomeMenuModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : EntryCount; }

QVariant HomeMenuModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case TitleIdRole: return titleId(index.row());
    case PictureRole: return picture(index.row());
    default: return {};
    }
}

QHash<int, QByteArray> HomeMenuModel::roleNames() const
{
    return {{TitleIdRole, "titleId"}, {PictureRole, "picture"}};
}

QString HomeMenuModel::titleId(int entry)
{
    return entry >= 0 && entry < EntryCount ? QString::fromLatin1(kEntries[entry].titleId) : QString();
}

QString HomeMenuModel::picture(int entry)
{
    return entry >= 0 && entry < EntryCount ? QString::fromLatin1(kEntries[entry].picture) : QString();
}

// -1 means both an index out of range and the reload entry.
int HomeMenuModel::page(int entry) { return entry >= 0 && entry < EntryCount ? kEntries[entry].page : -1; }

// Entries without a case of their own open their page with no arguments.
QVariantMap HomeMenuModel::arguments(int entry)
{
    switch (entry) {
    case Home: return {{QStringLiteral("findMode"), QStringLiteral("home")}, {QStringLiteral("initialText"), QString()}};
    case CatchUp: return {{QStringLiteral("channel"), QVariant()}};
    case Movies: return {{QStringLiteral("contentType"), int(ContentsType::movie)}};
    case Series: return {{QStringLiteral("contentType"), int(ContentsType::series)}};
    default: return {};
    }
}

HomeController::HomeController(QObject* parent) : QObject(parent)
{
    // Each setCoverImage() call restarts the timer, so only the last of a quick series is applied:
    // calls at 0, 150 and 300 ms lead to one change at about 700 ms, with the third address.
    m_coverTimer.setSingleShot(true);
    m_coverTimer.setInterval(400);
    connect(&m_coverTimer, &QTimer::timeout, this, &HomeController::applyCover);
    m_page = HomeMenuModel::page(HomeMenuModel::Home);
    m_arguments = HomeMenuModel::arguments(HomeMenuModel::Home);
}

void HomeController::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    m_context = context;
    // The prompt was built with references to the old context, so it is replaced instead of being
    // pointed at the new one.
    delete m_reminders;
    m_reminders = context ? new ReminderPrompt(*this, *context, this) : nullptr;
    emit contextChanged();
    // After the page's own bindings: the first home screen of the process
    // may open on the last channel.
    QTimer::singleShot(0, this, [this] { openLastChannelAtStart(); });
}

// Returns true only when the channel was found and shown.
bool HomeController::openLastChannelAtStart()
{
    static bool tried = false;
    // Missing services do not use up the single attempt; a later call may still make it.
    if (tried || !m_context || !m_context->settings() || !m_context->storage() || !m_context->contentBloc())
        return false;
    // Set before the setting is read, so turning the setting on later has no effect until the
    // process starts again.
    tried = true;
    if (!m_context->settings()->startWithLastChannel())
        return false;
    // The recently watched list holds the last channel first (adult ones never enter it).
    const QStringList watched =
        m_context->storage()->getStringData(PlayerRepository::watchedKey(ContentsType::channel)).split(QLatin1Char(','));
    // A stored "12,7,9" gives "12"; an empty store gives an empty id and ends here.
    const QString last = watched.value(0);
    if (last.isEmpty())
        return false;
    for (const ChannelPtr& c : m_context->contentBloc()->state().channels) {
        if (c->id() == last)
            return showChannel(c);
    }
    return false;
}

// True means that the channel exists and was handed to the parental gate, not that it is on screen
// already.
bool HomeController::openChannel(const QString& channelId)
{
    if (!m_context || !m_context->storage() || !m_context->contentBloc() || channelId.isEmpty())
        return false;
    const ContentState& state = m_context->contentBloc()->state();
    ChannelPtr channel;
    for (const ChannelPtr& c : state.channels) {
        if (c->id() == channelId) {
            channel = c;
            break;
        }
    }
    if (!channel)
        return false;
    bool adult = false;
    for (const CategoryPtr& category : state.channelCategories) {
        if (category->id() == channel->categoryId()) {
            // The channel's name and its category's title are judged together, so the category is
            // looked up first.
            adult = ParentalGate::isAdultItem(channel->name().toString(), category->title().toString());
            break;
        }
    }
    if (Navigator* navigator = m_context->navigator()) {
        // Closes the pages above the bottom one; a pop() that returns false ends the loop, which
        // would otherwise never finish.
        while (navigator->depth() > 1 && navigator->pop()) {
        }
    }
    // The channel is captured by value, so the callback does not depend on this function's locals;
    // showChannel() looks up its place again when it runs.
    ParentalGate::guardWith(m_context->parentalGate(), adult, this, [this, channel] { showChannel(channel); });
    return true;
}

bool HomeController::showChannel(const ChannelPtr& channel)
{
    if (!m_context || !m_context->storage() || !m_context->contentBloc())
        return false;
    ContentBloc* bloc = m_context->contentBloc();
    const ChannelsController::Place place = ChannelsController::placeOf(bloc->state(), *m_context->storage(), channel);
    // Checked before anything is selected, so a channel without a place leaves selection and page
    // untouched.
    if (place.category < 0 || place.channel < 0)
        return false;
    // The category goes first (true), then the channel within it (false), and both before the page
    // change, so that the selection is already in the bloc when the live page is announced.
    bloc->selectChannel(true, place.category);
    bloc->selectChannel(false, place.channel);
    setSelected(HomeMenuModel::LiveTv);
    // The last argument is false because true would move the selection from live TV back to home.
    replacePage(Navigator::ChannelsScreen, HomeMenuModel::arguments(HomeMenuModel::LiveTv), false);
    return true;
}

QVariantMap HomeController::pageArguments() const
{
    QVariantMap out = m_arguments;
    // Added to a copy on each call, so m_arguments stays free of the controller pointer. The
    // const_cast is needed because this getter is const while pages receive a mutable controller.
    out.insert(QStringLiteral("home"), QVariant::fromValue(const_cast<HomeController*>(this)));
    return out;
}

void HomeController::setCovered(bool on)
{
    if (on == m_covered)
        return;
    m_covered = on;
    emit coveredChanged();
}

void HomeController::setMenuExpanded(bool on)
{
    if (on == m_expanded)
        return;
    m_expanded = on;
    emit menuExpandedChanged();
}

void HomeController::setMenuVisible(bool on)
{
    if (on == m_menuVisible)
        return;
    m_menuVisible = on;
    emit menuVisibleChanged();
}

void HomeController::toggleMenu() { setMenuVisible(!m_menuVisible); }

void HomeController::setSelected(int index)
{
    if (index == m_selected)
        return;
    m_selected = index;
    emit selectedIndexChanged();
}

void HomeController::setCover(const QString& url)
{
    if (url == m_cover)
        return;
    m_cover = url;
    emit coverUrlChanged();
}

void HomeController::onClick(int index)
{
    if (index < 0 || index >= HomeMenuModel::EntryCount)
        return;
    AppController* app = m_context ? m_context->app() : nullptr;
    if (app) {
        app->clearSearch(false);
        app->clearSearch(true);
    }
    setMenuExpanded(false);
    setSelected(index);
    // Drops a cover still waiting from the page being left; otherwise it could appear up to 400 ms
    // later over the new one.
    m_coverTimer.stop();
    m_pendingCover.clear();
    setCover(QString());
    // Reload becomes the selected entry, but page, arguments and generation stay as they were.
    if (index == HomeMenuModel::Reload) {
        if (app) {
            app->refreshCatalogue();
            app->showSplash();
        }
        return;
    }
    m_page = HomeMenuModel::page(index);
    m_arguments = HomeMenuModel::arguments(index);
    // Rises even when the page number stays the same, as between movies and series or on a second
    // click on one entry, so such a change can still be told apart.
    ++m_pageGeneration;
    emit pageChanged();
}

// Unlike onClick(), this leaves the menu, the searches and the cover alone.
void HomeController::replacePage(int page, const QVariantMap& arguments, bool selectHome)
{
    if (selectHome)
        setSelected(HomeMenuModel::Home);
    m_page = page;
    m_arguments = arguments;
    ++m_pageGeneration;
    emit pageChanged();
}

void HomeController::setCoverImage(const QString& url)
{
    m_coverTimer.stop();
    m_pendingCover = url;
    m_coverTimer.start();
}

void HomeController::applyCover()
{
    // Judged by the entry selected when the timer fires, not when the cover was requested; on
    // catch-up and reload the waiting cover is discarded.
    if (m_selected != HomeMenuModel::CatchUp && m_selected != HomeMenuModel::Reload)
        setCover(m_pendingCover);
    m_pendingCover.clear();
}

void HomeController::requestExit()
{
    if (m_context)
        m_context->app()->requestExit();
}

}  // namespace nv
