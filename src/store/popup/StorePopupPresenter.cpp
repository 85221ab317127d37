/*
 * Joins the backend's store list, its catalogue and the prices from billing into the entity that
 * the popup draws, and passes the player's taps on to the store provider. The shelves are built
 * before the popup appears if the provider is ready, and in any case after its initialization has
 * been awaited. The coin count is read at the start and again at each inventory update.
 */
#include "store/popup/StorePopupPresenter.h"

#include "framework/interfaces/TaskHelpers.h"
#include "store/popup/PicturedItems.h"

namespace dishwave::store {
namespace {

// Reads item.bundle without a test, so the item must have one; FindBundle sees to that. Items win
// over currencies: a banner with two items and 500 coins is an ItemBanner. A banner with neither,
// or an unknown class, has no kind and is left out of the store.
std::optional<BundleKind> KindOf(const CatalogItem& item) {
    if (item.itemClass == "offer") {
        return BundleKind::Offer;
    }
    if (item.itemClass == "banner" && !item.bundle->bundledItems.empty()) {
        return BundleKind::ItemBanner;
    }
    if (item.itemClass == "banner" && !item.bundle->bundledVirtualCurrencies.empty()) {
        return BundleKind::CoinBanner;
    }
    return std::nullopt;
}

} // namespace

void StorePopupPresenter::PrepareView() {
    // Before that the prices are not known, and a view made now would keep its "Unavailable",
    // since StorePopupView does not fill a view twice. FillShelves makes the shelves later in that
    // case.
    if (storeProvider.Initialization().IsDone()) {
        popupView->SetViewEntity(Shelves());
    }
}

void StorePopupPresenter::AfterSpawn() {
    Listen(popupView->OnClose, [this] { Close(); });
    Listen(popupView->OnBuyBundle, [this](const std::string& itemId) {
        audioManager->PlaySound(audio::AudioNames::GeneralTap);
        storeProvider.BuyProduct(itemId);
    });
    Listen(popupView->OnMoreOffersClicked, [this] {
        audioManager->PlaySound(audio::AudioNames::GeneralTap);
        analytics->SendEvent(player::AnalyticEventNames::StoreMorePressed);
    });
    Listen(inventory.InventoryUpdated, [this] { TaskHelpers::Run(UpdateInventory(WhileOpen())); });
    // The listener above tells of changes, so the count at opening needs a call of its own.
    TaskHelpers::Run(UpdateInventory(WhileOpen()));
    TaskHelpers::Run(FillShelves(WhileOpen()));
}

Task<> StorePopupPresenter::OnClose() {
    audioManager->PlaySound(audio::AudioNames::GeneralTap);
    // A level that waits for the store goes on only once the board can be seen again.
    if (popupView) {
        co_await popupView->PlayClosing();
    }
    // Runs with or without a view, and after the closing animation when there is one.
    co_await PopupPresenter::OnClose();
}

Task<> StorePopupPresenter::UpdateInventory(EndsWith /*whileOpen*/) {
    const int coins = co_await inventory.GetCount(catalogue::KnownItems::Coin);
    popupView->SetCount(coins);
}

Task<> StorePopupPresenter::FillShelves(EndsWith /*whileOpen*/) {
    popupView->SetLoadingPanel(true);
    co_await storeProvider.Initialization();
    // This must come before SetViewEntity. Ending the loading switches the button for more offers
    // on, and SetViewEntity then hides it again if there is no item banner to reveal.
    popupView->SetLoadingPanel(false);
    // The view keeps the shelves that it made out of sight, and only orders them again.
    popupView->SetViewEntity(Shelves());
}

StoreViewEntity StorePopupPresenter::Shelves() const {
    StoreViewEntity entity;
    for (const StoreItem& storeItem : storeResources.StoreItems()) {
        // A store item without a usable bundle is skipped, and the others keep the backend's
        // order, which later breaks ties in sorting.
        if (auto bundle = GetBundle(storeItem)) {
            entity.bundles.push_back(std::move(*bundle));
        }
    }
    return entity;
}

std::optional<BundleItemViewEntity> StorePopupPresenter::GetBundle(const StoreItem& storeItem) const {
    const CatalogItem* item = storeResources.FindBundle(storeItem.itemId);
    // The null test comes first because a store item may name an id that has no bundle in the
    // catalogue.
    const std::optional<BundleKind> kind = item != nullptr ? KindOf(*item) : std::nullopt;
    if (!kind) {
        return std::nullopt;
    }
    const auto customData = StoreItemCustomData::FromJson(storeItem.customData);
    const std::vector<catalogue::SeveralItem> currencies = CurrenciesOf(*item->bundle);
    // The coin reward is the amount of the bundle's first currency: with 500 of one and 20 of
    // another it is 500, and without any it is 0. The cost comes from billing by the catalogue id,
    // and an empty one locks the buy button.
    return BundleItemViewEntity{
        .kind = *kind,
        .itemId = item->itemId,
        .customData = customData,
        .cost = storeProvider.GetProductPriceString(item->itemId),
        .coinReward = currencies.empty() ? 0 : currencies.front().amount,
        .coinTexture = storeResources.GetBundleTexture(item->itemImageUrl),
        .items = WithPictures(ItemsOf(*item->bundle), itemsCollection),
        .displayName = item->displayName,
        .isPopular = customData.tag == "most_popular",
        .isBestValue = customData.tag == "best_value",
    };
}

} // namespace dishwave::store
