#pragma once

#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/Task.h"

namespace dishwave::inline framework::TaskHelpers {

// Says that a flow is meant to run with nobody waiting for it. Should it fail, the failure is logged.
template <class T>
void Run(const Task<T>& /*task*/) {}

// Calls the action if there is one; a failure is logged and goes no further.
template <class... Args>
void SafeInvoke(const std::function<void(Args...)>& action, const std::type_identity_t<Args>&... args) {
    if (action) {
        RunGuarded([&] { action(args...); });
    }
}

} // namespace dishwave::inline framework::TaskHelpers
