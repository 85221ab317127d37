// Writes down a win the moment it happens, all in one piece, so that closing the game can neither lose the level nor
// have it paid twice: the player moves on and has their life back, the visitor's mission is decided, and the rewards
// wait in the profile until the way back to the lobby. A win that the disk cannot take is not won, in part or at all,
// until it can be written.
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

// A win as it stands at the winning swipe, ready to be written.
struct LevelWin {
    player::Deal deal;
    // The level that the progression leaves.
    CurrentLevel level;
    std::optional<player::MissionProgressInfo> mission;
};

class LevelWinRecorder {
public:
    LevelWinRecorder(IGameplayManager& manager, player::IUserProfile& userProfile, player::IInventory& inventory,
                     player::IAnalytics& analytics, player::IUnbiasedTime& time, GameStateModel& gameState,
                     const LevelConfigModel& levelConfig, const catalogue::WorldCollection& worlds)
        : manager(manager), userProfile(userProfile), inventory(inventory), analytics(analytics), time(time),
          gameState(gameState), levelConfig(levelConfig), worlds(worlds) {}

    // Settles the rewards and the mission as they stand at the winning swipe, with the items that go into the inventory
    // with the win. Once a level.
    [[nodiscard]] LevelWin Settle(bool isLifeReturned, std::vector<catalogue::SeveralItem> items = {});
    // All of the win, or nothing of it when it cannot be saved; it may then be tried again.
    bool Record(const LevelWin& win);

private:
    void ProcessRewards();
    [[nodiscard]] std::optional<player::MissionProgressInfo>
    SetMissionCompleted(player::WorldProgression& progression) const;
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
