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
};

} // namespace dishwave::lobby
