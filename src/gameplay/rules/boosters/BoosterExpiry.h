#pragma once

#include "catalogue/interfaces/Items.h"
#include "player/interfaces/IInventory.h"

namespace dishwave::gameplay {

// When the booster's unlimited period ends, or ended: that of its unlimited item, or else of its one-hour item.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): both outlive every flow.
inline Task<std::optional<UtcTime>> GetBoosterExpiry(player::IInventory& inventory, const catalogue::Booster& booster) {
    if (const ItemInstance unlimited = co_await inventory.GetItemById(booster.unlimitedId); unlimited.expiration) {
        co_return unlimited.expiration;
    }
    co_return (co_await inventory.GetItemById(booster.unlimited1HId)).expiration;
}

} // namespace dishwave::gameplay
