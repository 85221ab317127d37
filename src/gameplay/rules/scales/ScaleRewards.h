// Pays what the speed scale and the gift chest promise. The board says when; the sounds and the show are its own.
#pragma once

#include "gameplay/rules/boosters/IBoosterManager.h"
#include "gameplay/rules/goals/GoalsAndLimitsModel.h"
#include "gameplay/rules/scales/GiftScaleModel.h"
#include "gameplay/rules/scales/SpeedScaleModel.h"
#include "gameplay/rules/state/GameStateModel.h"

namespace dishwave::gameplay {

class ScaleRewards {
public:
    // From the chest being full to its opening, and from there to its wild card reaching the recipes.
    static constexpr Seconds giftOpeningDelay = 200ms;
    static constexpr Seconds giftWildDelay = 1500ms;

    ScaleRewards(SpeedScaleModel& speedScale, GiftScaleModel& giftScale, GameStateModel& gameState,
                 GoalsAndLimitsModel& goalsAndLimits, IBoosterManager& boosterManager)
        : speedScale(speedScale), giftScale(giftScale), gameState(gameState), goalsAndLimits(goalsAndLimits),
          boosterManager(boosterManager) {}

    // The bar has passed a step of the current scale: pays coins, the star, or a wild booster a second later.
    // The full mark also makes the next scale current. False when the step had been collected before.
    bool CollectSpeedStep(SpeedScaleStepDataEntity& step);

    // Opens the chest, if it is still full, and pays its coins. A wild card is the caller's to fly, and to hand to
    // IGameplayManager::UseGiftWild.
    std::optional<catalogue::SeveralItem> CollectGift();

private:
    Task<> GrantWild(EndsWith level);

    SpeedScaleModel& speedScale;
    GiftScaleModel& giftScale;
    GameStateModel& gameState;
    GoalsAndLimitsModel& goalsAndLimits;
    IBoosterManager& boosterManager;
};

} // namespace dishwave::gameplay
