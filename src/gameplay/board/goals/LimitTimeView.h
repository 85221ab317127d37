// The level's clock in the top panel. It runs the countdown, and raises the alarm when time is short.
#pragma once

#include "gameplay/rules/goals/LimitDataEntities.h"
#include "platform/scene/View.h"

namespace dishwave::gameplay {

class LimitTimeView final : public View {
public:
    explicit LimitTimeView(const Clock& clock) : clock(clock) {}

    // Null for a level without a time limit. The alarm begins where the offer's entries would top the time up.
    void StartTimer(std::shared_ptr<LimitTimeDataEntity> timeLimit, const ProlongationLimits& limitsDto);
    void StopTimer() { running = nullptr; }

    Event<> OnTimerEnd;

private:
    void OnUpdate() override;
    void Show(const LimitTimeDataEntity& limit) const;

    const Clock& clock;
    std::shared_ptr<LimitTimeDataEntity> running;
    float alarmBelow = 0;

    Label timerLabel = Field("timerLabel");
    Slider imageTime = Field("imageTime");
    Animator animator = Field("animator");
};

} // namespace dishwave::gameplay
