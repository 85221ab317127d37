/*
 * Turns the player's records and the ledger into JSON text and back. One Fields overload per
 * record pairs stored keys with members, and Write and Read both walk it, calling themselves for
 * lists and nested records. ToText and FromText wrap these two for whole texts, with
 * specialisations where the JSON departs from the plain pattern. Reading a ledger passes its
 * carried records through CheckRecord, which finds the record type by name and parses the text
 * with that type's FromText.
 */
#include "player/storage/RecordJson.h"

#include "platform/backend/InventoryJson.h"
#include "platform/device/JsonReader.h"

#include <nlohmann/json.hpp>

namespace dishwave::player {

namespace {

using catalogue::SeveralItem;
using Json = nlohmann::ordered_json;

// Each record lists its fields once, for writing and for reading.

void Fields(SeveralItem& record, auto field) {
    // An ordered_json keeps insertion order, so the order of these calls is also the order of
    // members in the text.
    field("itemId", record.itemId);
    field("amount", record.amount);
}

void Fields(JsonDateTime& record, auto field) {
    field("value", record.value);
}

void Fields(GenericData& record, auto field) {
    field("levelsCompleted", record.levelsCompleted);
}

void Fields(CachedRewards& record, auto field) {
    field("cachedRewards", record.cachedRewards);
}

void Fields(WorldItemLevelInfo& record, auto field) {
    field("isCameVisitors", record.isCameVisitors);
    field("level", record.level);
    field("attempt", record.attempt);
}

void Fields(WorldItemUpgradeInfo& record, auto field) {
    field("itemId", record.itemId);
    field("level", record.level);
}

void Fields(MissionProgressInfo& record, auto field) {
    field("levelId", record.levelId);
    field("missionType", record.missionType);
    field("targetValue", record.targetValue);
    field("reward", record.reward);
    field("generatedTime", record.generatedTime);
    field("missionTriesCount", record.missionTriesCount);
    field("isRewardWon", record.isRewardWon);
}

void Fields(WorldProgression& record, auto field) {
    field("lastLevelId", record.lastLevelId);
    field("lastLevelAttempts", record.lastLevelAttempts);
    field("currentWorld", record.currentWorld);
    field("isShowPreviewWorld", record.isShowPreviewWorld);
    field("levelProgress", record.levelProgress);
    field("upgradeProgress", record.upgradeProgress);
    field("missionsProgress", record.missionsProgress);
}

void Fields(TutorialProgress& record, auto field) {
    // The string is the stored key and need not match the member's name, as here with its capital
    // C. With a changed key, the value in texts already saved would be ignored as an unknown
    // member.
    field("CompletedId", record.completedId);
}

void Fields(NotificationInfo& record, auto field) {
    field("itemId", record.itemId);
    field("notificationID", record.notificationID);
    field("deliveryTime", record.deliveryTime);
}

void Fields(NotificationData& record, auto field) {
    field("notificationsInfo", record.notificationsInfo);
}

void Fields(SettingsData& record, auto field) {
    field("isMusicOn", record.isMusicOn);
    field("isSoundsOn", record.isSoundsOn);
    field("isHapticOn", record.isHapticOn);
}

void Fields(DebugInfo& record, auto field) {
    field("IsTestUser", record.isTestUser);
}

// Shared by the ledger's ToText and FromText, so that both use the same keys.
constexpr auto processedItemsKey = "processedItems";
constexpr auto batchKey = "batch";
constexpr auto carriedRecordsKey = "profileRecords";
constexpr auto overriddenFilesKey = "overriddenRecordFiles";

// Lets Write and Read tell a vector from a record; what is neither plain value, string nor vector
// needs a Fields overload.
template <class T>
constexpr bool isList = false;
template <class T>
constexpr bool isList<std::vector<T>> = true;

// Takes a copy because Fields needs a record it may change and the members are then moved out of
// it. The caller's record stays whole, and nested calls move instead of copying again. An enum is
// a scalar and goes out as its number.
template <class T>
Json Write(T value) {
    if constexpr (std::is_scalar_v<T> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (isList<T>) {
        // Made an array at once, so that a vector without elements is written as [] and not as
        // null.
        Json list = Json::array();
        for (auto& element : value) {
            list.push_back(Write(std::move(element)));
        }
        return list;
    } else {
        Json object = Json::object();
        Fields(value, [&](const char* name, auto& field) { object[name] = Write(std::move(field)); });
        return object;
    }
}

// What is absent reads as the empty value of its type.
template <class T>
T Read(const JsonReader& json) {
    // The counterpart of Write, which stores an enum as its number; an absent one becomes the
    // enumerator with value 0.
    if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(Read<int>(json));
    } else if constexpr (std::same_as<T, bool>) {
        return json.IsPresent() && json.Flag();
    } else if constexpr (std::is_integral_v<T>) {
        return json.IsPresent() ? json.Whole<T>() : 0;
    } else if constexpr (std::same_as<T, std::string>) {
        return json.TextOrEmpty();
    } else if constexpr (isList<T>) {
        return json.List(Read<typename T::value_type>);
    } else {
        T record;
        // Each listed field is assigned, so a default set by the record's own type is replaced
        // even when the member is absent. The type of the field picks the branch of Read.
        Fields(record, [&]<class Field>(const char* name, Field& field) { field = Read<Field>(json[name]); });
        return record;
    }
}

} // namespace

template <class Record>
std::string ToText(const Record& record) {
    return ToJsonText(Write(record));
}

template <class Record>
Record FromText(const std::string& text) {
    return Read<Record>(JsonReader::Parse(text).Required());
}

template <>
std::string ToText(const WorldProgression& record) {
    Json json = Write(record);
    // Write has already added these members, so they change to null in place and keep their
    // position. empty() is true for an array without elements, which goes out as null and not as
    // [], but it is false for any JSON string, hence the separate comparison for texts.
    for (const char* unsetAtFirst : {"lastLevelId", "currentWorld", "upgradeProgress"}) {
        if (Json& member = json[unsetAtFirst]; member == Json("") || member.empty()) {
            member = nullptr;
        }
    }
    // Comes from the type and not from the record; Fields does not list it, so reading ignores it.
    json["currentWorldSequenceId"] = WorldProgression::currentWorldSequenceId;
    return ToJsonText(json);
}

template <>
std::string ToText(const Ledger& record) {
    // A braced list of pairs that each start with a string becomes a JSON object, here and for the
    // batch below.
    Json json = {{processedItemsKey, Write(record.items.processedItems)}, {"inventory", Json::array()}};
    // An unset batch or before leaves no member behind, and FromText goes by that presence to
    // restore the optional.
    if (const auto& batch = record.items.batch) {
        json[batchKey] = {{"id", batch->id}, {"items", Write(batch->items)}};
        if (batch->before) {
            json[batchKey]["before"] = {{"copy", WriteUserInventory(batch->before->copy)},
                                        {"confirmed", Write(batch->before->confirmed)}};
        }
    }
    for (const auto& [name, text] : record.carriedRecords) {
        // Stored as a string and not as nested JSON, so that the text comes back character for
        // character.
        json[carriedRecordsKey][name] = text;
        if (const auto file = record.overriddenFiles.find(name); file != record.overriddenFiles.end()) {
            // Three cases stay apart: a string is what the file held, null means there was no
            // file, and no member means that nothing was noted for this record.
            json[overriddenFilesKey][name] = file->second ? Json(*file->second) : Json(nullptr);
        }
    }
    return ToJsonText(json);
}

template <>
Ledger FromText(const std::string& text) {
    const JsonReader json = JsonReader::Parse(text);
    Ledger ledger;
    // Stricter than for plain records: the processed items, and the id and items of a batch, have
    // to be there. Only the confirmed list may be missing, and then reads as empty.
    ledger.items.processedItems = Read<std::vector<SeveralItem>>(json[processedItemsKey].Required());
    if (const JsonReader batch = json[batchKey]; batch.IsPresent()) {
        ledger.items.batch = {.id = batch["id"].NonEmptyText(),
                              .items = Read<std::vector<SeveralItem>>(batch["items"].Required())};
        if (const JsonReader before = batch["before"]; before.IsPresent()) {
            ledger.items.batch->before = {ReadUserInventory(before["copy"].Required()),
                                          Read<std::vector<SeveralItem>>(before["confirmed"])};
        }
    }
    for (const auto& [name, record] : json[carriedRecordsKey].Members()) {
        // Checked before it is stored; as CheckRecord throws, one bad record makes the whole
        // ledger unreadable.
        CheckRecord(name, record.Text());
        ledger.carriedRecords[name] = record.Text();
    }
    for (const auto& [name, file] : json[overriddenFilesKey].Members()) {
        ledger.overriddenFiles[name] = file.IfPresent(&JsonReader::Text);
    }
    return ledger;
}

void CheckRecord(const std::string& name, const std::string& text) {
    bool isKnown = false;
    AllRecords records;
    // Turns a name known only at run time into a type: the record whose name matches parses the
    // text, and a malformed one throws from there. The parsed result is then dropped.
    ForEachRecord(records, [&]<class Record>(Record& record) {
        if (name == NameOf(record)) {
            record = FromText<Record>(text);
            isKnown = true;
        }
    });
    // A text of "{}" parses without complaint into a record of empty values, so its length of 2 is
    // what gets it refused.
    if (!isKnown || text.size() <= longestBlankRecord) {
        throw JsonError("\"" + name + "\" holds no profile record");
    }
}

// The template bodies are visible only in this source file, so a type used elsewhere needs its
// line here or the program will not link. Full specialisations, such as ToText for
// WorldProgression, need none.
template std::string ToText(const GenericData&);
template std::string ToText(const CachedRewards&);
template std::string ToText(const TutorialProgress&);
template std::string ToText(const NotificationData&);
template std::string ToText(const SettingsData&);
template std::string ToText(const DebugInfo&);
template std::string ToText(const std::vector<SeveralItem>&);

template GenericData FromText(const std::string&);
template CachedRewards FromText(const std::string&);
template WorldProgression FromText(const std::string&);
template TutorialProgress FromText(const std::string&);
template NotificationData FromText(const std::string&);
template SettingsData FromText(const std::string&);
template DebugInfo FromText(const std::string&);

} // namespace dishwave::player
