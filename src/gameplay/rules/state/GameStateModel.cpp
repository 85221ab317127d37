/*
 * Holds one level's standing and clears it for the next. Reset cancels the old level's lifetime
 * before it touches any figure, then issues a new one. IsInPlay, IsDecided and LoseByTime all
 * judge by the current stage. Gains go through AddTo into two separate lists, so a caller picks
 * one or, with Collect, both.
 */
#include "gameplay/rules/state/GameStateModel.h"

#include "catalogue/interfaces/KnownItems.h"

#include <algorithm>

namespace dishwave::gameplay {
namespace {

using namespace catalogue;

void AddTo(std::vector<SeveralItem>& items, const std::string& itemId, int amount) {
    // One entry per item: 5 coins and then 3 make a single entry of 8.
    if (const auto found = std::ranges::find(items, itemId, &SeveralItem::itemId); found != items.end()) {
        found->amount += amount;
    } else {
        items.push_back({itemId, amount});
    }
}

} // namespace

void GameStateModel::Reset() {
    // Whoever hears of the old level's end must not find the new one begun.
    CloseLevel();
    // Without a fresh source, the new level's waits would take a token that is already cancelled.
    levelLifetime.Restart();

    state.Dispose();
    loseReason.Dispose();
    for (auto* star : {&goalsStarAchieved, &noFailsStarAchieved, &scaleStarAchieved}) {
        star->Dispose();
    }
    // A counter left out here would carry its count into the next level.
    for (auto* counter : {&errorsCount, &errorsUpCount, &errorsDownCount, &correctUpCount, &correctDownCount,
                          &servedDishesCount, &notServedDishesCount, &numberOfShownCards, &numberOfJackpotCards,
                          &numberOfWildCards, &numberOfWildSkipped, &numberOfInstantWilds, &shownCardBlockerIceCount,
                          &shownCardBlockerWaterCount, &shownCardBlockerChainCount, &shownCardBlockerZipCount,
                          &shownCardBlockerBombsCount, &shownDishesBlockerHideCount, &shownDishesBlockerCloudCount}) {
        counter->Dispose();
    }
    swipeTime.clear();
    gameItems.clear();
    // The entries of 0 hold the first three places until something is gained.
    collectedRewards = {{KnownItems::Coin, 0}, {KnownItems::Life, 0}, {KnownItems::Hammer, 0}};
}

bool GameStateModel::IsInPlay() const {
    // After CloseLevel this is false even while the state is still GameActive.
    return !LevelLifetime().IsCancelled() && (IsActive() || state.Value() == GameState::Pause);
}

bool GameStateModel::IsDecided() const {
    return state.Value() == GameState::GameWin || state.Value() == GameState::GameLose;
}

void GameStateModel::LoseByTime() {
    if (IsActive()) {
        state.Set(GameState::GameLose);
    }
}

void GameStateModel::AddReward(const std::string& rewardId, int amount) {
    // A reward without an item has an empty id and leaves no entry.
    if (!rewardId.empty()) {
        AddTo(collectedRewards, rewardId, amount);
    }
}

void GameStateModel::AddGameItem(const std::string& itemId, int amount) {
    if (!itemId.empty()) {
        AddTo(gameItems, itemId, amount);
    }
}

void GameStateModel::Collect(const SeveralItem& reward) {
    AddReward(reward);
    AddGameItem(reward.itemId, reward.amount);
}

} // namespace dishwave::gameplay
