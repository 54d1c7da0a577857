// Movies and series of an M3U playlist through the same browser, series
// detail and player code as a provider's: the playlist
// tests/data/m3u/movies_and_series.m3u served by the bundled server, loaded by
// ContentBloc into real stores. Its series entries are grouped by the parser
// into series, seasons and episodes; the browser lists the series, the series
// detail its seasons and each season's episodes, and the player plays an
// episode from its own playlist address.
#include "blocs/content/content_bloc.h"
#include "blocs/episods/episods_bloc.h"
#include "contents/contents_controller.h"
#include "player/player_screen_controller.h"
#include "repositories/content/content_repository.h"
#include "repositories/player/player_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "series_detail/series_detail_controller.h"
#include "shared/config/app_values.h"
#include "shared/config/service_registry.h"
#include "shared/widgets/dialogs.h"
#include "support/screen_repositories.h"
#include "support/local_server.h"
#include "views/app/app_context.h"
#include <QAbstractItemModelTester>
#include <QCoroTask>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace nv;

namespace {

// The expected titles, categories and addresses in both tables below mirror this playlist's
// entries, so an edit to the playlist needs the same edit there.
const QString kPlaylist = QStringLiteral("movies_and_series.m3u");

// Keeps the order of the list, so a comparison with the result also checks the order in the state.
QStringList titles(const ContentList& list)
{
    QStringList out;
    for (const ContentPtr& c : list)
        out << c->title().toString();
    return out;
}

}  // namespace

class TestM3uSeries : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::LocalServer> m_server;
    std::unique_ptr<test::ScreenRepositories> m_repos;
    std::unique_ptr<AppContext> m_context;

    ContentBloc* bloc() const { return m_context->contentBloc(); }
    EpisodsBloc* episods() const { return m_context->episodsBloc(); }

    // The type is set before the context, so the controller knows which contents it shows when it
    // gets its data. The caller owns the screen, which has to go before m_context because it holds
    // a plain pointer to it.
    std::unique_ptr<ContentsController> browser(ContentsType type) const
    {
        auto screen = std::make_unique<ContentsController>();
        screen->setContentType(int(type));
        screen->setContext(m_context.get());
        return screen;
    }

    // Ids tell the built-in rows ("recent", "all", "favorites") and the playlist's groups apart
    // without depending on translated titles; for a group the id is its name, as with "Drama".
    QStringList categoryIds(ContentsController& screen) const
    {
        QStringList out;
        for (int i = 0; i < screen.categories()->rowCount(); ++i)
            out << screen.categories()->at(i)->id().toString();
        return out;
    }

    // Titles in the row order of the items model; a caller that doesn't care about the order sorts
    // the result itself.
    QStringList shown(ContentsController& screen) const
    {
        QStringList out;
        for (int i = 0; i < screen.items()->count(); ++i)
            out << screen.items()->at(i)->title().toString();
        return out;
    }

    // The match is exact, so the title must include its trailing blank: "Night Shift " is found,
    // "Night Shift" gives null.
    ContentPtr series(const QString& title) const
    {
        for (const ContentPtr& s : bloc()->state().series)
            if (s->title().toString() == title)
                return s;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        test::LocalServer::Options o;
        o.media = false;
        m_server = std::make_unique<test::LocalServer>(o);
        QVERIFY2(m_server->isRunning(), m_server->log().constData());
        m_repos = std::make_unique<test::ScreenRepositories>();
        QVERIFY(m_repos->ready());
        appValues().isM3uPlaylist = true;
        QVERIFY(QCoro::waitFor(m_repos->storage.initDataStroage(QStringLiteral("m3u-series"))));
        m_context = std::make_unique<AppContext>(m_repos->services());
        QCoro::waitFor(bloc()->loadContents(m_server->m3uUrl(kPlaylist)));
        QCOMPARE(bloc()->state().status, ContentProcessStatus::LOADED);
    }

    // Dialogs is one instance for the whole program, so a dialog left open by a failed test would
    // still be there in the next.
    void cleanup()
    {
        while (Dialogs::instance()->openCount() > 0)
            Dialogs::instance()->closeTop();
    }

    void cleanupTestCase()
    {
        // The context goes while the repositories are still alive; they are members and last until
        // the test object is destroyed.
        m_context.reset();
        ServiceRegistry::instance().reset();
    }

    // The parser's series: consecutive entries of one title are one series
    // (its title keeps the blank before the season mark); a series entry
    // without a season mark is left out; the category is the group up to its
    // first comma. Movies keep their group whole.
    void browserListsTheSeriesAndMovies()
    {
        // Categories stand in row order, items in sorted order. "all" is the union of the groups:
        // two series of Drama and one of Docs make three.
        const struct {
            ContentsType type;
            QStringList categories;
            QString category;
            QStringList items;
        } cases[] = {
            {ContentsType::series, {"recent", "all", "favorites", "Drama", "Docs"}, "all",
             {"Night Shift ", "Ocean-Deep ", "Quiet Street "}},
            {ContentsType::series, {"recent", "all", "favorites", "Drama", "Docs"}, "Drama",
             {"Night Shift ", "Quiet Street "}},
            {ContentsType::series, {"recent", "all", "favorites", "Drama", "Docs"}, "Docs", {"Ocean-Deep "}},
            {ContentsType::movie, {"continue-watching", "all", "favorites", "Films"}, "Films",
             {"Harbour Lights", "Paper Moon"}},
        };
        for (const auto& c : cases) {
            const QByteArray name = QStringLiteral("%1 / %2").arg(int(c.type)).arg(c.category).toUtf8();
            // A new controller for each case, so that each starts from the default selection
            // checked below.
            auto screen = browser(c.type);
            // The testers report a broken model contract as a test failure while rows change.
            // Declared after the screen, they are destroyed before the models they watch.
            QAbstractItemModelTester categories(screen->categories(),
                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
            QAbstractItemModelTester items(screen->items(), QAbstractItemModelTester::FailureReportingMode::QtTest);
            QTRY_COMPARE(categoryIds(*screen), c.categories);
            QCOMPARE(screen->selectedCategoryIndex(), 1);  // "all" first
            // The category is known to be in the list after the comparison above, so indexOf can't
            // give -1; "Drama" and "Films" are both row 3.
            const int row = int(categoryIds(*screen).indexOf(c.category));
            screen->activateCategory(row);
            QTRY_COMPARE(screen->selectedCategoryIndex(), row);
            QStringList got = shown(*screen);
            got.sort();
            QVERIFY2(got == c.items, name + ": " + got.join(QLatin1Char('|')).toUtf8());
        }
        // Here the order counts as well, since nothing is sorted. The ids are the titles without
        // blanks and hyphens: "Ocean-Deep " becomes "OceanDeep".
        QCOMPARE(titles(bloc()->state().series), QStringList({"Night Shift ", "Ocean-Deep ", "Quiet Street "}));
        QCOMPARE(bloc()->state().series.at(0)->id().toString(), QStringLiteral("NightShift"));
        QCOMPARE(bloc()->state().series.at(1)->id().toString(), QStringLiteral("OceanDeep"));
        QVERIFY(bloc()->state().channels.size() == 1);
    }

    // Opening a series from the browser hands its own seasons and episodes
    // to the episode state; its detail lists the seasons, and each season tab
    // its episodes, labelled by position. The player plays an episode from
    // its playlist address.
    void seriesDetailListsSeasonsAndEpisodes()
    {
        // The outer index of episodes and addresses is the season's position, the inner one the
        // episode's position in it.
        const struct {
            QString title;
            QStringList seasons;
            QList<QStringList> episodes;  // per season, in playlist order
            QList<QStringList> addresses;
        } cases[] = {
            {"Night Shift ",
             {"Season 1", "Season 2"},
             {{"Night Shift S01 E01", "Night Shift S01 E02"}, {"Night Shift S02 E01", "Night Shift S02 E02"}},
             {{"http://127.0.0.1:9/series/u/p/601.mkv", "http://127.0.0.1:9/series/u/p/602.mkv"},
              {"http://127.0.0.1:9/series/u/p/603.mkv", "http://127.0.0.1:9/series/u/p/604.mkv"}}},
            {"Ocean-Deep ", {"Season 10"}, {{"Ocean-Deep S10 E01"}}, {{"http://127.0.0.1:9/series/u/p/605.mp4"}}},
            {"Quiet Street ", {"Season 1"}, {{"Quiet Street S01 E01"}}, {{"http://127.0.0.1:9/series/u/p/607.mkv"}}},
        };
        // One browser serves all three cases, so it also has to open a further series after an
        // earlier one.
        auto screen = browser(ContentsType::series);
        QTRY_VERIFY(screen->items()->count() == 3);
        for (const auto& c : cases) {
            const QByteArray name = c.title.toUtf8();
            const ContentPtr s = series(c.title);
            QVERIFY2(s, name);
            // From the browser: the episode state takes the series' own lists.
            int row = -1;
            // Compares pointers, not titles: the browser has to show the very object held in the
            // bloc's state.
            for (int i = 0; i < screen->items()->count(); ++i)
                if (screen->items()->at(i) == s)
                    row = i;
            QVERIFY2(row >= 0, name);
            // The spy must exist before openItem, as the signal count is checked right after the
            // call without waiting.
            QSignalSpy opened(screen.get(), &ContentsController::itemOpened);
            QTRY_VERIFY(screen->navigationFree());
            screen->openItem(row);
            QCOMPARE(opened.count(), 1);
            QCOMPARE(opened.first().first().toString(), s->id().toString());
            // No detail screen exists yet, so these seasons can come from the browser's opening
            // alone.
            QTRY_COMPARE(episods()->state().status, EpisodsProcessStatus::LOADED);
            QCOMPARE(episods()->state().seasons, s->seasons());

            auto detail = std::make_unique<SeriesDetailController>();
            QAbstractItemModelTester tester(detail->episodes(), QAbstractItemModelTester::FailureReportingMode::QtTest);
            detail->setContext(m_context.get());
            detail->setContent(QVariant::fromValue(s));
            // QML calls this once the properties are set; without QML the test does it, after
            // context and content.
            detail->componentComplete();
            QTRY_VERIFY2(!detail->loading() && detail->seasons() == c.seasons,
                         name + ": " + detail->seasons().join(QLatin1Char('|')).toUtf8());
            for (int season = 0; season < c.seasons.size(); ++season) {
                detail->chooseSeason(season);
                QTRY_COMPARE(detail->selectedSeason(), season);
                QTRY_COMPARE(detail->episodes()->rowCount(), int(c.episodes.at(season).size()));
                const EpisodList list = detail->episodes()->episodes();
                for (int e = 0; e < list.size(); ++e) {
                    QCOMPARE(list.at(e)->title().toString(), c.episodes.at(season).at(e));
                    QCOMPARE(list.at(e)->seriesId().toString(), s->id().toString());
                    // Labels count positions, not season numbers: the single episode of "Season
                    // 10" is at position 0 in both lists, so it reads "S1 E1" although its title
                    // says S10 E01.
                    QCOMPARE(detail->episodes()->data(detail->episodes()->index(e), SeasonEpisodesModel::LabelRole)
                                 .toString(),
                             QStringLiteral("S%1 E%2").arg(season + 1).arg(e + 1));
                    // The player's address is the episode's own.
                    PlayerScreenController player;
                    player.setContext(m_context.get());
                    QCOMPARE(player.playUrl(list.at(e)), c.addresses.at(season).at(e));
                }
            }
            detail->closeScreen();
            // Closing empties the episode state. Waiting for that keeps the next case from reading
            // this series' episodes.
            QTRY_VERIFY(episods()->state().episods.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestM3uSeries)
#include "test_m3u_series.moc"
