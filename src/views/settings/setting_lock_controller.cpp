/*
 * Checks a PIN change and carries it out. submit() runs validate(), shows its message when a check
 * fails, and otherwise starts send(), a coroutine that waits for the playlist repository before it
 * stores the PIN in the settings. The sending flag spans that wait and keeps a second submit()
 * out.
 */
#include "setting_lock_controller.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/settings/settings_repository.h"
#include "shared/widgets/dialogs.h"
#include "views/app/app_context.h"
#include "views/dialogs/parental_gate.h"

namespace nv {

SettingLockController::SettingLockController(QObject* parent) : QObject(parent) {}

void SettingLockController::setContext(AppContext* context)
{
    if (context == m_context)
        return;
    m_context = context;
    emit contextChanged();
}

QString SettingLockController::validate(const QString& current, const QString& next, const QString& confirm)
{
    m_currentValid = m_newValid = m_confirmValid = true;
    // Without a parental gate this is empty. An empty current PIN has already failed by the time
    // of the comparison, so no change can pass then.
    const QString inForce = m_context && m_context->parentalGate() ? m_context->parentalGate()->lockCode() : QString();
    QString failed;
    if (current.isEmpty()) {
        m_currentValid = false;
        failed = QStringLiteral("current_password_is_required");
    } else if (current != inForce) {
        m_currentValid = false;
        failed = QStringLiteral("current_password_does_not_match");
    } else if (next.isEmpty()) {
        m_newValid = false;
        failed = QStringLiteral("new_password_is_required");
    } else if (!confirm.isEmpty() && confirm != next) {
        m_newValid = m_confirmValid = false;
        failed = QStringLiteral("password_not_match");
    } else if (confirm.isEmpty()) {
        m_confirmValid = false;
        failed = QStringLiteral("password_confirm_is_required");
    }
    m_message = failed.isEmpty() ? QString() : qtTrId(failed.toLatin1().constData());
    emit validityChanged();
    return failed;
}

void SettingLockController::submit(const QString& current, const QString& next, const QString& confirm)
{
    if (m_sending)
        return;
    if (!validate(current, next, confirm).isEmpty()) {
        Dialogs::instance()->showToast(m_message, 30, 400);
        return;
    }
    send(next);
}

// The PIN is taken by value because the coroutine outlives the caller's reference.
QCoro::Task<> SettingLockController::send(QString pin)
{
    // The panel or the context may be destroyed during the wait; these pointers then turn null,
    // which is checked before each is used again.
    QPointer<SettingLockController> self(this);
    QPointer<AppContext> context = m_context;
    if (!context || !context->playlists())
        co_return;
    m_sending = true;
    emit sendingChanged();
    const int progress = Dialogs::instance()->showProgressing();
    const bool ok = co_await context->playlists()->updatePin(pin);
    // Closed before the check of self, so the progress display goes away even when the panel is
    // gone.
    Dialogs::instance()->close(progress);
    if (ok && context && context->settings())
        context->settings()->setLockCode(pin);
    Dialogs::instance()->showToast(qtTrId(ok ? "parent_pass_changed" : "parent_account_password_changed"), -1, 500);
    if (!self)
        co_return;
    m_sending = false;
    emit sendingChanged();
    emit finished(ok);
}

}  // namespace nv
