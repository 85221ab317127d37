// An order as its panel shows it.
#pragma once

#include "gameplay/rules/recipes/RecipeConfigDataEntity.h"

namespace dishwave::gameplay {

struct RecipeIngredientViewEntity {
    bool operator==(const RecipeIngredientViewEntity&) const = default;

    std::string id;
    catalogue::ImagePath sprite;
    int amount = 0;
    bool blocked = false;
    bool isAntiBlockerEnabled = false;
    bool isWildUsed = false;
};

struct RecipeViewEntity {
    // The order as it stands now, without hearts, timer or goals.
    static RecipeViewEntity CreateFrom(RecipePtr recipe, const catalogue::IngredientsCollection& ingredientsCollection);

    RecipePtr data;
    catalogue::ImagePath sprite;
    std::vector<RecipeIngredientViewEntity> ingredients;
    // The hearts go on draining until the next update.
    bool animateHeartsSmooth = false;
    bool hasRecipesGoal = false;
    bool hasHeartsGoal = false;
    // The testers' timer.
    bool isTimerActive = false;
    // The hearts.
    bool isRecipeTimerBarActive = false;
    bool isCompletedRecipesGoals = false;
    bool isCompletedHeartsGoals = false;
};

} // namespace dishwave::gameplay
