/*
 * Drives the developer panel by scripts of taps and options, and reads the profile and the
 * inventory to see what each option changed. The panel depends on the link that the game is
 * launched with, so the link has to be set before StartAs. One test goes past the panel's buttons
 * and calls ProfileTools itself, to pass levels that cannot be used.
 */
#include "debug/ProfileTools.h"
#include "driver/Script.h"
#include "gameplay/rules/state/GameStateModel.h"
#include "support/Journey.h"

namespace dishwave::test {
namespace {

using namespace catalogue::KnownItems;

class DeveloperPanel : public Journey {
protected:
    DeveloperPanel() { options.launch.link = "dishwave://debugTools?debug_panel="; }

    void Run(std::string_view script) { driver::RunScript(*game, script); }

    // The script ends with the tap, before the level is in play, and an option such as Win needs a
    // running level. Hence the wait on the game's state.
    void EnterLevel() {
        Run("until Lobby\nwait 2\ntap playButton\nuntil LevelStartPopup\ntap playButton");
        game->WaitFor([&] { return game->Get<gameplay::GameStateModel>("GameplayModule").IsActive(); }, "the level");
    }
};

TEST_F(DeveloperPanel, IsThereOnlyWhenTheLinkAsksForIt) {
    // Only the equals sign is missing from the fixture's link, and that is enough to keep the
    // panel away.
    options.launch.link = "dishwave://debugTools?debug_panel";
    StartAs({});
    EXPECT_FALSE(IsShown("optionsTab"));
    EXPECT_THROW(Run("option Win"), driver::DriverError);
}

TEST_F(DeveloperPanel, JumpsToALevelWinsItAndLosesTheNext) {
    StartAs({.items = {{Hammer, 7}}});
    Run(R"(tap optionsTab
           tap "Current world next"
           tap "Current level next"
           tap "Current level next"
           tap Select
           tap optionsCloseButton
           wait 2)");
    Restart();
    EXPECT_EQ(Profile().GetWorldProgression().currentWorld, "world/trattoria");
    EXPECT_EQ(Profile().GetWorldProgression().levelProgress.level, 3);
    EXPECT_EQ(Profile().GetGenericData().levelsCompleted, 23);
    // The jump counts the world it skips as completed, and takes the seven hammers away.
    EXPECT_EQ(Count("world/grill"), 1);
    EXPECT_EQ(Count(Hammer), 0);

    EnterLevel();
    Run("option Win\nuntil LevelWinPopup\ntap okButton");
    EnterLevel();
    Run("option Lose\nuntil LevelLosePopup");
    // The win led from level 3 to 4, and the loss must not move it.
    EXPECT_EQ(Profile().GetWorldProgression().levelProgress.level, 4);
}

TEST_F(DeveloperPanel, RefusesAnUnusableLevelBeforeAnythingChanges) {
    ExpectError("There is no level \"*\" in \"world/grill\" to jump to.");
    StartAs({.levelOrder = 22, .items = {{Hammer, 7}}});
    const player::WorldProgression before = Profile().GetWorldProgression();
    // The world has levels 1 to 20, so these are one below, one above, a number with a letter
    // behind it, and nothing at all.
    for (const char* level : {"0", "21", "2b", ""}) {
        game->Finish(game->Get<debug::ProfileTools>("DebugPanel").TransitWorld("world/grill", level));
    }
    EXPECT_EQ(Profile().GetWorldProgression(), before);
    EXPECT_EQ(Count("world/grill"), 1);
    EXPECT_EQ(Count(Hammer), 7);
}

TEST_F(DeveloperPanel, ResetsUpgradesThatAreNotThereAndAProfileButNotItsCoins) {
    StartAs({.levelOrder = 9, .items = {{Coin, 1234}}});
    // The script expects what the panel tells the developer once the profile is reset.
    Run("option ResetCurrentWorldItemsUpgrade\nwait 1\nuntil Lobby\n"
        "expect \"Please restart the game\"\noption ResetUserProfile\nuntil Empty");
    game->Restart();
    // The consent popup comes up again, as the reset profile is that of a new player.
    Run("until GDPRPopup\ntap acceptButton\nuntil Gameplay");
    EXPECT_EQ(Profile().GetGenericData().levelsCompleted, 0);
    EXPECT_EQ(Count(Coin), 1234);
}

} // namespace
} // namespace dishwave::test
