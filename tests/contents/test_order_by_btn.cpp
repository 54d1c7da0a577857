// The sort button of movie and series lists in a real window: it shows the
// order in force, its menu lists the five orders with the one in force
// marked, and it is driven by mouse and by keyboard alone.
#include "app/translator.h"
#include "support/window_capture.h"
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <QSignalSpy>
#include <QTest>
#include <memory>

class TestOrderByBtn : public QObject {
    Q_OBJECT

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_view;
    std::unique_ptr<QQuickItem> m_root;
    QQuickItem* m_button = nullptr;

    // Items below `item` by object name, through the visual tree (a
    // Repeater's items have no QObject parent there).
    static QQuickItem* below(QQuickItem* item, const QString& name)
    {
        if (!item)
            return nullptr;
        for (QQuickItem* c : item->childItems()) {
            if (c->objectName() == name)
                return c;
            if (QQuickItem* hit = below(c, name))
                return hit;
        }
        return nullptr;
    }

    QString shownText() const
    {
        auto* text = m_button->findChild<QQuickItem*>(QStringLiteral("orderByText"));
        return text ? text->property("text").toString() : QString();
    }

    QObject* menu() const { return m_button->findChild<QObject*>(QStringLiteral("orderByMenu")); }

    // The menu's rows live in the popup's own item tree.
    QQuickItem* entry(int index) const
    {
        auto* content = qvariant_cast<QQuickItem*>(menu()->property("contentItem"));
        return below(content, QStringLiteral("orderByEntry%1").arg(index));
    }

    QString entryText(int index) const
    {
        const auto texts = entry(index)->findChildren<QQuickItem*>();
        for (QQuickItem* t : texts) {
            if (t->metaObject()->className() == QByteArray("QQuickText"))
                return t->property("text").toString();
        }
        return {};
    }

    QColor entryColor(int index) const
    {
        const auto texts = entry(index)->findChildren<QQuickItem*>();
        for (QQuickItem* t : texts) {
            if (t->metaObject()->className() == QByteArray("QQuickText"))
                return t->property("color").value<QColor>();
        }
        return {};
    }

    void click(QQuickItem* item)
    {
        QVERIFY(item);
        nv::test::clickAtRest(item);
    }

    bool menuOpen() const { return m_button->property("menuOpen").toBool(); }

private slots:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        nv::Translator::instance()->attachEngine(&m_engine);
        nv::Translator::instance()->setLanguage(QStringLiteral("en"));
        // The button at the right end of a header, as in the browser.
        QQmlComponent component(&m_engine);
        component.setData(R"(
import QtQuick
import Nuvarro
Rectangle {
    width: 800; height: 500; color: "black"
    OrderByBtn { objectName: "button"; x: 480; y: 10; width: 300; height: 50 }
}
)", QUrl(QStringLiteral("qrc:/test/OrderByBtnHost.qml")));
        m_root.reset(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(m_root, qPrintable(component.errorString()));
        m_button = m_root->findChild<QQuickItem*>(QStringLiteral("button"));
        QVERIFY(m_button);
        m_view = std::make_unique<QQuickWindow>();
        m_root->setParentItem(m_view->contentItem());
        m_view->resize(800, 500);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    void init()
    {
        QMetaObject::invokeMethod(menu(), "close");
        QTRY_VERIFY(!menuOpen());
        m_button->setProperty("currentIndex", 0);
    }

    // At start the button names the order lists start in: by date added.
    void showsTheOrderInForce()
    {
        QCOMPARE(shownText(), QStringLiteral("Order by added"));
        m_button->setProperty("currentIndex", 3);
        QCOMPARE(shownText(), QStringLiteral("Order by A-Z"));
    }

    // A click opens the menu with the five orders in menu order, the one in
    // force in the accent colour; a click on an entry chooses it.
    void mouseChoosesAnEntry_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("text");
        QTest::newRow("number") << 1 << QStringLiteral("Order by number");
        QTest::newRow("rating") << 2 << QStringLiteral("Order by rating");
        QTest::newRow("z-a") << 4 << QStringLiteral("Order by Z-A");
        QTest::newRow("added again") << 0 << QStringLiteral("Order by added");
    }
    void mouseChoosesAnEntry()
    {
        QFETCH(int, choice);
        QFETCH(QString, text);
        QSignalSpy changed(m_button, SIGNAL(changed(int)));
        click(m_button);
        QTRY_VERIFY(menuOpen());
        const QStringList expected{QStringLiteral("Order by added"), QStringLiteral("Order by number"),
                                   QStringLiteral("Order by rating"), QStringLiteral("Order by A-Z"),
                                   QStringLiteral("Order by Z-A")};
        for (int i = 0; i < expected.size(); ++i) {
            QVERIFY(entry(i));
            QCOMPARE(entryText(i), expected.at(i));
            const bool chosen = entryColor(i) == QColor(0x7D, 0x2C, 0xA4);
            QCOMPARE(chosen, i == 0);
        }
        QVERIFY(!entry(5));
        click(entry(choice));
        QTRY_VERIFY(!menuOpen());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toInt(), choice);
        QCOMPARE(shownText(), text);
    }

    // Keyboard alone: Enter opens, Down moves, Enter chooses; Escape closes
    // the menu and changes nothing.
    void keyboardChoosesAnEntry()
    {
        QSignalSpy changed(m_button, SIGNAL(changed(int)));
        // The pointer away from where the menu opens (hovering an entry points at it).
        QTest::mouseMove(m_view.get(), QPoint(20, 450));
        m_button->forceActiveFocus();
        QTRY_VERIFY(m_button->hasActiveFocus());
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        QTRY_VERIFY(menuOpen());
        QTest::keyClick(m_view.get(), Qt::Key_Down);
        QTest::keyClick(m_view.get(), Qt::Key_Down);
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        QTRY_VERIFY(!menuOpen());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toInt(), 2);
        QCOMPARE(shownText(), QStringLiteral("Order by rating"));
        QTRY_VERIFY(m_button->hasActiveFocus());

        QTest::keyClick(m_view.get(), Qt::Key_Space);
        QTRY_VERIFY(menuOpen());
        QCOMPARE(menu()->property("highlightedIndex").toInt(), 2);
        QTest::keyClick(m_view.get(), Qt::Key_Up);
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QTRY_VERIFY(!menuOpen());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(shownText(), QStringLiteral("Order by rating"));
    }
};

QTEST_MAIN(TestOrderByBtn)
#include "test_order_by_btn.moc"
