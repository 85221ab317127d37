#include "platform/backend/Envelope.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace dishwave::inline platform::Envelope {
namespace {

struct Status {
    int code;
    const char* name;
};

Status StatusOf(BackendErrorCode code) {
    constexpr Status badRequest{400, "BadRequest"};
    constexpr Status unauthorized{401, "Unauthorized"};
    constexpr Status unavailable{503, "ServiceUnavailable"};
    switch (code) {
    case BackendErrorCode::NotAuthenticated:
    case BackendErrorCode::EntityTokenExpired:
        return unauthorized;
    case BackendErrorCode::ServiceUnavailable:
        return unavailable;
    default:
        return badRequest;
    }
}

// Only a client error (4xx) whose code says that the request itself can never succeed is a refusal. The service
// calls its other codes, and 408, 409, 429 and every server error (5xx), safe to try again after a pause that grows;
// an expired ticket asks for a new login. What is not the backend's own answer says nothing at all.
bool IsRefusal(int status, BackendErrorCode code) {
    using enum BackendErrorCode;
    static constexpr std::array neverSucceed = {InvalidParams, InvalidRequest, InvalidContentType, InvalidReceipt,
                                                ReceiptAlreadyUsed};
    return status / 100 == 4 && std::ranges::find(neverSucceed, code) != neverSucceed.end();
}

Seconds WithinReason(Seconds asked) {
    return std::min<Seconds>(asked, longestRetryPause);
}

// Any number of seconds that is not negative. A pause that makes no sense is no reason to doubt the rest of the answer.
Seconds RetryAfter(const JsonReader& seconds) {
    const std::string number = seconds.Source();
    double value = -1;
    const char* const end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    return error == std::errc() && stop == end && value >= 0 ? WithinReason(Seconds(value)) : Seconds();
}

// The header's whole seconds, however many digits they take. A date in their place is not taken: the service names
// seconds, and a date would be measured against the device's clock, which the player can set anywhere.
Seconds RetryAfter(std::string_view header) {
    if (header.empty() || header.find_first_not_of("0123456789") != std::string_view::npos) {
        return {};
    }
    std::int64_t seconds = 0;
    const auto [stop, error] = std::from_chars(header.data(), header.data() + header.size(), seconds);
    return error == std::errc() ? WithinReason(Seconds(static_cast<double>(seconds))) : longestRetryPause;
}

BackendError ReadError(const HttpResponse& response) {
    // The service may name its pause in a header, in the body, or both; the longest holds.
    const Seconds headerPause = RetryAfter(response.retryAfter);
    try {
        const auto answer = JsonReader::Parse(response.body);
        const auto code = static_cast<BackendErrorCode>(answer["errorCode"].Int());
        return {code, answer["errorMessage"].TextOrEmpty(), IsRefusal(response.status, code),
                std::max({headerPause, RetryAfter(answer["retryAfter"]), RetryAfter(answer["retryAfterSeconds"])})};
    } catch (const JsonError&) {
        // Not the backend's own words: the page of a proxy or a gateway, which may still ask for a pause.
        return {BackendErrorCode::ServiceUnavailable, fmt::format("The backend answered HTTP {}.", response.status),
                false, headerPause};
    }
}

} // namespace

HttpResponse Success(const nlohmann::ordered_json& data) {
    return {HttpResponse::ok, ToJsonText({{"code", HttpResponse::ok}, {"status", "OK"}, {"data", data}})};
}

HttpResponse Failure(const BackendError& error) {
    const Status status = StatusOf(error.code);
    return {status.code, ToJsonText({{"code", status.code},
                                     {"status", status.name},
                                     {"error", ToString(error.code)},
                                     {"errorCode", static_cast<int>(error.code)},
                                     {"errorMessage", error.message}})};
}

BackendResult<JsonReader> Open(const HttpResponse& response) {
    if (!response.IsAnswered()) {
        return BackendError{BackendErrorCode::ConnectionError, response.failure};
    }
    if (!response.IsSuccess()) {
        return ReadError(response);
    }
    const auto answer = JsonReader::Parse(response.body);
    if (answer["code"].Int() != HttpResponse::ok) {
        return ReadError(response);
    }
    return answer["data"].Required();
}

} // namespace dishwave::inline platform::Envelope
