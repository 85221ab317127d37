/*
 * Keeps the inventory and the navigation in memory. A deal changes counts and profile together or
 * not at all, and a popup's answer stays pending until ClosePopup gives it.
 */
#include "simulation/StandIns.h"

namespace dishwave::simulation {

Task<ItemInstance> MemoryInventory::GetItemById(std::string itemId) {
    co_return ItemInstance{.itemId = itemId, .remainingUses = counts[itemId], .expiration = expiries[itemId]};
}

Task<bool> MemoryInventory::MakeInventoryTransaction(std::vector<catalogue::SeveralItem> items) {
    co_await WaitUntilIdle();
    co_return MakeDeal({.items = std::move(items)});
}

Task<> MemoryInventory::WaitUntilIdle() {
    // Without a load to wait for, this finishes at once.
    if (load) {
        co_await *load;
    }
}

bool MemoryInventory::MakeDeal(const player::Deal& deal) {
    // Works on a copy, so a refused deal leaves the counts as they were. The balance is checked
    // after each item: with none held, -1 followed by +1 is refused.
    auto changed = counts;
    for (const catalogue::SeveralItem& item : deal.items) {
        changed[item.itemId] += item.amount;
        if (changed[item.itemId] < 0) {
            return false;
        }
    }
    counts = std::move(changed);
    profile.SetGenericData(deal.genericData.value_or(profile.GetGenericData()));
    profile.SetCachedRewards(deal.cachedRewards.value_or(profile.GetCachedRewards()));
    profile.SetWorldProgression(deal.worldProgression.value_or(profile.GetWorldProgression()));
    // Raised last, so that listeners find the new counts and profile.
    InventoryUpdated();
    return true;
}

Task<> BlankNavigation::Navigate(navigation::Route route, navigation::NavigateRequest /*request*/) {
    current = route;
    co_return;
}

Task<std::any> BlankNavigation::NavigateForResponse(navigation::Route route, navigation::NavigateRequest /*request*/) {
    current = route;
    return response.GetTask();
}

void BlankNavigation::ClosePopup() {
    current = scene;
    // A fresh response is in place before the old one is answered, so code that resumes here and
    // opens another popup waits on the new one.
    std::exchange(response, {}).SetResult(std::any());
}

} // namespace dishwave::simulation
