// Keeps the holdings in line with the backend: a load fetches its inventory, and a sync sends the ledger first.
// There is one of each at a time, and while either runs the gate is closed to reads and transactions.
//
// Only the function's own answer that it will never apply a batch, or an error whose code says that the request itself
// can never succeed, is a refusal. A refused batch changed nothing there: it is dropped, and the next load brings the
// counts in line with the backend. Any other failure leaves open whether the backend has the batch. So it is sent
// again under its id, by itself, after a pause that grows, and no load takes a new copy until it has been answered:
// meanwhile the old copy keeps the counts right. A start that finds such a batch counts on the copy it was sealed on.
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
    // Joins a sending that is under way, so that a batch is confirmed once.
    Task<Delivery> SendBatch();
    Task<Delivery> RunSend();
    Delivery Refuse(const std::string& items, const std::string& why);
    void TryAgainLater(Seconds retryAfter);
    Task<> TryAgainWhenDue();
    Task<> OfferToSyncAgain(std::string sourceWindow);

    Holdings& holdings;
    InventoryNotices& notices;
    BackendClient& backend;
    IAnalytics& analytics;
    const Clock& clock;
    std::optional<Task<>> load;
    std::optional<Task<>> sync;
    std::optional<Task<Delivery>> sending;
    std::optional<Task<>> retrying;
    // The pause before the batch in doubt goes again by itself, and the real time when it does. Before `quietUntil`,
    // which the backend names, it is not sent at all.
    Seconds retryPause{};
    Seconds nextTry{};
    Seconds quietUntil{};
    UtcTime lastInventoryUpdate;
    // A batch that an earlier run left may have arrived, too.
    bool isBatchInDoubt = true;
};

} // namespace dishwave::player
