/*
 * Posts each request as JSON to the base address, with the title id filled in and the request's
 * path appended.
 */
#include "platform/backend/HttpTransport.h"

#include "platform/device/Settings.h"

namespace dishwave::inline platform {

HttpTransport::HttpTransport(Http& http, std::string baseUrl) : http(http), baseUrl(std::move(baseUrl)) {
    // Paths begin with a slash, so one at the end of the address would be doubled.
    if (this->baseUrl.ends_with('/')) {
        this->baseUrl.pop_back();
    }
}

Task<HttpResponse> HttpTransport::Send(BackendRequest request) {
    request.headers["Content-Type"] = "application/json";
    return http.Post(Settings::WithTitleId(baseUrl, request.titleId) + request.path, request.headers, request.body,
                     BackendRequest::timeout);
}

} // namespace dishwave::inline platform
