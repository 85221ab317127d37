// The only way into a level. It offers the level that the player has reached, or the one just lost once more, and on
// the very first launch starts it unseen. Playing needs a life, counts as an attempt and spends the chosen boosters.
#pragma once

#include "gameplay/flow/LevelReports.h"
#include "gameplay/flow/boosters/PreLevelBoosterChoice.h"
#include "gameplay/flow/start/LevelStartPopupView.h"
#include "gameplay/rules/state/LevelConfigModel.h"
#include "navigation/interfaces/PopupPresenter.h"

namespace dishwave::gameplay {

class LevelStartPopupPresenter final : public navigation::PopupPresenter<LevelStartPopupView, LevelStartViewEntity> {
public:
    LevelStartPopupPresenter(std::shared_ptr<PreLevelBoosterChoice> boosterChoice, player::IUserProfile& userProfile,
                             player::IInventory& inventory, player::IUnbiasedTime& unbiasedTime,
                             const catalogue::WorldCollection& worlds, const catalogue::ItemsCollection& items,
                             GoalsAndLimitsModel& goalsAndLimits, LevelConfigModel& levelConfig, LevelReports& reports);

private:
    [[nodiscard]] std::string PopupViewPrefabKey() const override;
    [[nodiscard]] LevelStartViewEntity GetViewEntity() override;
    Task<> BeforeSpawn() override;
    void AfterSpawn() override;
    Task<> OnClose() override;

    Task<> RunLevel1ForFirstGameLaunch();
    Task<> Play();
    Task<> StartLevel(bool isFirstLaunch);
    // Says whether the row of boosters on offer could be built.
    Task<bool> OfferBoosters();
    Task<PreLevelBoosters> ChosenBoosters();
    void SetMissionStarted();
    [[nodiscard]] bool IsRestarting() const;

    std::shared_ptr<PreLevelBoosterChoice> boosterChoice;
    player::IUserProfile& userProfile;
    player::IInventory& inventory;
    player::IUnbiasedTime& unbiasedTime;
    const catalogue::ItemsCollection& items;
    GoalsAndLimitsModel& goalsAndLimits;
    LevelConfigModel& levelConfig;
    LevelReports& reports;

    const CurrentLevel offered;
    // Building the row of boosters on offer.
    std::optional<Task<bool>> boosterOffer;
    // From a tap on play until it is turned down; both buttons rest meanwhile.
    bool isStarting = false;
    bool isCloseClicked = false;
};

} // namespace dishwave::gameplay
