#include "app_controller.h"
#include "blocs/playlist/playlist_bloc.h"
#include "blocs/user/user_bloc.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/playlist/session_context.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/service_registry.h"
#include "shared/utils/logging.h"
#include "shared/widgets/dialogs.h"
#include <QCoreApplication>
#include <QQmlEngine>

namespace nv {

namespace {
QPointer<AppController> g_app;
const QString kLanguageKey = QStringLiteral("language-code");
}  // namespace

AppController::AppController(StorageRepository* storage, QObject* parent)
    : QObject(parent), m_storage(storage), m_exit([](int status) { QCoreApplication::exit(status); })
{
    const QString stored = m_storage ? m_storage->getCoreData(kLanguageKey) : QString();
    m_initialLanguage = chooseInitialLanguage(stored, QLocale::system());
    if (m_storage && stored != m_initialLanguage)
        m_storage->saveCoreData(kLanguageKey, m_initialLanguage);
    // The state holders live for the whole run and are shared by every screen.
    m_playListBloc = new PlayListBloc(nullptr, this);
    m_userBloc = new UserBloc(this);
    m_session = new SessionContext(m_playListBloc, m_userBloc, nullptr, this);
    connect(m_session, &SessionContext::noConnectionChanged, this, &AppController::noConnectionChanged);
    connect(m_session, &SessionContext::homeRequested, this, &AppController::showHome);
    connect(Dialogs::instance(), &Dialogs::closed, this, [this](int id) {
        // Whatever closed it (No, Yes, a click outside), the confirmation is gone.
        if (id != m_exitDialog)
            return;
        m_exitDialog = -1;
        emit exitConfirmationOpenChanged();
    });
}

AppController::~AppController() = default;

AppController* AppController::instance() { return g_app; }
void AppController::setInstance(AppController* app) { g_app = app; }

AppController* AppController::create(QQmlEngine*, QJSEngine*)
{
    if (!g_app)
        g_app = new AppController(nullptr);
    QQmlEngine::setObjectOwnership(g_app, QQmlEngine::CppOwnership);
    return g_app;
}

const QStringList& AppController::supportedLanguageCodes()
{
    static const QStringList codes = {
        QStringLiteral("ar"), QStringLiteral("fr"), QStringLiteral("pt_BR"), QStringLiteral("es"),
        QStringLiteral("th"), QStringLiteral("tr"), QStringLiteral("el"),    QStringLiteral("sk"),
        QStringLiteral("da"), QStringLiteral("en"), QStringLiteral("it"),    QStringLiteral("sr"),
        QStringLiteral("hi"), QStringLiteral("de"), QStringLiteral("he"),    QStringLiteral("pl"),
        QStringLiteral("pt"), QStringLiteral("sq"), QStringLiteral("bg"),    QStringLiteral("uk"),
        QStringLiteral("nl"), QStringLiteral("id"), QStringLiteral("ru"),    QStringLiteral("sv"),
        QStringLiteral("zh")};
    return codes;
}

QString AppController::chooseInitialLanguage(const QString& stored, const QLocale& system)
{
    if (!stored.trimmed().isEmpty())
        return stored.trimmed();
    if (system.language() == QLocale::C || system.language() == QLocale::AnyLanguage)
        return QStringLiteral("en");
    const QString name = system.name();  // canonical: "he_IL" also for "iw"
    const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
    // A Brazilian system gets the Brazilian texts rather than Portugal's.
    if (language == QLatin1String("pt") && system.territory() == QLocale::Brazil)
        return QStringLiteral("pt_br");
    for (const QString& code : supportedLanguageCodes())
        if (code == language)
            return code;
    return QStringLiteral("en");
}

bool AppController::isRightToLeft(const QString& code)
{
    const QString language = code.section(QLatin1Char('_'), 0, 0).toLower();
    return language == QLatin1String("ar") || language == QLatin1String("he");
}

QString AppController::languageCode() const
{
    return (m_selected.isEmpty() ? m_initialLanguage : m_selected).toLower();
}

void AppController::setSelectedLanguage(const QString& code)
{
    const QString lower = code.toLower();
    if (lower == m_selected)
        return;
    const QString before = languageCode();
    m_selected = lower;
    if (languageCode() != before) {
        applyLanguage();
        emit languageChanged();
    }
}

void AppController::setLanguageApplier(std::function<void(const QString&)> apply)
{
    m_applyLanguage = std::move(apply);
    applyLanguage();
}

void AppController::applyLanguage()
{
    if (m_applyLanguage)
        m_applyLanguage(languageCode());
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
    // Runs on its own; the splash screen does not wait for it.
    runSession();
}

QCoro::Task<> AppController::runSession()
{
    QPointer<AppController> self(this);
    if (!ServiceRegistry::instance().isRegistered<PlaylistRepository>())
        co_return;
    const bool identified = co_await service<UtilRepository>().getDeviceId();
    if (!self)
        co_return;
    if (!identified) {
        qCWarning(lcApp).noquote() << UtilRepository::noIdentityMessage();
        co_return;
    }
    co_await service<PlaylistRepository>().load(QPointer<SessionContext>(m_session));
}

void AppController::retryConnection() { m_session->retryConnection(); }

bool AppController::noConnection() const { return m_session->noConnectionVisible(); }

void AppController::clearSearch(bool resetChannelSelection) { Q_UNUSED(resetChannelSelection); }

void AppController::clearCatalogueCache() {}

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
