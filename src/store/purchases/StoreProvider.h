// Takes a purchase from the till to the backend, and confirms it only once the backend has granted the bundle.
// Whenever the game ends in between, the backend cannot be reached, or its catalogue no longer has the bundle, the
// till hands the purchase over again at the next start, and a tap on its bundle tries again. A receipt that the
// backend refuses is given up, once and for good.
#pragma once

#include "player/interfaces/IInventory.h"
#include "services/interfaces/INetworkLoadingIndicator.h"
#include "store/interfaces/IStoreProvider.h"
#include "store/purchases/PurchaseReports.h"

namespace dishwave::store {

class StoreProvider final : public IStoreProvider, public FlowOwner {
public:
    StoreProvider(IBilling& billing, BackendClient& backend, const StoreResourcesProvider& storeResources,
                  PurchaseReports& reports, navigation::INavigation& navigation, player::IInventory& inventory,
                  player::IInventoryDebug& inventoryLoader, services::INetworkLoadingIndicator& loadingIndicator);

    // Ends when the goods are fetched and billing has answered, for better or worse.
    Task<> Initialization() const { return initialization; }

    [[nodiscard]] bool IsInitialized() const override { return isInitialized; }
    void BuyProduct(const std::string& productId) override;
    void RestorePurchases() override;
    [[nodiscard]] const Product* GetProduct(const std::string& productId) const override;
    [[nodiscard]] std::uint32_t GetProductPrice(const std::string& productId) const override;
    [[nodiscard]] std::string GetProductPriceString(const std::string& productId) const override;
    Task<bool> BuyItemForCoins(std::string itemId, int count, int coinsPrice, bool showBuyCoinsIfNotEnough,
                               bool retryBuyingAfterPopup) override;

private:
    Task<> Initialize();
    Task<> ProcessUnfinishedPurchases();
    Task<> Buy(std::string productId);
    Task<> ProcessPurchase(Purchase purchase);
    Task<> Validate(Purchase purchase, Product product, GooglePurchase receipt);
    [[nodiscard]] std::vector<catalogue::SeveralItem> GrantOf(const std::string& productId) const;
    void OnPurchaseSuccess(const Product& product, const GooglePurchase& receipt);
    void OnPurchaseFailed(const Product& product, const BillingFailure& failure);
    void OnValidationFailed(const std::string& report);
    void GiveUp(const Purchase& purchase);

    IBilling& billing;
    BackendClient& backend;
    const StoreResourcesProvider& storeResources;
    PurchaseReports& reports;
    navigation::INavigation& navigation;
    player::IInventory& inventory;
    player::IInventoryDebug& inventoryLoader;
    services::INetworkLoadingIndicator& loadingIndicator;

    bool isInitialized = false;
    bool isPurchasing = false;
    // The purchases of a last run are replayed under the loader, so what they show must outlast its move to a scene.
    bool isReplaying = false;
    // A tap that came while a purchase was under way, and is taken once it is over. Further taps meanwhile are not.
    bool isTapWaiting = false;
    Task<> initialization;
};

} // namespace dishwave::store
