// The profile records that the backend has yet to confirm, each in a file of its name in the folder "userProfile".
// One that cannot have its file is carried by the ledger instead, and what the ledger carries counts as newer, unless
// the file has been written since.
#pragma once

#include "player/storage/LocalData.h"

namespace dishwave::player {

class PendingRecords {
public:
    // Picks up what an earlier run has left.
    PendingRecords(const Folders& folders, LocalData& localData);

    [[nodiscard]] const RecordTexts& All() const { return records; }

    void Put(const RecordTexts& written);
    // Forgets the records that the backend now has, but not one that was written again in the meantime.
    void Confirm(const RecordTexts& sent);
    // Tries again what the disk has refused.
    void CatchUp() { localData.CatchUp(); }

private:
    [[nodiscard]] GuardedFile FileOf(const std::string& name) const;
    // Applies a file operation to each record, and has the ledger carry those for which it fails.
    void UpdateFiles(const RecordTexts& changed,
                     const std::function<bool(const GuardedFile&, const std::string&)>& update);

    const Folders& folders;
    LocalData& localData;
    RecordTexts records;
};

} // namespace dishwave::player
