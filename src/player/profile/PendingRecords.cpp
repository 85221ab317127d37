#include "player/profile/PendingRecords.h"

namespace dishwave::player {

PendingRecords::PendingRecords(const Folders& folders, LocalData& localData) : folders(folders), localData(localData) {
    AllRecords kinds;
    ForEachRecord(kinds, [this](const auto& kind) {
        const std::string name = NameOf(kind);
        if (auto text = FileOf(name).Read(std::bind_front(CheckRecord, name))) {
            records[name] = std::move(*text);
        }
    });
    Ledger ledger = localData.GetLedger();
    // The ledger could not let go of a copy when a newer one reached the record's own file.
    const auto isOutdated = [&](const auto& carried) {
        const auto overridden = ledger.overriddenFiles.find(carried.first);
        const auto file = records.find(carried.first);
        return overridden != ledger.overriddenFiles.end() && file != records.end() &&
               overridden->second != file->second;
    };
    if (std::erase_if(ledger.carriedRecords, isOutdated) > 0) {
        localData.Amend(ledger);
    }
    Put(RecordTexts(ledger.carriedRecords));
}

void PendingRecords::Put(const RecordTexts& written) {
    for (const auto& [name, text] : written) {
        records[name] = text;
    }
    UpdateFiles(written, &GuardedFile::Write);
}

void PendingRecords::Confirm(const RecordTexts& sent) {
    // A ledger that is behind may carry an older copy of a record, which only the record's file outweighs.
    if (localData.IsBehind()) {
        return;
    }
    RecordTexts confirmed;
    for (const auto& [name, text] : sent) {
        if (const auto record = records.find(name); record != records.end() && record->second == text) {
            confirmed.insert(records.extract(record));
        }
    }
    UpdateFiles(confirmed, [](const GuardedFile& file, const std::string&) { return file.Remove(); });
}

GuardedFile PendingRecords::FileOf(const std::string& name) const {
    return PendingRecordFile(folders.data, name);
}

void PendingRecords::UpdateFiles(const RecordTexts& changed,
                                 const std::function<bool(const GuardedFile&, const std::string&)>& update) {
    Ledger ledger = localData.GetLedger();
    for (const auto& [name, text] : changed) {
        if (update(FileOf(name), text)) {
            ledger.carriedRecords.erase(name);
        } else {
            // The file may hold an older text, which must not win at the next start.
            ledger.carriedRecords[name] = text;
        }
    }
    if (ledger.carriedRecords != localData.GetLedger().carriedRecords) {
        localData.Amend(std::move(ledger));
    }
}

} // namespace dishwave::player
