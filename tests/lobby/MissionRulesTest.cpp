/*
 * Checks which mission a level offers, when a saved one is replaced and what it pays. Generate
 * runs the rules for one level at a chosen time after a shared start, so each case sets its
 * elapsed time exactly. Missions expected in return are built with CreateMission from the same
 * level and time.
 */
#include "lobby/missions/LobbyClientRewardHelper.h"

#include <gtest/gtest.h>

namespace dishwave::lobby {
namespace {

using namespace catalogue;
using namespace LobbyClientRewardHelper;
using enum MissionType;
using player::MissionProgressInfo;

constexpr int timeAllowed = 60;
const UtcTime start = Clock().UtcNow();

LevelMission Offer(MissionType type, float chance = 1, int coins = 50) {
    return {.missionType = type, .reward = {"CO", coins}, .targetValue = timeAllowed, .chance = chance};
}

Level LevelWith(std::vector<LevelMission> missions) {
    // A new mission can come after 600 seconds or after 5 games, and the cases below reach each
    // limit separately.
    return {.id = "1", .levelMissionsConfig = {.missions = std::move(missions), .secondsGap = 600, .gamesGap = 5}};
}

GeneratedMission Generate(const Level& level, std::vector<MissionProgressInfo> saved = {},
                          std::chrono::seconds later = {}, bool isNowLose = false) {
    // The fixed seed makes every run draw the same numbers.
    Random random(1);
    return GenerateMissions({.missionsProgress = std::move(saved)}, isNowLose, {level}, start + later, random).at(0);
}

TEST(MissionRules, ALevelSeenForTheFirstTimeGetsItsBestMission) {
    // The order of the offers does not decide: FirstTryLimit wins from second place, even with a
    // chance of 0. TimeLimit does need its chance, and CurrentTryLimit is not given at first
    // sight.
    const std::vector<std::pair<std::vector<LevelMission>, MissionType>> cases{
        {{Offer(WithoutLimit), Offer(FirstTryLimit, 0)}, FirstTryLimit},
        {{Offer(TimeLimit), Offer(WithoutLimit)}, WithoutLimit},
        {{Offer(TimeLimit)}, TimeLimit},
        {{Offer(TimeLimit, 0)}, WithoutReward},
        {{Offer(CurrentTryLimit)}, WithoutReward},
        {{}, WithoutReward},
    };
    for (const auto& [offers, expected] : cases) {
        const auto [mission, isNew] = Generate(LevelWith(offers));
        EXPECT_EQ(mission.missionType, expected);
        EXPECT_EQ(isNew, expected != WithoutReward);
        EXPECT_EQ(mission.reward.amount, isNew ? 50 : 0);
    }
}

TEST(MissionRules, ASavedMissionGivesWayOnlyWhenTriedOrRunOut) {
    struct Case {
        const char* what;
        MissionType saved;
        int tries;
        std::chrono::seconds later;
        MissionType expected;
        bool isNowLose = false;
        bool isWon = false;
    };
    // The two time limits differ at their edges. The gap must be exceeded, so 600s is too early
    // and 601s enough, while a timed mission has already run out at exactly 60s.
    const Case cases[] = {
        {"untried", FirstTryLimit, 0, 1h, FirstTryLimit},
        {"tried, exactly at the gap", FirstTryLimit, 1, 600s, WithoutReward},
        {"tried, after the gap", FirstTryLimit, 1, 601s, CurrentTryLimit},
        {"tried often enough", FirstTryLimit, 5, 1s, CurrentTryLimit},
        {"without a limit", WithoutLimit, 9, 1h, WithoutLimit},
        {"running", TimeLimit, 3, 59s, TimeLimit},
        {"run out", TimeLimit, 0, 60s, WithoutReward},
        {"run out, just after a loss", TimeLimit, 1, 1h, TimeLimit, true},
        {"run out after it was won", TimeLimit, 0, 1h, TimeLimit, false, true},
    };
    const Level level =
        LevelWith({Offer(FirstTryLimit), Offer(WithoutLimit), Offer(TimeLimit), Offer(CurrentTryLimit)});
    for (const Case& c : cases) {
        MissionProgressInfo saved = CreateMission(c.saved, level, start);
        saved.missionTriesCount = c.tries;
        saved.isRewardWon = c.isWon;
        // A kept mission must come back unchanged, with its tries and its won flag; a replacement
        // must equal one created at the later time.
        EXPECT_EQ(Generate(level, {saved}, c.later, c.isNowLose).mission,
                  c.expected == c.saved ? saved : CreateMission(c.expected, level, start + c.later))
            << c.what;
    }
}

TEST(MissionRules, ChancesOfOneTypeAddUpAndTheFirstGivesTheReward) {
    // The two chances make 0.1 + 0.4 = 0.5, so about 500 of 1000 rolls pay the first offer's 10
    // coins, 5000 in all. Paying 99 or the TimeLimit offer's 50 would overshoot the tolerance.
    const Level level =
        LevelWith({Offer(CurrentTryLimit, 0.1F, 10), Offer(TimeLimit), Offer(CurrentTryLimit, 0.4F, 99)});
    Random random(1);
    int coins = 0;
    for (int roll = 0; roll < 1000; ++roll) {
        coins += TryCreateExtraMission(level, start, true, random).reward.amount;
    }
    EXPECT_NEAR(coins, 5000, 500);
}

TEST(MissionRules, ALevelWhoseMissionsAllComeByChanceNeedNotWait) {
    const Level byChance = LevelWith({Offer(TimeLimit), Offer(CurrentTryLimit)});
    const MissionProgressInfo none = CreateMission(WithoutReward, byChance, start);
    EXPECT_TRUE(IsNewRewardAvailable(none, byChance, start));
    // One FirstTryLimit among the offers is enough to bring the wait back, and no time has passed
    // since the start.
    EXPECT_FALSE(IsNewRewardAvailable(none, LevelWith({Offer(FirstTryLimit), Offer(CurrentTryLimit)}), start));
}

} // namespace
} // namespace dishwave::lobby
