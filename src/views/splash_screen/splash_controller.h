#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace nv {

class AppContext;

// The splash screen's controller: reads the identity of the last successful
// start when it gets the application context (the lines are shown only when
// both parts were known then) and starts the device identity and the
// backend session.
class SplashController : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("views/app/app_context.h")
    QML_ELEMENT
    Q_PROPERTY(nv::AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(QString macAddress READ macAddress NOTIFY identityChanged)
    Q_PROPERTY(QString deviceKey READ deviceKey NOTIFY identityChanged)
    Q_PROPERTY(bool showIdentity READ showIdentity NOTIFY identityChanged)
    Q_PROPERTY(bool noPlaylist READ noPlaylist NOTIFY noPlaylistChanged)
    Q_PROPERTY(QString noPlaylistMessage READ noPlaylistMessage NOTIFY noPlaylistChanged)
    Q_PROPERTY(bool noConnection READ noConnection NOTIFY noConnectionChanged)
    Q_PROPERTY(QString startFailure READ startFailure NOTIFY startFailureChanged)
    Q_PROPERTY(QString waitMessage READ waitMessage NOTIFY waitChanged)
    Q_PROPERTY(bool canContinueWithCache READ canContinueWithCache NOTIFY waitChanged)

public:
    explicit SplashController(QObject* parent = nullptr);

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);

    QString macAddress() const { return m_macAddress; }
    QString deviceKey() const { return m_deviceKey; }
    bool showIdentity() const { return !m_macAddress.isEmpty() && !m_deviceKey.isEmpty(); }
    bool noConnection() const;
    // Why the start cannot go on (no device identity); empty while it can.
    QString startFailure() const;

    // Starts the identity and the session without waiting for them.
    Q_INVOKABLE void start();
    // The notice's Reload: closes it and starts a new series of attempts.
    Q_INVOKABLE void reload();
    // The device has no playlist: what to do (the portal with this device's
    // values); Reload asks the backend again.
    bool noPlaylist() const;
    QString noPlaylistMessage() const;
    Q_INVOKABLE void reloadPlaylists();
    // What the start waits for, once it has waited long (empty before).
    QString waitMessage() const;
    bool canContinueWithCache() const;
    // Stop waiting and go on with the saved playlists or catalogue.
    Q_INVOKABLE void continueWithCache();

signals:
    void contextChanged();
    void identityChanged();
    void noPlaylistChanged();
    void noConnectionChanged();
    void startFailureChanged();
    void waitChanged();

private:
    QPointer<AppContext> m_context;
    QString m_macAddress;
    QString m_deviceKey;
};

}  // namespace nv
