// Passes events on to the attribution service, unless the player is known to be a tester.
#pragma once

#include "platform/telemetry/AttributionClient.h"
#include "player/interfaces/IAppsFlyerAnalytics.h"

namespace dishwave::player {

class DebugMode;

// Both flags below must be true to block an event, so the order in which the two status setters
// are called makes no difference to the final state. The debug link blocks events on its own.
class AppsFlyerAnalytics final : public IAppsFlyerAnalytics {
public:
    AppsFlyerAnalytics(DebugMode& debugMode, AttributionClient& client) : debugMode(debugMode), client(client) {}

    void SetUserInitStatus(bool isInitialized) override { isUserInitialized = isInitialized; }
    void SetUserTestStatus(bool isTest) override { isTestUser = isTest; }
    void SetUserId(const std::string& userId) override { client.SetCustomerUserId(userId); }

    void SendEvent(const std::string& eventName, const AttributionParams& parameters) override;
    void PurchaseStatusEvent(const ProductInfo& product, AppsFlyerPurchaseStatus purchaseStatus,
                             const std::string& type) override;

private:
    [[nodiscard]] bool CanSendEvents() const;

    // Asked anew at each event rather than copied at construction, so a later change of the debug
    // flag takes effect at the next event.
    DebugMode& debugMode;
    AttributionClient& client;
    bool isUserInitialized = false;
    bool isTestUser = false;
};

} // namespace dishwave::player
