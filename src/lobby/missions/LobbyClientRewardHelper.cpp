/*
 * Decides which mission each level gets, from the level's configuration, the saved progress, the
 * given time and a random draw. GenerateMissions walks the levels: one with nothing saved goes
 * through GenerateFirst, a saved one through Renew, or stays as it is after a loss. New missions
 * are all built by CreateMission. Nothing is kept between calls and nothing is stored here, so the
 * caller must save what comes back.
 */
#include "lobby/missions/LobbyClientRewardHelper.h"

#include <algorithm>

namespace dishwave::lobby::LobbyClientRewardHelper {

using catalogue::Level;
using catalogue::LevelMission;
using catalogue::MissionType;
using player::MissionProgressInfo;

namespace {

// The pointer leads into the level's own list, so it holds only while the level lives and its
// missions stay unchanged.
const LevelMission* FindConfigured(const Level& level, MissionType missionType) {
    const auto& missions = level.levelMissionsConfig.missions;
    const auto found = std::ranges::find(missions, missionType, &LevelMission::missionType);
    return found != missions.end() ? &*found : nullptr;
}

// Several missions of the type only add their chances together.
MissionProgressInfo CreateMissionFromChance(const Level& level, UtcTime now, bool isNewRewardAvailable,
                                            MissionType missionType, Random& random) {
    if (isNewRewardAvailable && FindConfigured(level, missionType) != nullptr) {
        float chance = 0;
        for (const LevelMission& mission : level.levelMissionsConfig.missions) {
            chance += mission.missionType == missionType ? mission.chance : 0;
        }
        // Two missions of chance 0.25 make 0.5, so a draw of 0.4 succeeds. CreateMission then
        // takes the target and the reward of the first of them.
        if (random.Value() <= chance) {
            return CreateMission(missionType, level, now);
        }
    }
    return CreateMission(MissionType::WithoutReward, level, now);
}

// A configured mission of the first two types is certain, and the one for the first try goes
// before the one without a limit. Only when both are absent does chance decide about a time limit.
GeneratedMission GenerateFirst(const Level& level, UtcTime now, Random& random) {
    for (const MissionType certain : {MissionType::FirstTryLimit, MissionType::WithoutLimit}) {
        if (FindConfigured(level, certain) != nullptr) {
            return {CreateMission(certain, level, now), true};
        }
    }
    const MissionProgressInfo mission = CreateMissionFromChance(level, now, true, MissionType::TimeLimit, random);
    return {mission, mission.missionType != MissionType::WithoutReward};
}

// A try-limited mission with 0 tries is kept, and with 1 it gives way. Even a replacement without
// a reward carries the current time, so secondsGap is counted from then.
GeneratedMission Renew(const MissionProgressInfo& saved, const Level& level, UtcTime now, Random& random) {
    const bool wasTried = player::IsTryLimit(saved.missionType) && saved.missionTriesCount > 0;
    const bool hasRunOut = player::HasRunOut(saved, now);
    if (saved.isRewardWon || !(wasTried || hasRunOut)) {
        return {saved, false};
    }
    return {TryCreateExtraMission(level, now, IsNewRewardAvailable(saved, level, now), random), hasRunOut};
}

} // namespace

std::vector<GeneratedMission> GenerateMissions(const player::WorldProgression& worldProgress, bool isNowLose,
                                               const std::vector<Level>& levelConfigs, UtcTime currentTime,
                                               Random& random) {
    std::vector<GeneratedMission> generated;
    for (const Level& level : levelConfigs) {
        const auto saved = std::ranges::find(worldProgress.missionsProgress, level.id, &MissionProgressInfo::levelId);
        if (saved == worldProgress.missionsProgress.end()) {
            generated.push_back(GenerateFirst(level, currentTime, random));
        } else {
            // After a loss the saved mission passes through unchanged, so that the lobby can still
            // show it being lost before it is replaced.
            generated.push_back(isNowLose ? GeneratedMission{*saved} : Renew(*saved, level, currentTime, random));
        }
    }
    return generated;
}

MissionProgressInfo CreateMission(MissionType missionType, const Level& levelConfig, UtcTime currentTime) {
    MissionProgressInfo mission{.levelId = levelConfig.id,
                                .missionType = MissionType::WithoutReward,
                                .generatedTime = player::JsonDateTime::From(currentTime)};
    if (const LevelMission* configured = FindConfigured(levelConfig, missionType)) {
        mission.missionType = missionType;
        mission.targetValue = configured->targetValue;
        mission.reward = configured->reward;
    }
    return mission;
}

MissionProgressInfo TryCreateExtraMission(const Level& levelConfig, UtcTime currentTime, bool isNewRewardAvailable,
                                          Random& random) {
    return CreateMissionFromChance(levelConfig, currentTime, isNewRewardAvailable, MissionType::CurrentTryLimit,
                                   random);
}

// Any one of three grounds is enough. With a gamesGap of 3, the third try suffices; with a
// secondsGap of 600, the time must be more than ten minutes past generation. The last ground skips
// both gaps. It also holds for an empty list, but then CreateMissionFromChance finds nothing to
// create.
bool IsNewRewardAvailable(const MissionProgressInfo& saved, const Level& levelConfig, UtcTime currentTime) {
    const catalogue::LevelMissionsConfig& config = levelConfig.levelMissionsConfig;
    const auto comesByChance = [](const LevelMission& mission) {
        return mission.missionType == MissionType::CurrentTryLimit || mission.missionType == MissionType::TimeLimit;
    };
    return saved.missionTriesCount >= config.gamesGap ||
           currentTime > saved.generatedTime.ToUtcTime() + std::chrono::seconds(config.secondsGap) ||
           (saved.missionType == MissionType::WithoutReward && std::ranges::all_of(config.missions, comesByChance));
}

} // namespace dishwave::lobby::LobbyClientRewardHelper
