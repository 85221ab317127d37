/*
 * Fills the small restaurant of the rule tests and makes their moves. The constructor writes the
 * catalogue and the level; Start then opens a board from whatever a test has made of them. The
 * moves ask BestMove what the top card calls for, so a test says how many cards to use and need
 * not know what the deck deals.
 */
#include "gameplay/rules/RulesTest.h"

#include "framework/interfaces/TaskHelpers.h"

namespace dishwave::test {
namespace {

Booster MakeBooster(const std::string& id, bool isPreLevel) {
    return {.id = id,
            .unlimitedId = id + "_unlimited",
            .unlimited1HId = id + "_unlimited/1_h",
            .isPreLevel = isPreLevel,
            .unlockLevel = 4,
            .prices = {{100}, {150}, {200}}};
}

} // namespace

// The simulation is a member and already exists here, built on a catalogue that this body has yet
// to fill, so no level may start before the body is done.
RulesTest::RulesTest() {
    using namespace KnownItems;

    content.ingredients = IngredientsCollection({{"bun"}, {"patty"}, {"leaf"}, {"tomato"}});
    content.recipes = RecipesCollection({
        {.id = "burger", .ingredients = {{"bun", 2}, {"patty", 1}}, .lifeTimeSeconds = 20, .coinsReward = 10},
        {.id = "salad", .ingredients = {{"leaf", 1}, {"tomato", 1}}, .lifeTimeSeconds = 20, .coinsReward = 10},
    });
    content.probabilities = NeededCardInStepProbabilitiesCollection({{"mixed", {70}}, {"needed", {100}}});
    content.jackpots = JackpotsCollection({{"pot", 50, "Cards/Jackpot"}});
    // A step without a reward is a save point. "coins" has one at 2 and pays 7 coins at 3; scales
    // without a burning rate keep what they have gained.
    content.speedScales = SpeedScaleCollection({
        {.id = "coins", .burningPerSecond = 0.5, .steps = {{2}, {3, {Coin, 7}}}},
        {.id = "star", .burningPerSecond = 0.5, .steps = {{2, {Star, 1}}}},
        {.id = "wild", .steps = {{1, {WildCard, 1}}}},
        // Reached by a burger's third card, however slow.
        {.id = "tips", .steps = {{3, {Coin, 7}}}},
        {.id = "late star", .steps = {{3, {Star, 1}}}},
    });
    content.giftScales = GiftScaleCollection({
        {"coins", {{3, {Coin, 1}}, {5, {Coin, 20}}, {8, {Coin, 300}}}},
        {"wild", {{5, {Coin, 1}}, {5, {WildCard, 1}}}},
    });
    const ProlongationLimits limitsInfo{{LimitType::TimeSecondsLimit, 30, 10, 15, 40},
                                        {LimitType::RecipesLimit, 3, 1, 2, 5}};
    // The order field ranks the offers, not the place in the list: the 500 offer comes first in a
    // run, and the 900 one after it.
    content.prolongations = LevelProlongationCollection({
        {.id = "second",
         .order = 2,
         .baseCoinsCost = 900,
         .additionalItem = {BoosterWild, 2},
         .limitsInfo = limitsInfo},
        {.id = "first", .order = 1, .baseCoinsCost = 500, .limitsInfo = limitsInfo},
    });
    content.boosters = BoostersCollection({MakeBooster(BoosterWild, false), MakeBooster(BoosterMaxLoyalty, false),
                                           MakeBooster(BoosterUndo, false), MakeBooster(BoosterX2Coins, true),
                                           MakeBooster(BoosterFailShield, true), MakeBooster(BoosterAntiRecipes, true),
                                           MakeBooster(BoosterAntiGameCard, true)});

    // Only burgers are ordered; the salad supplies the cards that nobody needs.
    level = {.id = "1",
             .order = 10,
             .activeRecipesCount = 1,
             .ingredientsProbabilities = {"mixed"},
             .recipes = {{"burger", 1}, {"salad", 0}},
             .goals = {{GoalType::CollectRecipes, 3}},
             .limits = {{LimitType::FailsLimit, 3}},
             .speedScaleConfig = {"star"}};
    // The world gets its own copy of the level. Start passes the fixture's level instead, so a
    // test's changes reach the game without touching the world.
    content.worlds = WorldCollection({{.id = "world/test",
                                       .simpleLevelReward = {Hammer, 1},
                                       .hardLevelReward = {Hammer, 2},
                                       .levelConfigsDto = {level}}});
}

void RulesTest::Start(const std::vector<std::string>& boosterIds) {
    PreLevelBoosters boosters;
    for (const std::string& id : boosterIds) {
        boosters.push_back(std::make_shared<PreLevelBoosterConfigDataEntity>(&content.boosters.Require(id)));
    }
    game.Start(content.worlds.AllItems().front(), level, boosters);
}

void RulesTest::Swipe(bool isRight) {
    // Waits in simulated time for an order that can take the card, which also ages the orders at
    // hand. The bound of a minute turns a wait without end into an error.
    for (Seconds waited{}; BestMove(*deck.TopCard(), Orders()) == Move::Wait; waited += Simulation::tick) {
        if (waited > 1min) {
            throw std::runtime_error("No order came that could take a card.");
        }
        game.Pass(Simulation::tick);
    }
    // Up uses the card and down declines it. For a card to be used, a right move goes up and a
    // wrong one down; for a useless card the two change places.
    if ((BestMove(*deck.TopCard(), Orders()) == Move::Use) == isRight) {
        game.board.SwipeUp();
    } else {
        game.board.SwipeDown();
    }
}

void RulesTest::UseCards(int count) {
    // The target is fixed once, from the count of correct uses so far. Declines do not raise it,
    // so three used cards may take more than three swipes.
    for (const int target = state.correctUpCount.Value() + count; state.correctUpCount.Value() < target;) {
        Swipe();
    }
}

void RulesTest::Lose() {
    // Needs a level with a fails limit, since the fail scale is read from it.
    while (!FailScale().WasFailed()) {
        Swipe(false);
    }
}

InLevelBoosterPtr RulesTest::Button(const std::string& boosterId) {
    return FindBooster(manager.GetDataEntity().Result().boosters, boosterId);
}

void RulesTest::Tap(const std::string& boosterId) {
    const InLevelBoosterPtr button = Button(boosterId);
    button->isUse = true;
    TaskHelpers::Run(manager.BoosterClick(button));
}

int RulesTest::Collected(const std::string& itemId) const {
    const auto found = std::ranges::find(state.collectedRewards, itemId, &SeveralItem::itemId);
    return found != state.collectedRewards.end() ? found->amount : 0;
}

} // namespace dishwave::test
