#pragma once
#include <QMetaType>
#include <QString>
#include <optional>

namespace nv {

enum class UserProcessStatus { INIT, EXPIRE_UPDATE, EXPIRE_UPDATED };

// The provider account's expiry as the provider reported it (seconds since
// 1970 as text, "" until known). Immutable; equal states are not delivered twice.
struct UserState {
    UserProcessStatus status = UserProcessStatus::INIT;
    QString expireAt;

    UserState copyWith(UserProcessStatus newStatus, std::optional<QString> newExpireAt = std::nullopt) const
    {
        UserState next = *this;
        next.status = newStatus;
        if (newExpireAt)
            next.expireAt = std::move(*newExpireAt);
        return next;
    }

    bool operator==(const UserState&) const = default;
};

}  // namespace nv

Q_DECLARE_METATYPE(nv::UserState)
