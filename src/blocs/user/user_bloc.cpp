/*
 * Publishes an expiry in two steps through emitState: EXPIRE_UPDATE still carrying the old value,
 * then EXPIRE_UPDATED with the new one 50 ms later.
 */
#include "blocs/user/user_bloc.h"
#include <QCoroTimer>
#include <QPointer>

namespace nv {

UserBloc::UserBloc(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<nv::UserState>();
}

void UserBloc::add(UserExpiredUpdate event) { _onUserExpiredUpdate(std::move(event)); }

void UserBloc::emitState(UserState next)
{
    if (next == m_state)
        return;
    m_state = std::move(next);
    emit stateChanged(m_state);
}

QCoro::Task<> UserBloc::_onUserExpiredUpdate(UserExpiredUpdate event)
{
    QPointer<UserBloc> self(this);
    // The status change in between makes the second state differ even when the expiry text is the
    // same.
    emitState(m_state.copyWith(UserProcessStatus::EXPIRE_UPDATE));
    co_await QCoro::sleepFor(std::chrono::milliseconds(50));
    if (!self)
        co_return;
    emitState(m_state.copyWith(UserProcessStatus::EXPIRE_UPDATED, std::move(event.expireAt)));
}

}  // namespace nv
