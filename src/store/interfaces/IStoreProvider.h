// Sells the store's bundles for money. The backend checks each receipt and grants the goods; the game never does.
#pragma once

#include "platform/billing/IBilling.h"

namespace dishwave::store {

class IStoreProvider {
public:
    virtual ~IStoreProvider() = default;

    // Billing knows the store's products. Without the backend that may never happen.
    [[nodiscard]] virtual bool IsInitialized() const = 0;

    // The outcome is shown in a popup. While another purchase runs, the spinner shows until that one is over.
    virtual void BuyProduct(const std::string& productId) = 0;
    virtual void RestorePurchases() = 0;

    // Null, zero and empty for a product that billing does not know.
    [[nodiscard]] virtual const Product* GetProduct(const std::string& productId) const = 0;
    [[nodiscard]] virtual std::uint32_t GetProductPrice(const std::string& productId) const = 0;
    [[nodiscard]] virtual std::string GetProductPriceString(const std::string& productId) const = 0;

    virtual Task<bool> BuyItemForCoins(std::string itemId, int count, int coinsPrice, bool showBuyCoinsIfNotEnough,
                                       bool retryBuyingAfterPopup) = 0;
};

} // namespace dishwave::store
