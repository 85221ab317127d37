/*
 * Plays the upgrading of a restaurant in the lobby through its buttons and checks what was bought,
 * what it cost and what is left on stage. Most tests begin with StartUpgrading, which sets the
 * hammers and the levels already owned and opens the upgrade mode; the results are then read from
 * the profile and the inventory. Several tests restart the game or disturb the saving midway,
 * because payment and level must stay in step even then. The expected sums rest on the prices
 * given above the item names.
 */
#include "lobby/upgrades/WorldUpgradeModel.h"
#include "lobby/world/WorldView.h"
#include "support/Journey.h"

namespace dishwave::test {
namespace {

using namespace player;
using namespace testing;
using catalogue::KnownItems::Hammer;
using Levels = std::vector<WorldItemUpgradeInfo>;

// The grill and the table cost 2, 4 and 6 hammers; the others 3, 5 and 7.
constexpr auto grill = "item/grill/grill";
constexpr auto counter = "item/grill/counter";
constexpr auto table = "item/grill/table";
constexpr auto sign = "item/grill/sign";
constexpr auto jukebox = "item/grill/jukebox";
// Long enough for the show of a bought level to end, after which the stage must hold only the
// final pieces.
constexpr Seconds upgradeShow = 2.2s;

class Upgrades : public Journey {
protected:
    void StartUpgrading(int hammers, const Levels& levels = {}) {
        StartAs({.items = {{Hammer, hammers}}, .adjustProgression = [=](auto& p) { p.upgradeProgress = levels; }});
        game->Tap("upgradeButton");
        game->Wait(2s);
    }

    ViewRef<lobby::WorldItemViewContainer> Place(const std::string& itemId) {
        return game->GetStage().FindView<lobby::WorldView>()->FindWorldItem(itemId);
    }

    // All upgrade buttons carry the same name, so the right one is known by its parent, the item's
    // container. An item without a button makes this throw instead of returning a position that
    // would tap something else.
    Vec2 ButtonOf(const std::string& itemId) {
        for (const Transform& button : game->GetStage().FindObjects("itemUpgradeButton")) {
            if (button.Parent() == Place(itemId)->upgradeContainer) {
                return button.Position();
            }
        }
        throw driver::DriverError(itemId + " has no upgrade button.");
    }

    Levels Bought() { return Profile().GetWorldProgression().upgradeProgress; }
    // One piece for each of the five items is the resting state; a higher number means that an old
    // look was not removed.
    std::size_t PiecesOnStage() { return game->GetStage().FindViews<lobby::WorldItemView>().size(); }
};

TEST_F(Upgrades, ATapBuysOneLevelThatOutlivesTheGame) {
    StartUpgrading(20);
    const Vec2 button = ButtonOf(grill);
    game->TapAt(button);
    // The second tap falls into the first purchase and must buy nothing: 20 - 2 = 18, not 14.
    game->TapAt(button);
    EXPECT_EQ(Count(Hammer), 18);
    game->Wait(upgradeShow);
    EXPECT_EQ(PiecesOnStage(), 5);

    game->TapAt(button);
    // The restart comes right after the tap, without waiting for the show, so the level and the
    // payment of 4 must already be stored: 18 - 4 = 14.
    Restart();
    EXPECT_EQ(Bought(), (Levels{{grill, 2}}));
    EXPECT_EQ(Count(Hammer), 14);
    EXPECT_EQ(Place(grill)->upgradeContainer->Options().hammersCost, 6);
}

TEST_F(Upgrades, TwoTapsThatWaitForTheInventoryCannotSpendTheSameHammers) {
    // Three hammers pay for either item at 2, but not for both at 4.
    StartUpgrading(3);
    const Task<> loading = game->Get<IInventoryDebug>().ForceLoadInventory();
    // Both positions are looked up before the first press, and the touches go straight to the
    // host, so both purchases are asked for before the loading is finished.
    for (const Vec2 button : {ButtonOf(grill), ButtonOf(table)}) {
        game->Host().Press(button);
        game->Host().Release(button);
    }
    game->Finish(loading);
    game->Wait(upgradeShow);
    EXPECT_THAT(Bought(), SizeIs(1));
    EXPECT_EQ(Count(Hammer), 1);
}

TEST_F(Upgrades, AutoUpgradeBuysTheCheapestLevelsAndThenOffersToPlay) {
    StartUpgrading(20);
    game->Tap("autoUpgradeButton");
    game->Tap("backButton");
    game->Wait(upgradeShow);
    // The first levels cost 2 + 2 + 3 + 3 + 3 = 13, and the grill's second costs 4, which makes 17
    // of 20. The 3 hammers left cannot pay for the next cheapest level at 4, so buying stops after
    // six levels. Leaving through the back button in the meantime must not cut this short.
    EXPECT_EQ(Bought(), (Levels{{grill, 2}, {table, 1}, {counter, 1}, {sign, 1}, {jukebox, 1}}));
    EXPECT_EQ(Count(Hammer), 3);
    EXPECT_EQ(PiecesOnStage(), 5);
    EXPECT_THAT(Place(grill)->inWorldRoot.Children(), ElementsAre(Property(&Transform::IsActive, true)));

    const auto events = Events("upgrade");
    ASSERT_THAT(events, SizeIs(6));
    EXPECT_EQ(events[1]["currency HA"], -6);
    EXPECT_EQ(events[1]["new level"], 2);
    EXPECT_EQ(events[1]["is autoupgrade"], true);
}

TEST_F(Upgrades, APaymentThatCannotBeSavedBuysNothingAndBlocksNothing) {
    // Must be announced before the failure happens.
    ExpectError("Cannot write */CachedInventory.json: *");
    StartUpgrading(2);
    // A folder in the place of the ledger's temporary file.
    const auto obstacle = game->DataFolder() / "CachedInventory.json.unfinished";
    create_directories(obstacle);
    game->Tap("autoUpgradeButton");
    // Both ways of buying are tried against the blocked file, and neither may take hammers or
    // grant a level.
    game->TapAt(ButtonOf(table));
    game->Wait(upgradeShow);
    EXPECT_THAT(Bought(), IsEmpty());
    EXPECT_EQ(Count(Hammer), 2);

    // With the folder gone the same purchase must work at once, which shows that the failed
    // attempts left nothing locked.
    remove(obstacle);
    game->TapAt(ButtonOf(table));
    EXPECT_EQ(Bought(), (Levels{{table, 1}}));
    EXPECT_EQ(TextOf("textButtonUpgrade"), "Let's Play");
}

TEST_F(Upgrades, TheLastLevelCompletesTheWorldEvenIfTheGameEndsFirst) {
    // Only the jukebox's third level is missing, and its price of 7 is exactly what the player
    // has.
    StartUpgrading(7, {{grill, 9}, {counter, 3}, {table, 3}, {sign, 3}, {jukebox, 2}});
    game->Tap("itemUpgradeButton");
    game->Wait(1s);
    EXPECT_FALSE(game->FindTappable("backButton"));
    EXPECT_FALSE(game->IsOpen("CompletedWorldPopup"));

    // The game ends before the popup has opened, so the new start must find the finished world in
    // the saved state.
    Restart();
    EXPECT_TRUE(game->IsOpen("CompletedWorldPopup"));
    EXPECT_FALSE(IsShown("topPanel"));
    EXPECT_EQ(Count(Hammer), 0);
}

TEST_F(Upgrades, WhenTheLevelsRunOutTheMissingHammersAreGivenOnce) {
    StartAs({.levelOrder = 20, .items = {{Hammer, 5}}, .adjustProgression = [](auto& progression) {
                 progression.levelProgress.level = 21;
                 progression.upgradeProgress = {{grill, 9}, {counter, 3}, {table, 3}, {sign, 2}, {jukebox, 1}};
             }});
    Restart();
    // The sign lacks its third level (7) and the jukebox its second and third (5 + 7), 19 in all.
    // The player has 5 and is given 14. The restart before this check would show a second gift,
    // and the event must have been recorded once.
    EXPECT_EQ(Count(Hammer), 7 + 5 + 7);
    EXPECT_THAT(TextOf("cloudText"), HasSubstr("unlock the new restaurant"));
    EXPECT_THAT(Events("error happened"), ElementsAre(Json{{"error type", 3}, {"currency ", "HA"}, {"count", 14}}));
}

TEST_F(Upgrades, TheLastWorldEndsUnderConstruction) {
    StartAs({.levelOrder = 75, .items = {{"world/sushi", 1}}, .adjustProgression = [](auto& progression) {
                 // Moves the player past the last level, while the loop below sets every item to
                 // level 3, so nothing is left to play or to buy.
                 ++progression.levelProgress.level;
                 for (const std::string item : {"showcase", "counter", "table", "lantern", "bonsai"}) {
                     progression.upgradeProgress.push_back({"item/sushi/" + item, 3});
                 }
             }});
    EXPECT_THAT(TextOf("cloudText"), HasSubstr("wait for updates"));
    EXPECT_THAT(Events("no more worlds"), SizeIs(1));
    EXPECT_FALSE(game->IsOpen("CompletedWorldPopup"));

    // The strip's last block promises no restaurant and no upgrade, even after the time it would take to open.
    EXPECT_EQ(TextOf("titleLabelText"), "Every recipe is open!");
    game->Wait(4s);
    game->Tap("finalBlock");
    EXPECT_EQ(TextOf("tooltipText"), "New levels are in the oven. Come back soon!");
    EXPECT_FALSE(game->Get<lobby::WorldUpgradeModel>("Lobby  module").IsUpgradingStateActive.Value());
}

} // namespace
} // namespace dishwave::test
