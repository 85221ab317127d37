/*
 * Converts the inventory between its records and the backend's JSON, one function for each
 * direction. Both use the same member names, so a change to a name on one side must be made on the
 * other, or written inventories can no longer be read back.
 */
#include "platform/backend/InventoryJson.h"

#include "platform/device/IsoTime.h"
#include "platform/device/JsonReader.h"

#include <nlohmann/json.hpp>

namespace dishwave::inline platform {
namespace {

using Json = nlohmann::ordered_json;

ItemInstance ReadItemInstance(const JsonReader& item) {
    return {.itemId = item["ItemId"].Text(),
            .itemInstanceId = item["ItemInstanceId"].IfPresent(&JsonReader::Text),
            .remainingUses = item["RemainingUses"].IfPresent(&JsonReader::Int),
            .expiration = item["Expiration"].IfPresent(&JsonReader::Time)};
}

Json WriteItemInstance(const ItemInstance& item) {
    // The id is always written, the other members only when they are set. A missing member is read
    // back as an unset optional, which keeps "no remaining uses given" apart from 0 uses.
    Json instance{{"ItemId", item.itemId}};
    if (item.itemInstanceId) {
        instance["ItemInstanceId"] = *item.itemInstanceId;
    }
    if (item.remainingUses) {
        instance["RemainingUses"] = *item.remainingUses;
    }
    if (item.expiration) {
        instance["Expiration"] = ToIsoTime(*item.expiration);
    }
    return instance;
}

} // namespace

UserInventory ReadUserInventory(const JsonReader& data) {
    UserInventory owned{.inventory = data["Inventory"].List(&ReadItemInstance)};
    for (const auto& [code, balance] : data["VirtualCurrency"].Members()) {
        owned.virtualCurrency[code] = balance.Int();
    }
    for (const auto& [code, recharge] : data["VirtualCurrencyRechargeTimes"].Members()) {
        // The maximum and the time are read as required members; the seconds may be missing and
        // then count as 0.
        owned.virtualCurrencyRechargeTimes[code] = {
            .rechargeMax = recharge["RechargeMax"].Int(),
            .rechargeTime = recharge["RechargeTime"].Time(),
            .secondsToRecharge = recharge["SecondsToRecharge"].IfPresent(&JsonReader::Int).value_or(0)};
    }
    return owned;
}

Json WriteUserInventory(const UserInventory& inventory) {
    // Starting from an explicit array makes an empty inventory [] and not null; the recharge times
    // start as an object for the same reason.
    Json items = Json::array();
    for (const ItemInstance& item : inventory.inventory) {
        items.push_back(WriteItemInstance(item));
    }
    Json recharges = Json::object();
    for (const auto& [code, recharge] : inventory.virtualCurrencyRechargeTimes) {
        recharges[code] = {{"RechargeMax", recharge.rechargeMax},
                           {"RechargeTime", ToIsoTime(recharge.rechargeTime)},
                           {"SecondsToRecharge", recharge.secondsToRecharge}};
    }
    return {{"Inventory", std::move(items)},
            {"VirtualCurrency", inventory.virtualCurrency},
            {"VirtualCurrencyRechargeTimes", std::move(recharges)}};
}

} // namespace dishwave::inline platform
