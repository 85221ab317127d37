/*
 * Turns a won level into a single deal and writes it. Settle works on copies of the profile's
 * progression, data and cached rewards, so the profile stays untouched until Record hands the deal
 * to the inventory. The game state is different: Settle changes its collected rewards at once,
 * which is why it may run once a level, while Record can be repeated with the same win.
 */
#include "gameplay/board/LevelWinRecorder.h"

#include "player/interfaces/AnalyticsSender.h"
#include "player/interfaces/Missions.h"

#include <algorithm>

namespace dishwave::gameplay {

using namespace catalogue;
using namespace player;

namespace {

// Must see the tries before this win is taken off: a count of 1 wins, while 2 does not and goes
// down to 1. A time limit needs time still left, and a type not handled here is not won.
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

LevelWin LevelWinRecorder::Settle(bool isLifeReturned, std::vector<SeveralItem> items) {
    // Has to come before RewardsToCache, which copies the collected rewards that this fills and
    // may double.
    ProcessRewards();
    const CachedRewards rewards = RewardsToCache();

    WorldProgression progression = userProfile.GetWorldProgression();
    // Both the level and the mission are read before the progression moves on; after the increment
    // they would be those of the next level.
    const CurrentLevel won = CurrentLevel::Of(progression, worlds);
    auto mission = SetMissionCompleted(progression);
    ++progression.levelProgress.level;
    progression.levelProgress.attempt = 0;
    GenericData genericData = userProfile.GetGenericData();
    ++genericData.levelsCompleted;

    LevelWin win{.deal = {.items = std::move(items),
                          .genericData = genericData,
                          .cachedRewards = rewards,
                          .worldProgression = progression},
                 .level = won,
                 .mission = std::move(mission)};
    if (isLifeReturned) {
        win.deal.items.push_back({KnownItems::Life, 1});
    }
    return win;
}

bool LevelWinRecorder::Record(const LevelWin& win) {
    // Each record on its own would let the world move on without the rewards or the count of levels won.
    if (!inventory.MakeDeal(win.deal)) {
        return false;
    }
    // Sent only after the deal is saved, so a failed write that is tried again reports the mission
    // once. It goes out whether or not the mission's reward was won.
    if (win.mission) {
        AnalyticsSender::SendClientCompletedAnalyticsEvent(analytics, *win.mission);
    }
    return true;
}

void LevelWinRecorder::ProcessRewards() {
    for (const SeveralItem& reward : levelConfig.GetLevel().rewards) {
        gameState.Collect(reward);
    }
    const auto coins = std::ranges::find(gameState.collectedRewards, KnownItems::Coin, &SeveralItem::itemId);
    // Doubles the whole coin entry, including coins collected during play: 50 becomes 100. Without
    // a coin entry the booster changes nothing.
    if (coins != gameState.collectedRewards.end() &&
        HasBooster(manager.GetCurrentPreLevelBoosters(), KnownItems::BoosterX2Coins)) {
        coins->amount *= 2;
    }
}

std::optional<MissionProgressInfo> LevelWinRecorder::SetMissionCompleted(WorldProgression& progression) const {
    // Levels count from 1 and missions from 0, so level 3 takes the mission at index 2. A level
    // beyond the list has no mission.
    const int index = progression.levelProgress.level - 1;
    if (index < 0 || index >= std::ssize(progression.missionsProgress)) {
        return std::nullopt;
    }
    MissionProgressInfo& mission = progression.missionsProgress[static_cast<std::size_t>(index)];
    mission.isRewardWon = IsWon(mission, time.Now());
    --mission.missionTriesCount;
    return mission;
}

// Beside any earlier rewards that could not be credited yet.
CachedRewards LevelWinRecorder::RewardsToCache() const {
    CachedRewards cached = userProfile.GetCachedRewards();
    std::ranges::copy_if(gameState.collectedRewards, std::back_inserter(cached.cachedRewards),
                         [](const SeveralItem& reward) { return reward.amount != 0; });
    return cached;
}

} // namespace dishwave::gameplay
