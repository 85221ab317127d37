// What the game remembers about a player apart from the inventory. Each record is a value: read it from
// IUserProfile, change the copy, write it back. `Record{}` is what a new player starts with.
#pragma once

#include "catalogue/interfaces/KnownItems.h"
#include "catalogue/interfaces/Level.h"
#include "platform/tasks/Clock.h"

#include <cstdint>

namespace dishwave::player {

// A date as the records store it: steps of 100 nanoseconds since 1601-01-01 UTC.
struct JsonDateTime {
    std::int64_t value = 0;

    static JsonDateTime From(UtcTime time);
    [[nodiscard]] UtcTime ToUtcTime() const;

    bool operator==(const JsonDateTime&) const = default;
};

struct GenericData {
    int levelsCompleted = 0;

    bool operator==(const GenericData&) const = default;
};

// Rewards that are won but not yet in the inventory. ClaimCachedRewards moves them there.
struct CachedRewards {
    std::vector<catalogue::SeveralItem> cachedRewards;

    bool operator==(const CachedRewards&) const = default;
};

struct WorldItemLevelInfo {
    // The level's visitors have already walked into the lobby.
    bool isCameVisitors = false;
    // Within the world, from 1.
    int level = 1;
    int attempt = 0;

    bool operator==(const WorldItemLevelInfo&) const = default;
};

struct WorldItemUpgradeInfo {
    std::string itemId;
    int level = 0;

    bool operator==(const WorldItemUpgradeInfo&) const = default;
};

struct MissionProgressInfo {
    std::string levelId;
    catalogue::MissionType missionType{};
    // The seconds allowed for a TimeLimit.
    int targetValue = 0;
    catalogue::SeveralItem reward;
    JsonDateTime generatedTime;
    int missionTriesCount = 0;
    bool isRewardWon = false;

    bool operator==(const MissionProgressInfo&) const = default;
};

struct WorldProgression {
    static constexpr auto currentWorldSequenceId = catalogue::DefaultWorldsSequenceId;

    // The level started last, and how many times in a row.
    std::string lastLevelId;
    int lastLevelAttempts = 0;
    // Empty until a world is chosen.
    std::string currentWorld;
    // The player has just moved on, and has yet to see the new world on the map.
    bool isShowPreviewWorld = false;
    WorldItemLevelInfo levelProgress;
    std::vector<WorldItemUpgradeInfo> upgradeProgress;
    std::vector<MissionProgressInfo> missionsProgress;

    bool operator==(const WorldProgression&) const = default;
};

struct TutorialProgress {
    std::vector<std::string> completedId;

    bool operator==(const TutorialProgress&) const = default;
};

struct NotificationInfo {
    std::string itemId;
    int notificationID = 0;
    JsonDateTime deliveryTime;

    bool operator==(const NotificationInfo&) const = default;
};

struct NotificationData {
    std::vector<NotificationInfo> notificationsInfo;

    bool operator==(const NotificationData&) const = default;
};

struct SettingsData {
    bool isMusicOn = true;
    bool isSoundsOn = true;
    bool isHapticOn = true;

    bool operator==(const SettingsData&) const = default;
};

// Kept with the account, so that a tester stays one on another device.
struct DebugInfo {
    bool isTestUser = false;

    bool operator==(const DebugInfo&) const = default;
};

} // namespace dishwave::player
