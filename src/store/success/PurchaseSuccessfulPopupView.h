// What was bought: the coins as a number, and everything else as icons that fly to their places.
#pragma once

#include "framework/interfaces/RewardPosition.h"
#include "navigation/interfaces/PopupView.h"
#include "store/popup/StoreViewEntity.h"

namespace dishwave::store {

// One icon of the popup, spawned from itemPrefab and filled once by SetUpView.
class PurchaseRewardItemView final : public View {
public:
    void SetUpView(const PicturedItem& reward);

private:
    Image itemImage = Field("itemImage");
    Image infinityImage = Field("infinityImage");
    Label amountText = Field("amountText");
    Label timeText = Field("timeText");
};

class PurchaseSuccessfulPopupView final : public navigation::PopupView {
public:
    // Meant for one call per popup: it adds icons and does not remove those of an earlier call.
    void SetView(const std::vector<PicturedItem>& entries);
    // Ends when the closing animation has had its time; the popup itself is left for the caller to
    // close.
    Task<> PlayCloseAnimation();

    // Passes on the clicks of continueButton, from OnCreated onwards.
    Event<> OnOkButtonClicked;

private:
    void OnCreated() override;
    void ShowIcons(bool areShown) const;

    Button continueButton = Field("continueButton");
    Animator animator = Field("animator");
    Label coinsText = Field("coinsText");
    // Shown and hidden together, by ShowIcons.
    std::vector<Transform> icons = Field("icons");
    Transform rewardItemContainer = Field("rewardItemContainer");
    Transform rewardElements = Field("rewardElements");
    Template itemPrefab = Field("itemPrefab");
    // Holds a set of points for a number of icons, coins not counted.
    RewardLayouts rewardPositions = Field("rewardPositions");
};

} // namespace dishwave::store
