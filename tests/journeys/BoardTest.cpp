// A level on the screen, played by touches.
#include "catalogue/interfaces/GameSettings.h"
#include "debug/interfaces/ISrOptionsBridge.h"
#include "gameplay/board/Flight.h"
#include "gameplay/board/blockers/BlockerName.h"
#include "gameplay/board/blockers/CardBlockerViewBase.h"
#include "gameplay/board/boosters/BottomPanelView.h"
#include "gameplay/rules/scales/GiftScaleModel.h"
#include "gameplay/rules/scales/SpeedScaleModel.h"
#include "lobby/rewards/FlyRewardsAnimationHandler.h"
#include "support/BoardJourney.h"

namespace dishwave::test {
namespace {

using testing::ElementsAre;

// A test calls Prepare, shapes the level, and then calls Begin to have it opened on the board. The
// loops set the level up again after each Prepare, and one Prepare may serve several levels in a
// row.
class Board : public BoardJourney {
protected:
    // One cover view serves card after card, so a single subscription sees each opening. The old
    // answer is cleared first, so that an earlier case cannot be taken for this one.
    ViewRef<CardBlockerViewBase> WatchCover() {
        const auto cover = game->GetStage().FindView<CardBlockerViewBase>();
        openedByHand.reset();
        coverWatch = cover->OnHidden.Subscribe([this](bool /*wasShown*/, bool byHand) { openedByHand = byHand; });
        return cover;
    }

    // Adds up the entries with this id among the rewards that the profile holds until they are
    // claimed, and gives 0 when there is none.
    int CachedAmount(const std::string& itemId) {
        int amount = 0;
        for (const SeveralItem& reward : Profile().GetCachedRewards().cachedRewards) {
            amount += reward.itemId == itemId ? reward.amount : 0;
        }
        return amount;
    }

    // So that the next swipe up serves the first order.
    void WantOnlyTheTopCard() {
        // Empties the lines in place instead of removing them, so a test may give one an amount
        // again afterwards, as the jackpot test does with the second line.
        for (IngredientConfigDataEntity& line : Orders().at(0)->ingredients) {
            line.amount = 0;
        }
        // Replacing the line resets its other fields too. The top card's kind may be one that the
        // recipe did not ask for.
        Orders().at(0)->ingredients.at(0) = {.id = TopCard()->IngredientId(), .amount = 1};
    }

    // Unset until a cover is hidden, then true if the player opened it and false if something else
    // did.
    std::optional<bool> openedByHand;
    Subscription coverWatch;
};

class BoardByPointer : public Board, public testing::WithParamInterface<PointerKind> {
protected:
    // Prepare runs before the pointer is chosen, since it makes the game whose host takes the
    // choice.
    void SetUp() override {
        Prepare();
        game->Host().UsePointer(GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(, BoardByPointer, testing::Values(PointerKind::Mouse, PointerKind::TouchScreen),
                         [](const auto& info) { return info.param == PointerKind::Mouse ? "Mouse" : "TouchScreen"; });

TEST_P(BoardByPointer, TheCardFollowsTheFingerAndOnlyAFarReleaseIsASwipe) {
    Begin();
    const auto card = Deck()->GetTopCard();
    const Vec2 start = Deck().Position();

    game->Host().Press(start);
    game->Host().MoveTo(start + Vec2{270, 60});
    game->Step();
    // The card sits under the finger, measured from where the press began, and leans as it is
    // dragged aside.
    EXPECT_NEAR((card.LocalPosition() - Vec2{270, 60}).Length(), 0, 2);
    EXPECT_NEAR(card.Rotation(), -7.5, 0.1);
    game->Host().Release(start + Vec2{270, 60});

    // None of these is a swipe: 96 up or down is too little, and 400 aside with 4 up counts by its
    // height alone. Below, 104 is enough, so the border lies between 96 and 104.
    for (const Vec2 way : {Vec2{0, 96}, Vec2{0, -96}, Vec2{400, 4}}) {
        game->Drag(start, start + way);
        game->Wait(0.1s);
        EXPECT_FALSE(card->Data()->used);
        EXPECT_NEAR(card.LocalPosition().Length(), 0, 0.1);
    }

    const CardPtr first = TopCard();
    game->Drag(start, start + Vec2{0, 104});
    EXPECT_TRUE(first->usingResult);
    // The first swipe records no time and the second does, as a time needs a swipe before it.
    EXPECT_TRUE(State().swipeTime.empty());
    const CardPtr second = TopCard();
    game->Drag(start, start + Vec2{0, -104});
    EXPECT_TRUE(second->declineResult);
    EXPECT_EQ(State().swipeTime.size(), 1);
    game->Wait(0.3s);
    EXPECT_EQ(game->GetStage().FindViews<DeckCardView>().size(), 2);
}

TEST_P(BoardByPointer, EachCoverHoldsTheCardUntilItsOwnGestureOpensIt) {
    // The third number of a blocker is not simply the gestures it takes. A chain with 5 opens at
    // the third, and a zip takes one whether the number is 1 or -1.
    const struct {
        CardBlockerConfigDto blocker;
        int gestures;
    } cases[] = {{{BlockerType::Ice, 1, 3}, 3},
                 {{BlockerType::Chain, 1, 5}, 3},
                 {{BlockerType::Liquid, 1, 2}, 2},
                 {{BlockerType::Zip, 1, 1}, 1},
                 {{BlockerType::Zip, 1, -1}, 1}};
    for (const auto& [blocker, gestures] : cases) {
        SCOPED_TRACE(BlockerName(blocker.type));
        level.blockerConfig.cardBlockersConfig = {1, {blocker}};
        Begin();
        const auto cover = WatchCover();
        EXPECT_FALSE(cover.IsActive()) << "The first card is free.";
        SwipeRightly();

        const CardPtr covered = TopCard();
        // A drag of 200 up would play a free card. This one starts 330 beside the middle, and the
        // covered card must stay all the same.
        game->Drag(Deck().Position() + Vec2{330, 0}, Deck().Position() + Vec2{330, 200});
        EXPECT_FALSE(covered->used);
        for (int gesture = 0; gesture < gestures; ++gesture) {
            // Checked before each gesture, so a cover that opened one gesture too early shows up
            // here.
            EXPECT_FALSE(Deck()->DragEnable());
            OpenCover(*game);
            game->Wait(0.4s);
        }
        EXPECT_FALSE(cover.IsActive());
        EXPECT_EQ(openedByHand, true);

        SwipeRightly();
        EXPECT_TRUE(covered->used);
        EXPECT_TRUE(cover.IsActive()) << "The same cover serves the next card.";
        OpenCover(*game);
        Leave();
    }
}

TEST_P(BoardByPointer, ATouchedBombHoldsTheCardsForAWhile) {
    level.blockerConfig.bombBlockerConfig = {true, 6, 3, {{1, 3}}, 1, 2};
    Begin();
    game->WaitFor([&] { return game->FindTappable("bomb").Exists(); }, "a bomb");
    game->Wait(1s);
    game->Tap("bomb");
    game->Wait(0.2s);
    game->Wait(1.6s);
    // 1.8 seconds after the tap the cards are still held, and 2.1 seconds after it they are free.
    EXPECT_FALSE(Deck()->DragEnable());
    game->Wait(0.3s);
    EXPECT_TRUE(Deck()->DragEnable());
    EXPECT_FALSE(IsShown("bomb"));

    // A card that is dragged into one sets it off too, and is not played.
    game->WaitFor([&] { return game->FindTappable("bomb").Exists(); }, "the next wave");
    const CardPtr card = TopCard();
    game->Drag(Deck().Position(), game->FindTappable("bomb").Position());
    EXPECT_FALSE(Deck()->DragEnable());
    EXPECT_FALSE(card->used);
    // The count goes up with each wave, and this is the second.
    EXPECT_EQ(State().shownCardBlockerBombsCount.Value(), 2);
    Leave();
}

TEST_F(Board, ABusyLevelIsWonInAWindowOfAnyShape) {
    const std::pair<WindowSize, PointerKind> devices[] = {{{540, 1200}, PointerKind::TouchScreen},
                                                          {{720, 960}, PointerKind::TouchScreen},
                                                          {{1280, 720}, PointerKind::Mouse}};
    for (const auto& [size, pointer] : devices) {
        // The size must be set before Prepare, which makes the game with it, and the pointer after
        // it, on the new host.
        options.size = size;
        Prepare();
        game->Host().UsePointer(pointer);
        level.goals = {{GoalType::CollectRecipes, 2}};
        level.cardTypesConfigDto.wildCardChance = 0.2F;
        level.blockerConfig.bombBlockerConfig = {true, 3, 4, {{1, 2}}, 1, 2};
        level.blockerConfig.cardBlockersConfig = {0.3F,
                                                  {{BlockerType::Ice, 1, 2},
                                                   {BlockerType::Chain, 1, 2},
                                                   {BlockerType::Liquid, 1, 3},
                                                   {BlockerType::Zip, 1, 1}}};
        Begin();
        EXPECT_EQ(PlayLevel(*game, quick), LevelResult::Won) << size.width;
    }
}

TEST_F(Board, AWinKeepsItsRewardsAndTheMissionInTheProfile) {
    Prepare();
    auto progression = Profile().GetWorldProgression();
    // Levels count from 1 and the missions from 0. The list may be shorter than that, so it is
    // resized until the level has a slot.
    const auto index = static_cast<std::size_t>(progression.levelProgress.level - 1);
    progression.missionsProgress.resize(index + 1);
    progression.missionsProgress[index] = {
        .levelId = level.id, .missionType = MissionType::FirstTryLimit, .reward = {"CO", 9}, .missionTriesCount = 1};
    Profile().SetWorldProgression(progression);
    level.goals = {{GoalType::CollectRecipes, 2}};
    level.rewards = {{KnownItems::Coin, 40}};
    // Both scales are taken out, so that no coins of theirs upset the sums below.
    level.speedScaleConfig = {};
    level.giftScaleConfig = {};
    Begin(KnownItems::BoosterX2Coins);
    EXPECT_EQ(Count(KnownItems::Life), 4);
    const int coinsBefore = Collected(KnownItems::Coin);

    ASSERT_EQ(PlayLevel(*game, quick), LevelResult::Won);

    EXPECT_FALSE(Deck()->DragEnable());
    // The booster doubles the coins gathered on the board and the level's 40 alike, while the
    // hammers stay single. The mission's 9 are not in this list.
    EXPECT_THAT(Profile().GetCachedRewards().cachedRewards,
                ElementsAre(SeveralItem{KnownItems::Coin, 2 * (coinsBefore + 40)},
                            SeveralItem{KnownItems::Hammer, Collected(KnownItems::Hammer)}));
    const auto mission = Profile().GetWorldProgression().missionsProgress[index];
    EXPECT_TRUE(mission.isRewardWon);
    EXPECT_EQ(mission.missionTriesCount, 0);
    game->Until(NavigationRoutes::LevelPreWinPopup.path);
    // Leaves while the win is still being announced, so the result popup must not open once the
    // player has gone.
    Leave();
    EXPECT_FALSE(game->IsOpen(NavigationRoutes::LevelWinPopup.path));
}

TEST_F(Board, TheLevelsCoinsFlyIntoTheLobbyBesideTheVisitorsOwn) {
    Prepare({.items = {{KnownItems::Coin, 0}}});
    auto progression = Profile().GetWorldProgression();
    const auto index = static_cast<std::size_t>(progression.levelProgress.level - 1);
    progression.missionsProgress.resize(index + 1);
    progression.missionsProgress[index] = {
        .levelId = level.id, .missionType = MissionType::WithoutLimit, .reward = {"CO", 500}, .missionTriesCount = 1};
    Profile().SetWorldProgression(progression);
    level.goals = {{GoalType::CollectRecipes, 2}};
    level.rewards = {{KnownItems::Coin, 40}};
    level.speedScaleConfig = {};
    level.giftScaleConfig = {};
    Begin();
    ASSERT_EQ(PlayLevel(*game, quick), LevelResult::Won);
    game->Until(NavigationRoutes::LevelWinPopup.path);
    game->Tap("okButton");
    game->Until(NavigationRoutes::LobbyScene.path);
    std::vector<std::string> flying;
    // The icons are collected as soon as the lobby is open, while they still fly. The level's
    // coins must be one icon, whatever else flies beside them.
    for (const auto& icon : game->GetStage().FindViews<lobby::FlyReward>()) {
        flying.push_back(icon->itemId);
    }
    EXPECT_THAT(flying, testing::Contains(KnownItems::Coin).Times(1));
}

TEST_F(Board, WhatTheScalesReachOnTheWinningSwipeIsPaidWithTheWinAndOnlyOnce) {
    const struct {
        const char* speedScale;
        int goodMoves;
        const char* giftScale;
        int scaleCoins;
        bool isScaleStar;
    } cases[] = {{"speed/tips", 3, "gift/coins", 5 + 10, false},
                 {"speed/first", 3, "", 0, true},
                 // A wild card is of no use once the level is won.
                 {"speed/encore", 4, "", 0, false},
                 {"speed/first", 3, "gift/wild", 0, true}};
    for (const auto& [speedScale, goodMoves, giftScale, scaleCoins, isScaleStar] : cases) {
        SCOPED_TRACE(speedScale);
        Prepare({.items = {{KnownItems::Coin, 0}}});
        level.goals = {{GoalType::CollectRecipes, 1}};
        level.activeRecipesCount = 1;
        level.rewards = {};
        level.speedScaleConfig = {speedScale};
        level.giftScaleConfig = giftScale;
        Begin();
        // Cuts the order to one card of its own first ingredient. The deck may deal others first,
        // so the loop below plays those rightly until the one comes that wins, within 40 cards.
        for (IngredientConfigDataEntity& line : Orders().at(0)->ingredients) {
            line.amount = 0;
        }
        Orders().at(0)->ingredients.at(0).amount = 1;
        for (int card = 0; simulation::BestMove(*TopCard(), Orders()) != simulation::Move::Use; ++card) {
            ASSERT_LT(card, 40);
            SwipeRightly();
        }

        // The bar and the chest stand just short of their marks, which the winning dish passes.
        SpeedScaleModel& speed = Model<SpeedScaleModel>();
        for (int move = 0; move < goodMoves; ++move) {
            speed.CountGoodMove();
        }
        // Stops a tenth short of one more move, so the swipe's own move carries the bar over the
        // mark.
        speed.CurrentScale()->currentValue += 0.9F;
        if (GiftScaleModel& chest = Model<GiftScaleModel>(); chest.HasScale()) {
            // One heart short of the current step, so that any dish with a heart left fills the
            // chest.
            chest.CollectHearts(
                chest.steps.Value().at(static_cast<std::size_t>(chest.stepIndex.Value())).dto->itemsToCollect - 1);
        }
        // A frame passes before the coins are noted, so what comes in later counts as paid by the
        // winning swipe.
        game->Step();
        const int coinsBefore = Collected(KnownItems::Coin);
        SwipeRightly();
        EXPECT_THAT(game->GetStage().FindViews<Flight>(), testing::IsEmpty()) << "No wild card flies to the orders.";
        game->Until(NavigationRoutes::LevelWinPopup.path);
        game->Wait(1s);

        const int cachedCoins = CachedAmount(KnownItems::Coin);
        EXPECT_EQ(cachedCoins, coinsBefore + scaleCoins);
        EXPECT_EQ(Collected(KnownItems::Coin), cachedCoins) << "Nothing is paid after the win.";
        EXPECT_EQ(State().numberOfInstantWilds.Value(), 0);
        EXPECT_THAT(State().gameItems, testing::Not(testing::Contains(testing::Field(
                                           &SeveralItem::itemId, testing::StrEq(KnownItems::WildCard)))));
        EXPECT_EQ(State().scaleStarAchieved.Value(), isScaleStar);
        // The bar's star is the third; without it the faultless win still shows two.
        EXPECT_EQ(game->GetStage().FindObjects("starFront").size(), isScaleStar ? 3 : 2);
        if (cachedCoins > 0) {
            EXPECT_THAT(TextsOf("amountLabel"), testing::Contains(std::to_string(cachedCoins)));
        }
        game->Tap("okButton");
        game->Until(NavigationRoutes::LobbyScene.path);
        UntilClosed(NavigationRoutes::LevelLoadingPopup.path);
        // The visitor came with 0 coins, so the inventory must now hold just what the win had
        // cached: in the first case 5 + 10 = 15 on top of what the board held before the swipe.
        EXPECT_EQ(Count(KnownItems::Coin), cachedCoins);
    }
}

TEST_F(Board, AfterTheWinningSwipeNoOrderComesAndNoCardTurnsUp) {
    const struct {
        const char* next;
        CardTypesConfigDto cards;
        CardBlockersConfigDto covers;
    } cases[] = {
        // Every card after the first is a jackpot, or covered.
        {"a jackpot", {.jackpotCardChance = 1, .usedJackpot = "jackpot/small", .jackpotCardGapTry = 1}, {}},
        {"a covered card", {}, {1, {{BlockerType::Ice, 1, 2}}}},
    };
    for (const auto& [next, cards, covers] : cases) {
        SCOPED_TRACE(next);
        Prepare({.items = {{KnownItems::Coin, 0}}});
        level.goals = {{GoalType::CollectRecipes, 1}};
        level.activeRecipesCount = 1;
        level.rewards = {};
        level.speedScaleConfig = {};
        level.giftScaleConfig = {};
        level.cardTypesConfigDto = cards;
        level.blockerConfig.cardBlockersConfig = covers;
        Begin();
        WantOnlyTheTopCard();
        // Kept to show afterwards that the served order is still the one on the board and that no
        // new one took its place.
        const RecipePtr served = Orders().at(0);
        const int coinsBefore = Collected(KnownItems::Coin);

        SwipeRightly();
        game->Until(NavigationRoutes::LevelPreWinPopup.path);
        const CardPtr card = TopCard();
        // The deck does move on to its next card. That card must stay face down and unused, and
        // its cover must not be counted as shown.
        ASSERT_TRUE(card->IsJackpot() || card->blocker);
        game->Until(NavigationRoutes::LevelWinPopup.path);
        game->Wait(1s);

        EXPECT_FALSE(card->used);
        const auto top = Deck()->GetTopCard();
        ASSERT_TRUE(top);
        EXPECT_EQ(top->Data()->instanceId, card->instanceId);
        EXPECT_FALSE(top->Entity().isFaceSide);
        EXPECT_EQ(State().shownCardBlockerIceCount.Value(), 0);
        ASSERT_EQ(Orders().size(), 1);
        EXPECT_EQ(Orders()[0]->instanceId, served->instanceId);
        EXPECT_EQ(CachedAmount(KnownItems::Coin), coinsBefore);
        EXPECT_EQ(Collected(KnownItems::Coin), coinsBefore) << "Nothing is paid after the win.";
        game->Tap("okButton");
        game->Until(NavigationRoutes::LobbyScene.path);
        UntilClosed(NavigationRoutes::LevelLoadingPopup.path);
        EXPECT_EQ(Count(KnownItems::Coin), coinsBefore);
    }
}

TEST_F(Board, AJackpotFaceUpWhenAWildWinsTheLevelIsPaidWithTheWinAndOnlyOnce) {
    // Each case brings the missing card by another road while the jackpot is face up. The
    // callbacks look up the game when they are called, so they act on the session that the loop
    // has just prepared.
    const struct {
        const char* wild;
        std::vector<std::string> speedScales;
        const char* giftScale;
        // Before the swipe that brings the jackpot up, and while the jackpot shows its coins.
        std::function<void()> beforeSwipe;
        std::function<void()> whileFaceUp;
    } cases[] = {
        {"the wild booster", {"speed/first"}, "", [] {}, [&] { game->Tap("wildBoosterButtonView"); }},
        // A second after the swipe passes the bar's wild mark.
        {"the speed bar's",
         {"speed/encore"},
         "",
         [&] {
             SpeedScaleModel& speed = Model<SpeedScaleModel>();
             // Four moves and 0.9 leave the bar short of the mark, the swipe carries it over, and
             // the wild card follows when the jackpot is already up.
             for (int move = 0; move < 4; ++move) {
                 speed.CountGoodMove();
             }
             speed.CurrentScale()->currentValue += 0.9F;
         },
         [] {}},
        // Its wild card lands 1.7 s after the chest is full.
        {"the gift chest's",
         {"speed/first"},
         "gift/wild",
         [&] {
             Model<GiftScaleModel>().CollectHearts(8);
             // 0.4 of the 1.7 seconds pass before the swipe, so the wild card lands 1.3 seconds
             // after it, before the jackpot has paid by itself.
             game->Wait(0.4s);
         },
         [] {}},
        {"the developer panel's",
         {"speed/first"},
         "",
         [] {},
         [&] { game->Get<debug::ISrOptionsBridge>().LevelWinRequest(); }},
    };
    for (const auto& [wild, speedScales, giftScale, beforeSwipe, whileFaceUp] : cases) {
        SCOPED_TRACE(wild);
        Prepare({.items = {{KnownItems::Coin, 0}, {KnownItems::BoosterWild, 1}}});
        level.goals = {{GoalType::CollectRecipes, 1}};
        level.activeRecipesCount = 1;
        level.rewards = {};
        level.speedScaleConfig = speedScales;
        level.giftScaleConfig = giftScale;
        level.cardTypesConfigDto = {.jackpotCardChance = 1, .usedJackpot = "jackpot/small", .jackpotCardGapTry = 1};
        Begin();
        // Two lines: the swipe fills one, and the wild the other.
        WantOnlyTheTopCard();
        Orders().at(0)->ingredients.at(1).amount = 1;
        const int coinsBefore = Collected(KnownItems::Coin);

        beforeSwipe();
        SwipeRightly();
        const CardPtr jackpot = TopCard();
        ASSERT_TRUE(jackpot->IsJackpot());
        game->Wait(0.5s);
        ASSERT_TRUE(Deck()->GetTopCard()->Entity().isFaceSide);
        // The order still lacks one card, so the level is open and the jackpot's own delay is
        // running.
        ASSERT_TRUE(State().IsActive());
        whileFaceUp();
        game->Until(NavigationRoutes::LevelPreWinPopup.path);

        // Marked as used by the time the win is announced, so the jackpot's own delay has nothing
        // left to pay.
        EXPECT_TRUE(jackpot->used);
        const int cachedCoins = CachedAmount(KnownItems::Coin);
        EXPECT_EQ(cachedCoins, coinsBefore + jackpot->dto->amount);
        EXPECT_EQ(Count(KnownItems::Coin), 1) << "The jackpot's own coin comes with the win.";
        game->Until(NavigationRoutes::LevelWinPopup.path);
        game->Wait(2s);
        EXPECT_EQ(Collected(KnownItems::Coin), cachedCoins) << "Nothing is paid after the win.";
        EXPECT_THAT(TextsOf("amountLabel"), testing::Contains(std::to_string(cachedCoins)));
        game->Tap("okButton");
        game->Until(NavigationRoutes::LobbyScene.path);
        UntilClosed(NavigationRoutes::LevelLoadingPopup.path);
        // The cached coins plus the single coin that had already reached the inventory.
        EXPECT_EQ(Count(KnownItems::Coin), cachedCoins + 1);
    }
}

TEST_F(Board, AJackpotThatTheLosingSwipeBringsToTheTopWaitsForTheContinue) {
    Prepare({.items = {{KnownItems::Coin, 1000}}});
    // One mistake is enough to lose, and the visitor's 1000 coins pay for the continue.
    level.limits = {{LimitType::FailsLimit, 1}};
    level.cardTypesConfigDto = {.jackpotCardChance = 1, .usedJackpot = "jackpot/small", .jackpotCardGapTry = 1};
    Begin();
    const int coinsBefore = Collected(KnownItems::Coin);

    SwipeRightly(false);
    game->Until(NavigationRoutes::LevelLosePopup.path);
    game->Wait(2s);
    const CardPtr jackpot = TopCard();
    ASSERT_TRUE(jackpot->IsJackpot());
    EXPECT_FALSE(jackpot->used);
    // Two seconds are more than a jackpot takes to turn up on an open board, but the level is
    // lost, so it stays face down and unpaid until the continue.
    EXPECT_FALSE(Deck()->GetTopCard()->Entity().isFaceSide);

    game->Tap("submitButton");
    game->WaitFor([&] { return State().IsActive(); }, "the continue");
    game->Wait(2s);
    EXPECT_TRUE(jackpot->used);
    EXPECT_EQ(Collected(KnownItems::Coin), coinsBefore + jackpot->dto->amount);
    EXPECT_TRUE(Deck()->DragEnable());
    Leave();
}

TEST_F(Board, NoBombComesOnceTheLevelIsDecided) {
    for (const bool isWon : {true, false}) {
        SCOPED_TRACE(isWon ? "won" : "lost");
        Prepare({.items = {{KnownItems::Coin, 1000}}});
        level.goals = {{GoalType::CollectRecipes, 1}};
        // With one useful card on top, the same position can go both ways: a right swipe meets the
        // goal, a wrong one breaks the limit of one.
        level.limits = {{LimitType::FailsLimit, 1}};
        level.activeRecipesCount = 1;
        level.blockerConfig.bombBlockerConfig = {
            .isActive = true, .activeTime = 1, .delayTime = 1, .bombCounts = {{1, 2}}, .bombSize = 1};
        Begin();
        game->WaitFor([&] { return State().shownCardBlockerBombsCount.Value() > 0; }, "a wave of bombs");
        WantOnlyTheTopCard();
        SwipeRightly(isWon);
        ASSERT_TRUE(State().IsDecided());
        const int waves = State().shownCardBlockerBombsCount.Value();
        // A wave is active for 1 second and the next follows after 1 more, so 5 seconds would
        // bring new ones on an open board.
        game->Wait(5s);
        EXPECT_EQ(State().shownCardBlockerBombsCount.Value(), waves);
        if (!isWon) {
            game->Tap("submitButton");
            game->WaitFor([&] { return State().shownCardBlockerBombsCount.Value() > waves; },
                          "bombs after the continue");
        }
        Leave();
    }
}

TEST_F(Board, MistakesLoseTheLevelAndUnlimitedLivesSpareTheLife) {
    Prepare({.items = {{KnownItems::LifeUnlimited1H, 1}}});
    Begin();
    SwipeRightly(false);
    game->Wait(0.06s);

    // This player errs at each move, on top of the mistake already made above.
    ASSERT_EQ(PlayLevel(*game, {0.25s, 1}), LevelResult::Lost);

    game->Until(NavigationRoutes::LevelLosePopup.path);
    // The unlimited item is in force, so the entry takes no life: 5 are left and not 4.
    EXPECT_EQ(Count(KnownItems::Life), 5);
    EXPECT_TRUE(Profile().GetCachedRewards().cachedRewards.empty());
    Leave();
}

TEST_F(Board, TheAntiBlockerOpensCoversUntilItIsUsedUp) {
    Prepare();
    const int usages = game->Get<GameSettings>().antiCardBoosterUsages;
    for (const BlockerType type : {BlockerType::Ice, BlockerType::Chain, BlockerType::Liquid, BlockerType::Zip}) {
        SCOPED_TRACE(BlockerName(type));
        level.blockerConfig.cardBlockersConfig = {1, {{type, 1, 2}}};
        Begin(KnownItems::BoosterAntiGameCard);
        WatchCover();
        // The label shows the uses left after this cover. With 3 usages it would run 2, 1, 0, and
        // the loop ends with the booster spent.
        for (int left = usages - 1; left >= 0; --left) {
            SwipeRightly();
            EXPECT_FALSE(Deck()->DragEnable());
            EXPECT_EQ(TextOf("amountText"), std::to_string(left));
            game->Wait(0.15s);
            game->Wait(0.45s);
            EXPECT_TRUE(Deck()->DragEnable());
            // Takes the answer and clears it, so the next round cannot read this one. False means
            // that no hand opened the cover.
            EXPECT_EQ(std::exchange(openedByHand, {}), false);
        }
        // The first cover after the last use stays shut, and the counter is gone.
        SwipeRightly();
        game->Wait(1s);
        EXPECT_FALSE(Deck()->DragEnable());
        EXPECT_FALSE(IsShown("blockerCounter"));

        // A further level is left while the booster is still busy with its first cover.
        Begin(KnownItems::BoosterAntiGameCard);
        SwipeRightly();
        Leave();
    }
}

TEST_F(Board, BombsWithoutTimesStillLetFramesPassAndTheirBoosterKeepsThemAway) {
    Prepare();
    // There is no delay between the waves here. Waiting for the next must still hand the frame
    // back, or Begin would not return.
    level.blockerConfig.bombBlockerConfig = {true, 0.5, 0, {{1, 2}}, 1, 2};
    Begin();
    EXPECT_GT(State().shownCardBlockerBombsCount.Value(), 0);

    level.blockerConfig.bombBlockerConfig = {true, 4, 2, {{1, 2}}, 1, 2};
    Begin(KnownItems::BoosterAntiLevel);
    for (int second = 0; second < 3; ++second) {
        EXPECT_FALSE(game->FindTappable("bomb"));
        game->Wait(1s);
    }
    // The wave is still counted, though the booster keeps its bombs off the board.
    EXPECT_EQ(State().shownCardBlockerBombsCount.Value(), 1);
}

TEST_F(Board, AJackpotPaysOnceByItselfHoweverOftenTheBoardIsRedrawn) {
    Prepare();
    level.cardTypesConfigDto = {.jackpotCardChance = 1, .usedJackpot = "jackpot/small", .jackpotCardGapTry = 1};
    Begin();
    const int coinsBefore = Collected(KnownItems::Coin);
    SwipeRightly();
    const CardPtr jackpot = TopCard();
    ASSERT_TRUE(jackpot->IsJackpot());
    EXPECT_FALSE(Deck()->DragEnable());

    game->Wait(0.8s);
    // A redraw during the wait must not add a second payment. The jackpot is unpaid 1.6 seconds
    // after the swipe and has paid its amount once by 2.8.
    Model<IGameplayManager>().SomeDataUpdated();
    game->Wait(0.8s);
    EXPECT_FALSE(jackpot->used);
    game->Wait(1.2s);
    EXPECT_EQ(Collected(KnownItems::Coin), coinsBefore + jackpot->dto->amount);
    EXPECT_TRUE(Deck()->DragEnable());
    EXPECT_EQ(game->GetStage().FindViews<DeckCardView>().size(), 2);

    // A second level is left while its jackpot still waits to pay.
    Begin();
    SwipeRightly();
    game->Wait(0.5s);
    Leave();
}

TEST_F(Board, ARefreshThatWaitsForAJackpotDoesNotDrawOverANewerOne) {
    Prepare({.items = {{KnownItems::BoosterUndo, 1}}});
    level.cardTypesConfigDto = {.jackpotCardChance = 1, .usedJackpot = "jackpot/small", .jackpotCardGapTry = 1};
    Begin();
    Swipe(*game, SwipeDirection::Down);
    const CardPtr jackpot = TopCard();

    // Within the jackpot's delay, and past the button, which has not been redrawn yet.
    const auto boosters = game->Finish(Model<IGameplayManager>().GetDataEntity()).boosters;
    // The undo puts the old card back on top while a refresh still waits for the jackpot. When
    // that wait is over, it must not draw the jackpot again or pay it.
    game->Finish(Model<IGameplayManager>().BoosterClick(FindBooster(boosters, KnownItems::BoosterUndo)));
    game->Wait(2s);

    EXPECT_TRUE(TopCard()->IsIngredient());
    EXPECT_TRUE(Deck()->DragEnable());
    EXPECT_FALSE(jackpot->used);
}

TEST_F(Board, EachBoosterDoesItsWork) {
    Prepare(
        {.items = {{KnownItems::BoosterUndo, 2}, {KnownItems::BoosterWild, 2}, {KnownItems::BoosterMaxLoyalty, 2}}});
    Begin();
    // Counts the cards that the first two orders lack, since the wild card may go to either.
    const auto cardsNeeded = [&] { return Orders()[0]->CardsNeeded() + Orders()[1]->CardsNeeded(); };

    const CardPtr wasted = TopCard();
    SwipeRightly(false);
    game->Tap("undoBoosterButtonView");
    game->Wait(0.3s);
    EXPECT_EQ(TopCard()->IngredientId(), wasted->IngredientId());
    EXPECT_LT(TopCard()->order, wasted->order + 1);

    const int needed = cardsNeeded();
    game->Tap("wildBoosterButtonView");
    game->Wait(0.3s);
    EXPECT_EQ(cardsNeeded(), needed - 1);

    // Time must pass first, so that the patience has dropped and the booster has something to
    // restore.
    game->Wait(4s);
    const float patience = Orders()[0]->Patience();
    game->Tap("maxLoyaltyBoosterButtonView");
    game->Wait(0.3s);
    game->Wait(1.2s);
    EXPECT_GT(Orders()[0]->Patience(), patience);

    game->Wait(2s);
    // A wasted card gives the undo something to take back.
    SwipeRightly(false);
    for (const char* button : {"undoBoosterButtonView", "wildBoosterButtonView", "maxLoyaltyBoosterButtonView"}) {
        // Each booster is tapped a second time and the board is left at once. Both uses are
        // charged all the same, so 2 - 2 = 0 are left.
        game->Tap(button);
    }
    Leave();
    for (const char* booster : {KnownItems::BoosterUndo, KnownItems::BoosterWild, KnownItems::BoosterMaxLoyalty}) {
        EXPECT_EQ(Count(booster), 0) << booster;
    }
}

TEST_F(Board, ABoosterThatLedToTheStoreIsNotSoldOnceTheLevelIsLostBehindIt) {
    Prepare({.items = {{KnownItems::Coin, 0}}});
    level.limits.push_back({LimitType::NoFailedChoosesLimit});
    Begin();
    // The step under way when the store pauses the level still counts, and this order runs out in it.
    Orders()[0]->currentLifeTime = 0.05F;
    // With no coins for the booster, the click leads to the store instead.
    game->GetStage().FindView<GameplayView>()->bottomPanelView->LoyaltyBoosterButtonView()->EmulateClick();
    game->Until("StorePopup");
    game->Wait(0.1s);
    ASSERT_EQ(State().state.Value(), GameState::GameLose);

    game->Finish(Inventory().MakeInventoryTransaction(KnownItems::Coin, 1000));
    game->Tap("closeButton");
    game->Until("LevelLosePopup");
    game->Wait(1s);
    // All 1,000 coins are still there: the return from the store bought nothing for a lost level.
    EXPECT_EQ(Count(KnownItems::Coin), 1000);
    EXPECT_EQ(TextOf("coinsLabel"), "1,000");
    Leave();
}

TEST_F(Board, APauseStopsOrdersAndBombsUntilEveryCauseIsGone) {
    Prepare();
    level.blockerConfig.bombBlockerConfig = {true, 6, 2, {{1, 1}}, 1, 2};
    Begin();
    game->WaitFor([&] { return IsShown("bomb"); }, "a bomb");
    const Transform bomb = game->GetStage().FindObjects("bomb").front();

    game->Tap("settingsButton");
    game->Until(NavigationRoutes::SettingsPopup.path);
    // A second cause joins the popup. Closing the settings lifts one of the two, so the bomb and
    // the order must stay as noted.
    game->GetStage().ApplicationPaused(true);
    game->Wait(0.1s);
    const Vec2 place = bomb.Position();
    const float patience = Orders()[0]->Patience();
    // Longer than the 6 seconds that a wave is active: the bomb outlives them, as paused time does
    // not count.
    game->Wait(7s);
    game->Tap("closeButton");
    game->Wait(1s);
    EXPECT_FALSE(Deck()->DragEnable());
    EXPECT_EQ(bomb.Position(), place);
    EXPECT_EQ(Orders()[0]->Patience(), patience);

    game->GetStage().ApplicationPaused(false);
    game->Wait(0.5s);
    EXPECT_TRUE(Deck()->DragEnable());
    EXPECT_TRUE(bomb.IsActive());
    EXPECT_NE(bomb.Position(), place);

    // The level is left this time with the settings just asked for.
    game->Tap("settingsButton");
    Leave();
}

TEST_F(Board, ALevelDoesNotStartWhileTheWindowIsMinimised) {
    Prepare();
    Enter();
    // Enter does not wait for the start, unlike Begin, so the pause falls into the opening of the
    // level.
    game->GetStage().ApplicationPaused(true);
    game->Wait(20s);
    EXPECT_EQ(State().state.Value(), GameState::PreLevel);

    game->GetStage().ApplicationPaused(false);
    WaitForStart();
    EXPECT_TRUE(Deck()->DragEnable());
}

TEST_F(Board, AFailedSyncDoesNotKeepTheLevelFromStarting) {
    ExpectError("Error while working with inventory: ServiceUnavailable (1123): The backend is busy.");
    Prepare();
    Line().Inject("ExecuteFunction", BackendFault::Fail);
    Enter();
    game->Tap("okButton");
    WaitForStart();
    EXPECT_FALSE(game->IsOpen(NavigationRoutes::LevelLoadingPopup.path));
    // The level starts even though the sync was refused, and the life is charged as usual: 5 - 1 =
    // 4.
    EXPECT_EQ(Count(KnownItems::Life), 4);
}

TEST_F(Board, AnOpeningThatFailsLeadsBackToTheLobbyWithNoLifeLost) {
    ExpectErrors({"The level could not be opened: A scene object was used after it was destroyed.",
                  "The level could not be opened: The content has no \"speed/unknown\"."});
    Prepare();
    // Both failures must end alike: an error popup, the lobby with no loading popup left over, and
    // all 5 lives in place.
    const auto expectWayBack = [&] {
        game->Until(NavigationRoutes::ErrorPopup.path);
        game->Tap("okButton");
        game->Until(NavigationRoutes::LobbyScene.path);
        UntilClosed(NavigationRoutes::LevelLoadingPopup.path);
        EXPECT_FALSE(game->IsOpen(NavigationRoutes::LevelGoalsHintPopup.path));
        EXPECT_EQ(Count(KnownItems::Life), 5);
    };

    // The board is lost once the life has been taken.
    Enter();
    // The deck on the stage shows that the opening has come that far, so 5 lives at the end mean
    // that one was given back.
    game->WaitFor([&] { return game->GetStage().FindView<DeckCardView>().Exists(); }, "the deck");
    game->GetStage().Scene().Destroy();
    expectWayBack();

    level.speedScaleConfig = {"speed/unknown"};
    Enter();
    expectWayBack();
}

} // namespace
} // namespace dishwave::test
