#pragma once
#include <QColor>
#include <QFont>
#include <QJSValue>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QQmlEngine;
class QJSEngine;

namespace nv {

// Every modal window and notice of the application: the framed dialog that
// hosts any panel, the yes/no confirmation, the floating notice, the busy
// indicator and the PIN prompt. This object keeps the stack of open dialogs
// and runs their callbacks in the promised order; the window's dialog layer
// draws what it publishes. Every `show...` returns at once. UI thread only.
class Dialogs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int openCount READ openCount NOTIFY openCountChanged)
    Q_PROPERTY(int topmostId READ topmostId NOTIFY openCountChanged)

public:
    enum Kind { Alert = 0, YesNo, Progress, Lock };
    Q_ENUM(Kind)
    using Callback = std::function<void()>;

    // The one instance that QML and C++ share. The constructor is private:
    // QML would otherwise build an instance of its own instead of calling create().
    static Dialogs* instance();
    static Dialogs* create(QQmlEngine*, QJSEngine*);

    int openCount() const { return int(m_open.size()); }
    int topmostId() const { return m_open.isEmpty() ? -1 : m_open.constLast().id; }
    bool isOpen(int id) const;
    Kind kindOf(int id) const;

    // C++ entry points.
    // Empty button texts give "Yes" and "No".
    int showYesNo(const QString& description, const QString& title, qreal height, Callback onConfirm,
                  Callback onCancel = {}, const QString& yesText = {}, const QString& noText = {});
    int showLock(Callback onUnlock);

    // `options` may hold bgColor, contentPadding ({left, top, right, bottom})
    // and titleFont.
    Q_INVOKABLE int showAlertDialog(QQmlComponent* content, const QString& title, qreal height, qreal width,
                                    const QVariantMap& options = {});
    Q_INVOKABLE int showYesNoAlertDialog(const QJSValue& onConfirm, const QString& description, const QString& title,
                                         qreal height, const QJSValue& onCancel = QJSValue());
    // A negative bottom padding places the notice just below the middle.
    Q_INVOKABLE void showToast(const QString& message, qreal bottomPadding = -1, qreal width = 300);
    Q_INVOKABLE int showProgressing();
    Q_INVOKABLE int showLockAlert(const QJSValue& onUnlock);

    // Closes the topmost dialog (what a panel calls when it is done).
    Q_INVOKABLE void closeTop();
    Q_INVOKABLE void close(int id);
    // The yes button: close first, then confirm.
    Q_INVOKABLE void answerYes(int id);
    // The no button: cancel first, then close.
    Q_INVOKABLE void answerNo(int id);
    // A click on the dimmed area: close without any callback.
    Q_INVOKABLE void dismiss(int id);
    // The PIN prompt accepted the PIN: close first, then unlock.
    Q_INVOKABLE void unlock(int id);
    Q_INVOKABLE QVariantMap params(int id) const;

signals:
    void opened(int id, nv::Dialogs::Kind kind, const QVariantMap& params);
    void closed(int id);
    void toastRequested(const QString& message, qreal bottomPadding, qreal width);
    void openCountChanged();

private:
    explicit Dialogs(QObject* parent = nullptr);
    struct Entry {
        int id = 0;
        Kind kind = Alert;
        QVariantMap params;
        Callback onConfirm;
        Callback onCancel;
    };
    int open(Kind kind, QVariantMap params, Callback onConfirm = {}, Callback onCancel = {});
    Entry take(int id, bool* found);
    Callback wrap(const QJSValue& fn);

    QList<Entry> m_open;
    int m_nextId = 1;
};

}  // namespace nv
