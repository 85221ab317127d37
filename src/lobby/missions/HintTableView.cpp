/*
 * Shows a mission's reward and condition, and plays its ending. SetViewEntity stores the mission
 * and starts the countdown of a timed one, which plays the loss and raises OnStopTimer when it
 * runs out. The win and lose animations cancel that countdown first, so that only one ending
 * plays.
 */
#include "lobby/missions/HintTableView.h"

#include "framework/interfaces/TaskHelpers.h"
#include "framework/interfaces/TimestampHelper.h"
#include "platform/scene/Stage.h"
#include "player/interfaces/Missions.h"

namespace dishwave::lobby {

using catalogue::MissionType;

namespace {

constexpr Seconds timerStep = 1s;
constexpr Seconds rewardFlight = 2s;

} // namespace

void HintTableView::SetViewEntity(const HintDataEntity& entity) {
    // Comes before the early return, so that the timer of a replaced or cleared mission cannot go
    // on writing or raise OnStopTimer.
    countdown.Cancel();
    viewEntity = entity;
    if (entity.missionType == MissionType::WithoutReward) {
        return;
    }
    rewardImage.SetSprite(entity.rewardSprite);
    rewardAmount.SetText(catalogue::AmountText(entity.reward));
    ViewObject().SetActive(true);
    // A table already in sight only changes its contents and does not play its entrance again.
    if (animator.State() != "Show") {
        animator.SetTrigger("Show");
    }
    SetCondition();
}

void HintTableView::Hide() {
    SetViewEntity({});
    ViewObject().SetActive(false);
}

void HintTableView::SetCondition() {
    conditionSubTitle.SetActive(viewEntity.missionType != MissionType::WithoutLimit);
    ViewObject().SetFlag("isTimed", viewEntity.missionType == MissionType::TimeLimit);
    // A running time limit shows its countdown at once; one that has already run out breaks under its name.
    conditionSubTitle.SetText(player::GetMissionName(viewEntity.missionType));
    if (viewEntity.missionType == MissionType::TimeLimit) {
        TaskHelpers::Run(LaunchTimer(viewEntity.timeLeft, countdown.Restart()));
    }
}

Task<> HintTableView::LaunchTimer(Seconds time, EndsWith /*untilReplaced*/) {
    const UtcTime start = clock.UtcNow();
    // Worked out from the clock each time, so late wake-ups do not add up: 1.2 s into a 10 s
    // limit, 8.8 s remain. A time of zero or less goes straight to the loss.
    for (Seconds remaining = time; remaining > 0s; remaining = time - (clock.UtcNow() - start)) {
        conditionSubTitle.SetText(TimestampHelper::ToClockString(remaining));
        co_await Delay(timerStep);
    }
    co_await Play("Lose");
    OnStopTimer();
}

Task<> HintTableView::LoseAnimation() {
    countdown.Cancel();
    return Play("Lose");
}

Task<> HintTableView::WinAnimation() {
    // With no reward to fly, this ends without raising OnCompleteFlyReward.
    if (viewEntity.missionType == MissionType::WithoutReward) {
        co_return;
    }
    countdown.Cancel();
    co_await Play("Win");
    // Above the panels, and clear of the visitor, who walks away meanwhile.
    rewardImage.SetParent(GetStage().Scene());
    co_await Animate().Move(rewardImage, viewEntity.rewardFlyPosition, rewardFlight).Finished();
    OnCompleteFlyReward();
    rewardImage.Destroy();
}

// The trigger is taken by value, so it lives as long as the coroutine, even when LoseAnimation
// returns the task without awaiting it.
Task<> HintTableView::Play(std::string trigger) {
    animator.SetTrigger(trigger);
    co_await animator.WaitFor();
}

} // namespace dishwave::lobby
