// What the backend is told and what it answers. Its members have the same names, with a capital.
#pragma once

#include "platform/tasks/Clock.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dishwave::inline platform {

using TextMap = std::map<std::string, std::string>;

// Currency codes with amounts, in the backend's order.
using CurrencyAmounts = std::vector<std::pair<std::string, std::uint32_t>>;

struct LoginResult {
    std::string playFabId;
    bool newlyCreated = false;
    // The custom id of the request.
    std::string customId;
};

struct UpdateUserDataResult {
    std::int64_t dataVersion = 0;
};

struct ItemInstance {
    std::string itemId;
    std::optional<std::string> itemInstanceId;
    std::optional<int> remainingUses;
    std::optional<UtcTime> expiration;

    bool operator==(const ItemInstance&) const = default;
};

struct VirtualCurrencyRechargeTime {
    int rechargeMax = 0;
    // The next step. For a full balance, the local backend gives the time that one would take if it began now.
    UtcTime rechargeTime;
    int secondsToRecharge = 0;

    bool operator==(const VirtualCurrencyRechargeTime&) const = default;
};

struct UserInventory {
    std::vector<ItemInstance> inventory;
    std::map<std::string, int> virtualCurrency;
    std::map<std::string, VirtualCurrencyRechargeTime> virtualCurrencyRechargeTimes;

    bool operator==(const UserInventory&) const = default;
};

struct FunctionError {
    std::string error;
    std::string message;
};

struct ExecuteFunctionResult {
    // JSON text; empty when the function returned nothing.
    std::string functionResult;
    // The call arrived, but the function failed.
    std::optional<FunctionError> error;
};

struct StoreItem {
    std::string itemId;
    // JSON text; empty when there is none.
    std::string customData;
    CurrencyAmounts virtualCurrencyPrices;
};

struct CatalogItemBundle {
    // An id that is repeated stands for as many units.
    std::vector<std::string> bundledItems;
    CurrencyAmounts bundledVirtualCurrencies;
};

struct CatalogItem {
    std::string itemId;
    std::string itemClass;
    std::string displayName;
    std::string itemImageUrl;
    std::optional<CatalogItemBundle> bundle;
    // What the item costs where a store does not say otherwise.
    CurrencyAmounts virtualCurrencyPrices;
};

struct ValidatePurchaseRequest {
    std::string currencyCode;
    // In hundredths.
    std::uint32_t purchasePrice = 0;
    std::string receiptJson;
    std::string signature;
};

struct ValidatePurchaseResult {
    std::size_t fulfillments = 0;
};

} // namespace dishwave::inline platform
