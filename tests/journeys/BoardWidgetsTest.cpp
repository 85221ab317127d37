// The orders, the goals, the limits and the scales, in a level that is being played.
#include "gameplay/board/goals/FailScaleLimitView.h"
#include "gameplay/board/recipes/RecipePanelView.h"
#include "gameplay/rules/IGameplayManager.h"
#include "gameplay/rules/scales/ScaleRewards.h"
#include "simulation/StandIns.h"
#include "support/BoardJourney.h"

namespace dishwave::test {
namespace {

using namespace audio;
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;

// Records each clip name in play order; whatever else the audio interface asks for falls to the
// Silence base.
struct Ears : simulation::Silence {
    void PlaySound(const std::string& clipName) override { sounds.push_back(clipName); }

    std::vector<std::string> sounds;
};

class BoardWidgets : public BoardJourney {
protected:
    void SetUp() override {
        // The swap has to be registered before Prepare() runs. The existing audio binding is
        // removed first so that IAudioManager resolves to ears alone.
        options.prepare = [this](Container& root) {
            root.Unbind<IAudioManager>();
            root.BindInstance<IAudioManager>(ears);
        };
        Prepare();
        // With a single active order, Orders().at(0) and the one recipe panel always refer to the
        // same thing. The speed and gift scales start blank, and a test that needs one sets it
        // before Begin().
        level.activeRecipesCount = 1;
        level.speedScaleConfig = {};
        level.giftScaleConfig = {};
    }

    // Those whose path holds the word, since the last call.
    std::vector<std::string> Heard(const std::string& word) {
        // The exchange empties the whole record, so sounds that don't match are dropped too and a
        // later call can't find them. An empty word matches everything, because find("") returns
        // 0.
        auto sounds = std::exchange(ears.sounds, {});
        std::erase_if(sounds, [&](const std::string& sound) { return sound.find(word) == std::string::npos; });
        return sounds;
    }

    void ServeDish() {
        // The count is taken before playing, so dishes served earlier can't satisfy the wait.
        const int served = State().servedDishesCount.Value();
        PlayUntil(*game, [&] { return State().servedDishesCount.Value() > served; }, quick);
    }

    // Reads left to right along the panel, one number per heart, taken from the heart's first
    // child.
    std::vector<float> HeartFills() {
        std::vector<float> fills;
        for (const Transform& heart : Panel()->HeartsAnimHandler().Children()) {
            fills.push_back(heart.Children().at(0).GetNumber("fillAmount"));
        }
        return fills;
    }

    ViewRef<RecipePanelView> Panel() { return game->GetStage().FindView<RecipePanelView>(); }
    GoalsAndLimitsModel& Goals() { return Model<GoalsAndLimitsModel>(); }
    int Mistakes() { return Goals().limitFailScale.Value()->currentAmount; }

    Ears ears;
};

TEST_F(BoardWidgets, AServedDishFliesToTheOpenGoalsAndItsPanelTakesTheNextOrder) {
    // The dish goal of 50 is far beyond what is served here, so the level stays open throughout.
    level.goals = {{GoalType::CollectRecipes, 50}, {GoalType::CollectHearts, 6}};
    Begin();
    Listener listener;
    std::vector<std::string> arrivals;
    listener.Listen(Panel()->HeartsAnimHandler()->OnHeartsAnimationFinished, [&] { arrivals.emplace_back("hearts"); });
    listener.Listen(Panel()->CookedAnimHandler()->OnCookedAnimationFinished, [&] { arrivals.emplace_back("dish"); });

    // Holding the pointer lets the later check tell a new order from the old one by identity, even
    // if both ask for the same dish.
    const RecipePtr first = Orders().at(0);
    ServeDish();
    game->Wait(1s);
    EXPECT_THAT(arrivals, testing::UnorderedElementsAre("hearts", "dish"));
    EXPECT_THAT(Heard("recipe"), ElementsAre(AudioNames::RecipeComplete));
    EXPECT_NE(Orders().at(0), first);
    EXPECT_EQ(Panel()->ViewEntity().data, Orders().at(0));
    EXPECT_EQ(game->GetStage().FindViews<RecipePanelView>().size(), 1U);

    // Adding 6 meets the heart goal whatever the first dish earned. The next dish then sends
    // nothing to it, and the label must stop at 6/6.
    Goals().AddCompletedHearts(6);
    arrivals.clear();
    ServeDish();
    game->Wait(1s);
    EXPECT_THAT(arrivals, ElementsAre("dish"));
    EXPECT_EQ(TextOf("amounts"), "6/6");

    // Leaves 0.3 s after serving, well inside the 1 s that the earlier checks allow for the
    // flights to land.
    ServeDish();
    game->Wait(0.3s);
    Leave();
}

TEST_F(BoardWidgets, HeartsDrainExceptInAPauseAndAnOrderThatRunsOutFailsOnce) {
    Begin();
    const RecipePtr order = Orders().at(0);
    // Five hearts share the lifetime, so each stands for 0.2 of it. At 0.7 that gives 0.7 / 0.2 =
    // 3.5 hearts: three full, one half and one empty.
    order->currentLifeTime = order->totalLifeTime * 0.7F;
    Model<IGameplayManager>().SetLevelPause(PauseStates::Settings, true);
    game->Wait(3s);
    EXPECT_THAT(HeartFills(), ElementsAre(1, 1, 1, FloatNear(0.5F, 0.05F), 0));

    Model<IGameplayManager>().SetLevelPause(PauseStates::Settings, false);
    game->WaitFor([&] { return Orders().at(0) != order; }, "the next order");
    EXPECT_THAT(HeartFills(), Each(testing::Gt(0.9F)));
    // ElementsAre with one name also rules out a second failure sound for the same order.
    EXPECT_THAT(Heard("recipe"), ElementsAre(AudioNames::RecipeFail));
    EXPECT_EQ(State().notServedDishesCount.Value(), 1);
}

TEST_F(BoardWidgets, ACloudWaitsOutAPauseAndStrikesOnlyAnOrderThatIsStillThere) {
    level.blockerConfig.recipeBlockersConfig = {.dropChance = 1,
                                                .recipeBlockers = {{RecipeBlockerConfigDto::BlockerType::Cloud, 1, 4}}};
    Begin();
    const auto replaceOrder = [&] {
        const RecipePtr order = Orders().at(0);
        // Running the lifetime down to zero makes the order expire by the game's own path, and the
        // wait ends once another order has taken its place.
        order->currentLifeTime = 0;
        game->WaitFor([&] { return Orders().at(0) != order; }, "the next order");
    };
    replaceOrder();
    replaceOrder();
    game->Wait(1.5s);
    Model<IGameplayManager>().SetLevelPause(PauseStates::Settings, true);
    game->Wait(5s);
    // The timer must read the same after five paused seconds as it would after the 1.5 s of play
    // before them.
    EXPECT_EQ(TextOf("cloudTimer"), "3");

    Model<IGameplayManager>().SetLevelPause(PauseStates::Settings, false);
    game->Wait(5s);
    // Two orders were run out by hand above, yet a single mistake and a single cloud sound are
    // expected over the whole test.
    EXPECT_EQ(Mistakes(), 1);
    EXPECT_THAT(Heard("cloud"), ElementsAre(AudioNames::RecipesBlockerCloud));
    EXPECT_FALSE(IsShown("cloudTimer"));
}

TEST_F(BoardWidgets, TheShieldTakesTheFirstMistakeAndTheStarTheNext) {
    Begin(KnownItems::BoosterFailShield);
    const auto& slots = game->GetStage().FindView<FailScaleLimitView>()->ExistedItems();
    // Stops the test here if the count differs, since the slots are indexed below.
    ASSERT_EQ(slots.size(), 3U);

    Goals().CountFail();
    EXPECT_THAT(Heard("shield"), ElementsAre(AudioNames::ShieldDisappears));
    EXPECT_FALSE(slots[0]->IsChecked());

    Goals().CountFail();
    Goals().AnnounceLimits();
    EXPECT_TRUE(slots[0]->IsChecked());
    EXPECT_FALSE(slots[1]->IsChecked());
    // The undos run in reverse: the first gives back the star, the second the shield.
    Goals().MakeFailScaleUndo();
    Goals().MakeFailScaleUndo();
    EXPECT_THAT(Heard(""),
                ElementsAre(AudioNames::MistakeStarLost, AudioNames::MistakeStarRefresh, AudioNames::ShieldAppears));
}

TEST_F(BoardWidgets, TheClockRunsOnlyInActivePlayAndLosesTheLevel) {
    level.limits = {{LimitType::FailsLimit, 3}, {LimitType::TimeSecondsLimit, 5}};
    // Enter() is used in place of Begin() so the test can watch the clock while the goals popup is
    // still up.
    Enter();
    game->Until(NavigationRoutes::LevelGoalsHintPopup.path);
    game->Wait(1.5s);
    EXPECT_EQ(TextOf("timerLabel"), "00:05");

    game->WaitFor([&] { return State().IsActive(); }, "the level to start");
    game->Wait(1.5s);
    Model<IGameplayManager>().SetLevelPause(PauseStates::Settings, true);
    game->Wait(10s);
    // 1.5 s of play leaves 3.5 s, which the label rounds up to 00:04. The ten paused seconds don't
    // count.
    EXPECT_EQ(TextOf("timerLabel"), "00:04");
    Model<IGameplayManager>().SetLevelPause(PauseStates::Settings, false);
    // 1.5 s + 3.6 s = 5.1 s of active play, just past the limit of 5.
    game->Wait(3.6s);
    EXPECT_EQ(State().state.Value(), GameState::GameLose);
    EXPECT_EQ(TextOf("timerLabel"), "00:00");
}

TEST_F(BoardWidgets, EachMarkOfTwoSpeedScalesSoundsAndPaysOnce) {
    level.speedScaleConfig = {"speed/first", "speed/tips"};
    Begin();
    // Coins are compared with this starting amount, not with zero.
    const int coins = Collected(KnownItems::Coin);
    SpeedScaleModel& scales = Model<SpeedScaleModel>();
    // All the moves land before one single step, so several marks can be passed within the same
    // frame.
    const auto climb = [&](int moves) {
        for (int move = 0; move < moves; ++move) {
            scales.CountGoodMove();
        }
        game->Step();
    };

    climb(4);
    EXPECT_THAT(Heard("speedscale"), ElementsAre(AudioNames::SpeedScaleSavepoint1, AudioNames::SpeedScaleSavepoint1,
                                                 AudioNames::SpeedScaleSavepoint1, AudioNames::SpeedScaleStar));
    EXPECT_TRUE(scales.StarCollected());

    climb(8);
    const auto sounds = Heard("speedscale");
    EXPECT_THAT(sounds, testing::Contains(AudioNames::SpeedScaleGift).Times(1));
    EXPECT_THAT(sounds, testing::Contains(AudioNames::SpeedScaleSavepoint2).Times(1));

    // After the failed move the scales are climbed again. The star sounds once more, but the coins
    // must end only 5 above the start, so passing a mark again doesn't pay again.
    scales.CountFailMove();
    climb(9);
    game->Wait(2s);
    EXPECT_THAT(Heard("speedscale"), testing::Contains(AudioNames::SpeedScaleStar).Times(1));
    EXPECT_EQ(Collected(KnownItems::Coin), coins + 5);
}

TEST_F(BoardWidgets, ADishThatTheChestsWildCardCompletesWinsTheLevel) {
    level.goals = {{GoalType::CollectRecipes, 1}};
    level.giftScaleConfig = "gift/wild";
    Begin();
    // Clearing every line and then asking for one piece of the first leaves the order a single
    // ingredient short, so one wild card can complete it.
    for (IngredientConfigDataEntity& line : Orders().at(0)->ingredients) {
        line.amount = 0;
    }
    Orders().at(0)->ingredients.at(0).amount = 1;

    // Two fillings before the chest has opened are one gift.
    Model<GiftScaleModel>().CollectHearts(8);
    Model<GiftScaleModel>().CollectHearts(8);
    // At 1.6 s the gift has sounded but the level is still running; the win must arrive within the
    // next 0.2 s.
    game->Wait(1.6s);
    EXPECT_THAT(Heard("giftScale_filled"), testing::SizeIs(1));
    EXPECT_TRUE(State().IsActive());
    game->Wait(0.2s);
    EXPECT_EQ(State().state.Value(), GameState::GameWin);
    Leave();
}

} // namespace
} // namespace dishwave::test
