// One goal in the top panel: coins, hearts or dishes, and how many of them the player has.
#pragma once

#include "gameplay/rules/goals/LevelGoalDataEntity.h"
#include "platform/scene/View.h"

namespace dishwave::gameplay {

class GoalCollectView final : public View {
public:
    // Null for a level without this goal.
    void SetViewEntity(std::shared_ptr<const LevelGoalDataEntity> goal);
    // The level's hint has landed, and becomes the icon.
    void CompleteStartAnimation() const { iconGoal.SetActive(true); }
    // Something has flown into the icon.
    void AnimateReaction();

    [[nodiscard]] Transform Icon() const { return icon; }

private:
    void OnCreated() override { iconGoal.SetActive(false); }

    std::shared_ptr<const LevelGoalDataEntity> viewEntity;
    bool wasCompleted = false;

    Transform amounts = Field("amounts");
    Slider progress = Field("progress");
    Animator icon = Field("icon");
    Transform iconGoal = Field("iconGoal");
    Transform iconCompleted = Field("iconCompleted");
};

} // namespace dishwave::gameplay
