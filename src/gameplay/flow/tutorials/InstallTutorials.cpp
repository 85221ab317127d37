/*
 * Registers the tutorials with the containers: the triggers that decide when a lesson opens, a
 * presenter for each tutorial route, and the views that those presenters fill. Routes are bound
 * with both containers, the triggers in the module alone and the views in the root alone.
 */
#include "gameplay/flow/tutorials/InstallTutorials.h"

#include "gameplay/flow/tutorials/FeatureTutorialPresenters.h"
#include "gameplay/flow/tutorials/SwipeCardTutorialPresenter.h"
#include "gameplay/flow/tutorials/SwipeHintPresenters.h"
#include "gameplay/flow/tutorials/TutorialTriggers.h"
#include "navigation/interfaces/BindRoute.h"
#include "platform/scene/BindViews.h"

namespace dishwave::gameplay {

using namespace navigation;

void InstallTutorials(Container& root, Container& module) {
    // Whoever resolves the triggers gets an instance of its own, with its own board and
    // subscriptions.
    module.Bind<TutorialTriggers>().AsTransient();

    // The route decides the template too: TutorialPresenter uses the current window's name as its
    // prefab key.
    BindRoute<SwipeCardTutorialPresenter>(root, module, NavigationRoutes::SwipeCardTutorial);
    BindRoute<GoodSwipeUpPresenter>(root, module, NavigationRoutes::GoodSwipeUpTutorial);
    BindRoute<FailSwipeUpPresenter>(root, module, NavigationRoutes::FailSwipeUpTutorial);
    BindRoute<FailSwipeDownPresenter>(root, module, NavigationRoutes::FailSwipeDownTutorial);
    BindRoute<LoyaltyTutorialPresenter>(root, module, NavigationRoutes::LoyaltyTutorial);
    BindRoute<LoyaltyBoosterTutorialPresenter>(root, module, NavigationRoutes::LoyaltyBoosterTutorial);
    BindRoute<WildTutorialPresenter>(root, module, NavigationRoutes::WildTutorial);
    BindRoute<UndoTutorialPresenter>(root, module, NavigationRoutes::UndoTutorial);
    BindRoute<SpeedScaleTutorialPresenter>(root, module, NavigationRoutes::SpeedScaleTutorial);
    BindRoute<NoFailedRecipesTutorialPresenter>(root, module, NavigationRoutes::NoFailedRecipesTutorial);
    BindRoute<RecipeLimitTutorialPresenter>(root, module, NavigationRoutes::RecipeLimitTutorial);

    // Each presenter bound above has its view in this list; a new tutorial needs an entry in both.
    BindViews<SwipeCardTutorialView, GoodSwipeUpView, FailSwipeUpView, FailSwipeDownView, LoyaltyTutorialView,
              LoyaltyBoosterTutorialView, WildTutorialView, UndoTutorialView, SpeedScaleTutorialView,
              NoFailedRecipesTutorialView, RecipeLimitTutorialView>(root);
}

} // namespace dishwave::gameplay
