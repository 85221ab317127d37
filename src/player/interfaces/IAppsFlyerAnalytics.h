// Reports the few steps from install to purchase by which advertising is judged. Testers report nothing.
#pragma once

#include "player/interfaces/AnalyticNames.h"
#include "player/interfaces/ProductInfo.h"

#include <vector>

namespace dishwave::player {

enum class AppsFlyerPurchaseStatus { Initiated, Completed, Cancelled, Failed };

using AttributionParams = std::vector<std::pair<std::string, std::string>>;

class IAppsFlyerAnalytics {
public:
    virtual ~IAppsFlyerAnalytics() = default;

    virtual void SetUserInitStatus(bool isInitialized) = 0;
    virtual void SetUserTestStatus(bool isTest) = 0;
    virtual void SetUserId(const std::string& userId) = 0;

    virtual void SendEvent(const std::string& eventName, const AttributionParams& parameters = {}) = 0;
    // Wraps the pair in a list of one and calls the virtual overload, so an implementation
    // overrides only that one. Its override hides this shorthand by name, so call it through the
    // interface or add a using-declaration.
    void SendEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue) {
        SendEvent(name, {{parameterName, parameterValue}});
    }

    // One method serves all four statuses, so an implementation has to branch on purchaseStatus.
    virtual void PurchaseStatusEvent(const ProductInfo& product, AppsFlyerPurchaseStatus purchaseStatus,
                                     const std::string& type) = 0;
};

} // namespace dishwave::player
