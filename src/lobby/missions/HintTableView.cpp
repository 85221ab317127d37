#include "lobby/missions/HintTableView.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/scene/Stage.h"

#include <fmt/core.h>

namespace dishwave::lobby {

using catalogue::MissionType;

namespace {

constexpr Seconds timerStep = 1s;
constexpr Seconds rewardFlight = 2s;

// Whole days are left out.
std::string ClockText(Seconds time) {
    const std::chrono::hh_mm_ss parts(std::chrono::floor<std::chrono::seconds>(time) % std::chrono::days(1));
    return fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(), parts.seconds().count());
}

} // namespace

void HintTableView::SetViewEntity(const HintDataEntity& entity) {
    countdown.Cancel();
    viewEntity = entity;
    if (entity.missionType == MissionType::WithoutReward) {
        return;
    }
    rewardImage.SetSprite(entity.rewardSprite);
    rewardAmount.SetText(std::to_string(entity.rewardAmount));
    ViewObject().SetActive(true);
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
    if (viewEntity.missionType == MissionType::FirstTryLimit) {
        conditionSubTitle.SetText("1ST TRY WIN");
    } else if (viewEntity.missionType == MissionType::CurrentTryLimit) {
        conditionSubTitle.SetText("CURRENT TRY");
    } else if (viewEntity.missionType == MissionType::TimeLimit) {
        TaskHelpers::Run(LaunchTimer(viewEntity.timeLeft, countdown.Restart()));
    }
}

Task<> HintTableView::LaunchTimer(Seconds time, CancellationToken /*untilReplaced*/) {
    const UtcTime start = clock.UtcNow();
    for (Seconds remaining = time; remaining > 0s; remaining = time - (clock.UtcNow() - start)) {
        conditionSubTitle.SetText(ClockText(remaining));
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

Task<> HintTableView::Play(std::string trigger) {
    animator.SetTrigger(trigger);
    co_await animator.WaitFor();
}

} // namespace dishwave::lobby
