#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace nv {

class ParentalGate;

// The PIN prompt's check: the PIN to compare with is read once, when the
// prompt gets its gate (as it opens); a wrong PIN empties the field and may
// be retried without limit.
class PinCodeController : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("views/dialogs/parental_gate.h")
    QML_ELEMENT
    Q_PROPERTY(nv::ParentalGate* gate READ gate WRITE setGate NOTIFY gateChanged)
    Q_PROPERTY(bool wrongPin READ wrongPin NOTIFY wrongPinChanged)

public:
    explicit PinCodeController(QObject* parent = nullptr);

    ParentalGate* gate() const { return m_gate; }
    void setGate(ParentalGate* gate);

    bool wrongPin() const { return m_wrong; }
    Q_INVOKABLE bool check(const QString& pin);

signals:
    void gateChanged();
    void wrongPinChanged();
    void accepted();
    void rejected();

private:
    QPointer<ParentalGate> m_gate;
    QString m_expected;
    bool m_wrong = false;
};

}  // namespace nv
