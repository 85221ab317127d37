#pragma once

#include "player/interfaces/IInventory.h"

namespace dishwave::player {

// While either kind of unlimited lives runs, a level neither needs a life nor takes one.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): the inventory outlives every flow.
inline Task<bool> HasUnlimitedLives(IInventory& inventory) {
    for (const std::string_view itemId : catalogue::KnownItemsCollections::LifeUnlimited) {
        if (co_await inventory.IsUnlimitedItemActive(std::string(itemId))) {
            co_return true;
        }
    }
    co_return false;
}

} // namespace dishwave::player
