/*
 * Checks what using a booster costs, when it is allowed and what it does to the level. A tap draws
 * on a free period first, then on owned boosters, then on coins, and a player short of coins is
 * sent to the store, with one more try after it closes. Most tests set up the inventory, start a
 * level, tap, and then compare the inventory, the orders and the reported analytics events. A
 * level lost in the meantime must cancel a purchase that is still waiting.
 */
#include "framework/interfaces/TaskHelpers.h"
#include "gameplay/rules/RulesTest.h"

#include <ranges>

namespace dishwave::test {
namespace {

using namespace KnownItems;
using testing::ElementsAre;
using Exchange = std::map<std::string, int>;

class BoostersTest : public RulesTest {
protected:
    [[nodiscard]] std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& [name, params] : game.analytics.events) {
            names.push_back(name);
        }
        return names;
    }

    // What the last "level booster purchased" event says changed hands, by item id.
    [[nodiscard]] Exchange LastPurchase() const {
        constexpr std::string_view currency = "currency ";
        // Goes from the newest event back, so earlier purchases in the same test do not get in the
        // way. Parameters without the currency prefix are left out of the result.
        for (const auto& [name, params] : std::views::reverse(game.analytics.events)) {
            if (name == "level booster purchased") {
                Exchange exchange;
                for (const auto& [key, value] : params) {
                    if (key.starts_with(currency)) {
                        exchange[key.substr(currency.size())] = std::get<int>(value);
                    }
                }
                return exchange;
            }
        }
        throw std::logic_error("No booster purchase was reported.");
    }

    std::string Hinted() {
        // The first refresh learns whether there is anything to undo.
        Button(BoosterUndo);
        // Joins the ids of all hinted boosters: an empty string means no hint, and two hints at
        // once would match no single id.
        std::string hinted;
        for (const InLevelBoosterPtr& entry : manager.GetDataEntity().Result().boosters) {
            hinted += entry->isHint ? entry->booster->id : "";
        }
        return hinted;
    }

    // Refers to the fake inventory's own map, so a test that assigns to it changes what the player
    // owns at once, even in the middle of a level.
    std::map<std::string, int>& owned = game.inventory.counts;
};

TEST_F(BoostersTest, OwnedOnesGoFirstThenThePriceClimbsAndEachPurchaseReportsWhatWasPaid) {
    owned = {{BoosterMaxLoyalty, 1}, {Coin, 1000}};
    Start();
    Tap(BoosterMaxLoyalty);
    EXPECT_EQ(owned[Coin], 1000);
    EXPECT_EQ(state.gameItems.back(), (SeveralItem{BoosterMaxLoyalty, -1}));
    EXPECT_EQ(LastPurchase(), (Exchange{{BoosterMaxLoyalty, 1}, {Coin, 0}})) << "An owned booster costs no coins.";

    // The price climbs from 100 by 50 and stops at 200. Together the four purchases take 650 of
    // the 1000 coins.
    for (const int price : {100, 150, 200, 200}) {
        const int before = owned[Coin];
        Tap(BoosterMaxLoyalty);
        EXPECT_EQ(before - owned[Coin], price);
        EXPECT_EQ(owned[BoosterMaxLoyalty], 0);
        EXPECT_EQ(LastPurchase(), (Exchange{{BoosterMaxLoyalty, 1}, {Coin, -price}}));
    }
    EXPECT_THAT(EventNames(), testing::Each("level booster purchased"));
}

TEST_F(BoostersTest, APlayerWhoCannotPayIsShownTheStoreAndTriedOnceMore) {
    Start();
    // The first round comes back from the store with nothing, the second with just the price. The
    // retry after the store closes neither opens it again nor reports "no coins" a second time,
    // hence one such event a round.
    for (const int boughtCoins : {0, 100}) {
        Tap(BoosterWild);
        EXPECT_EQ(game.navigation.GetCurrentWindow(), navigation::NavigationRoutes::StorePopup);
        EXPECT_EQ(State(), GameState::Pause);

        owned[Coin] = boughtCoins;
        game.navigation.ClosePopup();

        EXPECT_EQ(State(), GameState::GameActive);
        EXPECT_EQ(owned[Coin], 0);
        EXPECT_EQ(Button(BoosterWild)->isUse, boughtCoins > 0);
        // A wild fills one of the three cards that the order asks for.
        EXPECT_EQ(Orders().front()->CardsNeeded(), boughtCoins > 0 ? 2 : 3);
    }
    EXPECT_THAT(EventNames(), ElementsAre("no coins", "no coins", "level booster purchased"));
    EXPECT_EQ(LastPurchase(), (Exchange{{BoosterWild, 1}, {Coin, -100}}));
}

// A bundle from the store may hold the very booster that sent the player there, or a period of it.
TEST_F(BoostersTest, WhatTheStoreBroughtIsUsedAsATapWouldUseIt) {
    struct Bought {
        int boosters;
        bool isUnlimited;
        int coinsLeft;
        std::vector<std::string> events;
    };
    // In turn: two boosters, of which one is used; an unlimited period, which leaves the coins
    // alone and reports no purchase; and coins only, of which 100 are spent.
    for (const Bought& bought :
         {Bought{2, false, 500, {"no coins", "level booster purchased"}}, Bought{0, true, 500, {"no coins"}},
          Bought{0, false, 400, {"no coins", "level booster purchased"}}}) {
        SCOPED_TRACE(testing::PrintToString(bought.events));
        owned = {{Coin, 0}};
        game.analytics.events.clear();
        Start();
        Tap(BoosterWild);
        // The store is still open here. Closing it below sets off the second try, which must see
        // these new holdings.
        owned = {{Coin, 500}, {BoosterWild, bought.boosters}};
        if (bought.isUnlimited) {
            game.inventory.expiries["booster/inLevel/wild_unlimited/1_h"] = game.loop.GetClock().UtcNow() + 1h;
        }
        game.navigation.ClosePopup();

        EXPECT_EQ(owned[Coin], bought.coinsLeft);
        EXPECT_EQ(owned[BoosterWild], std::max(bought.boosters - 1, 0));
        EXPECT_EQ(Orders().front()->CardsNeeded(), 2);
        EXPECT_THAT(EventNames(), testing::ElementsAreArray(bought.events));
        // LastPurchase throws when nothing was bought, as in the case of the unlimited period.
        if (bought.events.size() > 1) {
            EXPECT_EQ(LastPurchase(), (Exchange{{BoosterWild, 1}, {Coin, bought.coinsLeft - 500}}));
        }
        // A period left over would make the next case free.
        game.inventory.expiries.clear();
    }
}

TEST_F(BoostersTest, CoinsFromTheStoreThatAreStillOnTheirWayPayForTheBoosterOnceTheyArrive) {
    Start();
    Tap(BoosterWild);
    const CompletionSource<> reload;
    // The inventory is still loading when the store closes. Until that ends the level stays paused
    // and the booster stays marked as in use, so the purchase is pending rather than refused.
    game.inventory.load = reload.GetTask();
    game.navigation.ClosePopup();
    EXPECT_EQ(State(), GameState::Pause);
    EXPECT_TRUE(Button(BoosterWild)->isUse);

    // The coins must be there before the load ends, since the waiting purchase goes on within
    // SetResult.
    owned[Coin] = 100;
    reload.SetResult();
    EXPECT_EQ(State(), GameState::GameActive);
    EXPECT_EQ(owned[Coin], 0);
    EXPECT_EQ(Orders().front()->CardsNeeded(), 2);
}

TEST_F(BoostersTest, CoinsStillOnTheirWayAtTheTapPayForTheBoosterWithoutTheStore) {
    Start();
    const CompletionSource<> reload;
    // Here the load is already pending at the tap. The booster has to wait for it before it judges
    // the balance, or it would send a player who can pay to the store.
    game.inventory.load = reload.GetTask();
    Tap(BoosterWild);
    owned[Coin] = 100;
    reload.SetResult();
    EXPECT_EQ(owned[Coin], 0);
    EXPECT_EQ(Orders().front()->CardsNeeded(), 2);
    EXPECT_THAT(EventNames(), ElementsAre("level booster purchased"));
}

TEST_F(BoostersTest, ALevelLostWhileTheCoinsAreOnTheirWaySellsNothingAndOpensNoStore) {
    level.limits = {{LimitType::NoFailedChoosesLimit}};
    Start();
    const CompletionSource<> reload;
    game.inventory.load = reload.GetTask();
    // The order runs out within the next tick, which loses the level while the purchase still
    // waits for the inventory. When the coins arrive, the purchase must notice that the level is
    // over and leave them alone.
    Orders().front()->currentLifeTime = 0.05F;
    Tap(BoosterWild);
    game.Pass(Simulation::tick);
    ASSERT_EQ(State(), GameState::GameLose);

    owned[Coin] = 100;
    reload.SetResult();
    EXPECT_EQ(owned[Coin], 100);
    EXPECT_FALSE(Button(BoosterWild)->isUse);
    EXPECT_THAT(EventNames(), testing::IsEmpty());
}

TEST_F(BoostersTest, ALevelLostBehindTheStoreSellsNothingWhenTheStoreCloses) {
    level.limits = {{LimitType::NoFailedChoosesLimit}};
    for (const char* booster : {BoosterWild, BoosterMaxLoyalty, BoosterUndo}) {
        SCOPED_TRACE(booster);
        owned = {{Coin, 0}};
        Start();
        // Something for the undo to take back.
        Swipe(false);
        // The step under way when the store pauses the level still counts, and this order runs out in it.
        Orders().front()->currentLifeTime = 0.05F;
        Tap(booster);
        game.Pass(Simulation::tick);
        ASSERT_EQ(State(), GameState::GameLose);

        owned[Coin] = 1000;
        game.navigation.ClosePopup();
        // Gives a late purchase time to show itself before the checks.
        game.Pass(1s);

        EXPECT_EQ(owned[Coin], 1000);
        EXPECT_EQ(owned[booster], 0);
        EXPECT_FALSE(Button(booster)->isUse);
    }
    EXPECT_THAT(EventNames(), ElementsAre("no coins", "no coins", "no coins"));
}

TEST_F(BoostersTest, TheLastOwnedBoosterIsTakenOnceAndTheNextTapBuysOne) {
    owned = {{BoosterMaxLoyalty, 1}, {Coin, 1000}};
    Start();
    // Both taps come before the board is drawn again.
    const InLevelBoosterPtr button = Button(BoosterMaxLoyalty);
    for (int tap = 0; tap < 2; ++tap) {
        // Both clicks carry the same entry, drawn while one booster was owned. The second must go
        // by the inventory instead and pay 100, which leaves 900 coins and raises the next price
        // to 150.
        TaskHelpers::Run(manager.BoosterClick(button));
    }
    EXPECT_EQ(owned[BoosterMaxLoyalty], 0);
    EXPECT_EQ(owned[Coin], 900);
    EXPECT_THAT(state.gameItems, testing::Contains(SeveralItem{BoosterMaxLoyalty, -1}).Times(1));
    EXPECT_EQ(Button(BoosterMaxLoyalty)->currentPrice, 150);
}

TEST_F(BoostersTest, UsesAreFreeInTheUnlockLevelAndUntilAnUnlimitedPeriodEnds) {
    owned[BoosterWild] = 1;
    // Level 4 is where the wild unlocks, so its use is free there.
    level.order = 4;
    Start();
    Tap(BoosterWild);
    EXPECT_EQ(Orders().front()->CardsNeeded(), 2);

    level.order = 5;
    game.inventory.expiries["booster/inLevel/wild_unlimited/1_h"] = game.loop.GetClock().UtcNow() + 3s;
    Start();
    Tap(BoosterWild);
    // The one owned booster has survived both taps, the free one in level 4 and the one within the
    // period.
    EXPECT_EQ(owned[BoosterWild], 1);
    EXPECT_THAT(EventNames(), testing::IsEmpty());

    // The end of the period must redraw the buttons once, not at each tick after it. The tap that
    // follows takes the owned booster.
    int redraws = 0;
    Listen(manager.SomeDataUpdated, [&] { ++redraws; });
    game.Pass(4s);
    EXPECT_EQ(redraws, 1);
    Tap(BoosterWild);
    EXPECT_EQ(owned[BoosterWild], 0);
}

TEST_F(BoostersTest, UndoBringsTheCardBackAndWithItTheMistakeAndTheShield) {
    owned[BoosterUndo] = 5;
    Start({BoosterFailShield});
    const CardPtr first = deck.TopCard();
    Tap(BoosterUndo);
    // Goes past the button straight to the manager, which must also refuse to spend an undo on
    // nothing.
    game.Get<IBoosterManager>().ActivateBooster(BoosterUndo);
    EXPECT_EQ(deck.TopCard(), first) << "There was nothing to take back.";
    EXPECT_EQ(owned[BoosterUndo], 5);

    // The shield absorbs the first wrong swipe and the second counts as a mistake. The undos run
    // backwards: the first takes the mistake off, the second restores the shield.
    Swipe(false);
    Swipe(false);
    EXPECT_EQ(FailScale().currentAmount, 1);
    Tap(BoosterUndo);
    EXPECT_EQ(FailScale().currentAmount, 0);
    EXPECT_FALSE(FailScale().isProtected);
    Tap(BoosterUndo);
    EXPECT_TRUE(FailScale().isProtected);
    // The card is compared by ingredient, as the one brought back need not be the same object as
    // before.
    EXPECT_EQ(deck.TopCard()->IngredientId(), first->IngredientId());

    Swipe(false);
    // Once a card has gone to an order, the swipe before it can no longer be undone.
    UseCards(1);
    EXPECT_FALSE(Button(BoosterUndo)->interactable);
}

TEST_F(BoostersTest, AWildWaitsForAnOrderToFillAndMaxLoyaltyRefillsTheTimers) {
    owned = {{BoosterWild, 1}, {BoosterMaxLoyalty, 1}};
    Start();
    // Three cards complete the order, so the wild is tapped while it is still filling up. It must
    // wait and go to the next order, which then needs two cards, and not be lost or counted as an
    // error.
    UseCards(3);
    Tap(BoosterWild);
    game.Pass(10s);
    EXPECT_EQ(Orders().front()->CardsNeeded(), 2);
    EXPECT_EQ(state.errorsCount.Value(), 0);

    Tap(BoosterMaxLoyalty);
    // A pause set and lifted straight after the tap must not spoil the refill.
    manager.SetLevelPause(PauseStates::Tutorial, true);
    manager.SetLevelPause(PauseStates::Tutorial, false);
    game.Pass(1.8s);
    EXPECT_NEAR(Orders().front()->currentLifeTime, 19, 0.11);
}

// Each step adds a stronger reason to the ones before: a mistake calls for the undo, orders
// running short of time for max loyalty, and an order one card from completion for the wild. With
// the wild locked, the hint falls back to the next best.
TEST_F(BoostersTest, TheHintNamesTheBoosterThatWouldHelpMost) {
    Start();
    UseCards(1);
    EXPECT_EQ(Hinted(), "");
    Swipe(false);
    EXPECT_EQ(Hinted(), BoosterUndo);
    game.Pass(17s);
    EXPECT_EQ(Hinted(), BoosterMaxLoyalty);
    UseCards(1);
    EXPECT_EQ(Hinted(), BoosterWild);
    Button(BoosterWild)->isUnlocked = false;
    EXPECT_EQ(Hinted(), BoosterMaxLoyalty);
}

TEST_F(BoostersTest, APreLevelBoosterComesSelectedWhenItIsFree) {
    const UtcTime now = game.loop.GetClock().UtcNow();
    // Returns whether the booster is unlocked, free through the tutorial, and selected, in that
    // order, for a player at the given level who owns none.
    const auto offer = [&](int userLevel, std::optional<UtcTime> expiry) {
        const auto entry = PreLevelBoosterConfigDataEntity::CreateFrom(content.boosters.Require(BoosterX2Coins), 0,
                                                                       expiry, now, userLevel, {});
        return std::array{entry->isUnlocked, entry->isTutorialUnlimited, entry->isSelected};
    };
    EXPECT_THAT(offer(2, {}), ElementsAre(false, false, false));
    EXPECT_THAT(offer(3, {}), ElementsAre(true, true, true));
    // A period that ends at this very moment still counts, while one that ended a second ago does
    // not.
    EXPECT_THAT(offer(4, now), ElementsAre(true, false, true));
    EXPECT_THAT(offer(4, now - 1s), ElementsAre(true, false, false));

    Start({BoosterX2Coins, BoosterAntiGameCard});
    // Only one of the two boosters chosen disarms cards, so the other must not add an entry.
    EXPECT_EQ(manager.GetCardAntiBlockers().size(), 1);
}

} // namespace
} // namespace dishwave::test
