// The boosters on offer in the start popup, and which of them the player takes along. A tap chooses one, puts it
// back, or leads to buying some; one that is free is chosen for as long as it is.
#pragma once

#include "audio/interfaces/IAudioManager.h"
#include "gameplay/board/IGameplayLoader.h"
#include "gameplay/flow/boosters/BoosterButtonViews.h"
#include "navigation/interfaces/INavigation.h"
#include "player/interfaces/IInventory.h"
#include "player/interfaces/IUserProfile.h"

namespace dishwave::gameplay {

class LevelStartPopupView;

// The anti-blockers that have something to do in the level, by their priority, and then the two that always have.
std::vector<const catalogue::Booster*> BoostersOfferedFor(const catalogue::Level& level,
                                                          const catalogue::BoostersCollection& boosters);

class PreLevelBoosterChoice final : public FlowOwner {
public:
    PreLevelBoosterChoice(IGameplayLoader& loader, const catalogue::BoostersCollection& boosters,
                          player::IInventory& inventory, player::IUserProfile& userProfile,
                          player::IUnbiasedTime& unbiasedTime, navigation::INavigation& navigation,
                          audio::IAudioManager& audioManager)
        : loader(loader), boosters(boosters), inventory(inventory), userProfile(userProfile),
          unbiasedTime(unbiasedTime), navigation(navigation), audioManager(audioManager) {}

    // Before the popup is made, so that the icons of its buttons are read off the frame thread by the time it shows.
    void ReadAheadIcons(const catalogue::Level& level);
    Task<> SpawnBoosters(const catalogue::Level* level, ViewRef<LevelStartPopupView> popup);

    // Waits until the offer is made.
    Task<PreLevelBoosters> GetChosen();
    // Takes one of each from the inventory, except of those that are free.
    void Spend(const PreLevelBoosters& chosen);

private:
    Task<> SpawnBoosterButton(PreLevelBoosterPtr entity, ViewRef<LevelStartPopupView> popup);
    void BoosterClicked(const PreLevelBoosterPtr& entity);
    Task<> ShowPreLevelBoosterBuyPopup(std::string boosterId);
    Task<> FindAndUpdateBoosterView(PreLevelBoosterPtr entity);
    Task<> ChooseWhileUnlimited(PreLevelBoosterPtr entity);

    [[nodiscard]] bool IsUnlimited(const PreLevelBoosterConfigDataEntity& entity) const;
    [[nodiscard]] bool IsFree(const PreLevelBoosterConfigDataEntity& entity) const;

    IGameplayLoader& loader;
    const catalogue::BoostersCollection& boosters;
    player::IInventory& inventory;
    player::IUserProfile& userProfile;
    player::IUnbiasedTime& unbiasedTime;
    navigation::INavigation& navigation;
    audio::IAudioManager& audioManager;

    PreLevelBoosters currentPreLevelBoosters;
    bool isOffered = false;
    std::vector<ViewRef<BoosterPreLevelButtonViewBase>> spawnedBoosters;
};

} // namespace dishwave::gameplay
