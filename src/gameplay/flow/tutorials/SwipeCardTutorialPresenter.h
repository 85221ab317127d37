// The very first lesson: a practice dish, cooked with a deck of its own. It counts as the level's first.
#pragma once

#include "catalogue/interfaces/Recipes.h"
#include "gameplay/flow/tutorials/SwipeCardTutorialView.h"
#include "gameplay/flow/tutorials/TutorialPresenter.h"
#include "gameplay/rules/goals/GoalsAndLimitsModel.h"

namespace dishwave::gameplay {

// Fills the view once it has spawned and settles the goal when the popup closes; in between, the
// view leads the lesson.
class SwipeCardTutorialPresenter final : public TutorialPresenter<SwipeCardTutorialView> {
public:
    SwipeCardTutorialPresenter(const catalogue::RecipesCollection& recipes,
                               const catalogue::IngredientsCollection& ingredients, GoalsAndLimitsModel& goalsAndLimits)
        : recipes(recipes), ingredients(ingredients), goalsAndLimits(goalsAndLimits) {}

private:
    void AfterSpawn() override;
    Task<> OnClose() override;

    // The order also goes into the card's instance id, so it must differ for each card of the
    // deck.
    [[nodiscard]] IngredientCardViewEntity CreateIngredientData(const catalogue::RecipeIngredient& ingredient,
                                                                int order) const;
    [[nodiscard]] RecipeViewEntity GetRecipeViewEntity(const catalogue::Recipe& recipe) const;
    // Gets 1 to 3 from the view's event and 4 from OnClose.
    void TutorialStepCompletedHandler(int step) const;

    const catalogue::RecipesCollection& recipes;
    // The practice cards keep pointers into this collection.
    const catalogue::IngredientsCollection& ingredients;
    // Not const, as OnClose adds the practice dish to the collected recipes.
    GoalsAndLimitsModel& goalsAndLimits;
};

} // namespace dishwave::gameplay
