// How far a speed scale has drained since it was last raised.
#pragma once

#include "platform/tasks/Clock.h"

namespace dishwave::gameplay {

class ISpeedScaleCalculator {
public:
    virtual ~ISpeedScaleCalculator() = default;

    [[nodiscard]] virtual float Calculate(UtcTime lastIncreasedTime, float burningPerSecond, float lastValue,
                                          float minValue) const = 0;
};

class SpeedScaleCalculator final : public ISpeedScaleCalculator {
public:
    explicit SpeedScaleCalculator(const Clock& clock) : clock(clock) {}

    // Nothing ticks or is stored: the value is worked out from the last raise at every call. From
    // 5, burning 0.5 a second, 4 seconds leave 3; with a minValue of 4 the result is 4.
    [[nodiscard]] float Calculate(UtcTime lastIncreasedTime, float burningPerSecond, float lastValue,
                                  float minValue) const override {
        // Converted to float seconds, to match the rate per second.
        const std::chrono::duration<float> elapsed = clock.UtcNow() - lastIncreasedTime;
        return std::max(minValue, lastValue - elapsed.count() * burningPerSecond);
    }

private:
    const Clock& clock;
};

} // namespace dishwave::gameplay
