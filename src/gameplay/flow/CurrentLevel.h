#pragma once

#include "catalogue/interfaces/Worlds.h"
#include "player/interfaces/ProfileRecords.h"

namespace dishwave::gameplay {

// Where the player's progression stands in the catalogue.
struct CurrentLevel {
    // Beyond a world's last level, its first one stands in.
    static CurrentLevel Of(const player::WorldProgression& progression, const catalogue::WorldCollection& worlds) {
        const catalogue::World& world = worlds.Require(progression.currentWorld);
        const catalogue::Level* level = world.GetLevel(progression.levelProgress.level);
        return {world, level != nullptr ? *level : world.levelConfigsDto.at(0), progression.levelProgress.attempt};
    }

    const catalogue::World& world;
    const catalogue::Level& level;
    // How many times it has been started.
    int attempt;
};

// The route parameter that tells the win popup which level was won: the progression has moved on by then.
inline constexpr const char* wonLevelParameter = "WonLevel";

} // namespace dishwave::gameplay
