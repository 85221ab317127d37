// Carries calls to the local backend and brings the answers a frame later. Tests make it misbehave like a real line.
#pragma once

#include "platform/backend/IBackendTransport.h"

#include <cstdint>

namespace dishwave::inline platform {

class LocalBackend;
struct Network;

enum class BackendFault {
    None,
    // Refused with ServiceUnavailable; nothing is changed.
    Fail,
    // Never arrives; a ConnectionError after the time-out.
    Stall,
    // Carried out, but the caller gets a ConnectionError.
    LoseAnswer,
};

class LocalTransport final : public IBackendTransport, public FlowOwner {
public:
    LocalTransport(LocalBackend& backend, const Network& network) : backend(backend), network(network) {}

    Task<HttpResponse> Send(BackendRequest request) override;
    Task<HttpResponse> Ping(std::string url, Seconds timeout) override;

    // Spoils the next calls of an operation ("GetTime"), after those that are already due to be spoilt.
    void Inject(const std::string& operation, BackendFault fault, int times = 1);
    // Spoils that share of all other calls, each in one of the three ways.
    void InjectAtRandom(std::uint64_t seed, double share = 0.2);
    void ClearFaults();

    // Raised for every call as it is made.
    Event<const BackendRequest&> Sending;
    // Raised for every call that reaches the backend, before it does. A listener that gives an answer keeps the call
    // from the backend.
    Event<const BackendRequest&, std::optional<HttpResponse>&> Intercepting;
    // Raised for every answer on its way back, which a listener may change.
    Event<const BackendRequest&, HttpResponse&> Answering;

private:
    BackendFault NextFault(const std::string& operation);

    LocalBackend& backend;
    const Network& network;
    std::multimap<std::string, BackendFault> dueFaults;
    std::function<BackendFault()> drawFault;
};

} // namespace dishwave::inline platform
