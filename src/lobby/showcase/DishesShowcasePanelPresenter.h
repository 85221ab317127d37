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

    // Starts making the dishes of this visit, out of sight, for InjectTo to show.
    void MakeAhead(const ViewRef<DishesShowcasePanelView>& view) const;
    void InjectTo(const ViewRef<DishesShowcasePanelView>& view);

private:
    [[nodiscard]] DishesShowcase Arrange() const;

    const catalogue::RecipesCollection& recipesCollection;
    const catalogue::WorldsSequenceCollection& sequenceCollection;
    const WorldModel& worldModel;
    WorldUpgradeModel& worldUpgradeModel;
    Preferences& preferences;
};

} // namespace dishwave::lobby
