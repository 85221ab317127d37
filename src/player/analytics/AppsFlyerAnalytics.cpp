/*
 * Sends attribution events through a single gate. PurchaseStatusEvent turns a product and a
 * purchase status into an event name and a parameter list, then goes through SendEvent like other
 * callers, so CanSendEvents decides for both. A blocked event is dropped: it is neither kept for
 * later nor logged.
 */
#include "player/analytics/AppsFlyerAnalytics.h"

#include "platform/log/Log.h"
#include "player/account/DebugMode.h"

namespace dishwave::player {

namespace {

const char* EventNameOf(AppsFlyerPurchaseStatus status) {
    switch (status) {
    case AppsFlyerPurchaseStatus::Initiated:
        return AFInAppEventNames::INITIATED_CHECKOUT;
    case AppsFlyerPurchaseStatus::Completed:
        return AFInAppEventNames::PURCHASE;
    case AppsFlyerPurchaseStatus::Cancelled:
        return AFCustomEventNames::PURCHASE_CANCELLED;
    case AppsFlyerPurchaseStatus::Failed:
        // Leaves the switch, so that Failed and a value outside the enum share the return below.
        break;
    }
    return AFCustomEventNames::PURCHASE_FAILED;
}

} // namespace

void AppsFlyerAnalytics::SendEvent(const std::string& eventName, const AttributionParams& parameters) {
    if (!CanSendEvents()) {
        return;
    }
    client.SendEvent(eventName, parameters);
    std::string description;
    for (const auto& [name, value] : parameters) {
        description += fmt::format(" {}={}", name, value);
    }
    Log::Info("AppsFlyerEventSent: {}{}", eventName, description);
}

void AppsFlyerAnalytics::PurchaseStatusEvent(const ProductInfo& product, AppsFlyerPurchaseStatus purchaseStatus,
                                             const std::string& type) {
    namespace Param = AFInAppEventParameters;
    const std::string price = fmt::format("{}", product.localizedPrice);
    AttributionParams parameters = {{Param::PRICE, price},
                                    {Param::CURRENCY, product.isoCurrencyCode},
                                    {Param::QUANTITY, "1"},
                                    {Param::CONTENT_TYPE, type},
                                    {Param::CONTENT_ID, product.id}};
    if (purchaseStatus == AppsFlyerPurchaseStatus::Completed) {
        // Only a completed purchase carries revenue, so that started, cancelled and failed ones do
        // not count as income.
        parameters.emplace(parameters.begin(), Param::REVENUE, price);
    }
    SendEvent(EventNameOf(purchaseStatus), parameters);
}

bool AppsFlyerAnalytics::CanSendEvents() const {
    // The test flag counts only once the user is initialised; until then events go out, unless the
    // debug link blocks them.
    return !debugMode.SometimeWasStartedFromDebugDeeplink() && !(isUserInitialized && isTestUser);
}

} // namespace dishwave::player
