// Everything that the player owns: coins, hammers, lives, boosters and timed items. The backend has the last word,
// but changes are first written to a ledger on the device and sent only at a sync, so every count is the backend's
// plus the ledger's. Reads and transactions wait while a load or a sync is under way, and otherwise end at once.
#pragma once

#include "platform/backend/BackendRecords.h"
#include "platform/tasks/Task.h"
#include "player/interfaces/ProfileRecords.h"

#include <optional>

namespace dishwave::player {

// Items given or taken, and the profile records that account for them: an upgrade and its price, a reward and the
// note that it was paid. `inventory.MakeDeal({.items = {{KnownItems::Hammer, -cost}}, .worldProgression = upgraded})`
struct Deal {
    std::vector<catalogue::SeveralItem> items;
    std::optional<GenericData> genericData;
    std::optional<CachedRewards> cachedRewards;
    std::optional<WorldProgression> worldProgression;
};

class IInventory {
public:
    virtual ~IInventory() = default;

    // Waits for the login and the clock, and ends when the inventory has been loaded, however many tries that takes.
    virtual Task<> Init(bool isShowLoadingIndicator) = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;

    // Sends the ledger and reloads. When the backend cannot be had, the player is told, the task ends all the same,
    // and the changes wait for the next sync. Changes that the backend refuses are dropped, and the counts become the
    // backend's again. `sourceWindow` is for analytics and may be empty.
    virtual Task<> SyncCachedInventory(std::string sourceWindow) = 0;

    // `remainingUses` is always set, also for an item that the player never had.
    virtual Task<ItemInstance> GetItemById(std::string itemId) = 0;
    virtual Task<int> GetCount(std::string itemId) = 0;
    virtual Task<bool> IsUnlimitedItemActive(std::string itemId) = 0;
    virtual Task<std::optional<UtcTime>> GetUnlimitedItemExpirationDate(std::string itemId) = 0;
    // As of the last load, so its moment may have passed.
    virtual Task<VirtualCurrencyRechargeTime> GetLifeRechargeTime() = 0;

    // All or nothing; a negative amount is spent. False when the player cannot afford it, or it cannot be saved.
    virtual Task<bool> MakeInventoryTransaction(std::vector<catalogue::SeveralItem> items) = 0;
    Task<bool> MakeInventoryTransaction(std::string itemId, int amount) {
        return MakeInventoryTransaction({{std::move(itemId), amount}});
    }

    // Ends once no load or sync is under way, so that a deal made in the same step counts on the latest copy.
    virtual Task<> WaitUntilIdle() = 0;

    // A transaction that also writes profile records. Whenever the game is killed, the next start finds all of the
    // deal or none of it. It never waits, so records read just before are still current and deals cannot overlap.
    // False, with nothing changed, where a transaction would be. The profile and the inventory must be initialised.
    [[nodiscard]] virtual bool MakeDeal(const Deal& deal) = 0;

    // Raised after every load, and after every transaction or deal that was accepted.
    Event<> InventoryUpdated;
};

// The same inventory, for those who know that the backend's side has changed: the store and the developer panel.
class IInventoryDebug {
public:
    virtual ~IInventoryDebug() = default;

    // Joins a load that is under way, and deals with its own failures.
    virtual Task<> ForceLoadInventory() = 0;
    // Joins a load that is under way, or starts one, and tells nobody when it fails.
    virtual Task<> LoadQuietly() = 0;
    // What the backend has granted by itself, such as a purchase's goods, counts at once and until a copy that holds
    // it arrives: also while a batch in doubt keeps new copies away, and after a restart. A quiet load follows, since
    // the counts are right whether or not it gets through.
    virtual Task<> CountGranted(std::vector<catalogue::SeveralItem> items) = 0;
    // What the backend reported last, without the ledger.
    [[nodiscard]] virtual std::string ToString() const = 0;
};

} // namespace dishwave::player
