/*
 * Shows a goal's amounts, bar and completed mark from the latest entity, while the icon moves only
 * when something lands on it.
 */
#include "gameplay/board/goals/GoalCollectView.h"

namespace dishwave::gameplay {

void GoalCollectView::SetViewEntity(std::shared_ptr<const LevelGoalDataEntity> goal) {
    viewEntity = std::move(goal);
    ViewObject().SetActive(viewEntity != nullptr);
    if (!viewEntity) {
        return;
    }
    // Collecting too much still reads as the full amount: 12 of 10 shows as 10.
    amounts.SetNumber("currentAmount", std::clamp(viewEntity->currentAmount, 0, viewEntity->requiredAmount));
    amounts.SetNumber("totalAmount", viewEntity->requiredAmount);
    progress.SetValue(static_cast<float>(viewEntity->currentAmount) / static_cast<float>(viewEntity->requiredAmount));
    iconCompleted.SetActive(viewEntity->Completed());
}

void GoalCollectView::AnimateReaction() {
    // Once finish has played, wasCompleted stays set and later arrivals leave the icon alone.
    if (viewEntity && !wasCompleted) {
        wasCompleted = viewEntity->Completed();
        icon.SetTrigger(wasCompleted ? "finish" : "reaction");
    }
}

} // namespace dishwave::gameplay
