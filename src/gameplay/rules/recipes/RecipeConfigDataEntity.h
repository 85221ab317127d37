// A visitor's order as it stands on the board: what it still needs, and how long the visitor will wait.
// Orders are shared, and changed in place.
#pragma once

#include "catalogue/interfaces/Recipes.h"

#include <memory>
#include <optional>

namespace dishwave::gameplay {

// One line of an order.
struct IngredientConfigDataEntity {
    std::string id;
    // The cards still needed.
    int amount = 0;
    // Hidden from the player for a while.
    bool blocked = false;
    // It would be hidden, but for the player's booster.
    bool isAntiBlockerEnabled = false;
    // The last card was a wild one. The panel shows that once, and clears it.
    bool isWildUsed = false;
};

struct CloudBlockerConfigDataEntity {
    // The countdown, in seconds.
    float delay = 0;
    // With the player's booster, the cloud never goes off.
    bool isAntiBlockerEnabled = false;
};

struct RecipeConfigDataEntity {
    static constexpr int heartsCount = 5;

    // A fresh order for a dish.
    static std::shared_ptr<RecipeConfigDataEntity> CreateFrom(catalogue::Recipe recipe, std::string instanceId,
                                                              int totalRecipesCount);

    [[nodiscard]] int CardsNeeded() const;
    [[nodiscard]] bool Completed() const { return CardsNeeded() == 0; }
    // The first line that still needs the ingredient, or null.
    [[nodiscard]] IngredientConfigDataEntity* FindOpenLine(std::string_view ingredientId);

    // The share of its time that is left; below 0 once it has run out.
    [[nodiscard]] float Patience() const { return currentLifeTime / totalLifeTime; }
    // From 5 down to 1 while any time is left, then 0.
    [[nodiscard]] int GetHeartsActiveNow() const;
    // The visitor pays by the hearts that are left.
    [[nodiscard]] int GetMoneyForCollecting() const;

    std::string instanceId;
    // A copy, since a booster may have doubled its coins.
    catalogue::Recipe dto;
    std::vector<IngredientConfigDataEntity> ingredients;
    int coinReward = 0;
    std::optional<CloudBlockerConfigDataEntity> cloudBlocker;
    // Its panel is playing its completion or its failure.
    bool isAnimated = false;
    // How many orders the level has on the board.
    int totalRecipesCount = 0;
    // In seconds.
    float totalLifeTime = 0;
    float currentLifeTime = 0;
    // Its failure has been noticed; the timer leaves it alone.
    bool isProcessed = false;
};

using RecipePtr = std::shared_ptr<RecipeConfigDataEntity>;
using Recipes = std::vector<RecipePtr>;

} // namespace dishwave::gameplay
