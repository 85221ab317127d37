/*
 * Runs three tasks side by side once the popup has spawned: one adds the goal hints, one adds the
 * limit hints, and one waits for play to begin and then closes the popup. Both kinds of hint pass
 * through InstantiateHint, which loads a template by name and hands it to the view. The two
 * spawning tasks do not wait for each other, so only the order within the goals and within the
 * limits is fixed.
 */
#include "gameplay/flow/hints/GoalHintPopupPresenter.h"

#include "framework/interfaces/TaskHelpers.h"
#include "gameplay/flow/targets/TargetViews.h"

namespace dishwave::gameplay {

using catalogue::GoalType;
using catalogue::LimitType;

namespace {

const std::map<GoalType, HintType> goalHints{
    {GoalType::CollectMoney, HintType::MoneyGoal},
    {GoalType::CollectHearts, HintType::HeartsGoal},
    {GoalType::CollectRecipes, HintType::RecipesGoal},
};

// The fail scale is not announced.
const std::map<LimitType, HintType> limitHints{
    {LimitType::TimeSecondsLimit, HintType::TimeLimit},
    {LimitType::RecipesLimit, HintType::RecipesLimit},
    {LimitType::NoFailedChoosesLimit, HintType::NoFailedChoosesLimit},
};

// Needs a name for each hint type that the two maps above can yield, because InstantiateHint looks
// it up with at(), which throws on a missing key.
const std::map<HintType, std::string> templateNames{
    {HintType::MoneyGoal, "moneygoal"},       {HintType::HeartsGoal, "heartsgoal"},
    {HintType::RecipesGoal, "recipesgoal"},   {HintType::TimeLimit, "timelimit"},
    {HintType::RecipesLimit, "recipeslimit"}, {HintType::NoFailedChoosesLimit, "nofailedchooseslimit"},
};

} // namespace

std::string GoalHintPopupPresenter::PopupViewPrefabKey() const {
    return levelConfig.IsHard() ? "Popups/HintPopups/GoalHintPopupHard" : "Popups/HintPopups/GoalHintPopupNormal";
}

void GoalHintPopupPresenter::AfterSpawn() {
    TaskHelpers::Run(SpawnGoalHints());
    TaskHelpers::Run(SpawnLimitHints());
    TaskHelpers::Run(CloseWhenLevelStarts(WhileOpen()));
}

Task<> GoalHintPopupPresenter::SpawnGoalHints() {
    for (const catalogue::LevelGoal& goal : levelConfig.GetLevel().goals) {
        // Goals are not filtered as limits are: a goal type without an entry in goalHints makes
        // at() throw.
        co_await InstantiateHint(goalHints.at(goal.goalType));
    }
}

Task<> GoalHintPopupPresenter::SpawnLimitHints() {
    for (const catalogue::LevelLimit& limit : levelConfig.GetLevel().limits) {
        if (limitHints.contains(limit.limitType)) {
            const ViewRef<GoalHintView> hint = co_await InstantiateHint(limitHints.at(limit.limitType));
            hint->amount.SetText(LimitText(limit));
            // This limit has no amount worth showing, so its label is hidden although its text has
            // been set.
            hint->amount.SetActive(limit.limitType != LimitType::NoFailedChoosesLimit);
        }
    }
}

Task<ViewRef<GoalHintView>> GoalHintPopupPresenter::InstantiateHint(HintType type) {
    const Template hint = co_await loader.LoadGoalHintView(templateNames.at(type), WhileOpen());
    co_return popupView->AddHint(hint);
}

Task<> GoalHintPopupPresenter::CloseWhenLevelStarts(EndsWith /*whileOpen*/) {
    // Relies on the order of GameState: any state after PreLevel ends the wait, not just the one
    // that follows it.
    co_await WaitUntil([this] { return gameState.state.Value() > GameState::PreLevel; });
    co_await popupView->PlayCloseAnimation();
    Close();
}

} // namespace dishwave::gameplay
