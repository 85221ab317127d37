/*
 * Plays the end of a restaurant on the real screens, from its last upgrade to the move on the
 * world map. The helpers run in a fixed order, since each one waits for the popup whose button the
 * next one taps: a profile is saved one upgrade short, the upgrade is bought, the rewards are
 * taken. The tests then compare the map's cards, the saved profile and the counted items.
 */
#include "catalogue/interfaces/Worlds.h"
#include "lobby/map/WorldPreviewItemView.h"
#include "support/Journey.h"

namespace dishwave::test {
namespace {

using namespace testing;
using namespace catalogue::KnownItems;
using player::WorldProgression;
using Items = std::map<std::string, int>;

class WorldCompletion : public Journey {
protected:
    void StartOneUpgradeShort(int levelOrder, Items items = {}) {
        // A map's insert leaves keys that are already there, so a test's own count of either item
        // wins over these. Coins begin at 0 so that a later count is the reward alone.
        items.insert({{Hammer, 99}, {Coin, 0}});
        StartAs({.levelOrder = levelOrder, .items = items});
        WorldProgression progression = Profile().GetWorldProgression();
        for (const std::string& id :
             game->Get<catalogue::WorldCollection>().Require(progression.currentWorld).upgradableItems) {
            progression.upgradeProgress.push_back({id, 3});
        }
        // The last item drops from 3 to 2, which leaves a single purchase to make. The world needs
        // at least one upgradable item, or back() has nothing to refer to.
        --progression.upgradeProgress.back().level;
        Profile().SetWorldProgression(progression);
        Restart();
    }

    void BuyTheLastUpgrade() {
        game->Tap("upgradeButton");
        game->Tap("autoUpgradeButton");
        game->Until("CompletedWorldPopup");
    }

    void TakeTheRewards() {
        game->Tap("continueButton");
        game->Until("CongratsWorldPopup");
        game->Tap("continueButton");
        game->Until("LevelLoading");
    }

    // From the top of the map down.
    std::vector<std::string> CardStates() {
        std::vector<std::string> states;
        for (const auto& card : game->GetStage().FindViews<lobby::WorldPreviewItemView>()) {
            states.push_back(Animator(card.Children().front()).State());
        }
        return states;
    }
};

TEST_F(WorldCompletion, AFinishedRestaurantPaysAndHandsOverToTheNext) {
    StartOneUpgradeShort(15);
    BuyTheLastUpgrade();
    TakeTheRewards();
    game->Until("WorldMapPopup");
    EXPECT_FALSE(IsShown("closeButton"));
    game->Wait(7s);
    // The finished restaurant is the bottom card, and the one it hands over to stands just above
    // it.
    EXPECT_THAT(CardStates(), ElementsAre("", "", "Open", "Completed"));
    UntilClosed("WorldMapPopup");

    // Play began at level 15, yet the next world starts at 21: the move counts 20 levels as
    // completed.
    EXPECT_EQ(TextOf("playButtonLevelText"), "21");
    EXPECT_EQ(Profile().GetGenericData().levelsCompleted, 20);
    EXPECT_THAT(Profile().GetWorldProgression().upgradeProgress, IsEmpty());
    EXPECT_FALSE(Profile().GetWorldProgression().isShowPreviewWorld);
    EXPECT_EQ(Count("world/grill"), 1);
    EXPECT_EQ(Count(Coin), 500);
    EXPECT_TRUE(IsShown("infinityImage"));
    EXPECT_THAT(Events("world completed"), ElementsAre(Json{{"world order", 1},
                                                            {"world id", "world/grill"},
                                                            {"currency CO", 500},
                                                            {"currency booster/inLevel/undo", 3},
                                                            {"currency currency/life_unlimited", 30}}));
}

TEST_F(WorldCompletion, TheLastWorldPaysOnceWheneverTheGameEnds) {
    StartOneUpgradeShort(60);
    BuyTheLastUpgrade();
    // Ending the game between the purchase and the rewards must not lose them: the popup comes
    // back without another purchase.
    Restart();
    game->Until("CompletedWorldPopup");
    TakeTheRewards();
    Restart();
    EXPECT_TRUE(IsShown("chefPanel"));
    UntilClosed("WorldMapPopup");

    Restart();
    EXPECT_FALSE(game->IsOpen("CompletedWorldPopup"));
    EXPECT_EQ(Count(Coin), 1000);
    EXPECT_EQ(Count("world/sushi"), 1);
    // With no world to move on to, the player stays at level 60 with 59 completed.
    EXPECT_EQ(Profile().GetGenericData().levelsCompleted, 59);
    EXPECT_EQ(TextOf("playButtonLevelText"), "60");
}

TEST_F(WorldCompletion, FinishingTheLastWorldAgainPaysNothing) {
    // Owning the world's item marks it as paid, so the same popups pass and the coins stay at 0.
    StartOneUpgradeShort(60, {{"world/sushi", 1}});
    BuyTheLastUpgrade();
    TakeTheRewards();
    game->Until("WorldMapPopup");
    EXPECT_EQ(Count(Coin), 0);
}

TEST_F(WorldCompletion, TheMapExplainsALockedWorldAndClosesOnTheOpenOne) {
    StartAs({.levelOrder = 25});
    game->Tap("mapWorldsButton");
    game->Until("WorldMapPopup");
    EXPECT_THAT(CardStates(), ElementsAre("", "", "Open", "Completed"));

    const auto cards = game->GetStage().FindViews<lobby::WorldPreviewItemView>();
    game->Wait(0.5s);
    game->TapAt(cards[1].Position() - Vec2{0, 100});
    EXPECT_TRUE(IsShown("hint"));
    game->TapAt({20, 960});
    EXPECT_FALSE(IsShown("hint"));
    // This is the card in the Open state, and a tap on it closes the map.
    game->Tap(cards[2]);
    UntilClosed("WorldMapPopup");
}

TEST_F(WorldCompletion, AMoveIntoTheFirstWorldHasNoWorldToLeave) {
    StartAs({.adjustProgression = [](WorldProgression& progression) { progression.isShowPreviewWorld = true; }});
    game->Wait(6s);
    EXPECT_THAT(CardStates(), ElementsAre("", "", "", "Open"));
    UntilClosed("WorldMapPopup");
}

} // namespace
} // namespace dishwave::test
