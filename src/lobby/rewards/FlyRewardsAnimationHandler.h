// Shows rewards that the player already owns flying into their counters, one icon after another.
#pragma once

#include "catalogue/interfaces/SeveralItem.h"
#include "platform/scene/View.h"

namespace dishwave::lobby {

struct RewardFlyEntry {
    catalogue::SeveralItem reward;
    Sprite sprite;
    // In the world.
    Vec2 destination;
};

// One flying icon.
class FlyReward final : public View {
public:
    void SetImageReward(const Sprite& sprite) const { image.SetSprite(sprite); }
    // It waits unseen for its turn.
    void Launch() const { animator.SetTrigger("Fly"); }

    std::string itemId;
    Vec2 flyDestination;

private:
    Image image = Field("image");
    Animator animator = Field("animator");
};

class FlyRewardsAnimationHandler final : public View {
public:
    // With the item's id, once for each icon.
    Event<const std::string&> OnRewardFlyStart;
    Event<const std::string&> OnRewardFlyEnds;

    // Hammers, coins and lives go first, then an icon for each star, then the rest.
    void AnimateRewards(const std::vector<RewardFlyEntry>& entries);

private:
    [[nodiscard]] ViewRef<FlyReward> SetReward(const RewardFlyEntry& entry) const;
    void Fly(const ViewRef<FlyReward>& icon);

    Transform rewardsContainer = Field("rewardsContainer");
    Template rewardPrefab = Field("rewardPrefab");
    Template hammerPrefab = Field("hammerPrefab");
    Template coinsPrefab = Field("coinsPrefab");
};

} // namespace dishwave::lobby
