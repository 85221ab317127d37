/*
 * Checks the obstacles a level can put in the player's way: clouds and hidden lines on orders, and
 * bombs on the board. The order tests replace the first order to have a blocker dealt, let
 * simulated time pass, and read the outcome from the order, the fail scale or the state of the
 * game. Blocker settings must be in place before Start.
 */
#include "gameplay/rules/RulesTest.h"

namespace dishwave::test {
namespace {

constexpr RecipeBlockerConfigDto cloud{RecipeBlockerConfigDto::BlockerType::Cloud, 1, 2.5};
constexpr RecipeBlockerConfigDto hiddenLine{RecipeBlockerConfigDto::BlockerType::Unknown, 1, 2.5};

class BlockersTest : public RulesTest {
protected:
    // A certain drop takes luck out of whether a replacement gets a blocker. Only the level's
    // rules on sharing the board can still withhold one.
    BlockersTest() { config.dropChance = 1; }

    RecipePtr Replace() { return manager.GetNewRecipesAndUpdateActiveRecipes(*Orders().front()); }

    static bool HidesLine(const RecipePtr& recipe) {
        return std::ranges::any_of(recipe->ingredients, &IngredientConfigDataEntity::blocked);
    }

    RecipeBlockersConfigDto& config = level.blockerConfig.recipeBlockersConfig;
};

TEST_F(BlockersTest, ACloudCountsSecondsOfPlayAndCostsAMistakeWhileItsOrderStands) {
    config.recipeBlockers = {cloud};
    // A single mistake loses the level, so the game state tells exactly when the cloud strikes.
    level.limits = {{LimitType::FailsLimit, 1}};
    Start();
    EXPECT_FALSE(Orders().front()->cloudBlocker);
    Replace();
    game.Pass(1s);
    // The first clouded order leaves after 1 s, and its cloud must go with it. Otherwise it would
    // strike during the 2.9 s below.
    Replace();

    manager.SetLevelPause(PauseStates::Settings, true);
    game.Pass(10s);
    manager.SetLevelPause(PauseStates::Settings, false);
    // The ten seconds of pause do not count. The cloud goes by whole seconds, so its 2.5 runs out
    // at the third.
    game.Pass(2.9s);
    EXPECT_EQ(State(), GameState::GameActive);
    game.Pass(0.1s);
    EXPECT_EQ(State(), GameState::GameLose);
}

TEST_F(BlockersTest, AHiddenLineComesBackInTimeOrWhenItIsFilled) {
    config.recipeBlockers = {hiddenLine};
    Start();
    const RecipePtr waitedOut = Replace();
    game.Pass(2.4s);
    EXPECT_TRUE(HidesLine(waitedOut));
    game.Pass(0.1s);
    EXPECT_FALSE(HidesLine(waitedOut));

    const RecipePtr served = Replace();
    EXPECT_TRUE(HidesLine(served));
    UseCards(3);
    EXPECT_FALSE(HidesLine(served));
}

TEST_F(BlockersTest, TheAntiBlockerDisarmsBothKinds) {
    config.recipeBlockers = {cloud, hiddenLine};
    Start({KnownItems::BoosterAntiRecipes});
    // Each wait of 4 s outlasts both kinds of blocker. The counters checked at the end show that
    // blockers were dealt all the same and merely did no harm.
    for (int i = 0; i < 12; ++i) {
        EXPECT_FALSE(HidesLine(Replace()));
        game.Pass(4s);
    }
    EXPECT_EQ(FailScale().currentAmount, 0);
    EXPECT_GT(state.shownDishesBlockerCloudCount.Value(), 0);
    EXPECT_GT(state.shownDishesBlockerHideCount.Value(), 0);
}

TEST_F(BlockersTest, TheLevelSaysWhichBlockersMayShareTheBoard) {
    struct Case {
        bool same, different;
        std::pair<int, int> fewerAndMore;
    };
    level.activeRecipesCount = 3;
    for (const auto& [same, different, expected] :
         {Case{false, false, {0, 1}}, Case{true, false, {0, 3}}, Case{false, true, {1, 1}}, Case{true, true, {0, 3}}}) {
        config = {1, same, different, {cloud, hiddenLine}};
        Start();
        for (int i = 0; i < level.activeRecipesCount; ++i) {
            Replace();
        }
        // Either kind may be drawn first, so the counts are compared sorted. With neither kind of
        // sharing allowed one blocker holds the whole board, and with only different ones allowed
        // there is one of each.
        const std::pair<int, int> counts =
            std::minmax(state.shownDishesBlockerCloudCount.Value(), state.shownDishesBlockerHideCount.Value());
        EXPECT_EQ(counts, expected) << same << different;
    }
}

TEST_F(BlockersTest, BombsComeInWavesOfWeightedSizeAndATouchHoldsTheCards) {
    level.blockerConfig.bombBlockerConfig = {true, 3, 5, {{1, 2}, {3, 5}}, 1, 2};
    Start();
    game.Pass(5s);
    game.board.TouchBomb();
    EXPECT_FALSE(game.board.CanSwipe());
    game.Pass(2s);
    EXPECT_TRUE(game.board.CanSwipe());

    auto& bombs = game.Get<LevelBlockerModel>();
    std::map<int, int> waves;
    // Passing false leaves out the wave already there, so only the thousand updates below are
    // counted.
    Keep(bombs.bombLevelBlocker.AddListener([&](const auto& wave) { ++waves[wave->bombCounts]; }, false));
    for (int i = 0; i < 1000; ++i) {
        bombs.UpdateLevelBlockerData();
    }
    EXPECT_EQ(waves[2] + waves[5], 1000);
    // Two bombs have weight 1 and five have weight 3, so a quarter of the waves, about 250, should
    // have two.
    EXPECT_NEAR(waves[2], 250, 50);
}

} // namespace
} // namespace dishwave::test
