/*
 * Registers the presenters, the loader and the views that make up a level. Presenters and services
 * go into the module's container, while the views are bound in the root.
 */
#include "gameplay/board/InstallBoard.h"

#include "gameplay/board/GameplayLoader.h"
#include "gameplay/board/GameplayPresenter.h"
#include "gameplay/board/LevelWinRecorder.h"
#include "gameplay/board/blockers/CardBlockerViews.h"
#include "gameplay/board/blockers/CardBlockersPresenter.h"
#include "gameplay/board/bombs/LevelBlockerPresenter.h"
#include "gameplay/board/deck/CardViews.h"
#include "gameplay/board/deck/IngredientsDeckView.h"
#include "gameplay/board/goals/GoalsAndLimitsPresenter.h"
#include "gameplay/board/recipes/RecipesPresenter.h"
#include "gameplay/board/scales/GiftScalePresenter.h"
#include "gameplay/board/scales/SpeedScalePresenter.h"
#include "gameplay/flow/tutorials/TutorialTriggers.h"
#include "navigation/interfaces/BindRoute.h"
#include "navigation/interfaces/NavigationRoutes.h"
#include "platform/scene/BindViews.h"

namespace dishwave::gameplay {

void InstallBoard(Container& root, Container& module) {
    module.Bind<IGameplayLoader, GameplayLoader>();
    module.Bind<LevelWinRecorder>();
    // Transient, so each request builds a new presenter and nothing left over from one attempt at
    // a level reaches the next.
    module.Bind<BoardPresenter>().AsTransient();
    module.Bind<CardBlockersPresenter>().AsTransient();
    module.Bind<LevelBlockerPresenter>().AsTransient();
    // GameplayPresenter also asks for the goals and both scales, which InstallWidgets binds, so
    // those bindings must be in place before this route is opened.
    navigation::BindRoute<GameplayPresenter>(root, module, navigation::NavigationRoutes::GameplayScene);

    BindViews<GameplayView, IngredientsDeckView, IngredientCardView, WildCardView, JackpotCardView>(root);
    BindViews<IceCardBlockerView, ChainCardBlockerView, LiquidCardBlockerView, ZipCardBlockerView, BlockerCounterView>(
        root);
    BindViews<LevelBlockersView, BombLevelBlockerView>(root);
}

} // namespace dishwave::gameplay
