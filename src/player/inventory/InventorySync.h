// Keeps the holdings in line with the backend: a load fetches its inventory, and a sync sends the ledger first.
// There is one of each at a time, and while either runs the gate is closed to reads and transactions.
//
// When a batch gets no answer, nobody knows whether the backend's inventory includes it. So no load takes a new copy
// until the batch has been sent again and answered, and meanwhile the old copy keeps the counts right. A batch that the
// backend refuses changed nothing there. It is dropped, and the next load brings the counts in line with the backend.
#pragma once

#include "platform/backend/BackendClient.h"

namespace dishwave::player {

class Holdings;
class IAnalytics;
class InventoryNotices;

class InventorySync : public FlowOwner {
public:
    enum class OnFailure { TellPlayer, KeepQuiet };

    InventorySync(Holdings& holdings, InventoryNotices& notices, BackendClient& backend, IAnalytics& analytics,
                  const Clock& clock);

    // Ends when neither a load nor a sync is under way.
    Task<> PassGate();

    // Joins a load that is under way. When it fails and is not tried again, the holdings keep their copy.
    Task<> LoadInventory(bool isShowLoadingIndicator, OnFailure onFailure);
    Task<> Sync(std::string sourceWindow);

    // Raised at the end of every load, while the gate is still closed. True when a new copy has arrived.
    Event<bool> LoadEnded;

private:
    enum class Delivery { Confirmed, Refused, Unanswered };

    Task<> RunLoad(bool isShowLoadingIndicator, OnFailure onFailure);
    Task<> WaitOutClockChange() const;
    Task<bool> Fetch(bool isShowLoadingIndicator);

    Task<> RunSync(std::string sourceWindow, UtcTime start);
    Task<std::optional<Delivery>> SendLedger();
    Task<Delivery> SendBatchWithSpinner();
    Task<Delivery> SendBatch();
    Task<> OfferToSyncAgain(std::string sourceWindow);

    Holdings& holdings;
    InventoryNotices& notices;
    BackendClient& backend;
    IAnalytics& analytics;
    const Clock& clock;
    std::optional<Task<>> load;
    std::optional<Task<>> sync;
    UtcTime lastInventoryUpdate;
    // A batch that an earlier run left may have arrived, too.
    bool isBatchInDoubt = true;
};

} // namespace dishwave::player
