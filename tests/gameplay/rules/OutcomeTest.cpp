/*
 * Checks how a level is decided and what a decision, a continue, a pause or a closed board leaves
 * behind. Tests set goals and limits, call Start, and then move the simulated time and the cards
 * on by hand or let a simulated player do it. Results are read back from the game state and from
 * the goals and limits.
 */
#include "debug/interfaces/ISrOptionsBridge.h"
#include "gameplay/rules/RulesTest.h"

namespace dishwave::test {
namespace {

using OutcomeTest = RulesTest;

TEST_F(OutcomeTest, EveryGoalMustBeReachedToWin) {
    level.isHard = true;
    level.goals = {{GoalType::CollectRecipes, 1}, {GoalType::CollectHearts, 6}, {GoalType::CollectMoney, 25}};
    Start();

    const Outcome outcome = game.Play(faultless);

    EXPECT_TRUE(outcome.isWon);
    // One dish meets the first goal, yet three are served, because the level goes on until the
    // hearts and the money are in as well.
    EXPECT_EQ(outcome.servedDishes, 3);
    EXPECT_EQ(outcome.stars, 3);
    // The hard reward of the fixture's world is 2 hammers, the simple one 1.
    EXPECT_EQ(Collected(KnownItems::Hammer), 2);
}

TEST_F(OutcomeTest, EachLimitLosesTheLevelAndAContinueRepairsIt) {
    struct Case {
        LevelLimit limit;
        Skill skill;
    };
    // A hundred dishes are out of reach, so each case ends by its one limit.
    level.goals = {{GoalType::CollectRecipes, 100}};
    for (const auto& [limit, skill] :
         {Case{{LimitType::FailsLimit, 3}, {0.5s, 1}}, Case{{LimitType::TimeSecondsLimit, 12}, faultless},
          Case{{LimitType::RecipesLimit, 4}, faultless}, Case{{LimitType::NoFailedChoosesLimit}, {9s, 0}}}) {
        SCOPED_TRACE(static_cast<int>(limit.limitType));
        level.limits = {limit};
        Start();

        EXPECT_EQ(game.Play(skill).failedLimit, limit.limitType);
        EXPECT_EQ(State(), GameState::GameLose);

        game.Pass(2s);
        Continue();
        game.Pass(2s);
        EXPECT_EQ(State(), GameState::GameActive);
        EXPECT_THAT(goals.FailedLimits(), testing::IsEmpty());
        // The same limit ends the level again, so the continue made room under it and did not
        // switch it off.
        EXPECT_EQ(game.Play(skill).failedLimit, limit.limitType);
    }
    EXPECT_EQ(game.profile.progression.lastLevelAttempts, 4) << "A continue is no new attempt.";
}

TEST_F(OutcomeTest, AMoveThatReachesTheGoalAndALimitWinsAndItsDishIsStillShown) {
    level.goals = {{GoalType::CollectRecipes, 1}};
    level.limits.push_back({LimitType::RecipesLimit, 1});
    Start();
    const RecipePtr order = Orders().front();
    // A wrong move below the limit of 3 costs the no-fails star but leaves the level open.
    Swipe(false);

    UseCards(3);
    game.Pass(0.1s);

    EXPECT_EQ(State(), GameState::GameWin);
    EXPECT_FALSE(state.noFailsStarAchieved.Value());
    EXPECT_TRUE(order->isAnimated);
}

TEST_F(OutcomeTest, ALevelIsDecidedOnce) {
    auto& panel = game.Get<debug::ISrOptionsBridge>();
    level.goals = {{GoalType::CollectRecipes, 1}};
    Start({KnownItems::BoosterFailShield});
    panel.LevelLoseRequest();
    panel.LevelWinRequest();
    // Once the level is lost, neither a win request, nor another start of it, nor a served burger
    // changes the result.
    manager.StartLevel();
    UseCards(3);
    EXPECT_EQ(State(), GameState::GameLose);

    Start();
    panel.LevelWinRequest();
    Lose();
    state.LoseByTime();
    Continue();
    EXPECT_EQ(State(), GameState::GameWin);

    Start();
    game.board.Close();
    panel.LevelWinRequest();
    EXPECT_NE(State(), GameState::GameWin);
}

TEST_F(OutcomeTest, AContinueTopsUpWhatIsLowAndClearsANoFailLimitThatFailedToo) {
    level.limits = {{LimitType::RecipesLimit, 1}, {LimitType::NoFailedChoosesLimit}, {LimitType::TimeSecondsLimit, 25}};
    Start();
    game.Pass(21s);
    // The order runs out after 20 seconds, which breaks the recipe and the no-fail limits
    // together. The time limit has about 4 of its 25 seconds left: it has not failed, but the
    // continue tops it up too.
    ASSERT_EQ(goals.FailedLimits().size(), 2);

    EXPECT_EQ(game.Get<ProlongModel>().Quote().cost, 500 + 40);
    Continue();

    EXPECT_THAT(goals.FailedLimits(), testing::IsEmpty());
    EXPECT_EQ(goals.limitRecipes.Value()->currentAmount, 1 - 3);
    EXPECT_NEAR(goals.limitTime.Value()->totalSecondsTime, 5 + 15, 0.2);
}

TEST_F(OutcomeTest, OffersClimbAndTheLastRepeatsWithItsWildCardsOnTop) {
    Start();
    for (const int cost : {500, 900, 900}) {
        Lose();
        EXPECT_EQ(game.Get<ProlongModel>().Quote().cost, cost);
        EXPECT_EQ(deck.HistoryCount(), 0);
        Continue();
        EXPECT_EQ(FailScale().currentAmount, 2);
        // The offer for 900 brings two wild cards. Declining both uncovers the ingredient below
        // them.
        for (int wilds = cost == 900 ? 2 : 0; wilds > 0; --wilds) {
            EXPECT_TRUE(deck.TopCard()->IsWild());
            game.board.SwipeDown();
        }
        EXPECT_TRUE(deck.TopCard()->IsIngredient());
    }

    Start();
    EXPECT_EQ(game.Get<ProlongModel>().Quote().cost, 500);
}

TEST_F(OutcomeTest, APauseHoldsEveryClockUntilEachRequestIsTakenBack) {
    level.limits.push_back({LimitType::TimeSecondsLimit, 10});
    Start();
    UseCards(1);
    game.Pass(1s);
    manager.SetLevelPause(PauseStates::Tutorial, true);
    manager.SetLevelPause(PauseStates::Tutorial, true);
    // Requests are counted for each cause. Two for the tutorial need two releases, and a release
    // for the settings, which never asked, takes nothing from them.
    manager.SetLevelPause(PauseStates::Settings, false);
    manager.SetLevelPause(PauseStates::Tutorial, false);
    game.Pass(60s);
    EXPECT_EQ(State(), GameState::Pause);

    manager.SetLevelPause(PauseStates::Tutorial, false);

    EXPECT_EQ(State(), GameState::GameActive);
    EXPECT_NEAR(Orders().front()->currentLifeTime, 18.9, 0.01);
    EXPECT_NEAR(goals.limitTime.Value()->secondsToFail, 9, 0.01);
    // One used card raises the bar to 1, and one second at 0.5 per second drains it to 0.5. The
    // minute of pause drains nothing.
    EXPECT_NEAR(game.board.speedScale.ValueNow(*game.board.speedScale.CurrentScale()), 0.5, 0.01);
}

TEST_F(OutcomeTest, NothingOfOneLevelActsOnTheNext) {
    level.speedScaleConfig = {"wild"};
    level.blockerConfig.recipeBlockersConfig = {.dropChance = 1,
                                                .recipeBlockers = {{RecipeBlockerConfigDto::BlockerType::Cloud, 1, 2}}};
    for (const bool isClosed : {true, false}) {
        game.inventory.expiries[KnownItems::BoosterUndoUnlimited] = game.loop.GetClock().UtcNow() + 2s;
        Start();
        // A cloud, an expiry, the speed scale's wild card, a refill, a visit to the store and a pause are all pending.
        manager.GetNewRecipesAndUpdateActiveRecipes(*Orders().front());
        UseCards(1);
        game.Pass(0.1s);
        game.Get<IBoosterManager>().ActivateBooster(KnownItems::BoosterMaxLoyalty);
        Tap(KnownItems::BoosterWild);
        manager.SetLevelPause(PauseStates::Settings, true);
        // The new level must find no expiry of its own, so that a late one can only come from the
        // old board.
        game.inventory.expiries.clear();
        if (isClosed) {
            game.board.Close();
        }

        Start();
        Listen(manager.SomeDataUpdated, [] { ADD_FAILURE() << "The old level stirred the new board."; });
        game.navigation.ClosePopup();
        manager.SetLevelPause(PauseStates::Tutorial, true);
        manager.SetLevelPause(PauseStates::Tutorial, false);
        // Five seconds outlast the expiry of 2 seconds and the scale's wild card, so whatever
        // survived the change of level would have acted by now.
        game.Pass(5s);

        EXPECT_EQ(State(), GameState::GameActive);
        EXPECT_NEAR(Orders().front()->currentLifeTime, 14.9, 0.01);
        EXPECT_EQ(Orders().front()->CardsNeeded(), 3);
    }
}

TEST_F(OutcomeTest, TheSessionLogHasALineForEachMoveAndStartsAgainWithEachLevel) {
    // Toast takes nothing but buns and the deck deals what is needed, so each line of the log can
    // be foretold.
    level.ingredientsProbabilities = {"needed"};
    content.recipes = RecipesCollection({{.id = "toast", .ingredients = {{"bun", 3}}, .lifeTimeSeconds = 9}});
    level.recipes = {{"toast", 1}};
    Start();
    const std::string firstCard = deck.TopCard()->instanceId;
    game.board.SwipeUp();
    // Letting go of a card is no move and leaves no line in the log.
    manager.IngredientDeselected(firstCard);
    manager.SetLevelPause(PauseStates::Settings, false);
    game.board.SwipeDown();

    EXPECT_EQ(manager.GetGameSessionLog(), "=== Level started ===\n"
                                           "[1] direction: up  | ingredient: bun used to: toast,bun\n"
                                           "=== Pause setted to: False ===\n"
                                           "[2] direction: down | ingredient: bun, can be used to: toast,bun\n");
    game.board.Close();
    EXPECT_EQ(manager.GetGameSessionLog(), "Game session log:\n");
}

} // namespace
} // namespace dishwave::test
