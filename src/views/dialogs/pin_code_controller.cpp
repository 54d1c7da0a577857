#include "pin_code_controller.h"
#include "parental_gate.h"

namespace nv {

PinCodeController::PinCodeController(QObject* parent) : QObject(parent) {}

void PinCodeController::setGate(ParentalGate* gate)
{
    if (gate == m_gate)
        return;
    m_gate = gate;
    // A PIN changed while the prompt is open applies to the next prompt.
    m_expected = gate ? gate->lockCode() : QString();
    emit gateChanged();
}

bool PinCodeController::check(const QString& pin)
{
    if (!m_expected.isEmpty() && pin == m_expected) {
        emit accepted();
        return true;
    }
    if (!m_wrong) {
        m_wrong = true;
        emit wrongPinChanged();
    }
    emit rejected();
    return false;
}

}  // namespace nv
