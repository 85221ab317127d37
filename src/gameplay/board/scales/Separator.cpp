/*
 * Places a mark by its step's share of the scale and passes its state to the scene.
 */
#include "gameplay/board/scales/Separator.h"

namespace dishwave::gameplay {

void Separator::SetUpStepData(Step step, int fullMark) {
    stepData = std::move(step);
    // Step 5 of 20 gives 0.25; without the casts, integer division would give 0.
    heightPercentage = static_cast<float>(stepData->dto.stepPosition) / static_cast<float>(fullMark);
    ViewObject().SetNumber("heightPercentage", heightPercentage);
}

void Separator::SetPassedStatus(bool status) {
    isPassed = status;
    ViewObject().SetFlag("isPassed", status);
}

void BonusSeparator::SetPassedStatus(bool status) {
    Separator::SetPassedStatus(status);
    if (status) {
        prize.SetTrigger("Collect");
    }
}

} // namespace dishwave::gameplay
