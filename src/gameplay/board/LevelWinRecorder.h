// Writes down a win the moment it happens, all in one piece, so that closing the game can neither lose the level nor
// have it paid twice: the player moves on and has their life back, the visitor's mission is decided, and the rewards
// wait in the profile until the way back to the lobby.
#pragma once

#include "gameplay/flow/CurrentLevel.h"
#include "gameplay/rules/IGameplayManager.h"
#include "gameplay/rules/state/GameStateModel.h"
#include "gameplay/rules/state/LevelConfigModel.h"
#include "player/interfaces/IAnalytics.h"
#include "player/interfaces/IInventory.h"
#include "player/interfaces/IUnbiasedTime.h"
#include "player/interfaces/IUserProfile.h"

namespace dishwave::gameplay {

class LevelWinRecorder {
public:
    LevelWinRecorder(IGameplayManager& manager, player::IUserProfile& userProfile, player::IInventory& inventory,
                     player::IAnalytics& analytics, player::IUnbiasedTime& time, GameStateModel& gameState,
                     const LevelConfigModel& levelConfig, const catalogue::WorldCollection& worlds)
        : manager(manager), userProfile(userProfile), inventory(inventory), analytics(analytics), time(time),
          gameState(gameState), levelConfig(levelConfig), worlds(worlds) {}

    // Returns the level that the progression has just left. The items go into the inventory with the win.
    CurrentLevel RecordWin(bool isLifeReturned, std::vector<catalogue::SeveralItem> items = {});

private:
    void ProcessRewards();
    void SetMissionCompleted(player::WorldProgression& progression) const;
    [[nodiscard]] player::CachedRewards RewardsToCache() const;

    IGameplayManager& manager;
    player::IUserProfile& userProfile;
    player::IInventory& inventory;
    player::IAnalytics& analytics;
    player::IUnbiasedTime& time;
    GameStateModel& gameState;
    const LevelConfigModel& levelConfig;
    const catalogue::WorldCollection& worlds;
};

} // namespace dishwave::gameplay
