/*
 * Turns goals and limits into what the target widgets show: a figure, a mark for met or missed, or
 * nothing at all. The widgets share the two marks of TargetView and differ in the data they take,
 * which the overloads of InitFor tell apart by pointer type. A null pointer reaches the bool
 * overload as false and hides the widget.
 */
#include "gameplay/flow/targets/TargetViews.h"

#include "framework/interfaces/MiscellaneousHelpers.h"
#include "framework/interfaces/TimestampHelper.h"

namespace dishwave::gameplay {

using namespace catalogue;
using MiscellaneousHelpers::FormatWholeNumber;

const LevelGoal* FindGoal(const std::vector<LevelGoal>& goals, GoalType type) {
    const auto found = std::ranges::find(goals, type, &LevelGoal::goalType);
    // The pointer leads into the caller's vector, so it holds only while that vector lives and is
    // not changed.
    return found != goals.end() ? &*found : nullptr;
}

const LevelLimit* FindLimit(const std::vector<LevelLimit>& limits, LimitType type) {
    const auto found = std::ranges::find(limits, type, &LevelLimit::limitType);
    return found != limits.end() ? &*found : nullptr;
}

std::string LimitText(const LevelLimit& limit) {
    switch (limit.limitType) {
    case LimitType::TimeSecondsLimit:
        return TimestampHelper::ToMinutesAndSeconds(Seconds(limit.amount));
    case LimitType::RecipesLimit:
        return std::to_string(limit.amount);
    case LimitType::NoFailedChoosesLimit:
        // This limit is kept or broken, with no amount to show.
        return {};
    default:
        return "unknown";
    }
}

void TargetView::ShowResult(bool isMet) {
    goalAccepted.SetActive(isMet);
    goalFailed.SetActive(!isMet);
}

void TargetView::ShowNoResult() {
    goalAccepted.SetActive(false);
    goalFailed.SetActive(false);
}

void LevelStartPopupViewTargetIcon::InitFor(const LevelGoal* goal) {
    // The name has to be qualified: the overloads of this class hide the base's, and a bool does
    // not convert to a pointer.
    TargetView::InitFor(goal != nullptr);
    if (goal != nullptr) {
        ShowCount(FormatWholeNumber(goal->amount));
    }
}

void LevelStartPopupViewTargetIcon::InitFor(const LevelLimit* limit) {
    TargetView::InitFor(limit != nullptr);
    if (limit != nullptr) {
        ShowCount(LimitText(*limit));
    }
}

void LevelStartPopupViewTargetIcon::InitFor(const LevelGoalDataEntity* goal) {
    TargetView::InitFor(goal != nullptr);
    countLabel.SetActive(false);
    // The null test comes first, so a missing goal is not dereferenced. It gets the mark for
    // missed on a widget that is already hidden.
    ShowResult(goal != nullptr && goal->Completed());
}

void LevelStartPopupViewTargetIcon::InitFor(const LimitDataEntityBase* limit) {
    TargetView::InitFor(limit != nullptr);
    countLabel.SetActive(false);
    // A limit counts as met as long as it has not failed, while a goal has to be completed.
    ShowResult(limit != nullptr && !limit->WasFailed());
}

void LevelStartPopupViewTargetIcon::ShowCount(const std::string& count) {
    ShowNoResult();
    countLabel.SetText(count);
}

void ConditionTargetView::InitFor(int current, const LevelGoal* goal) {
    InitFor(goal != nullptr);
    if (goal != nullptr) {
        // The shown figure is capped, but the test uses the real one: 130 of 100 shows 100 and is
        // met, 40 of 100 shows 40 and is not. The clamp needs an amount of zero or more.
        ShowProgress(std::clamp(current, 0, goal->amount), goal->amount, current >= goal->amount);
    }
}

void ConditionTargetView::InitFor(const LimitDataEntityBase* limit) {
    InitFor(limit != nullptr);
    // The cast gives null both for a null pointer and for another kind of limit, and the count is
    // then 0. With 12 recipes used it shows 12 out of 12, marked as missed.
    const auto* recipes = dynamic_cast<const LimitRecipesDataEntity*>(limit);
    const int used = recipes != nullptr ? recipes->currentAmount : 0;
    ShowProgress(used, used, false);
}

void ConditionTargetView::ShowProgress(int current, int needed, bool isMet) {
    ShowResult(isMet);
    currentCountLabel.SetText(FormatWholeNumber(current));
    currentCountLabel.SetColor(isMet ? normalColor : failedColor);
    neededCountLabel.SetText("/" + FormatWholeNumber(needed));
}

void LimitTargetView::InitFor(const LevelLimit* limit) {
    InitFor(limit != nullptr);
    // Clears both marks, because a limit shown here is a plain figure without a verdict.
    ShowNoResult();
    if (limit != nullptr) {
        countLabel.SetText(LimitText(*limit));
    }
}

void LimitFailureView::InitFor(bool isOn, int amount) {
    // Picks the overload with one argument. The amount is written even when the row is hidden.
    InitFor(isOn);
    amountText.SetText("+" + std::to_string(amount));
}

} // namespace dishwave::gameplay
