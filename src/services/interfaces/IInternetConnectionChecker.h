// Tells a device that is offline from a backend that is in trouble.
#pragma once

#include "platform/tasks/Task.h"

namespace dishwave::services {

class IInternetConnectionChecker {
public:
    virtual ~IInternetConnectionChecker() = default;

    // Never fails: whatever goes wrong counts as offline.
    virtual Task<bool> CheckInternetConnection() = 0;
};

} // namespace dishwave::services
