// What was bought: the coins as a number, and everything else as icons that fly to their places.
#pragma once

#include "framework/interfaces/RewardPosition.h"
#include "navigation/interfaces/PopupView.h"
#include "store/popup/StoreViewEntity.h"

namespace dishwave::store {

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
    void SetView(const std::vector<PicturedItem>& entries);
    Task<> PlayCloseAnimation();

    Event<> OnOkButtonClicked;

private:
    void OnCreated() override;
    void ShowIcons(bool areShown) const;
    // So that every icon has a place to fly to, however many there are.
    static std::vector<RewardPosition> WithRoomForAll(const FieldValue& layouts);

    Button continueButton = Field("continueButton");
    Animator animator = Field("animator");
    Label coinsText = Field("coinsText");
    std::vector<Transform> icons = Field("icons");
    Transform rewardItemContainer = Field("rewardItemContainer");
    Transform rewardElements = Field("rewardElements");
    Template itemPrefab = Field("itemPrefab");
    std::vector<RewardPosition> rewardPositions = WithRoomForAll(Field("rewardPositions"));
};

} // namespace dishwave::store
