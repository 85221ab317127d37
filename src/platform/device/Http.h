// Requests to the web. Each ends in a later frame with a response, also when it fails or runs out of time.
// The host delivers Qt's events between frames; without that, every request times out.
#pragma once

#include "platform/tasks/Clock.h"
#include "platform/tasks/Task.h"

#include <map>
#include <string>

namespace dishwave::inline platform {

struct Network;

using HttpHeaders = std::map<std::string, std::string>;

struct HttpResponse {
    static constexpr int ok = 200;

    static HttpResponse NoAnswer(std::string why) { return {.failure = std::move(why)}; }
    static HttpResponse NetworkOff() { return NoAnswer("The network is off."); }
    static HttpResponse TimedOut() { return NoAnswer("The request timed out."); }

    [[nodiscard]] bool IsAnswered() const { return status != 0; }
    [[nodiscard]] bool IsSuccess() const { return status / 100 == ok / 100; }

    // 0 when there was no answer, in which case `failure` says why.
    int status = 0;
    std::string body;
    std::string failure;
    // The server's Retry-After header as it came, empty without one.
    std::string retryAfter;
};

class Http : public FlowOwner {
public:
    Http(const Clock& clock, const Network& network);
    ~Http();

    Task<HttpResponse> Get(std::string url, Seconds timeout);
    Task<HttpResponse> Post(std::string url, HttpHeaders headers, std::string body, Seconds timeout);

    [[nodiscard]] bool IsBusy() const { return inFlight > 0; }

    // For a host on the virtual clock, to call before each frame. While a request is in flight it delivers Qt's
    // events for up to the frame's length, so that time-outs take real time. Otherwise it returns at once.
    void KeepPace(Seconds frame) const;

private:
    struct Connection;

    Task<HttpResponse> Send(std::string url, HttpHeaders headers, std::optional<std::string> body, Seconds timeout);

    const Clock& clock;
    const Network& network;
    std::unique_ptr<Connection> connection;
    int inFlight = 0;
};

} // namespace dishwave::inline platform
