/*
 * Holds the goals and limits of a level as shared records inside reactive properties, and turns
 * game events into counts on them. InitFromConfig creates the records that the level asks for; the
 * Add and Count methods then go through Change, which alters a record in place and announces it.
 * AllGoalsCompleted and FailedLimits read the same records to tell a win or a loss, but neither
 * acts on it. Other code may change the limits directly through AllLimits, and AnnounceLimits then
 * tells the displays.
 */
#include "gameplay/rules/goals/GoalsAndLimitsModel.h"

#include "catalogue/interfaces/KnownItems.h"
#include "platform/log/Log.h"

#include <stdexcept>

namespace dishwave::gameplay {
namespace {

using namespace catalogue;

// Changes a goal or a limit, if the level has it, and announces the change.
template <class Record, class Action>
void Change(const ReactiveProperty<std::shared_ptr<Record>>& property, Action action) {
    if (property.Value()) {
        std::invoke(action, *property.Value());
        // The property still holds the same pointer after the change, so the update has to be
        // announced by hand.
        property.OnValueUpdated();
    }
}

void Advance(const GoalsAndLimitsModel::GoalProperty& property, int amount) {
    // Adds without the clamp of AddAmount: a goal of 10 that stands at 8 and gets 5 more ends at
    // 13.
    Change(property, [amount](LevelGoalDataEntity& goal) { goal.currentAmount += amount; });
}

bool IsReached(const GoalsAndLimitsModel::GoalProperty& property) {
    // A goal the level lacks counts as reached, or AllGoalsCompleted could not become true without
    // all three.
    return !property.Value() || property.Value()->Completed();
}

} // namespace

void GoalsAndLimitsModel::InitFromConfig(const Level& config, const PreLevelBoosters& preLevelBoosters) {
    // Sets just the types that the config lists. If a type is listed twice, the later entry
    // replaces the earlier one.
    for (const LevelGoal& goal : config.goals) {
        GoalOf(goal.goalType).Set(std::make_shared<LevelGoalDataEntity>(0, goal.amount, goal.goalType));
    }
    for (const LevelLimit& limit : config.limits) {
        AddLimit(limit, HasBooster(preLevelBoosters, KnownItems::BoosterFailShield));
    }
}

GoalsAndLimitsModel::GoalProperty& GoalsAndLimitsModel::GoalOf(GoalType type) {
    switch (type) {
    case GoalType::CollectMoney:
        return goalCollectMoney;
    case GoalType::CollectHearts:
        return goalCollectHearts;
    case GoalType::CollectRecipes:
        return goalCollectRecipes;
    }
    // Reached for a value outside the cases above; a new goal type needs its own property and
    // case.
    throw std::logic_error(fmt::format("Mapping for goal {} not implemented", static_cast<int>(type)));
}

void GoalsAndLimitsModel::AddLimit(const LevelLimit& limit, bool hasShield) {
    switch (limit.limitType) {
    case LimitType::FailsLimit:
        return limitFailScale.Set(std::make_shared<LimitFailScaleDataEntity>(limit.amount, hasShield));
    case LimitType::TimeSecondsLimit:
        return limitTime.Set(std::make_shared<LimitTimeDataEntity>(static_cast<float>(limit.amount)));
    case LimitType::NoFailedChoosesLimit:
        // This limit allows no failure at all, so the configured amount is not read.
        return limitNoFail.Set(std::make_shared<LimitNoFailDataEntity>());
    case LimitType::RecipesLimit:
        return limitRecipes.Set(std::make_shared<LimitRecipesDataEntity>(limit.amount));
    }
    throw std::logic_error(fmt::format("Limit mapper can't be found for {}", static_cast<int>(limit.limitType)));
}

void GoalsAndLimitsModel::Dispose() {
    goalCollectHearts.Dispose();
    goalCollectMoney.Dispose();
    goalCollectRecipes.Dispose();
    limitFailScale.Dispose();
    limitRecipes.Dispose();
    limitNoFail.Dispose();
    limitTime.Dispose();
    Log::Info("Dispose goals and limits model");
}

// A served dish counts for the goal and against the limit. With a goal of 5 and a limit of 5, the
// fifth dish completes the goal and fails the limit at once, so the caller has to choose which to
// check first.
void GoalsAndLimitsModel::AddCompletedRecipe() {
    Advance(goalCollectRecipes, 1);
    CountRecipeFinish();
}

void GoalsAndLimitsModel::AddCompletedHearts(int heartCount) {
    Advance(goalCollectHearts, heartCount);
}

void GoalsAndLimitsModel::AddCompletedMoney(int coinsCount) {
    Advance(goalCollectMoney, coinsCount);
}

// A timeout breaks the no-fail limit and uses up one recipe of the recipes limit, but brings the
// recipes goal no further.
void GoalsAndLimitsModel::IncLimitRecipes() {
    if (limitNoFail.Value()) {
        limitNoFail.Value()->SetFailLimit();
    }
    CountRecipeFinish();
}

void GoalsAndLimitsModel::CountRecipeFinish() {
    Change(limitRecipes, &LimitRecipesDataEntity::CountRecipeFinish);
}

void GoalsAndLimitsModel::CountFail() {
    Change(limitFailScale, &LimitFailScaleDataEntity::CountFail);
}

void GoalsAndLimitsModel::MakeFailScaleUndo() {
    Change(limitFailScale, &LimitFailScaleDataEntity::Undo);
}

void GoalsAndLimitsModel::AnnounceLimits() const {
    limitRecipes.OnValueUpdated();
    limitTime.OnValueUpdated();
    limitFailScale.OnValueUpdated();
    limitNoFail.OnValueUpdated();
}

bool GoalsAndLimitsModel::AllGoalsCompleted() const {
    return IsReached(goalCollectHearts) && IsReached(goalCollectMoney) && IsReached(goalCollectRecipes);
}

Limits GoalsAndLimitsModel::AllLimits() const {
    // The order matters to ProlongModel::Quote, which takes the first failed limit as the cause of
    // the loss. The pointers are shared with the properties, so a change made through this list
    // reaches the real limits.
    Limits limits{limitFailScale.Value(), limitRecipes.Value(), limitNoFail.Value(), limitTime.Value()};
    std::erase(limits, nullptr);
    return limits;
}

Limits GoalsAndLimitsModel::FailedLimits() const {
    Limits limits = AllLimits();
    std::erase_if(limits, [](const auto& limit) { return !limit->WasFailed(); });
    return limits;
}

} // namespace dishwave::gameplay
