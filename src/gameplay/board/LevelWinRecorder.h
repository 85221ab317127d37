// Writes down what a won level has earned: its rewards, which wait in the profile until the way back to the lobby,
// and how the visitor's mission went.
#pragma once

#include "gameplay/rules/IGameplayManager.h"
#include "gameplay/rules/state/GameStateModel.h"
#include "gameplay/rules/state/LevelConfigModel.h"
#include "player/interfaces/IAnalytics.h"
#include "player/interfaces/IUnbiasedTime.h"
#include "player/interfaces/IUserProfile.h"

namespace dishwave::gameplay {

class LevelWinRecorder {
public:
    LevelWinRecorder(IGameplayManager& manager, player::IUserProfile& userProfile, player::IAnalytics& analytics,
                     player::IUnbiasedTime& time, GameStateModel& gameState, const LevelConfigModel& levelConfig)
        : manager(manager), userProfile(userProfile), analytics(analytics), time(time), gameState(gameState),
          levelConfig(levelConfig) {}

    void RecordWin();

private:
    void ProcessRewards();
    void SetMissionCompleted();
    void CacheRewards();

    IGameplayManager& manager;
    player::IUserProfile& userProfile;
    player::IAnalytics& analytics;
    player::IUnbiasedTime& time;
    GameStateModel& gameState;
    const LevelConfigModel& levelConfig;
};

} // namespace dishwave::gameplay
