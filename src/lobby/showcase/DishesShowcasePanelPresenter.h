// Fills the strip of dishes for the current world, and remembers on the device what it has shown.
#pragma once

#include "lobby/showcase/DishesShowcasePanelView.h"
#include "lobby/upgrades/WorldUpgradeModel.h"
#include "lobby/world/WorldModel.h"
#include "platform/device/Preferences.h"

namespace dishwave::lobby {

class DishesShowcasePanelPresenter : public Listener {
public:
    DishesShowcasePanelPresenter(const catalogue::RecipesCollection& recipesCollection,
                                 const catalogue::WorldsSequenceCollection& sequenceCollection,
                                 const WorldModel& worldModel, WorldUpgradeModel& worldUpgradeModel,
                                 Preferences& preferences)
        : recipesCollection(recipesCollection), sequenceCollection(sequenceCollection), worldModel(worldModel),
          worldUpgradeModel(worldUpgradeModel), preferences(preferences) {}

    void InjectTo(const ViewRef<DishesShowcasePanelView>& view);

private:
    const catalogue::RecipesCollection& recipesCollection;
    const catalogue::WorldsSequenceCollection& sequenceCollection;
    const WorldModel& worldModel;
    WorldUpgradeModel& worldUpgradeModel;
    Preferences& preferences;
};

} // namespace dishwave::lobby
