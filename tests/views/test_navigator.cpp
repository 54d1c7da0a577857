// The navigator over a real StackView in a window: push, pop with a result,
// replace-root, the covered flag of the page underneath, and the keyboard
// focus moving into a pushed page and back.
#include "views/app/app_context.h"
#include "views/app/navigator.h"
#include "views/widgets/player_qml_types.h"
#include <QFile>
#include <QQmlComponent>
#include <QTemporaryDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using namespace nv;

namespace {

// Two small pages stand in for the application's: each has two fields, the
// second one focused; the page under a pushed one is told through `covered`.
const char* kScene = R"(
import QtQuick
import QtQuick.Controls.Basic
import Nuvarro

Item {
    width: 400; height: 300
    property alias stack: stack
    property alias routes: routes
    StackView { id: stack; anchors.fill: parent; focus: true }
    PageTable {
        id: routes
        PageRoute {
            page: Navigator.HomeScreen
            FocusScope {
                objectName: "home"
                property bool covered: false
                TextInput { objectName: "homeFirst"; width: 100; height: 20 }
                TextInput { objectName: "homeSecond"; y: 30; width: 100; height: 20; focus: true }
            }
        }
        PageRoute {
            page: Navigator.ContentDetailScreen
            FocusScope {
                objectName: "detail"
                required property string content
                property bool covered: false
                TextInput { objectName: "detailField"; width: 100; height: 20; focus: true; text: parent.content }
            }
        }
        PageRoute {
            page: Navigator.SplashScreen
            Item { objectName: "splash" }
        }
    }
}
)";

}  // namespace

// Drives a Navigator against a StackView and a PageTable loaded from a small QML scene, in a
// window that is really shown because active focus needs one. init() builds a fresh view and
// navigator with the home page as root before each test function, and cleanup() drops both, so no
// test inherits another's stack. Results are read from the navigator's depth, current page and
// pageClosed signal, from properties of the page items, and from the window's active focus item.
// The last test ignores the scene and loads the application's route table into an engine of its
// own.
class TestNavigator : public QObject {
    Q_OBJECT

private:
    // Lives for the whole run, so each init() rewrites the same Scene.qml; that is why the file is
    // opened with Truncate.
    QTemporaryDir m_dir;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<Navigator> m_nav;

    // Null while nothing in the window has active focus, hence the pointer test in init().
    QQuickItem* activeFocus() const { return m_view->activeFocusItem(); }
    QQuickItem* stack() const { return m_view->rootObject()->property("stack").value<QQuickItem*>(); }
    PageTable* routes() const { return m_view->rootObject()->property("routes").value<PageTable*>(); }

private slots:
    void initTestCase() { registerPlayerQmlTypes(); }

    void init()
    {
        QFile scene(m_dir.filePath(QStringLiteral("Scene.qml")));
        QVERIFY(scene.open(QIODevice::WriteOnly | QIODevice::Truncate));
        scene.write(kScene);
        // Closing flushes the buffered text to disk before setSource() reads the file.
        scene.close();
        m_view = std::make_unique<QQuickView>();
        // Imports are resolved while the scene loads, so the path has to be added before
        // setSource().
        m_view->engine()->addImportPath(QStringLiteral("qrc:/"));
        m_view->setSource(QUrl::fromLocalFile(scene.fileName()));
        QVERIFY2(m_view->status() == QQuickView::Ready, qPrintable(m_view->errors().value(0).toString()));
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
        m_nav = std::make_unique<Navigator>();
        m_nav->start(stack(), routes(), Navigator::HomeScreen);
        QCOMPARE(m_nav->depth(), 1);
        QCOMPARE(m_nav->currentPage(), int(Navigator::HomeScreen));
        // Focus settles through the event loop, so the check is retried. The scene marks
        // homeSecond with focus: true, so it wins over the field declared before it.
        QTRY_COMPARE(activeFocus() ? activeFocus()->objectName() : QString(), QStringLiteral("homeSecond"));
    }

    void cleanup()
    {
        // The view goes first, taking the StackView and route table with it while the navigator
        // that was given them still exists.
        m_view.reset();
        m_nav.reset();
    }

    void pushCoversAndPopReturnsTheResultAndTheFocus()
    {
        QQuickItem* home = m_nav->currentItem();
        // The user had moved to the first field before the page opened.
        home->findChild<QQuickItem*>(QStringLiteral("homeFirst"))->forceActiveFocus();
        QSignalSpy closedSignal(m_nav.get(), &Navigator::pageClosed);
        QList<QVariant> results;
        // The map fills the page's required property `content`, without which QML could not create
        // it. The callback is held until the page is popped.
        QQuickItem* detail = m_nav->push(Navigator::ContentDetailScreen, {{"content", "Movie 7"}},
                                         [&](const QVariant& r) { results << r; });
        QVERIFY(detail);
        QCOMPARE(detail->objectName(), QStringLiteral("detail"));
        QCOMPARE(detail->findChild<QQuickItem*>(QStringLiteral("detailField"))->property("text").toString(),
                 QStringLiteral("Movie 7"));
        QCOMPARE(m_nav->depth(), 2);
        QCOMPARE(m_nav->currentPage(), int(Navigator::ContentDetailScreen));
        // The covered state is visible in two places, the page's own property and isCovered(), and
        // the two must agree.
        QVERIFY(home->property("covered").toBool());
        QVERIFY(m_nav->isCovered(home));
        QVERIFY(!m_nav->isCovered(detail));
        QTRY_COMPARE(activeFocus()->objectName(), QStringLiteral("detailField"));

        QVERIFY(m_nav->pop(QStringLiteral("liked")));
        QCOMPARE(m_nav->depth(), 1);
        QCOMPARE(results, QList<QVariant>{QStringLiteral("liked")});
        QCOMPARE(closedSignal.count(), 1);
        // The signal names the page that closed, not the one that is revealed.
        QCOMPARE(closedSignal.at(0).at(0).toInt(), int(Navigator::ContentDetailScreen));
        QVERIFY(!home->property("covered").toBool());
        // Focus returns to the field the user had chosen, not to homeSecond, which the scene marks
        // as the default.
        QTRY_COMPARE(activeFocus()->objectName(), QStringLiteral("homeFirst"));
        // The root is never popped.
        QVERIFY(!m_nav->pop());
        QCOMPARE(m_nav->depth(), 1);
        QCOMPARE(results.size(), 1);
    }

    void pagesStackAndCloseInOrder()
    {
        QStringList order;
        QQuickItem* first = m_nav->push(Navigator::ContentDetailScreen, {{"content", "a"}},
                                        [&](const QVariant& r) { order << "a:" + r.toString(); });
        QQuickItem* second = m_nav->push(Navigator::ContentDetailScreen, {{"content", "b"}},
                                         [&](const QVariant& r) { order << "b:" + r.toString(); });
        QVERIFY(first && second);
        QCOMPARE(m_nav->depth(), 3);
        QVERIFY(first->property("covered").toBool());
        QVERIFY(!second->property("covered").toBool());
        // Both pages contain a field named detailField, so only ancestry tells which page holds
        // the focus.
        QTRY_VERIFY(second->isAncestorOf(activeFocus()));
        // The argument is the result handed to the callback, not a number of pages: one page
        // closes and "b:2" is recorded.
        QVERIFY(m_nav->pop(2));
        QVERIFY(!first->property("covered").toBool());
        QTRY_VERIFY(first->isAncestorOf(activeFocus()));
        // Without an argument the callback gets a QVariant that converts to an empty string, hence
        // "a:".
        QVERIFY(m_nav->pop());
        QCOMPARE(order, (QStringList{"b:2", "a:"}));
    }

    void replaceRootDropsEveryPageWithoutCallbacks()
    {
        int callbacks = 0;
        m_nav->push(Navigator::ContentDetailScreen, {{"content", "x"}}, [&](const QVariant&) { ++callbacks; });
        QSignalSpy closedSignal(m_nav.get(), &Navigator::pageClosed);
        QQuickItem* splash = m_nav->replaceRoot(Navigator::SplashScreen);
        QVERIFY(splash);
        QCOMPARE(splash->objectName(), QStringLiteral("splash"));
        QCOMPARE(m_nav->depth(), 1);
        QCOMPARE(m_nav->currentPage(), int(Navigator::SplashScreen));
        QCOMPARE(closedSignal.count(), 2);  // the pushed page, then the old root
        // Replacing the root still announces closed pages through pageClosed, but their result
        // callbacks are dropped.
        QCOMPARE(callbacks, 0);
        // The StackView's own depth may catch up later than the navigator's, so it is polled.
        QTRY_COMPARE(stack()->property("depth").toInt(), 1);
    }

    void pagesWithoutARouteAreReported()
    {
        QVERIFY(m_nav->missingPages().contains(Navigator::PlayerScreen));
        QVERIFY(!m_nav->missingPages().contains(Navigator::HomeScreen));
        QVERIFY(!m_nav->component(Navigator::PlayerScreen));
        // The scene has no route for this page, so push returns null and leaves the stack as it
        // was.
        QVERIFY(!m_nav->push(Navigator::PlayerScreen, {}, Navigator::Closed{}));
        QCOMPARE(m_nav->depth(), 1);
    }

    // The application's own route table names every page.
    void applicationRoutesAreComplete()
    {
        // Declared first so that it is destroyed last, after the component and the objects created
        // from it.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        AppContext context(AppServices{});
        context.install(engine);
        QQmlComponent table(&engine, QUrl(QStringLiteral("qrc:/Nuvarro/PageRoutes.qml")));
        QVERIFY2(table.isReady(), qPrintable(table.errorString()));
        // create() passes ownership to the caller.
        std::unique_ptr<QObject> routes(table.create());
        QVERIFY(routes);
        Navigator navigator;
        // No stack is given because no page is shown here; the navigator only needs the table to
        // look up components.
        navigator.start(nullptr, qobject_cast<PageTable*>(routes.get()), Navigator::SplashScreen);
        QCOMPARE(navigator.missingPages(), QList<Navigator::Page>());
        for (int page = 0; page < Navigator::PageCount; ++page) {
            QQmlComponent* c = navigator.component(page);
            QVERIFY(c);
            // A component is ready once its QML has compiled with its imports resolved; no page is
            // instantiated.
            QVERIFY2(c->isReady(), qPrintable(c->errorString()));
        }
    }
};

QTEST_MAIN(TestNavigator)
#include "test_navigator.moc"
