// The speed scale rises by one with every card used well and drains all the time, but never below the last step
// that it reached. A level's scales are played one after another.
#pragma once

#include "catalogue/interfaces/Level.h"
#include "catalogue/interfaces/Scales.h"
#include "framework/interfaces/ReactiveProperty.h"
#include "gameplay/rules/scales/SpeedScaleCalculator.h"
#include "platform/tasks/Random.h"

namespace dishwave::gameplay {

struct SpeedScaleStepDataEntity {
    // A step whose reward has no item is only a save point.
    catalogue::SpeedScaleConfigStepDto dto;
    bool wasCollected = false;
};

struct SpeedScaleDataEntity {
    const catalogue::SpeedScale* dto = nullptr;
    std::string id;
    UtcTime lastIncreasedTime;
    // The value at lastIncreasedTime.
    float currentValue = 0;
    // The save point.
    float minValue = 0;
    // The last step reached whose reward was still to be paid; -1 for none.
    int stepToCollect = -1;
    std::vector<SpeedScaleStepDataEntity> steps;

    // The position of the highest step.
    [[nodiscard]] int FullMark() const;
};

class SpeedScaleModel {
public:
    SpeedScaleModel(const ISpeedScaleCalculator& calculator, const catalogue::SpeedScaleCollection& scales,
                    const Clock& clock, Random& random)
        : calculator(calculator), scales(scales), clock(clock), random(random) {}

    void ResetAndFillFrom(const catalogue::Level& level);

    void CountGoodMove();
    // Back to the save point.
    void CountFailMove();
    // Play resumes after a pause, which must not have drained the scale.
    void ContinueMove(UtcTime lastStopTime);

    // Null while the level has none.
    [[nodiscard]] std::shared_ptr<SpeedScaleDataEntity> CurrentScale() const;
    [[nodiscard]] bool HasNextScale() const;
    [[nodiscard]] float ValueNow(const SpeedScaleDataEntity& scale) const;
    [[nodiscard]] bool StarCollected() const;

    ReactiveProperty<std::vector<std::shared_ptr<SpeedScaleDataEntity>>> datas;
    ReactiveProperty<int> currentSpeedScaleIndex;

private:
    void SetValue(SpeedScaleDataEntity& scale, float value);

    const ISpeedScaleCalculator& calculator;
    const catalogue::SpeedScaleCollection& scales;
    const Clock& clock;
    Random& random;
};

} // namespace dishwave::gameplay
