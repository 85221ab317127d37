// The boosters of the level in play. It settles what a tap costs (nothing, an owned booster, or coins) and announces
// the use; the gameplay manager brings the effect about.
#pragma once

#include "gameplay/rules/boosters/BoosterDataEntities.h"
#include "gameplay/rules/goals/LimitDataEntities.h"
#include "gameplay/rules/recipes/RecipeConfigDataEntity.h"
#include "platform/tasks/Task.h"

namespace dishwave::gameplay {

class IBoosterManager {
public:
    virtual ~IBoosterManager() = default;

    virtual Task<> InitFromConfig(PreLevelBoosters activePreLevelBoosters) = 0;

    // Brings the entries up to date with the inventory and the board, and hints at one at most.
    // The fail scale may be null.
    virtual Task<InLevelBoosters> GetCurrentBoosters(int historyCount, Recipes recipes,
                                                     std::shared_ptr<LimitFailScaleDataEntity> limitFailScale) = 0;
    // A player who cannot pay is shown the store, and tried once more when the coins bought there are in. What a use
    // costs is taken in the same step as the use, and only while the level is in play.
    virtual Task<> BoosterClick(InLevelBoosterPtr clickedInLevelBooster) = 0;

    [[nodiscard]] virtual PreLevelBoosters GetCurrentPreLevelBoosters() const = 0;
    [[nodiscard]] virtual PreLevelBoosters GetCardAntiBlockers() const = 0;

    // A use that costs nothing.
    virtual void ActivateBooster(const std::string& boosterId) = 0;

    virtual void Dispose() = 0;

    Event<> OnWildUsed;
    Event<> OnMaxLoyaltyUsed;
    Event<> OnUndoUsed;
    // The buttons must be drawn again: a use has failed, or an unlimited period has ended.
    Event<> BoostersUpdated;
    // True while the store is open.
    Event<bool> PauseRequired;
};

} // namespace dishwave::gameplay
