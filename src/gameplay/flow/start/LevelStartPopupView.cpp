/*
 * Puts the presenter's data on the popup's widgets and hands taps back as events. SetViewEntity
 * fills the texts and the two reward labels, while the target icons come from one of two methods,
 * depending on whether the level is new or was just lost. SpawnBooster is called once for a button
 * and spreads the buttons over two rows as they arrive.
 */
#include "gameplay/flow/start/LevelStartPopupView.h"

#include "gameplay/rules/goals/GoalsAndLimitsModel.h"

namespace dishwave::gameplay {
namespace {

constexpr std::size_t boostersInOnlyRow = 4;
constexpr std::size_t boostersInUpperRow = 3;

} // namespace

void LevelStartPopupView::OnCreated() {
    Forward(playButton.Clicked(), OnStartLevelClick);
    Forward(closeButton.Clicked(), OnCloseClick);
}

void LevelStartPopupView::SetViewEntity(const LevelStartViewEntity& entity) {
    restartPanel.SetActive(entity.isRestarting);
    playLabel.SetText(entity.isRestarting ? "Try again" : "Play");
    levelNameLabel.SetText("LEVEL " + std::to_string(entity.levelOrder));
    // This overload shows the reward as it stands, while the mission label's overload below may
    // hide itself.
    hardLevelLabel->SetViewEntity(entity.hardLevelReward);
    missionLabel->SetViewEntity(entity.currentMission, entity.currentTime, entity.currencyItemSprite);
}

// Alpha and interaction change together, so that an unseen popup takes no taps either.
void LevelStartPopupView::SetVisibleView(bool isVisible) {
    ViewObject().SetAlpha(isVisible ? 1 : 0);
    ViewObject().SetInteractable(isVisible);
}

void LevelStartPopupView::SetDefaultTargetsIcons(const catalogue::Level& level) {
    using enum catalogue::GoalType;
    using enum catalogue::LimitType;
    // The lookup gives null for a goal or limit that the level lacks, and the icon then hides, so
    // all six are set whatever the level asks.
    collectCoinsGoalIcon->InitFor(FindGoal(level.goals, CollectMoney));
    collectHeartsGoalIcon->InitFor(FindGoal(level.goals, CollectHearts));
    collectRecipesGoalIcon->InitFor(FindGoal(level.goals, CollectRecipes));
    limitTimeGoalIcon->InitFor(FindLimit(level.limits, TimeSecondsLimit));
    limitRecipesGoalIcon->InitFor(FindLimit(level.limits, RecipesLimit));
    limitNoFailMovesGoalIcon->InitFor(FindLimit(level.limits, NoFailedChoosesLimit));
}

// The pointer types pick other overloads of InitFor than the default targets do: these show a mark
// for met or missed in place of a figure.
void LevelStartPopupView::SetRestartTargetIcons(const GoalsAndLimitsModel& lostAttempt) {
    collectCoinsGoalIcon->InitFor(lostAttempt.goalCollectMoney.Value().get());
    collectHeartsGoalIcon->InitFor(lostAttempt.goalCollectHearts.Value().get());
    collectRecipesGoalIcon->InitFor(lostAttempt.goalCollectRecipes.Value().get());
    limitTimeGoalIcon->InitFor(lostAttempt.limitTime.Value().get());
    limitRecipesGoalIcon->InitFor(lostAttempt.limitRecipes.Value().get());
    limitNoFailMovesGoalIcon->InitFor(lostAttempt.limitNoFail.Value().get());
}

Transform LevelStartPopupView::SpawnBooster(const Template& button) {
    Transform spawned = button.Instantiate(preLevelBoostersRoot);
    std::vector<Transform> upperRow = preLevelBoostersRoot.Children();
    // Four buttons stay in one row. With the fifth, the loop takes buttons from the end until
    // three are left, so two go to the second row.
    if (upperRow.size() > boostersInOnlyRow) {
        preLevelBoostersRoot2.SetActive(true);
        // The vector is a local list of the children, so it is shortened by hand along with each
        // move to keep the count right.
        for (; upperRow.size() > boostersInUpperRow; upperRow.pop_back()) {
            upperRow.back().SetParent(preLevelBoostersRoot2, Keeping::LocalPlacement);
        }
    }
    return spawned;
}

} // namespace dishwave::gameplay
