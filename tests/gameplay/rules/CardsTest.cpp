/*
 * Checks what the deck deals and which order a played card goes to. A test changes the level,
 * calls Start so that the board is built from the change, and then takes one of two roads: it
 * draws from the deck in bulk and counts, or it makes a card by hand and gives it to the recipe
 * manager, past the deck and its odds.
 */
#include "gameplay/rules/RulesTest.h"

namespace dishwave::test {
namespace {

class CardsTest : public RulesTest {
protected:
    IngredientUsingResult Use(const std::string& ingredientId) {
        auto card = std::make_shared<IngredientCardDataEntity>();
        card->cardType = ingredientId.empty() ? KnownItems::WildCard : KnownItems::IngredientCard;
        if (!ingredientId.empty()) {
            card->dto = {ingredientId};
        }
        return game.Get<IRecipeManager>().TryUse(card);
    }

    IngredientUsingResult UseWild() { return Use(""); }

    // Removes the cards without playing them, so the orders stay as they were and what counts as
    // needed is the same for the whole sample.
    Cards Deal(int count) {
        Cards cards;
        std::generate_n(std::back_inserter(cards), count, [this] { return deck.DestroyTopCard(); });
        return cards;
    }
};

TEST_F(CardsTest, TheDeckKeepsToTheOddsOfTheLevel) {
    using enum CardBlockerConfigDto::BlockerType;
    level.cardTypesConfigDto.wildCardChance = 0.2F;
    // The weights add up to 8, the divisor below. Liquid should cover 0.5 * 4 / 8 = 0.25 of the
    // cards, and ice 0.5 * 1 / 8 = 0.0625.
    level.blockerConfig.cardBlockersConfig = {0.5F, {{Ice, 1}, {Chain, 1}, {Zip, 2}, {Liquid, 4}}};
    Start();

    const Cards cards = Deal(4000);
    const auto share = [&](auto isCounted) { return std::ranges::count_if(cards, isCounted) / 4000.0; };

    EXPECT_NEAR(share([](const CardPtr& card) { return card->IsWild(); }), 0.2, 0.03);
    EXPECT_NEAR(share([&](const CardPtr& card) { return Orders().front()->FindOpenLine(card->IngredientId()); }),
                0.8 * 0.71, 0.03);
    for (const auto& blocker : level.blockerConfig.cardBlockersConfig.cardBlockers) {
        EXPECT_NEAR(share([&](const CardPtr& card) { return card->blocker && card->blocker->type == blocker.type; }),
                    0.5 * blocker.weight / 8, 0.02);
    }
}

TEST_F(CardsTest, TheFirstCardIsAnIngredientAndOneIsDealtEvenWhenAllAreNeeded) {
    // The salad is what gives the deck cards that nobody needs. Without it, a draw for such a card
    // finds none and must still give an ingredient.
    level.recipes = {{"burger", 1}};
    Start();
    EXPECT_TRUE(std::ranges::all_of(Deal(50), &IngredientCardDataEntity::IsIngredient));

    level.cardTypesConfigDto.wildCardChance = 1;
    Start();
    EXPECT_TRUE(deck.DestroyTopCard()->IsIngredient());
    EXPECT_TRUE(deck.TopCard()->IsWild());
}

TEST_F(CardsTest, TheJackpotWaitsForItsAttemptPaysItsCoinsAndComesOnceARun) {
    level.goals = {{GoalType::CollectMoney, 500}};
    level.cardTypesConfigDto = {.jackpotCardChance = 1, .usedJackpot = "pot", .jackpotCardGapTry = 3};
    game.profile.progression = {.lastLevelId = level.id, .lastLevelAttempts = 2};
    Start();
    EXPECT_TRUE(std::ranges::none_of(Deal(20), &IngredientCardDataEntity::IsJackpot));

    // The profile begins with 2 attempts on record and the gap is 3: the start above deals no
    // jackpot, and this one does.
    Start();
    Deal(2);
    ASSERT_TRUE(deck.TopCard()->IsJackpot());
    game.Pass(2s);
    EXPECT_EQ(Collected(KnownItems::Coin), 50);
    EXPECT_EQ(goals.goalCollectMoney.Value()->currentAmount, 50);
    EXPECT_EQ(game.inventory.counts[KnownItems::Coin], 1);
    // The jackpot pays by itself as time passes and fills no line of the order, which still lacks
    // its three cards.
    EXPECT_EQ(Orders().front()->CardsNeeded(), 3);

    level.cardTypesConfigDto.jackpotCardGapTry = 1;
    Start();
    EXPECT_TRUE(std::ranges::none_of(Deal(20), &IngredientCardDataEntity::IsJackpot));
}

TEST_F(CardsTest, AnIngredientGoesToTheOrderWithTheLeastTimeThatCanStillTakeIt) {
    level.activeRecipesCount = 2;
    Start();

    EXPECT_EQ(Use("bun").usedForRecipe, Orders()[0]);
    Orders()[1]->currentLifeTime = 5;
    EXPECT_EQ(Use("bun").usedForRecipe, Orders()[1]);
    // An order out of time takes no ingredient. The first order gets its second bun here, so the
    // next bun fits nowhere, and the patty then completes that order.
    Orders()[1]->currentLifeTime = 0;
    EXPECT_EQ(Use("bun").usedForRecipe, Orders()[0]);
    EXPECT_EQ(Use("bun").usedForRecipe, nullptr);
    EXPECT_TRUE(Use("patty").recipeWasCompleted);
}

TEST_F(CardsTest, AWildCardGoesToTheLeastPatientThenTheNeediestThenTheLatest) {
    level.activeRecipesCount = 2;
    Start();

    // Both orders have the same time and lack three cards, so the latest wins. It then lacks two,
    // which sends the next wild card to the first order.
    EXPECT_EQ(UseWild().usedForIngredient, &Orders()[1]->ingredients[0]);
    EXPECT_EQ(UseWild().usedForIngredient, &Orders()[0]->ingredients[0]);
    Orders()[0]->currentLifeTime = -1;
    // The least patient order now wins, although both lack two cards. Its bun and patty lines lack
    // one card each, so the later line is filled.
    EXPECT_EQ(UseWild().usedForIngredient, &Orders()[0]->ingredients[1]);
    EXPECT_TRUE(UseWild().recipeWasCompleted);
    EXPECT_EQ(UseWild().usedForRecipe, Orders()[1]);
}

TEST_F(CardsTest, AVisitorPaysByTheHeartsLeftAtAnyFrameRate) {
    level.goals = {{GoalType::CollectMoney, 500}, {GoalType::CollectHearts, 500}};
    // Up to the longest frame that the clock lets pass; a frame longer than a timer step takes several steps.
    for (const Seconds frame : {0.03s, 0.15s, 0.25s}) {
        SCOPED_TRACE(frame.count());
        Start({KnownItems::BoosterX2Coins});
        // The margin of 1 ms keeps rounding from adding a frame: 9 seconds are 300, 60 or 36
        // frames, and each must leave 20 - 9 = 11 seconds.
        for (Seconds passed{}; passed < 9s - 1ms; passed += frame) {
            game.loop.Tick(frame);
        }
        EXPECT_NEAR(Orders().front()->currentLifeTime, 11, 0.11);
    }

    UseCards(3);

    EXPECT_EQ(goals.goalCollectHearts.Value()->currentAmount, 3);
    EXPECT_EQ(goals.goalCollectMoney.Value()->currentAmount, 12);
}

TEST_F(CardsTest, WithoutTimerBarsNobodyLeavesButDishesAreStillServed) {
    level.isHideRecipesTimerBar = true;
    Start();

    const Outcome outcome = game.Play({15s, 0});

    EXPECT_TRUE(outcome.isWon);
    EXPECT_EQ(outcome.failedDishes, 0);
}

TEST_F(CardsTest, TheFingerPointsTheRightWayInTheFirstLevelsOnly) {
    // Records the last call: a direction while the hint shows, and nothing once it is hidden.
    struct Card : IFingerHintCard {
        [[nodiscard]] CardPtr Data() const override { return data; }
        void ShowFingerHint(bool canBeUsedForRecipe) override { pointsUp = canBeUsedForRecipe; }
        void HideFingerHint() override { pointsUp.reset(); }

        CardPtr data;
        std::optional<bool> pointsUp;
    } card;

    for (level.order = 2; level.order <= 3; ++level.order) {
        Start();
        for (const CardPtr& dealt : Deal(10)) {
            card.data = dealt;
            manager.ShowFingerHint(card, false);
            EXPECT_EQ(card.pointsUp,
                      level.order == 2 ? std::optional(BestMove(*dealt, Orders()) == Move::Use) : std::nullopt);
            manager.ShowFingerHint(card, true);
            EXPECT_EQ(card.pointsUp, std::nullopt);
        }
    }
}

} // namespace
} // namespace dishwave::test
