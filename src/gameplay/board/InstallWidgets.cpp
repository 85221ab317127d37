/*
 * Registers the widgets around the deck, with the presenters in the module's container and the
 * views in the root. It adds to what InstallBoard binds, whose GameplayPresenter takes three of
 * these presenters in its constructor.
 */
#include "gameplay/board/InstallWidgets.h"

#include "gameplay/board/Flight.h"
#include "gameplay/board/VerticalPanelScaler.h"
#include "gameplay/board/boosters/BottomPanelView.h"
#include "gameplay/board/boosters/CircleEffect.h"
#include "gameplay/board/goals/GoalsAndLimitsPresenter.h"
#include "gameplay/board/recipes/RecipesPresenter.h"
#include "gameplay/board/scales/GiftScalePresenter.h"
#include "gameplay/board/scales/SpeedScalePresenter.h"
#include "platform/scene/BindViews.h"

namespace dishwave::gameplay {

void InstallWidgets(Container& root, Container& module) {
    // All four are transient: a presenter holds the state of one level, so whoever asks gets a new
    // one and must share that instance if others are to see the same state.
    module.Bind<RecipesPresenter>().AsTransient();
    module.Bind<GoalsAndLimitsPresenter>().AsTransient();
    module.Bind<SpeedScalePresenter>().AsTransient();
    module.Bind<GiftScalePresenter>().AsTransient();

    BindViews<Flight, VerticalPanelScaler>(root);
    BindViews<RecipePanelView, RecipeIngredientPanelView, RecipeHeartsAnimationHandler, RecipeCookedAnimationHandler,
              RecipeCloudAnimationHandler>(root);
    BindViews<TopPanelView, GoalCollectView, LimitTimeView, LimitRecipesView, LimitNoFailView, FailScaleLimitView,
              FailScaleLimitItemView>(root);
    BindViews<BottomPanelView, BoosterButtonView, CircleEffect>(root);
    BindViews<SpeedScaleView, Separator, BonusSeparator, GiftScaleView>(root);
}

} // namespace dishwave::gameplay
