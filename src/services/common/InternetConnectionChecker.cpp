/*
 * Pings once per check, keeps the result and passes it to listeners.
 */
#include "services/common/InternetConnectionChecker.h"

#include "platform/log/Log.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/Waits.h"

namespace dishwave::services {

Task<bool> InternetConnectionChecker::CheckInternetConnection() {
    const HttpResponse response = co_await transport.Ping(pingURL, MaxRespondTime);
    if (!response.IsAnswered()) {
        Log::Warning("Internet connection request failed: {}", response.failure);
    }
    // Set before the event, so that a listener calling HasConnection sees the new result. An
    // answer that reports failure also counts as offline.
    hasConnection = response.IsSuccess();
    RunGuarded([this] { OnConnectionStatusChanged(hasConnection); });
    co_return hasConnection;
}

Task<> InternetConnectionChecker::StartInternetCheckingLoop() {
    while (true) {
        co_await CheckInternetConnection();
        // Counted from the end of a check, so checks never overlap within the loop.
        co_await DelayRealtime(RequestTimeIntervals);
    }
}

} // namespace dishwave::services
