// The promises that the shipped content makes to the tutorials and to the player. How hard its levels are is
// measured by `./dev bench balance`.
#include "catalogue/CatalogueLoader.h"
#include "catalogue/interfaces/KnownItems.h"
#include "platform/device/Folders.h"

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <span>

namespace dishwave::catalogue {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

using CardBlocker = CardBlockerConfigDto::BlockerType;
using RecipeBlocker = RecipeBlockerConfigDto::BlockerType;

// Builds the key of a feature from its kind and the number of the enum value, such as "limit 2"
// for the value 2. The kind keeps equal numbers of different enums apart, and lets a test count
// the features of one kind by their prefix.
template <class Enum>
std::string Feature(const std::string& kind, Enum value) {
    return kind + " " + std::to_string(static_cast<int>(value));
}

class CampaignTest : public testing::Test {
protected:
    // Joins the levels of the worlds in playing order, then notes where each feature appears
    // first. A later emplace with the same key changes nothing, so the first level wins, which
    // gives the lowest order only because the levels are visited in ascending order.
    CampaignTest() {
        for (const World* world : worlds) {
            levels.insert(levels.end(), world->levelConfigsDto.begin(), world->levelConfigsDto.end());
        }
        for (const Level& level : levels) {
            for (const std::string& feature : FeaturesOf(level)) {
                debuts.emplace(feature, level.order);
            }
        }
    }

    // Orders count from 1 and places from 0. This holds as long as the orders run without gaps,
    // which the first test checks. An order of 0 or one past the last level makes at() throw.
    [[nodiscard]] const Level& LevelAt(int order) const { return levels.at(static_cast<std::size_t>(order - 1)); }

    // Everything in a level that a player has to meet for a first time.
    [[nodiscard]] std::set<std::string> FeaturesOf(const Level& level) const {
        std::set<std::string> features = BlockersOf(level);
        features.merge(ScaleRewardsOf(level));
        for (const LevelGoal& goal : level.goals) {
            features.insert(Feature("goal", goal.goalType));
        }
        for (const LevelLimit& limit : level.limits) {
            features.insert(Feature("limit", limit.limitType));
        }
        for (const LevelMission& mission : level.levelMissionsConfig.missions) {
            features.insert(Feature("mission", mission.missionType));
        }
        // A level with no missions gets the same feature as one with a mission of the type
        // WithoutReward, so the two are one thing to learn.
        if (level.levelMissionsConfig.missions.empty()) {
            features.insert(Feature("mission", MissionType::WithoutReward));
        }
        if (level.cardTypesConfigDto.wildCardChance > 0) {
            features.insert(KnownItems::WildCard);
        }
        // Both values must be above zero; a chance alone does not count as a jackpot card.
        if (level.cardTypesConfigDto.jackpotCardChance > 0 && level.cardTypesConfigDto.jackpotCardGapTry > 0) {
            features.insert(KnownItems::JackpotCard);
        }
        for (const Booster& booster : content.boosters.AllItems()) {
            // Boosters come from the catalogue and not from the level, so their debut is the level
            // that unlocks them.
            if (booster.unlockLevel == level.order) {
                features.insert(booster.id);
            }
        }
        return features;
    }

    static std::set<std::string> BlockersOf(const Level& level) {
        // The names are bound by position, so they depend on the order in which the members of
        // blockerConfig are declared.
        const auto& [onRecipes, onCards, bombs] = level.blockerConfig;
        std::set<std::string> blockers;
        for (const auto& blocker : onRecipes.recipeBlockers) {
            // A blocker that is listed with a drop chance of 0 goes under a key of its own.
            // Otherwise its debut would be noted on a level where it never drops.
            blockers.insert(Feature(onRecipes.dropChance > 0 ? "recipe blocker" : "unused", blocker.type));
        }
        for (const auto& blocker : onCards.cardBlockers) {
            blockers.insert(Feature(onCards.dropChance > 0 ? "card blocker" : "unused", blocker.type));
        }
        if (bombs.isActive && bombs.activeTime > 0) {
            blockers.insert("bombs");
        }
        return blockers;
    }

    [[nodiscard]] std::set<std::string> ScaleRewardsOf(const Level& level) const {
        std::set<std::string> rewards;
        for (const SpeedScale* scale : content.speedScales.GetItemsById(level.speedScaleConfig)) {
            for (const SpeedScaleConfigStepDto& step : scale->steps) {
                rewards.insert("speed " + step.reward.itemId);
            }
        }
        // A step without a reward has an empty item id and leaves just the prefix, which is no
        // feature.
        rewards.erase("speed ");
        if (const GiftScale* scale = content.giftScales.GetItemById(level.giftScaleConfig)) {
            // The first step is left out, so a reward that is found only there is not a feature.
            // The scale must have at least one step, as subspan(1) of an empty span is undefined.
            for (const GiftScaleStep& step : std::span(scale->steps).subspan(1)) {
                rewards.insert("gift " + step.reward.itemId);
            }
        }
        return rewards;
    }

    // An ingredient that several recipes share is counted once. Require throws for a recipe that
    // the catalogue does not have.
    [[nodiscard]] std::set<std::string> IngredientsOf(const std::vector<LevelRecipe>& recipes) const {
        std::set<std::string> ingredients;
        for (const LevelRecipe& recipe : recipes) {
            for (const RecipeIngredient& line : content.recipes.Require(recipe.recipeId).ingredients) {
                ingredients.insert(line.ingredientId);
            }
        }
        return ingredients;
    }

    // Must stay the first of the data members: the worlds below are pointers into it, and the
    // constructor reads both.
    const Catalogue content = LoadCatalogue(ShippedAssets());
    const std::vector<const World*> worlds =
        content.worlds.GetItemsById(content.worldsSequences.Require(DefaultWorldsSequenceId).worldsId);
    std::vector<Level> levels;
    // The order of the first level with each feature.
    std::map<std::string, int> debuts;
};

TEST_F(CampaignTest, ThreeWorldsBringNewDishesAndAHardLevelAtASteadyPace) {
    const auto hasLevels = [](int count) { return testing::Pointee(Field(&World::levelConfigsDto, SizeIs(count))); };
    EXPECT_THAT(worlds, ElementsAre(hasLevels(20), hasLevels(25), hasLevels(30)));

    std::set<std::string> dishes;
    int order = 0;
    int lastNewDish = 0;
    for (const Level& level : levels) {
        EXPECT_EQ(level.order, ++order);
        // Levels 10, 15, 20 and so on are hard, but level 5 is not.
        EXPECT_EQ(level.isHard, order >= 10 && order % 5 == 0) << order;
        for (const LevelRecipe& recipe : level.recipes) {
            // The second part of the result of insert is true only for a dish not seen before, so
            // repeated dishes leave the last order as it is.
            lastNewDish = dishes.insert(recipe.recipeId).second ? order : lastNewDish;
        }
        // If the last new dish came on level 12, level 18 still passes and level 19 has to bring
        // another.
        EXPECT_LE(order - lastNewDish, 6) << order;
    }
    EXPECT_THAT(dishes, SizeIs(content.recipes.AllItems().size()));
}

TEST_F(CampaignTest, EveryLevelHasAFailScaleAStarAndCardsToDecline) {
    for (const Level& level : levels) {
        SCOPED_TRACE(level.order);
        EXPECT_THAT(FeaturesOf(level), testing::IsSupersetOf({Feature("limit", LimitType::FailsLimit), {"speed ST"}}));
        // The cards are dealt from the ingredients of all the recipes of a level. Whichever
        // recipes are active, they must need fewer ingredients than that, so that some card fits
        // none of them.
        const std::size_t dealt = IngredientsOf(level.recipes).size();
        for (const LevelRecipe& first : level.recipes) {
            for (const LevelRecipe& second : level.recipes) {
                // With one active recipe the pair shrinks to the first recipe alone. With two, a
                // level of only two recipes would fail, because together they need everything that
                // is dealt. For example, bun and beef, beef and egg, and rice make four
                // ingredients, of which the first two recipes use three.
                EXPECT_LT(IngredientsOf({first, level.activeRecipesCount == 2 ? second : first}).size(), dealt);
            }
        }
    }
}

TEST_F(CampaignTest, TheTutorialsFindWhatTheyTeach) {
    const std::string steak = "recipe/steak-house/steak-vegetables-01";
    const Level& first = LevelAt(1);
    EXPECT_THAT(first.recipes, ElementsAre(Field(&LevelRecipe::recipeId, steak),
                                           Field(&LevelRecipe::recipeId, "recipe/american/burger-1")));
    EXPECT_THAT(first.goals, ElementsAre(testing::FieldsAre(GoalType::CollectRecipes, 3)));
    EXPECT_TRUE(first.isHideRecipesTimerBar);
    // The swipe exercise serves the steak with two cards, and its hints point at a single recipe.
    const auto isOneCard = Field(&RecipeIngredient::amount, 1);
    EXPECT_THAT(content.recipes.Require(steak).ingredients, ElementsAre(isOneCard, isOneCard));
    for (const int order : {1, 2, 3}) {
        EXPECT_EQ(LevelAt(order).activeRecipesCount, 1);
    }
    EXPECT_GT(debuts.at(KnownItems::WildCard), 3);

    // Each feature is paired with the order of the level where it has to appear first. An earlier
    // debut fails as much as a later one, and a feature that no level has makes at() throw.
    const std::pair<std::string, int> lessons[] = {
        {KnownItems::BoosterUndo, 4},
        {"speed CO", 5},
        {Feature("goal", GoalType::CollectHearts), 7},
        {KnownItems::BoosterWild, 18},
        {KnownItems::BoosterMaxLoyalty, 29},
        {Feature("limit", LimitType::NoFailedChoosesLimit), 33},
        {Feature("limit", LimitType::RecipesLimit), 72},
    };
    for (const auto& [feature, order] : lessons) {
        EXPECT_EQ(debuts.at(feature), order) << feature;
        EXPECT_FALSE(LevelAt(order).isHideRecipesTimerBar) << feature;
    }
}

TEST_F(CampaignTest, EveryFeatureIsUsedAndArrivesOnALevelOfItsOwn) {
    // The kinds are prefixes of the keys, so the slash in "card/" keeps the special cards apart
    // from "card blocker". Each count has to match exactly, so a new feature of a listed kind
    // needs a new number here.
    const std::pair<std::string, int> kinds[] = {
        {"goal", 3},  {"limit", 4},    {"card/", 2}, {"card blocker", 4}, {"recipe blocker", 2},
        {"bombs", 1}, {"booster/", 8}, {"speed", 3}, {"gift", 2},         {"mission", 5},
    };
    for (const auto& [kind, count] : kinds) {
        EXPECT_THAT(debuts, Contains(testing::Key(testing::StartsWith(kind))).Times(count));
    }
    std::set<int> taken;
    for (const auto& [feature, order] : debuts) {
        // Level 1 may introduce many features: for it the left side is true and the insert is
        // skipped. For later levels the insert fails on a second feature of the same order.
        EXPECT_TRUE(order == 1 || taken.insert(order).second) << feature << " shares level " << order;
    }
}

TEST_F(CampaignTest, AnAntiBlockerUnlocksSoonAfterItsBlockerOnALevelThatHasIt) {
    const std::pair<std::string, std::string> remedies[] = {
        {Feature("card blocker", CardBlocker::Ice), KnownItems::BoosterAntiGameCard},
        {Feature("recipe blocker", RecipeBlocker::Cloud), KnownItems::BoosterAntiRecipes},
        {"bombs", KnownItems::BoosterAntiLevel},
    };
    for (const auto& [blocker, booster] : remedies) {
        // With a blocker that first appears on level 12, its booster may unlock on level 13, 14 or
        // 15, but not on level 12 itself.
        EXPECT_THAT(debuts.at(booster) - debuts.at(blocker), testing::AnyOf(1, 2, 3)) << booster;
        EXPECT_THAT(BlockersOf(LevelAt(debuts.at(booster))), Contains(blocker));
    }
}

// Finishing a world's furnishings skips the levels that are left in it, and spare hammers go along to the next.
TEST_F(CampaignTest, AWorldsLevelsPayForItsFurnishingsButNotBeforeItsLastLesson) {
    const auto hammers = [](const SeveralItem& item) { return item.itemId == KnownItems::Hammer ? item.amount : 0; };
    // The most hammers that a player can have on entering a world, with every mission won. The sum
    // called certain below leaves the missions out.
    int luckiestPurse = 0;
    for (const World* world : worlds) {
        int needed = 0;
        for (const WorldUpgradableItem* item : content.upgradableItems.GetItemsById(world->upgradableItems)) {
            for (const UpgradeLevel& upgrade : item->upgradeLevels) {
                needed += upgrade.hammersCost;
            }
        }
        int certain = 0;
        for (const Level& level : world->levelConfigsDto) {
            // The map is keyed by feature, so this searches its values for a debut on this level.
            // The check comes before the level's own rewards are added, because the player holds
            // only what earlier levels paid when the lesson starts.
            if (testing::Value(debuts, Contains(testing::Pair(testing::_, level.order)))) {
                EXPECT_LT(luckiestPurse + certain, needed) << level.order;
            }
            certain += hammers(level.isHard ? world->hardLevelReward : world->simpleLevelReward);
            for (const SeveralItem& reward : level.rewards) {
                certain += hammers(reward);
            }
            for (const LevelMission& mission : level.levelMissionsConfig.missions) {
                luckiestPurse += hammers(mission.reward);
            }
        }
        // Levels alone must cover the cost; what was carried over or won in missions is not
        // counted.
        EXPECT_GE(certain, needed) << world->id;
        // Carries over what is left. With 30 lucky hammers, 120 certain ones and a cost of 100, 50
        // go along, and the rewards for the world itself are added to them.
        luckiestPurse += certain - needed;
        for (const SeveralItem& reward : world->rewards) {
            luckiestPurse += hammers(reward);
        }
    }
}

} // namespace
} // namespace dishwave::catalogue
