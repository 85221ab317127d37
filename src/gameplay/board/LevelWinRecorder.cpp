#include "gameplay/board/LevelWinRecorder.h"

#include "player/interfaces/AnalyticsSender.h"
#include "player/interfaces/Missions.h"

#include <algorithm>

namespace dishwave::gameplay {

using namespace catalogue;
using namespace player;

namespace {

bool IsWon(const MissionProgressInfo& mission, UtcTime now) {
    if (IsTryLimit(mission.missionType)) {
        return mission.missionTriesCount == 1;
    }
    if (mission.missionType == MissionType::TimeLimit) {
        return TimeLeft(mission, now) > 0s;
    }
    return mission.missionType == MissionType::WithoutLimit;
}

} // namespace

void LevelWinRecorder::RecordWin() {
    ProcessRewards();
    SetMissionCompleted();
    CacheRewards();
}

void LevelWinRecorder::ProcessRewards() {
    for (const SeveralItem& reward : levelConfig.GetLevel().rewards) {
        gameState.Collect(reward);
    }
    const auto coins = std::ranges::find(gameState.collectedRewards, KnownItems::Coin, &SeveralItem::itemId);
    if (coins != gameState.collectedRewards.end() &&
        HasBooster(manager.GetCurrentPreLevelBoosters(), KnownItems::BoosterX2Coins)) {
        coins->amount *= 2;
    }
}

void LevelWinRecorder::SetMissionCompleted() {
    WorldProgression progression = userProfile.GetWorldProgression();
    const int index = progression.levelProgress.level - 1;
    if (index < 0 || index >= std::ssize(progression.missionsProgress)) {
        return;
    }
    MissionProgressInfo& mission = progression.missionsProgress[static_cast<std::size_t>(index)];
    mission.isRewardWon = IsWon(mission, time.Now());
    --mission.missionTriesCount;
    AnalyticsSender::SendClientCompletedAnalyticsEvent(analytics, mission);
    userProfile.SetWorldProgression(progression);
}

// Beside any earlier rewards that could not be credited yet.
void LevelWinRecorder::CacheRewards() {
    CachedRewards cached = userProfile.GetCachedRewards();
    std::ranges::copy_if(gameState.collectedRewards, std::back_inserter(cached.cachedRewards),
                         [](const SeveralItem& reward) { return reward.amount != 0; });
    userProfile.SetCachedRewards(cached);
}

} // namespace dishwave::gameplay
