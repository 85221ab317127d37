// One goal of the level in play: so many coins, hearts or dishes, and how far the player has come.
#pragma once

#include "catalogue/interfaces/Level.h"

#include <algorithm>

namespace dishwave::gameplay {

struct LevelGoalDataEntity {
    // May pass the required amount.
    int currentAmount = 0;
    int requiredAmount = 0;
    catalogue::GoalType goalType{};

    [[nodiscard]] bool Completed() const { return currentAmount >= requiredAmount; }
    void AddAmount(int amount) { currentAmount = std::clamp(currentAmount + amount, 0, requiredAmount); }
};

} // namespace dishwave::gameplay
