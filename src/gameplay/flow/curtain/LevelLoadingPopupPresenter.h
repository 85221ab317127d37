// The curtain over every crossing between the lobby and a level. On the way in it waits for the level to be set up.
// On the way out it pays the level's rewards, syncs the inventory and opens the lobby. It counts as open once it is
// shut, so that whoever opened it changes the scene unseen, and it closes by itself.
#pragma once

#include "gameplay/flow/curtain/LevelLoadingPopupView.h"
#include "gameplay/rules/state/GameStateModel.h"
#include "navigation/interfaces/PopupPresenter.h"
#include "player/interfaces/IInventory.h"
#include "player/interfaces/IUserProfile.h"

namespace dishwave::gameplay {

class LevelLoadingPopupPresenter final : public navigation::PopupPresenter<LevelLoadingPopupView> {
public:
    LevelLoadingPopupPresenter(player::IInventory& inventory, player::IUserProfile& userProfile,
                               GameStateModel& gameState)
        : inventory(inventory), userProfile(userProfile), gameState(gameState) {}

private:
    [[nodiscard]] std::string PopupViewPrefabKey() const override {
        return "Popups/LoadingPopups/LevelLoadingPopupNormal";
    }
    Task<> AfterInit() override;

    Task<> EnterLevel();
    Task<> ReturnToLobby();
    Task<> Lift();

    player::IInventory& inventory;
    player::IUserProfile& userProfile;
    GameStateModel& gameState;
};

} // namespace dishwave::gameplay
