// The movie detail, series detail and movie/episode player controllers over
// the bundled server's demo provider account, real stores and a real
// (headless) libmpv engine.
#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "content_detail/content_detail_controller.h"
#include "player/player_engine.h"
#include "player/player_screen_controller.h"
#include "repositories/content/content_repository.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "series_detail/series_detail_controller.h"
#include "shared/config/app_values.h"
#include "shared/widgets/dialogs.h"
#include "shared/widgets/keyboard.h"
#include "support/screen_repositories.h"
#include "support/local_server.h"
#include "views/app/app_context.h"
#include "views/app/navigator.h"
#include "views/widgets/player_control_bar_controller.h"
#include "player/playback_watchdog.h"
#include "channels/channel_player_controller.h"
#include "shared/utils/ticker.h"
#include <QAbstractItemModelTester>
#include <QCoroTask>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <memory>

using namespace nv;

namespace {
// Software decoding beside other test programs on two cores.
constexpr int kPlayTimeoutMs = 60000;
}  // namespace

class TestMovieControllers : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::LocalServer> m_server;
    std::unique_ptr<test::ScreenRepositories> m_repos;
    std::unique_ptr<AppContext> m_context;
    // Raised before use, so the first store is "movies1" and a further call of openCatalogue would
    // get a name of its own.
    int m_playlist = 0;

    ContentBloc* bloc() const { return m_context->contentBloc(); }
    EpisodsBloc* episods() const { return m_context->episodsBloc(); }

    // A fresh data store and the demo account's catalogue.
    void openCatalogue()
    {
        m_context.reset();
        QVERIFY(QCoro::waitFor(m_repos->storage.initDataStroage(QStringLiteral("movies%1").arg(++m_playlist))));
        m_context = std::make_unique<AppContext>(m_repos->services());
        QCoro::waitFor(bloc()->loadContents());
        QCOMPARE(bloc()->state().status, ContentProcessStatus::LOADED);
        QVERIFY(bloc()->state().movies.size() > 10);
        QVERIFY(bloc()->state().series.size() > 3);
    }

    // Gives the first match in the state's order, or null. The pointer is the state's own object,
    // so a change made through it, such as setProgress, is seen by later tests too.
    ContentPtr movie(const std::function<bool(const ContentModel&)>& pick) const
    {
        for (const ContentPtr& m : bloc()->state().movies)
            if (pick(*m))
                return m;
        return nullptr;
    }

    // A series of the demo with at least `seasons` seasons.
    ContentPtr seriesWithSeasons(int seasons, int skip = 0) const
    {
        for (const ContentPtr& s : bloc()->state().series) {
            const ProviderDetails d = QCoro::waitFor(m_repos->content.getDetails(ContentsType::series, s->id()));
            const QJsonValue list = d.object.value(QLatin1String("seasons"));
            if (list.isArray() && list.toArray().size() >= seasons && skip-- <= 0)
                return s;
        }
        return nullptr;
    }

    // Returns while the details are still being fetched, so callers wait for loading() to end. The
    // controller has to go before the context and the engine-side lists it reads.
    std::unique_ptr<ContentDetailController> openMovie(const ContentPtr& m)
    {
        auto c = std::make_unique<ContentDetailController>();
        c->setContext(m_context.get());
        c->setContent(QVariant::fromValue(m));
        c->componentComplete();
        return c;
    }

    // Takes a QVariant because a screen can be opened with the series object or with just its id
    // as a string; the tests use both.
    std::unique_ptr<SeriesDetailController> openSeries(const QVariant& content)
    {
        auto c = std::make_unique<SeriesDetailController>();
        c->setContext(m_context.get());
        c->setContent(content);
        c->componentComplete();
        return c;
    }

    // Waits for three things: the screen is done, the episode state has left LOADING, and the
    // seasons are there. On a timeout just this helper returns and the test goes on with the
    // failure recorded.
    void waitLoaded(SeriesDetailController& c)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!c.loading() && episods()->state().status != EpisodsProcessStatus::LOADING
                                     && !c.seasons().isEmpty(),
                                 10000);
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<test::LocalServer>();
        QVERIFY2(m_server->isRunning(), m_server->log().constData());
        m_repos = std::make_unique<test::ScreenRepositories>();
        QVERIFY(m_repos->ready());
        AppValues& v = appValues();
        v.isM3uPlaylist = false;
        v.providerHost = m_server->baseUrl();
        v.providerUsername = QString::fromLatin1(test::LocalServer::kDemoUser);
        v.providerPassword = QString::fromLatin1(test::LocalServer::kDemoPassword);
        v.playerApiUrl = m_server->baseUrl() + QStringLiteral("/player_api.php?username=%1&password=%2")
                                                   .arg(v.providerUsername, v.providerPassword);
        v.tmdbApiUrl = m_server->tmdbApiUrl();
        v.tmdbImageUrl = m_server->tmdbImageUrl();
        v.tmdbKey = QString::fromLatin1(test::LocalServer::kTmdbKey);
        openCatalogue();
    }

    // Runs after each test and after each row of movieKeys, so a delay or a 404 ordered from the
    // server, or a dialog left open, never reaches the next one.
    void cleanup()
    {
        m_server->clearFaults();
        while (Dialogs::instance()->openCount() > 0)
            Dialogs::instance()->closeTop();
    }

    void cleanupTestCase()
    {
        m_context.reset();
    }

    void movieShowsDetailsAndCast()
    {
        // The tests of the cast and the keys share this movie; it has credits with more than two
        // members.
        const ContentPtr m = movie([](const ContentModel& c) { return c.tmdb() == QStringLiteral("550"); });
        QVERIFY(m);
        auto screen = openMovie(m);
        QAbstractItemModelTester tester(screen->cast(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Read straight after opening, before the test itself lets the event loop run, to see the
        // loading state at the start.
        QVERIFY(screen->loading());
        QTRY_VERIFY_WITH_TIMEOUT(!screen->loading(), 10000);
        QCOMPARE(screen->title(), m->title().toString());
        QVERIFY(screen->duration().endsWith(QStringLiteral("min")));
        QVERIFY(!screen->year().isEmpty());
        QVERIFY(screen->languageCount() >= 1);
        QCOMPARE(screen->codec(), QStringLiteral("h264"));
        QVERIFY(!screen->plot().isEmpty());
        QVERIFY(screen->cast()->rowCount() > 2);
        QVERIFY(screen->background().contains(QStringLiteral("/images/backdrop/")));
    }

    // The keys of the movie screen, with a cast and without one.
    void movieKeys_data()
    {
        QTest::addColumn<bool>("withCast");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("castIndex");
        QTest::addColumn<int>("page");  // the page opened by the last key, -1 for none
        const int down = Keyboard::ArrowDown, up = Keyboard::ArrowUp, left = Keyboard::ArrowLeft,
                  right = Keyboard::ArrowRight, enter = Keyboard::Enter, tab = Keyboard::Tab;
        QTest::newRow("enter plays") << true << QList<int>{enter} << -1 << int(Navigator::PlayerScreen);
        QTest::newRow("down selects the first member") << true << QList<int>{down} << 0 << -1;
        QTest::newRow("right walks the buttons, down enters the cast") << true << QList<int>{right, down} << 0 << -1;
        QTest::newRow("left at the first stays") << true << QList<int>{down, left} << 0 << -1;
        QTest::newRow("up leaves the cast") << true << QList<int>{down, right, up} << -1 << -1;
        QTest::newRow("tab leaves the cast") << true << QList<int>{down, tab} << -1 << -1;
        QTest::newRow("enter opens the member")
            << true << QList<int>{down, right, enter} << 1 << int(Navigator::CastMoviesScreen);
        QTest::newRow("right at the last stays") << true << QList<int>{down} + QList<int>(40, right) << -2 << -1;
        QTest::newRow("no cast: down does nothing") << false << QList<int>{down} << -1 << -1;
        QTest::newRow("no cast: down and left stay, enter plays")
            << false << QList<int>{down, left, enter} << -1 << int(Navigator::PlayerScreen);
        QTest::newRow("shift+tab leaves the cast") << true << QList<int>{down, right, int(Keyboard::BackTab)} << -1 << -1;
    }

    void movieKeys()
    {
        QFETCH(bool, withCast);
        QFETCH(QList<int>, keys);
        QFETCH(int, castIndex);
        QFETCH(int, page);
        const ContentPtr m = movie([](const ContentModel& c) { return c.tmdb() == QStringLiteral("550"); });
        // Has to come before openMovie, so that the screen's own request for the credits meets the
        // 404. The rest of the screen must load all the same.
        if (!withCast)
            QVERIFY(m_server->addFault({.path = QStringLiteral("/credits"), .mode = QStringLiteral("status"),
                                        .code = 404}));
        auto screen = openMovie(m);
        QTRY_VERIFY_WITH_TIMEOUT(!screen->loading(), 10000);
        // Makes sure that the row runs with the cast it claims, so that a fault without effect
        // can't pass for a movie without a cast.
        QCOMPARE(screen->cast()->rowCount() > 0, withCast);
        QSignalSpy pages(screen.get(), &ContentDetailController::pageRequested);
        // Each key counts as handled, even one that changes nothing, such as Left at the first
        // member or Down without a cast.
        for (int k : keys)
            QVERIFY(screen->handleKey(k));
        // Turns the -2 of the table into the last row: with 12 members it expects 11.
        QCOMPARE(screen->castIndex(), castIndex == -2 ? screen->cast()->rowCount() - 1 : castIndex);
        QCOMPARE(screen->castMode(), screen->castIndex() >= 0);
        if (page < 0) {
            QCOMPARE(pages.count(), 0);
        } else {
            // Exactly one request, so the keys before the last one opened nothing; its first
            // argument is the page number.
            QCOMPARE(pages.count(), 1);
            QCOMPARE(pages.first().first().toInt(), page);
        }
    }

    // Left and Right walk Watch Now, Trailer (when there is one) and
    // Favourite; Enter presses the one selected; Tab passes the buttons and
    // then enters the cast row.
    void buttonKeys()
    {
        const ContentPtr m = movie([](const ContentModel& c) { return c.tmdb() == QStringLiteral("550"); });
        auto screen = openMovie(m);
        QTRY_VERIFY_WITH_TIMEOUT(!screen->loading(), 10000);
        QCOMPARE(screen->buttonIndex(), int(ContentDetailController::WatchNow));
        QVERIFY(screen->handleKey(Keyboard::ArrowLeft));
        QCOMPARE(screen->buttonIndex(), int(ContentDetailController::WatchNow));
        QVERIFY(screen->handleKey(Keyboard::ArrowRight));
        QCOMPARE(screen->buttonIndex(), int(screen->trailer().isEmpty() ? ContentDetailController::Favourite
                                                                          : ContentDetailController::Trailer));
        for (int i = 0; i < 3; ++i)
            QVERIFY(screen->handleKey(Keyboard::ArrowRight));
        QCOMPARE(screen->buttonIndex(), int(ContentDetailController::Favourite));
        QCOMPARE(screen->castIndex(), -1);
        const bool liked = screen->liked();
        QSignalSpy pages(screen.get(), &ContentDetailController::pageRequested);
        QVERIFY(screen->handleKey(Keyboard::Enter));
        QTRY_COMPARE(screen->liked(), !liked);
        QCOMPARE(pages.count(), 0);
        QVERIFY(screen->handleKey(Keyboard::Enter));
        QTRY_COMPARE(screen->liked(), liked);
        // From the last button, Tab enters the cast; Shift+Tab leaves it.
        QVERIFY(screen->handleKey(Keyboard::Tab));
        QCOMPARE(screen->castIndex(), 0);
        QVERIFY(screen->handleKey(Keyboard::BackTab));
        QCOMPARE(screen->castIndex(), -1);
        QCOMPARE(screen->buttonIndex(), int(ContentDetailController::Favourite));
    }

    // While a page lies over the detail screen, it ignores keys and opens nothing.
    void coveredScreenIgnoresKeys()
    {
        const ContentPtr m = movie([](const ContentModel& c) { return c.tmdb() == QStringLiteral("550"); });
        auto screen = openMovie(m);
        QTRY_VERIFY_WITH_TIMEOUT(!screen->loading(), 10000);
        QSignalSpy pages(screen.get(), &ContentDetailController::pageRequested);
        screen->setCovered(true);
        // A covered screen answers false, which tells the caller that the key was not used; an
        // uncovered one answers true.
        for (int k : {int(Keyboard::ArrowDown), int(Keyboard::Enter), int(Keyboard::Escape)})
            QVERIFY(!screen->handleKey(k));
        // play() is called directly as well, since it is also reachable without handleKey and must
        // respect the cover by itself.
        screen->play();
        QCOMPARE(screen->castIndex(), -1);
        QCOMPARE(pages.count(), 0);
        screen->setCovered(false);
        // The count of one shows both that the keys work again and that nothing pressed under the
        // cover was kept for later.
        QVERIFY(screen->handleKey(Keyboard::Enter));
        QCOMPARE(pages.count(), 1);
    }

    void trailerAddressIsBuiltAsAQuery()
    {
        // Put into the address as plain text, this id would break at the "&" into v="a b" and a
        // second item c="d". Built as a query it stays one item and decodes to the same text.
        DesktopLinks links({QStringLiteral("https://www.youtube.com/watch"), {}, {}});
        const QUrl url = links.youtubeVideoUrl(QStringLiteral("a b&c=d"));
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("v"), QUrl::FullyDecoded), QStringLiteral("a b&c=d"));
        QCOMPARE(QUrlQuery(url).queryItems().size(), 1);
    }

    void seriesOpensOnItsResumeEpisode()
    {
        const ContentPtr s = seriesWithSeasons(2);
        QVERIFY(s);
        const ProviderDetails d = QCoro::waitFor(m_repos->content.getDetails(ContentsType::series, s->id()));
        const auto built = EpisodsBloc::buildFromDetails(*s, d, {}, {}, {}, QStringLiteral("Season"));
        QVERIFY(built && built->seasons.size() >= 2);
        // The second episode of the second season.
        EpisodList second;
        for (const EpisodPtr& e : built->episods)
            if (e->season() == built->seasons.at(1)->seasonNumber())
                second << e;
        QVERIFY(second.size() >= 2);
        m_repos->storage.saveListData(PlayerRepository::CONTINUE_EPISODS_KEY,
                                {s->id().toString() + QLatin1Char(':') + second.at(1)->id().toString() + QStringLiteral("-0.40")});
        auto screen = openSeries(QVariant::fromValue(s));
        QAbstractItemModelTester tester(screen->episodes(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        waitLoaded(*screen);
        QTRY_COMPARE(screen->selectedSeason(), 1);
        QTRY_COMPARE(screen->selectedEpisode(), 1);
        QCOMPARE(screen->episodes()->data(screen->episodes()->index(1), SeasonEpisodesModel::LabelRole).toString(),
                 QStringLiteral("S2 E2"));
        QVERIFY(qAbs(screen->episodes()->data(screen->episodes()->index(1), SeasonEpisodesModel::ProgressRole)
                         .toDouble() - 0.4) < 1e-9);
        QSignalSpy pages(screen.get(), &SeriesDetailController::pageRequested);
        screen->play();
        QTRY_COMPARE(pages.count(), 1);
        const EpisodPtr played = pages.first().at(1).toMap().value(QStringLiteral("content")).value<EpisodPtr>();
        QVERIFY(played);
        QCOMPARE(played->id().toString(), second.at(1)->id().toString());
        m_repos->storage.saveListData(PlayerRepository::CONTINUE_EPISODS_KEY, {});
        screen->closeScreen();
    }

    // A tile plays its own episode, and the episode state selects it first.
    void tileSelectsItsEpisodeBeforePlaying()
    {
        const ContentPtr s = seriesWithSeasons(1);
        auto screen = openSeries(s->id().toString());  // by id, as an opener may push it
        waitLoaded(*screen);
        QVERIFY(screen->episodes()->rowCount() >= 2);
        // The last tile is at least index 1, so it can't be mistaken for a default selection of 0.
        const int tile = screen->episodes()->rowCount() - 1;
        // A value that is no index and not the -1 for no selection, so it stays recognisable if
        // the signal never comes.
        int selectedWhenOpened = -5;
        // Reads the state inside the signal, at the moment the page is requested. Read afterwards,
        // the index would be right even if the selection came too late.
        connect(screen.get(), &SeriesDetailController::pageRequested, this,
                [&] { selectedWhenOpened = episods()->state().selectedEpisodIndex; });
        screen->playEpisode(tile);
        QTRY_COMPARE(selectedWhenOpened, tile);
        screen->closeScreen();
    }

    // The answer for series A arrives after the user moved on to series B:
    // it never lands in the episode state.
    void lateAnswerForAnotherSeriesStaysOut()
    {
        const ContentPtr a = seriesWithSeasons(1, 0);
        const ContentPtr b = seriesWithSeasons(1, 1);
        QVERIFY(a && b && a != b);
        QVERIFY(m_server->addFault({.action = QStringLiteral("get_series_info"), .stream = a->id(),
                                    .mode = QStringLiteral("delay"), .ms = 1500}));
        auto first = openSeries(QVariant::fromValue(a));
        QTRY_VERIFY(first->loading());
        first->closeScreen();
        first.reset();  // the screen is gone while its request is still out
        auto second = openSeries(QVariant::fromValue(b));
        waitLoaded(*second);
        // A request of our own for A, sent after the screen's: once it is
        // answered, so is the screen's.
        QCoro::waitFor(m_repos->content.getDetails(ContentsType::series, a->id()));
        QCoreApplication::processEvents();
        for (const EpisodPtr& e : episods()->state().episods)
            QCOMPARE(e->seriesId().toString(), b->id().toString());
        QVERIFY(!episods()->state().episods.isEmpty());

        // The same when one screen is given another series while it loads.
        QVERIFY(m_server->addFault({.action = QStringLiteral("get_series_info"), .stream = b->id(),
                                    .mode = QStringLiteral("delay"), .ms = 1500}));
        second->setContent(QVariant::fromValue(b));  // unchanged: nothing reloads
        auto third = openSeries(QVariant::fromValue(b));
        QTRY_VERIFY(third->loading());
        third->setContent(QVariant::fromValue(a));
        QTRY_VERIFY_WITH_TIMEOUT(!third->loading() && !episods()->state().episods.isEmpty(), 10000);
        QCoro::waitFor(m_repos->content.getDetails(ContentsType::series, b->id()));
        QCoreApplication::processEvents();
        for (const EpisodPtr& e : episods()->state().episods)
            QCOMPARE(e->seriesId().toString(), a->id().toString());
        second.reset();
        third->closeScreen();
    }

    // A saved movie: the prompt waits for the duration, offers the saved
    // time once, Yes jumps there, and leaving saves the new position.
    void resumePromptAndLeaving()
    {
        const ContentPtr m = movie([](const ContentModel& c) {
            return c.id().toString().toLongLong() % 4 == 0 && c.extension() == QStringLiteral("mkv");
        });
        QVERIFY(m);
        m->setProgress(0.5);
        PlayerEngine engine(EngineConfig::headless());
        PlayerScreenController player;
        player.setEngine(&engine);
        player.setContext(m_context.get());
        player.setContentType(int(ContentsType::movie));
        player.setContent(QVariant::fromValue(m));
        QSignalSpy dialogs(Dialogs::instance(), &Dialogs::opened);
        player.start();
        QCOMPARE(player.address(), m_server->baseUrl() + QStringLiteral("/movie/demo/demo1234/") + m->id().toString()
                                       + QStringLiteral(".mkv"));
        QTRY_VERIFY_WITH_TIMEOUT(player.resumeOffered(), kPlayTimeoutMs);
        QVERIFY(engine.duration() > 0);
        QCOMPARE(dialogs.count(), 1);
        const QVariantMap params = dialogs.first().at(2).toMap();
        const QString text = params.value(QStringLiteral("description")).toString();
        QVERIFY2(text.endsWith(QStringLiteral("\n00:50")), qPrintable(text));
        Dialogs::instance()->answerYes(player.resumeDialog());
        QTRY_VERIFY_WITH_TIMEOUT(engine.position() >= 49000, kPlayTimeoutMs);
        QCOMPARE(dialogs.count(), 1);  // offered once
        player.addToContinue();
        QTRY_VERIFY(m_repos->storage.getListData(PlayerRepository::CONTINUE_MOVIES_KEY)
                        .contains(m->id().toString() + QStringLiteral("-0.50")));
        QCOMPARE(m->progress(), 0.5);

        // Near the end the movie leaves the list.
        engine.seek(85000);
        QTRY_VERIFY_WITH_TIMEOUT(engine.position() >= 85000, kPlayTimeoutMs);
        player.addToContinue();
        QTRY_VERIFY(!m_repos->storage.getStringData(PlayerRepository::CONTINUE_MOVIES_KEY).contains(m->id().toString() + QLatin1Char('-')));
        m->setProgress(0);
    }

    // Next and previous movie stay in the category and stop at its ends; an
    // item no longer in the list steps nowhere.
    void movieStepsInItsCategory()
    {
        // The category is collected in the order of the state, which is the order that skip() has
        // to follow.
        const ContentPtr first = bloc()->state().movies.first();
        ContentList category;
        for (const ContentPtr& c : bloc()->state().movies)
            if (c->categoryId() == first->categoryId())
                category << c;
        QVERIFY(category.size() >= 2);
        PlayerEngine engine(EngineConfig::headless());
        PlayerScreenController player;
        player.setEngine(&engine);
        player.setContext(m_context.get());
        player.setContent(QVariant::fromValue(category.first()));
        // Back from the first movie has nowhere to go, so the item stays and doesn't wrap round to
        // the last.
        player.skip(false);
        QCOMPARE(player.itemId(), category.first()->id().toString());
        player.skip(true);
        QCOMPARE(player.itemId(), category.at(1)->id().toString());
        player.skip(true, 0);  // an index means nothing for movies
        // In a category of just two movies the second is the end, so this step stays there;
        // otherwise it reaches the third.
        QCOMPARE(player.itemId(), category.size() > 2 ? category.at(2)->id().toString()
                                                      : category.at(1)->id().toString());
        // A movie with a real category but an id that isn't in the list. It has no position to
        // step from, so neither direction may change it.
        ContentModel::Values gone;
        gone.id = QStringLiteral("999999");
        gone.categoryId = first->categoryId();
        player.setContent(QVariant::fromValue(ContentModel::create(gone)));
        player.skip(true);
        player.skip(false);
        QCOMPARE(player.itemId(), QStringLiteral("999999"));
    }

    // An episode that ends is followed by the next one; the strip jumps, and
    // from no selection Left does nothing.
    void episodesFollowAndTheStripJumps()
    {
        const ContentPtr s = seriesWithSeasons(1);
        auto screen = openSeries(QVariant::fromValue(s));
        waitLoaded(*screen);
        const EpisodList season = SeasonEpisodesModel::ofSelectedSeason(episods()->state());
        QVERIFY(season.size() >= 2);

        PlayerEngine engine(EngineConfig::headless());
        PlayerControlBarController bar;
        bar.setContext(m_context.get());
        PlayerScreenController player;
        player.setEngine(&engine);
        player.setContext(m_context.get());
        player.setContentType(int(ContentsType::episod));
        player.setContent(QVariant::fromValue(season.first()));
        player.setOverlay(&bar);
        bar.start();
        player.start();

        // The strip before any episode is selected in the state.
        QCOMPARE(episods()->state().selectedEpisodIndex, -1);
        player.openStrip();
        QVERIFY(player.stripOpen());
        QCOMPARE(player.stripIndex(), -1);
        QVERIFY(player.stripKey(Keyboard::ArrowLeft));
        QCOMPARE(player.stripIndex(), -1);
        QVERIFY(player.stripKey(Keyboard::Escape));
        QVERIFY(!player.stripOpen());
        QCOMPARE(player.itemId(), season.first()->id().toString());

        // The end of the first episode starts the second.
        QTRY_VERIFY_WITH_TIMEOUT(engine.duration() > 0, kPlayTimeoutMs);
        engine.seek(engine.duration() - 1500);
        QTRY_COMPARE_WITH_TIMEOUT(player.itemId(), season.at(1)->id().toString(), kPlayTimeoutMs);
        QTRY_COMPARE(episods()->state().selectedEpisodIndex, 1);
        QTRY_VERIFY(m_repos->storage.getWatchedContents(ContentsType::episod)
                        .contains(s->id().toString() + QLatin1Char('-') + season.at(1)->id().toString()));

        // The strip opens on it and jumps back to the first.
        player.openStrip();
        QCOMPARE(player.stripIndex(), 1);
        QVERIFY(player.stripKey(Keyboard::ArrowLeft));
        QCOMPARE(player.stripIndex(), 0);
        QVERIFY(player.stripKey(Keyboard::ArrowLeft));
        QCOMPARE(player.stripIndex(), 0);
        QVERIFY(player.stripKey(Keyboard::Enter));
        QVERIFY(!player.stripOpen());
        QCOMPARE(player.itemId(), season.first()->id().toString());
        QTRY_COMPARE(episods()->state().selectedEpisodIndex, 0);
        screen->closeScreen();
    }

    // A movie whose stream breaks off mid-film is opened again where it was,
    // through the watchdog's reload requests, instead of ending in the error state.
    void aMovieThatBreaksOffGoesOnWhereItWas()
    {
        // A long movie (90 s), so that the first answer ends well before its end.
        const ContentPtr m = movie([](const ContentModel& c) {
            return c.id().toString().toLongLong() % 4 == 0 && c.extension() == QStringLiteral("mkv");
        });
        QVERIFY(m);
        m->setProgress(0);
        PlayerEngine engine(EngineConfig::headless());
        PlayerControlBarController bar;
        bar.setContext(m_context.get());
        PlayerScreenController player;
        player.setEngine(&engine);
        player.setContext(m_context.get());
        player.setContentType(int(ContentsType::movie));
        player.setContent(QVariant::fromValue(m));
        player.setOverlay(&bar);
        bar.start();
        // The first answer sends 1 s of data (a fifth of the file) and closes
        // the connection; then the server turns the next requests away.
        QVERIFY(m_server->addFault({.stream = m->id().toString(), .mode = QStringLiteral("drop"), .after = 1,
                                    .times = 1}));
        QSignalSpy loads(&engine, &PlayerEngine::loadStarted);
        m_server->clearRequests();
        player.start();
        // While that answer runs: the stream's own reconnects fail, and the
        // engine reports an early end.
        QTRY_VERIFY_WITH_TIMEOUT(!m_server->requests(QStringLiteral("/movie/*")).isEmpty(), kPlayTimeoutMs);
        QVERIFY(m_server->addFault({.stream = m->id().toString(), .mode = QStringLiteral("status"), .code = 503,
                                    .times = 4}));
        // The stream breaks off; the player opens it again and goes on past
        // where it was, without the error state.
        QTRY_VERIFY_WITH_TIMEOUT(loads.count() >= 2, kPlayTimeoutMs);
        const qint64 reached = player.session()->lastPosition();
        QTRY_VERIFY_WITH_TIMEOUT(engine.isPlaying() && engine.position() > std::max<qint64>(reached, 1000) + 1000,
                                 kPlayTimeoutMs);
        QVERIFY(bar.status() != PlayerControlBarController::PlayerStatus::error);
        bar.goBackAction();
    }

    // After the last episode of the season nothing follows: the player rests
    // at its end with the play button showing, and the watchdog re-opens nothing.
    void theLastEpisodeRestsAtItsEnd()
    {
        const ContentPtr s = seriesWithSeasons(1);
        auto screen = openSeries(QVariant::fromValue(s));
        waitLoaded(*screen);
        const EpisodList season = SeasonEpisodesModel::ofSelectedSeason(episods()->state());
        QVERIFY(!season.isEmpty());

        PlayerEngine engine(EngineConfig::headless());
        ManualTicker ticker;
        PlaybackWatchdog::of(&engine)->setTicker(&ticker);
        PlayerControlBarController bar;
        bar.setContext(m_context.get());
        PlayerScreenController player;
        player.setEngine(&engine);
        player.setContext(m_context.get());
        player.setContentType(int(ContentsType::episod));
        player.setContent(QVariant::fromValue(season.last()));
        player.setOverlay(&bar);
        bar.start();
        player.start();
        QVERIFY(!player.canSkipNext());
        QTRY_VERIFY_WITH_TIMEOUT(engine.duration() > 0 && engine.isPlaying(), kPlayTimeoutMs);
        QSignalSpy reloads(&bar, &PlayerControlBarController::reloadRequested);
        engine.seek(engine.duration() - 1500);
        QTRY_VERIFY_WITH_TIMEOUT(engine.isCompleted(), kPlayTimeoutMs);
        QCOMPARE(player.itemId(), season.last()->id().toString());
        QVERIFY(bar.isPaused());  // the button offers "play"
        for (int i = 0; i < PlaybackWatchdog::kReloadLimit + 2; ++i)
            ticker.fire();
        QCOMPARE(reloads.count(), 0);
        QVERIFY(bar.status() != PlayerControlBarController::PlayerStatus::error);
        PlaybackWatchdog::of(&engine)->setTicker(nullptr);
        screen->closeScreen();
    }

    // The live player over the same account: a channel change covers the
    // last frame of the channel before until the new stream shows its own,
    // so an off-air channel never shows another channel's picture.
    void aChannelChangeClearsThePicture()
    {
        const ChannelList channels = bloc()->state().channels;
        QVERIFY(channels.size() >= 2);
        PlayerEngine engine(EngineConfig::headless());
        ChannelPlayerController player;
        player.setContext(m_context.get());
        player.setEngine(&engine);
        player.componentComplete();
        player.setChannel(ChannelRef(channels.at(0)));
        QTRY_VERIFY_WITH_TIMEOUT(player.pictureReady(), kPlayTimeoutMs);
        QVERIFY(m_server->addFault({.stream = channels.at(1)->id().toString(), .mode = QStringLiteral("status"),
                                    .code = 404}));
        QSignalSpy failed(&engine, &PlayerEngine::errorOccurred);
        player.setChannel(ChannelRef(channels.at(1)));
        QVERIFY(!player.pictureReady());
        QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty() || !engine.isLoading(), kPlayTimeoutMs);
        QVERIFY(!player.pictureReady());
        // The same stream handed to another view (preview to full window) keeps its picture.
        player.setChannel(ChannelRef(channels.at(0)));
        QTRY_VERIFY_WITH_TIMEOUT(player.pictureReady(), kPlayTimeoutMs);
        ChannelPlayerController full;
        full.setContext(m_context.get());
        full.setEngine(&engine);
        QVERIFY(full.pictureReady());
        engine.stop();
    }
};

// Runs on a QCoreApplication without a window system, so the controllers and the headless engine
// must do without one.
QTEST_GUILESS_MAIN(TestMovieControllers)
#include "test_movie_controllers.moc"
