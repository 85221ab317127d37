/*
 * Looks up a level's mission in the progression and answers questions about its type and remaining
 * time; the functions keep no state, and the caller supplies the current time.
 */
#include "player/interfaces/Missions.h"

#include <algorithm>

namespace dishwave::player {

using catalogue::MissionType;

MissionProgressInfo FindMission(const WorldProgression& progression, const std::string& levelId) {
    // The first match wins if a level is listed twice.
    const auto found = std::ranges::find(progression.missionsProgress, levelId, &MissionProgressInfo::levelId);
    return found != progression.missionsProgress.end() ? *found : MissionProgressInfo{};
}

Seconds TimeLeft(const MissionProgressInfo& mission, UtcTime currentTime) {
    // With a targetValue of 600, 240 seconds after generation leave 360, and 660 seconds leave
    // -60: the result is not cut off at zero.
    return std::chrono::seconds(mission.targetValue) - (currentTime - mission.generatedTime.ToUtcTime());
}

bool HasRunOut(const MissionProgressInfo& mission, UtcTime currentTime) {
    // The type is checked first, because only a time limit's targetValue is a number of seconds.
    // Exactly 0 left counts as run out.
    return mission.missionType == MissionType::TimeLimit && TimeLeft(mission, currentTime) <= 0s;
}

bool IsTryLimit(MissionType missionType) {
    return missionType == MissionType::FirstTryLimit || missionType == MissionType::CurrentTryLimit;
}

std::string GetMissionName(MissionType missionType) {
    switch (missionType) {
    case MissionType::FirstTryLimit:
        return "1ST TRY WIN";
    case MissionType::CurrentTryLimit:
        return "CURRENT TRY";
    case MissionType::TimeLimit:
        return "TIME LIMIT";
    default:
        return {};
    }
}

} // namespace dishwave::player
