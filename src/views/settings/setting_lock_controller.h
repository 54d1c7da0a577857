#pragma once
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace nv {

class AppContext;

// The PIN change panel: the current PIN, the new one and its confirmation.
// A change goes to the backend first and is kept on this device only when
// the backend took it, so that the PIN stays the same on every device the
// account reaches. UI thread only.
class SettingLockController : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("views/app/app_context.h")
    QML_ELEMENT
    Q_PROPERTY(nv::AppContext* context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(bool currentValid READ currentValid NOTIFY validityChanged)
    Q_PROPERTY(bool newValid READ newValid NOTIFY validityChanged)
    Q_PROPERTY(bool confirmValid READ confirmValid NOTIFY validityChanged)
    Q_PROPERTY(QString message READ message NOTIFY validityChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)

public:
    explicit SettingLockController(QObject* parent = nullptr);

    AppContext* context() const { return m_context; }
    void setContext(AppContext* context);
    bool currentValid() const { return m_currentValid; }
    bool newValid() const { return m_newValid; }
    bool confirmValid() const { return m_confirmValid; }
    QString message() const { return m_message; }
    bool sending() const { return m_sending; }

    // The checks in their order; the text id of the first that fails, or
    // empty when the change may be sent. Sets the flags.
    Q_INVOKABLE QString validate(const QString& current, const QString& next, const QString& confirm);
    // OK: validate, then the backend, then the notice; `finished` follows a sent change.
    Q_INVOKABLE void submit(const QString& current, const QString& next, const QString& confirm);

signals:
    void contextChanged();
    void validityChanged();
    void sendingChanged();
    // The change was sent (changed: the backend took it and it is stored).
    void finished(bool changed);

private:
    QCoro::Task<> send(QString pin);

    QPointer<AppContext> m_context;
    bool m_currentValid = true;
    bool m_newValid = true;
    bool m_confirmValid = true;
    bool m_sending = false;
    QString m_message;
};

}  // namespace nv
