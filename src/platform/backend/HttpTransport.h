// Carries calls over the web to a hosted backend.
#pragma once

#include "platform/backend/IBackendTransport.h"

namespace dishwave::inline platform {

class HttpTransport final : public IBackendTransport {
public:
    // The address may have "{titleId}" in it.
    HttpTransport(Http& http, std::string baseUrl);

    Task<HttpResponse> Send(BackendRequest request) override;
    Task<HttpResponse> Ping(std::string url, Seconds timeout) override { return http.Get(std::move(url), timeout); }

private:
    Http& http;
    std::string baseUrl;
};

} // namespace dishwave::inline platform
