// Where things are paid for. Every product is a consumable. A purchase stays unfinished, across restarts too, until
// the game confirms it: once it has delivered the goods, or once the receipt has been refused for good.
#pragma once

#include "platform/tasks/Task.h"

#include <cstdint>
#include <string>
#include <variant>

namespace dishwave::inline platform {

struct Product {
    [[nodiscard]] bool IsPurchasable() const { return priceInHundredths > 0; }

    std::string id;
    // Exact: 19.99 is 1999. Zero for a product that billing does not sell.
    std::uint32_t priceInHundredths = 0;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
};

struct Purchase {
    std::string productId;
    std::string transactionId;
    std::string receipt;
};

struct BillingFailure {
    static constexpr auto userCancelled = "UserCancelled";

    // By name: "UserCancelled", "PurchasingUnavailable", "NoProductsAvailable".
    std::string reason;
    int storeSpecificErrorCode = 0;
    std::string message;
};

class IBilling {
public:
    virtual ~IBilling() = default;

    // Nothing when it succeeds.
    virtual Task<std::optional<BillingFailure>> Initialize(std::vector<std::string> productIds) = 0;
    // Null unless it was initialised with that product.
    [[nodiscard]] virtual const Product* GetProduct(const std::string& productId) const = 0;

    virtual Task<std::variant<Purchase, BillingFailure>> InitiatePurchase(std::string productId) = 0;
    [[nodiscard]] virtual std::vector<Purchase> UnfinishedPurchases() const = 0;
    virtual void ConfirmPendingPurchase(const Purchase& purchase) = 0;
};

} // namespace dishwave::inline platform
