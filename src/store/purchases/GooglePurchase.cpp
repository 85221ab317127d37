/*
 * Unpacks a purchase receipt that is JSON within JSON: the receipt's "Payload" is text to be
 * parsed, and so is the "json" inside it. Errors are not caught here, so a JsonError reaches the
 * caller.
 */
#include "store/purchases/GooglePurchase.h"

#include "platform/device/JsonReader.h"

namespace dishwave::store {

PayloadData PayloadData::FromJson(const std::string& text) {
    const JsonReader payload = JsonReader::Parse(text);
    const JsonReader data = JsonReader::Parse(payload["json"].Text());
    // The inner text is kept as it came beside its parsed fields, because Google Play's signature
    // covers that exact text and not a rewritten form.
    return {.json = payload["json"].Text(),
            .signature = payload["signature"].Text(),
            .jsonData = {.orderId = data["orderId"].TextOrEmpty(),
                         .packageName = data["packageName"].TextOrEmpty(),
                         .productId = data["productId"].TextOrEmpty(),
                         .purchaseToken = data["purchaseToken"].TextOrEmpty(),
                         .purchaseTime = data["purchaseTime"].IfPresent(&JsonReader::Whole<std::int64_t>).value_or(0),
                         .purchaseState = data["purchaseState"].IfPresent(&JsonReader::Int).value_or(0)}};
}

GooglePurchase GooglePurchase::FromJson(const std::string& text) {
    const JsonReader receipt = JsonReader::Parse(text);
    return {.store = receipt["Store"].TextOrEmpty(),
            .transactionID = receipt["TransactionID"].TextOrEmpty(),
            .payloadData = PayloadData::FromJson(receipt["Payload"].Text())};
}

} // namespace dishwave::store
