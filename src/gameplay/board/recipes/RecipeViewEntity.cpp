/*
 * Copies what a panel draws out of an order and looks up each ingredient's picture, while `data`
 * keeps hold of the order itself.
 */
#include "gameplay/board/recipes/RecipeViewEntity.h"

namespace dishwave::gameplay {

RecipeViewEntity RecipeViewEntity::CreateFrom(RecipePtr recipe,
                                              const catalogue::IngredientsCollection& ingredientsCollection) {
    RecipeViewEntity entity{.sprite = recipe->dto.icon};
    for (const IngredientConfigDataEntity& line : recipe->ingredients) {
        entity.ingredients.push_back({line.id, ingredientsCollection.Require(line.id).icon, line.amount, line.blocked,
                                      line.isAntiBlockerEnabled, line.isWildUsed});
    }
    // Moved last, because the lines above still read through `recipe`.
    entity.data = std::move(recipe);
    return entity;
}

} // namespace dishwave::gameplay
