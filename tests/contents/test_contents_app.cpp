// The movies browser in the real application under X, against the bundled
// server: Home -> Movies opens on "All" with the first poster highlighted, a
// hidden category is absent, the sort menu and the search field narrow and
// reorder the grid, an adult category asks for the PIN, a poster opens its
// detail page (once, even on a double click) and closing it frees the grid
// again. Screens are saved as screenshots/movies-<step>-<lang>.png in the
// build folder, in English and in Arabic.
#include "blocs/content/content_bloc.h"
#include "contents/contents_controller.h"
#include "main/app_main.h"
#include "qt_window_shell.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/service_registry.h"
#include "shared/widgets/dialogs.h"
#include "support/local_server.h"
#include "support/window_capture.h"
#include "views/app/app_context.h"
#include "views/app/app_controller.h"
#include "views/app/navigator.h"
#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace nv;

class TestContentsApp : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::LocalServer> m_server;
    std::unique_ptr<QtWindowShell> m_shell;
    QTemporaryDir m_home;

    AppContext* context() const { return AppContext::of(qmlEngine()); }
    AppController* app() const { return context()->app(); }

    QQuickWindow* window() const { return nv::test::appWindow(qmlEngine()); }

    static void collect(QObject* o, QSet<QObject*>& seen, QList<QObject*>& out)
    {
        nv::test::collectObjects(o, seen, out);
    }

    // A visible item with that name (screens being replaced may still hold one).
    QQuickItem* visibleItem(const QString& name, QObject* under = nullptr) const
    {
        QSet<QObject*> seen;
        QList<QObject*> all;
        collect(under ? under : static_cast<QObject*>(window()), seen, all);
        for (QObject* o : all)
            if (auto* i = qobject_cast<QQuickItem*>(o);
                i && o->objectName() == name && i->isVisible() && i->opacity() > 0.99)
                return i;
        return nullptr;
    }

    ContentsController* browser() const
    {
        QSet<QObject*> seen;
        QList<QObject*> all;
        collect(window(), seen, all);
        for (QObject* o : all)
            if (auto* c = qobject_cast<ContentsController*>(o))
                return c;
        return nullptr;
    }

    void shoot(const QString& step)
    {
        const QString path = QStringLiteral(NV_SCREENSHOT_DIR "/%1%2-%3.png")
                                 .arg(QStringLiteral("movies-"), step, app()->languageCode());
        QVERIFY2(test::captureWindow(window(), path), qPrintable(path));
    }

    QPoint centre(QQuickItem* item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    void click(QQuickItem* item)
    {
        QVERIFY(item);
        nv::test::clickAtRest(item);
    }

    QQuickItem* categoryEntry(int row) const
    {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(visibleItem(QStringLiteral("categoryList")), "itemAtIndex",
                                  Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
        return item;
    }

    QQuickItem* poster(int row) const
    {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(visibleItem(QStringLiteral("contentGrid")), "itemAtIndex",
                                  Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
        return item;
    }

    // The row of a category by its title (special ones by their id).
    int categoryRow(const QString& title) const
    {
        const auto* m = browser()->categories();
        for (int i = 0; i < m->count(); ++i)
            if (m->at(i)->title() == title || m->at(i)->id() == title)
                return i;
        return -1;
    }

    QStringList titles() const
    {
        QStringList out;
        for (const ContentPtr& c : browser()->items()->items())
            out << c->title().toString();
        return out;
    }

    void openMovies()
    {
        click(visibleItem(QStringLiteral("menuEntry_movies")));
        QTRY_VERIFY_WITH_TIMEOUT(visibleItem(QStringLiteral("contentGrid")), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(browser(), 20000);
        QTRY_VERIFY2_WITH_TIMEOUT(browser()->items()->count() > 0,
                                  qPrintable(QStringLiteral("loading %1, categories %2, movies in the state %3")
                                                 .arg(browser()->loading())
                                                 .arg(browser()->categories()->count())
                                                 .arg(context()->contentBloc()->state().movies.size())),
                                  20000);
        QTRY_VERIFY(poster(0));
    }

    // The whole walk, in the language in force.
    void browse()
    {
        openMovies();
        ContentsController* c = browser();
        QCOMPARE(c->selectedCategoryIndex(), 1);
        QCOMPARE(c->selectedCategory()->id().toString(), QStringLiteral("all"));
        QCOMPARE(c->selectedItemIndex(), 0);
        QVERIFY2(categoryRow(QStringLiteral("Comedy")) < 0, "a hidden category is not listed");
        QVERIFY(categoryRow(QStringLiteral("Drama")) >= 3);
        shoot(QStringLiteral("all"));

        // Sort: the menu by mouse, A to Z.
        QQuickItem* orderBy = visibleItem(QStringLiteral("orderByBtn"));
        QCOMPARE(orderBy->findChild<QQuickItem*>(QStringLiteral("orderByText"))->property("text").toString(),
                 qtTrId("order_by_added"));
        click(orderBy);
        QTRY_VERIFY(orderBy->property("menuOpen").toBool());
        QQuickItem* entry = nullptr;
        QTRY_VERIFY((entry = visibleItem(QStringLiteral("orderByEntry3"))));
        shoot(QStringLiteral("sort-menu"));
        click(entry);
        QTRY_COMPARE(c->sortIndex(), 3);
        QStringList sorted = titles();
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const QString& a, const QString& b) { return a.toCaseFolded() < b.toCaseFolded(); });
        QCOMPARE(titles(), sorted);

        // A category by mouse, then a poster opens its detail page once, even on a double click.
        const int drama = categoryRow(QStringLiteral("Drama"));
        click(categoryEntry(drama));
        QTRY_COMPARE(c->selectedCategoryIndex(), drama);
        QTRY_VERIFY(poster(0));
        Navigator* nav = context()->navigator();
        const int depth = nav->depth();
        QTest::mouseMove(window(), centre(poster(0)));
        QTest::mouseDClick(window(), Qt::LeftButton, {}, centre(poster(0)));
        QTRY_COMPARE(nav->currentPage(), int(Navigator::ContentDetailScreen));
        QTRY_VERIFY(visibleItem(QStringLiteral("contentDetailScreen")));
        QCOMPARE(nav->depth(), depth + 1);
        QVERIFY(!c->navigationFree());
        shoot(QStringLiteral("detail"));
        QVERIFY(nav->pop());
        QTRY_VERIFY(c->navigationFree());
        QTRY_COMPARE(nav->depth(), depth);

        // Search by keyboard: narrowed categories, then cleared.
        QQuickItem* search = visibleItem(QStringLiteral("searchField"), visibleItem(QStringLiteral("contentSearch")));
        QVERIFY(search);
        QMetaObject::invokeMethod(search, "forceActiveFocus");
        QTRY_VERIFY(search->hasActiveFocus());
        for (const char ch : {'d', 'r', 'a', 'm'})
            QTest::keyClick(window(), ch);
        QTRY_COMPARE(c->searchText(), QStringLiteral("dram"));
        QVERIFY(categoryRow(QStringLiteral("Drama")) >= 0);
        QVERIFY(categoryRow(QStringLiteral("all")) < 0);
        shoot(QStringLiteral("search"));
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(window(), Qt::Key_Backspace);
        QTRY_COMPARE(c->searchText(), QString());

        // An adult category asks for the PIN; Cancel leaves the selection.
        const int before = c->selectedCategoryIndex();
        click(categoryEntry(categoryRow(QStringLiteral("Adult Cinema"))));
        QTRY_VERIFY(visibleItem(QStringLiteral("pinOk")));
        shoot(QStringLiteral("pin"));
        click(visibleItem(QStringLiteral("pinCancel")));
        QTRY_COMPARE(Dialogs::instance()->openCount(), 0);
        QCOMPARE(c->selectedCategoryIndex(), before);
        c->setSortIndex(0);
    }

private slots:
    void initTestCase()
    {
        prepareProcess();
        QVERIFY(m_home.isValid());
        qputenv("XDG_CACHE_HOME", (m_home.path() + QStringLiteral("/cache")).toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toUtf8());
        qputenv("LANG", "en_US.UTF-8");
        m_server = std::make_unique<test::LocalServer>();
        QVERIFY2(m_server->isRunning(), m_server->log().constData());
        QFile env(QCoreApplication::applicationDirPath() + QStringLiteral("/.env"));
        QVERIFY(env.open(QIODevice::WriteOnly | QIODevice::Truncate));
        env.write(QStringLiteral("API_URL=%1\nTMDB_KEY=%2\nAPP_VERSION=1.0.0+1\nTMDB_API_URL=%3\nTMDB_IMAGE_URL=%4\n")
                      .arg(m_server->apiUrl(), QString::fromLatin1(test::LocalServer::kTmdbKey),
                           m_server->tmdbApiUrl(), m_server->tmdbImageUrl())
                      .toUtf8());
        env.close();
        m_shell = std::make_unique<QtWindowShell>();
        QCOMPARE(QCoro::waitFor(startApplication(*m_shell)), 0);
        QVERIFY(window());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        app()->setExitHandler([](int) {});
        QTRY_VERIFY_WITH_TIMEOUT(visibleItem(QStringLiteral("homeScreen")), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!visibleItem(QStringLiteral("splashScreen")), 5000);
        // A hidden category of the active playlist, read when the browser opens.
        ContentBloc* bloc = context()->contentBloc();
        QTRY_VERIFY_WITH_TIMEOUT(bloc->state().status == ContentProcessStatus::LOADED, 30000);
        QString comedy;
        for (const CategoryPtr& c : bloc->state().movieCategories)
            if (c->title() == QStringLiteral("Comedy"))
                comedy = c->id().toString();
        QVERIFY(!comedy.isEmpty());
        context()->storage()->saveStringData(QStringLiteral("locked-movies"), comedy);
    }

    void cleanupTestCase()
    {
        nv::test::releaseEngine(qmlEngine());
        ServiceRegistry::instance().reset();
        m_shell.reset();
    }

    void englishWalk() { browse(); }

    void arabicWalk()
    {
        app()->setSelectedLanguage(QStringLiteral("ar"));
        QTRY_VERIFY(app()->rightToLeft());
        // The page again, so that it is built in the new language.
        click(visibleItem(QStringLiteral("menuEntry_home")));
        QTRY_VERIFY(!visibleItem(QStringLiteral("contentGrid")));
        browse();
        // Mirrored: the categories on the right of the grid.
        QVERIFY(visibleItem(QStringLiteral("categoryList"))->mapToScene(QPointF(0, 0)).x()
                > visibleItem(QStringLiteral("contentGrid"))->mapToScene(QPointF(0, 0)).x());
        app()->setSelectedLanguage(QStringLiteral("en"));
        QTRY_VERIFY(!app()->rightToLeft());
    }

    // A movie list that could not be loaded takes the keys with its Reload:
    // Up goes to the search field and Down back, Enter loads again and the
    // categories take the keys once the movies are there.
    void failedListReloadsByKeyboard()
    {
        openMovies();
        ContentsController* c = browser();
        QQuickItem* categories = visibleItem(QStringLiteral("categoryList"));
        QVERIFY(categories);
        categories->forceActiveFocus();
        QTRY_VERIFY(categories->hasActiveFocus());
        // Asked again, not served from the lists loaded a moment ago.
        context()->storage()->saveCoreData(QStringLiteral("content-update-period"), QStringLiteral("0"));
        QVERIFY(m_server->addFault({.action = QStringLiteral("get_vod_streams"), .mode = QStringLiteral("status"), .code = 500}));
        context()->contentBloc()->reload();
        QQuickItem* failure = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((failure = visibleItem(QStringLiteral("listFailureView"))), 20000);
        QQuickItem* reload = visibleItem(QStringLiteral("listFailureReload"));
        QVERIFY(reload);
        QTRY_VERIFY(failure->hasActiveFocus());
        QVERIFY(reload->property("highlighted").toBool());
        shoot(QStringLiteral("failed-keys"));
        QTest::keyClick(window(), Qt::Key_Up);
        QTRY_VERIFY(visibleItem(QStringLiteral("contentSearch"))->hasActiveFocus());
        QVERIFY(!reload->property("highlighted").toBool());
        QTest::keyClick(window(), Qt::Key_Down);
        QTRY_VERIFY(failure->hasActiveFocus());
        QVERIFY(reload->property("highlighted").toBool());
        QVERIFY(m_server->clearFaults());
        QTest::keyClick(window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(c->items()->count() > 0, 20000);
        QTRY_VERIFY(!failure->isVisible());
        QTRY_VERIFY(categories->hasActiveFocus());
    }

    // An M3U playlist of channels only: the movie and series pages say that
    // the playlist has nothing for them instead of showing blank lists.
    void playlistWithoutMoviesSaysSo()
    {
        ContentBloc* bloc = context()->contentBloc();
        QCoro::waitFor(bloc->loadContents(m_server->m3uUrl(QStringLiteral("live_screen.m3u"))));
        QCOMPARE(bloc->state().status, ContentProcessStatus::LOADED);
        QVERIFY(bloc->state().movies.isEmpty() && bloc->state().series.isEmpty());
        QVERIFY(!bloc->state().channels.isEmpty());
        for (const char* entry : {"menuEntry_movies", "menuEntry_series"}) {
            click(visibleItem(QString::fromLatin1(entry)));
            QQuickItem* text = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((text = visibleItem(QStringLiteral("emptyPlaylistText"))), 20000);
            QCOMPARE(text->property("text").toString(), qtTrId("empty_playlist"));
            QVERIFY(!visibleItem(QStringLiteral("listFailureView")));
            shoot(QByteArray(entry) == "menuEntry_movies" ? QStringLiteral("empty-movies") : QStringLiteral("empty-series"));
        }
        // The provider's lists again: the notice goes.
        bloc->reload();
        QTRY_VERIFY_WITH_TIMEOUT(!bloc->state().series.isEmpty(), 30000);
        QTRY_VERIFY(!visibleItem(QStringLiteral("emptyPlaylistText")));
    }
};

QTEST_MAIN(TestContentsApp)
#include "test_contents_app.moc"
