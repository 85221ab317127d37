/*
 * Turns a catalogue recipe into a running order and answers what it still needs and what it is
 * worth now. CreateFrom copies the amounts into lines of their own, so counting them down leaves
 * the recipe in dto intact. Hearts follow from the time left, and money from the hearts.
 */
#include "gameplay/rules/recipes/RecipeConfigDataEntity.h"

#include <algorithm>
#include <cmath>

namespace dishwave::gameplay {

RecipePtr RecipeConfigDataEntity::CreateFrom(catalogue::Recipe recipe, std::string instanceId, int totalRecipesCount) {
    auto order = std::make_shared<RecipeConfigDataEntity>();
    order->instanceId = std::move(instanceId);
    for (const catalogue::RecipeIngredient& ingredient : recipe.ingredients) {
        order->ingredients.push_back({.id = ingredient.ingredientId, .amount = ingredient.amount});
    }
    order->coinReward = recipe.coinsReward;
    order->totalRecipesCount = totalRecipesCount;
    order->totalLifeTime = recipe.lifeTimeSeconds;
    order->currentLifeTime = recipe.lifeTimeSeconds;
    // Has to come last, since the move empties the recipe that the lines above read.
    order->dto = std::move(recipe);
    return order;
}

int RecipeConfigDataEntity::CardsNeeded() const {
    int needed = 0;
    for (const IngredientConfigDataEntity& line : ingredients) {
        // A negative amount must not offset other lines: 2, 0 and -1 need 2 cards.
        needed += std::max(line.amount, 0);
    }
    return needed;
}

IngredientConfigDataEntity* RecipeConfigDataEntity::FindOpenLine(std::string_view ingredientId) {
    const auto found =
        std::ranges::find_if(ingredients, [&](const auto& line) { return line.amount > 0 && line.id == ingredientId; });
    return found != ingredients.end() ? &*found : nullptr;
}

int RecipeConfigDataEntity::GetHeartsActiveNow() const {
    // Rounding up keeps one heart until time runs out: with 3 hearts, patience 0.5 gives 2.
    return currentLifeTime <= 0 ? 0 : static_cast<int>(std::ceil(static_cast<double>(Patience()) * heartsCount));
}

int RecipeConfigDataEntity::GetMoneyForCollecting() const {
    // The fraction is dropped: 2 of 3 hearts on a reward of 50 pay 33.
    return GetHeartsActiveNow() * coinReward / heartsCount;
}

} // namespace dishwave::gameplay
