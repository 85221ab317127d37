#include "player/storage/RecordJson.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace dishwave::player {

namespace {

using catalogue::SeveralItem;
using Json = nlohmann::ordered_json;

// Each record lists its fields once, for writing and for reading.

void Fields(SeveralItem& record, auto field) {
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

void Fields(InventoryBatch& record, auto field) {
    field("id", record.id);
    field("items", record.items);
}

constexpr auto processedItemsKey = "processedItems";
constexpr auto batchKey = "batch";
constexpr auto carriedRecordsKey = "profileRecords";

template <class T>
constexpr bool isList = false;
template <class T>
constexpr bool isList<std::vector<T>> = true;

template <class T>
Json Write(T value) {
    if constexpr (std::is_scalar_v<T> || std::same_as<T, std::string>) {
        return value;
    } else if constexpr (isList<T>) {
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

void Expect(bool isSound, std::string_view field, std::string_view kind) {
    if (!isSound) {
        throw std::runtime_error(fmt::format("\"{}\" must be {}.", field, kind));
    }
}

template <class Number>
bool Fits(const Json& json) {
    return json.is_number_unsigned() ? std::in_range<Number>(json.get<std::uint64_t>())
                                     : json.is_number_integer() && std::in_range<Number>(json.get<std::int64_t>());
}

// Null reads as the empty value of the type.
template <class T>
T Read(const Json& json, std::string_view name) {
    const bool isAbsent = json.is_null();
    T value{};
    if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(Read<int>(json, name));
    } else if constexpr (std::same_as<T, bool>) {
        Expect(isAbsent || json.is_boolean(), name, "true or false");
        value = !isAbsent && json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        Expect(isAbsent || Fits<T>(json), name, "a whole number within range");
        value = isAbsent ? 0 : json.get<T>();
    } else if constexpr (std::same_as<T, std::string>) {
        Expect(isAbsent || json.is_string(), name, "a text");
        value = isAbsent ? "" : json.get<T>();
    } else if constexpr (isList<T>) {
        Expect(isAbsent || json.is_array(), name, "a list");
        for (const Json& element : json) {
            value.push_back(Read<typename T::value_type>(element, name));
        }
    } else {
        Expect(isAbsent || json.is_object(), name, "an object");
        const Json absent;
        Fields(value, [&]<class Field>(const char* member, Field& field) {
            field = Read<Field>(json.contains(member) ? json.at(member) : absent, member);
        });
    }
    return value;
}

Json ParseObject(const std::string& text) {
    Json json = Json::parse(text);
    if (!json.is_object()) {
        throw std::runtime_error("The text must be a JSON object.");
    }
    return json;
}

std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

template <class Record>
std::string ToText(const Record& record) {
    return Dump(Write(record));
}

template <class Record>
Record FromText(const std::string& text) {
    return Read<Record>(ParseObject(text), NameOf(Record{}));
}

template <>
std::string ToText(const WorldProgression& record) {
    Json json = Write(record);
    for (const char* unsetAtFirst : {"lastLevelId", "currentWorld", "upgradeProgress"}) {
        if (Json& member = json[unsetAtFirst]; member == "" || member.empty()) {
            member = nullptr;
        }
    }
    json["currentWorldSequenceId"] = WorldProgression::currentWorldSequenceId;
    return Dump(json);
}

template <>
std::string ToText(const Ledger& record) {
    Json json = {{processedItemsKey, Write(record.items.processedItems)}, {"inventory", Json::array()}};
    if (record.items.batch) {
        json[batchKey] = Write(*record.items.batch);
    }
    for (const auto& [name, text] : record.carriedRecords) {
        json[carriedRecordsKey][name] = text;
    }
    return Dump(json);
}

template <>
Ledger FromText(const std::string& text) {
    const Json json = ParseObject(text);
    Expect(json.contains(processedItemsKey), processedItemsKey, "present");
    Ledger ledger;
    ledger.items.processedItems = Read<std::vector<SeveralItem>>(json[processedItemsKey], processedItemsKey);
    if (json.contains(batchKey)) {
        ledger.items.batch = Read<InventoryBatch>(json[batchKey], batchKey);
        Expect(!ledger.items.batch->id.empty(), batchKey, "given an id");
    }
    const Json carried = json.value(carriedRecordsKey, Json::object());
    for (const auto& [name, record] : carried.items()) {
        CheckRecord(name, ledger.carriedRecords[name] = Read<std::string>(record, name));
    }
    return ledger;
}

void CheckRecord(const std::string& name, const std::string& text) {
    bool isKnown = false;
    AllRecords records;
    ForEachRecord(records, [&]<class Record>(Record& record) {
        if (name == NameOf(record)) {
            record = FromText<Record>(text);
            isKnown = true;
        }
    });
    Expect(isKnown && text.size() > longestBlankRecord, name, "a profile record");
}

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
