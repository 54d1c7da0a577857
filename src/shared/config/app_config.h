#pragma once
#include <QCoroTask>

namespace nv {

// The application's configuration object. It holds no values; its
// asynchronous initialisation completes at once.
class AppConfig {
public:
    QCoro::Task<> init() { co_return; }
};

}  // namespace nv
