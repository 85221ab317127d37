// The place of one furnishing in the restaurant, with the control that upgrades it.
#pragma once

#include "lobby/upgrades/WorldItemUpgradeViewContainer.h"

namespace dishwave::lobby {

// A furnishing at one of its levels.
class WorldItemView final : public View {};

class WorldItemViewContainer final : public View {
public:
    // With the furnishing's id.
    Event<const std::string&> OnUpgradeWorldItem;

    const std::string itemId = Field("itemId");
    const Transform inWorldRoot = Field("inWorldRoot");
    const ViewRef<WorldItemUpgradeViewContainer> upgradeContainer = Field("upgradeContainer");

    // Takes a view that was made under inWorldRoot.
    void SetItemView(const ViewRef<WorldItemView>& view, const UpgradeContainerOptions& options);
    // Shows the view that was set last taking the place of the one before.
    void Upgrade() const;
    // Adds the furnishing's way to its control, or back to its place, to a transition.
    void Transit(Tween& transition, bool isUpgradingStateActive, Seconds duration) const;

private:
    void OnCreated() override;

    ViewRef<WorldItemView> worldItemView;
};

} // namespace dishwave::lobby
