// Finds out whether the device is online by asking for the home page of a public website.
#pragma once

#include "platform/backend/IBackendTransport.h"
#include "platform/device/Settings.h"
#include "services/interfaces/IInternetConnectionChecker.h"

namespace dishwave::services {

class InternetConnectionChecker final : public IInternetConnectionChecker, public FlowOwner {
public:
    static constexpr Seconds RequestTimeIntervals = 3s;
    static constexpr Seconds MaxRespondTime = 5s;

    InternetConnectionChecker(IBackendTransport& transport, const Settings& settings)
        : transport(transport), pingURL(settings.pingUrl) {}

    Task<bool> CheckInternetConnection() override;
    // Checks again and again, until Dispose.
    Task<> StartInternetCheckingLoop();
    void Dispose() { EndFlows(); }

    // What the latest check found.
    [[nodiscard]] bool HasConnection() const { return hasConnection; }

    // After every check, whether or not anything changed.
    Event<bool> OnConnectionStatusChanged;

private:
    IBackendTransport& transport;
    std::string pingURL;
    bool hasConnection = false;
};

} // namespace dishwave::services
