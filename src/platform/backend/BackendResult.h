// What a backend call comes back with: what was asked for, or the reason why not.
#pragma once

#include "platform/tasks/Clock.h"

#include <stdexcept>
#include <string>
#include <variant>

namespace dishwave::inline platform {

// A hosted backend may send codes beyond these.
enum class BackendErrorCode {
    Unknown = 1,
    // No answer at all. The call may or may not have been carried out.
    ConnectionError = 2,
    // An answer that makes no sense. The call may or may not have been carried out.
    MalformedAnswer = 3,
    InvalidParams = 1000,
    InvalidReceipt = 1021,
    ReceiptAlreadyUsed = 1022,
    InvalidRequest = 1071,
    NotAuthenticated = 1074,
    ServiceUnavailable = 1123,
    DownstreamServiceUnavailable = 1127,
    ConcurrentEditError = 1133,
    InvalidContentType = 1144,
    APIClientRequestRateLimitExceeded = 1199,
    DataUpdateRateExceeded = 1287,
    EntityTokenExpired = 1336,
    APIConcurrentRequestLimitExceeded = 1342,
};

std::string ToString(BackendErrorCode code);

// The longest that the game waits between two tries of a call. A longer pause that the backend asks for is cut to
// this: waited out whole, it could hold the player's changes back until the game is closed.
inline constexpr Seconds longestRetryPause = 5min;

struct BackendError {
    // "NotAuthenticated (1074): The ticket is not valid."
    [[nodiscard]] std::string Report() const;

    BackendErrorCode code = BackendErrorCode::Unknown;
    std::string message;
    // The backend has answered, in its own words, that the request itself can never succeed: it did nothing, and would
    // turn the same request down again. Without that answer nobody knows what the call did: it may have been carried
    // out, and may succeed when it is made again.
    bool isRefusal = false;
    // How long the backend asks the caller to wait before the next try, at most `longestRetryPause`; zero when it
    // names no time.
    Seconds retryAfter{};
};

template <class T>
class [[nodiscard]] BackendResult {
public:
    BackendResult(T value) : outcome(std::move(value)) {}
    BackendResult(BackendError error) : outcome(std::move(error)) {}

    explicit operator bool() const { return std::holds_alternative<T>(outcome); }

    // Reading the value of a failed call throws its message.
    const T& operator*() const {
        if (!*this) {
            throw std::runtime_error(Error().message);
        }
        return std::get<T>(outcome);
    }
    const T* operator->() const { return &**this; }

    [[nodiscard]] const BackendError& Error() const { return std::get<BackendError>(outcome); }

private:
    std::variant<T, BackendError> outcome;
};

} // namespace dishwave::inline platform
