/*
 * Fills the views of a bundle from its BundleItemViewEntity. The base class sets the price, the
 * coins and the buy button, and a click raises OnTryBuy with the product's id. Offers put their
 * items in one container, while item banners first sort them into pieces, timed items and lives
 * and hand each group to an ItemContainerView.
 */
#include "store/popup/BundleViews.h"

#include "catalogue/interfaces/KnownItems.h"
#include "framework/interfaces/MiscellaneousHelpers.h"

namespace dishwave::store {

using MiscellaneousHelpers::FormatWholeNumber;

void StoreItemView::SetViewEntity(const Sprite& icon, int amount) {
    image.SetSprite(icon);
    // The sign of the amount chooses what is shown: -1 gives the infinity picture, 3 gives the
    // number, and 0 gives neither.
    infinity.SetActive(amount < 0);
    amountText.SetActive(amount > 0);
    amountText.SetText(FormatWholeNumber(amount));
}

void ItemContainerView::SetViewEntity(const std::vector<PicturedItem>& items, bool isUnlimited, bool isOnlyPack) {
    ViewObject().SetActive(!items.empty());
    panelTime.SetActive(isUnlimited);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& [item, sprite] = items[i];
        // With two rows the items alternate, so three items go top, down, top.
        const Transform& row = isOnlyPack ? middleContainer : i % 2 == 0 ? topContainer : downContainer;
        itemPrefab.Instantiate<StoreItemView>(row)->SetViewEntity(sprite,
                                                                  isUnlimited ? StoreItemView::endless : item.amount);
        timeAmount.SetText(catalogue::AmountText(item));
    }
}

void BaseBundle::OnCreated() {
    // The id is read at the click, not here, because the listener is attached before SetViewEntity
    // has filled productID.
    Listen(buyButton.Clicked(), [this] { OnTryBuy(productID); });
}

void BaseBundle::SetViewEntity(const BundleItemViewEntity& bundleEntity) {
    productID = bundleEntity.itemId;
    buyButton.SetName("buy " + productID);
    // An empty cost means that the product cannot be bought, so the button is locked and the price
    // reads "Unavailable".
    buyButton.SetInteractable(!bundleEntity.cost.empty());
    costCoinText.SetPlainText(bundleEntity.cost.empty() ? "Unavailable" : bundleEntity.cost);
    coinRewardText.SetText(FormatWholeNumber(bundleEntity.coinReward));
    iconCoin.SetSprite(bundleEntity.coinTexture);
}

void BundleOfferView::SetViewEntity(const BundleItemViewEntity& bundleEntity) {
    BaseBundle::SetViewEntity(bundleEntity);
    for (const auto& [item, sprite] : bundleEntity.items) {
        // Icons are added and old ones are not removed, so a second call on the same view would
        // show them twice. StorePopupView fills a view once, when it makes it.
        boosterItem.Instantiate<StoreItemView>(container)->SetViewEntity(sprite, item.amount);
    }
}

void BundleItemsView::SetViewEntity(const BundleItemViewEntity& bundleEntity) {
    BaseBundle::SetViewEntity(bundleEntity);
    nameBundleText.SetPlainText(bundleEntity.displayName);
    labelPopular.SetActive(bundleEntity.isPopular);
    labelBestValue.SetActive(bundleEntity.isBestValue);

    std::vector<PicturedItem> unlimitedLives;
    std::vector<PicturedItem> lives;
    std::vector<PicturedItem> timed;
    std::vector<PicturedItem> pieces;
    for (const PicturedItem& entry : bundleEntity.items) {
        const std::string& id = entry.item.itemId;
        // The text "life" anywhere in the id is enough. Whether the item is timed then decides
        // between endless and counted lives.
        const bool isLife = id.find("life") != id.npos;
        if (catalogue::IsTimedItem(id)) {
            (isLife ? unlimitedLives : timed).push_back(entry);
            continue;
        }
        if (isLife) {
            lives.push_back(entry);
        }
        if (id.find(catalogue::KnownItems::Coin) == id.npos) {
            pieces.push_back(entry);
        }
    }
    const bool hasUnlimitedLives = !unlimitedLives.empty();
    // A group gets the single middle row when the other groups named in its last argument are
    // empty. With timed items and pieces together, both use two rows.
    containerPartBoosters->SetViewEntity(pieces, false, timed.empty() && !hasUnlimitedLives);
    containerTimeBoosters->SetViewEntity(timed, true, pieces.empty() && !hasUnlimitedLives);
    // Timed lives take this container over, and the counted ones are passed to it when there are
    // no timed ones.
    containerLife->SetViewEntity(hasUnlimitedLives ? unlimitedLives : lives, hasUnlimitedLives,
                                 pieces.empty() && timed.empty());
}

} // namespace dishwave::store
