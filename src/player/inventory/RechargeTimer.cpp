/*
 * Finds the earliest change that the copy foretells and has the inventory loaded once it is due.
 * The end of a load starts the countdown anew, so a reload that brings nothing new leads to
 * another try. A change still ahead is waited for exactly, an overdue one after a growing pause.
 */
#include "player/inventory/RechargeTimer.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/tasks/Waits.h"
#include "player/interfaces/IUnbiasedTime.h"
#include "player/inventory/Holdings.h"

namespace dishwave::player {

namespace {

constexpr Seconds shortestRetryDelay = 1s;
constexpr Seconds longestRetryDelay = 30s;

} // namespace

RechargeTimer::RechargeTimer(const Holdings& holdings, InventorySync& sync, const IUnbiasedTime& unbiasedTime)
    : holdings(holdings), sync(sync), unbiasedTime(unbiasedTime) {
    Listen(sync.LoadEnded, [this](bool hasNewCopy) {
        // After a failed load the old copy stays, and so must its time, or an item that has run
        // out since would be passed over.
        if (hasNewCopy) {
            copyTime = this->unbiasedTime.Now();
        }
        RefreshRechargeCountdown();
    });
}

void RechargeTimer::RefreshRechargeCountdown() {
    const CancellationToken token = countdown.Restart();
    const UtcTime now = unbiasedTime.Now();
    const std::optional<UtcTime> due = NextChange();
    if (!due) {
        return;
    }
    if (*due > now) {
        retryDelay = {};
        TaskHelpers::Run(ReloadAfter(*due - now, InventorySync::OnFailure::TellPlayer, token));
    } else {
        // From zero the pauses run 1, 2, 4, 8, 16 and then 30 seconds, as 32 is cut to the
        // longest.
        retryDelay = std::clamp(retryDelay * 2, shortestRetryDelay, longestRetryDelay);
        TaskHelpers::Run(ReloadAfter(retryDelay, InventorySync::OnFailure::KeepQuiet, token));
    }
}

// The earliest change that the copy announces but does not show yet. It may be overdue.
std::optional<UtcTime> RechargeTimer::NextChange() const {
    std::vector<UtcTime> changes;
    for (const std::string_view itemId : catalogue::KnownItemsCollections::UnlimitedItems) {
        // An item without an expiration compares as less than any time and is left out.
        if (const auto expiration = holdings.Item(std::string(itemId)).expiration; expiration >= copyTime) {
            changes.push_back(*expiration);
        }
    }
    const UserInventory& copy = holdings.ServerCopy();
    for (const auto& [currency, recharge] : copy.virtualCurrencyRechargeTimes) {
        // A life whose loss never reached the backend counts too: the reload is what sends its batch again.
        const auto balance = copy.virtualCurrency.find(currency);
        // With a maximum of 5, a copy at 5 and a count of 4 give 4, so the recharge time is taken.
        if (balance == copy.virtualCurrency.end() ||
            std::min(balance->second, holdings.Count(currency)) < recharge.rechargeMax) {
            changes.push_back(recharge.rechargeTime);
        }
    }
    return changes.empty() ? std::nullopt : std::optional(std::ranges::min(changes));
}

Task<> RechargeTimer::ReloadAfter(Seconds delay, InventorySync::OnFailure onFailure, EndsWith /*token*/) {
    co_await DelayRealtime(delay);
    // The load runs by itself, because its end restarts the countdown that this flow ends with.
    TaskHelpers::Run(sync.LoadInventory(false, onFailure));
}

} // namespace dishwave::player
