// A chest that opens and lets a finished world's rewards fly out.
#pragma once

#include "catalogue/interfaces/SeveralItem.h"
#include "framework/interfaces/RewardPosition.h"
#include "navigation/interfaces/PopupView.h"

namespace dishwave::lobby {

// A reward ready for display. The icon is looked up beforehand, so the view needs no access to the
// items collection; it may be an empty sprite.
struct WorldReward {
    catalogue::SeveralItem item;
    Sprite icon;
};

class WorldRewardItem final : public View {
public:
    void SetViewEntity(const WorldReward& reward) const;

private:
    Image rewardImage = Field("rewardImage");
    Label rewardAmount = Field("rewardAmount");
    Transform infinitySymbol = Field("infinitySymbol");
};

class CongratsWorldPopupView final : public navigation::PopupView {
public:
    Event<> OpeningStart;
    // Raised when the last reward has faded.
    Event<> OnContinue;

    // Attach listeners to OpeningStart first, because it is raised before this returns. A second
    // call would add to the items already made, not replace them.
    void InstantiateRewards(const std::vector<WorldReward>& rewards);

private:
    void OnCreated() override;
    void FlyRewards();
    void OnPressContinue();

    Button continueButton = Field("continueButton");
    Animator animator = Field("animator");
    Transform containerRewards = Field("containerRewards");
    Template rewardPrefab = Field("rewardPrefab");
    RewardLayouts rewardPositions = Field("rewardPositions");
    // In the order of the rewards, which decides the place that each one flies to.
    std::vector<ViewRef<WorldRewardItem>> cashedItems;
};

} // namespace dishwave::lobby
