/*
 * Credits the cached rewards and clears their record in a single MakeDeal, so a kill in between
 * can neither lose them nor pay them twice.
 */
#include "player/interfaces/ClaimCachedRewards.h"

#include "player/interfaces/IInventory.h"
#include "player/interfaces/IUserProfile.h"

namespace dishwave::player {

std::vector<catalogue::SeveralItem> ClaimCachedRewards(const IUserProfile& userProfile, IInventory& inventory) {
    // Copied before the deal, which replaces the profile's record with an empty one; read
    // afterwards, there would be nothing to return.
    auto rewards = userProfile.GetCachedRewards().cachedRewards;
    if (rewards.empty() || !inventory.MakeDeal({.items = rewards, .cachedRewards = CachedRewards{}})) {
        return {};
    }
    return rewards;
}

} // namespace dishwave::player
