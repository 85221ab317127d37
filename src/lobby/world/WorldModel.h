// The restaurant that the lobby shows, how far the player is in it, and what its visitors promise.
// It is filled anew each time that the lobby opens.
#pragma once

#include "catalogue/interfaces/Worlds.h"
#include "framework/interfaces/ReactiveProperty.h"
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
        const auto& worldsId = sequences.Require(player::WorldProgression::currentWorldSequenceId).worldsId;
        return !worldsId.empty() && worldsId.back() == WorldConfig.Value()->id;
    }
};

} // namespace dishwave::lobby
