// A card that has been dealt, and what came of swiping it. Cards are shared, and changed in place.
#pragma once

#include "catalogue/interfaces/KnownItems.h"
#include "catalogue/interfaces/Level.h"
#include "gameplay/rules/recipes/RecipeConfigDataEntity.h"

namespace dishwave::gameplay {

struct IngredientCardDataEntity;
using CardPtr = std::shared_ptr<IngredientCardDataEntity>;
using Cards = std::vector<CardPtr>;

// Of a swipe up, or of a wild card from a booster or a gift.
struct IngredientUsingResult {
    CardPtr usedIngredient;
    // A line of usedForRecipe. Both are null for a card that fitted nothing.
    IngredientConfigDataEntity* usedForIngredient = nullptr;
    RecipePtr usedForRecipe;
    bool recipeWasCompleted = false;
};

// Of a swipe down.
struct IngredientDeclineResult {
    CardPtr usedIngredient;
    // A line of canBeUsedForRecipe. Both are null for a card that was rightly declined.
    IngredientConfigDataEntity* canBeUsedForIngredient = nullptr;
    RecipePtr canBeUsedForRecipe;
};

struct IngredientCardDataEntity {
    [[nodiscard]] bool IsIngredient() const { return cardType == catalogue::KnownItems::IngredientCard; }
    [[nodiscard]] bool IsWild() const { return cardType == catalogue::KnownItems::WildCard; }
    [[nodiscard]] bool IsJackpot() const { return cardType == catalogue::KnownItems::JackpotCard; }
    // Empty for a wild card.
    [[nodiscard]] std::string IngredientId() const { return dto ? dto->ingredientId : std::string(); }

    [[nodiscard]] bool WasMistake() const {
        return (usingResult && !usingResult->usedForRecipe) || (declineResult && declineResult->canBeUsedForRecipe);
    }

    std::string instanceId;
    std::string cardType;
    // One of an ingredient, or a jackpot's coins; nothing for a wild card.
    std::optional<catalogue::RecipeIngredient> dto;
    const catalogue::Ingredient* ingredientDto = nullptr;
    // The waiting card with the lowest order is on top.
    int order = 0;
    bool used = false;
    // Kept here, a result leaves its usedIngredient empty: the card would own itself.
    std::optional<IngredientUsingResult> usingResult;
    std::optional<IngredientDeclineResult> declineResult;
    std::optional<catalogue::CardBlockerConfigDto> blocker;
    // A jackpot brings its own look.
    catalogue::TemplatePath prefab;
};

} // namespace dishwave::gameplay
