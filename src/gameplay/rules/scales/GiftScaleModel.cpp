/*
 * Counts hearts against the current step's target; opening a full chest marks that step, moves to
 * the next and starts the count again.
 */
#include "gameplay/rules/scales/GiftScaleModel.h"

#include <algorithm>

namespace dishwave::gameplay {

using namespace catalogue;

void GiftScaleModel::ResetAndFillFrom(const GiftScale* dto) {
    isLoopedSteps.Dispose();
    stepIndex.Dispose();
    totalCollectedHearts.Dispose();
    steps.Dispose();
    if (dto == nullptr) {
        return;
    }
    std::vector<GiftStep> filled;
    filled.reserve(dto->steps.size());
    for (const GiftScaleStep& step : dto->steps) {
        // Points into the given scale, which must therefore outlive these steps.
        filled.push_back({&step});
    }
    steps.Set(std::move(filled));
}

float GiftScaleModel::Progress() const {
    if (!HasScale()) {
        return 0;
    }
    const int target = steps.Value().at(static_cast<std::size_t>(stepIndex.Value())).dto->itemsToCollect;
    return static_cast<float>(totalCollectedHearts.Value()) / static_cast<float>(target);
}

std::optional<SeveralItem> GiftScaleModel::Open() {
    if (!IsFull()) {
        return std::nullopt;
    }
    std::vector<GiftStep> changed = steps.Value();
    GiftStep& step = changed.at(static_cast<std::size_t>(stepIndex.Value()));
    step.wasCollected = true;
    // Copied, not moved, since step still refers into changed when the reward is returned.
    steps.Set(changed);
    // With three steps the index goes 1, 2, 2: the last step stays current.
    stepIndex.Set(std::min(stepIndex.Value() + 1, static_cast<int>(changed.size()) - 1));
    totalCollectedHearts.Set(0);
    return step.dto->reward;
}

} // namespace dishwave::gameplay
