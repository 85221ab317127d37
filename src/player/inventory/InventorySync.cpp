#include "player/inventory/InventorySync.h"

#include "framework/interfaces/TaskHelpers.h"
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
    if (holdings.Batch() && isBatchInDoubt && co_await SendBatch() == Delivery::Unanswered) {
        co_return false;
    }
    const auto inventory = co_await backend.GetUserInventory();
    if (!inventory) {
        Log::Error("Error while working with inventory: {}", inventory.Error().message);
        co_return false;
    }
    holdings.SetServerCopy(*inventory);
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
    const InventoryBatch batch = *holdings.Batch();
    const std::string items = ToText(batch.items);
    isBatchInDoubt = true;
    const auto result = co_await backend.ExecuteFunction(
        "UpdateInventory", {{"Items", nlohmann::ordered_json::parse(items)}, {"BatchId", batch.id}});
    if (!result) {
        Log::Error("Error while working with inventory: {}\nContext:\nitems: {}", result.Error().message, items);
        if (!result.Error().isRefusal) {
            co_return Delivery::Unanswered;
        }
        TaskHelpers::Run(notices.ShowError());
    } else if (const auto& error = result->error) {
        Log::Error("Error while purchasing items.\nError: {}: {}", error->error, error->message);
    } else {
        isBatchInDoubt = false;
        holdings.Confirm(batch);
        co_return Delivery::Confirmed;
    }
    // Sent again, it would only be refused again, and every batch after it would wait behind it.
    isBatchInDoubt = false;
    holdings.DropBatch();
    Log::Warning("#Inventory# The backend refused the changes {}, so they are dropped.", items);
    co_return Delivery::Refused;
}

Task<> InventorySync::OfferToSyncAgain(std::string sourceWindow) {
    if (co_await notices.ShowFailure()) {
        co_await Sync(std::move(sourceWindow));
    }
}

} // namespace dishwave::player
