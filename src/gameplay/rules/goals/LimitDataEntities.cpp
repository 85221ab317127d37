/*
 * Works out how each limit counts towards failure and how a continue gives it room again.
 * ProlongAsFailed reads amountOnFail and ProlongAsAdditional reads amountOnKapa, both from the
 * entry that FindEntry picks for the limit's own kind. Without such an entry these limits stay as
 * they are. Nothing here announces a change; that is left to GoalsAndLimitsModel.
 */
#include "gameplay/rules/goals/LimitDataEntities.h"

namespace dishwave::gameplay {

using namespace catalogue;

const ProlongationLimitDto* FindEntry(const ProlongationLimits& entries, LimitType limit) {
    const auto found = std::ranges::find(entries, limit, &ProlongationLimitDto::limit);
    // Points into entries, so it is valid only while that vector lives unchanged.
    return found != entries.end() ? &*found : nullptr;
}

void LimitFailScaleDataEntity::CountFail() {
    if (isProtected) {
        isProtected = false;
    } else {
        // The cap lets one step back repair the limit: with a limit of 3, a fourth mistake stays
        // at 3, and ProlongAsFailed brings it to 2.
        currentAmount = std::min(currentAmount + 1, limitAmount);
    }
}

void LimitFailScaleDataEntity::Undo() {
    if (currentAmount > 0) {
        --currentAmount;
    } else {
        // The shield took the first mistake, so it comes back last. Without the booster this stays
        // false.
        isProtected = isShieldBoosterUsed;
    }
}

bool LimitTimeDataEntity::UnderKapa(const ProlongationLimitDto& entry) const {
    return entry.limit == LimitType::TimeSecondsLimit && secondsToFail <= static_cast<float>(entry.kapa);
}

void LimitTimeDataEntity::ProlongAsFailed(const ProlongationLimits& limitsInfo) {
    if (const auto* entry = FindEntry(limitsInfo, LimitType::TimeSecondsLimit)) {
        totalSecondsTime = static_cast<float>(entry->amountOnFail);
        secondsToFail += totalSecondsTime;
    }
}

void LimitTimeDataEntity::ProlongAsAdditional(const ProlongationLimits& additionalToBuy) {
    if (const auto* entry = FindEntry(additionalToBuy, LimitType::TimeSecondsLimit)) {
        secondsToFail += static_cast<float>(entry->amountOnKapa);
        // The bar grows with the time: 8 seconds left and 15 bought make a full bar of 23.
        totalSecondsTime = secondsToFail;
    }
}

bool LimitTimeDataEntity::CountDown(Seconds elapsed) {
    if (WasFailed()) {
        return false;
    }
    // The frame that crosses the line still returns true: 0.15 seconds less 0.1 leaves 0.05, and
    // the next call returns false.
    secondsToFail -= static_cast<float>(elapsed.count());
    return true;
}

bool LimitRecipesDataEntity::UnderKapa(const ProlongationLimitDto& entry) const {
    return entry.limit == LimitType::RecipesLimit && limitAmount - currentAmount <= entry.kapa;
}

void LimitRecipesDataEntity::ProlongAsFailed(const ProlongationLimits& limitsInfo) {
    if (const auto* entry = FindEntry(limitsInfo, LimitType::RecipesLimit)) {
        currentAmount -= entry->amountOnFail;
    }
}

void LimitRecipesDataEntity::ProlongAsAdditional(const ProlongationLimits& additionalToBuy) {
    if (const auto* entry = FindEntry(additionalToBuy, LimitType::RecipesLimit)) {
        // Lowers the count instead of raising the limit, and may go below zero: 3 of 5 used, less
        // 4, gives -1 and leaves 6 recipes.
        currentAmount -= entry->amountOnKapa;
    }
}

} // namespace dishwave::gameplay
