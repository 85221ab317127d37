// The ledger: the changes to the inventory that the backend has not confirmed yet, kept on the device.
#pragma once

#include "catalogue/interfaces/SeveralItem.h"

#include <optional>
#include <vector>

namespace dishwave::player {

// Changes that a sync has taken. They are sent under the same id until the backend, which applies an id once,
// confirms them.
struct InventoryBatch {
    std::string id;
    std::vector<catalogue::SeveralItem> items;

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
