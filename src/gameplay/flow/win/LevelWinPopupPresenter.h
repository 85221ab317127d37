// Finishes a won level the moment it is shown: the player moves on and has their life back. The rewards that it shows
// are paid later, by the curtain that its buttons call.
#pragma once

#include "gameplay/flow/LevelReports.h"
#include "gameplay/flow/win/LevelWinPopupView.h"
#include "gameplay/rules/scales/SpeedScaleModel.h"
#include "gameplay/rules/state/LevelConfigModel.h"
#include "navigation/interfaces/PopupPresenter.h"
#include "platform/device/IHaptics.h"
#include "player/interfaces/IInventory.h"

namespace dishwave::gameplay {

class LevelWinPopupPresenter final : public navigation::PopupPresenter<LevelWinPopupView, LevelWinViewEntity> {
public:
    LevelWinPopupPresenter(player::IUserProfile& userProfile, player::IInventory& inventory,
                           const catalogue::ItemsCollection& items, const catalogue::WorldCollection& worlds,
                           GameStateModel& gameState, LevelConfigModel& levelConfig, SpeedScaleModel& speedScale,
                           LevelReports& reports, IHaptics& haptics)
        : userProfile(userProfile), inventory(inventory), items(items), worlds(worlds), gameState(gameState),
          levelConfig(levelConfig), speedScale(speedScale), reports(reports), haptics(haptics) {}

private:
    [[nodiscard]] std::string PopupViewPrefabKey() const override;
    [[nodiscard]] LevelWinViewEntity GetViewEntity() override;
    void AfterSpawn() override;

    void ShowStars();
    Task<> PlayLater(std::string sound, Seconds delay);
    void FinishLevel();
    void CloseLevel();

    player::IUserProfile& userProfile;
    player::IInventory& inventory;
    const catalogue::ItemsCollection& items;
    const catalogue::WorldCollection& worlds;
    GameStateModel& gameState;
    LevelConfigModel& levelConfig;
    SpeedScaleModel& speedScale;
    LevelReports& reports;
    IHaptics& haptics;
};

} // namespace dishwave::gameplay
