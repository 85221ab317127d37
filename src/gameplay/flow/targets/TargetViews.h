// A level's goals and limits as the popups around it show them. Each widget is given its figures and reports nothing
// back; one that is given null stands for something that the level lacks, and hides.
#pragma once

#include "gameplay/rules/goals/LevelGoalDataEntity.h"
#include "gameplay/rules/goals/LimitDataEntities.h"
#include "platform/scene/View.h"

namespace dishwave::gameplay {

// The first of that type, or null.
const catalogue::LevelGoal* FindGoal(const std::vector<catalogue::LevelGoal>& goals, catalogue::GoalType type);
const catalogue::LevelLimit* FindLimit(const std::vector<catalogue::LevelLimit>& limits, catalogue::LimitType type);

// "01:30" for a time, "12" for so many recipes, and nothing where there is nothing to count.
std::string LimitText(const catalogue::LevelLimit& limit);

// What they have in common: a mark for met, and one for missed.
class TargetView : public View {
public:
    void InitFor(bool isShown) { ViewObject().SetActive(isShown); }

protected:
    void ShowResult(bool isMet);
    void ShowNoResult();

private:
    Transform goalAccepted = Field("goalAccepted");
    Transform goalFailed = Field("goalFailed");
};

// In the start popup: what a level asks for or, before a retry, how the lost attempt did.
class LevelStartPopupViewTargetIcon final : public TargetView {
public:
    void InitFor(const catalogue::LevelGoal* goal);
    void InitFor(const catalogue::LevelLimit* limit);
    void InitFor(const LevelGoalDataEntity* goal);
    void InitFor(const LimitDataEntityBase* limit);

private:
    void ShowCount(const std::string& count);

    Label countLabel = Field("countLabel");
};

// In the lose popup: how far the player has come towards a goal.
class ConditionTargetView final : public TargetView {
public:
    using TargetView::InitFor;
    void InitFor(int current, const catalogue::LevelGoal* goal);
    // As a limit that is used up.
    void InitFor(const LimitDataEntityBase* limit);

    const catalogue::GoalType goalType = Field("goalType");

private:
    void ShowProgress(int current, int needed, bool isMet);

    Label currentCountLabel = Field("currentCountLabel");
    Label neededCountLabel = Field("neededCountLabel");
    Color failedColor = Field("failedColor");
    Color normalColor = Field("normalColor");
};

// In the lose popup: a limit of the level.
class LimitTargetView final : public TargetView {
public:
    using TargetView::InitFor;
    void InitFor(const catalogue::LevelLimit* limit);

    const catalogue::LimitType limitType = Field("limitType");

private:
    Label countLabel = Field("countLabel");
};

// In the lose popup: one of the things that playing on adds.
class LimitFailureView final : public View {
public:
    void InitFor(bool isOn) { ViewObject().SetActive(isOn); }
    void InitFor(bool isOn, int amount);

private:
    Label amountText = Field("amountText");
};

} // namespace dishwave::gameplay
