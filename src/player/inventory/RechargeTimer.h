// Has the inventory reloaded when the next life is due or a timed item runs out; the counting is the backend's.
// If the reload fails, or the backend is not there yet, it asks again, less and less often, until the life arrives.
#pragma once

#include "platform/tasks/Clock.h"
#include "platform/tasks/Task.h"
#include "player/inventory/InventorySync.h"

namespace dishwave::player {

class IUnbiasedTime;

class RechargeTimer : public FlowOwner {
public:
    RechargeTimer(const Holdings& holdings, InventorySync& sync, const IUnbiasedTime& unbiasedTime);

    // After every load, which it hears of by itself, and after every change to the ledger.
    void RefreshRechargeCountdown();

private:
    [[nodiscard]] std::optional<UtcTime> NextChange() const;
    Task<> ReloadAfter(Seconds delay, InventorySync::OnFailure onFailure, EndsWith token);

    const Holdings& holdings;
    InventorySync& sync;
    const IUnbiasedTime& unbiasedTime;
    UtcTime copyTime;
    Seconds retryDelay{};
    CancellationSource countdown;
};

} // namespace dishwave::player
