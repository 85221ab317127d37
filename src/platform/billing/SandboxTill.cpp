/*
 * Plays the part of a shop: it loads a price list, asks the player, and issues signed receipts.
 * Initialize fills the two collections that the rest relies on: articles from the assets, and
 * unfinished from a folder with one file per purchase. InitiatePurchase adds to both the list and
 * the folder, and ConfirmPendingPurchase takes away from both, so the next start finds whatever
 * was not confirmed. File errors while loading or selling reach the caller as a BillingFailure,
 * not as an exception.
 */
#include "platform/billing/SandboxTill.h"

#include "platform/billing/TillSheetView.h"
#include "platform/device/Files.h"
#include "platform/device/JsonReader.h"
#include "platform/device/LossNote.h"
#include "platform/device/Secrets.h"
#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

namespace dishwave::inline platform {
namespace {

constexpr auto unavailable = "PurchasingUnavailable";
constexpr int hundredths = 100;

} // namespace

Task<std::optional<BillingFailure>> SandboxTill::Initialize(std::vector<std::string> productIds) {
    try {
        LoadArticles(productIds);
        LoadUnfinished();
    } catch (const FileError& error) {
        co_return BillingFailure{.reason = unavailable, .message = error.what()};
    }
    // This is also true of an empty map, so a missing price list ends here as well.
    if (std::ranges::none_of(articles, [](const auto& entry) { return entry.second.product.IsPurchasable(); })) {
        co_return BillingFailure{.reason = "NoProductsAvailable"};
    }
    co_return std::nullopt;
}

void SandboxTill::LoadArticles(const std::vector<std::string>& productIds) {
    ReadJsonFile(folders.assets / "backend/till.json", [&](const JsonReader& till) {
        for (const std::string& id : productIds) {
            // Every requested id gets an entry, even one that the till does not list. Such a
            // product keeps the price 0, so GetProduct finds it but IsPurchasable is false.
            Article& article = articles[id] = {.product = {.id = id}};
            if (const JsonReader listed = till["products"][id]; listed.IsPresent()) {
                const auto price = listed["cents"].Whole<std::uint32_t>();
                article.title = listed["title"].Text();
                article.product.priceInHundredths = price;
                article.product.isoCurrencyCode = till["currency"].Text();
                // A price of 1905 gives 19 and 5, and the two-digit padding makes that "19.05"
                // instead of "19.5".
                article.product.localizedPriceString =
                    fmt::format("{}{}.{:02}", till["symbol"].Text(), price / hundredths, price % hundredths);
            }
        }
    });
}

void SandboxTill::LoadUnfinished() {
    // A second Initialize would otherwise list each purchase twice.
    unfinished.clear();
    for (const std::filesystem::path& file : ListFiles(UnfinishedFolder())) {
        try {
            const JsonReader saved = JsonReader::Parse(ReadFile(file).value_or(""));
            unfinished.push_back({saved["productId"].Text(), saved["transactionId"].Text(), saved["receipt"].Text()});
        } catch (const JsonError& error) {
            // One damaged file does not stop the others from loading. If it cannot even be moved
            // away, SetAside throws, and Initialize reports billing as unavailable.
            SetAside(file, error.what());
            LossNote::Leave(folders.data, "The receipt of an unfinished purchase is damaged.");
        }
    }
}

// The pointer stays good for as long as the till lives: entries are never erased, and a map does
// not move them when it grows.
const Product* SandboxTill::GetProduct(const std::string& productId) const {
    const auto found = articles.find(productId);
    return found != articles.end() ? &found->second.product : nullptr;
}

Task<std::variant<Purchase, BillingFailure>> SandboxTill::InitiatePurchase(std::string productId) {
    if (const auto paid = std::ranges::find(unfinished, productId, &Purchase::productId); paid != unfinished.end()) {
        co_return *paid;
    }
    // This is a copy, so it does not depend on the map while the sheet is open. An id that
    // Initialize was not given makes at() throw std::out_of_range.
    const Article article = articles.at(productId);
    const auto sheet = stage.LoadTemplate("Billing/TillSheet").Instantiate<TillSheetView>(stage.Canvas());
    if (!co_await sheet->Ask(article.title, article.product.localizedPriceString)) {
        co_return BillingFailure{.reason = BillingFailure::userCancelled, .storeSpecificErrorCode = 1};
    }
    // The file is written before the purchase joins the list. If signing or saving fails, the
    // caller gets a failure and nothing counts as sold; if the game ends right after the write,
    // LoadUnfinished picks the receipt up.
    try {
        const Purchase purchase = Sell(productId);
        WriteFileAtomically(FileOf(purchase), ToJsonText({{"productId", purchase.productId},
                                                          {"transactionId", purchase.transactionId},
                                                          {"receipt", purchase.receipt}}));
        co_return unfinished.emplace_back(purchase);
    } catch (const FileError& error) {
        co_return BillingFailure{.reason = unavailable, .storeSpecificErrorCode = 2, .message = error.what()};
    }
}

// A receipt is three layers of JSON, each inner one a text in the next.
Purchase SandboxTill::Sell(const std::string& productId) const {
    // The same id goes into the signed data, the outer layer and the purchase itself, so the three
    // can be matched.
    const std::string orderId = "SANDBOX." + SecureToken();
    const auto time = std::chrono::floor<std::chrono::milliseconds>(clock.UtcNow().time_since_epoch());
    const std::string data = ToJsonText({{"orderId", orderId},
                                         {"packageName", "dishwave"},
                                         {"productId", productId},
                                         {"purchaseTime", time.count()},
                                         {"purchaseState", 0},
                                         {"purchaseToken", SecureToken()}});
    // The signature covers the exact characters of data, which is why data goes in as a text. As a
    // nested object it could be written out differently, and the signature would no longer fit.
    const std::string payload = ToJsonText({{"json", data}, {"signature", key.Sign(data)}});
    return {productId, orderId, ToJsonText({{"Store", "Sandbox"}, {"TransactionID", orderId}, {"Payload", payload}})};
}

// Confirming twice does no harm, as a file that is already gone is no error. When the file cannot
// be removed, the purchase still leaves the list for this run and comes back with the next
// LoadUnfinished.
void SandboxTill::ConfirmPendingPurchase(const Purchase& purchase) {
    try {
        RemoveFile(FileOf(purchase));
    } catch (const FileError& error) {
        Log::Warning("A finished purchase will be handed over once more. {}", error.what());
    }
    // The id is captured by value, so the comparison would hold even if purchase were an element
    // of this list, which erase_if shifts as it goes.
    std::erase_if(unfinished, [id = purchase.transactionId](const Purchase& open) { return open.transactionId == id; });
}

// The id may have been read from a file, so it does not go into a path as it stands.
std::filesystem::path SandboxTill::FileOf(const Purchase& purchase) const {
    return UnfinishedFolder() / (Fingerprint(purchase.transactionId) + ".json");
}

} // namespace dishwave::inline platform
