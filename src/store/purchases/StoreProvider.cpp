#include "store/purchases/StoreProvider.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/device/JsonReader.h"
#include "platform/log/Log.h"
#include "platform/tasks/Waits.h"

#include <algorithm>

namespace dishwave::store {

using namespace navigation;
using TaskHelpers::Run;

namespace {

// The backend has answered, itself, that it will never take the receipt: it is not genuine, or what it says cannot be
// read. Its code alone proves nothing, since a login that renews the tickets on the way passes on its own. Any other
// failure may pass on a later try, and a purchase that has been paid for is not given up on a guess.
bool IsRefusal(const BackendError& error) {
    return error.isRefusal &&
           (error.code == BackendErrorCode::InvalidReceipt || error.code == BackendErrorCode::InvalidParams);
}

} // namespace

StoreProvider::StoreProvider(IBilling& billing, BackendClient& backend, const StoreResourcesProvider& storeResources,
                             PurchaseReports& reports, INavigation& navigation, player::IInventory& inventory,
                             player::IInventoryDebug& inventoryLoader,
                             services::INetworkLoadingIndicator& loadingIndicator)
    : billing(billing), backend(backend), storeResources(storeResources), reports(reports), navigation(navigation),
      inventory(inventory), inventoryLoader(inventoryLoader), loadingIndicator(loadingIndicator),
      initialization(Initialize()) {}

Task<> StoreProvider::Initialize() {
    co_await WaitUntil([this] { return storeResources.IsAllItemsFetched(); });
    std::vector<std::string> productIds;
    std::ranges::transform(storeResources.StoreItems(), std::back_inserter(productIds), &StoreItem::itemId);
    // An offer may end while its purchase is unfinished. The backend grants what its catalogue says, so billing must
    // know every bundle there to hand such a purchase over whole, with the price that was paid.
    for (const CatalogItem& item : storeResources.CatalogItems()) {
        if (item.bundle && std::ranges::find(productIds, item.itemId) == productIds.end()) {
            productIds.push_back(item.itemId);
        }
    }
    if (const auto failure = co_await billing.Initialize(productIds)) {
        Log::Warning("IAP init error : {}{}{}", failure->reason, failure->message.empty() ? "" : ". ",
                     failure->message);
        co_return;
    }
    isInitialized = true;
    Log::Info("IAP Initialization success!");
    Run(ProcessUnfinishedPurchases());
}

Task<> StoreProvider::ProcessUnfinishedPurchases() {
    isPurchasing = isReplaying = true;
    const Finally done([this] { isPurchasing = isReplaying = false; });
    // The first load of the inventory must not overtake a grant and pass for the reload that follows it.
    co_await WaitUntil([this] { return inventory.IsInitialized(); });
    for (const Purchase& purchase : billing.UnfinishedPurchases()) {
        co_await ProcessPurchase(purchase);
    }
}

void StoreProvider::BuyProduct(const std::string& productId) {
    if (isTapWaiting) {
        Log::Info("Buy product: {} ignored, since another tap waits for the purchase under way.", productId);
        return;
    }
    Run(Buy(productId));
}

Task<> StoreProvider::Buy(std::string productId) {
    const CompletionSource<> spinner =
        loadingIndicator.RequestLoadingShowing(services::MiniLoaderReasons::InventoryLoading, PopupLayer::Normal);
    if (isPurchasing) {
        Log::Info("Buy product: {} waits for the purchase under way.", productId);
        isTapWaiting = true;
        const Finally taken([this] { isTapWaiting = false; });
        co_await WaitUntil([this] { return !isPurchasing; });
    }
    const Product* found = GetProduct(productId);
    if (!isInitialized) {
        Log::Warning("Buy product FAILED ! IAP not initialized");
        co_return;
    }
    if (found == nullptr || !found->IsPurchasable()) {
        Log::Warning(
            "Buy product: {} FAILED! Not purchasing product, either is not found or not available for purchase",
            productId);
        co_return;
    }
    const Product product = *found;
    isPurchasing = true;
    const Finally done([this] { isPurchasing = false; });

    const std::vector<Purchase> unfinished = billing.UnfinishedPurchases();
    if (const auto paid = std::ranges::find(unfinished, productId, &Purchase::productId); paid != unfinished.end()) {
        // Paid for already, but the backend could not be reached: this tries it again rather than sell it twice.
        co_await ProcessPurchase(*paid);
        co_return;
    }
    reports.Initiated(product);
    Log::Info("Purchasing product: {} ...", product.id);
    const auto outcome = co_await billing.InitiatePurchase(product.id);
    if (const auto* purchase = std::get_if<Purchase>(&outcome)) {
        co_await ProcessPurchase(*purchase);
    } else {
        OnPurchaseFailed(product, std::get<BillingFailure>(outcome));
    }
}

Task<> StoreProvider::ProcessPurchase(Purchase purchase) {
    const Product* product = GetProduct(purchase.productId);
    if (product == nullptr) {
        // It may have been paid for, so it waits for a catalogue that knows what it grants.
        Log::Warning("Attempted to process purchase with unknown product {}. It is kept, unfinished, until the "
                     "backend's catalogue has it.",
                     purchase.productId);
    } else if (purchase.receipt.empty()) {
        Log::Warning("Attempted to process purchase with no receipt: ignoring");
        billing.ConfirmPendingPurchase(purchase);
    } else {
        Log::Info("Processing transaction: {}", purchase.transactionId);
        std::optional<GooglePurchase> receipt;
        try {
            receipt = GooglePurchase::FromJson(purchase.receipt);
        } catch (const JsonError& error) {
            OnValidationFailed(fmt::format("in the receipt, {}.", error.what()));
            GiveUp(purchase);
        }
        if (receipt) {
            co_await Validate(purchase, *product, *receipt);
        }
    }
}

Task<> StoreProvider::Validate(Purchase purchase, Product product, GooglePurchase receipt) {
    const auto result = co_await backend.ValidateGooglePlayPurchase({.currencyCode = product.isoCurrencyCode,
                                                                     .purchasePrice = product.priceInHundredths,
                                                                     .receiptJson = receipt.payloadData.json,
                                                                     .signature = receipt.payloadData.signature});
    if (result) {
        OnPurchaseSuccess(product, receipt);
        Run(inventoryLoader.CountGranted(GrantOf(product.id)));
    } else if (result.Error().code == BackendErrorCode::ReceiptAlreadyUsed) {
        // Whether the copy holds those goods, nobody knows.
        Log::Info("The purchase of {} was granted before, and is only confirmed.", product.id);
        Run(inventoryLoader.ForceLoadInventory());
    } else {
        OnValidationFailed(result.Error().Report());
        if (IsRefusal(result.Error())) {
            GiveUp(purchase);
        }
        co_return;
    }
    billing.ConfirmPendingPurchase(purchase);
}

// The backend grants what its catalogue holds.
std::vector<catalogue::SeveralItem> StoreProvider::GrantOf(const std::string& productId) const {
    const CatalogItem* item = storeResources.FindBundle(productId);
    return item != nullptr ? GoodsOf(*item->bundle) : std::vector<catalogue::SeveralItem>();
}

void StoreProvider::OnPurchaseSuccess(const Product& product, const GooglePurchase& receipt) {
    reports.Completed(product, receipt);
    Run(navigation.Navigate(
        NavigationRoutes::PurchaseSuccessfulPopup,
        {.parameters = {{NavigationParams::ItemId, product.id}}, .dontDestroyOnSceneLoad = isReplaying}));
    Log::Info("Validation successful!");
    Log::Info("Purchase of product {} status : Completed!", product.id);
}

void StoreProvider::OnPurchaseFailed(const Product& product, const BillingFailure& failure) {
    reports.Failed(product, failure);
    Run(navigation.Navigate(NavigationRoutes::ErrorPopup, {.popupLayer = PopupLayer::Top}));
    Log::Warning("Purchase failed for product: {} ! Failure reason: {}. Store specific error code: {}", product.id,
                 failure.reason, failure.storeSpecificErrorCode);
    if (!failure.message.empty()) {
        Log::Warning("Purchase failure description message {}", failure.message);
    }
}

void StoreProvider::OnValidationFailed(const std::string& report) {
    Run(navigation.Navigate(NavigationRoutes::ErrorPopup, {.dontDestroyOnSceneLoad = isReplaying}));
    Log::Info("Validation failed: {}", report);
}

// Kept, it would come back at every start, and its bundle could never be bought again.
void StoreProvider::GiveUp(const Purchase& purchase) {
    Log::Warning("The purchase {} is given up, since its receipt will never be taken.", purchase.transactionId);
    billing.ConfirmPendingPurchase(purchase);
}

// Everything on sale is used up, so there is nothing to restore but what the till hands over by itself.
void StoreProvider::RestorePurchases() {
    if (isInitialized) {
        Log::Error("RestorePurchases FAIL. Not supported on this platform. Current = Linux");
    }
}

const Product* StoreProvider::GetProduct(const std::string& productId) const {
    return isInitialized ? billing.GetProduct(productId) : nullptr;
}

std::uint32_t StoreProvider::GetProductPrice(const std::string& productId) const {
    const Product* product = GetProduct(productId);
    return product != nullptr ? product->priceInHundredths : 0;
}

std::string StoreProvider::GetProductPriceString(const std::string& productId) const {
    const Product* product = GetProduct(productId);
    return product != nullptr ? product->localizedPriceString : "";
}

Task<bool> StoreProvider::BuyItemForCoins(std::string itemId, int count, int coinsPrice, bool showBuyCoinsIfNotEnough,
                                          bool retryBuyingAfterPopup) {
    if (co_await inventory.MakeInventoryTransaction({{itemId, count}, {catalogue::KnownItems::Coin, -coinsPrice}})) {
        co_return true;
    }
    if (!showBuyCoinsIfNotEnough) {
        co_return false;
    }
    co_await navigation.NavigateAndWaitForClose(NavigationRoutes::BuyCoinsPopup);
    co_return retryBuyingAfterPopup&& co_await BuyItemForCoins(itemId, count, coinsPrice, false, false);
}

} // namespace dishwave::store
