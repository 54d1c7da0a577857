// The application root against the bundled server: the state holders it
// owns are wired to the backend session, so the start ends with the demo
// playlist's catalogue loaded and the home screen requested.
#include "blocs/content/content_bloc.h"
#include "blocs/playlist/playlist_bloc.h"
#include "main/services.h"
#include "repositories/content/content_repository.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/playlist/session_context.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_values.h"
#include "shared/config/service_registry.h"
#include "support/local_server.h"
#include "views/app/app_context.h"
#include "views/app/app_controller.h"
#include "views/splash_screen/splash_controller.h"
#include "shared/utils/ticker.h"
#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace nv;

class TestAppSession : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::LocalServer> m_server;
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        test::LocalServer::Options options;
        options.media = false;
        m_server = std::make_unique<test::LocalServer>(options);
        QVERIFY2(m_server->isRunning(), m_server->log().constData());
        QVERIFY(m_dir.isValid());
        appValues().storagePath = m_dir.path();
        appValues().apiUrl = m_server->apiUrl();
        appValues().appType = QStringLiteral("Windows");
        appValues().appVersion = QStringLiteral("1.0.0+1");
        registerServices();
        QCoro::waitFor(ServiceRegistry::instance().allReady());
        QVERIFY(QCoro::waitFor(service<StorageRepository>().initCoreStorage()));
        service<PlaylistRepository>().setHomeDelay(std::chrono::milliseconds(20));
    }

    void startLoadsTheDemoCatalogue()
    {
        AppServices services;
        services.storage = &service<StorageRepository>();
        services.util = &service<UtilRepository>();
        services.playlists = &service<PlaylistRepository>();
        services.content = &service<ContentRepository>();
        AppController app(services);
        QVERIFY(app.contentBloc());
        QVERIFY(app.episodsBloc());
        QCOMPARE(app.session()->catalogue(), static_cast<CatalogueLoader*>(app.contentBloc()));

        QSignalSpy screens(&app, &AppController::screenRequested);
        QList<ContentProcessStatus> statuses;
        connect(app.contentBloc(), &ContentBloc::stateChanged, this,
                [&](const ContentState& s) { statuses << s.status; });
        app.startSession();
        QTRY_COMPARE_WITH_TIMEOUT(screens.count(), 1, 30000);
        QCOMPARE(screens.at(0).at(0).value<AppController::Screen>(), AppController::Home);

        // The home screen comes only after the catalogue has been loaded.
        const ContentState& state = app.contentBloc()->state();
        QCOMPARE(state.status, ContentProcessStatus::LOADED);
        QVERIFY(statuses.contains(ContentProcessStatus::LOADING));
        QVERIFY(!state.channels.isEmpty());
        QVERIFY(!state.movies.isEmpty());
        QVERIFY(!state.series.isEmpty());
        QCOMPARE(app.playListBloc()->state().selectedPlaylistId.value_or(QString()), QStringLiteral("0"));

        // Opening a menu entry clears the search the browsing screens left.
        app.searchTitle(QStringLiteral("zzz"), false);
        QTRY_COMPARE(app.contentBloc()->state().secondSearchTitle, QStringLiteral("zzz"));
        app.clearSearch(false);
        app.clearSearch(true);
        QTRY_VERIFY(app.contentBloc()->state().secondSearchTitle.isEmpty());
    }

    // A device for which no identity can be found: the start stops with the
    // reason, which the root publishes for the splash screen; the backend is
    // not asked and the home screen never comes. A new start clears it.
    void startWithoutIdentityReportsWhy()
    {
        auto& storage = service<StorageRepository>();
        storage.deleteCoreData(QStringLiteral("device-id"));
        auto& util = service<UtilRepository>();
        util.setIdentitySources({});
        m_server->clearRequests();

        AppServices services;
        services.storage = &storage;
        services.util = &util;
        services.playlists = &service<PlaylistRepository>();
        services.content = &service<ContentRepository>();
        AppController app(services);
        QSignalSpy failed(app.session(), &SessionContext::startFailed);
        QSignalSpy published(&app, &AppController::startFailureChanged);
        QSignalSpy screens(&app, &AppController::screenRequested);
        app.startSession();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), UtilRepository::noIdentityMessage());
        QCOMPARE(app.startFailure(), UtilRepository::noIdentityMessage());
        QCOMPARE(published.count(), 1);
        QCOMPARE(screens.count(), 0);
        QCOMPARE(m_server->requests(QStringLiteral("/api/authenticate")).size(), 0);

        // Once an identity can be found again, a new start goes through.
        util.setIdentitySources({[] { return QStringLiteral("02:00:00:00:00:01"); }, nullptr});
        app.startSession();
        QVERIFY(app.startFailure().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(screens.count(), 1, 30000);
        QCOMPARE(failed.count(), 1);
        util.setIdentitySources(UtilRepository::platformSources());
    }

    // A first start whose device has no playlist: the splash screen shows the
    // identity as soon as the backend names it (nothing was stored), says how
    // to add a playlist (the portal, with these values), and its Reload finds
    // a playlist added meanwhile and goes home.
    void firstStartWithoutPlaylistSaysHowToAddOne()
    {
        auto& storage = service<StorageRepository>();
        storage.deleteCoreData(QStringLiteral("mac-address"));
        storage.deleteCoreData(QStringLiteral("device-key"));
        storage.deleteCoreData(QStringLiteral("playlists"));
        QVERIFY(m_server->removeAuthMember(QStringLiteral("urls")));

        AppServices services;
        services.storage = &storage;
        services.util = &service<UtilRepository>();
        services.playlists = &service<PlaylistRepository>();
        services.content = &service<ContentRepository>();
        AppContext context(services);
        SplashController splash;
        splash.setContext(&context);
        QVERIFY(!splash.showIdentity());
        QVERIFY(!splash.noPlaylist());
        QSignalSpy screens(context.app(), &AppController::screenRequested);

        splash.start();
        QTRY_VERIFY_WITH_TIMEOUT(splash.showIdentity(), 15000);
        QCOMPARE(splash.macAddress(), appValues().macAddress);
        QCOMPARE(splash.deviceKey(), appValues().deviceKey);
        QTRY_VERIFY_WITH_TIMEOUT(splash.noPlaylist(), 15000);
        const QString message = splash.noPlaylistMessage();
        QVERIFY2(message.contains(splash.macAddress()) && message.contains(splash.deviceKey()), qPrintable(message));
        QVERIFY2(message.contains(SettingsRepository::entry(SettingsRepository::Setting::PortalUrl).defaultValue.toString()),
                 qPrintable(message));
        QCOMPARE(screens.count(), 0);

        QVERIFY(m_server->clearAuthOverrides());
        splash.reloadPlaylists();
        QTRY_COMPARE_WITH_TIMEOUT(screens.count(), 1, 30000);
        QVERIFY(!splash.noPlaylist());
    }

    // A start that hangs says, once the countdown has run out, what it waits
    // for, and offers the saved data when there is some; taking it goes home
    // at once instead of after the time-outs. The countdown is driven by hand.
    void slowStartSaysWhatItWaitsFor_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("waitKey");
        QTest::addColumn<int>("wait");

        QTest::newRow("authentication, playlists stored")
            << QStringLiteral("/api/authenticate") << QString() << true << QStringLiteral("waiting_for_server")
            << int(SessionContext::Wait::Backend);
        QTest::newRow("authentication, first start")
            << QStringLiteral("/api/authenticate") << QString() << false << QStringLiteral("waiting_for_server")
            << int(SessionContext::Wait::Backend);
        QTest::newRow("provider login, catalogue cached")
            << QStringLiteral("/player_api.php") << QString() << true << QStringLiteral("waiting_for_provider")
            << int(SessionContext::Wait::Provider);
        QTest::newRow("live channels, catalogue cached")
            << QStringLiteral("/player_api.php") << QStringLiteral("get_live_streams") << true
            << QStringLiteral("waiting_for_channels") << int(SessionContext::Wait::Channels);
    }

    void slowStartSaysWhatItWaitsFor()
    {
        QFETCH(QString, path);
        QFETCH(QString, action);
        QFETCH(bool, stored);
        QFETCH(QString, waitKey);
        QFETCH(int, wait);
        auto& storage = service<StorageRepository>();
        AppServices services;
        services.storage = &storage;
        services.util = &service<UtilRepository>();
        services.playlists = &service<PlaylistRepository>();
        services.content = &service<ContentRepository>();
        m_server->clearFaults();
        m_server->clearAuthOverrides();
        {
            // One good start first: playlists, the kind of playlist and the catalogue are saved.
            AppContext context(services);
            QSignalSpy screens(context.app(), &AppController::screenRequested);
            context.app()->startSession();
            QTRY_COMPARE_WITH_TIMEOUT(screens.count(), 1, 30000);
        }
        if (!stored)
            storage.deleteCoreData(QStringLiteral("playlists"));
        // The cache is out of date: this start downloads every list again.
        storage.deleteCoreData(QStringLiteral("saved-content-update-date"));
        // A login is a player API request without an action: hang only that one.
        test::LocalServer::Fault hang{.path = path, .action = action, .mode = QStringLiteral("hang")};
        if (path == QLatin1String("/player_api.php") && action.isEmpty())
            hang.times = 1;
        QVERIFY(m_server->addFault(hang));

        AppContext context(services);
        ManualTicker countdown;
        context.app()->session()->setTicker(&countdown);
        SplashController splash;
        splash.setContext(&context);
        QSignalSpy screens(context.app(), &AppController::screenRequested);
        const QString expected = qtTrId(waitKey.toUtf8().constData());
        splash.start();
        // The start reaches the step that hangs (its countdown runs since the
        // first step); then the time runs out.
        SessionContext* session = context.app()->session();
        QTRY_COMPARE_WITH_TIMEOUT(int(session->waitingFor()), wait, 15000);
        QVERIFY(countdown.isActive());
        QCOMPARE(countdown.interval(), SessionContext::kSlowWaitMs);
        QVERIFY(splash.waitMessage().isEmpty());
        QVERIFY(!splash.canContinueWithCache());
        QSignalSpy changes(&splash, &SplashController::waitChanged);
        QVERIFY(countdown.fire());
        QTRY_COMPARE_WITH_TIMEOUT(splash.waitMessage(), expected, 15000);
        QVERIFY(changes.count() > 0);
        QCOMPARE(splash.canContinueWithCache(), stored);
        QCOMPARE(screens.count(), 0);
        if (!stored) {
            // Nothing saved: the start keeps waiting (and says so); the fault's end lets it go on.
            splash.continueWithCache();
            QCOMPARE(screens.count(), 0);
            m_server->clearFaults();
            session->setWaiting(SessionContext::Wait::None);
            QVERIFY(splash.waitMessage().isEmpty());
            service<PlaylistRepository>().http().abortAll();
            return;
        }
        QElapsedTimer clock;
        clock.start();
        splash.continueWithCache();
        QTRY_COMPARE_WITH_TIMEOUT(screens.count(), 1, 20000);
        QVERIFY2(clock.elapsed() < 20000, "went home through a time-out, not the saved data");
        QVERIFY(splash.waitMessage().isEmpty());
        QCOMPARE(context.app()->contentBloc()->state().status, ContentProcessStatus::LOADED);
        QVERIFY(!context.app()->contentBloc()->state().channels.isEmpty());
        QVERIFY(!context.app()->contentBloc()->state().movies.isEmpty());
        m_server->clearFaults();
        // The lists were not refreshed: the next start asks for them again.
        if (!action.isEmpty())
            QVERIFY(storage.getCoreData(QStringLiteral("saved-content-update-date")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAppSession)
#include "test_app_session.moc"
