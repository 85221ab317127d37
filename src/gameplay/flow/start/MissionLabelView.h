// A reward that a level holds out: a visitor's, with its condition, or the one for a hard level.
#pragma once

#include "gameplay/flow/targets/RewardView.h"
#include "player/interfaces/ProfileRecords.h"

namespace dishwave::gameplay {

class MissionLabelView final : public View {
public:
    explicit MissionLabelView(Clock& clock) : clock(clock) {}

    // Hides when the mission promises nothing, or can no longer be won.
    void SetViewEntity(const player::MissionProgressInfo& mission, UtcTime currentTime, const Sprite& sprite);
    void SetViewEntity(const ShownReward& reward);

private:
    void LaunchTimer(Seconds time);

    Clock& clock;
    Transform missionFrame = Field("missionFrame");
    Label missionTypeText = Field("missionTypeText");
    Label rewardAmountText = Field("rewardAmountText");
    Image rewardSprite = Field("rewardSprite");
};

} // namespace dishwave::gameplay
