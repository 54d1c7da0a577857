#pragma once
#include <QCoroTask>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QQmlEngine;
class QJSEngine;

namespace nv {

class StorageRepository;
class PlayListBloc;
class UserBloc;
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

public:
    enum Screen { Splash = 0, Home };
    Q_ENUM(Screen)

    explicit AppController(StorageRepository* storage, QObject* parent = nullptr);
    ~AppController() override;
    static AppController* instance();
    static void setInstance(AppController* app);
    static AppController* create(QQmlEngine*, QJSEngine*);

    // The 25 language codes in the order the interface offers them.
    static const QStringList& supportedLanguageCodes();
    // The first-start choice: the stored code when there is one, else the
    // system locale's language when supported, else "en". Legacy codes
    // ("iw", "in") arrive already mapped by QLocale.
    static QString chooseInitialLanguage(const QString& stored, const QLocale& system);
    static bool isRightToLeft(const QString& code);

    QString initialLanguage() const { return m_initialLanguage; }
    // The language in force: the user's choice of this run, else the initial one.
    QString languageCode() const;
    bool rightToLeft() const { return isRightToLeft(languageCode()); }
    bool exitConfirmationOpen() const { return m_exitDialog >= 0; }
    int screenGeneration() const { return m_generation; }

    // The language the user chose in this run (lower case); applied at once.
    void setSelectedLanguage(const QString& code);
    // Installs the texts of a language (the translation service); the root
    // calls it at start and on every change.
    void setLanguageApplier(std::function<void(const QString&)> apply);
    // What Yes of the exit confirmation does (tests replace the process exit).
    void setExitHandler(std::function<void(int)> handler);

    // The backend session: device identity, authentication, playlists,
    // selection; ends in the home screen or the no-connection notice.
    void startSession();
    void retryConnection();
    bool noConnection() const;
    // The catalogue's search (opening a menu entry clears it) and cache
    // (the Reload entry clears it).
    void clearSearch(bool resetChannelSelection);
    void clearCatalogueCache();

    PlayListBloc* playListBloc() const { return m_playListBloc; }
    UserBloc* userBloc() const { return m_userBloc; }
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
    void screenRequested(nv::AppController::Screen screen);

private:
    void applyLanguage();
    QCoro::Task<> runSession();
    StorageRepository* m_storage;
    QString m_initialLanguage;
    QString m_selected;
    int m_exitDialog = -1;
    int m_generation = 0;
    std::function<void(const QString&)> m_applyLanguage;
    std::function<void(int)> m_exit;
    PlayListBloc* m_playListBloc = nullptr;
    UserBloc* m_userBloc = nullptr;
    SessionContext* m_session = nullptr;
};

}  // namespace nv
