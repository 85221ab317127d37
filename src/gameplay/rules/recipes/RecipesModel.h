// The orders on the board, in the order in which they came. Empty between levels.
#pragma once

#include "framework/interfaces/ReactiveProperty.h"
#include "gameplay/rules/recipes/RecipeConfigDataEntity.h"

namespace dishwave::gameplay {

class RecipesModel {
public:
    void Dispose() { activeRecipes.Dispose(); }

    // Announces an order that comes or goes, but not a change within one.
    ReactiveProperty<Recipes> activeRecipes;
};

} // namespace dishwave::gameplay
