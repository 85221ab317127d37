#include "player/inventory/InventorySync.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/device/JsonReader.h"
#include "platform/log/Log.h"
#include "platform/tasks/Waits.h"
#include "player/interfaces/IAnalytics.h"
#include "player/inventory/Holdings.h"
#include "player/inventory/InventoryNotices.h"

#include <nlohmann/json.hpp>

namespace dishwave::player {

namespace MiniLoaderReasons = services::MiniLoaderReasons;

namespace {

constexpr auto inventoryUpdateTimeout = 5s;
constexpr Seconds firstRetryPause = 2s;
// However far the device's clock was set back, the game does not stand still for longer than this.
constexpr auto longestClockWait = 90s;

bool IsRunning(const std::optional<Task<>>& task) {
    return task && !task->IsDone();
}

// A failure is for whoever started the task; to those who merely queue behind it, any end will do.
Task<> EndOf(Task<> task) {
    try {
        co_await task;
    } catch (...) {
        co_return;
    }
}

// The function's own no: `{"refused": "<why>"}`.
std::optional<std::string> RefusalIn(const std::string& functionResult) {
    try {
        const JsonReader refused = JsonReader::Parse(functionResult)["refused"];
        if (refused.IsPresent()) {
            return refused.IsText() ? refused.Text() : refused.Source();
        }
    } catch (const JsonError&) {
        // No result, or one that is not an object: the function did not refuse.
    }
    return std::nullopt;
}

} // namespace

InventorySync::InventorySync(Holdings& holdings, InventoryNotices& notices, BackendClient& backend,
                             IAnalytics& analytics, const Clock& clock)
    : holdings(holdings), notices(notices), backend(backend), analytics(analytics), clock(clock) {}

Task<> InventorySync::PassGate() {
    while (IsRunning(sync) || IsRunning(load)) {
        co_await EndOf(IsRunning(sync) ? *sync : *load);
    }
}

Task<> InventorySync::LoadInventory(bool isShowLoadingIndicator, OnFailure onFailure) {
    // A copy fetched while a batch is on its way might include it or not.
    while (IsRunning(sync) && !IsRunning(load)) {
        co_await EndOf(*sync);
    }
    if (!IsRunning(load)) {
        load = RunLoad(isShowLoadingIndicator, onFailure);
    }
    co_await *load;
}

Task<> InventorySync::RunLoad(bool isShowLoadingIndicator, OnFailure onFailure) {
    co_await WaitOutClockChange();
    bool isLoaded = co_await Fetch(isShowLoadingIndicator);
    while (!isLoaded && onFailure == OnFailure::TellPlayer && co_await notices.ShowFailure()) {
        isLoaded = co_await Fetch(false);
    }
    lastInventoryUpdate = clock.UtcNow();
    LoadEnded(isLoaded);
}

Task<> InventorySync::WaitOutClockChange() const {
    const Seconds ahead = lastInventoryUpdate - clock.UtcNow();
    if (ahead > inventoryUpdateTimeout) {
        const Seconds wait = std::min<Seconds>(ahead + inventoryUpdateTimeout, longestClockWait);
        Log::Info("Inventory updating waiting for {} seconds", wait.count());
        co_await DelayRealtime(wait);
    }
}

Task<bool> InventorySync::Fetch(bool isShowLoadingIndicator) {
    std::optional<CompletionSource<>> spinner;
    if (isShowLoadingIndicator) {
        spinner = notices.ShowSpinner(MiniLoaderReasons::InventoryLoading);
    }
    if (holdings.Batch() && isBatchInDoubt) {
        // A copy fetched while the batch is in doubt might hold it or not.
        if (co_await SendBatch() == Delivery::Unanswered) {
            if (holdings.HasServerCopy() || holdings.CountOnCopyBeforeBatch()) {
                co_return false;
            }
            // A ledger from a version that did not keep the counts: without a copy the player would own nothing.
            Log::Warning("#Inventory# Nothing says what the counts were before the changes {}, which may have "
                         "arrived or not, so they are counted on the backend's copy until it answers.",
                         ToText(holdings.Batch()->items));
        }
    }
    std::optional<UserInventory> copy;
    while (!copy) {
        const int grants = holdings.Grants();
        const auto inventory = co_await backend.GetUserInventory();
        if (!inventory) {
            Log::Error("Error while working with inventory: {}", inventory.Error().message);
            co_return false;
        }
        // A grant that was counted meanwhile may be in this copy or not.
        if (holdings.Grants() == grants) {
            copy = *inventory;
        }
    }
    holdings.SetServerCopy(std::move(*copy));
    Log::Info("Inventory updated");
    co_return true;
}

Task<> InventorySync::Sync(std::string sourceWindow) {
    Log::Info("#Inventory# sync start....");
    const UtcTime start = clock.UtcNow();
    co_await PassGate();
    try {
        sync = RunSync(std::move(sourceWindow), start);
        co_await *sync;
    } catch (const std::exception&) {
        TaskHelpers::Run(notices.ShowError());
        throw;
    }
}

Task<> InventorySync::RunSync(std::string sourceWindow, UtcTime start) {
    const std::optional<Delivery> delivery = co_await SendLedger();
    if (!delivery) {
        co_return;
    }
    if (delivery == Delivery::Unanswered) {
        TaskHelpers::Run(OfferToSyncAgain(std::move(sourceWindow)));
        co_return;
    }
    load = RunLoad(false, OnFailure::TellPlayer);
    co_await *load;
    if (delivery == Delivery::Confirmed) {
        const auto duration = std::chrono::duration_cast<std::chrono::duration<int>>(clock.UtcNow() - start);
        const AnalyticValue place = sourceWindow.empty() ? AnalyticValue() : sourceWindow;
        analytics.SendEvent(AnalyticEventNames::InventorySynced, {{AnalyticParametersNames::Duration, duration.count()},
                                                                  {AnalyticParametersNames::Place, place}});
    }
    Log::Info("#Inventory# sync end....");
}

// A batch that is left over goes first, unchanged, then the entries as a new one. Nothing when nothing was sent.
Task<std::optional<InventorySync::Delivery>> InventorySync::SendLedger() {
    std::optional<Delivery> delivery;
    if (holdings.Batch()) {
        delivery = co_await SendBatchWithSpinner();
        if (delivery == Delivery::Unanswered) {
            co_return delivery;
        }
    }
    if (!holdings.SealBatch()) {
        Log::Error("#Inventory# sync put off: the ledger cannot be written.");
    } else if (holdings.Batch()) {
        delivery = co_await SendBatchWithSpinner();
    } else if (!delivery) {
        Log::Info("#Inventory# sync not needed");
    }
    co_return delivery;
}

Task<InventorySync::Delivery> InventorySync::SendBatchWithSpinner() {
    const CompletionSource<> spinner = notices.ShowSpinner(MiniLoaderReasons::GrantItems);
    co_return co_await SendBatch();
}

Task<InventorySync::Delivery> InventorySync::SendBatch() {
    if (clock.RealTime() < quietUntil) {
        // The backend has asked for a pause, and the batch goes by itself when that is over.
        co_return Delivery::Unanswered;
    }
    if (!sending || sending->IsDone()) {
        sending = RunSend();
    }
    co_return co_await *sending;
}

Task<InventorySync::Delivery> InventorySync::RunSend() {
    const InventoryBatch batch = *holdings.Batch();
    const std::string items = ToText(batch.items);
    isBatchInDoubt = true;
    const auto result = co_await backend.ExecuteFunction(
        "UpdateInventory", {{"Items", nlohmann::ordered_json::parse(items)}, {"BatchId", batch.id}});
    if (!result) {
        Log::Error("Error while working with inventory: {}\nContext:\nitems: {}", result.Error().Report(), items);
        if (!result.Error().isRefusal) {
            TryAgainLater(result.Error().retryAfter);
            co_return Delivery::Unanswered;
        }
        TaskHelpers::Run(notices.ShowError());
        co_return Refuse(items, result.Error().Report());
    }
    if (const auto& error = result->error) {
        // The runner's fault, such as a function out of time: it may have applied the batch before.
        Log::Error("Error while purchasing items.\nError: {}: {}", error->error, error->message);
        TryAgainLater({});
        co_return Delivery::Unanswered;
    }
    if (const auto why = RefusalIn(result->functionResult)) {
        co_return Refuse(items, *why);
    }
    isBatchInDoubt = false;
    retryPause = {};
    nextTry = quietUntil = {};
    holdings.Confirm(batch);
    co_return Delivery::Confirmed;
}

// Sent again, it would only be refused again, and every batch after it would wait behind it.
InventorySync::Delivery InventorySync::Refuse(const std::string& items, const std::string& why) {
    isBatchInDoubt = false;
    retryPause = {};
    nextTry = quietUntil = {};
    holdings.DropBatch();
    Log::Warning("#Inventory# The backend refused the changes {}, so they are dropped: {}", items, why);
    return Delivery::Refused;
}

void InventorySync::TryAgainLater(Seconds retryAfter) {
    retryPause = std::clamp(retryPause * 2, firstRetryPause, longestRetryPause);
    quietUntil = clock.RealTime() + retryAfter;
    nextTry = clock.RealTime() + std::max(retryPause, retryAfter);
    if (!retrying || retrying->IsDone()) {
        retrying = TryAgainWhenDue();
    }
}

// Nothing else need come along for a batch in doubt to reach the backend once it answers again.
Task<> InventorySync::TryAgainWhenDue() {
    while (holdings.Batch() && isBatchInDoubt) {
        co_await DelayRealtime(std::max<Seconds>(nextTry - clock.RealTime(), 0s));
        if (!holdings.Batch() || !isBatchInDoubt || clock.RealTime() < nextTry) {
            continue;
        }
        if (co_await SendBatch() != Delivery::Unanswered) {
            co_await LoadInventory(false, OnFailure::KeepQuiet);
        }
    }
}

Task<> InventorySync::OfferToSyncAgain(std::string sourceWindow) {
    if (co_await notices.ShowFailure()) {
        co_await Sync(std::move(sourceWindow));
    }
}

} // namespace dishwave::player
