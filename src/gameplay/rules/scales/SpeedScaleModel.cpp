/*
 * Keeps each scale as a value and the time it was set, and works out the drained value only when
 * asked. CountGoodMove and CountFailMove write both through SetValue; ContinueMove shifts the time
 * alone. All three act on the current scale and do nothing without one. Reaching a step only notes
 * it in stepToCollect; marking it collected and moving to the next scale are left to ScaleRewards.
 */
#include "gameplay/rules/scales/SpeedScaleModel.h"

#include "catalogue/interfaces/KnownItems.h"

namespace dishwave::gameplay {

using namespace catalogue;

int SpeedScaleDataEntity::FullMark() const {
    int highest = 0;
    for (const SpeedScaleStepDataEntity& step : steps) {
        highest = std::max(highest, step.dto.stepPosition);
    }
    return highest;
}

void SpeedScaleModel::ResetAndFillFrom(const Level& level) {
    datas.Dispose();
    currentSpeedScaleIndex.Dispose();

    std::vector<std::shared_ptr<SpeedScaleDataEntity>> filled;
    for (const std::string& id : level.speedScaleConfig) {
        // The scale keeps a pointer into the collection, which must outlive it.
        const auto scale = std::make_shared<SpeedScaleDataEntity>(&scales.Require(id), random.Guid(), clock.UtcNow());
        for (const SpeedScaleConfigStepDto& step : scale->dto->steps) {
            scale->steps.push_back({step});
        }
        filled.push_back(scale);
    }
    datas.Set(std::move(filled));
}

void SpeedScaleModel::CountGoodMove() {
    const auto scale = CurrentScale();
    if (!scale) {
        return;
    }
    // The drain is settled before the card counts: 3 drained to 2.4 becomes 3.4, not 4.
    const float value = ValueNow(*scale) + 1;
    for (int index = 0; const SpeedScaleStepDataEntity& step : scale->steps) {
        // Later matches overwrite earlier ones, so this expects steps listed lowest first. With
        // steps at 2, 5 and 8 and a value of 5.4, minValue becomes 5 and index 1 is noted if its
        // reward is unpaid.
        if (const auto position = static_cast<float>(step.dto.stepPosition); position <= value) {
            scale->minValue = position;
            if (!step.wasCollected && !step.dto.reward.itemId.empty()) {
                scale->stepToCollect = index;
            }
        }
        ++index;
    }
    SetValue(*scale, value);
}

void SpeedScaleModel::CountFailMove() {
    if (const auto scale = CurrentScale()) {
        SetValue(*scale, scale->minValue);
    }
}

void SpeedScaleModel::ContinueMove(UtcTime lastStopTime) {
    // Raised at 10, paused at 14, resumed at 20: the time moves on by 6 to 16, which keeps the 4
    // seconds drained before the pause.
    if (const auto scale = CurrentScale()) {
        // A wild card may have raised the scale during the pause; only the rest of the pause is owed then.
        scale->lastIncreasedTime += clock.UtcNow() - std::max(lastStopTime, scale->lastIncreasedTime);
        datas.OnValueUpdated();
    }
}

void SpeedScaleModel::SetValue(SpeedScaleDataEntity& scale, float value) {
    scale.currentValue = value;
    scale.lastIncreasedTime = clock.UtcNow();
    // The list is unchanged, only a scale behind its pointer, so listeners must be told
    // explicitly.
    datas.OnValueUpdated();
}

std::shared_ptr<SpeedScaleDataEntity> SpeedScaleModel::CurrentScale() const {
    return datas.Value().empty() ? nullptr : datas.Value().at(static_cast<std::size_t>(currentSpeedScaleIndex.Value()));
}

bool SpeedScaleModel::HasNextScale() const {
    return currentSpeedScaleIndex.Value() + 1 < std::ssize(datas.Value());
}

float SpeedScaleModel::ValueNow(const SpeedScaleDataEntity& scale) const {
    return calculator.Calculate(scale.lastIncreasedTime, scale.dto->burningPerSecond, scale.currentValue,
                                scale.minValue);
}

bool SpeedScaleModel::StarCollected() const {
    const auto isCollectedStar = [](const SpeedScaleStepDataEntity& step) {
        return step.wasCollected && step.dto.reward.itemId == KnownItems::Star;
    };
    return std::ranges::any_of(datas.Value(),
                               [&](const auto& scale) { return std::ranges::any_of(scale->steps, isCollectedStar); });
}

} // namespace dishwave::gameplay
