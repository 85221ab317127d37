// The board above a visitor: the reward that its mission promises, and the condition. It counts a time limit down,
// breaks when the mission is lost, and sends the reward to its counter when it is won.
#pragma once

#include "catalogue/interfaces/Level.h"
#include "platform/scene/View.h"

namespace dishwave::lobby {

struct HintDataEntity {
    catalogue::MissionType missionType = catalogue::MissionType::WithoutReward;
    Sprite rewardSprite;
    catalogue::SeveralItem reward;
    // Of a time limit.
    std::chrono::seconds timeLeft{};
    // In the world.
    Vec2 rewardFlyPosition;
};

class HintTableView final : public View {
public:
    explicit HintTableView(Clock& clock) : clock(clock) {}

    Event<> OnCompleteFlyReward;
    // The time has run out, and the board has shown it.
    Event<> OnStopTimer;

    // Replaces whatever the board showed, a running countdown included.
    void SetViewEntity(const HintDataEntity& entity);
    void Hide();

    Task<> LoseAnimation();
    // Does nothing on a board that shows no mission.
    Task<> WinAnimation();

private:
    void SetCondition();
    Task<> LaunchTimer(Seconds time, EndsWith untilReplaced);
    Task<> Play(std::string trigger);

    Clock& clock;
    Label rewardAmount = Field("rewardAmount");
    Label conditionSubTitle = Field("conditionSubTitle");
    Image rewardImage = Field("rewardImage");
    Animator animator = Field("animator");

    HintDataEntity viewEntity;
    CancellationSource countdown;
};

} // namespace dishwave::lobby
