// The goals and limits that are announced before a level, each by a hint that flies to its widget.
#pragma once

namespace dishwave::gameplay {

enum class HintType { MoneyGoal, HeartsGoal, RecipesGoal, TimeLimit, RecipesLimit, NoFailedChoosesLimit, FailsLimit };

} // namespace dishwave::gameplay
