#include "platform/backend/local/LocalTransport.h"

#include "platform/backend/Envelope.h"
#include "platform/backend/local/LocalBackend.h"
#include "platform/device/Network.h"
#include "platform/tasks/Random.h"
#include "platform/tasks/Waits.h"

#include <array>

namespace dishwave::inline platform {

Task<HttpResponse> LocalTransport::Send(BackendRequest request) {
    Sending(request);
    const BackendFault fault = NextFault(request.Operation());
    co_await NextFrame();
    if (!network.isOn) {
        co_return HttpResponse::NetworkOff();
    }
    if (fault == BackendFault::Stall) {
        co_await DelayRealtime(BackendRequest::timeout);
        co_return HttpResponse::TimedOut();
    }
    HttpResponse response = Envelope::Failure({BackendErrorCode::ServiceUnavailable, "The backend is busy."});
    if (fault != BackendFault::Fail) {
        std::optional<HttpResponse> intercepted;
        Intercepting(request, intercepted);
        response = intercepted ? std::move(*intercepted) : backend.Answer(request);
    }
    if (fault == BackendFault::LoseAnswer) {
        co_return HttpResponse::NoAnswer("The connection was lost.");
    }
    Answering(request, response);
    co_return response;
}

Task<HttpResponse> LocalTransport::Ping(std::string /*url*/, Seconds /*timeout*/) {
    co_await NextFrame();
    co_return network.isOn ? HttpResponse{.status = HttpResponse::ok} : HttpResponse::NetworkOff();
}

void LocalTransport::Inject(const std::string& operation, BackendFault fault, int times) {
    for (int count = 0; count < times; ++count) {
        dueFaults.emplace(operation, fault);
    }
}

void LocalTransport::InjectAtRandom(std::uint64_t seed, double share) {
    drawFault = [random = Random(seed), share]() mutable {
        static constexpr std::array faults = {BackendFault::Fail, BackendFault::Stall, BackendFault::LoseAnswer};
        return random.Value() < share ? random.Pick(faults) : BackendFault::None;
    };
}

void LocalTransport::ClearFaults() {
    dueFaults.clear();
    drawFault = {};
}

BackendFault LocalTransport::NextFault(const std::string& operation) {
    if (dueFaults.contains(operation)) {
        return dueFaults.extract(dueFaults.lower_bound(operation)).mapped();
    }
    return drawFault ? drawFault() : BackendFault::None;
}

} // namespace dishwave::inline platform
