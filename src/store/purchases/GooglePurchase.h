// A receipt, unwrapped: three layers of JSON, each inner one a text in the next.
#pragma once

#include <cstdint>
#include <string>

namespace dishwave::store {

struct JsonData {
    std::string orderId;
    std::string packageName;
    std::string productId;
    std::string purchaseToken;
    std::int64_t purchaseTime = 0;
    int purchaseState = 0;
};

struct PayloadData {
    static PayloadData FromJson(const std::string& text);

    // Goes to the backend byte for byte, or the signature would not fit.
    std::string json;
    std::string signature;
    JsonData jsonData;
};

struct GooglePurchase {
    // Throws a JsonError for a malformed receipt.
    static GooglePurchase FromJson(const std::string& text);

    std::string store;
    std::string transactionID;
    PayloadData payloadData;
};

} // namespace dishwave::store
