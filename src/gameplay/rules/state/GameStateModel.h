// How the level in play stands: its stage, its stars, the player's statistics and the rewards gathered so far.
#pragma once

#include "catalogue/interfaces/SeveralItem.h"
#include "framework/interfaces/ReactiveProperty.h"
#include "gameplay/rules/state/GameState.h"
#include "platform/tasks/Cancellation.h"

#include <string>

namespace dishwave::gameplay {

class LimitDataEntityBase;

class GameStateModel {
public:
    GameStateModel() { Reset(); }

    // Begins a level: ends the one before, drops its listeners and starts every figure afresh, silently.
    void Reset();

    // Cancelled when the level closes or the next one begins. Every wait that belongs to a level takes it.
    [[nodiscard]] CancellationToken LevelLifetime() const { return levelLifetime.Token(); }
    void CloseLevel() { levelLifetime.Cancel(); }

    [[nodiscard]] bool IsActive() const { return state.Value() == GameState::GameActive; }
    // Started and still undecided, paused or not.
    [[nodiscard]] bool IsInPlay() const;
    // Won, or lost and not continued.
    [[nodiscard]] bool IsDecided() const;

    // The level's time has run out: a loss, unless the level is paused or decided.
    void LoseByTime();

    void AddReward(const std::string& rewardId, int amount);
    void AddReward(const catalogue::SeveralItem& reward) { AddReward(reward.itemId, reward.amount); }
    void AddGameItem(const std::string& itemId, int amount);
    // Both at once, as most rewards are counted.
    void Collect(const catalogue::SeveralItem& reward);

    // What a win pays, one entry per item: coins, lives and hammers first, then in the order of first gain.
    std::vector<catalogue::SeveralItem> collectedRewards;
    // What was gained and spent in the level, for the analytics.
    std::vector<catalogue::SeveralItem> gameItems;

    ReactiveProperty<GameState> state;
    ReactiveProperty<std::vector<std::shared_ptr<LimitDataEntityBase>>> loseReason;

    ReactiveProperty<bool> goalsStarAchieved;
    ReactiveProperty<bool> noFailsStarAchieved;
    ReactiveProperty<bool> scaleStarAchieved;

    ReactiveProperty<int> errorsCount;
    ReactiveProperty<int> errorsUpCount;
    ReactiveProperty<int> errorsDownCount;
    ReactiveProperty<int> correctUpCount;
    ReactiveProperty<int> correctDownCount;
    // The seconds between one swipe and the next.
    std::vector<float> swipeTime;

    ReactiveProperty<int> servedDishesCount;
    ReactiveProperty<int> notServedDishesCount;
    ReactiveProperty<int> numberOfShownCards;
    ReactiveProperty<int> numberOfJackpotCards;
    ReactiveProperty<int> numberOfWildCards;
    ReactiveProperty<int> numberOfWildSkipped;
    ReactiveProperty<int> numberOfInstantWilds;

    ReactiveProperty<int> shownCardBlockerIceCount;
    ReactiveProperty<int> shownCardBlockerWaterCount;
    ReactiveProperty<int> shownCardBlockerChainCount;
    ReactiveProperty<int> shownCardBlockerZipCount;
    ReactiveProperty<int> shownCardBlockerBombsCount;
    ReactiveProperty<int> shownDishesBlockerHideCount;
    ReactiveProperty<int> shownDishesBlockerCloudCount;

private:
    CancellationSource levelLifetime;
};

inline void Increase(ReactiveProperty<int>& counter, int amount = 1) {
    counter.Set(counter.Value() + amount);
}

} // namespace dishwave::gameplay
