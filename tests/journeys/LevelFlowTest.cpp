// The popups around a level: into it with boosters, and out of it by a win, a continue or a retry.
#include "driver/Play.h"
#include "gameplay/flow/boosters/PreLevelBoosterChoice.h"
#include "gameplay/flow/hints/GoalHintPopupView.h"
#include "gameplay/flow/targets/RewardView.h"
#include "gameplay/rules/goals/GoalsAndLimitsModel.h"
#include "gameplay/rules/state/GameStateModel.h"
#include "gameplay/rules/state/LevelConfigModel.h"
#include "player/interfaces/Missions.h"
#include "support/Journey.h"

namespace dishwave::test {
namespace {

using namespace catalogue;
using namespace catalogue::KnownItems;
using namespace gameplay;
using namespace navigation;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The helpers are steps of one path, and each starts where another ends: OfferLevel opens the
// start popup, Play enters the level, Win or LoseByMistakes ends it, and GiveUp leads from the
// lost level back to the start popup.
class LevelFlow : public Journey {
protected:
    template <class T>
    T& Model() {
        return game->Get<T>("GameplayModule");
    }

    void OfferLevel(const ReturningPlayer& player) {
        StartAs(player);
        Open(NavigationRoutes::LevelStartPopup);
        // Gives the popup time to come to rest before a test taps on it.
        game->Wait(0.5s);
    }

    void Play() {
        game->Tap("playButton");
        // The popup has to be gone first, because an active level alone does not tell that nothing
        // lies over it any more.
        UntilClosed("LevelStartPopup");
        UntilActive();
    }

    void UntilActive() {
        game->WaitFor([&] { return Model<GameStateModel>().IsActive(); }, "the level to be in play");
    }

    void WinUntilTheCheer() {
        // A failed ASSERT leaves only this helper. The test that called it runs on, with the
        // failure already recorded.
        ASSERT_EQ(driver::PlayLevel(*game, {.secondsPerCard = 0.2s}), driver::LevelResult::Won);
        game->Until("LevelPreWinPopup");
    }

    void Win() {
        WinUntilTheCheer();
        game->Until("LevelWinPopup");
    }

    void LoseByMistakes() {
        // A mistake rate of 1 makes the loss certain, and makes it come from mistakes and not from
        // the time running out.
        ASSERT_EQ(driver::PlayLevel(*game, {.secondsPerCard = 0.2s, .mistakeRate = 1}), driver::LevelResult::Lost);
        game->Until("LevelLosePopup");
        game->Wait(0.5s);
    }

    // A jackpot on the way may have added one.
    void SetCoins(int coins) { game->Finish(Inventory().MakeInventoryTransaction(Coin, coins - Count(Coin))); }

    // The first tap only brings up the question whether the player is sure. The second one, on the
    // same button, answers it.
    void GiveUp() {
        game->Tap("closeButton");
        game->Tap("closeButton");
        game->Until("LevelStartPopup");
        game->Wait(0.5s);
    }

    void UntilBackInLobby() {
        // The lobby can be there while the loading screen still covers it, so both are waited for.
        game->Until("Lobby");
        UntilClosed("LevelLoading");
    }

    // Both taps come while the inventory is busy, so that the first is still waiting for it.
    void TapTwice(const std::string& name) {
        // The button is looked up once, so that the second click goes to the same object whatever
        // the first one has set off.
        const Button button(game->FindTappable(name));
        // Started but not awaited: the inventory stays busy until Finish below, and both clicks
        // fall into that time.
        const Task<> reload = game->Get<player::IInventoryDebug>().ForceLoadInventory();
        button.Click();
        button.Click();
        game->Finish(reload);
        // One more frame lets whatever waited for the inventory run before the test looks at the
        // result.
        game->Step();
    }

    std::vector<std::string> BoostersTakenAlong() {
        std::vector<std::string> ids;
        for (const PreLevelBoosterPtr& entity : Model<LevelConfigModel>().selectedPreLevelBoosters.Value()) {
            ids.push_back(entity->booster->id);
        }
        return ids;
    }
};

TEST(BoosterOffer, HoldsTheAntiBlockersThatHaveSomethingToDoByPriority) {
    const BoostersCollection boosters({{.id = BoosterFailShield},
                                       {.id = BoosterX2Coins},
                                       {.id = BoosterAntiLevel, .priority = 1},
                                       {.id = BoosterAntiGameCard, .priority = 2},
                                       {.id = BoosterAntiRecipes, .priority = 2}});
    // Each of the three kinds of blocker has just enough to count: a chance and one blocker for
    // the recipes and for the cards, and for the bomb an active flag with a time.
    Level level{.blockerConfig = {{.dropChance = 0.5F, .recipeBlockers = {{}}},
                                  {.dropChance = 0.5F, .cardBlockers = {{}}},
                                  {.isActive = true, .activeTime = 3}}};
    const auto offer = [&] {
        std::vector<std::string> ids;
        for (const Booster* booster : BoostersOfferedFor(level, boosters)) {
            ids.push_back(booster->id);
        }
        return ids;
    };
    // The smaller priority comes first. Where priorities are equal, the collection's order does
    // not decide: it lists the card before the recipes and the shield before the double coins, and
    // the offer has both pairs the other way round.
    EXPECT_THAT(offer(), ElementsAre(BoosterAntiLevel, BoosterAntiRecipes, BoosterAntiGameCard, BoosterX2Coins,
                                     BoosterFailShield));

    // Each kind is put out by a different field: a chance of zero, an empty list, and a time of
    // zero although the bomb is still marked active. One of them missing is enough for its booster
    // to leave the offer.
    level.blockerConfig.recipeBlockersConfig.dropChance = 0;
    level.blockerConfig.cardBlockersConfig.cardBlockers.clear();
    level.blockerConfig.bombBlockerConfig.activeTime = 0;
    EXPECT_THAT(offer(), ElementsAre(BoosterX2Coins, BoosterFailShield));
}

TEST_F(LevelFlow, ABoosterIsBoughtChosenAndSpentOnceHoweverOftenTheButtonsAreTapped) {
    OfferLevel({.levelOrder = 21, .items = {{Coin, 1000}}});
    game->Tap(BoosterX2Coins);
    game->Until("BuyPreLevelBooster");
    game->Wait(0.5s);
    // Kept for a third click later, when the popup is on its way out.
    const Button lot(game->FindTappable("lot2Button"));
    TapTwice("lot2Button");
    // If the popup were gone already, the click below would hit nothing and prove nothing.
    ASSERT_TRUE(game->IsOpen("BuyPreLevelBooster")) << "it is still closing";
    lot.Click();
    UntilClosed("BuyPreLevelBooster");
    // One lot costs 450 and holds 8 boosters: 1000 - 450 = 550. A second purchase would leave 100
    // coins and 16 boosters.
    EXPECT_EQ(Count(Coin), 550);
    EXPECT_EQ(Count(BoosterX2Coins), 8);
    EXPECT_THAT(Events("booster purchased"),
                ElementsAre(Json{{"currency booster/preLevel/x2_coins", 8}, {"currency CO", -450}}));
    // Buying is not choosing: the booster has to be tapped once more to be taken along.
    EXPECT_FALSE(IsShown("activeBackground"));

    game->Tap(BoosterX2Coins);
    TapTwice("playButton");
    UntilActive();
    EXPECT_THAT(BoostersTakenAlong(), ElementsAre(BoosterX2Coins));
    // Starting takes one booster of 8, one life of 5, and counts one attempt and one try of the
    // mission. Had the second tap started the level too, these would have moved twice, and there
    // would be two events.
    EXPECT_EQ(Count(BoosterX2Coins), 7);
    EXPECT_EQ(Count(Life), 4);
    const player::WorldProgression progression = Profile().GetWorldProgression();
    EXPECT_EQ(progression.levelProgress.attempt, 1);
    EXPECT_EQ(player::FindMission(progression, progression.lastLevelId).missionTriesCount, 1);
    const auto started = Events("level started");
    ASSERT_THAT(started, SizeIs(1));
    EXPECT_EQ(started[0]["is booster x2"], true);
}

TEST_F(LevelFlow, ABoosterThatCannotBePaidLeadsToTheStoreAndBack) {
    // Too few coins for even the first lot, so the tap on it must lead to the store and take
    // nothing.
    OfferLevel({.levelOrder = 21, .items = {{Coin, 199}}});
    game->Tap(BoosterX2Coins);
    game->Tap("lot1Button");
    game->Until("StorePopup");
    EXPECT_THAT(Events("no coins"), ElementsAre(Json{{"place", "BuyPreLevelBooster"}}));

    // The store lies over the booster popup and both have a closeButton, so they are closed from
    // the top down, with a wait between the taps.
    game->Tap("closeButton");
    UntilClosed("StorePopup");
    EXPECT_TRUE(game->IsOpen("BuyPreLevelBooster"));
    game->Tap("closeButton");
    UntilClosed("BuyPreLevelBooster");
    EXPECT_EQ(Count(Coin), 199);
    EXPECT_EQ(Count(BoosterX2Coins), 0);
}

TEST_F(LevelFlow, ABoosterPopupThatCannotShowItsLotsGoesAndSaysWhy) {
    ExpectError("Popups/PurchaseBoosterPopup/PurchaseBoosterPopup cannot sell the booster of its parameter ItemId: *");
    StartAs({.items = {{Coin, 1000}}});
    // An item that exists but is not sold here, and an id that belongs to nothing, have to end in
    // the same way.
    for (const char* booster : {BoosterWild, "booster/preLevel/nothing"}) {
        Open(NavigationRoutes::PurchaseBoosterPopup,
             {.parameters = {{NavigationParams::ItemId, std::string(booster)}}});
        UntilClosed("BuyPreLevelBooster");
        // The expected error above ends in a wildcard. Here the full text is checked, with the id
        // that was asked for.
        EXPECT_TRUE(log.Has(std::string("Popups/PurchaseBoosterPopup/PurchaseBoosterPopup cannot sell the booster of "
                                        "its parameter ItemId: \"") +
                            booster + "\" is no booster"));
    }
    EXPECT_EQ(Count(Coin), 1000);
}

TEST_F(LevelFlow, FreeBoostersStayChosenAndCostNothing) {
    // Level 19 unlocks the shield.
    OfferLevel({.levelOrder = 19,
                .items = {{BoosterFailShield, 1},
                          {BoosterX2Coins, 1},
                          {BoosterAntiGameCard, 1},
                          {"booster/preLevel/x2_coins_unlimited/1_h", 1}}});
    // The last booster is tapped twice, which chooses it and puts it back.
    for (const char* booster : {BoosterFailShield, BoosterX2Coins, BoosterAntiGameCard, BoosterAntiGameCard}) {
        game->Tap(booster);
    }
    Play();
    // The double coins are free for an hour and the shield at this level, and a tap on them does
    // not put them back. The card booster was put back, so it is missing.
    EXPECT_THAT(BoostersTakenAlong(), ElementsAre(BoosterX2Coins, BoosterFailShield));
    for (const char* booster : {BoosterFailShield, BoosterX2Coins, BoosterAntiGameCard}) {
        // Nothing was paid for the two that were taken along, so the player's own ones are all
        // still there.
        EXPECT_EQ(Count(booster), 1) << booster;
    }
}

TEST_F(LevelFlow, AnUnlimitedBoosterThatRunsOutIsPutBackAndALockedOneTellsItsLevel) {
    // The unlimited booster lasts one minute, and two ordinary ones stand behind it. At level 12
    // the shield is still locked.
    OfferLevel({.levelOrder = 12, .items = {{BoosterX2Coins, 2}, {BoosterX2CoinsUnlimited, 1}}});
    EXPECT_THAT(TextOf("timerLabel"), testing::StartsWith("00:5"));

    game->Tap(BoosterFailShield);
    EXPECT_EQ(TextOf("hintLabel"), "Level 19");
    // Left alone, the hint goes by itself after about four seconds. The taps below check the other
    // way, where touching another booster takes it away at once.
    game->Wait(4.1s);
    EXPECT_FALSE(IsShown("hintRoot"));
    game->Tap(BoosterFailShield);
    game->Tap(BoosterX2Coins);
    EXPECT_FALSE(IsShown("hintRoot"));

    // Moves the clock past the end of the minute without playing it through. The second after it
    // gives the popup frames in which to notice.
    game->GetClock().Advance(1min);
    game->Wait(1s);
    EXPECT_FALSE(IsShown("timerRoot"));
    EXPECT_FALSE(IsShown("activeBackground"));
    Play();
    // The choice ends with the free time. It does not turn into one of the two ordinary boosters,
    // which the player would then pay without having asked for it.
    EXPECT_THAT(BoostersTakenAlong(), IsEmpty());
    EXPECT_EQ(Count(BoosterX2Coins), 2);
}

TEST_F(LevelFlow, WithoutLivesNothingStartsUntilThereAreSome) {
    OfferLevel({.levelOrder = 12, .items = {{Life, 0}}});
    game->Tap("playButton");
    game->Until("BuyLivesPopup");
    EXPECT_THAT(Events("no lives"), ElementsAre(Json{{"place", "LevelStartPopup"}}));
    // A start that was refused for want of a life must not count as an attempt.
    EXPECT_EQ(Profile().GetWorldProgression().levelProgress.attempt, 0);

    game->Tap("closeButton");
    // The life comes in from outside the popup, and Play then spends it, which brings the count
    // back to zero.
    game->Finish(Inventory().MakeInventoryTransaction(Life, 1));
    Play();
    EXPECT_EQ(Count(Life), 0);
}

TEST_F(LevelFlow, UnlimitedLivesStartALevelWhoseHintsFlyToTheirWidgets) {
    OfferLevel({.levelOrder = 12, .items = {{Life, 0}, {LifeUnlimited, 30}}});
    game->Tap("playButton");
    game->Until("LevelGoalsHint");
    const auto hints = game->GetStage().FindViews<GoalHintView>();
    // One hint for the recipes and one for the time. The level gives 85 seconds, shown as 01:25.
    ASSERT_THAT(hints, SizeIs(2));
    EXPECT_EQ(hints[1]->amount.Text(), "01:25");

    // Records the order in which the hints land. The subscription has to stay alive until the
    // popup has closed, or the last arrival would be missed.
    std::vector<HintType> arrived;
    const Subscription arrivals = game->GetStage().FindView<GoalHintPopupView>()->OnFlyGoalAnimToDestination.Subscribe(
        [&](HintType type) { arrived.push_back(type); });
    UntilClosed("LevelGoalsHint");
    EXPECT_THAT(arrived, ElementsAre(HintType::RecipesGoal, HintType::TimeLimit));
    EXPECT_FALSE(game->IsOpen("LevelLoading"));
}

TEST_F(LevelFlow, AWinMovesOnAndPaysOnceThoughTheSyncFails) {
    ExpectError("Error while working with inventory: ServiceUnavailable (1123): The backend is busy.");
    // Its visitor pays for a win at the first try.
    OfferLevel({.levelOrder = 13, .items = {{Coin, 0}, {Hammer, 0}}});
    // Read before the level is played, because the win moves the progression on to level 14.
    const SeveralItem promised = player::FindMission(Profile().GetWorldProgression(), "13").reward;
    EXPECT_EQ(TextOf("missionTypeText"), "1ST TRY WIN");
    Play();
    Win();
    EXPECT_EQ(Profile().GetWorldProgression().levelProgress.level, 14);
    EXPECT_EQ(Profile().GetWorldProgression().levelProgress.attempt, 0);
    EXPECT_EQ(Profile().GetGenericData().levelsCompleted, 13);
    // Starting took one of the five lives, and the win gave it back.
    EXPECT_EQ(Count(Life), 5);
    const auto completed = Events("level completed");
    ASSERT_THAT(completed, SizeIs(1));
    EXPECT_EQ(completed[0]["level"], 13);
    EXPECT_EQ(completed[0]["attempt"], 1);

    // The promised reward and those collected in the level may be of the same item, so they are
    // added up by id. With 50 coins promised and 20 collected, the entry for coins becomes 70.
    std::map<std::string, int> won{{promised.itemId, promised.amount}};
    for (const SeveralItem& reward : Profile().GetCachedRewards().cachedRewards) {
        won[reward.itemId] += reward.amount;
    }
    std::vector<std::string> amounts;
    for (const auto& [itemId, amount] : won) {
        amounts.push_back(std::to_string(amount));
    }
    game->Wait(1s);
    EXPECT_THAT(TextsOf("amountLabel"), testing::IsSupersetOf(amounts));

    // Set only after the win has been written, so that the failure meets the sync that follows the
    // OK button.
    Line().Inject("ExecuteFunction", BackendFault::Fail);
    game->Tap("okButton");
    game->Until("ErrorPopup");
    game->Tap("closeButton");
    UntilBackInLobby();
    game->Wait(10s);
    Restart();
    // An empty list says that the rewards were paid out, and the counts below that this happened
    // once. Player and test both started from zero coins and hammers, so a second payment would
    // show.
    EXPECT_THAT(Profile().GetCachedRewards().cachedRewards, IsEmpty());
    for (const auto& [itemId, amount] : won) {
        EXPECT_EQ(Count(itemId), amount) << itemId;
    }
}

TEST_F(LevelFlow, AKillDuringTheCheerKeepsTheWholeWin) {
    OfferLevel({.levelOrder = 13, .items = {{Coin, 0}, {Hammer, 0}}});
    const SeveralItem promised = player::FindMission(Profile().GetWorldProgression(), "13").reward;
    Play();
    WinUntilTheCheer();
    // Coins may already have been paid during the level, so the sum starts from the present count
    // and not from zero.
    std::map<std::string, int> owed{{Coin, Count(Coin)}};
    owed[promised.itemId] += promised.amount;
    for (const SeveralItem& reward : Profile().GetCachedRewards().cachedRewards) {
        owed[reward.itemId] += reward.amount;
    }

    // The first restart has to pay what the killed game still owed. The second one shows that it
    // does not pay again.
    for (int restart = 0; restart < 2; ++restart) {
        Restart();
        game->Wait(10s);
        EXPECT_EQ(Profile().GetWorldProgression().levelProgress.level, 14);
        EXPECT_EQ(Profile().GetGenericData().levelsCompleted, 13);
        EXPECT_EQ(Count(Life), 5);
        for (const auto& [itemId, amount] : owed) {
            EXPECT_EQ(Count(itemId), amount) << itemId;
        }
    }
}

// A disk that fills during the level: the ledger and the larger records can no longer be written, the progression
// still can, and the backend cannot keep anything either. A win is then held, and the player told, until it can be
// written whole; a game that ends first has not won.
TEST_F(LevelFlow, AWinThatCannotBeSavedIsKeptWholeOrNotAtAll) {
    ExpectErrors({"The win cannot be saved, and waits for room on the disk.",
                  "Cannot write */CachedInventory.json: File exists.",
                  "Error while working with user profile: The backend is busy."});
    OfferLevel({.levelOrder = 13, .items = {{Coin, 0}, {Hammer, 0}}});
    // A write first makes a file of this name. A folder standing in its place blocks that one
    // record and leaves the others writable, among them the progression.
    const std::vector<std::filesystem::path> obstacles = {
        game->DataFolder() / "CachedInventory.json.unfinished",
        game->DataFolder() / "userProfile/GenericData.unfinished",
        game->DataFolder() / "userProfile/CachedRewards.unfinished",
    };
    const auto fillDisk = [&] {
        // Not empty, so that no write takes it for a leftover of its own.
        for (const auto& obstacle : obstacles) {
            create_directories(obstacle / "full");
        }
        Line().Inject("UpdateUserData", BackendFault::Fail, 1000);
    };
    const auto freeDisk = [&] {
        for (const auto& obstacle : obstacles) {
            remove_all(obstacle);
        }
    };
    // The level and the number of completed levels come from two different records. Checking both
    // shows a win of which only one half was written: before it they are 13 and 12, after it 14
    // and 13.
    const auto expectLevel = [&](int level) {
        EXPECT_EQ(Profile().GetWorldProgression().levelProgress.level, level);
        EXPECT_EQ(Profile().GetGenericData().levelsCompleted, level - 1);
    };

    Play();
    fillDisk();
    // Played directly and not by Win, which would wait for popups that must not come here.
    ASSERT_EQ(driver::PlayLevel(*game, {.secondsPerCard = 0.2s}), driver::LevelResult::Won);
    game->Wait(3s);
    EXPECT_TRUE(game->IsOpen("ErrorPopup"));
    EXPECT_FALSE(game->IsOpen("LevelPreWinPopup") || game->IsOpen("LevelWinPopup"));
    // The disk is freed once the game has ended.
    options.prepare = [&](Container&) { freeDisk(); };
    Restart();
    // The hook was meant for that one launch. The later restart has to find the disk as the game
    // left it.
    options.prepare = nullptr;
    expectLevel(13);
    EXPECT_THAT(Profile().GetCachedRewards().cachedRewards, IsEmpty());
    EXPECT_EQ(Count(Coin), 0);

    Open(NavigationRoutes::LevelStartPopup);
    game->Wait(0.5s);
    Play();
    fillDisk();
    ASSERT_EQ(driver::PlayLevel(*game, {.secondsPerCard = 0.2s}), driver::LevelResult::Won);
    game->Until("ErrorPopup");
    // Closing the message makes the game try again. The disk is still full, so the same message
    // returns and the win stays held.
    game->Tap("closeButton");
    game->Until("ErrorPopup");
    EXPECT_FALSE(game->IsOpen("LevelPreWinPopup"));
    // With the room back, the next closing lets the held win through, without the level being
    // played again.
    freeDisk();
    game->Tap("closeButton");
    game->Until("LevelPreWinPopup");
    expectLevel(14);
    // Taken before the restart, which pays the rewards out.
    const auto rewards = Profile().GetCachedRewards().cachedRewards;
    EXPECT_THAT(rewards, testing::Not(IsEmpty()));
    Restart();
    expectLevel(14);
    // Lives stop at their most, so the coins and the hammers tell.
    for (const SeveralItem& reward : rewards) {
        if (reward.itemId != Life) {
            EXPECT_EQ(Count(reward.itemId), reward.amount) << reward.itemId;
        }
    }
}

TEST_F(LevelFlow, ATouchSkipsTheCheerAndPressesNothingBehindIt) {
    OfferLevel({.levelOrder = 12});
    Play();
    WinUntilTheCheer();
    // Where the OK button begins to spring in.
    game->TapAt({540, 620});
    game->Wait(0.1s);
    // A tenth of a second is too short for the cheer to end by itself, so it was the touch that
    // skipped it.
    EXPECT_TRUE(game->IsOpen("LevelWinPopup"));
    game->Wait(3s);
    // Had the same touch also reached the OK button, the popup would have closed within these
    // three seconds.
    EXPECT_TRUE(game->IsOpen("LevelWinPopup"));
    EXPECT_EQ(Profile().GetGenericData().levelsCompleted, 12);
}

TEST_F(LevelFlow, AContinueIsPaidOnceAndTheNextOneCannotBePaid) {
    OfferLevel({.levelOrder = 16, .items = {{Coin, 0}}});
    Play();
    // Looked up before the loss, together with its parent, because the lose popup borrows this
    // very object. It moves there for the offer, and must be back in its place when the level goes
    // on.
    const Transform failScale = game->GetStage().FindObjects("failScaleLimitView").at(0);
    const Transform home = failScale.Parent();
    LoseByMistakes();
    EXPECT_NE(failScale.Parent(), home);
    // Set only now, after the level has stopped, so that nothing won in between spoils the sums
    // below.
    SetCoins(1200);
    EXPECT_EQ(TextOf("coinsLabel"), "1,200");

    game->Tap("closeButton");
    EXPECT_EQ(TextOf("textTitle"), "ARE YOU SURE?");
    TapTwice("submitButton");
    UntilClosed("LevelLosePopup");
    EXPECT_TRUE(Model<GameStateModel>().IsActive());
    EXPECT_EQ(failScale.Parent(), home);
    // The first continue costs 200: 1200 - 200 = 1000. Charging both taps would have left 800.
    EXPECT_EQ(Count(Coin), 1000);
    const auto continued = Events("level continued");
    ASSERT_THAT(continued, SizeIs(1));
    // The offer was made a second time after the tap on closeButton, and accepted only then.
    EXPECT_EQ(continued[0]["asked times"], 2);
    EXPECT_EQ(continued[0]["currency CO"], -200);

    LoseByMistakes();
    // The second continue costs 350, so this is one coin short.
    SetCoins(349);
    EXPECT_THAT(TextOf("submitButtonCoinsLabel"), testing::EndsWith("  350"));
    game->Tap("submitButton");
    game->Until("StorePopup");
    EXPECT_THAT(Events("no coins"), ElementsAre(Json{{"place", "LevelLosePopup"}}));
    EXPECT_EQ(Count(Coin), 349);

    // The exact price, which arrives while the store is still open. The popup beneath has to use
    // the new count when it is tapped again.
    SetCoins(350);
    game->Tap("closeButton");
    UntilClosed("StorePopup");
    game->Tap("submitButton");
    UntilActive();
    EXPECT_EQ(Count(Coin), 0);
    // One for each loss: the continue that could not be paid does not count as another.
    EXPECT_THAT(Events("level failed"), SizeIs(2));
}

TEST_F(LevelFlow, TheTapThatAsksWhetherToGiveUpCannotAlsoAnswer) {
    OfferLevel({.levelOrder = 16});
    Play();
    LoseByMistakes();

    // Two fingers, or a press that bounces: both within one frame.
    const Vec2 close = game->FindTappable("closeButton").Position();
    for (int press = 0; press < 2; ++press) {
        game->Host().Press(close);
        game->Host().Release(close);
    }
    game->Step();
    game->Wait(1s);
    EXPECT_TRUE(game->IsOpen("LevelLosePopup"));
    EXPECT_FALSE(game->IsOpen("LevelStartPopup"));
    EXPECT_EQ(TextOf("textTitle"), "ARE YOU SURE?");
    const auto& rewards = Model<GameStateModel>().collectedRewards;
    // A reward of zero is kept in the model but gets no view in the popup, so only those above
    // zero are counted.
    EXPECT_THAT(game->GetStage().FindViews<RewardView>(),
                SizeIs(std::ranges::count_if(rewards, [](const SeveralItem& reward) { return reward.amount > 0; })));

    game->Tap("closeButton");
    game->Until("LevelStartPopup");
    UntilClosed("LevelLosePopup");
}

TEST_F(LevelFlow, ALossByTimeShowsTheMoneyGoalsOwnProgressAndSellsMoreTime) {
    OfferLevel({.levelOrder = 20});
    Play();
    auto& goals = Model<GoalsAndLimitsModel>();
    goals.AddCompletedMoney(42);
    // Lets the time run out half a second later, with the money goal only partly met at 42 of 85.
    goals.limitTime.Value()->secondsToFail = 0.5F;
    game->Until("LevelLosePopup");
    EXPECT_EQ(TextOf("currentCountLabel") + TextOf("neededCountLabel"), "42/85");
    EXPECT_EQ(TextOf("amountText"), "+20");
    EXPECT_FALSE(IsShown("undoLimitFailure"));

    game->Tap("submitButton");
    UntilActive();
    // The time was used up, so the 20 seconds bought are all there is. The tolerance covers the
    // frames played since the purchase.
    EXPECT_NEAR(goals.limitTime.Value()->secondsToFail, 20, 0.5);
    EXPECT_EQ(Events("level continued").at(0)["additional time"], 20);
}

TEST_F(LevelFlow, ALevelLostBehindTheStoreMakesItsOfferAfterwards) {
    OfferLevel({.levelOrder = 20, .items = {{Coin, 0}}});
    Play();
    // The hints cover the level at its start, so they have to go before the button for coins is
    // tapped.
    UntilClosed("LevelGoalsHint");
    game->Tap("buyCoinsButton");
    game->Until("StorePopup");
    // The time runs out well within the two seconds below, while the store is open. The offer must
    // wait for the store to close and not open over or under it.
    Model<GoalsAndLimitsModel>().limitTime.Value()->secondsToFail = 0.5F;
    game->Wait(2s);
    EXPECT_FALSE(game->IsOpen("LevelLosePopup"));

    game->Tap("closeButton");
    game->Until("LevelLosePopup");
    game->Tap("submitButton");
    // Without coins the offer leads to the store again, and after it the player can still give up.
    game->Until("StorePopup");
    game->Tap("closeButton");
    UntilClosed("StorePopup");
    GiveUp();
}

TEST_F(LevelFlow, ARetryCostsAnotherLifeAndGivingUpLeadsToTheLobbyWithNothing) {
    OfferLevel({.levelOrder = 13, .items = {{Coin, 0}, {Hammer, 0}}});
    Play();
    LoseByMistakes();
    // Taken after the loss and before giving up, which must not change the progression any
    // further.
    const player::WorldProgression lost = Profile().GetWorldProgression();
    GiveUp();
    EXPECT_EQ(Profile().GetWorldProgression(), lost);
    EXPECT_EQ(TextOf("playLabel"), "Try again");
    EXPECT_TRUE(IsShown("goalFailed"));
    EXPECT_FALSE(IsShown("missionLabel")) << "the first try is over";

    Play();
    EXPECT_EQ(Profile().GetWorldProgression().levelProgress.attempt, 2);
    LoseByMistakes();
    GiveUp();
    // GiveUp ends at the start popup, so one more tap is needed to reach the lobby.
    game->Tap("closeButton");
    UntilBackInLobby();
    // Two tries cost two of the five lives, and what was collected in the lost levels is not paid.
    EXPECT_EQ(Count(Life), 3);
    EXPECT_EQ(Count(Coin), 0);
    EXPECT_EQ(Count(Hammer), 0);
    EXPECT_EQ(Profile().GetWorldProgression().levelProgress.level, 13);
}

} // namespace
} // namespace dishwave::test
