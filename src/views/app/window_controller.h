#pragma once
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace nv {

class WindowShell;

// The window operations of the application's own frame (title bar, window
// buttons, resize borders, full screen) for QML, over the shell that the
// desktop program handed over at start.
class WindowController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool maximized READ maximized NOTIFY windowStateChanged)
    Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY windowStateChanged)
    Q_PROPERTY(bool large READ large NOTIFY largeChanged)
    Q_PROPERTY(bool prefersDark READ prefersDark NOTIFY prefersDarkChanged)

public:
    // `shell` may be null: the window is then driven through QWindow alone.
    explicit WindowController(WindowShell* shell, QObject* parent = nullptr);
    // The QML singleton: the application context's window controller.
    static WindowController* create(QQmlEngine* engine, QJSEngine* scriptEngine);
    // The desktop program's window shell (null when there is none).
    WindowShell* shell() const { return m_shell; }

    // Larger sizes apply when the window is wider than 1400 and higher than 800.
    static bool isLargeSize(int width, int height) { return width > 1400 && height > 800; }

    bool maximized() const;
    bool fullScreen() const;
    bool large() const { return m_large; }
    bool prefersDark() const { return m_prefersDark; }

    // The root window registers itself so that state changes are followed.
    Q_INVOKABLE void track(QWindow* window);
    Q_INVOKABLE void minimize();
    Q_INVOKABLE void toggleMaximize();
    // Sends the window's close request, which the current screen answers.
    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void startMove();
    // `edges` is a combination of Qt.TopEdge, Qt.LeftEdge, Qt.RightEdge, Qt.BottomEdge.
    Q_INVOKABLE void startResize(int edges);
    Q_INVOKABLE void setFullScreen(bool on);

signals:
    void windowStateChanged();
    void largeChanged();
    void prefersDarkChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateLarge();
    void updatePrefersDark();
    WindowShell* m_shell = nullptr;
    QPointer<QWindow> m_window;
    bool m_large = false;
    bool m_prefersDark = true;
};

}  // namespace nv
