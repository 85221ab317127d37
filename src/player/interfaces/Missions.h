// What the lobby, the board and the popups between them all need to know about a visitor's mission.
#pragma once

#include "player/interfaces/ProfileRecords.h"

namespace dishwave::player {

// An empty record when the level has no mission.
MissionProgressInfo FindMission(const WorldProgression& progression, const std::string& levelId);

// Of a mission with a time limit.
Seconds TimeLeft(const MissionProgressInfo& mission, UtcTime currentTime);
bool HasRunOut(const MissionProgressInfo& mission, UtcTime currentTime);

// It must be won in one try.
bool IsTryLimit(catalogue::MissionType missionType);

// The condition as the player reads it; empty for a mission without one.
std::string GetMissionName(catalogue::MissionType missionType);

} // namespace dishwave::player
