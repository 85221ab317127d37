/*
 * Registers what carries the player from the start popup through loading to a win or a loss. The
 * level reports and the booster choice go to the module container, each route is bound with both
 * containers, and the views are bound in the root.
 */
#include "gameplay/flow/InstallFlow.h"

#include "gameplay/flow/boosters/PurchaseBoosterPopupPresenter.h"
#include "gameplay/flow/curtain/LevelLoadingPopupPresenter.h"
#include "gameplay/flow/hints/GoalHintPopupPresenter.h"
#include "gameplay/flow/lose/LevelLosePopupPresenter.h"
#include "gameplay/flow/start/LevelStartPopupPresenter.h"
#include "gameplay/flow/win/LevelPreWinPopup.h"
#include "gameplay/flow/win/LevelWinPopupPresenter.h"
#include "navigation/interfaces/BindRoute.h"
#include "platform/scene/BindViews.h"

namespace dishwave::gameplay {

void InstallFlow(Container& root, Container& module) {
    using namespace navigation;

    module.Bind<LevelReports>();
    // Transient, since a choice keeps the list, the buttons and the offered flag of one popup and
    // does not reset them; a reused one would add the next level's boosters to the old ones.
    module.Bind<PreLevelBoosterChoice>().AsTransient();

    BindRoute<LevelStartPopupPresenter>(root, module, NavigationRoutes::LevelStartPopup);
    BindRoute<PurchaseBoosterPopupPresenter>(root, module, NavigationRoutes::PurchaseBoosterPopup);
    BindRoute<LevelLoadingPopupPresenter>(root, module, NavigationRoutes::LevelLoadingPopup);
    BindRoute<GoalHintPopupPresenter>(root, module, NavigationRoutes::LevelGoalsHintPopup);
    BindRoute<LevelPreWinPopupPresenter>(root, module, NavigationRoutes::LevelPreWinPopup);
    BindRoute<LevelWinPopupPresenter>(root, module, NavigationRoutes::LevelWinPopup);
    BindRoute<LevelLosePopupPresenter>(root, module, NavigationRoutes::LevelLosePopup);

    BindViews<LevelStartPopupView, LevelStartPopupViewTargetIcon, MissionLabelView>(root);
    BindViews<BoosterPreLevelButtonView, BoosterPreLevelLockedButtonView, BoosterInventory>(root);
    BindViews<PurchaseBoosterPopupView, LevelLoadingPopupView, GoalHintPopupView, GoalHintView>(root);
    BindViews<LevelPreWinPopupView, LevelWinPopupView, GameWinStarView, RewardView>(root);
    BindViews<LevelLosePopupView, ConditionTargetView, LimitTargetView, LimitFailureView>(root);
}

} // namespace dishwave::gameplay
