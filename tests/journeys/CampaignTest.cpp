/*
 * Plays the game from the first level to the last through a driver, and then compares three
 * independent traces of it: the profile, the inventory and the logged events. A test launches a
 * new or prepared player, leaves the play to driver::PlayCampaign up to a given level, and checks
 * what is left afterwards. Other tests begin in a bad spot, without lives or on a failing line,
 * and expect the same driver to get through.
 */
#include "driver/Campaign.h"

#include "catalogue/interfaces/Worlds.h"
#include "driver/Play.h"
#include "driver/Script.h"
#include "support/Journey.h"

namespace dishwave::test {
namespace {

using namespace catalogue;
using namespace testing;

constexpr int firstLevelOfSecondWorld = 21;
constexpr int lastLevel = 75;

class Campaign : public Journey {
protected:
    int Completed() { return Profile().GetGenericData().levelsCompleted; }

    // Every level up to that one was won once, and every world up to there was completed once.
    void ExpectProgress(int levels) {
        // A level won twice would leave more events than the profile has levels, so the two are
        // held against the same number.
        EXPECT_EQ(Completed(), levels);
        EXPECT_THAT(Events("level completed"), SizeIs(levels));
        int worldsCompleted = 0;
        for (const World& world : game->Get<WorldCollection>().AllItems()) {
            // A world is complete once its last level is won. With 21 levels won, the first world
            // ends at 20 and counts 1, while the second ends later and counts 0.
            const int completions = world.levelConfigsDto.back().order <= levels ? 1 : 0;
            EXPECT_EQ(Count(world.id), completions) << world.id;
            worldsCompleted += completions;
        }
        EXPECT_THAT(Events("world completed"), SizeIs(worldsCompleted));
        EXPECT_FALSE(Profile().GetWorldProgression().isShowPreviewWorld);
    }
};

TEST_F(Campaign, ANewPlayerWinsEveryLevelAndCompletesEveryWorld) {
    LaunchAsNewPlayer();
    driver::PlayCampaign(*game, firstLevelOfSecondWorld);
    Restart();
    ExpectProgress(firstLevelOfSecondWorld);

    // What the player has when a world's chest opens; in the end, the last world's.
    int coins = 0;
    int boosters = 0;
    auto& navigation = game->Get<navigation::INavigation>();
    const Subscription opening = navigation.OnOpenWindowHandler.Subscribe([&](navigation::Route route) {
        if (route == navigation::NavigationRoutes::CongratsWorldPopup) {
            coins = Inventory().GetCount(KnownItems::Coin).Result();
            boosters = Inventory().GetCount(KnownItems::BoosterMaxLoyalty).Result();
        }
    });
    driver::PlayCampaign(*game, lastLevel);
    EXPECT_TRUE(IsShown("buttonUnderConstruction"));

    Restart();
    // The campaign is already over here: the call must win nothing again, or the counts below
    // would exceed 75.
    driver::PlayCampaign(*game, lastLevel);
    ExpectProgress(lastLevel);
    // The amounts were noted as the popup opened, so the difference is what the last chest paid.
    EXPECT_EQ(Count(KnownItems::Coin), coins + 1000);
    EXPECT_EQ(Count(KnownItems::BoosterMaxLoyalty), boosters + 3);
    EXPECT_TRUE(IsShown("infinityImage"));
}

TEST_F(Campaign, ALevelLostWithTheLastLifeIsTriedAgainWhenALifeIsBack) {
    // The single life goes into the lost try, so the campaign can only go on after a recharge.
    StartAs({.levelOrder = 9, .items = {{KnownItems::Life, 1}}});
    driver::RunScript(*game, "wait 1\ntap playButton\nuntil LevelStartPopup\ntap playButton", {});
    ASSERT_EQ(driver::PlayLevel(*game, {.mistakeRate = 1}), driver::LevelResult::Lost);

    driver::PlayCampaign(*game, 9);
    EXPECT_EQ(Completed(), 9);
    EXPECT_THAT(Events("level failed"), SizeIs(1));
    EXPECT_THAT(Events("no lives"), Not(IsEmpty()));
    EXPECT_THAT(Events("level started"), SizeIs(2));
    EXPECT_EQ(Count(KnownItems::Life), 1);
}

TEST_F(Campaign, GoesOnFromAnOpenStoreWithNoLivesOnABadLine) {
    // The line fails at random.
    TolerateErrors(driver::badLineErrors);
    StartAs({.levelOrder = 4, .items = {{KnownItems::Life, 0}}});
    Open(navigation::NavigationRoutes::StorePopup);
    // Set after the launch and the store, so that the failures hit the play and not the
    // preparation.
    Line().InjectAtRandom(1, 0.4);
    driver::PlayCampaign(*game, 5);
    EXPECT_EQ(Completed(), 5);
    EXPECT_THAT(Events("no lives"), Not(IsEmpty()));
    // Without an error in the log the line would never have failed, and the test would have shown
    // nothing.
    EXPECT_THAT(Events("error happened"), Not(IsEmpty()));
}

} // namespace
} // namespace dishwave::test
