/*
 * Shows one furnishing's price, level bars and button, and plays the swap of the old piece for the
 * new. SetViewEntity stores options that UpdateButton and Upgrade read later, so it has to run
 * before Upgrade for the new scale to apply.
 */
#include "lobby/upgrades/WorldItemUpgradeViewContainer.h"

#include "framework/interfaces/MiscellaneousHelpers.h"

namespace dishwave::lobby {

namespace {

constexpr Seconds pauseBetweenTaps = 2s;
constexpr auto upgradeState = "Upgrade";
// How far into the upgrade the dust is thickest.
constexpr float swapMoment = 0.3F;

} // namespace

void WorldItemUpgradeViewContainer::OnCreated() {
    Listen(upgradeButton.Clicked(), [this] { OnUpgrade(); });
    // UpdateButton bars the button during the upgrade clip, so it must run again when the animator
    // moves on, or the button would stay barred.
    Listen(iconUpgradeAnimator.StateEntered(), [this] { UpdateButton(); });
}

void WorldItemUpgradeViewContainer::SetViewEntity(const UpgradeContainerOptions& newOptions) {
    options = newOptions;
    price.SetText(options.hammersCost ? MiscellaneousHelpers::FormatWholeNumber(*options.hammersCost) : "");
    upgradeButton.SetActive(options.hammersCost.has_value());
    iconCompleteLevel.SetActive(!options.hammersCost);
    for (int level = 0; const Transform& bar : progressBars) {
        // Level 0 already lights one bar, and level 2 lights bars 0, 1 and 2.
        bar.SetActive(level++ <= options.level);
    }
    UpdateButton();
}

void WorldItemUpgradeViewContainer::UpdateButton() const {
    upgradeButton.SetInteractable(options.canBeUpgraded && iconUpgradeAnimator.State() != upgradeState);
}

void WorldItemUpgradeViewContainer::OnUpgrade() {
    if (clock.GameTime() - pauseBetweenTaps > lastUpdateClickTime) {
        lastUpdateClickTime = clock.GameTime();
        upgradeButton.SetInteractable(false);
        OnUpgradeDevice();
    }
}

Task<> WorldItemUpgradeViewContainer::Upgrade(Transform itemTransform) {
    iconUpgradeAnimator.SetTrigger("update");
    // Listed before the new piece joins the root, so that the loop below destroys only the old
    // ones.
    const std::vector<Transform> outdated = currentIconRoot.Children();
    if (outdated.empty()) {
        co_return;
    }
    itemTransform.SetParent(currentIconRoot, Keeping::LocalPlacement);
    itemTransform.SetScale(options.iconScale);
    itemTransform.SetActive(false);

    co_await iconUpgradeAnimator.WaitFor(swapMoment);
    for (const Transform& icon : outdated) {
        icon.Destroy();
    }
    // A later upgrade may have replaced it already.
    if (itemTransform) {
        itemTransform.SetActive(true);
    }
}

} // namespace dishwave::lobby
