#include "platform/backend/Envelope.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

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
        return unauthorized;
    case BackendErrorCode::ServiceUnavailable:
        return unavailable;
    default:
        return badRequest;
    }
}

// A client error (4xx) is a refusal, but for three that pass: a ticket that has expired, which the client renews,
// a time-out, and too many calls at once. A server error (5xx) leaves open what was done.
bool IsRefusal(int status, BackendErrorCode code) {
    constexpr int unauthorized = 401;
    constexpr int requestTimeout = 408;
    constexpr int tooManyRequests = 429;
    return status / 100 == 4 && status != unauthorized && status != requestTimeout && status != tooManyRequests &&
           code != BackendErrorCode::NotAuthenticated;
}

BackendError ReadError(const HttpResponse& response) {
    try {
        const auto answer = JsonReader::Parse(response.body);
        const auto code = static_cast<BackendErrorCode>(answer["errorCode"].Int());
        return {code, answer["errorMessage"].TextOrEmpty(), IsRefusal(response.status, code)};
    } catch (const JsonError&) {
        // Not the backend's own words: the page of a proxy or a gateway.
        return {BackendErrorCode::ServiceUnavailable, fmt::format("The backend answered HTTP {}.", response.status)};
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
