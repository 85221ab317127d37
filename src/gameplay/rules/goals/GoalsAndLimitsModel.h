// What the player must reach in the level in play, and what must not run out meanwhile. A goal or a limit that the
// level lacks is null, and whatever is counted towards it is ignored. The records change in place.
#pragma once

#include "framework/interfaces/ReactiveProperty.h"
#include "gameplay/rules/boosters/BoosterDataEntities.h"
#include "gameplay/rules/goals/LevelGoalDataEntity.h"
#include "gameplay/rules/goals/LimitDataEntities.h"

namespace dishwave::gameplay {

class GoalsAndLimitsModel {
public:
    using GoalProperty = ReactiveProperty<std::shared_ptr<LevelGoalDataEntity>>;

    void InitFromConfig(const catalogue::Level& config, const PreLevelBoosters& preLevelBoosters);
    void Dispose();

    void AddCompletedRecipe();
    void AddCompletedHearts(int heartCount);
    void AddCompletedMoney(int coinsCount);
    // A recipe has run out of time.
    void IncLimitRecipes();
    void CountRecipeFinish();
    void CountFail();
    void MakeFailScaleUndo();
    // Tells the displays that the limits have changed.
    void AnnounceLimits() const;

    [[nodiscard]] bool AllGoalsCompleted() const;
    [[nodiscard]] bool HasMoneyGoal() const { return goalCollectMoney.Value() != nullptr; }
    [[nodiscard]] bool HasRecipesGoal() const { return goalCollectRecipes.Value() != nullptr; }
    [[nodiscard]] bool HasHeartsGoal() const { return goalCollectHearts.Value() != nullptr; }

    // Those that the level has, in the order fail scale, recipes, no-fail, time.
    [[nodiscard]] Limits AllLimits() const;
    [[nodiscard]] Limits FailedLimits() const;

    GoalProperty goalCollectHearts;
    GoalProperty goalCollectMoney;
    GoalProperty goalCollectRecipes;
    ReactiveProperty<std::shared_ptr<LimitFailScaleDataEntity>> limitFailScale;
    ReactiveProperty<std::shared_ptr<LimitRecipesDataEntity>> limitRecipes;
    ReactiveProperty<std::shared_ptr<LimitNoFailDataEntity>> limitNoFail;
    ReactiveProperty<std::shared_ptr<LimitTimeDataEntity>> limitTime;

private:
    GoalProperty& GoalOf(catalogue::GoalType type);
    void AddLimit(const catalogue::LevelLimit& limit, bool hasShield);
};

} // namespace dishwave::gameplay
