// The local backend's store: what is for sale, and the receipts that pay for it.

#include "platform/backend/BackendResult.h"
#include "platform/backend/local/BackendDatabase.h"
#include "platform/backend/local/Holdings.h"
#include "platform/backend/local/LocalBackend.h"
#include "platform/device/Files.h"
#include "platform/device/JsonReader.h"
#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

namespace dishwave::inline platform {
namespace {

nlohmann::ordered_json ToJson(const CurrencyAmounts& amounts) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& [code, amount] : amounts) {
        object[code] = amount;
    }
    return object;
}

void Expect(const JsonReader& name, const std::string& known) {
    if (name.Text() != known) {
        name.Refuse("names nothing that this title has");
    }
}

} // namespace

LocalBackend::Json LocalBackend::GetStoreItems(const Call& call) {
    Expect(call.body["CatalogVersion"], title.catalogVersion);
    Expect(call.body["StoreId"], title.storeId);
    Json store = Json::array();
    for (const StoreItem& item : title.store) {
        store.push_back({{"ItemId", item.itemId},
                         {"CustomData", item.customData.empty() ? Json() : Json::parse(item.customData)},
                         {"VirtualCurrencyPrices", ToJson(item.virtualCurrencyPrices)}});
    }
    return {{"Store", store}};
}

LocalBackend::Json LocalBackend::GetCatalogItems(const Call& call) {
    Expect(call.body["CatalogVersion"], title.catalogVersion);
    Json catalog = Json::array();
    for (const CatalogItem& item : title.catalog) {
        Json& entry = catalog.emplace_back(Json{{"ItemId", item.itemId},
                                                {"ItemClass", item.itemClass},
                                                {"DisplayName", item.displayName},
                                                {"ItemImageUrl", item.itemImageUrl},
                                                {"VirtualCurrencyPrices", ToJson(item.virtualCurrencyPrices)}});
        if (item.bundle) {
            entry["Bundle"] = {{"BundledItems", item.bundle->bundledItems},
                               {"BundledVirtualCurrencies", ToJson(item.bundle->bundledVirtualCurrencies)}};
        }
    }
    return {{"Catalog", catalog}};
}

LocalBackend::Json LocalBackend::ValidateGooglePlayPurchase(const Call& call) {
    const std::string receiptJson = call.body["ReceiptJson"].Text();
    bool isSigned = false;
    try {
        isSigned = tillKey.IsSignatureOf(receiptJson, call.body["Signature"].Text());
    } catch (const FileError& error) {
        // Without its key the backend cannot judge a receipt, which does not make the receipt false.
        Log::Error("{}", error.what());
        throw BackendError{BackendErrorCode::ServiceUnavailable, error.what()};
    }
    if (!isSigned) {
        throw BackendError{BackendErrorCode::InvalidReceipt, "The receipt does not match its signature."};
    }
    const JsonReader receipt = JsonReader::Parse(receiptJson);
    const auto product = std::ranges::find(title.catalog, receipt["productId"].Text(), &CatalogItem::itemId);
    if (product == title.catalog.end() || !product->bundle) {
        throw BackendError{BackendErrorCode::InvalidReceipt, "The receipt is for no bundle of the catalogue."};
    }
    if (database->Execute("INSERT OR IGNORE INTO used_receipts VALUES (?, ?)", receipt["orderId"].NonEmptyText(),
                          call.account) == 0) {
        throw BackendError{BackendErrorCode::ReceiptAlreadyUsed, "The receipt has been used before."};
    }

    Holdings holdings(*database, title, call.account, clock.UtcNow());
    for (const auto& [code, amount] : product->bundle->bundledVirtualCurrencies) {
        holdings.Add(code, amount);
    }
    for (const std::string& item : product->bundle->bundledItems) {
        holdings.Add(item, 1);
    }
    return {{"Fulfillments", Json::array({{{"ItemId", product->itemId}}})}};
}

} // namespace dishwave::inline platform
