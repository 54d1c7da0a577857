#pragma once
#include <QCoroTask>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include "views/app/app_services.h"

class QQmlEngine;
class QJSEngine;

namespace nv {

class StorageRepository;
class PlayListBloc;
class LocalizationBloc;
class UserBloc;
class ContentBloc;
class EpisodsBloc;
class SessionContext;

// The root of the screen tree (`MyApp`): chooses the language at first
// start, owns the state holders for the whole run, switches between the
// splash and home screens, and owns the exit confirmation that answers the
// window's close request and Escape on the home screen.
class AppController : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(MyApp)
    QML_SINGLETON
    Q_PROPERTY(QString initialLanguage READ initialLanguage CONSTANT)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY languageChanged)
    Q_PROPERTY(bool exitConfirmationOpen READ exitConfirmationOpen NOTIFY exitConfirmationOpenChanged)
    Q_PROPERTY(int screenGeneration READ screenGeneration NOTIFY screenRequested)
    Q_PROPERTY(bool noConnection READ noConnection NOTIFY noConnectionChanged)
    Q_PROPERTY(QString startFailure READ startFailure NOTIFY startFailureChanged)

public:
    enum Screen { Splash = 0, Home };
    Q_ENUM(Screen)

    // Every service may be missing in a test that does not need it: no
    // storage keeps the language out of the store, no playlist repository
    // leaves the session unstarted.
    explicit AppController(const AppServices& services, QObject* parent = nullptr);
    ~AppController() override;
    // The QML singleton `MyApp`: the application context's root.
    static AppController* create(QQmlEngine* engine, QJSEngine*);

    QString initialLanguage() const;
    // The language in force: the user's choice of this run, else the one of this start.
    QString languageCode() const;
    bool rightToLeft() const;
    bool exitConfirmationOpen() const { return m_exitDialog >= 0; }
    int screenGeneration() const { return m_generation; }

    // The language the user chose (any case); the interface follows at once.
    Q_INVOKABLE void setSelectedLanguage(const QString& code);
    // What Yes of the exit confirmation does (tests replace the process exit).
    void setExitHandler(std::function<void(int)> handler);

    // The backend session: device identity, authentication, playlists,
    // selection; ends in the home screen or the no-connection notice.
    void startSession();
    void retryConnection();
    bool noConnection() const;
    // Why the start cannot go on (no device identity); empty while it can.
    QString startFailure() const { return m_startFailure; }
    // The catalogue's search (opening a menu entry clears it).
    void clearSearch(bool resetChannelSelection);
    // The Reload entry: the next catalogue load downloads everything again,
    // while the cached catalogue stays in use until its replacement is read.
    void refreshCatalogue();
    // The search box of the browsing screens: the catalogue's search, or the
    // episodes' search of the open series.
    Q_INVOKABLE void searchTitle(const QString& text, bool episodes);

    LocalizationBloc* localizationBloc() const { return m_localizationBloc; }
    PlayListBloc* playListBloc() const { return m_playListBloc; }
    UserBloc* userBloc() const { return m_userBloc; }
    ContentBloc* contentBloc() const { return m_contentBloc; }
    EpisodsBloc* episodsBloc() const { return m_episodsBloc; }
    SessionContext* session() const { return m_session; }

    // Opens the exit confirmation, once: a second request while it is open
    // does nothing.
    Q_INVOKABLE void requestExit();
    // Ends the process with status 0 (exit buttons).
    Q_INVOKABLE void exitApp();
    // Replaces the whole screen stack with a new splash or home screen.
    Q_INVOKABLE void showSplash();
    Q_INVOKABLE void showHome();

signals:
    void languageChanged();
    void exitConfirmationOpenChanged();
    void noConnectionChanged();
    void startFailureChanged();
    void screenRequested(nv::AppController::Screen screen);

private:
    QCoro::Task<> runSession();
    // The start that waits long: what for, and the saved data instead.
    void connectSlowStart();
    AppServices m_services;
    int m_exitDialog = -1;
    int m_generation = 0;
    std::function<void(int)> m_exit;
    QString m_startFailure;
    LocalizationBloc* m_localizationBloc = nullptr;
    PlayListBloc* m_playListBloc = nullptr;
    UserBloc* m_userBloc = nullptr;
    ContentBloc* m_contentBloc = nullptr;
    EpisodsBloc* m_episodsBloc = nullptr;
    SessionContext* m_session = nullptr;
};

}  // namespace nv
