// A visitor's order on the board: the dish, its lines, the visitor's hearts, and perhaps a cloud. One panel shows
// one order after another. Tutorials make panels of their own, and need nothing but an entity for them.
#pragma once

#include "gameplay/board/recipes/RecipeCloudAnimationHandler.h"
#include "gameplay/board/recipes/RecipeCookedAnimationHandler.h"
#include "gameplay/board/recipes/RecipeHeartsAnimationHandler.h"
#include "gameplay/board/recipes/RecipeIngredientPanelView.h"

namespace dishwave::gameplay {

class RecipePanelView final : public View {
public:
    // Where the hearts, the dish and the lightning go.
    struct FlightTargets {
        Transform heartsGoal;
        Transform recipesGoal;
        Transform failScale;
    };

    // A new order.
    void SetViewEntity(const RecipeViewEntity& entity);
    // The same order, changed.
    void UpdateViewEntity(const RecipeViewEntity& entity);
    // These two end when the panel is ready for the next order.
    Task<> SetCompletedPanel();
    Task<> SetFailedPanel();
    void ChangeStateCloudCounter(bool isPause) const { cloudAnimHandler->ChangeStateTween(isPause); }

    // Stands as the `row`th, from the top, of the level's orders, which gather round the middle of their parent.
    void TakePlace(int row, FlightTargets targets);

    [[nodiscard]] const RecipeViewEntity& ViewEntity() const { return viewEntity; }
    // Its order has arrived, and is not leaving yet.
    [[nodiscard]] bool IsAtRest() const {
        return mainAnimator.State() == "Intro" && mainAnimator.NormalizedTime() >= 1;
    }
    [[nodiscard]] bool Shows(const std::string& instanceId) const;
    // Every line of the template, hidden ones included.
    [[nodiscard]] const std::vector<ViewRef<RecipeIngredientPanelView>>& InstantiatedIngredientsTransforms() const {
        return lines;
    }
    // The first line of that ingredient, or an empty handle.
    [[nodiscard]] ViewRef<RecipeIngredientPanelView> FindLine(const std::string& ingredientId) const;
    [[nodiscard]] ViewRef<RecipeHeartsAnimationHandler> HeartsAnimHandler() const { return heartsAnimHandler; }
    [[nodiscard]] ViewRef<RecipeCookedAnimationHandler> CookedAnimHandler() const { return cookedAnimHandler; }

    Event<const RecipeViewEntity&> OnNewRecipeSet;

private:
    RecipeViewEntity viewEntity;
    FlightTargets flightTargets;

    Image recipeIcon = Field("recipeIcon");
    std::vector<ViewRef<RecipeIngredientPanelView>> lines = Field("lines");
    Animator mainAnimator = Field("mainAnimator");
    Label timerText = Field("timerText");
    ViewRef<RecipeHeartsAnimationHandler> heartsAnimHandler = Field("heartsAnimHandler");
    ViewRef<RecipeCookedAnimationHandler> cookedAnimHandler = Field("cookedAnimHandler");
    ViewRef<RecipeCloudAnimationHandler> cloudAnimHandler = Field("cloudAnimHandler");
    float rowHeight = Field("rowHeight");
};

} // namespace dishwave::gameplay
