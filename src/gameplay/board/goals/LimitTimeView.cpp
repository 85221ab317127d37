/*
 * Counts the level's time down on every update and draws it. The remaining time lives in the
 * shared limit entity, not in the view, so the clock can be stopped and started again without
 * losing it.
 */
#include "gameplay/board/goals/LimitTimeView.h"

#include "framework/interfaces/TimestampHelper.h"

namespace dishwave::gameplay {

void LimitTimeView::StartTimer(std::shared_ptr<LimitTimeDataEntity> timeLimit, const ProlongationLimits& limitsDto) {
    running = std::move(timeLimit);
    animator.SetBool("IsInfinite", !running);
    if (running) {
        const auto* entry = FindEntry(limitsDto, catalogue::LimitType::TimeSecondsLimit);
        // Without an entry the threshold is 0, which the time left is never below once it has run
        // out.
        alarmBelow = entry != nullptr ? static_cast<float>(entry->kapa) : 0;
        Show(*running);
    }
}

void LimitTimeView::OnUpdate() {
    if (!running) {
        return;
    }
    const bool hasTimeLeft = running->CountDown(clock.DeltaTime());
    Show(*running);
    if (!hasTimeLeft) {
        // Stopped before the event, so that a timer started by a listener is not cleared again
        // afterwards.
        StopTimer();
        OnTimerEnd();
    }
}

void LimitTimeView::Show(const LimitTimeDataEntity& limit) const {
    const float secondsLeft = limit.WasFailed() ? 0 : limit.secondsToFail;
    // Rounded up, so 0.2 seconds left still reads as 1 and zero appears only when the time is up.
    timerLabel.SetText(TimestampHelper::ToUiString(Seconds(std::ceil(secondsLeft))));
    imageTime.SetValue(secondsLeft / limit.totalSecondsTime);
    animator.SetBool("EndTime", secondsLeft < alarmBelow);
}

} // namespace dishwave::gameplay
