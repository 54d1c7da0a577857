#pragma once
#include <QString>

namespace nv {

// The provider reported a new expiry for the active account.
struct UserExpiredUpdate {
    QString expireAt;
};

}  // namespace nv
