// Everything that makes one level what it is: its dishes, goals and limits, what gets in the player's way, and what
// there is to win. docs/content.md describes the fields for designers.
#pragma once

#include "catalogue/interfaces/SeveralItem.h"

#include <string>
#include <vector>

namespace dishwave::catalogue {

struct LevelRecipe {
    std::string recipeId;
    int weight = 0;
};

enum class GoalType { CollectMoney, CollectHearts, CollectRecipes };

struct LevelGoal {
    GoalType goalType{};
    int amount = 0;
};

enum class LimitType { FailsLimit, TimeSecondsLimit, NoFailedChoosesLimit, RecipesLimit };

struct LevelLimit {
    LimitType limitType{};
    int amount = 0;
};

struct RecipeBlockerConfigDto {
    enum class BlockerType { Cloud, Unknown };

    BlockerType type{};
    float weight = 0;
    float activePhaseTime = 0;
};

struct RecipeBlockersConfigDto {
    float dropChance = 0;
    // With neither of these, one recipe at a time is blocked.
    bool enableTheSameMultiblockers = false;
    bool enableTheDifferentMultiblockers = false;
    std::vector<RecipeBlockerConfigDto> recipeBlockers;
};

struct CardBlockerConfigDto {
    enum class BlockerType { Ice, Chain, Zip, Liquid };

    BlockerType type{};
    float weight = 0;
    // Taps on the ice, links of the chain or wipes of the liquid; for the zip, its sign is the direction to pull.
    int param = 0;
};

struct CardBlockersConfigDto {
    float dropChance = 0;
    std::vector<CardBlockerConfigDto> cardBlockers;
};

struct BombCount {
    float weight = 0;
    int count = 0;
};

struct BombBlockerConfigDto {
    bool isActive = false;
    // Seconds that a wave stays, and seconds of peace before each wave.
    float activeTime = 0;
    float delayTime = 0;
    std::vector<BombCount> bombCounts;
    // A scale factor.
    float bombSize = 0;
    float disableTimeAfterExplosion = 0;
};

struct BlockerConfigDto {
    RecipeBlockersConfigDto recipeBlockersConfig;
    CardBlockersConfigDto cardBlockersConfig;
    BombBlockerConfigDto bombBlockerConfig;
};

struct CardTypesConfigDto {
    float wildCardChance = 0;
    float jackpotCardChance = 0;
    std::string usedJackpot;
    // A jackpot can appear on the first attempt and then on every nth; never for 0.
    int jackpotCardGapTry = 0;
};

enum class MissionType { WithoutLimit, FirstTryLimit, CurrentTryLimit, TimeLimit, WithoutReward };

struct LevelMission {
    MissionType missionType{};
    SeveralItem reward;
    // The seconds allowed for a TimeLimit.
    int targetValue = 0;
    float chance = 1;
};

struct LevelMissionsConfig {
    std::vector<LevelMission> missions;
    // A new rewarded mission may replace the last one after this many seconds, or after this many attempts.
    int secondsGap = 600;
    int gamesGap = 5;
};

struct Level {
    // The level's number within its world, as text: "1", "2"...
    std::string id;
    std::string visitorId;
    bool isHard = false;
    // Its number counted over all worlds, which is the one that the player sees.
    int order = 0;
    int activeRecipesCount = 0;
    // Also stops the recipes' timers.
    bool isHideRecipesTimerBar = false;
    std::string giftScaleConfig;
    // Ids of NeededCardInStepProbabilities, of which each attempt draws one.
    std::vector<std::string> ingredientsProbabilities;
    BlockerConfigDto blockerConfig;
    CardTypesConfigDto cardTypesConfigDto;
    LevelMissionsConfig levelMissionsConfig;
    std::vector<LevelRecipe> recipes;
    std::vector<LevelGoal> goals;
    std::vector<LevelLimit> limits;
    std::vector<SeveralItem> rewards;
    std::vector<std::string> speedScaleConfig;
    std::vector<std::string> recommendedPreLevelBoosters;
};

} // namespace dishwave::catalogue
