/*
 * Sends one analytics event and one attribution event for each step of a purchase. StoreProvider
 * calls Initiated before it asks billing, then Failed if billing fails, or Completed once the
 * backend has validated the receipt. A purchase replayed at the start reaches Completed without
 * passing through Initiated, and one that fails validation reaches neither end. Two prices travel
 * side by side: InfoOf carries billing's, in the product's own currency, and GetRealMoneyPrice
 * looks up the backend's anew at each call.
 */
#include "store/purchases/PurchaseReports.h"

#include "framework/interfaces/TimestampHelper.h"
#include "player/interfaces/AnalyticsSender.h"

#include <algorithm>

namespace dishwave::store {
namespace {

using namespace player;
using catalogue::SeveralItem;

constexpr auto storeType = StoreResourcesProvider::defaultStore;
constexpr auto realMoney = "RM";
constexpr int hundredths = 100;

ProductInfo InfoOf(const Product& product) {
    // The cast comes before the division, so the cents survive: 499 gives 4.99, not 4.
    return {product.id, product.isoCurrencyCode, static_cast<double>(product.priceInHundredths) / hundredths};
}

// Currencies, then single items, then repeated ones: the order that reports have always had.
std::vector<SeveralItem> GetBundleItems(const CatalogItemBundle& bundle) {
    // Each filter keeps the bundle's own order within its group. An item with an amount below 1
    // passes neither and is left out.
    std::vector<SeveralItem> contents = CurrenciesOf(bundle);
    const std::vector<SeveralItem> items = ItemsOf(bundle);
    std::ranges::copy_if(items, std::back_inserter(contents), [](const auto& item) { return item.amount == 1; });
    std::ranges::copy_if(items, std::back_inserter(contents), [](const auto& item) { return item.amount > 1; });
    return contents;
}

} // namespace

void PurchaseReports::Initiated(const Product& product) {
    Attribute(product, AppsFlyerPurchaseStatus::Initiated);
    AnalyticsSender::SendPurchaseInitiatedAnalyticsEvent(analytics, InfoOf(product), GetRealMoneyPrice(product),
                                                         storeType, navigation.GetPreviousWindow());
}

void PurchaseReports::Completed(const Product& product, const GooglePurchase& receipt) {
    const float price = GetRealMoneyPrice(product);
    // May be null for a product that the catalogue does not know. The event still goes out then,
    // with an empty class and no contents.
    const CatalogItem* item = storeResources.FindBundle(product.id);
    AnalyticsSender::SendPurchaseSuccessAnalyticsEvent(
        analytics, InfoOf(product), price, navigation.GetPreviousWindow(), item != nullptr ? item->itemClass : "",
        item != nullptr ? GetBundleItems(*item->bundle) : std::vector<SeveralItem>(), receipt.transactionID,
        receipt.payloadData.signature);

    // Taken once, so that both properties get the same moment on a first payment.
    const std::string now = TimestampHelper::ToAmplitudeTimestamp(unbiasedTime.Now());
    analytics.SetOnce(AnalyticUserProperties::FirstPaymentDatetime, now);
    analytics.SetUserProperty(AnalyticUserProperties::LastPaymentDatetime, now);
    // Adds dollars, not the currency that was paid. A product without a known price adds 0 here,
    // yet still counts as a payment below.
    analytics.AddUserProperty(AnalyticUserProperties::TotalPaymentsUsd, double{price});
    analytics.AddUserProperty(AnalyticUserProperties::PaymentsCount, 1);
    Attribute(product, AppsFlyerPurchaseStatus::Completed);
}

void PurchaseReports::Failed(const Product& product, const BillingFailure& failure) {
    AnalyticsSender::SendPurchaseFailedAnalyticsEvent(analytics, InfoOf(product), failure.reason,
                                                      GetRealMoneyPrice(product), storeType,
                                                      navigation.GetPreviousWindow());
    // Only attribution tells a cancellation from a failure by status; the analytics event above
    // carries the reason itself.
    const bool isCancelled = failure.reason == BillingFailure::userCancelled;
    Attribute(product, isCancelled ? AppsFlyerPurchaseStatus::Cancelled : AppsFlyerPurchaseStatus::Failed);
}

float PurchaseReports::GetRealMoneyPrice(const Product& product) const {
    const std::vector<StoreItem>& items = storeResources.StoreItems();
    // Points into storeResources rather than at a copy, and is not kept beyond this call.
    const CurrencyAmounts* prices = nullptr;
    if (const auto item = std::ranges::find(items, product.id, &StoreItem::itemId); item != items.end()) {
        prices = &item->virtualCurrencyPrices;
    } else if (const CatalogItem* bundle = storeResources.FindBundle(product.id)) {
        // A bundle may leave the store while its purchase is unfinished. Its price in the catalogue is all that is
        // left to say what it cost.
        prices = &bundle->virtualCurrencyPrices;
    }
    // Must come before front(), which an empty list does not allow. An item that the store lists
    // without prices ends here too, and the catalogue is not asked.
    if (prices == nullptr || prices->empty()) {
        return 0;
    }
    // The real money entry wins wherever it stands; without one, the first entry is taken. With
    // 499 under "RM" the result is 4.99.
    const auto real = std::ranges::find(*prices, realMoney, &CurrencyAmounts::value_type::first);
    return static_cast<float>((real != prices->end() ? *real : prices->front()).second) / hundredths;
}

void PurchaseReports::Attribute(const Product& product, AppsFlyerPurchaseStatus status) {
    appsFlyerAnalytics.PurchaseStatusEvent(InfoOf(product), status, storeType);
}

} // namespace dishwave::store
