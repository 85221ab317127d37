#pragma once

#include "catalogue/interfaces/SeveralItem.h"

#include <vector>

namespace dishwave::player {

class IInventory;
class IUserProfile;

// Moves the profile's cached rewards into the inventory, exactly once, and returns them for showing.
// If they cannot be credited now, they stay cached for the next claim and nothing is returned.
std::vector<catalogue::SeveralItem> ClaimCachedRewards(const IUserProfile& userProfile, IInventory& inventory);

} // namespace dishwave::player
