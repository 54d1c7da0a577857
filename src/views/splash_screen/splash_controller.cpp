/*
 * Feeds the splash page from the application controller and its session. setContext() reads the
 * stored identity and ties the signals of both to this object's own, so that bindings read again.
 * Only the two identity strings are kept here; the other getters ask the controller or the session
 * on each read and give false or an empty text without a context or session. The actions pass the
 * request on and return nothing.
 */
#include "splash_controller.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_values.h"
#include "views/app/app_context.h"
#include "views/app/app_controller.h"
#include "repositories/playlist/session_context.h"
#include "repositories/settings/settings_repository.h"

namespace nv {

SplashController::SplashController(QObject* parent) : QObject(parent) {}

void SplashController::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    if (m_context)
        disconnect(m_context->app(), nullptr, this, nullptr);
    m_context = context;
    // Cleared first, so that a null context or one without storage leaves both parts empty and
    // showIdentity() false, not the former context's values.
    m_macAddress.clear();
    m_deviceKey.clear();
    if (m_context) {
        if (StorageRepository* storage = m_context->storage()) {
            m_macAddress = storage->getCoreData(QStringLiteral("mac-address"));
            m_deviceKey = storage->getCoreData(QStringLiteral("device-key"));
        }
        connect(m_context->app(), &AppController::noConnectionChanged, this, &SplashController::noConnectionChanged);
        if (SessionContext* session = m_context->app()->session()) {
            // The identity is shown as soon as the backend names it: on a
            // first start nothing is stored yet.
            connect(session, &SessionContext::identityKnown, this, [this](const QString& mac, const QString& key) {
                // A backend that names the stored pair again causes no signal; a change in either
                // part replaces both.
                if (mac == m_macAddress && key == m_deviceKey)
                    return;
                m_macAddress = mac;
                m_deviceKey = key;
                emit identityChanged();
                // The notice's text contains both values, so it has to be read again too.
                emit noPlaylistChanged();
            });
            connect(session, &SessionContext::noPlaylistChanged, this, &SplashController::noPlaylistChanged);
            // waitMessage() depends on two things, whether the wait is slow and what it is for, so
            // a change of either announces it.
            connect(session, &SessionContext::slowWaitChanged, this, &SplashController::waitChanged);
            connect(session, &SessionContext::waitingChanged, this, &SplashController::waitChanged);
        }
        connect(m_context->app(), &AppController::startFailureChanged, this, &SplashController::startFailureChanged);
        // The notice is composed here, so it follows a change of language.
        connect(m_context->app(), &AppController::languageChanged, this, &SplashController::noPlaylistChanged);
        connect(m_context->app(), &AppController::languageChanged, this, &SplashController::waitChanged);
    }
    // Every property reads through the context or the identity taken from it, so all are
    // announced, even with a null context.
    emit contextChanged();
    emit identityChanged();
    emit noPlaylistChanged();
    emit noConnectionChanged();
    emit startFailureChanged();
    emit waitChanged();
}

QString SplashController::waitMessage() const
{
    SessionContext* session = m_context ? m_context->app()->session() : nullptr;
    // A wait that is not yet slow gives an empty text, whatever the session waits for.
    if (!session || !session->slowWait())
        return {};
    using Wait = SessionContext::Wait;
    switch (session->waitingFor()) {
    case Wait::None: return {};
    case Wait::Backend: return qtTrId("waiting_for_server");
    case Wait::Provider: return qtTrId("waiting_for_provider");
    case Wait::Playlist: return qtTrId("waiting_for_playlist");
    case Wait::Channels: return qtTrId("waiting_for_channels");
    case Wait::Movies: return qtTrId("waiting_for_movies");
    case Wait::Series: return qtTrId("waiting_for_series");
    }
    return {};
}

bool SplashController::canContinueWithCache() const
{
    SessionContext* session = m_context ? m_context->app()->session() : nullptr;
    return session && session->canContinueWithCache();
}

void SplashController::continueWithCache()
{
    if (SessionContext* session = m_context ? m_context->app()->session() : nullptr)
        session->continueWithCache();
}

bool SplashController::noConnection() const { return m_context && m_context->app()->noConnection(); }

QString SplashController::startFailure() const
{
    return m_context ? m_context->app()->startFailure() : QString();
}

bool SplashController::noPlaylist() const
{
    return m_context && m_context->app()->session() && m_context->app()->session()->noPlaylist();
}

QString SplashController::noPlaylistMessage() const
{
    QString portal;
    if (m_context && m_context->settings())
        portal = m_context->settings()->portalUrl();
    else
        portal = SettingsRepository::entry(SettingsRepository::Setting::PortalUrl).defaultValue.toString();
    // One arg() call with three values fills the placeholders in a single pass, so a "%1" inside
    // the portal address would stay as it is; chained calls would replace it.
    return qtTrId("no_playlist_description").arg(portal, m_macAddress, m_deviceKey);
}

void SplashController::reloadPlaylists()
{
    if (m_context)
        m_context->app()->startSession();
}

void SplashController::start()
{
    if (m_context)
        m_context->app()->startSession();
}

// Unlike reloadPlaylists(), which starts the session as start() does, this goes through the
// controller's retry.
void SplashController::reload()
{
    if (m_context)
        m_context->app()->retryConnection();
}

}  // namespace nv
