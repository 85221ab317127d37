// The lessons of the early levels, on the levels that ship.
#include "gameplay/board/boosters/BottomPanelView.h"
#include "gameplay/board/goals/FailScaleLimitView.h"
#include "gameplay/board/goals/TopPanelView.h"
#include "gameplay/board/recipes/RecipePanelView.h"
#include "gameplay/board/scales/SpeedScaleView.h"
#include "gameplay/rules/boosters/IBoosterManager.h"
#include "gameplay/rules/goals/GoalsAndLimitsModel.h"
#include "support/BoardJourney.h"

namespace dishwave::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Where a widget is on the board.
struct Place {
    // Each initialiser reads the parameter, which hides the member of the same name, so the saved
    // values are those of the moment of construction. The widget itself stays a live handle, and
    // the checks below compare what it says now with what was saved.
    explicit Place(const Transform& widget)
        : widget(widget), parent(widget.Parent()), index(widget.SiblingIndex()), position(widget.Position()),
          size(widget.Size()) {}

    // The parent and the sibling index are left out on purpose: a widget that a lesson has
    // borrowed may hang elsewhere in the tree and must still look as if it had not moved.
    void ExpectUnmoved() const {
        EXPECT_NEAR((widget.Position() - position).Length(), 0, 1);
        EXPECT_EQ(widget.Size(), size);
    }
    void ExpectBack() const {
        ExpectUnmoved();
        EXPECT_TRUE(widget.Parent() == parent);
        EXPECT_EQ(widget.SiblingIndex(), index);
        // The scale is held against 1 and not against a saved value, so a Place only suits widgets
        // that rest at scale 1.
        EXPECT_NEAR(widget.Scale(), 1, 0.001);
    }

    Transform widget;
    Transform parent;
    int index;
    Vec2 position;
    Vec2 size;
};

class Tutorials : public BoardJourney {
protected:
    // Fills the fixture's level with the shipped configuration of the player's current level.
    // Levels count from 1 and the list from 0, so level 7 is read at index 6, and at() throws if
    // the world has no such level. It must run before Enter or Begin; a test that wants a changed
    // level edits it in between.
    void PrepareShipped(int order) {
        StartAs({.levelOrder = order});
        const auto progression = Profile().GetWorldProgression();
        level = game->Get<WorldCollection>()
                    .Require(progression.currentWorld)
                    .levelConfigsDto.at(static_cast<std::size_t>(progression.levelProgress.level - 1));
    }

    // Plays until that lesson opens, and notes where the widgets were just before.
    void PlayInto(Route lesson, const std::function<std::vector<Transform>()>& widgets) {
        // The widgets are asked for inside the handler because the board does not exist yet when
        // PlayInto is called. Routes other than the lesson yield an empty list, so their opening
        // notes nothing. The subscription ends with this method, but the noted places stay and add
        // up over several calls.
        const Subscription watch = game->Get<INavigation>().OnOpenWindowHandler.Subscribe([&](Route route) {
            for (const Transform& widget : route == lesson ? widgets() : std::vector<Transform>()) {
                places.emplace_back(widget);
            }
        });
        Enter();
        const auto isOpen = [&] { return game->IsOpen(lesson.path); };
        // These two lessons need play before they open, so cards are swiped until they do; the
        // others are simply waited for. The IsDecided check keeps the loop from running on after
        // the level has been won or lost.
        if (lesson == NavigationRoutes::SpeedScaleTutorial || lesson == NavigationRoutes::UndoTutorial) {
            WaitForStart();
            while (!isOpen() && !State().IsDecided()) {
                SwipeRightly();
                game->Wait(0.2s);
            }
        }
        game->Until(lesson.path);
        game->Wait(0.5s);
        EXPECT_EQ(State().state.Value(), GameState::Pause);
    }

    // A lesson lights a widget by taking it out of the scene's tree. The climb goes from parent to
    // parent: if it meets the scene, the widget is still an ordinary part of the board and the
    // result is false; if it runs out of parents first, the result is true. The argument is a
    // copy, so the caller's handle does not move.
    bool IsLit(Transform widget) {
        while (widget && widget != game->GetStage().Scene()) {
            widget = widget.Parent();
        }
        return !widget;
    }

    // IsActive is tested before IsLit because a null widget has no parent to climb to and would
    // count as lit.
    void ExpectLentInPlace() {
        for (const Place& place : places) {
            EXPECT_TRUE(place.widget.IsActive() && IsLit(place.widget));
            place.ExpectUnmoved();
        }
    }

    // Play must go on within two seconds, and a further 0.3 seconds pass before the places are
    // compared. With no places noted, this only checks that the level goes on.
    void ExpectBoardAsItWas() {
        game->WaitFor([&] { return State().IsActive(); }, "the level to go on", 2s);
        game->Wait(0.3s);
        for (const Place& place : places) {
            place.ExpectBack();
        }
    }

    // Gives the steps in the order in which the events were recorded, so tests can check the order
    // and the absence of repeats at once.
    std::vector<std::string> Steps(const std::string& event) {
        std::vector<std::string> steps;
        for (const Json& properties : Events(event)) {
            steps.push_back(properties.at("step"));
        }
        return steps;
    }

    GameplayView& Board() { return *game->GetStage().FindView<GameplayView>(); }
    ViewRef<RecipePanelView> Panel() { return game->GetStage().FindView<RecipePanelView>(); }
    int MarkedSlots() {
        const auto& slots = Board().failScaleLimitView->ExistedItems();
        return static_cast<int>(std::ranges::count_if(slots, [](const auto& slot) { return slot->IsChecked(); }));
    }

    // Filled by PlayInto or by the test itself. A test that enters a level a second time must
    // clear it first, or it would check the widgets of the board it has left.
    std::vector<Place> places;
};

TEST_F(Tutorials, ANewPlayerIsGuidedThroughTheFirstDishAndWinsByTouches) {
    LaunchAsNewPlayer();
    game->Tap("acceptButton");
    game->Until("SwipeCardTutorial");

    const std::pair<const char*, bool> exercise[] = {{"Swipe up", true}, {"Swipe down", false}, {"one more", true}};
    for (const auto& [hint, isUp] : exercise) {
        // Each round swipes the wrong way first. In the first round that is down: the hint must
        // still say "Swipe up", and only the swipe up that follows leads on to the round with
        // "Swipe down".
        Swipe(*game, isUp ? SwipeDirection::Down : SwipeDirection::Up);
        EXPECT_THAT(TextOf("hintTextTop"), HasSubstr(hint)) << "The wrong way changes nothing.";
        Swipe(*game, isUp ? SwipeDirection::Up : SwipeDirection::Down);
    }
    game->Wait(3s);
    game->Tap("continueBtn");
    EXPECT_THAT(Steps("tutorial completed"), ElementsAre("Step1", "Step2", "Step3", "Step4"));
    EXPECT_EQ(Model<GoalsAndLimitsModel>().goalCollectRecipes.Value()->currentAmount, 1);
    // The three deliberate wrong swipes of the exercise must not count as errors.
    EXPECT_EQ(State().errorsCount.Value(), 0);

    while (!game->IsOpen("GoodSwipeUpTutorial")) {
        SwipeRightly();
    }
    EXPECT_TRUE(IsShown("matchIngredient"));
    EXPECT_EQ(PlayLevel(*game, quick), LevelResult::Won);
    EXPECT_THAT(Steps("tutorial started"), ElementsAre("RollBackCorrectUp"));
}

TEST_F(Tutorials, EveryMistakeOfTheFirstLevelsIsShownAndTakenBack) {
    PrepareShipped(2);
    Begin();
    game->Wait(1s);
    // Noted once, before the first mistake, so every round compares the panel with its untouched
    // state and a small shift cannot add up unseen.
    places.emplace_back(Panel());

    // The first and the second mistake upwards differ in warning and in recorded step, so the
    // order of these rows matters.
    const std::pair<bool, const char*> mistakes[] = {{true, "Wait!"}, {false, "Wait!"}, {true, "Oh no!"}};
    for (const auto& [isUp, warning] : mistakes) {
        // Plays correctly until the top card allows the wanted mistake. For a mistake upwards it
        // goes on while using the card is the best move, and stops at a card that should not be
        // used; the wrong swipe is then the one upwards.
        while ((simulation::BestMove(*TopCard(), Orders()) == simulation::Move::Use) == isUp) {
            SwipeRightly();
            game->Wait(1.5s);
        }
        const CardPtr card = TopCard();
        SwipeRightly(false);
        game->Wait(0.5s);
        EXPECT_THAT(TextOf("chiefText"), HasSubstr(warning));
        EXPECT_TRUE(IsShown("redCrossMistake"));
        // The two kinds of mistake point at different things: upwards the recipe panel is lit,
        // downwards the matching ingredient is shown instead.
        EXPECT_EQ(IsLit(Panel()), isUp);
        EXPECT_EQ(IsShown("matchIngredient"), !isUp);
        EXPECT_EQ(MarkedSlots(), 1);

        // The position is kept because the first tap may already remove the button, and a search
        // for it would then fail. The second tap stands for an impatient player and must not
        // disturb the return to the board.
        const Vec2 button = game->FindTappable("continueBtn").Position();
        game->TapAt(button);
        game->TapAt(button);
        ExpectBoardAsItWas();
        EXPECT_EQ(TopCard()->IngredientId(), card->IngredientId());
        EXPECT_EQ(MarkedSlots(), 0);
    }
    EXPECT_THAT(Steps("tutorial started"), ElementsAre("RollBackErrorUpFirst", "RollBackErrorDown", "RollBackErrorUp"));
}

TEST_F(Tutorials, AWarningCopesWithAWildCardAndWithoutAFailScale) {
    PrepareShipped(2);
    // Without limits the board has no fail scale to mark, and the warning must do without it.
    level.limits.clear();
    Begin();
    const auto wild = std::make_shared<IngredientCardDataEntity>();
    wild->cardType = KnownItems::WildCard;
    // The swipe is reported straight to the manager, so the test does not depend on a wild card
    // lying on top.
    Model<IGameplayManager>().OnCardSwiped(wild, false, SwipeDirections::Down);
    game->Until("FailSwipeDownTutorial");
    EXPECT_FALSE(IsShown("redCrossMistake"));
    game->Tap("continueBtn");
    ExpectBoardAsItWas();
}

TEST_F(Tutorials, TheHeartsAreShownWithTheirGoalOnEveryAttempt) {
    PrepareShipped(7);
    for (int attempt = 0; attempt < 2; ++attempt) {
        PlayInto(NavigationRoutes::LoyaltyTutorial, [&] {
            return std::vector<Transform>{Panel()->HeartsAnimHandler(), Board().topPanelView->goalCollectHeartsView};
        });
        ExpectLentInPlace();
        game->Tap("continueBtn");
        ExpectBoardAsItWas();
        // The next attempt builds its own board, so the places of this one must go.
        places.clear();
        Leave();
    }
    EXPECT_THAT(Steps("tutorial completed"), ElementsAre("LoyaltyTutorial", "LoyaltyTutorial"));
}

// Nothing is checked after the game is destroyed; getting through the destruction is the test.
TEST_F(Tutorials, TheGameCanBeClosedWhileALessonHoldsTheHearts) {
    PrepareShipped(7);
    Enter();
    game->Until(NavigationRoutes::LoyaltyTutorial.path);
    game->Wait(0.5s);
    // The hearts are still drawn in the lesson when the board that owns them goes.
    game.reset();
}

TEST_F(Tutorials, TheSpeedScaleIsShownOnceAndThenItsRewards) {
    PrepareShipped(5);
    PlayInto(NavigationRoutes::SpeedScaleTutorial,
             [&] { return std::vector<Transform>{Board().speedScaleView, Board().speedScaleView->FillBar()}; });
    // Read while the lesson is open and compared once it has closed, so the rewards must return to
    // their container in the same order.
    const auto rewards = Board().speedScaleView->RewardsContainer().Children();
    ExpectLentInPlace();
    // The first tap only turns to the second page, where the widgets must still be lit; the second
    // tap closes the lesson.
    game->Tap("continueBtn");
    EXPECT_THAT(TextOf("chiefText"), HasSubstr("milestones"));
    ExpectLentInPlace();
    game->Tap("continueBtn");
    ExpectBoardAsItWas();
    EXPECT_TRUE(Board().speedScaleView->RewardsContainer().Children() == rewards);
    // Playing the level to its end gives the lesson every chance to open again, yet its step may
    // be recorded only once.
    PlayLevel(*game, quick);
    EXPECT_THAT(Steps("tutorial completed"), ElementsAre("SpeedScaleTutorial"));
}

TEST_F(Tutorials, TheChefKeepsHisPlaceWhenTheWindowIsResized) {
    PrepareShipped(5);
    Begin();
    PlayUntil(*game, [&] { return game->IsOpen(NavigationRoutes::SpeedScaleTutorial.path); }, quick);
    game->Wait(1s);
    const Transform words = game->GetStage().FindObjects("chiefText").at(0);
    const float height = words.Position().y;
    // The window grows taller and shrinks again before a single step, and the chef's words must
    // end at the height they had.
    game->Host().Resize({540, 1200});
    game->Host().Resize({540, 960});
    game->Step();
    EXPECT_NEAR(words.Position().y, height, 1);
}

TEST_F(Tutorials, ALessonThatIsStillWaitingEndsWithItsLevel) {
    PrepareShipped(29);
    Begin();
    Leave();
    // Level 29 has a lesson of its own, and the test leaves before it opens. With another order
    // the second game should have none, so a lesson that appears within the 15 seconds would be a
    // leftover of the first.
    level.order = 30;
    Begin();
    game->Wait(15s);
    EXPECT_TRUE(State().IsActive());
    EXPECT_THAT(Steps("tutorial completed"), IsEmpty());
}

struct Lesson {
    int levelOrder;
    Route route;
    // The field that refers to the widget that it is about.
    const char* widget;
};

// The route's path becomes part of the test's name, so it must be unique within a suite and hold
// only characters that GoogleTest accepts there.
std::string NameOf(const testing::TestParamInfo<Lesson>& info) {
    return std::string(info.param.route.path);
}

class LimitTutorials : public Tutorials, public testing::WithParamInterface<Lesson> {};
INSTANTIATE_TEST_SUITE_P(, LimitTutorials,
                         testing::Values(Lesson{33, NavigationRoutes::NoFailedRecipesTutorial, "limitNoFailView"},
                                         Lesson{72, NavigationRoutes::RecipeLimitTutorial, "limitRecipesView"}),
                         NameOf);

TEST_P(LimitTutorials, TheLimitIsLitAndGivenBack) {
    const Lesson& lesson = GetParam();
    PrepareShipped(lesson.levelOrder);
    PlayInto(lesson.route, [&] { return game->GetStage().FindObjects(lesson.widget); });
    // An empty list would let the checks below pass without looking at anything, so the test stops
    // here unless exactly one widget was found.
    ASSERT_EQ(places.size(), 1);
    ExpectLentInPlace();
    game->Tap("continueBtn");
    ExpectBoardAsItWas();
    EXPECT_THAT(Steps("tutorial completed"), ElementsAre(lesson.route.path));
}

class BoosterTutorials : public Tutorials, public testing::WithParamInterface<Lesson> {};
INSTANTIATE_TEST_SUITE_P(, BoosterTutorials,
                         testing::Values(Lesson{4, NavigationRoutes::UndoTutorial, "undoBoosterButtonView"},
                                         Lesson{18, NavigationRoutes::WildTutorial, "wildBoosterButtonView"},
                                         Lesson{29, NavigationRoutes::LoyaltyBoosterTutorial,
                                                "maxLoyaltyBoosterButtonView"}),
                         NameOf);

TEST_P(BoosterTutorials, OnlyATouchOnTheButtonEndsItAndUsesTheBoosterForFree) {
    const Lesson& lesson = GetParam();
    PrepareShipped(lesson.levelOrder);
    const bool isAboutHearts = lesson.route == NavigationRoutes::LoyaltyBoosterTutorial;
    PlayInto(lesson.route, [&] {
        auto widgets = game->GetStage().FindObjects(lesson.widget);
        if (isAboutHearts) {
            // The hearts are added after the button, because the test later takes the first place
            // for the button's.
            widgets.push_back(Panel()->HeartsAnimHandler());
        }
        return widgets;
    });
    EXPECT_EQ(IsLit(Panel()->HeartsAnimHandler()), isAboutHearts);
    const int coins = Count(KnownItems::Coin);
    int uses = 0;
    auto& boosters = Model<IBoosterManager>();
    Listener listener;
    // All three events feed one counter, so a single use in total also rules out that another
    // booster was used along with the right one.
    for (Event<>* used : {&boosters.OnUndoUsed, &boosters.OnWildUsed, &boosters.OnMaxLoyaltyUsed}) {
        listener.Listen(*used, [&] { ++uses; });
    }

    const Vec2 button = places.front().position;
    // A touch 200 units beside the button must leave the lesson open; only the one on the button
    // may end it.
    game->TapAt(button + Vec2{200, 0});
    EXPECT_TRUE(game->IsOpen(lesson.route.path));
    game->TapAt(button);
    ExpectBoardAsItWas();
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(Count(KnownItems::Coin), coins);
    EXPECT_THAT(Steps("tutorial completed"), ElementsAre(lesson.route.path));
}

} // namespace
} // namespace dishwave::test
