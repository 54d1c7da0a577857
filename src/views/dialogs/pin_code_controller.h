#pragma once
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace nv {

// The PIN prompt's check: the PIN to compare with is read once, when the
// prompt opens; a wrong PIN empties the field and may be retried without limit.
class PinCodeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool wrongPin READ wrongPin NOTIFY wrongPinChanged)

public:
    explicit PinCodeController(QObject* parent = nullptr);

    // Where the PIN in force comes from (the stored PIN or the default).
    static void setLockCodeSource(std::function<QString()> source);
    static QString currentLockCode();

    bool wrongPin() const { return m_wrong; }
    Q_INVOKABLE bool check(const QString& pin);

signals:
    void wrongPinChanged();
    void accepted();
    void rejected();

private:
    QString m_expected;
    bool m_wrong = false;
};

}  // namespace nv
