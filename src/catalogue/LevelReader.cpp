/*
 * Turns one level record into a Level and throws at the first value that does not fit. ReadLevel
 * hands the nested records to small readers, which check ranges, fill in defaults for what may be
 * left out and look ids up in the catalogue. Where one field decides what another may hold, as
 * with limit, mission and card blocker types, the deciding field is read first. Asking for a field
 * also marks it as known, so a field that no reader asks for is refused once the file is done.
 */
#include "catalogue/LevelReader.h"

#include <nlohmann/json.hpp>

namespace dishwave::catalogue {
namespace {

// As many as the board has room for.
constexpr int mostActiveRecipes = 2;
// As many as the chain's template draws.
constexpr int mostChainLinks = 3;

LevelRecipe ReadLevelRecipe(const ContentNode& node, const Catalogue& catalogue) {
    return {.recipeId = node["recipeId"].IdIn(catalogue.recipes), .weight = node["weight"].Whole()};
}

LevelGoal ReadGoal(const ContentNode& node) {
    return {.goalType = node["goalType"].OneOf<GoalType>({"CollectMoney", "CollectHearts", "CollectRecipes"}),
            .amount = node["amount"].Whole(1)};
}

// NoFailedChoosesLimit may leave its amount out and then gets 0; the other limits need an amount
// of at least 1.
LevelLimit ReadLimit(const ContentNode& node) {
    const LimitType type = ReadLimitType(node["limitType"]);
    const ContentNode amount = node["amount"];
    return {.limitType = type,
            .amount = type == LimitType::NoFailedChoosesLimit ? amount.Or(0).Whole() : amount.Whole(1)};
}

RecipeBlockerConfigDto ReadRecipeBlocker(const ContentNode& node) {
    return {.type = node["type"].OneOf<RecipeBlockerConfigDto::BlockerType>({"Cloud", "Unknown"}),
            .weight = node["weight"].Positive(),
            .activePhaseTime = node["activePhaseTime"].Number()};
}

RecipeBlockersConfigDto ReadRecipeBlockers(const ContentNode& node) {
    return {.dropChance = node["dropChance"].Or(0).Chance(),
            .enableTheSameMultiblockers = node["enableTheSameMultiblockers"].Flag(),
            .enableTheDifferentMultiblockers = node["enableTheDifferentMultiblockers"].Flag(),
            .recipeBlockers = node["recipeBlockers"].Each(ReadRecipeBlocker)};
}

CardBlockerConfigDto ReadCardBlocker(const ContentNode& node) {
    using BlockerType = CardBlockerConfigDto::BlockerType;
    const auto type = node["type"].OneOf<BlockerType>({"Ice", "Chain", "Zip", "Liquid"});
    // Zip takes any int, negative ones too. Chain takes 1 to 3, so a param of 4 is refused, and
    // Ice and Liquid take anything from 1 up.
    const int least = type == BlockerType::Zip ? std::numeric_limits<int>::min() : 1;
    const int most = type == BlockerType::Chain ? mostChainLinks : std::numeric_limits<int>::max();
    return {.type = type, .weight = node["weight"].Positive(), .param = node["param"].Whole(least, most)};
}

CardBlockersConfigDto ReadCardBlockers(const ContentNode& node) {
    return {.dropChance = node["dropChance"].Or(0).Chance(),
            .cardBlockers = node["cardBlockers"].Each(ReadCardBlocker)};
}

BombCount ReadBombCount(const ContentNode& node) {
    return {.weight = node["weight"].Positive(), .count = node["count"].Whole()};
}

BombBlockerConfigDto ReadBombs(const ContentNode& node) {
    // Without this, a level that has no bombs would fail on the fields below that have no default.
    // A record that is there must be complete even when isActive is false.
    if (!node.IsPresent()) {
        return {};
    }
    // The waves keep time in whole seconds, and bombs that crossed for longer would vanish on their way.
    return {.isActive = node["isActive"].Flag(),
            .activeTime = static_cast<float>(node["activeTime"].Whole()),
            .delayTime = static_cast<float>(node["delayTime"].Whole()),
            .bombCounts = node["bombCounts"].AtLeast(1).Each(ReadBombCount),
            .bombSize = node["bombSize"].Positive(),
            .disableTimeAfterExplosion = node["disableTimeAfterExplosion"].Number()};
}

BlockerConfigDto ReadBlockers(const ContentNode& node) {
    return {.recipeBlockersConfig = ReadRecipeBlockers(node["recipeBlockersConfig"]),
            .cardBlockersConfig = ReadCardBlockers(node["cardBlockersConfig"]),
            .bombBlockerConfig = ReadBombs(node["bombBlockerConfig"])};
}

// The jackpot chance decides what else is needed. At 0.2 the file must name a known jackpot and a
// gap of at least 1; at 0, or with no chance given, both may be left out and become "" and 0. A
// usedJackpot that is written is looked up even at chance 0.
CardTypesConfigDto ReadCardTypes(const ContentNode& node, const Catalogue& catalogue) {
    const float jackpotChance = node["jackpotCardChance"].Or(0).Chance();
    const ContentNode jackpot = node["usedJackpot"];
    const ContentNode gap = node["jackpotCardGapTry"];
    gap.Check(gap.IsPresent() || jackpotChance == 0, "is needed with a jackpot chance, or no jackpot is ever dealt");
    return {.wildCardChance = node["wildCardChance"].Or(0).Chance(),
            .jackpotCardChance = jackpotChance,
            .usedJackpot = jackpot.IsPresent() || jackpotChance > 0 ? jackpot.IdIn(catalogue.jackpots) : "",
            .jackpotCardGapTry = gap.Or(0).Whole(jackpotChance > 0 ? 1 : 0)};
}

// WithoutReward never asks for the reward field, so a reward written there is later refused as an
// unread field. Only TimeLimit needs a targetValue, of at least 1; the other types fall back to 0.
LevelMission ReadMission(const ContentNode& node, const Catalogue& catalogue) {
    const auto type = node["missionType"].OneOf<MissionType>(
        {"WithoutLimit", "FirstTryLimit", "CurrentTryLimit", "TimeLimit", "WithoutReward"});
    const ContentNode target = node["targetValue"];
    return {.missionType = type,
            .reward = type == MissionType::WithoutReward ? SeveralItem{} : ReadReward(node["reward"], catalogue),
            .targetValue = type == MissionType::TimeLimit ? target.Whole(1) : target.Or(0).Whole(),
            .chance = node["chance"].Or(LevelMission{}.chance).Chance()};
}

// Gaps left out take the values of a default LevelMissionsConfig, and a missing list means no
// missions.
LevelMissionsConfig ReadMissions(const ContentNode& node, const Catalogue& catalogue) {
    const LevelMissionsConfig defaults;
    return {.missions = node["missions"].Each(ReadMission, catalogue),
            .secondsGap = node["secondsGap"].Or(defaults.secondsGap).Whole(),
            .gamesGap = node["gamesGap"].Or(defaults.gamesGap).Whole()};
}

} // namespace

// Ids are looked up during the reading, so the visitors, giftScales, probabilities, jackpots,
// items, recipes, speedScales and boosters must be in the catalogue before this call. The braces
// are evaluated in the order written, so of two faults only the earlier one is reported.
Level ReadLevel(const ContentNode& node, const Catalogue& catalogue) {
    const ContentNode giftScale = node["giftScaleConfig"];
    return {
        .id = node["id"].Text(),
        .visitorId = node["visitorId"].IdIn(catalogue.visitors),
        .isHard = node["isHard"].Flag(),
        .order = node["order"].Whole(1),
        .activeRecipesCount = node["activeRecipesCount"].Whole(1, mostActiveRecipes),
        .isHideRecipesTimerBar = node["isHideRecipesTimerBar"].Flag(),
        .giftScaleConfig = giftScale.IsPresent() ? giftScale.IdIn(catalogue.giftScales) : "",
        .ingredientsProbabilities = node["ingredientsProbabilities"].AtLeast(1).IdsIn(catalogue.probabilities),
        .blockerConfig = ReadBlockers(node["blockerConfig"]),
        .cardTypesConfigDto = ReadCardTypes(node["cardTypesConfigDto"], catalogue),
        .levelMissionsConfig = ReadMissions(node["levelMissionsConfig"], catalogue),
        .recipes = node["recipes"].AtLeast(1).Each(ReadLevelRecipe, catalogue),
        .goals = node["goals"].AtLeast(1).Each(ReadGoal),
        .limits = node["limits"].AtLeast(1).Each(ReadLimit),
        .rewards = node["rewards"].Each(ReadReward, catalogue),
        .speedScaleConfig = node["speedScaleConfig"].AtLeast(1).IdsIn(catalogue.speedScales),
        .recommendedPreLevelBoosters = node["recommendedPreLevelBoosters"].IdsIn(catalogue.boosters),
    };
}

SeveralItem ReadReward(const ContentNode& node, const Catalogue& catalogue) {
    return {.itemId = node["itemId"].IdIn(catalogue.items), .amount = node["amount"].Whole(1)};
}

// The position in this list is cast to LimitType, so FailsLimit must have the value 0 and
// RecipesLimit the value 3.
LimitType ReadLimitType(const ContentNode& node) {
    return node.OneOf<LimitType>({"FailsLimit", "TimeSecondsLimit", "NoFailedChoosesLimit", "RecipesLimit"});
}

} // namespace dishwave::catalogue
