/*
 * Holds the ledger in memory, read from its file at the start, and keeps the two in step. A commit
 * writes the file first and changes the memory only if that worked; an amendment changes the
 * memory first and owes the file a write until a commit succeeds.
 */
#include "player/storage/LocalData.h"

#include "platform/device/Files.h"
#include "platform/log/Log.h"

namespace dishwave::player {

GuardedFile PendingRecordFile(const std::filesystem::path& dataFolder, const std::string& name) {
    return {dataFolder, std::filesystem::path("userProfile") / name};
}

LocalData::LocalData(const Folders& folders) : dataFolder(folders.data), file(folders.data, "CachedInventory.json") {
    if (const auto text = file.Read(FromText<Ledger>)) {
        Log::Info("#Inventory# loaded inventory cache from {}:\n{}", file.Path().string(), Log::Quoted(*text));
        ledger = FromText<Ledger>(*text);
    }
}

bool LocalData::SaveCachedInventoryItems(CachedInventoryItems items) {
    // The carried records go along, or saving items would drop records that have no file of their
    // own.
    return Commit({std::move(items), ledger.carriedRecords});
}

bool LocalData::Commit(Ledger changed) {
    changed.overriddenFiles.clear();
    for (const auto& [name, text] : changed.carriedRecords) {
        try {
            // Notes what the record's file holds now; if it holds another text at the next start,
            // it was written later and wins.
            changed.overriddenFiles[name] = ReadFile(PendingRecordFile(dataFolder, name).Path());
        } catch (const std::exception&) {
            // Unnoted, the copy carried wins over whatever the file holds, as it would have to at any rate.
        }
    }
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
        // If this fails, the flag stays set and the next call tries again.
        Commit(ledger);
    }
}

} // namespace dishwave::player
