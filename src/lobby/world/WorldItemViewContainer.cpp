/*
 * Keeps the current view of one furnishing, passes clicks on its upgrade control on with the
 * furnishing's id, and moves the view between its place and that control.
 */
#include "lobby/world/WorldItemViewContainer.h"

#include "framework/interfaces/TaskHelpers.h"

namespace dishwave::lobby {

void WorldItemViewContainer::OnCreated() {
    Listen(upgradeContainer->OnUpgradeDevice, [this] { OnUpgradeWorldItem(itemId); });
}

void WorldItemViewContainer::SetItemView(const ViewRef<WorldItemView>& view, const UpgradeContainerOptions& options) {
    // One that the control holds stays until the upgrade has hidden it.
    if (worldItemView && worldItemView.Parent() == inWorldRoot) {
        worldItemView.Destroy();
    }
    worldItemView = view;
    upgradeContainer->SetViewEntity(options);
}

void WorldItemViewContainer::Upgrade() const {
    // Hands over the view that SetItemView stored, so that has to be called first.
    TaskHelpers::Run(upgradeContainer->Upgrade(worldItemView));
}

void WorldItemViewContainer::Transit(Tween& transition, bool isUpgradingStateActive, Seconds duration) const {
    // The parent changes at once, and the two tweens then run together to bring the view to the
    // new parent's origin and to iconScale, or to 1 on the way back.
    worldItemView.SetParent(isUpgradingStateActive ? upgradeContainer->currentIconRoot : inWorldRoot);
    const float scale = isUpgradingStateActive ? upgradeContainer->Options().iconScale : 1;
    transition.At(0s).MoveLocal(worldItemView, {}, duration).Ease(Easing::InOutCirc);
    transition.At(0s).Scale(worldItemView, scale, duration).Ease(Easing::InOutCirc);
}

} // namespace dishwave::lobby
