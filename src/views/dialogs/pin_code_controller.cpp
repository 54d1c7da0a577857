#include "pin_code_controller.h"

namespace nv {

namespace {
std::function<QString()>& source()
{
    static std::function<QString()> s;
    return s;
}
}  // namespace

PinCodeController::PinCodeController(QObject* parent) : QObject(parent), m_expected(currentLockCode()) {}

void PinCodeController::setLockCodeSource(std::function<QString()> s) { source() = std::move(s); }

QString PinCodeController::currentLockCode() { return source() ? source()() : QString(); }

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
