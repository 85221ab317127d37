/*
 * Puts the first load in front of the counts, then passes reads and changes on to Holdings. The
 * asynchronous getters and MakeInventoryTransaction go through WaitUntilIdle, while MakeDeal works
 * at once and throws if there is no copy yet. Both kinds of change end in Apply, which writes the
 * ledger first and only then updates the profile, the analytics, the recharge timer and the
 * listeners. Sending the ledger is a separate step, started by SyncCachedInventory.
 */
#include "player/inventory/Inventory.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/log/Log.h"
#include "platform/tasks/Waits.h"
#include "player/interfaces/AnalyticsSender.h"
#include "player/interfaces/IUnbiasedTime.h"
#include "player/inventory/Holdings.h"
#include "player/inventory/InventoryNotices.h"
#include "player/profile/UserProfile.h"

namespace dishwave::player {

using catalogue::SeveralItem;
using OnFailure = InventorySync::OnFailure;

namespace {

constexpr auto firstLoadRetryTime = 2s;

void LogTransaction(std::string_view state, const std::vector<SeveralItem>& items) {
    std::string entries;
    for (const SeveralItem& item : items) {
        entries += fmt::format("{}{}:{}", entries.empty() ? "" : ", ", item.itemId, item.amount);
    }
    Log::Info("#Inventory# {} transaction: {}", state, entries);
}

RecordTexts RecordsOf(const Deal& deal) {
    RecordTexts texts;
    // A record that the deal leaves out gets no entry, so the profile's own stays untouched.
    const auto add = [&](const auto& record) {
        if (record) {
            texts[NameOf(*record)] = ToText(*record);
        }
    };
    add(deal.genericData);
    add(deal.cachedRewards);
    add(deal.worldProgression);
    return texts;
}

} // namespace

Inventory::Inventory(Holdings& holdings, InventorySync& sync, InventoryNotices& notices, UserProfile& userProfile,
                     IUnbiasedTime& unbiasedTime, IAnalytics& analytics)
    : holdings(holdings), sync(sync), notices(notices), userProfile(userProfile), unbiasedTime(unbiasedTime),
      analytics(analytics), rechargeTimer(holdings, sync, unbiasedTime) {
    // LoadEnded is also raised after a failed load, so the check is for a copy to count on, not
    // for success.
    Listen(sync.LoadEnded, [this] {
        if (IsInitialized()) {
            AnnounceUpdate();
        }
    });
}

Task<> Inventory::Init(bool isShowLoadingIndicator) {
    // The task is kept for good, so later callers join the same load, and only the first caller's
    // flag has an effect.
    if (!initialization) {
        initialization = LoadFirstCopy(isShowLoadingIndicator);
    }
    return *initialization;
}

bool Inventory::IsInitialized() const {
    // Also true when the counts came from the snapshot kept with a waiting batch, because the
    // backend left that batch unanswered.
    return holdings.HasServerCopy();
}

// Without a copy the player would seem to own nothing, so this load never gives up.
Task<> Inventory::LoadFirstCopy(bool isShowLoadingIndicator) {
    // The clock is set only after the login.
    co_await WaitUntil([this] { return unbiasedTime.Inited(); });
    co_await sync.LoadInventory(isShowLoadingIndicator, OnFailure::KeepQuiet);
    if (!IsInitialized()) {
        // Not awaited, and its answer is not used: the loop below goes on trying while the popup
        // is open. The popup is shown once, however many tries follow.
        TaskHelpers::Run(notices.ShowFailure());
    }
    while (!IsInitialized()) {
        co_await Delay(firstLoadRetryTime);
        co_await sync.LoadInventory(false, OnFailure::KeepQuiet);
    }
    for (const auto& [itemId, property] : AnalyticsSender::AmplitudeUserPropertiesCurrencies) {
        // Reports the starting counts; later ones are reported as changes are made.
        MirrorCount(itemId);
    }
    Log::Info("Inventory initialization success!");
}

Task<> Inventory::WaitUntilIdle() {
    co_await Init(true);
    co_await sync.PassGate();
}

Task<> Inventory::SyncCachedInventory(std::string sourceWindow) {
    co_await Init(true);
    co_await sync.Sync(std::move(sourceWindow));
}

Task<> Inventory::ForceLoadInventory() {
    // Before the first copy there is nothing to refresh, so the call joins the first load, which
    // keeps trying by itself.
    return IsInitialized() ? sync.LoadInventory(false, OnFailure::TellPlayer) : Init(false);
}

Task<> Inventory::LoadQuietly() {
    return IsInitialized() ? sync.LoadInventory(false, OnFailure::KeepQuiet) : Init(false);
}

Task<> Inventory::CountGranted(std::vector<SeveralItem> items) {
    // Counted before the load, so the player has the goods even if the backend cannot be reached
    // just then. A successful load replaces them with the backend's own numbers.
    holdings.CountGranted(items);
    LogTransaction("Granted", items);
    for (const SeveralItem& item : items) {
        MirrorCount(item.itemId);
    }
    rechargeTimer.RefreshRechargeCountdown();
    AnnounceUpdate();
    co_await LoadQuietly();
}

Task<ItemInstance> Inventory::GetItemById(std::string itemId) {
    co_await WaitUntilIdle();
    co_return holdings.Item(itemId);
}

Task<int> Inventory::GetCount(std::string itemId) {
    co_await WaitUntilIdle();
    co_return holdings.Count(itemId);
}

Task<bool> Inventory::IsUnlimitedItemActive(std::string itemId) {
    const auto expiration = co_await GetUnlimitedItemExpirationDate(std::move(itemId));
    // An item without an expiration compares as less than any time, so it is not active. The
    // moment of expiry itself still counts as active.
    co_return expiration >= unbiasedTime.Now();
}

Task<std::optional<UtcTime>> Inventory::GetUnlimitedItemExpirationDate(std::string itemId) {
    co_await WaitUntilIdle();
    // The date comes from the backend's copy alone: a change that still waits in the ledger does
    // not move it.
    co_return holdings.Item(itemId).expiration;
}

Task<VirtualCurrencyRechargeTime> Inventory::GetLifeRechargeTime() {
    co_await WaitUntilIdle();
    const auto& recharges = holdings.ServerCopy().virtualCurrencyRechargeTimes;
    const auto lives = recharges.find(catalogue::KnownItems::Life);
    if (lives == recharges.end()) {
        throw std::runtime_error("The backend does not say when lives recharge.");
    }
    co_return lives->second;
}

Task<bool> Inventory::MakeInventoryTransaction(std::vector<SeveralItem> items) {
    LogTransaction("Requested", items);
    co_await WaitUntilIdle();
    // No records belong to a plain transaction, so the profile is left alone.
    co_return Apply(items, {});
}

bool Inventory::MakeDeal(const Deal& deal) {
    userProfile.RequireInited();
    // Thrown rather than returned, since false already means that the ledger did not take the
    // deal. No wait for a running sync is needed: new entries stay apart from the batch on its
    // way, and Count includes both.
    if (!IsInitialized()) {
        throw std::logic_error("A deal needs the inventory to be initialized.");
    }
    LogTransaction("Requested", deal.items);
    return Apply(deal.items, RecordsOf(deal));
}

bool Inventory::Apply(const std::vector<SeveralItem>& items, const RecordTexts& records) {
    if (!holdings.Record(items, records)) {
        return false;
    }
    LogTransaction("Accepted", items);
    // From here on the deal stands: were the game to end, the next start would take the records from the ledger.
    if (!records.empty()) {
        userProfile.SetAll(records);
    }
    for (const SeveralItem& item : items) {
        MirrorCount(item.itemId);
    }
    rechargeTimer.RefreshRechargeCountdown();
    AnnounceUpdate();
    return true;
}

void Inventory::MirrorCount(const std::string& itemId) {
    for (const auto& [mirroredId, property] : AnalyticsSender::AmplitudeUserPropertiesCurrencies) {
        // Items outside the table are passed over. The loop does not stop at a match, so one item
        // may feed several properties.
        if (itemId == mirroredId) {
            analytics.SetUserProperty(property, holdings.Count(itemId));
        }
    }
}

// What a listener makes of the news must not turn a change that was made into a failure.
void Inventory::AnnounceUpdate() {
    RunGuarded([this] { InventoryUpdated(); });
}

std::string Inventory::ToString() const {
    std::string text = "Virtual currencies: \n";
    // Lists the backend's copy only, so the numbers can differ from GetCount while changes are
    // pending or confirmed since that copy.
    for (const auto& [currency, balance] : holdings.ServerCopy().virtualCurrency) {
        text += fmt::format("{} {}\n", currency, balance);
    }
    text += "Main inventory: \n";
    for (const ItemInstance& item : holdings.ServerCopy().inventory) {
        text += fmt::format("{} {}\n", item.itemId, item.remainingUses.value_or(0));
    }
    return text;
}

} // namespace dishwave::player
