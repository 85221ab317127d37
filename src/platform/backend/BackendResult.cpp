#include "platform/backend/BackendResult.h"

#include <fmt/core.h>

namespace dishwave::inline platform {

std::string ToString(BackendErrorCode code) {
    switch (code) {
    case BackendErrorCode::ConnectionError:
        return "ConnectionError";
    case BackendErrorCode::MalformedAnswer:
        return "MalformedAnswer";
    case BackendErrorCode::InvalidParams:
        return "InvalidParams";
    case BackendErrorCode::InvalidReceipt:
        return "InvalidReceipt";
    case BackendErrorCode::ReceiptAlreadyUsed:
        return "ReceiptAlreadyUsed";
    case BackendErrorCode::NotAuthenticated:
        return "NotAuthenticated";
    case BackendErrorCode::ServiceUnavailable:
        return "ServiceUnavailable";
    case BackendErrorCode::Unknown:
        break;
    }
    return "Unknown";
}

std::string BackendError::Report() const {
    return fmt::format("{} ({}): {}", ToString(code), static_cast<int>(code), message);
}

} // namespace dishwave::inline platform
