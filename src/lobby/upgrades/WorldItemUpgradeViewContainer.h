// The control of one furnishing in upgrade mode: how far it has come, the price of its next level, and the show in
// which the old piece turns into the new.
#pragma once

#include "platform/scene/View.h"

namespace dishwave::lobby {

struct UpgradeContainerOptions {
    int level = 0;
    // Empty at the last level.
    std::optional<int> hammersCost;
    bool canBeUpgraded = false;
    float iconScale = 1;
};

class WorldItemUpgradeViewContainer final : public View {
public:
    explicit WorldItemUpgradeViewContainer(Clock& clock) : clock(clock) {}

    Event<> OnUpgradeDevice;

    // Holds the furnishing while the mode is on.
    const Transform currentIconRoot = Field("currentIconRoot");

    void SetViewEntity(const UpgradeContainerOptions& newOptions);
    [[nodiscard]] const UpgradeContainerOptions& Options() const { return options; }

    Task<> Upgrade(Transform itemTransform);

private:
    void OnCreated() override;
    void OnUpgrade();
    void UpdateButton() const;

    Clock& clock;
    Label price = Field("price");
    Button upgradeButton = Field("itemUpgradeButton");
    Transform iconCompleteLevel = Field("iconCompleteLevel");
    Animator iconUpgradeAnimator = Field("iconUpgradeAnimator");
    // One for each level, from 0.
    std::vector<Transform> progressBars = Field("progressBars");

    UpgradeContainerOptions options;
    Seconds lastUpdateClickTime{};
};

} // namespace dishwave::lobby
