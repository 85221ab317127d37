/*
 * Turns a reached speed step or a full chest into payment. CollectSpeedStep relies on the step's
 * own mark to pay once, CollectGift on the chest emptying itself in Open. Coins count at once
 * towards both the money goal and the win's rewards, while a speed step's wild card comes later
 * through GrantWild, a flow that ends with the level.
 */
#include "gameplay/rules/scales/ScaleRewards.h"

#include "catalogue/interfaces/KnownItems.h"
#include "framework/interfaces/TaskHelpers.h"
#include "platform/log/Log.h"
#include "platform/tasks/Waits.h"

namespace dishwave::gameplay {
namespace {
constexpr Seconds speedWildDelay = 1s;
}

using namespace catalogue;

bool ScaleRewards::CollectSpeedStep(SpeedScaleStepDataEntity& step) {
    if (std::exchange(step.wasCollected, true)) {
        return false;
    }
    const SeveralItem& reward = step.dto.reward;
    // A star matches neither branch: the mark alone records it, and SpeedScaleModel::StarCollected
    // looks for it there.
    if (reward.itemId == KnownItems::Coin) {
        goalsAndLimits.AddCompletedMoney(reward.amount);
        gameState.Collect(reward);
    } else if (reward.itemId == KnownItems::WildCard) {
        TaskHelpers::Run(GrantWild(gameState.LevelLifetime()));
    }
    // The step's position decides, not its index. On the last scale nothing moves on.
    if (step.dto.stepPosition == speedScale.CurrentScale()->FullMark() && speedScale.HasNextScale()) {
        Increase(speedScale.currentSpeedScaleIndex);
    }
    Log::Info("[SpeedScale] Step collected! ");
    speedScale.datas.OnValueUpdated();
    return true;
}

// A won level has no use for it; a lost one gets it with a continue.
Task<> ScaleRewards::GrantWild(EndsWith /*level*/) {
    co_await Delay(speedWildDelay);
    co_await WaitUntil([this] { return gameState.state.Value() != GameState::GameLose; });
    if (gameState.state.Value() == GameState::GameWin) {
        co_return;
    }
    boosterManager.ActivateBooster(KnownItems::BoosterWild);
    Increase(gameState.numberOfInstantWilds);
}

std::optional<SeveralItem> ScaleRewards::CollectGift() {
    auto reward = giftScale.Open();
    if (reward) {
        if (reward->itemId == KnownItems::Coin) {
            goalsAndLimits.AddCompletedMoney(reward->amount);
            gameState.AddReward(*reward);
        }
        // Gifts other than coins are recorded here only, not among the rewards that a win pays.
        gameState.AddGameItem(reward->itemId, reward->amount);
        Log::Info("[Gift Scale] Adding ({}) of rewards [{}]", reward->amount, reward->itemId);
    }
    return reward;
}

} // namespace dishwave::gameplay
