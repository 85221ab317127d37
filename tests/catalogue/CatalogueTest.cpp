/*
 * Checks the catalogue types on small collections written out in the tests, with no files
 * involved. The first tests cover the answers that the types give, above all at the edges of what
 * they hold, and the last one compares the complete list of complaints from CheckForErrors.
 */
#include "catalogue/interfaces/Catalogue.h"

#include <gmock/gmock.h>

namespace dishwave::catalogue {
namespace {

using testing::ElementsAre;

// Hours are rounded down, so 119 minutes show as 1h. An id that ends in 1_h is already counted in
// hours, so its amount of 2 is shown as it is.
TEST(Catalogue, AmountsOfTimedItemsShowAsMinutesOrWholeHours) {
    const std::pair<SeveralItem, const char*> cases[] = {
        {{"CO", 500}, "500"},
        {{"booster/inLevel/wild_unlimited", 59}, "59min"},
        {{"booster/inLevel/wild_unlimited", 60}, "1h"},
        {{"booster/inLevel/wild_unlimited", 119}, "1h"},
        {{"currency/life_unlimited/1_h", 2}, "2h"},
    };
    for (const auto& [item, text] : cases) {
        EXPECT_EQ(AmountText(item), text);
    }
}

TEST(Catalogue, LookupIsExactAndKeepsThePlaceOfAMissingId) {
    const IngredientsCollection ingredients({{.id = "egg"}, {.id = "rice"}});
    // A reference, so that the addresses below are those of the stored items.
    const auto& all = ingredients.AllItems();

    // The result has one entry for each id asked for, in that order, with null for an unknown one.
    // Callers can therefore match the two lists by place.
    EXPECT_THAT(ingredients.GetItemsById({"rice", "Egg", "egg"}), ElementsAre(&all[1], nullptr, &all[0]));
    EXPECT_THROW((void)ingredients.Require(""), ContentError);
}

TEST(Catalogue, ItemsKnowEveryIdOfABoosterAndPreferTheirOwn) {
    const BoostersCollection boosters(
        {{.id = "undo", .unlimitedId = "undo_unlimited", .unlimited1HId = "undo_unlimited/1_h", .sprite = "arrow"}});
    // Only the first id has an item of its own, which wins over the booster. The other two ids are
    // filled in from the booster.
    const ItemsCollection items({{.id = "undo", .sprite = "own"}}, boosters);

    EXPECT_EQ(items.Require("undo").sprite, "own");
    for (const char* id : {"undo_unlimited", "undo_unlimited/1_h"}) {
        EXPECT_EQ(items.Require(id).sprite, "arrow");
        EXPECT_EQ(items.Require(id).itemType, ItemType::Booster);
    }
}

TEST(Catalogue, AFurnishingAnswersForLevelsAtAndBeyondItsEnds) {
    // Level 0 is the default look and level n is entry n - 1 of the list, so level 2 is "oak". The
    // cost is asked for the level that is left: from level 0 it is the 3 hammers of the first
    // entry, and from level 2 there is nothing more to buy.
    const WorldUpgradableItem table{
        .defaultPrefab = "crate", .defaultIconScale = 0.5F, .upgradeLevels = {{3, "pine", 2}, {7, "oak", 3}}};

    EXPECT_EQ(table.GetPrefabForLevel(-1), std::nullopt);
    EXPECT_EQ(table.GetPrefabForLevel(0), "crate");
    EXPECT_EQ(table.GetPrefabForLevel(2), "oak");
    EXPECT_EQ(table.GetPrefabForLevel(3), std::nullopt);
    EXPECT_EQ(table.GetUpgradeHammersCost(0), 3);
    EXPECT_EQ(table.GetUpgradeHammersCost(2), std::nullopt);
    EXPECT_EQ(table.GetIconScale(0), 0.5F);
    // Beyond the end the scale stays at that of the last entry, while the prefab above has no
    // value.
    EXPECT_EQ(table.GetIconScale(7), 3);
}

TEST(Catalogue, ChecksReportEveryFaultOfABoosterOrAWorld) {
    struct OneSlot : ICollectionsTestSource {
        // The same slot for any world, so "oven" matches in the first world and "lamp" does not in
        // the second.
        [[nodiscard]] std::vector<std::string> GetItemSlotIds(const World&) const override { return {"oven"}; }
    } source;
    // The inner braces make one default limit, so the list is not empty and this level draws no
    // complaint.
    const Level sound{.id = "1", .visitorId = "granny", .order = 4, .limits = {{}}};
    const WorldCollection worlds({
        {.id = "world/fine", .levelConfigsDto = {sound}, .upgradableItems = {"oven"}},
        {.id = "diner", .levelConfigsDto = {sound, sound, {.id = "3", .order = 4}}, .upgradableItems = {"lamp"}},
    });

    // The list must match completely, so the first world adds nothing to it. The order 4 occurs
    // three times in the second world but is reported once.
    EXPECT_THAT(worlds.CheckForErrors(&source),
                ElementsAre("World name must start from prefix 'world/'. Please fix world diner",
                            "No visitor setted in level 3 at world diner", "No limits setted in level 3 at world diner",
                            "World diner has repeated level orders: 4",
                            "Upgradable items setted in world's diner data and view not equal. Check items."));
    EXPECT_THAT(BoostersCollection({{.id = "undo"}}).CheckForErrors(),
                ElementsAre("Booster undo dont filled with unlimited versions",
                            "Booster undo dont contains unlimited marker",
                            "Booster undo dont contains OneHour marker"));
}

} // namespace
} // namespace dishwave::catalogue
