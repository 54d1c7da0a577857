#include "app_controller.h"
#include "guide/guide_refresher.h"
#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "blocs/localization/localization_bloc.h"
#include "blocs/playlist/playlist_bloc.h"
#include "blocs/user/user_bloc.h"
#include "repositories/content/content_repository.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/playlist/session_context.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "views/app/app_context.h"
#include "shared/utils/logging.h"
#include "shared/widgets/dialogs.h"
#include "views/app/translator.h"
#include <QCoreApplication>
#include <QQmlEngine>

namespace nv {

AppController::AppController(const AppServices& services, QObject* parent)
    : QObject(parent), m_services(services), m_exit([](int status) { QCoreApplication::exit(status); })
{
    // The language of this start was chosen (and stored) before the root was
    // loaded; from now on the interface follows the bloc's choice.
    Translator* translator = Translator::instance();
    connect(translator, &Translator::languageChanged, this, &AppController::languageChanged);
    if (m_services.storage) {
        m_localizationBloc = new LocalizationBloc(*m_services.storage, this);
        translator->follow(*m_localizationBloc);
    }
    // The state holders live for the whole run and are shared by every screen.
    m_playListBloc = new PlayListBloc(nullptr, this);
    m_userBloc = new UserBloc(this);
    // The catalogue holders take the repositories they were given; a missing
    // one is reached through the registry on first use.
    m_contentBloc = new ContentBloc(m_services.content, m_services.player, m_services.storage, this);
    m_episodsBloc = new EpisodsBloc(m_contentBloc, m_services.player, m_services.storage, this);
    m_session = new SessionContext(m_playListBloc, m_userBloc, m_contentBloc, this);
    // Offline, the catalogue comes from the cache: a short notice says so.
    connect(m_contentBloc, &ContentBloc::servedFromCache, this,
            [] { Dialogs::instance()->showToast(qtTrId("from_cache_notice")); });
    connectSlowStart();
    connect(m_session, &SessionContext::noConnectionChanged, this, &AppController::noConnectionChanged);
    connect(m_session, &SessionContext::homeRequested, this, &AppController::showHome);
    connect(m_session, &SessionContext::startFailed, this, [this](const QString& message) {
        m_startFailure = message;
        emit startFailureChanged();
    });
    connect(Dialogs::instance(), &Dialogs::closed, this, [this](int id) {
        // Whatever closed it (No, Yes, a click outside), the confirmation is gone.
        if (id != m_exitDialog)
            return;
        m_exitDialog = -1;
        emit exitConfirmationOpenChanged();
    });
}

AppController::~AppController() = default;

void AppController::connectSlowStart()
{
    using Wait = SessionContext::Wait;
    ContentRepository* content = m_services.content;
    StorageRepository* storage = m_services.storage;
    PlaylistRepository* playlists = m_services.playlists;
    if (content) {
        // The catalogue names each list it reads, while the start waits for it.
        content->setListObserver([session = QPointer<SessionContext>(m_session)](ContentsType type) {
            if (!session || session->waitingFor() == Wait::None)
                return;
            Wait what = Wait::Playlist;
            if (type == ContentsType::movie)
                what = Wait::Movies;
            else if (type == ContentsType::series)
                what = Wait::Series;
            else if (type == ContentsType::channel)
                what = Wait::Channels;
            session->setWaiting(what);
        });
    }
    auto available = [content, storage](Wait what) {
        if (!storage)
            return false;
        switch (what) {
        case Wait::None: return false;
        case Wait::Backend: return !storage->getCoreData(PlaylistRepository::PLAYLISTS_KEY).isEmpty();
        case Wait::Provider:
            // Offline, the kind of playlist comes from the last answered login.
            return content && !storage->getStringData(PlaylistRepository::PLAYLIST_KIND_KEY).isEmpty()
                   && content->hasCachedCatalogue();
        default: return content && content->hasCachedCatalogue();
        }
    };
    // Stopping the request that hangs is enough: each step falls back to its
    // saved data when the network fails.
    auto use = [content, playlists](Wait what) {
        if (what == Wait::Backend || what == Wait::Provider) {
            if (content && what == Wait::Provider)
                content->preferCache(true);
            if (playlists)
                playlists->http().abortAll();
            return;
        }
        if (content) {
            content->preferCache(false);
            content->http().abortAll();
        }
    };
    m_session->setCacheHandlers(available, use);
}

AppController* AppController::create(QQmlEngine* engine, QJSEngine* scriptEngine)
{
    AppController* app = AppContext::create(engine, scriptEngine)->app();
    QQmlEngine::setObjectOwnership(app, QQmlEngine::CppOwnership);
    return app;
}

QString AppController::initialLanguage() const { return Translator::instance()->startLanguage(); }

QString AppController::languageCode() const { return Translator::instance()->languageCode(); }

bool AppController::rightToLeft() const { return Translator::instance()->isRightToLeft(); }

void AppController::setSelectedLanguage(const QString& code)
{
    if (m_localizationBloc)
        m_localizationBloc->selectLanguage(code);
    else
        Translator::instance()->setLanguage(code);
}

void AppController::setExitHandler(std::function<void(int)> handler) { m_exit = std::move(handler); }

void AppController::requestExit()
{
    if (m_exitDialog >= 0)
        return;
    m_exitDialog = Dialogs::instance()->showYesNo(
        qtTrId("exit_description"), qtTrId("exit"), 250, [this] { exitApp(); }, [] {});
    emit exitConfirmationOpenChanged();
}

void AppController::exitApp()
{
    qCInfo(lcApp) << "exiting at the user's request";
    if (m_exit)
        m_exit(0);
}

void AppController::startSession()
{
    if (!m_startFailure.isEmpty()) {
        m_startFailure.clear();
        emit startFailureChanged();
    }
    // Runs on its own; the splash screen does not wait for it.
    runSession();
}

QCoro::Task<> AppController::runSession()
{
    QPointer<AppController> self(this);
    if (!m_services.playlists || !m_services.util)
        co_return;
    const bool identified = co_await m_services.util->getDeviceId();
    if (!self)
        co_return;
    if (!identified) {
        // The splash screen shows why and offers the way out; nothing else can start.
        m_session->reportStartFailure(UtilRepository::noIdentityMessage());
        co_return;
    }
    co_await m_services.playlists->load(QPointer<SessionContext>(m_session));
}

void AppController::retryConnection() { m_session->retryConnection(); }

bool AppController::noConnection() const { return m_session->noConnectionVisible(); }

void AppController::clearSearch(bool resetChannelSelection) { m_contentBloc->clearSearch(resetChannelSelection); }

void AppController::refreshCatalogue()
{
    if (m_services.content)
        m_services.content->refreshOnNextLoad();
    if (m_services.playlists)
        m_services.playlists->askLoginOnNextSelection();
    // Reload brings the guide anew too, whatever its age.
    if (m_services.guideRefresher)
        m_services.guideRefresher->forceNextRefresh();
}

void AppController::searchTitle(const QString& text, bool episodes)
{
    if (episodes)
        m_episodsBloc->searchTitle(text);
    else
        m_contentBloc->searchTitle(text);
}

void AppController::showSplash()
{
    ++m_generation;
    emit screenRequested(Splash);
}

void AppController::showHome()
{
    ++m_generation;
    emit screenRequested(Home);
}

}  // namespace nv
