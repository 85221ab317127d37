/*
 * Puts backend errors into words for messages and logs: Report joins the name that ToString finds
 * for a code with its number and the error's message.
 */
#include "platform/backend/BackendResult.h"

#include <fmt/core.h>

#include <map>

namespace dishwave::inline platform {

std::string ToString(BackendErrorCode code) {
    using enum BackendErrorCode;
    // Built once, at the first call. A code that is added to the enum needs an entry here too, or
    // it is named "Unknown".
    static const std::map<BackendErrorCode, std::string> names = {
        {ConnectionError, "ConnectionError"},
        {MalformedAnswer, "MalformedAnswer"},
        {InvalidParams, "InvalidParams"},
        {InvalidReceipt, "InvalidReceipt"},
        {ReceiptAlreadyUsed, "ReceiptAlreadyUsed"},
        {InvalidRequest, "InvalidRequest"},
        {NotAuthenticated, "NotAuthenticated"},
        {ServiceUnavailable, "ServiceUnavailable"},
        {DownstreamServiceUnavailable, "DownstreamServiceUnavailable"},
        {ConcurrentEditError, "ConcurrentEditError"},
        {InvalidContentType, "InvalidContentType"},
        {APIClientRequestRateLimitExceeded, "APIClientRequestRateLimitExceeded"},
        {DataUpdateRateExceeded, "DataUpdateRateExceeded"},
        {EntityTokenExpired, "EntityTokenExpired"},
        {APIConcurrentRequestLimitExceeded, "APIConcurrentRequestLimitExceeded"},
    };
    const auto name = names.find(code);
    return name != names.end() ? name->second : "Unknown";
}

std::string BackendError::Report() const {
    // The number tells unlisted codes apart: 1234 with the message "Busy" gives "Unknown (1234):
    // Busy".
    return fmt::format("{} ({}): {}", ToString(code), static_cast<int>(code), message);
}

} // namespace dishwave::inline platform
