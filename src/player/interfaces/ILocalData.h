// The ledger: the changes to the inventory that the backend has not confirmed yet, kept on the device.
#pragma once

#include "catalogue/interfaces/SeveralItem.h"
#include "platform/backend/BackendRecords.h"

#include <optional>
#include <vector>

namespace dishwave::player {

// Changes that a sync has taken. They are sent under the same id until the backend, which applies an id once,
// confirms them.
struct InventoryBatch {
    // What the counts were without the batch: the backend's inventory as last loaded, and the changes that it confirmed
    // after that load. While nobody knows whether the backend has the batch, a start counts on these.
    struct Before {
        UserInventory copy;
        std::vector<catalogue::SeveralItem> confirmed;

        bool operator==(const Before&) const = default;
    };

    std::string id;
    std::vector<catalogue::SeveralItem> items;
    std::optional<Before> before;

    bool operator==(const InventoryBatch&) const = default;
};

struct CachedInventoryItems {
    // The changes since the last sync, one entry for each item.
    std::vector<catalogue::SeveralItem> processedItems;
    std::optional<InventoryBatch> batch;

    bool operator==(const CachedInventoryItems&) const = default;
};

class ILocalData {
public:
    virtual ~ILocalData() = default;

    [[nodiscard]] virtual CachedInventoryItems GetCachedInventoryItems() const = 0;
    // `{}` drops every pending change. False, with nothing changed, when the file cannot be written.
    virtual bool SaveCachedInventoryItems(CachedInventoryItems items) = 0;
};

} // namespace dishwave::player
