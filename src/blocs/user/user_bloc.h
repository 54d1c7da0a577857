#pragma once
#include "blocs/user/user_event.h"
#include "blocs/user/user_state.h"
#include "repositories/playlist/session_context.h"
#include <QCoroTask>
#include <QObject>

namespace nv {

// Holds the provider account's expiry. Only states that differ from the
// current one are delivered (stateChanged). UI thread only.
class UserBloc : public QObject, public ExpiryHolder {
    Q_OBJECT
public:
    explicit UserBloc(QObject* parent = nullptr);

    const UserState& state() const { return m_state; }
    void add(UserExpiredUpdate event);

    // ExpiryHolder
    void updateExpired(const QString& expireAt) override { add(UserExpiredUpdate{expireAt}); }

signals:
    void stateChanged(const nv::UserState& state);

private:
    QCoro::Task<> _onUserExpiredUpdate(UserExpiredUpdate event);
    void emitState(UserState next);

    UserState m_state;
};

}  // namespace nv
