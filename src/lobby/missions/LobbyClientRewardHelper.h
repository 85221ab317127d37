// The rules of missions: which extra reward a level's visitor promises, on what condition, and when a mission that
// was tried or has run out gives way to another.
#pragma once

#include "platform/tasks/Random.h"
#include "player/interfaces/Missions.h"

namespace dishwave::lobby::LobbyClientRewardHelper {

struct GeneratedMission {
    player::MissionProgressInfo mission;
    bool isNew = false;
};

// One for each level. A won mission stays as it is until its reward has been paid.
std::vector<GeneratedMission> GenerateMissions(const player::WorldProgression& worldProgress, bool isNowLose,
                                               const std::vector<catalogue::Level>& levelConfigs, UtcTime currentTime,
                                               Random& random);

// The level's first mission of that type, or else one without a reward.
player::MissionProgressInfo CreateMission(catalogue::MissionType missionType, const catalogue::Level& levelConfig,
                                          UtcTime currentTime);

// By chance, a mission for the current try.
player::MissionProgressInfo TryCreateExtraMission(const catalogue::Level& levelConfig, UtcTime currentTime,
                                                  bool isNewRewardAvailable, Random& random);

bool IsNewRewardAvailable(const player::MissionProgressInfo& saved, const catalogue::Level& levelConfig,
                          UtcTime currentTime);

} // namespace dishwave::lobby::LobbyClientRewardHelper
