#include "gameplay/rules/recipes/RecipeManager.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/log/Log.h"
#include "platform/tasks/Waits.h"

namespace dishwave::gameplay {
namespace {

using namespace catalogue;

constexpr Seconds timerStep = 100ms;
// Six frames of a sixtieth make a step, whatever their sum rounds to.
constexpr Seconds stepRounding = 1us;
constexpr Seconds maxLoyaltyFlight = 800ms;

void DecreaseIngredientAmount(IngredientConfigDataEntity& line) {
    if (--line.amount == 0) {
        line.blocked = false;
    }
}

// A wild card goes to the visitor with the least patience; among equals, to the one who needs the most cards.
bool IsAtLeastAsUrgent(const RecipeConfigDataEntity& recipe, const RecipeConfigDataEntity& other) {
    return std::pair(recipe.Patience(), -recipe.CardsNeeded()) <= std::pair(other.Patience(), -other.CardsNeeded());
}

} // namespace

void RecipeManager::InitFromConfig(const Level& config, const PreLevelBoosters& currentPreLevelBoosters) {
    if (config.recipes.empty() || config.activeRecipesCount < 1) {
        throw ContentError(fmt::format("Level {} has no recipes to put on the board.", config.order));
    }
    level = &config;
    areCoinsDoubled = HasBooster(currentPreLevelBoosters, KnownItems::BoosterX2Coins);
    blockers.InitFromConfig(config.blockerConfig.recipeBlockersConfig,
                            HasBooster(currentPreLevelBoosters, KnownItems::BoosterAntiRecipes));
    Forward(blockers.OnCloudBlockerActivated, OnCloudBlockerActivated);

    for (int i = 0; i < config.activeRecipesCount; ++i) {
        AddNewRecipe();
    }
    Keep(gameState.state.AddListener([this] { FollowGameState(); }, true));
}

void RecipeManager::Dispose() {
    EndFlows();
    areTimersRunning = false;
    OnRecipesChanged.Clear();
    OnRecipeFailedByTimeout.Clear();
    OnCloudBlockerActivated.Clear();
    recipes.Dispose();
    blockers.Dispose();
    Log::Info("Dispose recipe manager");
}

Recipe RecipeManager::GetRandomRecipe() {
    const LevelRecipe* drawn = random.PickWeighted(level->recipes, &LevelRecipe::weight);
    Recipe recipe = recipesCollection.Require((drawn != nullptr ? *drawn : random.Pick(level->recipes)).recipeId);
    if (areCoinsDoubled) {
        recipe.coinsReward *= 2;
    }
    return recipe;
}

RecipePtr RecipeManager::AddNewRecipe() {
    // Drawn first, because the order in which arguments are evaluated must not decide a seeded game.
    Recipe drawn = GetRandomRecipe();
    auto recipe = RecipeConfigDataEntity::CreateFrom(std::move(drawn), random.Guid(), level->activeRecipesCount);
    Recipes active = Active();
    active.push_back(recipe);
    recipes.activeRecipes.Set(std::move(active));
    blockers.ActivateBlockers(recipe);
    return recipe;
}

RecipePtr RecipeManager::GetNewRecipesAndUpdateActiveRecipes(const RecipeConfigDataEntity& oldRecipe) {
    const std::string instanceId = oldRecipe.instanceId;
    Recipes active = Active();
    std::erase_if(active, [&](const RecipePtr& recipe) { return recipe->instanceId == instanceId; });
    recipes.activeRecipes.Set(std::move(active));
    blockers.Forget(instanceId);
    return AddNewRecipe();
}

IngredientUsingResult RecipeManager::TryUse(CardPtr card) {
    Log::Info("Try use [{}] {}", card->cardType, card->IngredientId());
    IngredientUsingResult result{.usedIngredient = card};
    if (card->IsWild()) {
        UseWild(result);
    } else if (card->IsJackpot()) {
        UseJackpot(result);
    } else {
        UseIngredient(result);
    }
    result.recipeWasCompleted = result.usedForRecipe && result.usedForRecipe->Completed();
    return result;
}

void RecipeManager::UseIngredient(IngredientUsingResult& result) const {
    for (const RecipePtr& recipe : Active()) {
        auto* line = recipe->FindOpenLine(result.usedIngredient->IngredientId());
        if (line != nullptr && recipe->currentLifeTime > 0 &&
            (!result.usedForRecipe || recipe->currentLifeTime < result.usedForRecipe->currentLifeTime)) {
            result.usedForRecipe = recipe;
            result.usedForIngredient = line;
        }
    }
    if (result.usedForIngredient != nullptr) {
        DecreaseIngredientAmount(*result.usedForIngredient);
    }
}

void RecipeManager::UseWild(IngredientUsingResult& result) const {
    for (const RecipePtr& recipe : Active()) {
        if (!recipe->Completed() && (!result.usedForRecipe || IsAtLeastAsUrgent(*recipe, *result.usedForRecipe))) {
            result.usedForRecipe = recipe;
        }
    }
    if (result.usedForRecipe) {
        // The line that needs the most; of equals, the last.
        auto& lines = result.usedForRecipe->ingredients;
        auto& line = *std::ranges::max_element(lines.rbegin(), lines.rend(), {}, &IngredientConfigDataEntity::amount);
        line.isWildUsed = true;
        DecreaseIngredientAmount(line);
        result.usedForIngredient = &line;
    }
}

void RecipeManager::UseJackpot(IngredientUsingResult& result) {
    if (const auto& coins = result.usedIngredient->dto) {
        goalsAndLimits.AddCompletedMoney(coins->amount);
        gameState.AddReward(coins->ingredientId, coins->amount);
        gameState.AddGameItem(KnownItems::JackpotCard, coins->amount);
    }
    audio.PlaySound(audio::AudioNames::JackpotWin);
    // It fills nothing, but naming an order makes it a good use.
    result.usedForRecipe = Active().at(0);
    result.usedForIngredient = &result.usedForRecipe->ingredients.at(0);
}

IngredientDeclineResult RecipeManager::TryDecline(CardPtr card) const {
    if (card->IsIngredient()) {
        for (const RecipePtr& recipe : Active()) {
            if (auto* line = recipe->FindOpenLine(card->IngredientId())) {
                return {.usedIngredient = card, .canBeUsedForIngredient = line, .canBeUsedForRecipe = recipe};
            }
        }
    }
    return {.usedIngredient = card};
}

void RecipeManager::FollowGameState() {
    if (gameState.IsActive()) {
        areTimersRunning = true;
        TaskHelpers::Run(RunTimers(timers.Restart()));
    } else {
        StopTimers();
    }
}

void RecipeManager::StopTimers() {
    timers.Cancel();
    if (std::exchange(areTimersRunning, false)) {
        TaskHelpers::Run(FinishStep());
    }
}

Task<> RecipeManager::RunTimers(EndsWith run) {
    // Each step is due a fixed time after the last was due, not a fixed wait after it ran, and a frame longer than a
    // step takes every step that fell within it: visitors wait equally long at any frame rate.
    for (Seconds due = clock.GameTime() + timerStep;; due += timerStep) {
        co_await Delay(due - clock.GameTime());
        Step();
        // A step may end the level, and with it the timers.
        while (!run.Token().IsCancelled() && clock.GameTime() + stepRounding >= due + timerStep) {
            due += timerStep;
            Step();
        }
    }
}

// The step that was under way still counts. It is what shows the dish that has just won the level.
Task<> RecipeManager::FinishStep() {
    co_await NextFrame();
    Step();
}

void RecipeManager::Step() {
    // A copy, since listeners replace orders.
    for (const RecipePtr& recipe : Recipes(Active())) {
        if (level->isHideRecipesTimerBar) {
            RunGuarded([this] { OnRecipesChanged(); });
        } else if (!recipe->isProcessed) {
            recipe->currentLifeTime -= static_cast<float>(timerStep.count());
            RunGuarded([this] { OnRecipesChanged(); });
            // Once the level is decided, nothing more fails: the continue on offer would not cover it.
            if (recipe->currentLifeTime < 0 && !recipe->Completed() && !gameState.IsDecided()) {
                RunGuarded([&] { OnRecipeFailedByTimeout(recipe); });
            }
        }
    }
}

void RecipeManager::UseMaxLoyalty() {
    StopTimers();
    TaskHelpers::Run(RefillAfterFlight());
}

Task<> RecipeManager::RefillAfterFlight() {
    co_await Delay(maxLoyaltyFlight);
    RaiseAllRecipes();
    FollowGameState();
}

void RecipeManager::RaiseAllRecipes() {
    for (const RecipePtr& recipe : Active()) {
        recipe->currentLifeTime = recipe->totalLifeTime;
    }
}

} // namespace dishwave::gameplay
