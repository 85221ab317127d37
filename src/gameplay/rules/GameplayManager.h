// Conducts a level. It holds no rules of its own, only the order in which the orders, the deck, the boosters and the
// referee hear of each move.
#pragma once

#include "gameplay/rules/GameSessionLog.h"
#include "gameplay/rules/IGameplayManager.h"
#include "gameplay/rules/boosters/IBoosterManager.h"
#include "gameplay/rules/deck/IIngredientsDeckManager.h"
#include "gameplay/rules/goals/ProlongModel.h"
#include "gameplay/rules/recipes/IRecipeManager.h"
#include "gameplay/rules/recipes/RecipesModel.h"
#include "gameplay/rules/state/GameStatePresenter.h"
#include "gameplay/rules/state/LevelConfigModel.h"

namespace dishwave::gameplay {

// One object serves level after level: InitForExistingConfig prepares it and Dispose empties it
// again. The parts are held by reference and have to outlive it.
class GameplayManager final : public IGameplayManager, public FlowOwner {
public:
    GameplayManager(IIngredientsDeckManager& deck, IRecipeManager& recipeManager, IBoosterManager& boosterManager,
                    player::IInventory& inventory, audio::IAudioManager& audio, GoalsAndLimitsModel& goalsAndLimits,
                    GameStatePresenter& referee, const LevelConfigModel& levelConfig, ProlongModel& prolong,
                    const RecipesModel& recipes, GameStateModel& gameState)
        : deck(deck), recipeManager(recipeManager), boosterManager(boosterManager), inventory(inventory), audio(audio),
          goalsAndLimits(goalsAndLimits), referee(referee), levelConfig(levelConfig), prolong(prolong),
          recipes(recipes), gameState(gameState) {}

    // Has to be awaited before the level is shown or started, since the orders, the deck and the
    // listeners are ready only when it ends.
    Task<> InitForExistingConfig() override;
    void ShowPreLevel() override;
    void StartLevel() override;
    void SetLevelPause(PauseStates pauseCause, bool isPaused) override;
    void Dispose() override;

    // The id is taken by value because the coroutine can outlive the caller's string.
    // IngredientDeselected finishes before it returns, so a reference is enough there.
    Task<> IngredientSelected(std::string ingredientInDeckInstanceId, bool isWild) override;
    void IngredientDeselected(const std::string& ingredientInDeckInstanceId) override;
    Task<> BoosterClick(InLevelBoosterPtr clickedBooster) override;
    // Does not report when the card has been used: that may have to wait for an open order, and
    // SomeDataUpdated tells when it is done.
    void UseGiftWild() override;
    std::vector<catalogue::SeveralItem> UseJackpotWithTheWin(const std::string& ingredientInDeckInstanceId) override;

    RecipePtr GetNewRecipesAndUpdateActiveRecipes(const RecipeConfigDataEntity& oldRecipe) override;
    void RaiseRecipes() override;
    void ContinueLevel(const Prolongation& prolongation) override;

    Task<GameplayDataEntity> GetDataEntity() override;
    [[nodiscard]] std::vector<catalogue::CardBlockerConfigDto> GetBlockersToInstantiate() const override;
    [[nodiscard]] PreLevelBoosters GetCurrentPreLevelBoosters() const override;
    [[nodiscard]] PreLevelBoosters GetCardAntiBlockers() const override;
    // Returns a copy, which stays valid when Dispose restarts the log.
    [[nodiscard]] std::string GetGameSessionLog() const override { return gameLog.Text(); }

    void ShowFingerHint(IFingerHintCard& card, bool isDragStarted) override;

private:
    void ListenToRecipes();
    void ListenToBoosters();
    void AnnounceRecipes();
    [[nodiscard]] CardPtr FindWaitingCard(const std::string& instanceId) const;

    // Shared by the booster and the gift; each decides for itself what the result counts for.
    Task<IngredientUsingResult> UseExtraWildCard();
    Task<> UseWildBooster();
    Task<> ServeGiftWild();

    IIngredientsDeckManager& deck;
    IRecipeManager& recipeManager;
    IBoosterManager& boosterManager;
    player::IInventory& inventory;
    audio::IAudioManager& audio;
    GoalsAndLimitsModel& goalsAndLimits;
    // Hears of a swipe after the recipes and the deck have taken it, so its checks see their new
    // state.
    GameStatePresenter& referee;
    const LevelConfigModel& levelConfig;
    ProlongModel& prolong;
    // Const, because the orders are only read here; changes to them go through the recipe manager.
    const RecipesModel& recipes;
    GameStateModel& gameState;

    // Restarted by Dispose, so the text of a finished level has to be fetched before that.
    GameSessionLog gameLog;
};

} // namespace dishwave::gameplay
