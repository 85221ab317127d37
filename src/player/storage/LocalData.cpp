#include "player/storage/LocalData.h"

#include "platform/log/Log.h"

namespace dishwave::player {

LocalData::LocalData(const Folders& folders) : file(folders.data, "CachedInventory.json") {
    if (const auto text = file.Read(FromText<Ledger>)) {
        Log::Info("#Inventory# loaded inventory cache from {}:\n{}", file.Path().string(), Log::Quoted(*text));
        ledger = FromText<Ledger>(*text);
    }
}

bool LocalData::SaveCachedInventoryItems(CachedInventoryItems items) {
    return Commit({std::move(items), ledger.carriedRecords});
}

bool LocalData::Commit(Ledger changed) {
    if (!file.Write(ToText(changed))) {
        return false;
    }
    ledger = std::move(changed);
    isFileBehind = false;
    return true;
}

void LocalData::Amend(Ledger changed) {
    ledger = std::move(changed);
    isFileBehind = true;
    CatchUp();
}

void LocalData::CatchUp() {
    if (isFileBehind) {
        Commit(ledger);
    }
}

} // namespace dishwave::player
