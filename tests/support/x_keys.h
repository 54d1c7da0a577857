#pragma once
// Real key presses for window tests: X key events made by the X server's
// XTest extension (through xdotool), so that they carry the scan codes,
// modifiers and key symbols a user's keyboard gives, and reach the
// application the way typed keys do. QTest::keyClick builds Qt events with no
// scan code, which never exercises the key routing by physical position.
//
//   nv::test::XKeys keys(window);
//   QVERIFY2(keys.ready(), qPrintable(keys.error()));
//   QVERIFY(keys.press("Tab"));             // one key
//   QVERIFY(keys.press("shift+Tab"));       // with a modifier
//   QVERIFY(keys.press({"Down", "Down", "Return"}));
//   QVERIFY(keys.type("1234"));             // text, one key per character
//
// The keys go to the window that has the X input focus: a test program that
// uses them must not share its display with other window tests running at
// the same time (CTest: set RUN_SERIAL on it).
//
// Every call returns once the window has received the key-up events of all
// the keys sent (it waits on that, never on a fixed time); what the keys then
// do is for the test to wait on (QTRY_*).
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QQuickItem;
class QQuickWindow;
class QWindow;

namespace nv::test {

class XKeys : public QObject {
public:
    explicit XKeys(QWindow* window);
    ~XKeys() override;

    // xdotool is there, the window runs on X (xcb) and has the keyboard.
    bool ready();
    QString error() const { return m_error; }

    // X key names as xdotool knows them: "Tab", "Return", "Escape", "space",
    // "Left", "BackSpace", "a", "shift+Tab", "ctrl+f".
    bool press(const QString& key, int timeoutMs = 10000);
    bool press(const QStringList& keys, int timeoutMs = 10000);
    // Printable characters, one key each.
    bool type(const QString& text, int timeoutMs = 10000);

    // Key-down events and key-up events (modifiers not counted) the
    // application has received since the start.
    int keyDowns() const { return m_downs; }
    int keyUps() const { return m_ups; }

    // Gives the window the X input focus (done before every press).
    bool focusWindow();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool run(const QStringList& args, int expectedUps, int timeoutMs);

    QPointer<QWindow> m_window;
    QString m_error;
    int m_downs = 0;
    int m_ups = 0;
};

// What a keyboard walk checks after each key: the focused item is drawn
// (shown, not faded out along its parents, its middle inside the window),
// and, for failure messages, the named chain of items it sits in.
bool focusShown(QQuickWindow* window);
QString describeFocus(QQuickWindow* window);

}  // namespace nv::test
