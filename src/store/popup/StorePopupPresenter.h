// Lists the backend's bundles and starts a purchase. If they have not come yet, it shows them as soon as they do.
#pragma once

#include "catalogue/interfaces/Items.h"
#include "navigation/interfaces/PopupPresenter.h"
#include "store/popup/StorePopupView.h"
#include "store/purchases/StoreProvider.h"

namespace dishwave::store {

class StorePopupPresenter final : public navigation::PopupPresenter<StorePopupView> {
public:
    StorePopupPresenter(player::IInventory& inventory, const StoreResourcesProvider& storeResources,
                        const catalogue::ItemsCollection& itemsCollection, StoreProvider& storeProvider)
        : inventory(inventory), storeResources(storeResources), itemsCollection(itemsCollection),
          storeProvider(storeProvider) {}

private:
    [[nodiscard]] std::string PopupViewPrefabKey() const override { return "Store/BriskStorePopup"; }
    // The shelves take long to make, so those already known are made while the store is still out of sight.
    [[nodiscard]] bool PreparesView() const override { return true; }
    void PrepareView() override;
    void AfterSpawn() override;
    Task<> OnClose() override;

    Task<> UpdateInventory(EndsWith whileOpen);
    Task<> FillShelves(EndsWith whileOpen);
    [[nodiscard]] StoreViewEntity Shelves() const;
    [[nodiscard]] std::optional<BundleItemViewEntity> GetBundle(const StoreItem& storeItem) const;

    player::IInventory& inventory;
    const StoreResourcesProvider& storeResources;
    const catalogue::ItemsCollection& itemsCollection;
    StoreProvider& storeProvider;
};

} // namespace dishwave::store
