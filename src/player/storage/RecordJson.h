// The texts in which the player's records are kept on the device and at the backend.
#pragma once

#include "player/interfaces/ILocalData.h"
#include "player/interfaces/ProfileRecords.h"

#include <map>
#include <tuple>

namespace dishwave::player {

// Profile records as texts, by name.
using RecordTexts = std::map<std::string, std::string>;

using AllRecords = std::tuple<GenericData, CachedRewards, WorldProgression, TutorialProgress, NotificationData,
                              SettingsData, DebugInfo>;

// Calls `action` with a reference to each record in turn.
template <class Action>
void ForEachRecord(AllRecords& records, Action action) {
    std::apply([&](auto&... record) { (action(record), ...); }, records);
}

// A record's key at the backend, and the name of its file.
constexpr const char* NameOf(const GenericData&) {
    return "GenericData";
}
constexpr const char* NameOf(const CachedRewards&) {
    return "CachedRewards";
}
constexpr const char* NameOf(const WorldProgression&) {
    return "WorldProgression";
}
constexpr const char* NameOf(const TutorialProgress&) {
    return "TutorialProgress";
}
constexpr const char* NameOf(const NotificationData&) {
    return "NotificationData";
}
constexpr const char* NameOf(const SettingsData&) {
    return "SettingsData";
}
constexpr const char* NameOf(const DebugInfo&) {
    return "DebugInfo";
}

// A text this short, "" or "{}", holds no record.
inline constexpr std::size_t longestBlankRecord = 2;

// All that the ledger's file holds.
struct Ledger {
    CachedInventoryItems items;
    RecordTexts carriedRecords;
    // What the own file of each carried record held when the ledger was written, or nothing where there was none. A
    // file that holds anything else has been written since, and is newer than the copy carried.
    std::map<std::string, std::optional<std::string>> overriddenFiles;
};

// For the profile records, the Ledger and a list of items.
template <class Record>
std::string ToText(const Record& record);

// Unknown members are ignored, and a missing one reads as 0, false or empty, whatever a new player starts with.
// Throws for anything else that is amiss, naming the field.
template <class Record>
Record FromText(const std::string& text);

template <>
std::string ToText(const WorldProgression& record);
template <>
std::string ToText(const Ledger& record);
template <>
Ledger FromText(const std::string& text);

// Throws unless the text is a record of that name.
void CheckRecord(const std::string& name, const std::string& text);

} // namespace dishwave::player
