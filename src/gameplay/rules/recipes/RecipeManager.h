// The orders of the level in play. Their timers fall in steps of a tenth of a second, and only during play.
#pragma once

#include "audio/interfaces/IAudioManager.h"
#include "gameplay/rules/goals/GoalsAndLimitsModel.h"
#include "gameplay/rules/recipes/IRecipeManager.h"
#include "gameplay/rules/recipes/RecipeBlockers.h"
#include "gameplay/rules/recipes/RecipesModel.h"

namespace dishwave::gameplay {

class RecipeManager final : public IRecipeManager, public FlowOwner {
public:
    RecipeManager(audio::IAudioManager& audio, GameStateModel& gameState, GoalsAndLimitsModel& goalsAndLimits,
                  const catalogue::RecipesCollection& recipesCollection, RecipesModel& recipes,
                  RecipeBlockers& blockers, const Clock& clock, Random& random)
        : audio(audio), gameState(gameState), goalsAndLimits(goalsAndLimits), recipesCollection(recipesCollection),
          recipes(recipes), blockers(blockers), clock(clock), random(random) {}

    void InitFromConfig(const catalogue::Level& config, const PreLevelBoosters& currentPreLevelBoosters) override;
    IngredientUsingResult TryUse(CardPtr card) override;
    [[nodiscard]] IngredientDeclineResult TryDecline(CardPtr card) const override;
    // The id is copied before the erase, which may free oldRecipe. Between the two updates the
    // board is one order short.
    RecipePtr GetNewRecipesAndUpdateActiveRecipes(const RecipeConfigDataEntity& oldRecipe) override;
    void UseMaxLoyalty() override;
    void RaiseAllRecipes() override;
    void Dispose() override;

private:
    // Refers to the model's own list, so a loop whose body may replace orders must walk a copy, as
    // Step does.
    [[nodiscard]] const Recipes& Active() const { return recipes.activeRecipes.Value(); }

    catalogue::Recipe GetRandomRecipe();
    RecipePtr AddNewRecipe();

    // Picks the open order with the fewest seconds left, where UseWild compares shares: with 10 of
    // 20 s and 12 of 60 s, an ingredient goes to the first, a wild card to the second.
    void UseIngredient(IngredientUsingResult& result) const;
    void UseWild(IngredientUsingResult& result) const;
    void UseJackpot(IngredientUsingResult& result);

    void FollowGameState();
    void StopTimers();
    // A frame 0.35 s long takes three steps, due at 0.1, 0.2 and 0.3; the next wait is the
    // remaining 0.05.
    Task<> RunTimers(EndsWith run);
    Task<> FinishStep();
    void Step();
    Task<> RefillAfterFlight();

    audio::IAudioManager& audio;
    GameStateModel& gameState;
    GoalsAndLimitsModel& goalsAndLimits;
    const catalogue::RecipesCollection& recipesCollection;
    RecipesModel& recipes;
    RecipeBlockers& blockers;
    const Clock& clock;
    Random& random;

    // Borrowed, so the caller's level must outlive its play. Null until InitFromConfig, which must
    // come before any draw or step.
    const catalogue::Level* level = nullptr;
    bool areCoinsDoubled = false;
    // Lets StopTimers run the closing step once per run; a repeated stop, or one before play,
    // finds it false.
    bool areTimersRunning = false;
    CancellationSource timers;
};

} // namespace dishwave::gameplay
