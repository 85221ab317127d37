/*
 * Gathers the world, the shown level and the device's memory into a showcase and hands it to the
 * strip's view. MakeAhead uses only the dishes and stores nothing, so a later InjectTo still finds
 * the same things unseen. InjectTo works the showcase out afresh, shows it and writes its memory
 * back.
 */
#include "lobby/showcase/DishesShowcasePanelPresenter.h"

#include "framework/interfaces/TaskHelpers.h"
#include "navigation/interfaces/NavigationParams.h"

namespace dishwave::lobby {

using navigation::NavigationParams::LastOpenedLevel;
using navigation::NavigationParams::NewOpenedRecipe;

DishesShowcase DishesShowcasePanelPresenter::Arrange() const {
    const ShowcaseMemory memory{.newOpenedRecipe = preferences.GetInt(NewOpenedRecipe),
                                .lastOpenedLevel = preferences.GetInt(LastOpenedLevel)};
    // A world must already be set, since the value of WorldConfig is dereferenced here.
    return ArrangeShowcase(*worldModel.WorldConfig.Value(), recipesCollection, worldModel.GetShownLevel().order,
                           worldModel.IsAllLevelsCompleted(), memory);
}

void DishesShowcasePanelPresenter::MakeAhead(const ViewRef<DishesShowcasePanelView>& view) const {
    TaskHelpers::Run(view->MakeRecipesAhead(Arrange().dishes));
}

void DishesShowcasePanelPresenter::InjectTo(const ViewRef<DishesShowcasePanelView>& view) {
    const DishesShowcase showcase = Arrange();
    // Completing this world's levels isn't enough: unless the whole sequence is complete too, the
    // final block leads to the upgrades.
    const bool isEndOfGame =
        showcase.isAllLevelsCompleted && worldModel.IsSequenceComplete(sequenceCollection, worldUpgradeModel);
    view->SetUpWorldRecipesData(showcase, isEndOfGame);
    preferences.SetInt(NewOpenedRecipe, showcase.memory.newOpenedRecipe);
    preferences.SetInt(LastOpenedLevel, showcase.memory.lastOpenedLevel);

    Listen(view->finalBlock->OnOpenUpgradePanel, [this] { worldUpgradeModel.IsUpgradingStateActive.Set(true); });
}

} // namespace dishwave::lobby
