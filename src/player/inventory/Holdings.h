// The bookkeeping of the inventory. A change passes through four places, and is in exactly one of them at any time:
// the ledger's entries, the ledger's batch, the confirmed changes, and the copy of the backend's inventory.
// A count is the sum of all four. A batch that the backend refuses leaves them all.
#pragma once

#include "platform/backend/BackendRecords.h"
#include "player/storage/LocalData.h"

namespace dishwave::player {

class Holdings {
public:
    explicit Holdings(LocalData& localData) : localData(localData) {}

    [[nodiscard]] bool HasServerCopy() const { return hasServerCopy; }
    [[nodiscard]] const UserInventory& ServerCopy() const { return serverCopy; }
    [[nodiscard]] const std::optional<InventoryBatch>& Batch() const { return localData.GetLedger().items.batch; }

    [[nodiscard]] ItemInstance Item(const std::string& itemId) const;
    [[nodiscard]] int Count(const std::string& itemId) const;

    // Enters the changes in the ledger, in one write with the records that belong to them.
    // False when a count would leave its range, or the ledger cannot be written.
    bool Record(const std::vector<catalogue::SeveralItem>& changes, const RecordTexts& records);
    // Turns the entries into a batch, if there is something to send. No other batch may be waiting.
    // False when the ledger cannot be written.
    bool SealBatch();
    void Confirm(const InventoryBatch& batch);
    // Forgets the batch, which the backend has refused.
    void DropBatch();
    // Changes that the backend has made by itself, such as a purchase's goods. They count as confirmed changes do, and
    // the waiting batch, if any, counts on them for a start that finds it.
    void CountGranted(const std::vector<catalogue::SeveralItem>& items);
    // How many grants have been counted. A copy that was asked for before the last of them may hold it or not.
    [[nodiscard]] int Grants() const { return grants; }
    // The copy must hold every confirmed change, and nothing of a batch that is still waiting.
    void SetServerCopy(UserInventory copy);
    // Takes the counts that the waiting batch was sealed on, for want of a copy that is known to leave it out.
    // False when there is no such batch, or it does not say.
    bool CountOnCopyBeforeBatch();

private:
    [[nodiscard]] const ItemInstance* FindInstance(const std::string& itemId) const;
    [[nodiscard]] std::int64_t SyncedCount(const std::string& itemId) const;
    [[nodiscard]] int ClipToRechargeMax(const catalogue::SeveralItem& change) const;

    LocalData& localData;
    UserInventory serverCopy;
    bool hasServerCopy = false;
    std::vector<catalogue::SeveralItem> confirmedChanges;
    int grants = 0;
};

} // namespace dishwave::player
