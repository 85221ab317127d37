/*
 * Checks the two scales that reward good play: the speed bar, which used cards raise and time
 * drains, and the gift chest, which the hearts of served dishes fill. Tests choose a scale from
 * the fixture's catalogue by its id and then use cards, serve dishes and pass time.
 */
#include "gameplay/rules/RulesTest.h"

namespace dishwave::test {
namespace {

class ScalesTest : public RulesTest {
protected:
    // A money goal far off keeps the level from being won while a scale is watched.
    ScalesTest() { level.goals = {{GoalType::CollectMoney, 9000}}; }

    [[nodiscard]] float Speed() const { return speed.ValueNow(*speed.CurrentScale()); }

    void Serve(int dishes) {
        for (int i = 0; i < dishes; ++i) {
            UseCards(Orders().front()->CardsNeeded());
            game.Pass(1s);
        }
    }

    SpeedScaleModel& speed = game.board.speedScale;
};

TEST_F(ScalesTest, TheSpeedScaleDrainsToItsSavePointPaysOnceAndHandsOverToTheNext) {
    level.speedScaleConfig = {"coins", "star"};
    Start();
    UseCards(1);
    game.Pass(1s);
    UseCards(2);
    // One card, less 0.5 for the second that passes, plus two cards makes 2.5. The wrong swipe
    // drops the bar to the save point at 2, and there it stops draining.
    EXPECT_FLOAT_EQ(Speed(), 2.5);
    Swipe(false);
    EXPECT_FLOAT_EQ(Speed(), 2);
    game.Pass(5s);
    EXPECT_FLOAT_EQ(Speed(), 2);

    UseCards(1);
    game.Pass(1s);
    EXPECT_EQ(Collected(KnownItems::Coin), 7);
    // The goal counts the burger's 10 coins as well, which are not among the collected rewards.
    EXPECT_EQ(goals.goalCollectMoney.Value()->currentAmount, 10 + 7);
    EXPECT_EQ(speed.currentSpeedScaleIndex.Value(), 1);

    UseCards(2);
    EXPECT_FALSE(speed.StarCollected()) << "The bar has yet to pass the step.";
    game.Pass(0.1s);
    EXPECT_TRUE(speed.StarCollected());
}

TEST_F(ScalesTest, TheSpeedScalesWildCardComesASecondLater) {
    level.speedScaleConfig = {"wild"};
    Start();
    UseCards(1);
    game.Pass(1s);
    EXPECT_EQ(Orders().front()->CardsNeeded(), 2);
    game.Pass(0.2s);
    EXPECT_EQ(Orders().front()->CardsNeeded(), 1);
}

TEST_F(ScalesTest, WhatTheWinningSwipeBringsTheScalesToIsPaidWithTheWinAndNothingAfter) {
    const struct {
        const char* speedScale;
        const char* giftScale;
        int scaleCoins;
        bool isScaleStar;
    } cases[] = {{"tips", "coins", 7 + 20, false}, {"late star", "", 0, true}};
    level.goals = {{GoalType::CollectRecipes, 1}};
    for (const auto& [speedScale, giftScale, scaleCoins, isScaleStar] : cases) {
        SCOPED_TRACE(speedScale);
        level.speedScaleConfig = {speedScale};
        level.giftScaleConfig = giftScale;
        Start();

        // The burger's third card reaches the step, fills the chest and wins.
        UseCards(3);
        ASSERT_EQ(State(), GameState::GameWin);
        EXPECT_EQ(Collected(KnownItems::Coin), scaleCoins);
        EXPECT_EQ(state.scaleStarAchieved.Value(), isScaleStar);

        game.Pass(1s);
        EXPECT_EQ(Collected(KnownItems::Coin), scaleCoins) << "Nothing is paid after the win.";
    }
}

TEST_F(ScalesTest, TheChestStartsAtItsSecondStepRepeatsItsLastAndKeepsNoSpareHearts) {
    level.giftScaleConfig = "coins";
    Start();
    // The first dish fills the 5 of the second step and pays 20. Each later pair of dishes fills
    // the last step, 8, and pays 300: 20, 320, 620.
    for (const int coins : {20, 20, 320, 320, 620}) {
        Serve(1);
        EXPECT_EQ(Collected(KnownItems::Coin), coins);
    }
}

TEST_F(ScalesTest, ADishThatTheChestsWildCardCompletesIsServed) {
    level.giftScaleConfig = "wild";
    level.goals = {{GoalType::CollectRecipes, 2}};
    Start();
    Serve(1);
    // Two cards leave the second burger one short, and the chest's wild card, earned by the first
    // dish, brings the win.
    UseCards(2);

    game.Pass(1s);

    EXPECT_EQ(State(), GameState::GameWin);
    EXPECT_EQ(state.servedDishesCount.Value(), 2);
}

} // namespace
} // namespace dishwave::test
