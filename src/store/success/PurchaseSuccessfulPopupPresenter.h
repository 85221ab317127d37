// Shows what a bundle held. It closes only once the inventory is reloaded, so that the counters behind it are right.
#pragma once

#include "catalogue/interfaces/Items.h"
#include "navigation/interfaces/PopupPresenter.h"
#include "player/interfaces/IInventory.h"
#include "store/goods/StoreResourcesProvider.h"
#include "store/success/PurchaseSuccessfulPopupView.h"

namespace dishwave::store {

class PurchaseSuccessfulPopupPresenter final : public navigation::PopupPresenter<PurchaseSuccessfulPopupView> {
public:
    PurchaseSuccessfulPopupPresenter(player::IInventoryDebug& inventory, const StoreResourcesProvider& storeResources,
                                     const catalogue::ItemsCollection& itemsCollection)
        : inventory(inventory), storeResources(storeResources), itemsCollection(itemsCollection) {}

private:
    [[nodiscard]] std::string PopupViewPrefabKey() const override { return "Store/PurchaseSuccessfulPopup"; }
    void AfterSpawn() override;
    Task<> ClosePopup(EndsWith whileOpen);

    player::IInventoryDebug& inventory;
    const StoreResourcesProvider& storeResources;
    const catalogue::ItemsCollection& itemsCollection;
};

} // namespace dishwave::store
