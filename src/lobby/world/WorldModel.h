// The restaurant that the lobby shows, how far the player is in it, and what its visitors promise.
// It is filled anew each time that the lobby opens.
#pragma once

#include "catalogue/interfaces/Worlds.h"
#include "framework/interfaces/ReactiveProperty.h"
#include "lobby/upgrades/WorldUpgradeModel.h"
#include "player/interfaces/ProfileRecords.h"

namespace dishwave::lobby {

class WorldModel {
public:
    // Null until the lobby first opens.
    ReactiveProperty<const catalogue::World*> WorldConfig;
    ReactiveProperty<player::WorldItemLevelInfo> LevelProgress{{.level = 0}};
    ReactiveProperty<std::vector<player::MissionProgressInfo>> MissionProgress;

    void Reset() {
        WorldConfig.Dispose();
        LevelProgress.Dispose();
    }

    // The level to play next; null when all are completed.
    [[nodiscard]] const catalogue::Level* GetCurrentLevel() const {
        return WorldConfig.Value()->GetLevel(std::max(LevelProgress.Value().level, 1));
    }
    [[nodiscard]] bool IsAllLevelsCompleted() const { return GetCurrentLevel() == nullptr; }
    // The level to play next, or else the world's last.
    [[nodiscard]] const catalogue::Level& GetShownLevel() const {
        return IsAllLevelsCompleted() ? WorldConfig.Value()->levelConfigsDto.back() : *GetCurrentLevel();
    }

    [[nodiscard]] bool IsLastWorld(const catalogue::WorldsSequenceCollection& sequences) const {
        return IsLastWorld(*WorldConfig.Value(), sequences);
    }
    [[nodiscard]] bool IsSequenceComplete(const catalogue::WorldsSequenceCollection& sequences,
                                          const WorldUpgradeModel& upgrades) const {
        return IsSequenceComplete(*WorldConfig.Value(), sequences, upgrades);
    }

    // The last restaurant, with everything in it bought: there is nothing left to open or to buy, though levels may
    // be left to play. The map asks it of the restaurant in the profile, which the developer panel's jump may have
    // moved on from the one that the lobby shows.
    [[nodiscard]] static bool IsSequenceComplete(const catalogue::World& world,
                                                 const catalogue::WorldsSequenceCollection& sequences,
                                                 const WorldUpgradeModel& upgrades) {
        return IsLastWorld(world, sequences) && upgrades.IsMaxLevelsUpgrade();
    }

private:
    [[nodiscard]] static bool IsLastWorld(const catalogue::World& world,
                                          const catalogue::WorldsSequenceCollection& sequences) {
        const auto& worldsId = sequences.Require(player::WorldProgression::currentWorldSequenceId).worldsId;
        return !worldsId.empty() && worldsId.back() == world.id;
    }
};

} // namespace dishwave::lobby
