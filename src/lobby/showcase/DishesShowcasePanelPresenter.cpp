#include "lobby/showcase/DishesShowcasePanelPresenter.h"

#include "navigation/interfaces/NavigationParams.h"

namespace dishwave::lobby {

using navigation::NavigationParams::LastOpenedLevel;
using navigation::NavigationParams::NewOpenedRecipe;

void DishesShowcasePanelPresenter::InjectTo(const ViewRef<DishesShowcasePanelView>& view) {
    const ShowcaseMemory memory{.newOpenedRecipe = preferences.GetInt(NewOpenedRecipe),
                                .lastOpenedLevel = preferences.GetInt(LastOpenedLevel)};
    const DishesShowcase showcase =
        ArrangeShowcase(*worldModel.WorldConfig.Value(), recipesCollection, worldModel.GetShownLevel().order,
                        worldModel.IsAllLevelsCompleted(), memory);
    const bool isEndOfGame =
        showcase.isAllLevelsCompleted && worldModel.IsSequenceComplete(sequenceCollection, worldUpgradeModel);
    view->SetUpWorldRecipesData(showcase, isEndOfGame);
    preferences.SetInt(NewOpenedRecipe, showcase.memory.newOpenedRecipe);
    preferences.SetInt(LastOpenedLevel, showcase.memory.lastOpenedLevel);

    Listen(view->finalBlock->OnOpenUpgradePanel, [this] { worldUpgradeModel.IsUpgradingStateActive.Set(true); });
}

} // namespace dishwave::lobby
