/*
 * Puts the rewards into a flying order, makes their icons and sends them off at fixed intervals.
 * AnimateRewards makes all the icons at once and leaves them waiting; Fly then launches each in
 * its turn, moves it to its destination, destroys it and raises the end event. Flights overlap,
 * since an icon starts every 0.45 s but flies for at least 1 s.
 */
#include "lobby/rewards/FlyRewardsAnimationHandler.h"

#include "catalogue/interfaces/KnownItems.h"

#include <algorithm>

namespace dishwave::lobby {

namespace {

namespace KnownItems = catalogue::KnownItems;

constexpr auto orderedRewards =
    std::to_array<std::string_view>({KnownItems::Hammer, KnownItems::Coin, KnownItems::Life});

constexpr Seconds firstStart = 0.35s;
constexpr Seconds startInterval = 0.45s;
constexpr Seconds flightToCounter = 1.5s;
constexpr Seconds flightToPlayButton = 1s;

bool HasCounter(std::string_view itemId) {
    return std::ranges::find(orderedRewards, itemId) != orderedRewards.end();
}

// One entry for each icon.
std::vector<RewardFlyEntry> InFlyingOrder(const std::vector<RewardFlyEntry>& entries) {
    // Finds the first entry only, so a second one for a hammer, coin, life or star isn't flown.
    // The amount multiplies stars alone: 3 stars, 50 coins and 1 hammer give hammer, coin, star,
    // star, star.
    const auto firstOf = [&entries](std::string_view itemId) {
        return std::ranges::find(entries, itemId, [](const auto& entry) -> auto& { return entry.reward.itemId; });
    };
    std::vector<RewardFlyEntry> ordered;
    for (const std::string_view itemId : orderedRewards) {
        if (const auto entry = firstOf(itemId); entry != entries.end()) {
            ordered.push_back(*entry);
        }
    }
    // The amount is checked before the cast, which would turn a negative one into a huge count.
    if (const auto stars = firstOf(KnownItems::Star); stars != entries.end() && stars->reward.amount > 0) {
        ordered.insert(ordered.end(), static_cast<std::size_t>(stars->reward.amount), *stars);
    }
    std::ranges::copy_if(entries, std::back_inserter(ordered), [](const RewardFlyEntry& entry) {
        return !HasCounter(entry.reward.itemId) && entry.reward.itemId != KnownItems::Star;
    });
    return ordered;
}

} // namespace

void FlyRewardsAnimationHandler::AnimateRewards(const std::vector<RewardFlyEntry>& entries) {
    Seconds start = firstStart;
    for (const RewardFlyEntry& entry : InFlyingOrder(entries)) {
        // SetReward runs now, in the capture, not after the wait. The ordered entries last only as
        // long as this loop, so the icon carries its own id and destination.
        Animate().Wait(start).Call([this, icon = SetReward(entry)] { Fly(icon); });
        start += startInterval;
    }
}

ViewRef<FlyReward> FlyRewardsAnimationHandler::SetReward(const RewardFlyEntry& entry) const {
    const std::string& itemId = entry.reward.itemId;
    const Template& prefab = itemId == KnownItems::Hammer ? hammerPrefab
                             : itemId == KnownItems::Coin ? coinsPrefab
                                                          : rewardPrefab;
    const auto icon = prefab.Instantiate<FlyReward>(rewardsContainer);
    if (prefab == rewardPrefab) {
        icon->SetImageReward(entry.sprite);
    }
    icon->itemId = itemId;
    icon->flyDestination = entry.destination;
    return icon;
}

void FlyRewardsAnimationHandler::Fly(const ViewRef<FlyReward>& icon) {
    // Copied, because the icon is destroyed before OnRewardFlyEnds is raised with the id.
    const std::string itemId = icon->itemId;
    OnRewardFlyStart(itemId);
    icon->Launch();
    // Icons needn't land in the order they left: a coin that starts at 0.80 s lands at 2.30 s, but
    // a star that starts at 1.25 s lands at 2.25 s.
    Animate()
        .Move(icon, icon->flyDestination, HasCounter(itemId) ? flightToCounter : flightToPlayButton)
        .Ease(Easing::Linear)
        .Call([this, icon, itemId] {
            icon.Destroy();
            OnRewardFlyEnds(itemId);
        });
}

} // namespace dishwave::lobby
