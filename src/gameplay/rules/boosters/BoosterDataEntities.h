// A booster as it stands for this player: one that is chosen before a level, and one that is used during it.
// Entries are shared, and changed in place.
#pragma once

#include "catalogue/interfaces/Items.h"
#include "platform/tasks/Clock.h"

#include <memory>
#include <optional>

namespace dishwave::gameplay {

// Whether a player who has completed `userLevel` levels may use it.
bool IsUnlocked(const catalogue::Booster& booster, int userLevel);

struct PreLevelBoosterConfigDataEntity {
    // `userLevel` is the number of levels completed. A booster that is free comes selected.
    static std::shared_ptr<PreLevelBoosterConfigDataEntity>
    CreateFrom(const catalogue::Booster& booster, int count, std::optional<UtcTime> expiration, UtcTime currentTime,
               int userLevel, const std::vector<std::string>& recommendedBoostersList);

    static bool IsUnlimitedBoosterAvailable(std::optional<UtcTime> destroyTime, UtcTime currentTime) {
        return destroyTime && *destroyTime >= currentTime;
    }

    const catalogue::Booster* booster = nullptr;
    bool isSelected = false;
    bool isRecommended = false;
    int count = 0;
    // The end of its unlimited period.
    std::optional<UtcTime> destroyTime;
    bool isUnlocked = false;
    // It is free in the level that unlocks it.
    bool isTutorialUnlimited = false;
};

struct InLevelBoosterConfigDataEntity {
    static std::shared_ptr<InLevelBoosterConfigDataEntity> CreateFrom(const catalogue::Booster& booster, int userLevel);

    [[nodiscard]] bool IsUnlimitedPeriodActive() const { return unlimUsageTimer && *unlimUsageTimer >= 0s; }
    [[nodiscard]] bool IsFree() const { return isTutorialUnlimited || IsUnlimitedPeriodActive(); }

    const catalogue::Booster* booster = nullptr;
    // False for the undo booster while there is nothing to take back.
    bool interactable = true;
    // In coins. It climbs with every purchase of the level.
    int currentPrice = 0;
    // These two are as of the last refresh.
    int count = 0;
    std::optional<Seconds> unlimUsageTimer;
    bool isUnlocked = false;
    // It would help right now.
    bool isHint = false;
    bool isTutorialUnlimited = false;
    // Its button was tapped, and rests until the use is over.
    bool isUse = false;
};

using PreLevelBoosterPtr = std::shared_ptr<PreLevelBoosterConfigDataEntity>;
using PreLevelBoosters = std::vector<PreLevelBoosterPtr>;
using InLevelBoosterPtr = std::shared_ptr<InLevelBoosterConfigDataEntity>;
using InLevelBoosters = std::vector<InLevelBoosterPtr>;

// A chosen booster goes by its counted id, also while an unlimited period makes it free.
bool HasBooster(const PreLevelBoosters& boosters, std::string_view boosterId);
// Null when it is not among them.
InLevelBoosterPtr FindBooster(const InLevelBoosters& boosters, std::string_view boosterId);

struct BoosterConfigViewEntity {
    InLevelBoosterPtr data;
};

struct BottomPanelViewEntity {
    std::vector<BoosterConfigViewEntity> boosters;
    int coinsCount = 0;
};

} // namespace dishwave::gameplay
