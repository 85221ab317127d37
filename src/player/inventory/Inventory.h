// The inventory as the rest of the game sees it. Holdings does the sums, InventorySync talks to the backend, and
// RechargeTimer knows when to ask it again.
#pragma once

#include "player/interfaces/IInventory.h"
#include "player/inventory/RechargeTimer.h"
#include "player/storage/RecordJson.h"

namespace dishwave::player {

class UserProfile;

// The collaborators are held by reference and must outlive this object.
class Inventory final : public IInventory, public IInventoryDebug, public FlowOwner {
public:
    Inventory(Holdings& holdings, InventorySync& sync, InventoryNotices& notices, UserProfile& userProfile,
              IUnbiasedTime& unbiasedTime, IAnalytics& analytics);

    // Completes only once there is a copy to count on, however long that takes.
    Task<> Init(bool isShowLoadingIndicator) override;
    [[nodiscard]] bool IsInitialized() const override;
    Task<> SyncCachedInventory(std::string sourceWindow) override;

    Task<ItemInstance> GetItemById(std::string itemId) override;
    Task<int> GetCount(std::string itemId) override;
    // Measured against IUnbiasedTime, not the device's clock.
    Task<bool> IsUnlimitedItemActive(std::string itemId) override;
    Task<std::optional<UtcTime>> GetUnlimitedItemExpirationDate(std::string itemId) override;
    // Throws when the backend's copy has no recharge entry for lives.
    Task<VirtualCurrencyRechargeTime> GetLifeRechargeTime() override;

    using IInventory::MakeInventoryTransaction;
    // False when a count would leave its range or the ledger cannot be written; then nothing is
    // changed or announced.
    Task<bool> MakeInventoryTransaction(std::vector<catalogue::SeveralItem> items) override;
    Task<> WaitUntilIdle() override;
    // Needs a finished first load. Items and records are accepted together or not at all.
    [[nodiscard]] bool MakeDeal(const Deal& deal) override;

    Task<> ForceLoadInventory() override;
    // Differs from ForceLoadInventory in that a failure brings up no popup.
    Task<> LoadQuietly() override;
    Task<> CountGranted(std::vector<catalogue::SeveralItem> items) override;
    [[nodiscard]] std::string ToString() const override;

private:
    Task<> LoadFirstCopy(bool isShowLoadingIndicator);
    // The common end of transactions and deals. It does not suspend, so no other flow on the same
    // thread comes between the ledger and the profile.
    bool Apply(const std::vector<catalogue::SeveralItem>& items, const RecordTexts& records);
    void MirrorCount(const std::string& itemId);
    void AnnounceUpdate();

    Holdings& holdings;
    InventorySync& sync;
    InventoryNotices& notices;
    UserProfile& userProfile;
    IUnbiasedTime& unbiasedTime;
    IAnalytics& analytics;
    RechargeTimer rechargeTimer;
    // Empty until Init is first called.
    std::optional<Task<>> initialization;
};

} // namespace dishwave::player
