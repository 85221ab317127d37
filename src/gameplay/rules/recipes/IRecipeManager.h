// Keeps the visitors' orders: draws them, runs their timers, and finds the one that a card serves.
#pragma once

#include "catalogue/interfaces/Level.h"
#include "gameplay/rules/boosters/BoosterDataEntities.h"
#include "gameplay/rules/deck/IngredientCardDataEntity.h"
#include "platform/tasks/Event.h"

namespace dishwave::gameplay {

class IRecipeManager {
public:
    virtual ~IRecipeManager() = default;

    virtual void InitFromConfig(const catalogue::Level& level, const PreLevelBoosters& currentPreLevelBoosters) = 0;

    // Puts the card into the most urgent order that needs it. A card that fits none changes nothing.
    virtual IngredientUsingResult TryUse(CardPtr card) = 0;
    // Finds an order that would have needed the card, and changes nothing.
    [[nodiscard]] virtual IngredientDeclineResult TryDecline(CardPtr card) const = 0;

    // Replaces an order that was served or has failed, and returns the new one.
    virtual RecipePtr GetNewRecipesAndUpdateActiveRecipes(const RecipeConfigDataEntity& oldRecipe) = 0;

    // Holds the timers while the booster flies, then refills them.
    virtual void UseMaxLoyalty() = 0;
    virtual void RaiseAllRecipes() = 0;

    virtual void Dispose() = 0;

    // Once for each order, at every step of the timers.
    Event<> OnRecipesChanged;
    // At every step, until the order is marked as processed.
    Event<RecipePtr> OnRecipeFailedByTimeout;
    // With the order's instance id. The order may have left the board since.
    Event<std::string> OnCloudBlockerActivated;
};

} // namespace dishwave::gameplay
