/*
 * Keeps no running totals: a count is summed anew from the ledger in LocalData and from the server
 * copy and confirmed changes held in memory. Record adds entries, SealBatch turns them into a
 * batch together with a snapshot of the counts beneath it, and Confirm or DropBatch ends that
 * batch. The ledger is edited as a copy and handed back whole, so the early returns leave the
 * stored one as it was. Sums run in 64 bits and are narrowed to int at the end.
 */
#include "player/inventory/Holdings.h"

#include "platform/device/Secrets.h"

#include <limits>
#include <utility>

namespace dishwave::player {

using catalogue::SeveralItem;

namespace {

std::int64_t SumOf(const std::vector<SeveralItem>& changes, const std::string& itemId) {
    std::int64_t sum = 0;
    for (const SeveralItem& change : changes) {
        sum += change.itemId == itemId ? change.amount : 0;
    }
    return sum;
}

int Saturated(std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(amount, Limits::min(), Limits::max()));
}

// One entry for each item, in the order of first appearance.
std::vector<SeveralItem> RemoveDuplicates(const std::vector<SeveralItem>& changes) {
    std::vector<SeveralItem> merged;
    for (const SeveralItem& change : changes) {
        if (std::ranges::find(merged, change.itemId, &SeveralItem::itemId) == merged.end()) {
            merged.push_back({change.itemId, Saturated(SumOf(changes, change.itemId))});
        }
    }
    return merged;
}

} // namespace

ItemInstance Holdings::Item(const std::string& itemId) const {
    ItemInstance item{.itemId = itemId};
    if (serverCopy.virtualCurrency.contains(itemId)) {
        // A currency has a balance but no instance in the backend's inventory.
        item.itemInstanceId = "";
    } else if (const ItemInstance* instance = FindInstance(itemId)) {
        item = *instance;
    }
    // Replaces the backend's number, so that changes not yet sent or confirmed show too. An item
    // that nobody has granted comes back with its id and a count of 0.
    item.remainingUses = Count(itemId);
    return item;
}

int Holdings::Count(const std::string& itemId) const {
    const std::int64_t batched = Batch() ? SumOf(Batch()->items, itemId) : 0;
    return Saturated(SyncedCount(itemId) + batched + SumOf(localData.GetLedger().items.processedItems, itemId));
}

bool Holdings::Record(const std::vector<SeveralItem>& changes, const RecordTexts& records) {
    Ledger ledger = localData.GetLedger();
    auto& entries = ledger.items.processedItems;
    entries.insert(entries.end(), changes.begin(), changes.end());
    for (const SeveralItem& change : changes) {
        const std::int64_t amount = SumOf(changes, change.itemId);
        // Count reads the stored ledger, not the local copy that already has the changes, so the
        // amount is added just once. With 5 held, changes of -3 and -4 give an amount of -7 and a
        // count of -2, and nothing is recorded.
        const std::int64_t count = Count(change.itemId) + amount;
        // Only a net loss can be unaffordable. A gain passes even when the count stays below zero:
        // from -5, a change of +2 gives -3.
        const bool isAffordable = amount >= 0 || count >= 0;
        if (!isAffordable || !std::in_range<int>(count) || !std::in_range<int>(SumOf(entries, change.itemId))) {
            return false;
        }
    }
    // The range check above has to come first: merging saturates, and would silently cut a sum
    // that does not fit an int.
    entries = RemoveDuplicates(entries);
    for (const auto& [name, text] : records) {
        ledger.carriedRecords[name] = text;
    }
    return localData.Commit(std::move(ledger));
}

bool Holdings::SealBatch() {
    const std::vector<SeveralItem>& entries = localData.GetLedger().items.processedItems;
    if (entries.empty()) {
        return true;
    }
    std::vector<SeveralItem> items;
    for (const SeveralItem& entry : RemoveDuplicates(entries)) {
        // An entry that names no item would have the backend turn down the whole batch, for ever.
        if (entry.amount != 0 && !entry.itemId.empty()) {
            // No batch is waiting here, so the clip sees what the backend should hold without
            // these entries. An entry clipped to 0 still goes into the batch.
            items.push_back({entry.itemId, ClipToRechargeMax(entry)});
        }
    }
    // Starts without entries, so one write both clears them and stores the batch. When the entries
    // cancel out, such as +3 and -3, they are cleared and no batch is made.
    CachedInventoryItems sealed;
    if (!items.empty()) {
        sealed.batch = {.id = SecureToken(), .items = std::move(items), .before = {{serverCopy, confirmedChanges}}};
    }
    return localData.SaveCachedInventoryItems(std::move(sealed));
}

void Holdings::Confirm(const InventoryBatch& batch) {
    // The amounts only change places, from the batch to the confirmed changes, so counts stay the
    // same until the next server copy.
    confirmedChanges.insert(confirmedChanges.end(), batch.items.begin(), batch.items.end());
    DropBatch();
}

void Holdings::DropBatch() {
    Ledger ledger = localData.GetLedger();
    ledger.items.batch.reset();
    localData.Amend(std::move(ledger));
}

void Holdings::CountGranted(const std::vector<SeveralItem>& items) {
    confirmedChanges.insert(confirmedChanges.end(), items.begin(), items.end());
    // InventorySync compares this number before and after a fetch, and fetches again when it has
    // moved.
    ++grants;
    if (Batch() && Batch()->before) {
        Ledger ledger = localData.GetLedger();
        std::vector<SeveralItem>& confirmed = ledger.items.batch->before->confirmed;
        confirmed.insert(confirmed.end(), items.begin(), items.end());
        localData.Amend(std::move(ledger));
    }
}

bool Holdings::CountOnCopyBeforeBatch() {
    if (!Batch() || !Batch()->before) {
        return false;
    }
    // The batch stays in the ledger and is still added on top: a snapshot of 10 with a batch of -3
    // counts as 7.
    serverCopy = Batch()->before->copy;
    confirmedChanges = Batch()->before->confirmed;
    hasServerCopy = true;
    return true;
}

void Holdings::SetServerCopy(UserInventory copy) {
    serverCopy = std::move(copy);
    hasServerCopy = true;
    // The new copy already holds these. With a copy of 10 and a confirmed +2 the count is 12; were
    // the +2 kept beside a new copy of 12, it would be 14.
    confirmedChanges.clear();
}

const ItemInstance* Holdings::FindInstance(const std::string& itemId) const {
    const auto instance = std::ranges::find(serverCopy.inventory, itemId, &ItemInstance::itemId);
    return instance != serverCopy.inventory.end() ? &*instance : nullptr;
}

std::int64_t Holdings::SyncedCount(const std::string& itemId) const {
    const std::int64_t confirmed = SumOf(confirmedChanges, itemId);
    if (const auto balance = serverCopy.virtualCurrency.find(itemId); balance != serverCopy.virtualCurrency.end()) {
        return confirmed + balance->second;
    }
    const ItemInstance* instance = FindInstance(itemId);
    // An instance without a number of uses counts as 0.
    return confirmed + (instance != nullptr ? instance->remainingUses.value_or(0) : 0);
}

// Lives that are given never lift the balance above the one to which they recharge.
int Holdings::ClipToRechargeMax(const SeveralItem& change) const {
    const auto recharge = serverCopy.virtualCurrencyRechargeTimes.find(change.itemId);
    if (recharge == serverCopy.virtualCurrencyRechargeTimes.end() || change.amount < 0) {
        return change.amount;
    }
    // With a maximum of 5 and 4 synced, a gift of 3 is cut to 1. With 7 synced the room is -2, and
    // the gift becomes 0 rather than a loss.
    return std::clamp(Saturated(recharge->second.rechargeMax - SyncedCount(change.itemId)), 0, change.amount);
}

} // namespace dishwave::player
