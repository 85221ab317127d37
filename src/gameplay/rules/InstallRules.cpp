/*
 * Registers the rules of a level with the container, so that the classes which take each other by
 * reference in their constructors can be put together. Models and helpers go in under their own
 * type, while the managers and the speed scale calculator go in under an interface. Nothing is set
 * up for a particular level here.
 */
#include "gameplay/rules/InstallRules.h"

#include "gameplay/rules/GameplayManager.h"
#include "gameplay/rules/bombs/LevelBlockerModel.h"
#include "gameplay/rules/boosters/BoosterManager.h"
#include "gameplay/rules/deck/IngredientsDeckManager.h"
#include "gameplay/rules/recipes/RecipeManager.h"
#include "gameplay/rules/scales/ScaleRewards.h"

namespace dishwave::gameplay {

void InstallRules(Container& module) {
    module.Bind<GameStateModel>();
    module.Bind<GoalsAndLimitsModel>();
    module.Bind<SpeedScaleModel>();
    module.Bind<LevelBlockerModel>();
    module.Bind<GiftScaleModel>();
    module.Bind<LevelConfigModel>();
    module.Bind<ProlongModel>();
    module.Bind<RecipesModel>();

    // The first type is the one to ask for, the second the class that stands behind it.
    module.Bind<IGameplayManager, GameplayManager>();
    module.Bind<IIngredientsDeckManager, IngredientsDeckManager>();
    module.Bind<IRecipeManager, RecipeManager>();
    module.Bind<IBoosterManager, BoosterManager>();
    module.Bind<ISpeedScaleCalculator, SpeedScaleCalculator>();
    module.Bind<GameStatePresenter>();
    module.Bind<CardDealer>();
    module.Bind<RecipeBlockers>();
    module.Bind<ScaleRewards>();
}

} // namespace dishwave::gameplay
