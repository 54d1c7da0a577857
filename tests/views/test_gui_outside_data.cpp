// Names and pictures from outside in the real application under X, against
// the bundled server in its markup and swatch modes.
//
// Names (a playlist, the provider's channels, categories and movies, TMDB's
// cast) that carry HTML are shown as the very characters they hold, and the
// picture their <img> tags name is never fetched; every QML text element
// states its text format, so that a new one cannot fall back to rich text
// unnoticed.
//
// Posters: every movie's picture is a solid colour of its own, and each tile
// of the scrolled movie grid must show its own movie's colour.
#include "blocs/content/content_bloc.h"
#include "content_detail/content_detail_controller.h"
#include "main/app_main.h"
#include "qt_window_shell.h"
#include "shared/config/service_registry.h"
#include "shared/widgets/dialogs.h"
#include "support/local_server.h"
#include "support/window_capture.h"
#include "views/app/app_context.h"
#include "views/app/app_controller.h"
#include "views/app/navigator.h"
#include "views/dialogs/parental_gate.h"
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace nv;

namespace {

// The path that the marked playlist name's <img> tag points to and that
// noPictureFetchedFromANameTag looks up in the server's request log. markedTexts searches for the
// bare file name as a literal, so the two must change together.
const QString kProbe = QStringLiteral("/images/swatch/markup-probe.png");
constexpr int kPlainText = 0;  // Text.PlainText and TextEdit.PlainText

// Compares class names along the meta-object chain, so types derived in QML count too and Qt
// Quick's private headers are not needed.
bool isTextElement(const QObject* o)
{
    return o->inherits("QQuickText") || o->inherits("QQuickTextEdit");
}

}  // namespace

// One running application serves all test functions: initTestCase starts the server and the shell,
// init waits for a settled home screen, and cleanup closes what a function left open. Qt Test runs
// the slots in the order they are declared, so noPictureFetchedFromANameTag must stay behind the
// functions that put the marked names on screen.
class TestGuiOutsideData : public QObject {
    Q_OBJECT

private:
    // cleanupTestCase does not reset the server, so it still answers while the application is
    // being taken down.
    std::unique_ptr<test::LocalServer> m_server;
    std::unique_ptr<QtWindowShell> m_shell;
    // Holds the application's cache and data folders. It is removed with the test object, after
    // cleanupTestCase has ended the application that writes there.
    QTemporaryDir m_home;

    AppContext* context() const { return AppContext::of(qmlEngine()); }
    AppController* app() const { return context()->app(); }
    QQuickWindow* window() const { return nv::test::appWindow(qmlEngine()); }

    // A null `under` means the whole window, not an empty result. checkScreen therefore rejects a
    // null screen first, or it would accept texts from anywhere in the window.
    QList<QObject*> everything(QObject* under = nullptr) const
    {
        QSet<QObject*> seen;
        QList<QObject*> all;
        nv::test::collectObjects(under ? under : static_cast<QObject*>(window()), seen, all);
        return all;
    }

    // isVisible() already takes hidden parents into account, but an item that is fading in or out
    // also counts as visible, hence the opacity test. Only the item's own opacity is read, not
    // that of its parents. The first match wins, and null means that none is ready yet.
    QQuickItem* visibleItem(const QString& name) const
    {
        for (QObject* o : everything())
            if (auto* i = qobject_cast<QQuickItem*>(o);
                i && o->objectName() == name && i->isVisible() && i->opacity() > 0.99)
                return i;
        return nullptr;
    }

    // Null while the slot is hidden or holds no page, so callers test the pointer before they ask
    // for its name. A menu click can change the page, so ask again after one instead of keeping
    // the old pointer.
    QQuickItem* currentPage() const
    {
        QQuickItem* slot = visibleItem(QStringLiteral("pageSlot"));
        return slot ? slot->property("currentItem").value<QQuickItem*>() : nullptr;
    }

    // A timeout leaves only this function, as the QTRY macros do: the failure is recorded but the
    // caller goes on to its next line.
    void clickNamed(const QString& name)
    {
        QQuickItem* item = nullptr;
        // The assignment sits inside the condition, so every poll looks the item up again and
        // `item` holds the match that ended the wait.
        QTRY_VERIFY2_WITH_TIMEOUT((item = visibleItem(name)), qPrintable(name), 10000);
        nv::test::clickAtRest(item);
    }

    // Visible text elements under `screen` that hold a marked name.
    QList<QQuickItem*> markedTexts(QQuickItem* screen) const
    {
        QList<QQuickItem*> out;
        for (QObject* o : everything(screen)) {
            auto* item = qobject_cast<QQuickItem*>(o);
            // Matches the picture's file name and not the whole tag, because a name may reach the
            // screen with some characters removed and must still be found.
            if (item && item->isVisible() && isTextElement(o)
                && o->property("text").toString().contains(QLatin1String("markup-probe.png")))
                out << item;
        }
        return out;
    }

    // The marked names shown on `screen`: there are some, each in plain text
    // with its markup as characters; `names` gets their object names.
    void checkScreen(QQuickItem* screen, const QStringList& names)
    {
        QVERIFY(screen);
        QSet<QString> shownIn;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // Every poll starts from an empty set, so a name shown in an earlier poll but gone
                // since does not count.
                shownIn.clear();
                const auto texts = markedTexts(screen);
                for (QQuickItem* t : texts) {
                    // A scrolling label's text sits two levels below the named item.
                    for (QQuickItem* up = t; up && up != screen; up = up->parentItem())
                        shownIn.insert(up->objectName());
                }
                // Each expected object name must appear on a marked text or on one of its
                // ancestors below `screen`. One such label is enough to end the wait.
                for (const QString& n : names)
                    if (!shownIn.contains(n))
                        return false;
                return true;
            }(),
            20000);
        QStringList rich;
        // Goes through every marked text on the screen, also those under names the caller did not
        // list, so a new label with a marked name is checked without a change here.
        for (QQuickItem* t : markedTexts(screen)) {
            const QString text = t->property("text").toString();
            // (Channel names lose their "=" signs by rule, tags and entity stay.)
            QVERIFY2(text.contains(QLatin1String("<b>B</b><img src")) && text.contains(QLatin1String("&lt;i&gt; ")),
                     qPrintable(t->objectName() + QLatin1String(": ") + text));
            // The text check above is not enough, because a Text element returns the string it was
            // given whatever its format. An element left at Text's default, AutoText, is caught
            // here as well: Qt would take these tags for markup. Offenders are collected so that
            // one run reports them all.
            if (t->property("textFormat").toInt() != kPlainText)
                rich << QStringLiteral("%1 (%2)").arg(t->objectName(), text);
        }
        QVERIFY2(rich.isEmpty(), qPrintable(QStringLiteral("shown as rich text: ") + rich.join(QStringLiteral(", "))));
    }

    // Needs the running server for its addresses and must come before startApplication. The file
    // lies next to the test executable, and Truncate drops what an earlier run wrote there.
    void writeEnv()
    {
        QFile env(QCoreApplication::applicationDirPath() + QStringLiteral("/.env"));
        QVERIFY(env.open(QIODevice::WriteOnly | QIODevice::Truncate));
        env.write(QStringLiteral("API_URL=%1\nTMDB_KEY=%2\nAPP_VERSION=1.0.0+1\nTMDB_API_URL=%3\nTMDB_IMAGE_URL=%4\n")
                      .arg(m_server->apiUrl(), QString::fromLatin1(test::LocalServer::kTmdbKey),
                           m_server->tmdbApiUrl(), m_server->tmdbImageUrl())
                      .toUtf8());
    }

private slots:
    // The order matters: the XDG folders are redirected into m_home first, then the server starts,
    // then the playlist and the .env file that depend on its addresses are set, and only then does
    // the application start.
    void initTestCase()
    {
        prepareProcess();
        QVERIFY(m_home.isValid());
        qputenv("XDG_CACHE_HOME", (m_home.path() + QStringLiteral("/cache")).toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toUtf8());
        qputenv("LANG", "en_US.UTF-8");
        // everyPosterOnItsOwnTile waits for at least 40 movies in the grid and wants 40 different
        // posters, so the catalogue must not become smaller than that.
        m_server = std::make_unique<test::LocalServer>(
            test::LocalServer::Options{.args = {QStringLiteral("--markup-names"), QStringLiteral("--swatch-pictures"),
                                                QStringLiteral("--catalogue-size"), QStringLiteral("64")}});
        QVERIFY2(m_server->isRunning(), m_server->log().constData());
        // The device's one playlist: the demo account under a marked name.
        const QString base = m_server->baseUrl();
        // The src attribute uses single quotes because the name stands inside a double-quoted JSON
        // string. The three values go into one arg() call, which replaces all markers in a single
        // pass, so a percent sign in an address is not taken for another marker.
        const QString urls = QStringLiteral(R"([{"id":0,"name":"<b>B</b><img src='%1%2'>&lt;i&gt; My list",)"
                                            R"("url":"%3","is_protected":0}])")
                                 .arg(base, kProbe, m_server->providerUrl());
        QVERIFY(m_server->setAuthMember(QStringLiteral("urls"), urls));
        writeEnv();
        m_shell = std::make_unique<QtWindowShell>();
        // startApplication is a coroutine. waitFor keeps the event loop running until it has
        // finished, and a result other than 0 ends the test here.
        QCOMPARE(QCoro::waitFor(startApplication(*m_shell)), 0);
        QVERIFY(window());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        app()->setExitHandler([](int) {});
        QTRY_VERIFY_WITH_TIMEOUT(visibleItem(QStringLiteral("homeScreen")), 30000);
        // The movies are awaited once here, so movieAndCastNamesOnTheDetail can read the list
        // without a wait of its own.
        QTRY_VERIFY_WITH_TIMEOUT(context()->contentBloc()->state().movies.size() > 10, 30000);
    }

    void cleanupTestCase()
    {
        // The engine goes first, while the services and the shell that its objects may still use
        // exist.
        nv::test::releaseEngine(qmlEngine());
        ServiceRegistry::instance().reset();
        m_shell.reset();
    }

    // Clicks land where the menu is drawn only once the stack's transition ended.
    void init()
    {
        // When a wait in init fails, Qt Test skips the test function itself but still runs
        // cleanup.
        QTRY_VERIFY_WITH_TIMEOUT(visibleItem(QStringLiteral("homeScreen")), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!visibleItem(QStringLiteral("splashScreen")), 10000);
        // The item is looked up twice and may be null, so the first half of the condition guards
        // the property read.
        QTRY_VERIFY(visibleItem(QStringLiteral("screenStack"))
                    && !visibleItem(QStringLiteral("screenStack"))->property("busy").toBool());
        QTRY_VERIFY(visibleItem(QStringLiteral("pageSlot")));
    }

    // Runs after a failed function too, so a dialog or a pushed screen cannot disturb the next
    // one. The page chosen in the home menu is left as it is, since each function that needs a
    // page picks its own.
    void cleanup()
    {
        while (Dialogs::instance()->openCount() > 0)
            Dialogs::instance()->closeTop();
        while (context()->navigator()->depth() > 1)
            context()->navigator()->pop();
    }

    void channelAndGroupNames()
    {
        clickNamed(QStringLiteral("menuEntry_live_tv"));
        // Waits for the new page by its name, since the previous page may still be in the slot
        // right after the click.
        QTRY_VERIFY(currentPage() && currentPage()->objectName() == QLatin1String("channelsScreen"));
        checkScreen(currentPage(), {QStringLiteral("channelName"), QStringLiteral("categoryTitle")});
    }

    void movieAndCategoryNames()
    {
        clickNamed(QStringLiteral("menuEntry_movies"));
        QTRY_VERIFY_WITH_TIMEOUT(visibleItem(QStringLiteral("contentGrid")), 20000);
        // Only the titles are required to appear, but marked category names that are visible on
        // the page go through the same format check.
        checkScreen(currentPage(), {QStringLiteral("contentTitle")});
    }

    // The movie grid, all movies, scrolled to the end and back: each tile
    // fully in view shows its own movie's poster colour.
    void everyPosterOnItsOwnTile()
    {
        clickNamed(QStringLiteral("menuEntry_movies"));
        QQuickItem* grid = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((grid = visibleItem(QStringLiteral("contentGrid"))), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(grid->property("count").toInt() >= 40, 20000);
        QHash<QString, QRgb> expected;
        // Downloads each poster once and takes its centre pixel as the movie's colour. A picture
        // that cannot be decoded counts as 0, and two of those would make the colour count at the
        // end fall short.
        auto colourOf = [&](const QString& url) {
            if (!expected.contains(url)) {
                const QImage image = QImage::fromData(m_server->get(QUrl(url).path()).body);
                expected.insert(url, image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2));
            }
            return expected.value(url);
        };
        // Compares in scene coordinates and keeps only posters that lie wholly inside the grid, so
        // the centre sampled later is never cut off by the grid's edge.
        auto shownPosters = [&] {
            QList<QQuickItem*> out;
            const QRectF view = grid->mapRectToScene(QRectF(0, 0, grid->width(), grid->height()));
            for (QObject* o : everything(grid))
                if (auto* p = qobject_cast<QQuickItem*>(o); p && o->objectName() == QLatin1String("contentPoster")
                    && p->isVisible() && view.contains(p->mapRectToScene(QRectF(0, 0, p->width(), p->height()))))
                    out << p;
            return out;
        };
        const qreal bottom = grid->property("contentHeight").toReal() - grid->height();
        QVERIFY(bottom > 0);
        QList<qreal> stops;
        // Steps of half a view make neighbouring stops overlap, so a tile cut by the edge at one
        // stop can be whole at another. With a height of 600 and a bottom of 1500 the stops are 0,
        // 300, 600, 900, 1200 and 1500, then back from 1200 to 0: 11 in all.
        for (qreal y = 0; y < bottom; y += grid->height() / 2)
            stops << y;
        stops << bottom;
        for (qsizetype i = stops.size() - 1; i-- > 0;)
            stops << stops.at(i);
        QStringList wrong;
        QSet<QString> seen;
        for (qreal y : stops) {
            grid->setProperty("contentY", y);
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    const auto posters = shownPosters();
                    // No posters means that the tiles are not laid out yet. Without this line the
                    // empty loop below would count as all ready.
                    if (posters.isEmpty())
                        return false;
                    for (QQuickItem* p : posters)
                        if (p->property("status").toInt() != 1)  // Image.Ready
                            return false;
                    return true;
                }(),
                30000);
            // Ready says that a picture is loaded, not that it has been drawn, so a frame must
            // pass before the grab.
            QVERIFY(nv::test::waitForFrame(window()));
            const QImage frame = window()->grabWindow();
            // The grabbed image is in device pixels and the scene in logical ones. At a ratio of 2
            // the scene point (150.5, 80) is pixel (301, 160).
            const qreal dpr = frame.devicePixelRatio();
            for (QQuickItem* p : shownPosters()) {
                const QString source = p->property("source").toString();
                seen.insert(source);
                const QPointF mid = p->mapToScene(QPointF(p->width() / 2, p->height() / 2));
                const QRgb got = frame.pixel(int(mid.x() * dpr), int(mid.y() * dpr));
                const QRgb want = colourOf(source);
                // Each colour channel may differ by up to 20: 200 against 180 passes, 200 against
                // 179 is reported.
                if (qAbs(qRed(got) - qRed(want)) > 20 || qAbs(qGreen(got) - qGreen(want)) > 20
                    || qAbs(qBlue(got) - qBlue(want)) > 20)
                    wrong << QStringLiteral("%1 drawn %2, its poster is %3")
                                 .arg(QUrl(source).path(), QColor(got).name(), QColor(want).name());
            }
        }
        // Makes sure that enough different posters were really compared; with few tiles in view
        // the loop above could pass without proving much.
        QVERIFY2(seen.size() >= 40, qPrintable(QString::number(seen.size())));
        QSet<QRgb> colours;
        for (const QString& s : std::as_const(seen))
            colours.insert(colourOf(s));
        QCOMPARE(colours.size(), seen.size());  // otherwise two posters could not be told apart
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void movieAndCastNamesOnTheDetail()
    {
        // Not the first movie: its TMDB answer is a captured one without markup.
        ContentPtr movie;
        for (const ContentPtr& m : context()->contentBloc()->state().movies)
            if (m->id().toString() != QLatin1String("10000") && !ParentalGate::isAdult(m->title())) {
                movie = m;
                break;
            }
        // Fails here if the catalogue offers no suitable movie, instead of opening a detail screen
        // without content.
        QVERIFY(movie);
        context()->navigator()->push(Navigator::ContentDetailScreen,
                                     {{QStringLiteral("content"), QVariant::fromValue(movie)}}, Navigator::Closed{});
        QQuickItem* screen = nullptr;
        QTRY_VERIFY((screen = visibleItem(QStringLiteral("contentDetailScreen"))));
        // findChild follows QObject parents only. The loop below also searches what collectObjects
        // reaches from the screen, in case the controller is not among those children.
        auto* detail = screen->findChild<ContentDetailController*>();
        if (!detail)
            for (QObject* o : everything(screen))
                if ((detail = qobject_cast<ContentDetailController*>(o)))
                    break;
        QVERIFY(detail);
        // The cast names can only be shown once the cast model has rows, so this wait comes before
        // the texts are checked.
        QTRY_VERIFY_WITH_TIMEOUT(!detail->loading() && detail->cast()->rowCount() > 0, 20000);
        checkScreen(screen, {QStringLiteral("detailTitle"), QStringLiteral("castName")});
    }

    void playlistNames()
    {
        clickNamed(QStringLiteral("menuEntry_settings"));
        QTRY_VERIFY(currentPage() && currentPage()->objectName() == QLatin1String("settingScreen"));
        // The playlist screen is reached in two steps, and each waits for its page by name so that
        // the next click or check meets the right one.
        clickNamed(QStringLiteral("settingEntry0"));
        QTRY_VERIFY(currentPage() && currentPage()->objectName() == QLatin1String("playlistScreen"));
        checkScreen(currentPage(), {QStringLiteral("playlistName")});
    }

    // Whatever was shown, the address inside the <img> tags was never asked for.
    void noPictureFetchedFromANameTag()
    {
        // The tag carries the server's full address, so a fetch would show up in this log. Run on
        // its own the check says little, because the functions before it are what bring the names
        // on screen.
        QCOMPARE(m_server->requests(kProbe).size(), 0);
    }

    // Every text element of the interface says how its text is read.
    void everyTextElementStatesItsFormat()
    {
        // Reads the QML sources and not the running interface, so elements on screens that no test
        // opens are covered too.
        QStringList missing;
        QDirIterator it(QStringLiteral(NV_SOURCE_DIR "/src"), {QStringLiteral("*.qml")}, QDir::Files,
                        QDirIterator::Subdirectories);
        // Matches `Text {` and `TextEdit {` at the start of a line, but not `TextInput {`.
        const QRegularExpression opening(QStringLiteral(R"(^\s*(Text|TextEdit)\s*\{)"));
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (!opening.match(lines.at(i)).hasMatch())
                    continue;
                // The element's own lines: until its braces balance again.
                int depth = 0;
                bool stated = false;
                // `depth` is the nesting before line j, so only lines directly inside the element
                // count. After `Text {` it is 1; a nested `font {` raises it to 2, and lines there
                // are ignored until its brace closes. A format stated by a nested Text thus does
                // not count for the outer one. The opening line is tested as well, for an element
                // written on a single line.
                for (qsizetype j = i; j < lines.size(); ++j) {
                    const QString& l = lines.at(j);
                    if (depth == 1 || j == i)
                        stated = stated || l.contains(QLatin1String("textFormat:"));
                    depth += int(l.count(QLatin1Char('{'))) - int(l.count(QLatin1Char('}')));
                    if (depth <= 0)
                        break;
                }
                // Line numbers start at 1 in the message, while i starts at 0.
                if (!stated)
                    missing << QStringLiteral("%1:%2").arg(it.filePath()).arg(i + 1);
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }
};

// The macro creates the application object before the test object, so applicationDirPath() in
// writeEnv already has an answer.
QTEST_MAIN(TestGuiOutsideData)
#include "test_gui_outside_data.moc"
