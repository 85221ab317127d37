// Tells analytics and attribution how each purchase begins and ends.
#pragma once

#include "navigation/interfaces/INavigation.h"
#include "platform/billing/IBilling.h"
#include "player/interfaces/IAnalytics.h"
#include "player/interfaces/IAppsFlyerAnalytics.h"
#include "player/interfaces/IUnbiasedTime.h"
#include "store/goods/StoreResourcesProvider.h"
#include "store/purchases/GooglePurchase.h"

namespace dishwave::store {

class PurchaseReports {
public:
    PurchaseReports(const StoreResourcesProvider& storeResources, const navigation::INavigation& navigation,
                    player::IAnalytics& analytics, player::IAppsFlyerAnalytics& appsFlyerAnalytics,
                    const player::IUnbiasedTime& unbiasedTime)
        : storeResources(storeResources), navigation(navigation), analytics(analytics),
          appsFlyerAnalytics(appsFlyerAnalytics), unbiasedTime(unbiasedTime) {}

    void Initiated(const Product& product);
    void Completed(const Product& product, const GooglePurchase& receipt);
    void Failed(const Product& product, const BillingFailure& failure);

private:
    // In US dollars, by the backend's store, or its catalogue for a bundle that the store no longer lists.
    [[nodiscard]] float GetRealMoneyPrice(const Product& product) const;
    void Attribute(const Product& product, player::AppsFlyerPurchaseStatus status);

    const StoreResourcesProvider& storeResources;
    const navigation::INavigation& navigation;
    player::IAnalytics& analytics;
    player::IAppsFlyerAnalytics& appsFlyerAnalytics;
    const player::IUnbiasedTime& unbiasedTime;
};

} // namespace dishwave::store
