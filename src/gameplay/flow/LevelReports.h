// Tells the analytics and attribution services how an attempt at the current level begins and ends.
#pragma once

#include "gameplay/flow/CurrentLevel.h"
#include "gameplay/rules/goals/ProlongModel.h"
#include "gameplay/rules/state/GameStateModel.h"
#include "player/interfaces/IAnalytics.h"
#include "player/interfaces/IAppsFlyerAnalytics.h"
#include "player/interfaces/IUserProfile.h"

namespace dishwave::gameplay {

// Holds references and no state of its own: each report is put together from what the models and
// the profile say at the moment of the call, so the time of the call decides what is reported. The
// referred objects have to outlive it.
class LevelReports {
public:
    LevelReports(player::IAnalytics& analytics, player::IAppsFlyerAnalytics& attribution,
                 player::IUserProfile& userProfile, const catalogue::WorldCollection& worlds, GameStateModel& gameState,
                 GoalsAndLimitsModel& goalsAndLimits)
        : analytics(analytics), attribution(attribution), userProfile(userProfile), worlds(worlds),
          gameState(gameState), goalsAndLimits(goalsAndLimits) {}

    void SendLevelStarted(const PreLevelBoosters& boosters) const;
    // After the progression has moved on.
    void SendLevelCompleted(const CurrentLevel& won) const;
    // While the models still hold the failed attempt.
    void SendLevelFailed() const;
    // The flag is sent as a count, 2 or 1.
    void SendLevelContinued(const Prolongation& prolongation, bool wasAskedTwice) const;

private:
    // Looked up on each call and not kept, since the progression moves on between levels.
    [[nodiscard]] CurrentLevel Current() const { return CurrentLevel::Of(userProfile.GetWorldProgression(), worlds); }
    [[nodiscard]] player::AnalyticParams LevelParams() const;
    [[nodiscard]] int AdditionalTime(const Prolongation& prolongation) const;

    player::IAnalytics& analytics;
    player::IAppsFlyerAnalytics& attribution;
    player::IUserProfile& userProfile;
    const catalogue::WorldCollection& worlds;
    GameStateModel& gameState;
    GoalsAndLimitsModel& goalsAndLimits;
};

} // namespace dishwave::gameplay
