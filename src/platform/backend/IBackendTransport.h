// The road to a backend: over the web to a hosted one, or straight to the local one. Both carry the same JSON.
#pragma once

#include "platform/device/Http.h"

namespace dishwave::inline platform {

struct BackendRequest {
    static constexpr Seconds timeout = 10s;
    static constexpr auto ticketHeader = "X-Authorization";
    static constexpr auto entityTokenHeader = "X-EntityToken";

    // "GetTime"
    [[nodiscard]] std::string Operation() const { return path.substr(path.rfind('/') + 1); }

    std::string titleId;
    // "/Client/GetTime"
    std::string path;
    HttpHeaders headers;
    std::string body;
};

class IBackendTransport {
public:
    virtual ~IBackendTransport() = default;

    // Ends in a later frame, and within the time-out.
    virtual Task<HttpResponse> Send(BackendRequest request) = 0;

    // The connectivity probe: a request for a public page. The local backend needs no internet, so with it the probe
    // sends nothing, and succeeds unless the network is switched off.
    virtual Task<HttpResponse> Ping(std::string url, Seconds timeout) = 0;
};

} // namespace dishwave::inline platform
