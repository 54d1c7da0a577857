// Keys read by physical position from real X key events (XTest), as a
// keyboard gives them: scan code, key symbol and modifiers together.
#include "shared/widgets/keyboard.h"
#include "support/x_keys.h"
#include <QKeyEvent>
#include <QRasterWindow>
#include <QTest>

using namespace nv;

namespace {
class KeyWindow : public QRasterWindow {
public:
    QList<Keyboard::PhysicalKey> keys;
    QString text;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Shift || e->key() == Qt::Key_Control)
            return;
        keys << Keyboard::physicalKey(e->key(), e->nativeScanCode(), e->isAutoRepeat());
        text += e->text();
    }
};
}  // namespace

class TestRealKeys : public QObject {
    Q_OBJECT

private slots:
    void physicalKeysFromRealEvents_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<int>("expected");
        QTest::newRow("Tab") << "Tab" << int(Keyboard::Tab);
        // Shift+Tab goes backwards: it must not read as Tab.
        QTest::newRow("Shift+Tab") << "shift+Tab" << int(Keyboard::BackTab);
        QTest::newRow("Return") << "Return" << int(Keyboard::Enter);
        QTest::newRow("keypad Enter") << "KP_Enter" << int(Keyboard::Enter);
        QTest::newRow("Escape") << "Escape" << int(Keyboard::Escape);
        QTest::newRow("space") << "space" << int(Keyboard::Space);
        QTest::newRow("Left") << "Left" << int(Keyboard::ArrowLeft);
        QTest::newRow("Right") << "Right" << int(Keyboard::ArrowRight);
        QTest::newRow("Up") << "Up" << int(Keyboard::ArrowUp);
        QTest::newRow("Down") << "Down" << int(Keyboard::ArrowDown);
        QTest::newRow("a letter") << "a" << int(Keyboard::None);
    }

    void physicalKeysFromRealEvents()
    {
        QFETCH(QString, x);
        QFETCH(int, expected);
        KeyWindow w;
        w.resize(200, 100);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        test::XKeys keys(&w);
        QVERIFY2(keys.ready(), qPrintable(keys.error()));
        QVERIFY2(keys.press(x), qPrintable(keys.error()));
        QTRY_COMPARE(w.keys.size(), 1);
        QCOMPARE(int(w.keys.constFirst()), expected);
    }

    // Characters typed arrive as text, and the helper returns only once all
    // of them did.
    void typedText()
    {
        KeyWindow w;
        w.resize(200, 100);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        test::XKeys keys(&w);
        QVERIFY2(keys.ready(), qPrintable(keys.error()));
        QVERIFY2(keys.type(QStringLiteral("Ab 12")), qPrintable(keys.error()));
        QCOMPARE(w.text, QStringLiteral("Ab 12"));
    }
};

QTEST_MAIN(TestRealKeys)
#include "test_real_keys.moc"
