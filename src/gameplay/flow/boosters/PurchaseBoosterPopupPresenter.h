// Sells a booster for coins, and closes on a sale. A player who cannot pay is sent to the store, and finds this popup
// still open afterwards.
#pragma once

#include "gameplay/board/IGameplayLoader.h"
#include "gameplay/flow/boosters/PurchaseBoosterPopupView.h"
#include "navigation/interfaces/PopupPresenter.h"
#include "player/interfaces/IInventory.h"

namespace dishwave::gameplay {

class PurchaseBoosterPopupPresenter final : public navigation::PopupPresenter<PurchaseBoosterPopupView> {
public:
    PurchaseBoosterPopupPresenter(IGameplayLoader& loader, player::IInventory& inventory,
                                  const catalogue::BoostersCollection& boosters)
        : loader(loader), inventory(inventory), boosters(boosters) {}

private:
    [[nodiscard]] std::string PopupViewPrefabKey() const override {
        return "Popups/PurchaseBoosterPopup/PurchaseBoosterPopup";
    }
    void AfterSpawn() override;
    Task<> OnClose() override;

    Task<> LoadBooster(std::string boosterId);
    [[nodiscard]] const catalogue::Booster& FindPreLevelBooster(const std::string& boosterId) const;
    Task<> TryBuyBooster(std::string boosterId, catalogue::AmountForPrice lot);

    IGameplayLoader& loader;
    player::IInventory& inventory;
    const catalogue::BoostersCollection& boosters;

    bool isPaying = false;
};

} // namespace dishwave::gameplay
