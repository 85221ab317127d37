// The stars that a won level has earned, and what it pays.
#pragma once

#include "gameplay/flow/targets/RewardView.h"
#include "navigation/interfaces/PopupView.h"

namespace dishwave::gameplay {

// A star's socket and its caption. An achieved star drops into it.
class GameWinStarView final : public View {
public:
    void SetState(bool isAchieved);

private:
    Transform starFront = Field("starFront");
    Transform activeLabel = Field("activeLabel");
    Transform inactiveLabel = Field("inactiveLabel");
};

struct LevelWinViewEntity {
    std::vector<ShownReward> collectedRewards;
};

class LevelWinPopupView final : public navigation::PopupView {
public:
    Event<> OnOkPressed;
    Event<> OnClosePressed;

    void SetViewEntity(const LevelWinViewEntity& entity);
    void ShowGoalsStar() { starGoals->SetState(true); }
    void ShowNoFailsStar() { starNoFails->SetState(true); }
    void ShowStarScale() { starScale->SetState(true); }

private:
    void OnCreated() override;

    Button okButton = Field("okButton");
    Button closeButton = Field("closeButton");
    Transform rewardItemsTransform = Field("rewardItemsTransform");
    Template rewardPrefab = Field("rewardPrefab");
    ViewRef<GameWinStarView> starGoals = Field("starGoals");
    ViewRef<GameWinStarView> starNoFails = Field("starNoFails");
    ViewRef<GameWinStarView> starScale = Field("starScale");
};

} // namespace dishwave::gameplay
