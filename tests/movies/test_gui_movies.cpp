// Movies and series in the real application under X, against the bundled
// server's demo account, by keyboard: a movie's details with its cast and a
// cast member's movies, Watch Now, leaving after some seconds, Watch Now
// again with the resume prompt, and a series whose episode is followed by the
// next one by itself, with the episode strip; a movie in a window sent to
// the background. Every screen visited is saved
// as screenshots/<step>-<lang>.png in the build folder, in English and Arabic.
#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "content_detail/content_detail_controller.h"
#include "main/app_main.h"
#include "player/player_engine.h"
#include "player/player_screen_controller.h"
#include "qt_window_shell.h"
#include "repositories/content/content_repository.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"
#include "series_detail/series_detail_controller.h"
#include "shared/config/service_registry.h"
#include "shared/widgets/dialogs.h"
#include "support/local_server.h"
#include "support/window_capture.h"
#include "views/app/app_context.h"
#include "views/app/app_controller.h"
#include "views/app/navigator.h"
#include "cast/cast_movies_controller.h"
#include "views/dialogs/parental_gate.h"
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

using namespace nv;

namespace {
// Software decoding beside other window tests on two cores.
constexpr int kPlayTimeoutMs = 60000;
}  // namespace

class TestGuiMovies : public QObject {
    Q_OBJECT

private:
    // Declared first so that it is destroyed last: the server outlives the shell and the temporary
    // home, and still answers while cleanupTestCase takes the application down.
    std::unique_ptr<test::LocalServer> m_server;
    std::unique_ptr<QtWindowShell> m_shell;
    // Holds the cache and data folders of this run. QTemporaryDir deletes them with the test
    // object, so no saved position reaches the next run through them.
    QTemporaryDir m_home;

    // Looked up again on each call, not cached; usable only once startApplication has run in
    // initTestCase.
    AppContext* context() const { return AppContext::of(qmlEngine()); }
    AppController* app() const { return context()->app(); }

    QQuickWindow* window() const { return nv::test::appWindow(qmlEngine()); }

    static void collect(QObject* o, QSet<QObject*>& seen, QList<QObject*>& out)
    {
        nv::test::collectObjects(o, seen, out);
    }

    // Returns the first object of type T in the order collect() lists them, or null. Pass the
    // visible screen as the root when an instance could also exist elsewhere in the window; with
    // no root the whole window is searched.
    template <class T>
    T* findObject(QObject* under = nullptr) const
    {
        QSet<QObject*> seen;
        QList<QObject*> all;
        collect(under ? under : static_cast<QObject*>(window()), seen, all);
        for (QObject* o : all)
            if (auto* t = qobject_cast<T*>(o))
                return t;
        return nullptr;
    }

    // Finds an item by objectName that the user could really see. isVisible() already takes hidden
    // parents into account, while opacity() is the item's own value, so an item still fading in or
    // out counts as absent. That is why callers wrap this in QTRY_VERIFY: it turns true when the
    // fade ends. Returns null when nothing matches.
    QQuickItem* visibleItem(const QString& name) const
    {
        QSet<QObject*> seen;
        QList<QObject*> all;
        collect(window(), seen, all);
        for (QObject* o : all)
            if (o->objectName() == name)
                if (auto* i = qobject_cast<QQuickItem*>(o); i && i->isVisible() && i->opacity() > 0.99)
                    return i;
        return nullptr;
    }

    // The path depends on the step and the current language only, so taking the same step twice in
    // one language overwrites the first picture, as leavePlayer does on each call.
    // NV_SCREENSHOT_DIR must be a string literal, because it is joined to the pattern at compile
    // time.
    void shoot(const QString& step)
    {
        const QString path = QStringLiteral(NV_SCREENSHOT_DIR "/%1%2-%3.png")
                                 .arg(QStringLiteral(""), step, app()->languageCode());
        // A failed capture marks the case as failed but returns only from shoot(); the caller
        // carries on with its next line.
        QVERIFY2(test::captureWindow(window(), path), qPrintable(path));
    }

    // Goes to the window, which hands it to whichever item has the focus. After a screen or dialog
    // change, wait for the new state before sending the next key, or the old screen may take it.
    void key(Qt::Key k) { QTest::keyClick(window(), k); }

    void click(QQuickItem* item)
    {
        QVERIFY(item);
        nv::test::clickAtRest(item);
    }

    // The yes/no dialog answered by keyboard: Right highlights Yes, Enter presses it.
    void answerYesByKeyboard()
    {
        // Either sign is enough: the dialog item being fully shown or the dialog count having
        // risen.
        QTRY_VERIFY(visibleItem(QStringLiteral("yesNoDialog")) || Dialogs::instance()->openCount() > 0);
        // The count is taken before the keys and compared with one less afterwards, so this also
        // works when another dialog lies underneath: 2 open must become 1, 1 must become 0.
        const int open = Dialogs::instance()->openCount();
        key(Qt::Key_Right);
        key(Qt::Key_Return);
        QTRY_COMPARE(Dialogs::instance()->openCount(), open - 1);
    }

    // Writes the settings file next to the test binary, replacing any earlier one. It has to run
    // after the server is up, since the addresses come from it, and before startApplication.
    void writeEnv()
    {
        QFile env(QCoreApplication::applicationDirPath() + QStringLiteral("/.env"));
        QVERIFY(env.open(QIODevice::WriteOnly | QIODevice::Truncate));
        env.write(QStringLiteral("API_URL=%1\nTMDB_KEY=%2\nAPP_VERSION=1.0.0+1\nTMDB_API_URL=%3\nTMDB_IMAGE_URL=%4\n")
                      .arg(m_server->apiUrl(), QString::fromLatin1(test::LocalServer::kTmdbKey),
                           m_server->tmdbApiUrl(), m_server->tmdbImageUrl())
                      .toUtf8());
    }

    // Picks the first movie in the list whose id divides by 4, is an mkv and has no adult title,
    // so no parental gate comes in the way. The choice is the same on each call while the list
    // stays the same, which is how arabicScreens gets the movie that movieDetailCastAndResume has
    // already played. Null when none fits.
    ContentPtr longMovie() const
    {
        for (const ContentPtr& m : context()->contentBloc()->state().movies)
            if (m->id().toString().toLongLong() % 4 == 0 && m->extension() == QStringLiteral("mkv")
                && !ParentalGate::isAdult(m->title()))
                return m;
        return nullptr;
    }

    // The list entries don't tell the number of seasons, so the details are fetched one series
    // after another until one has at least two. QCoro::waitFor runs an event loop until each
    // answer is in. Null when no series qualifies.
    ContentPtr seriesWithTwoSeasons() const
    {
        ContentRepository* repo = context()->content();
        for (const ContentPtr& s : context()->contentBloc()->state().series) {
            const ProviderDetails d = QCoro::waitFor(repo->getDetails(ContentsType::series, s->id()));
            if (d.object.value(QLatin1String("seasons")).toArray().size() >= 2)
                return s;
        }
        return nullptr;
    }

    // A long movie nothing was saved for: no resume prompt comes up.
    ContentPtr freshLongMovie() const
    {
        // The movie the other cases play is left out by identity as well as by progress, so this
        // choice doesn't depend on whether they ran before.
        const ContentPtr taken = longMovie();
        for (const ContentPtr& m : context()->contentBloc()->state().movies)
            if (m != taken && m->id().toString().toLongLong() % 4 == 0 && m->extension() == QStringLiteral("mkv")
                && !ParentalGate::isAdult(m->title()) && m->progress() == 0)
                return m;
        return nullptr;
    }

    // Waits in three steps: the screen is shown, its controller exists, then the engine has a
    // first frame and is playing. The last step gets the long timeout because decoding may be
    // slow. The result is null when no screen or controller turned up, so callers check it before
    // use.
    PlayerScreenController* waitForPlayer()
    {
        PlayerScreenController* player = nullptr;
        // The QTRY macros leave the enclosing function with a plain return, which doesn't compile
        // in a function that returns a pointer. The lambda returns void and gives them something
        // to leave.
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(visibleItem(QStringLiteral("playerScreen")), 10000);
            QTRY_VERIFY((player = findObject<PlayerScreenController>(visibleItem(QStringLiteral("playerScreen")))));
            QTRY_VERIFY_WITH_TIMEOUT(player->engine() && player->engine()->hasFirstFrame()
                                         && player->engine()->isPlaying(),
                                     kPlayTimeoutMs);
        }();
        return player;
    }

    // Leaves through the confirmation: Escape opens the dialog, Yes closes the player. Exactly one
    // dialog may be open after Escape, so a resume prompt has to be answered before this is
    // called.
    void leavePlayer()
    {
        QTest::mouseMove(window(), QPoint(5, window()->height() / 2));
        key(Qt::Key_Escape);
        QTRY_COMPARE(Dialogs::instance()->openCount(), 1);
        shoot(QStringLiteral("player-leave"));
        answerYesByKeyboard();
        QTRY_VERIFY(!visibleItem(QStringLiteral("playerScreen")));
    }

private slots:
    // The order matters: folders and language go into the environment first, then the server
    // starts, then the settings file is written with its addresses, and only then does the
    // application start.
    void initTestCase()
    {
        prepareProcess();
        QVERIFY(m_home.isValid());
        qputenv("XDG_CACHE_HOME", (m_home.path() + QStringLiteral("/cache")).toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toUtf8());
        qputenv("LANG", "en_US.UTF-8");
        m_server = std::make_unique<test::LocalServer>();
        QVERIFY2(m_server->isRunning(), m_server->log().constData());
        writeEnv();
        m_shell = std::make_unique<QtWindowShell>();
        QCOMPARE(QCoro::waitFor(startApplication(*m_shell)), 0);
        QVERIFY(window());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        // Replaces the exit handler with one that does nothing, so an exit request from the
        // application doesn't end the test process.
        app()->setExitHandler([](int) {});
        QTRY_VERIFY_WITH_TIMEOUT(visibleItem(QStringLiteral("homeScreen")), 30000);
        // The helpers that choose a movie or series read this list and return null on an empty
        // one, so no case may start before it is filled.
        QTRY_VERIFY_WITH_TIMEOUT(context()->contentBloc()->state().movies.size() > 10, 30000);
    }

    // The QML engine goes first, while the services and the shell that its objects may still use
    // exist; then the registry, then the shell.
    void cleanupTestCase()
    {
        nv::test::releaseEngine(qmlEngine());
        ServiceRegistry::instance().reset();
        m_shell.reset();
    }

    // Runs after each case, passed or failed. A failed check returns from the middle of a case, so
    // dialogs and screens may still be open here.
    void cleanup()
    {
        // A failed case must not leave the window or the application in the background.
        if (QTest::currentTestFailed()) {
            // Done before the dialogs and screens are closed, so that the next case finds a shown
            // window and an application that counts as active.
            if ((window()->windowState() & Qt::WindowMinimized) || !window()->isVisible())
                window()->showNormal();
            emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        }
        while (Dialogs::instance()->openCount() > 0)
            Dialogs::instance()->closeTop();
        // Depth 1 is the root screen, which stays.
        while (context()->navigator()->depth() > 1)
            context()->navigator()->pop();
    }

    // Details with cast -> a cast member -> Watch Now -> leave after some
    // seconds -> Watch Now again -> the prompt offers the saved time -> Yes
    // plays from there. Keyboard only.
    void movieDetailCastAndResume()
    {
        const ContentPtr movie = longMovie();
        QVERIFY(movie);
        context()->navigator()->push(Navigator::ContentDetailScreen, {{QStringLiteral("content"),
                                                                       QVariant::fromValue(movie)}},
                                     Navigator::Closed{});
        QTRY_VERIFY(visibleItem(QStringLiteral("contentDetailScreen")));
        auto* detail = findObject<ContentDetailController>(visibleItem(QStringLiteral("contentDetailScreen")));
        QVERIFY(detail);
        QTRY_VERIFY_WITH_TIMEOUT(!detail->loading() && detail->cast()->rowCount() > 0, 20000);
        QTRY_VERIFY(visibleItem(QStringLiteral("castRow")));
        shoot(QStringLiteral("movie-detail"));

        // Down enters the cast row at its first member, so a single Right gives index 1.
        key(Qt::Key_Down);
        key(Qt::Key_Right);
        QCOMPARE(detail->castIndex(), 1);
        shoot(QStringLiteral("movie-detail-cast"));
        key(Qt::Key_Return);
        QTRY_VERIFY(visibleItem(QStringLiteral("castMoviesScreen")));
        auto* cast = findObject<CastMoviesController>(visibleItem(QStringLiteral("castMoviesScreen")));
        QVERIFY(cast);
        QTRY_VERIFY_WITH_TIMEOUT(!cast->loading() && cast->movies()->rowCount() > 0, 20000);
        key(Qt::Key_Right);
        QTRY_COMPARE(cast->selectedIndex(), 1);
        shoot(QStringLiteral("cast-movies"));
        key(Qt::Key_Escape);
        QTRY_VERIFY(!visibleItem(QStringLiteral("castMoviesScreen")));
        // The screen being gone isn't enough: the details screen must be free to navigate again
        // before it is sent keys.
        QTRY_VERIFY(detail->navigationFree());
        key(Qt::Key_Up);
        // Out of the cast row, Enter means Watch Now; still inside it, Enter would open the cast
        // member again.
        QCOMPARE(detail->castMode(), false);

        // Watch Now; Escape while the player shows belongs to the player.
        key(Qt::Key_Return);
        PlayerScreenController* player = waitForPlayer();
        QVERIFY(player);
        QVERIFY(!detail->navigationFree());
        // Nothing has been saved for this movie yet, so no prompt may come up. This holds only
        // while no earlier case plays it.
        QCOMPARE(player->resumeDialog(), 0);
        key(Qt::Key_Right);  // 10 s forward, twice
        key(Qt::Key_Right);
        // Two steps of 10 s make 20 s; the limit of 19000 ms leaves one second for a seek that
        // lands a little early.
        QTRY_VERIFY_WITH_TIMEOUT(player->engine()->position() >= 19000, kPlayTimeoutMs);
        shoot(QStringLiteral("movie-player"));
        leavePlayer();
        QVERIFY(visibleItem(QStringLiteral("contentDetailScreen")));
        // value(0) gives an empty string when the list is empty, so a missing entry fails the
        // check below with a message instead of reading past the end. The movie just left must be
        // the first entry, stored as its id followed by a dash.
        const QString saved = context()->storage()->getListData(PlayerRepository::CONTINUE_MOVIES_KEY).value(0);
        QVERIFY2(saved.startsWith(movie->id().toString() + QLatin1Char('-')), qPrintable(saved));
        QTRY_VERIFY(movie->progress() > 0.15);
        // Turns the saved fraction into seconds for a movie of 100 s: progress 0.2 gives 20. The
        // prompt must then end in 00:20, and after Yes the position must reach (20 - 1) * 1000 =
        // 19000 ms. The padding to two digits matters below ten seconds, where 9 is shown as 09.
        const qint64 target = qint64(100 * movie->progress());

        // Again: the prompt offers the saved time; Yes plays from there.
        QTRY_VERIFY(detail->navigationFree());
        key(Qt::Key_Return);
        // The controller is fetched again because the first player screen has been closed; the old
        // pointer must not be used any more.
        player = waitForPlayer();
        QVERIFY(player);
        QTRY_VERIFY_WITH_TIMEOUT(player->resumeDialog() != 0, kPlayTimeoutMs);
        QTRY_VERIFY(visibleItem(QStringLiteral("dialogDescription")));
        const QString text = visibleItem(QStringLiteral("dialogDescription"))->property("text").toString();
        QVERIFY2(text.endsWith(QStringLiteral("00:%1").arg(target, 2, 10, QLatin1Char('0'))), qPrintable(text));
        shoot(QStringLiteral("resume-prompt"));
        answerYesByKeyboard();
        QTRY_VERIFY_WITH_TIMEOUT(player->engine()->position() >= (target - 1) * 1000, kPlayTimeoutMs);
        // The keys drive the player again once the prompt has closed.
        QTRY_VERIFY(window()->activeFocusItem() == visibleItem(QStringLiteral("playerControlBar")));
        leavePlayer();
        key(Qt::Key_Escape);
        QTRY_VERIFY(!visibleItem(QStringLiteral("contentDetailScreen")));
    }

    // Season tab -> episode -> it plays -> at its end the next one starts by
    // itself; the strip opens from its button and jumps.
    void seriesNextEpisodeAndStrip()
    {
        const ContentPtr series = seriesWithTwoSeasons();
        QVERIFY(series);
        context()->navigator()->push(Navigator::SeriesDetailScreen, {{QStringLiteral("content"),
                                                                      QVariant::fromValue(series)}},
                                     Navigator::Closed{});
        QTRY_VERIFY(visibleItem(QStringLiteral("seriesDetailScreen")));
        auto* detail = findObject<SeriesDetailController>(visibleItem(QStringLiteral("seriesDetailScreen")));
        QVERIFY(detail);
        QTRY_VERIFY_WITH_TIMEOUT(!detail->loading() && detail->seasons().size() >= 2, 20000);
        shoot(QStringLiteral("series-detail"));

        key(Qt::Key_Down);  // the season tabs
        key(Qt::Key_Right);  // the second season
        // Seasons count from 0, so 1 is the second tab.
        QTRY_COMPARE(detail->selectedSeason(), 1);
        key(Qt::Key_Down);  // the grid
        QCOMPARE(detail->focusZone(), int(SeriesDetailController::Grid));
        QTRY_VERIFY(detail->episodes()->rowCount() >= 2);
        // Kept in a local list, so the ids can still be compared after the player has moved to
        // another episode.
        const EpisodList season = detail->episodes()->episodes();
        shoot(QStringLiteral("series-season-2"));
        key(Qt::Key_Return);
        PlayerScreenController* player = waitForPlayer();
        QVERIFY(player);
        QCOMPARE(player->itemId(), season.first()->id().toString());
        // The two steps to the end make sense only once the engine knows how long the episode is.
        QTRY_VERIFY_WITH_TIMEOUT(player->engine()->duration() > 0, kPlayTimeoutMs);
        shoot(QStringLiteral("episode-player"));
        key(Qt::Key_Right);  // to the end: the next episode starts by itself
        key(Qt::Key_Right);
        // The same controller goes on with the next episode, so the pointer stays in use and only
        // its item id changes. The long timeout covers the rest of the first episode and the
        // opening of the second.
        QTRY_COMPARE_WITH_TIMEOUT(player->itemId(), season.at(1)->id().toString(), kPlayTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(player->engine()->hasFirstFrame() && player->engine()->isPlaying(), kPlayTimeoutMs);

        // An episode pauses in the background as a movie does, and plays on when it comes back.
        emit qGuiApp->applicationStateChanged(Qt::ApplicationHidden);
        // The signal is emitted by hand and the window itself stays shown, so only the reaction to
        // the application state is tested here. heldInBackground() tells this pause from one made
        // by the user.
        QTRY_VERIFY(player->engine()->isPaused() && player->heldInBackground());
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QTRY_VERIFY(!player->engine()->isPaused() && player->engine()->isPlaying());
        QVERIFY(!player->heldInBackground());
        QCOMPARE(player->itemId(), season.at(1)->id().toString());

        // The strip from its button: Left, Enter jumps back to the first.
        QQuickItem* screen = visibleItem(QStringLiteral("playerScreen"));
        // Mouse events take window coordinates, hence mapToScene. The second move, 5 pixels aside,
        // makes sure the pointer really changes place even if it already stood in the middle.
        QTest::mouseMove(window(), screen->mapToScene(QPointF(screen->width() / 2, screen->height() / 2)).toPoint());
        QTest::mouseMove(window(), screen->mapToScene(QPointF(screen->width() / 2 + 5, screen->height() / 2)).toPoint());
        QQuickItem* button = nullptr;
        QTRY_VERIFY((button = visibleItem(QStringLiteral("episodesButton"))));
        click(button);
        QTRY_VERIFY(player->stripOpen());
        QTRY_VERIFY(visibleItem(QStringLiteral("episodeStrip")));
        // The strip opens on the episode being played, the second one, so one Left and Enter lead
        // to the first.
        QCOMPARE(player->stripIndex(), 1);
        shoot(QStringLiteral("episode-strip"));
        key(Qt::Key_Left);
        key(Qt::Key_Return);
        QTRY_VERIFY(!player->stripOpen());
        QTRY_COMPARE(player->itemId(), season.first()->id().toString());
        // The bloc has to follow the jump too: its selected index goes back to 0 along with the
        // player's item.
        QTRY_COMPARE(context()->episodsBloc()->state().selectedEpisodIndex, 0);
        leavePlayer();
        key(Qt::Key_Escape);
        QTRY_VERIFY(!visibleItem(QStringLiteral("seriesDetailScreen")));
        // Leaving the series must also empty the episode list in the bloc, or the next series
        // would start with this one's episodes.
        QTRY_VERIFY(context()->episodsBloc()->state().episods.isEmpty());
    }

    // The same screens laid out right to left.
    // Right to left: the texts run from the right edge and the buttons and
    // lines sit in the right half (the detail's text column starts right
    // of the mirrored poster, in the left half, so a left-aligned line
    // would start there).
    void checkMirrored(std::initializer_list<const char*> names)
    {
        const qreal middle = window()->width() / 2.0;
        for (const char* name : names) {
            QQuickItem* item = visibleItem(QString::fromLatin1(name));
            QVERIFY2(item, name);
            const QVariant align = item->property("effectiveHorizontalAlignment");
            if (align.isValid() && item->width() > middle) {
                QTRY_VERIFY2(item->property("effectiveHorizontalAlignment").toInt() == Qt::AlignRight, name);
                continue;
            }
            // Positioners lay out on the next frame.
            QTRY_VERIFY2(item->mapToScene(QPointF(0, 0)).x() > middle,
                         qPrintable(QStringLiteral("%1 at %2").arg(QLatin1String(name)).arg(item->mapToScene(QPointF(0, 0)).x())));
        }
    }

    void arabicScreens()
    {
        app()->setSelectedLanguage(QStringLiteral("ar"));
        QTRY_VERIFY(app()->rightToLeft());
        const ContentPtr movie = longMovie();
        context()->navigator()->push(Navigator::ContentDetailScreen, {{QStringLiteral("content"),
                                                                       QVariant::fromValue(movie)}},
                                     Navigator::Closed{});
        QTRY_VERIFY(visibleItem(QStringLiteral("contentDetailScreen")));
        auto* detail = findObject<ContentDetailController>(visibleItem(QStringLiteral("contentDetailScreen")));
        QTRY_VERIFY_WITH_TIMEOUT(!detail->loading() && detail->cast()->rowCount() > 0, 20000);
        QTRY_VERIFY(visibleItem(QStringLiteral("castHeading")));
        checkMirrored({"detailPlot", "detailGenre", "watchNowButton", "castHeading"});
        key(Qt::Key_Down);
        shoot(QStringLiteral("movie-detail"));
        key(Qt::Key_Up);
        key(Qt::Key_Return);
        PlayerScreenController* player = waitForPlayer();
        QVERIFY(player);
        QTRY_VERIFY_WITH_TIMEOUT(player->resumeDialog() != 0, kPlayTimeoutMs);
        shoot(QStringLiteral("resume-prompt"));
        key(Qt::Key_Right);
        key(Qt::Key_Right);  // No
        key(Qt::Key_Return);
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        shoot(QStringLiteral("movie-player"));
        leavePlayer();
        QTRY_VERIFY(visibleItem(QStringLiteral("contentDetailScreen"))
                    && visibleItem(QStringLiteral("contentDetailScreen"))->hasActiveFocus());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!visibleItem(QStringLiteral("contentDetailScreen")));

        const ContentPtr series = seriesWithTwoSeasons();
        context()->navigator()->push(Navigator::SeriesDetailScreen, {{QStringLiteral("content"),
                                                                      QVariant::fromValue(series)}},
                                     Navigator::Closed{});
        QTRY_VERIFY(visibleItem(QStringLiteral("seriesDetailScreen")));
        auto* seriesDetail = findObject<SeriesDetailController>(visibleItem(QStringLiteral("seriesDetailScreen")));
        QTRY_VERIFY_WITH_TIMEOUT(!seriesDetail->loading() && seriesDetail->episodes()->rowCount() > 0, 20000);
        checkMirrored({"detailPlot", "detailGenre", "playButton"});
        shoot(QStringLiteral("series-detail"));
        // The page takes the keys once it is shown; Escape is for it only then.
        QTRY_VERIFY(visibleItem(QStringLiteral("seriesDetailScreen"))->hasActiveFocus());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!visibleItem(QStringLiteral("seriesDetailScreen")));
        app()->setSelectedLanguage(QStringLiteral("en"));
        QTRY_VERIFY(!app()->rightToLeft());
    }

    // A movie pauses while the window is minimised or hidden, or while the
    // application is in the background, and its watchdog rests meanwhile;
    // when the window comes back it plays on from where it was, unless the
    // user had paused it: that pause stays. Another window taking the focus
    // is not the background. Leaving afterwards saves the position as ever.
    void backgroundPausesTheMovieUntilItComesBack()
    {
        const ContentPtr movie = freshLongMovie();
        QVERIFY(movie);
        // Opens the player directly, with no details screen underneath, so after leaving it there
        // is no second screen to close.
        context()->navigator()->push(Navigator::PlayerScreen,
                                     {{QStringLiteral("contentType"), int(ContentsType::movie)},
                                      {QStringLiteral("content"), QVariant::fromValue(movie)}},
                                     Navigator::Closed{});
        PlayerScreenController* player = waitForPlayer();
        QVERIFY(player);
        PlayerEngine* engine = player->engine();
        PlayerControlBarController* bar = player->overlay();
        QVERIFY(bar);
        QTRY_COMPARE_WITH_TIMEOUT(bar->status(), PlayerControlBarController::PlayerStatus::playing, kPlayTimeoutMs);
        QCOMPARE(player->resumeDialog(), 0);

        // One way of going to the background and back. The name appears in the failure messages,
        // as all cases share the same checks.
        struct Case {
            const char* name;
            std::function<void()> leave;
            std::function<void()> back;
            bool userPaused;  // the user paused before the window left
            // False for a change that must go unnoticed: the movie then has to play straight
            // through leave and back.
            bool pauses;
        };
        QQuickWindow* win = window();
        // Only announces a state; the window system isn't involved, and the window stays as it is.
        auto appState = [](Qt::ApplicationState state) { emit qGuiApp->applicationStateChanged(state); };
        auto restore = [win] { win->showNormal(); };
        const Case cases[] = {
            // Hidden first: a window once minimised under X without a window
            // manager comes back minimised after a hide.
            {"hidden", [win] { win->hide(); }, [win] { win->show(); }, false, true},
            {"minimised", [win] { win->showMinimized(); }, restore, false, true},
            {"application hidden", [&] { appState(Qt::ApplicationHidden); },
             [&] { appState(Qt::ApplicationActive); }, false, true},
            {"application suspended", [&] { appState(Qt::ApplicationSuspended); },
             [&] { appState(Qt::ApplicationActive); }, false, true},
            {"minimised after the user's pause", [win] { win->showMinimized(); }, restore, true, true},
            {"another window focused", [&] { appState(Qt::ApplicationInactive); },
             [&] { appState(Qt::ApplicationActive); }, false, false},
        };
        // All cases run on one player and one stream, so each has to end with the movie playing
        // again.
        for (const Case& c : cases) {
            QVERIFY2(!bar->isPaused() && engine->isPlaying(), c.name);
            if (c.userPaused) {
                // Pausing through the bar, as the user does, and waiting for the engine to follow
                // before the window leaves. Otherwise the background could be what paused it.
                bar->playOrPause();
                QTRY_VERIFY2(engine->isPaused(), c.name);
            }
            // A new spy for each case, made before the window leaves, so it counts from zero and
            // catches a reload at any point of the trip.
            QSignalSpy reloads(bar, &PlayerControlBarController::reloadRequested);
            c.leave();
            if (!c.pauses) {
                // Ticks are called by hand so that the check doesn't have to wait for a timer.
                for (int i = 0; i < 3; ++i)
                    bar->tick();
                QVERIFY2(engine->isPlaying() && !engine->isPaused() && !bar->isPaused(), c.name);
                QVERIFY(!player->heldInBackground());
                c.back();
                continue;
            }
            QTRY_VERIFY2(engine->isPaused() && !engine->isPlaying(), c.name);
            QVERIFY2(bar->isPaused(), c.name);
            // The flag marks a pause the player made by itself, and only such a pause is lifted on
            // return. Plainly minimised it is true; minimised after the user's pause it is false.
            QCOMPARE(player->heldInBackground(), !c.userPaused);
            // Taken once the engine has stopped, as the mark the movie must pass after coming
            // back.
            const qint64 at = engine->position();
            // The watchdog rests: nothing re-opens the stream meanwhile.
            for (int i = 0; i < 4; ++i)
                bar->tick();
            QVERIFY2(engine->isPaused(), c.name);

            c.back();
            QVERIFY(QTest::qWaitForWindowExposed(win));
            if (c.userPaused) {
                // The window is back and several ticks go by, yet the movie must stay paused until
                // the user resumes it.
                for (int i = 0; i < 4; ++i)
                    bar->tick();
                QVERIFY2(engine->isPaused() && bar->isPaused(), c.name);
                QVERIFY(!player->heldInBackground());
                bar->playOrPause();  // the user's resume
            }
            QTRY_VERIFY2(!bar->isPaused() && engine->isPlaying() && !engine->isPaused(),
                         qPrintable(QStringLiteral("%1: bar %2 playing %3 paused %4 held %5 visibility %6")
                                        .arg(c.name).arg(bar->isPaused()).arg(engine->isPlaying())
                                        .arg(engine->isPaused()).arg(player->heldInBackground())
                                        .arg(int(win->visibility()))));
            QVERIFY(!player->heldInBackground());
            // It plays on from where it stopped, the same stream: not re-opened.
            QTRY_VERIFY_WITH_TIMEOUT(engine->position() > at, kPlayTimeoutMs);
            // Half a second of tolerance around the stopping point: stopped at 5000 ms, the movie
            // may not be found before 4500.
            QVERIFY2(engine->position() >= at - 500, c.name);
            QCOMPARE(reloads.count(), 0);
            QVERIFY(bar->status() != PlayerControlBarController::PlayerStatus::error);
        }

        // Leaving saves the position the movie is at.
        key(Qt::Key_Right);  // 10 s forward, twice
        key(Qt::Key_Right);
        QTRY_VERIFY_WITH_TIMEOUT(engine->position() >= 19000, kPlayTimeoutMs);
        // Paused first so that the position stands still between computing the expected value and
        // saving it.
        bar->playOrPause();
        QTRY_VERIFY(engine->isPaused());
        // Both times are cut to whole seconds before dividing: 23400 ms of 100000 ms gives 23 /
        // 100 = 0.23, not 0.234. At that length one second makes 0.01, so the tolerance of 0.001
        // below would reveal a position saved one second off. The movie must last at least a
        // second, or the divisor is zero.
        const double expected = double(engine->position() / 1000) / double(engine->duration() / 1000);
        leavePlayer();
        // The movie was chosen with progress 0, so any value above it comes from this playback.
        QTRY_VERIFY(movie->progress() > 0);
        QVERIFY2(qAbs(movie->progress() - expected) < 0.001,
                 qPrintable(QStringLiteral("%1 != %2").arg(movie->progress()).arg(expected)));
    }
};

// Supplies main() with the application object that qGuiApp and applicationDirPath() rely on. The
// moc output is included below it because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestGuiMovies)
#include "test_gui_movies.moc"
