// Keeps the ledger in "CachedInventory.json".
//
// The file can also carry profile records. That is how a deal reaches the disk in one write although items and
// records live in different files: its records ride along with its items until they are safe in files of their own.
#pragma once

#include "platform/device/Folders.h"
#include "player/storage/GuardedFile.h"
#include "player/storage/RecordJson.h"

namespace dishwave::player {

// Where a profile record waits until the backend holds it.
GuardedFile PendingRecordFile(const std::filesystem::path& dataFolder, const std::string& name);

class LocalData final : public ILocalData {
public:
    explicit LocalData(const Folders& folders);

    [[nodiscard]] CachedInventoryItems GetCachedInventoryItems() const override { return ledger.items; }
    bool SaveCachedInventoryItems(CachedInventoryItems items) override;

    [[nodiscard]] const Ledger& GetLedger() const { return ledger; }

    // For a change that must not happen unless it is on disk. False when it did not.
    bool Commit(Ledger changed);
    // For a change that has happened elsewhere already. If the file cannot follow now, it does with the next write.
    void Amend(Ledger changed);
    // Makes that write, if one is owed.
    void CatchUp();
    // Whether a change has yet to reach the file, which may carry what is older still.
    [[nodiscard]] bool IsBehind() const { return isFileBehind; }

private:
    std::filesystem::path dataFolder;
    GuardedFile file;
    Ledger ledger;
    bool isFileBehind = false;
};

} // namespace dishwave::player
