/*
 * Connects the goals and limits model to the widgets of one level. InjectTo fills the model and
 * then attaches a listener to each goal and limit, so later changes reach the widgets by
 * themselves. In the other direction, the clock's end is reported to the game state, and a change
 * of that state comes back to restart or stop the clock. Dispose ends the listeners before it
 * disposes of the model.
 */
#include "gameplay/board/goals/GoalsAndLimitsPresenter.h"

namespace dishwave::gameplay {

void GoalsAndLimitsPresenter::InjectTo(const ViewRef<TopPanelView>& topPanelView,
                                       const ViewRef<FailScaleLimitView>& failScaleLimitView) {
    topPanel = topPanelView;
    // The listeners reach into the panel's widgets, so the end of the panel ends them too, even if
    // Dispose comes later.
    Keep(topPanel.Lifetime().OnCancel([this] { EndFlows(); }));
    // The model must hold this level's values before the listeners below are attached to it.
    goalsAndLimits.InitFromConfig(levelConfig.GetLevel(), levelConfig.selectedPreLevelBoosters.Value());
    // Stored before ShowLimits, because the time and recipes handlers pass these limits on to
    // their widgets.
    prolongationLimitDtos = prolong.CurrentOffer().limitsInfo;

    Listen(failScaleLimitView->AudioRequested, [this](const std::string& sound) { audio.PlaySound(sound); });
    Listen(topPanel->limitTimeView->OnTimerEnd, [this] { gameState.LoseByTime(); });
    ShowGoal(goalsAndLimits.goalCollectHearts, topPanel->goalCollectHeartsView);
    ShowGoal(goalsAndLimits.goalCollectMoney, topPanel->goalCollectMoneyView);
    ShowGoal(goalsAndLimits.goalCollectRecipes, topPanel->goalCollectRecipesView);
    ShowLimits(failScaleLimitView);
    Keep(gameState.state.AddListener([this] { RestartTimer(); }, false));
}

void GoalsAndLimitsPresenter::Dispose() {
    EndFlows();
    // Without a panel, as when InjectTo has never run, there is no clock to stop.
    if (topPanel) {
        topPanel->limitTimeView->StopTimer();
    }
    goalsAndLimits.Dispose();
}

void GoalsAndLimitsPresenter::ShowGoal(GoalsAndLimitsModel::GoalProperty& goal, const ViewRef<GoalCollectView>& view) {
    Keep(goal.AddListener([view](const auto& value) { view->SetViewEntity(value); }, true));
}

void GoalsAndLimitsPresenter::ShowLimits(const ViewRef<FailScaleLimitView>& failScale) {
    const auto show = [this](auto& limit, auto handler) { Keep(limit.AddListener(handler, true)); };

    show(goalsAndLimits.limitTime, [this] { RestartTimer(); });
    // The level's order is copied into the handler when it is attached; the limit itself may be
    // null, which hides the scale.
    show(goalsAndLimits.limitFailScale, [failScale, order = levelConfig.GetLevel().order](const auto& limit) {
        failScale->SetViewEntity(limit.get(), order);
    });
    show(goalsAndLimits.limitRecipes,
         [this](const auto& limit) { topPanel->limitRecipesView->SetViewEntity(limit.get(), prolongationLimitDtos); });
    show(goalsAndLimits.limitNoFail,
         [this](const auto& limit) { topPanel->limitNoFailView->SetViewEntity(limit.get()); });
}

void GoalsAndLimitsPresenter::RestartTimer() const {
    // The timer is started even when the level is not active, because starting also draws the time
    // left and the alarm. StopTimer then only lets go of the limit, so the figures stay on screen
    // without counting down.
    topPanel->limitTimeView->StartTimer(goalsAndLimits.limitTime.Value(), prolongationLimitDtos);
    if (!gameState.IsActive()) {
        topPanel->limitTimeView->StopTimer();
    }
}

void GoalsAndLimitsPresenter::OnGoalsStartAnimationFinishedHandler(HintType type) const {
    switch (type) {
    case HintType::MoneyGoal:
        return topPanel->goalCollectMoneyView->CompleteStartAnimation();
    case HintType::HeartsGoal:
        return topPanel->goalCollectHeartsView->CompleteStartAnimation();
    case HintType::RecipesGoal:
        return topPanel->goalCollectRecipesView->CompleteStartAnimation();
    case HintType::RecipesLimit:
        return topPanel->limitRecipesView->CompleteFlyStartAnim();
    case HintType::NoFailedChoosesLimit:
        return topPanel->limitNoFailView->CompleteFlyStartAnim();
    // These two widgets have no icon waiting for a hint to land, so there is nothing to complete.
    case HintType::TimeLimit:
    case HintType::FailsLimit:
        return;
    }
}

} // namespace dishwave::gameplay
