/*
 * Builds the whole Catalogue from the JSON files in the content folder and checks them as it goes.
 * LoadCatalogue reads the files in order of dependence: ReadItems or ReadWorlds checks the ids and
 * calls one reader per item, and a reader looks up the ids it refers to in the collections filled
 * so far. Values are read and checked through ContentNode, so a complaint is raised on the node it
 * concerns. Pictures and templates that an item names must exist as files.
 */
#include "catalogue/CatalogueLoader.h"

#include "catalogue/LevelReader.h"
#include "catalogue/interfaces/KnownItems.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace dishwave::catalogue {
namespace {

namespace fs = std::filesystem;

using Ids = std::initializer_list<std::string_view>;

constexpr int certainPercent = 100;
// The purchase popup shows two packs.
constexpr std::size_t preLevelPacks = 2;
// A gift scale starts at its second step.
constexpr std::size_t leastGiftSteps = 2;

// The text is a path below art without its extension: "soup" is looked up as art/soup.svg, but
// "soup" is what gets returned and stored.
ImagePath ReadImage(const ContentNode& node, const fs::path& assets) {
    ImagePath image = node.Text();
    node.Check(fs::is_regular_file(assets / "art" / (image + ".svg")), "there is no picture art/" + image + ".svg");
    return image;
}

// ReadBooster calls this directly, for template names that are built from a booster and stand in
// no field of the file.
bool HasTemplate(const fs::path& assets, const TemplatePath& path) {
    return fs::is_regular_file(assets / "templates" / (path + ".qml"));
}

TemplatePath ReadTemplate(const ContentNode& node, const fs::path& assets) {
    TemplatePath path = node.Text();
    node.Check(HasTemplate(assets, path), "there is no template " + path);
    return path;
}

GameSettings ReadGameSettings(const ContentNode& node, const fs::path& assets) {
    // Only oneLifeRechargeTime has a fallback, taken from a fresh GameSettings so that the default
    // is kept in one place.
    return {.fullLivesPrice = node["fullLivesPrice"].Whole(),
            .gDPRVersion = node["gDPRVersion"].Whole(1),
            .antiCardBoosterUsages = node["antiCardBoosterUsages"].Whole(),
            .oneLifeRechargeTime = node["oneLifeRechargeTime"].Or(GameSettings{}.oneLifeRechargeTime).Whole(1),
            .worldUnderConstructionPrefab = ReadTemplate(node["worldUnderConstructionPrefab"], assets)};
}

AmountForPrice ReadPrice(const ContentNode& node) {
    // Price and amount each fall back to AmountForPrice's own initial value when the file leaves
    // them out.
    const AmountForPrice defaults;
    return {.price = node["price"].Or(defaults.price).Whole(), .amount = node["amount"].Or(defaults.amount).Whole(1)};
}

// A booster is played by code of its own, so a row for one that the game does not know would do nothing.
Booster ReadBooster(const ContentNode& node, Ids known, const fs::path& assets) {
    node["id"].Check(std::ranges::find(known, node["id"].Text()) != known.end(),
                     "the game has no booster \"" + node["id"].Text() +
                         "\": a new one takes code as well, as docs/content.md says");
    // Read ahead of the rest, as it also decides how many packs the booster needs: two before a
    // level, otherwise one.
    const bool isPreLevel = node["isPreLevel"].Flag();
    Booster booster{.id = node["id"].Text(),
                    .unlimitedId = node["unlimitedId"].Text(),
                    .unlimited1HId = node["unlimited1HId"].Text(),
                    .isPreLevel = isPreLevel,
                    .unlockLevel = node["unlockLevel"].Whole(),
                    .priority = node["priority"].Or(0).Whole(),
                    .sprite = ReadImage(node["sprite"], assets),
                    .prices = node["prices"].AtLeast(isPreLevel ? preLevelPacks : 1).Each(ReadPrice)};
    // A collection of this one booster runs the shared check on a single row, so an error is
    // reported at the row that has it. Only the first error is shown.
    if (const auto errors = BoostersCollection({booster}).CheckForErrors(); !errors.empty()) {
        // If unlimitedId already names a timed item, the error is put down to unlimited1HId,
        // otherwise to unlimitedId.
        node[IsTimedItem(booster.unlimitedId) ? "unlimited1HId" : "unlimitedId"].Fail(errors.front());
    }
    // Without them the level start would offer the booster with no button to tap.
    for (const bool countOnly : {false, true}) {
        // Both variants of the template are looked for, with countOnly off and on, but only a
        // pre-level booster is refused for lacking one.
        const TemplatePath path = BoosterTemplate(booster, countOnly);
        node["id"].Check(!isPreLevel || HasTemplate(assets, path),
                         "there is no template " + path + ", whose name comes from this id");
    }
    return booster;
}

Item ReadItem(const ContentNode& node, const fs::path& assets) {
    // OneOf yields the position of the text in its list, so the three type names must keep the
    // order of ItemType's enumerators: "Currency" is position 1.
    return {.id = node["id"].Text(),
            .name = node["name"].Or("").Text(),
            .sprite = ReadImage(node["sprite"], assets),
            .itemType = node["itemType"].OneOf<ItemType>({"Item", "Currency", "Booster"})};
}

Ingredient ReadIngredient(const ContentNode& node, const fs::path& assets) {
    return {.id = node["id"].Text(), .icon = ReadImage(node["icon"], assets)};
}

RecipeIngredient ReadRecipeLine(const ContentNode& node, const Catalogue& catalogue) {
    // The id must belong to an ingredient loaded earlier, which is why ingredients.json is read
    // before recipes.json.
    return {.ingredientId = node["ingredientId"].IdIn(catalogue.ingredients),
            .amount = node["amount"].Or(RecipeIngredient{}.amount).Whole(1)};
}

Recipe ReadRecipe(const ContentNode& node, const Catalogue& catalogue, const fs::path& assets) {
    return {.id = node["id"].Text(),
            .icon = ReadImage(node["icon"], assets),
            .ingredients = node["ingredients"].AtLeast(1).Each(ReadRecipeLine, catalogue),
            .lifeTimeSeconds = node["lifeTimeSeconds"].Positive(),
            .coinsReward = node["coinsReward"].Whole()};
}

Jackpot ReadJackpot(const ContentNode& node, const fs::path& assets) {
    return {.id = node["id"].Text(),
            .coinsRewardAmount = node["coinsRewardAmount"].Whole(1),
            .prefab = ReadTemplate(node["prefab"], assets)};
}

NeededCardInStepProbabilities ReadDeckRhythm(const ContentNode& node) {
    const auto readStep = [](const ContentNode& step) { return step.Whole(0, certainPercent); };
    return {.id = node["id"].Text(), .steps = node["steps"].AtLeast(1).Each(readStep)};
}

// A scale knows how to pay out a few things only.
SeveralItem ReadScaleReward(const ContentNode& node, Ids payable) {
    // OneOf<int> gives the index of the matching name, which then picks the reward from the same
    // list: index 1 of Coin, Star, WildCard is Star. std::data is needed because an
    // initializer_list has no operator[].
    return {.itemId = std::string(std::data(payable)[node["itemId"].OneOf<int>(payable)]),
            .amount = node["amount"].Whole(1)};
}

SpeedScale ReadSpeedScale(const ContentNode& node) {
    SpeedScale scale{.id = node["id"].Text(),
                     .burningPerSecond = node["burningPerSecond"].Number(),
                     .color = node["color"].Or("Default").OneOf<SpeedScaleColors>({"Default"})};
    for (const ContentNode& step : node["steps"].AtLeast(1).Elements()) {
        const int position = step["stepPosition"].Whole(1);
        // Positions must strictly rise: after 3, a step at 3 or 2 is refused and one at 4 passes.
        // The first step has none before it, so the emptiness test also keeps back() off an empty
        // vector.
        step["stepPosition"].Check(scale.steps.empty() || position > scale.steps.back().stepPosition,
                                   "must be above the step before it");
        // The step goes in before its reward is read, so that back() below is this step; without a
        // reward it keeps the default one.
        scale.steps.push_back({.stepPosition = position});
        if (const ContentNode reward = step["reward"]; reward.IsPresent()) {
            scale.steps.back().reward =
                ReadScaleReward(reward, {KnownItems::Coin, KnownItems::Star, KnownItems::WildCard});
        }
    }
    return scale;
}

GiftScaleStep ReadGiftStep(const ContentNode& node) {
    // Star is missing from this list, so a gift step cannot pay it, though a speed step can.
    return {.itemsToCollect = node["itemsToCollect"].Whole(1),
            .reward = ReadScaleReward(node["reward"], {KnownItems::Coin, KnownItems::WildCard})};
}

GiftScale ReadGiftScale(const ContentNode& node) {
    return {.id = node["id"].Text(), .steps = node["steps"].AtLeast(leastGiftSteps).Each(ReadGiftStep)};
}

ProlongationLimitDto ReadProlongationLimit(const ContentNode& node) {
    // The three kapa values count as 0 when left out, while limit and amountOnFail have no
    // fallback.
    return {.limit = ReadLimitType(node["limit"]),
            .amountOnFail = node["amountOnFail"].Whole(1),
            .kapa = node["kapa"].Or(0).Whole(),
            .amountOnKapa = node["amountOnKapa"].Or(0).Whole(),
            .additionalPriceOnKapa = node["additionalPriceOnKapa"].Or(0).Whole()};
}

LevelProlongation ReadProlongation(const ContentNode& node, const Catalogue& catalogue) {
    // An offer without an additionalItem gets an empty SeveralItem, and ReadReward is not called
    // for it.
    const ContentNode extra = node["additionalItem"];
    LevelProlongation offer{.id = node["id"].Text(),
                            .order = node["order"].Whole(),
                            .baseCoinsCost = node["baseCoinsCost"].Whole(),
                            .additionalItem = extra.IsPresent() ? ReadReward(extra, catalogue) : SeveralItem{},
                            .limitsInfo = node["limitsInfo"].Each(ReadProlongationLimit)};
    for (const LimitType limit : {LimitType::TimeSecondsLimit, LimitType::RecipesLimit}) {
        node["limitsInfo"].Check(std::ranges::count(offer.limitsInfo, limit, &ProlongationLimitDto::limit) > 0,
                                 "needs a TimeSecondsLimit and a RecipesLimit, or a player pays and loses at once");
    }
    return offer;
}

Visitor ReadVisitor(const ContentNode& node, const fs::path& assets) {
    return {.id = node["id"].Text(), .visitorView = ReadTemplate(node["visitorView"], assets)};
}

UpgradeLevel ReadUpgradeLevel(const ContentNode& node, const fs::path& assets) {
    return {.hammersCost = node["hammersCost"].Whole(),
            .prefab = ReadTemplate(node["prefab"], assets),
            .iconScale = node["iconScale"].Or(1).Positive()};
}

WorldUpgradableItem ReadFurnishing(const ContentNode& node, const fs::path& assets) {
    return {.id = node["id"].Text(),
            .defaultPrefab = ReadTemplate(node["defaultPrefab"], assets),
            .defaultIconScale = node["defaultIconScale"].Or(1).Positive(),
            .upgradeLevels = node["upgradeLevels"].AtLeast(1).Each(ReadUpgradeLevel, assets)};
}

std::vector<Level> ReadLevels(const ContentNode& node, const Catalogue& catalogue) {
    std::vector<Level> levels;
    for (const ContentNode& level : node.AtLeast(1).Elements()) {
        levels.push_back(ReadLevel(level, catalogue));
        // The level is already in the list, so the size is its place counted from 1: the third
        // level must have the id "3".
        const std::string place = std::to_string(levels.size());
        level["id"].Check(levels.back().id == place, "must be \"" + place + "\", the level's place in its world");
    }
    return levels;
}

World ReadWorld(const ContentNode& node, const Catalogue& catalogue, const fs::path& assets) {
    // Here upgradableItems may name only furnishings already loaded, so the worlds have to be read
    // after them.
    World world{.id = node["id"].Text(),
                .worldPrefab = ReadTemplate(node["worldPrefab"], assets),
                .name = node["name"].Text(),
                .order = node["order"].Whole(),
                .previewIcon = ReadImage(node["previewIcon"], assets),
                .simpleLevelReward = ReadReward(node["simpleLevelReward"], catalogue),
                .hardLevelReward = ReadReward(node["hardLevelReward"], catalogue),
                .rewards = node["rewards"].Each(ReadReward, catalogue),
                .levelConfigsDto = ReadLevels(node["levelConfigsDto"], catalogue),
                .upgradableItems = node["upgradableItems"].AtLeast(1).IdsIn(catalogue.upgradableItems)};
    // As with a booster, a collection of one runs the shared check on this world alone.
    if (const auto errors = WorldCollection({world}).CheckForErrors(); !errors.empty()) {
        // The first error is put down to the id when that lacks the prefix, and otherwise to the
        // levels.
        node[world.id.starts_with(WorldIdPrefix) ? "levelConfigsDto" : "id"].Fail(errors.front());
    }
    return world;
}

WorldsSequence ReadWorldsSequence(const ContentNode& node, const Catalogue& catalogue) {
    return {.id = node["id"].Text(), .worldsId = node["worldsId"].AtLeast(1).IdsIn(catalogue.worlds)};
}

void ClaimId(const ContentNode& item, std::set<std::string, std::less<>>& taken) {
    // The insertion reports false in second for an id that is already there, so one call both
    // tests and records it.
    item["id"].Check(taken.insert(item["id"].Text()).second, "another item has this id");
}

// A file that lists the items of one collection, among them those that the code asks for by name.
template <class Read, class... Context>
auto ReadItems(const fs::path& file, Ids required, Read read, const Context&... context) {
    return ContentNode::ReadFile(file, [&](const ContentNode& list) {
        std::set<std::string, std::less<>> ids;
        // Ids are gathered in a pass of their own, so duplicates and missing items are found
        // before any row is read in full.
        for (const ContentNode& item : list.AtLeast(1).Elements()) {
            ClaimId(item, ids);
        }
        // An empty list asks for no particular id.
        for (const std::string_view id : required) {
            list.Check(ids.contains(id), "the game needs an item with the id \"" + std::string(id) + "\"");
        }
        return list.Each(read, context...);
    });
}

// A world is long, so each has a file of its own.
std::vector<World> ReadWorlds(const fs::path& folder, const Catalogue& catalogue, const fs::path& assets) {
    std::vector<World> worlds;
    std::set<std::string, std::less<>> ids;
    // A directory is listed in no fixed order, so the set sorts the paths first, and of two files
    // with the same id the later by path is the one refused. The {} is the end iterator. A missing
    // folder makes directory_iterator throw.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        if (file.extension() == ".json") {
            worlds.push_back(ContentNode::ReadFile(file, [&](const ContentNode& world) {
                // The set of ids outlives each file, so an id must be unique across the whole
                // folder.
                ClaimId(world, ids);
                return ReadWorld(world, catalogue, assets);
            }));
        }
    }
    // The final sequence comes from each world's order field and not from its file name.
    std::ranges::sort(worlds, {}, &World::order);
    return worlds;
}

} // namespace

Catalogue LoadCatalogue(const fs::path& assets) {
    using namespace KnownItems;
    const fs::path content = assets / "content";
    // This list is used twice below: as the ids that must be there and as the only ones that
    // ReadBooster accepts. With duplicates refused, boosters.json has to hold exactly these eight.
    const Ids knownBoosters = {BoosterX2Coins,      BoosterFailShield, BoosterAntiLevel, BoosterAntiRecipes,
                               BoosterAntiGameCard, BoosterUndo,       BoosterWild,      BoosterMaxLoyalty};
    // These are only a minimum, so items.json may list more.
    const Ids knownItems = {Coin, Star, Life, Hammer, LifeUnlimited, LifeUnlimited1H};

    // Each file refers only to those before it.
    Catalogue all;
    // This file holds one object and not a list, so it goes to ReadFile directly.
    all.gameSettings = ContentNode::ReadFile(content / "game-settings.json",
                                             [&](const ContentNode& node) { return ReadGameSettings(node, assets); });
    all.boosters =
        BoostersCollection(ReadItems(content / "boosters.json", knownBoosters, ReadBooster, knownBoosters, assets));
    all.items = ItemsCollection(ReadItems(content / "items.json", knownItems, ReadItem, assets), all.boosters);
    all.ingredients = ClientCollection(ReadItems(content / "ingredients.json", {}, ReadIngredient, assets));
    // The readers get the catalogue while it is still being filled, so a lookup finds only what
    // was loaded above; a collection moved below its user would still be empty then.
    all.recipes = ClientCollection(ReadItems(content / "recipes.json", {}, ReadRecipe, all, assets));
    all.jackpots = ClientCollection(ReadItems(content / "jackpots.json", {}, ReadJackpot, assets));
    all.probabilities = ClientCollection(ReadItems(content / "deck-rhythms.json", {}, ReadDeckRhythm));
    all.speedScales = ClientCollection(ReadItems(content / "speed-scales.json", {}, ReadSpeedScale));
    all.giftScales = ClientCollection(ReadItems(content / "gift-scales.json", {}, ReadGiftScale));
    all.prolongations = ClientCollection(ReadItems(content / "continues.json", {}, ReadProlongation, all));
    all.visitors = ClientCollection(ReadItems(content / "visitors.json", {}, ReadVisitor, assets));
    all.upgradableItems = ClientCollection(ReadItems(content / "furnishings.json", {}, ReadFurnishing, assets));
    all.worlds = WorldCollection(ReadWorlds(content / "worlds", all, assets));
    // Sequences name worlds, so they come last, and the default sequence has to be among them.
    all.worldsSequences = ClientCollection(
        ReadItems(content / "world-sequences.json", {DefaultWorldsSequenceId}, ReadWorldsSequence, all));
    return all;
}

} // namespace dishwave::catalogue
