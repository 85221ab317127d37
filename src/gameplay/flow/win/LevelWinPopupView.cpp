/*
 * Passes the two button clicks on as events, creates one item for each reward in the entity and
 * switches a star together with its captions.
 */
#include "gameplay/flow/win/LevelWinPopupView.h"

namespace dishwave::gameplay {

// Leaves exactly one of the two captions active.
void GameWinStarView::SetState(bool isAchieved) {
    starFront.SetActive(isAchieved);
    activeLabel.SetActive(isAchieved);
    inactiveLabel.SetActive(!isAchieved);
}

void LevelWinPopupView::OnCreated() {
    Forward(okButton.Clicked(), OnOkPressed);
    Forward(closeButton.Clicked(), OnClosePressed);
}

void LevelWinPopupView::SetViewEntity(const LevelWinViewEntity& entity) {
    for (const ShownReward& reward : entity.collectedRewards) {
        rewardPrefab.Instantiate<RewardView>(rewardItemsTransform)->Init(reward, false);
    }
}

} // namespace dishwave::gameplay
