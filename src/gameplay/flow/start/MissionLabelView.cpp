/*
 * Decides whether a mission's reward is still worth showing, then writes the reward, its condition
 * and, for a timed mission, a running countdown. A plain reward goes through the shorter overload,
 * which neither hides the label nor touches the condition.
 */
#include "gameplay/flow/start/MissionLabelView.h"

#include "framework/interfaces/Countdown.h"
#include "framework/interfaces/TaskHelpers.h"
#include "framework/interfaces/TimestampHelper.h"
#include "player/interfaces/Missions.h"

namespace dishwave::gameplay {

using catalogue::MissionType;

void MissionLabelView::SetViewEntity(const player::MissionProgressInfo& mission, UtcTime currentTime,
                                     const Sprite& sprite) {
    const bool hasReward = mission.missionType != MissionType::WithoutReward && !mission.reward.itemId.empty();
    // For a mission limited by tries, one earlier attempt is enough to lose the reward, so a count
    // of 1 already hides it.
    const bool wasTried = player::IsTryLimit(mission.missionType) && mission.missionTriesCount > 0;
    if (!hasReward || wasTried || player::HasRunOut(mission, currentTime)) {
        ViewObject().SetActive(false);
        return;
    }
    // The braces build a ShownReward, so this calls the other overload, not itself.
    SetViewEntity({sprite, mission.reward});
    missionFrame.SetActive(mission.missionType != MissionType::WithoutLimit);
    missionTypeText.SetText(player::GetMissionName(mission.missionType));
    if (mission.missionType == MissionType::TimeLimit) {
        LaunchTimer(player::TimeLeft(mission, currentTime));
    }
}

void MissionLabelView::SetViewEntity(const ShownReward& reward) {
    rewardSprite.SetSprite(reward.icon);
    rewardAmountText.SetText(catalogue::AmountText(reward.item));
}

void MissionLabelView::LaunchTimer(Seconds time) {
    // The end is fixed once and the clock is read afresh on each call, so late ticks do not add
    // up. Given 90 seconds, a call 30 seconds later returns 60.
    const auto timeLeft = [this, end = clock.RealTime() + time] { return end - clock.RealTime(); };
    TaskHelpers::Run(CountDown(missionTypeText, timeLeft, TimestampHelper::ToClockString, Lifetime()));
}

} // namespace dishwave::gameplay
