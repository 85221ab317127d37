// Sells a refill of lives for coins. A player who cannot pay is sent to the store, and finds this popup still open
// afterwards.
#pragma once

#include "catalogue/interfaces/GameSettings.h"
#include "lobby/LobbyPopupPresenter.h"
#include "lobby/lives/MoreLivesPopupView.h"

namespace dishwave::lobby {

class MoreLivesPopupPresenter final : public LobbyPopupPresenter<MoreLivesPopupView, MoreLivesViewEntity> {
public:
    MoreLivesPopupPresenter(player::IInventory& inventory, const player::IUnbiasedTime& unbiasedTime,
                            const catalogue::GameSettings& gameSettings)
        : inventory(inventory), unbiasedTime(unbiasedTime), gameSettings(gameSettings) {}

private:
    [[nodiscard]] std::string PopupViewPrefabKey() const override { return "Popups/MoreLivesPopup/MoreLivesPopup"; }
    [[nodiscard]] MoreLivesViewEntity GetViewEntity() override { return viewEntity; }
    Task<> BeforeSpawn() override;
    void AfterSpawn() override;

    Task<> Refresh(EndsWith whileOpen);
    Task<> Buy();

    player::IInventory& inventory;
    const player::IUnbiasedTime& unbiasedTime;
    const catalogue::GameSettings& gameSettings;

    MoreLivesViewEntity viewEntity;
    bool isBuying = false;
};

} // namespace dishwave::lobby
