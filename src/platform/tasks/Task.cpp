/*
 * Awaits a list of running tasks one by one, and reports a failure only after the last has ended.
 */
#include "platform/tasks/Task.h"

namespace dishwave::inline platform {

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstFailure;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // Keeps the earliest in the list, not in time, and goes on to the rest.
            firstFailure = firstFailure ? firstFailure : std::current_exception();
        }
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
}

} // namespace dishwave::inline platform
