/*
 * Plays one level with a mission attached and checks whether the mission's reward is paid, for
 * four mission types and three ways the level can go. A case starts a profile at that level with
 * the mission already saved, may lose once, and then wins, in time or too late. The reward is
 * counted before and after a restart, so a reward that is paid twice shows up as well as one that
 * is missing.
 */
#include "driver/Campaign.h"
#include "driver/Play.h"
#include "driver/Script.h"
#include "gameplay/rules/state/GameStateModel.h"
#include "support/Journey.h"

namespace dishwave::test {
namespace {

using namespace catalogue;
using namespace player;
using enum MissionType;

// Its own mission is one for the first try, with none to follow.
constexpr int level = 6;
// Nothing else gives it this early.
const SeveralItem reward{KnownItems::BoosterAntiLevel, 2};
// Declared in seconds, so count() gives the mission a target of 600. The late run moves the clock
// by the same value.
constexpr std::chrono::seconds timeAllowed = 10min;

// LoseFirst still ends in a win, on the second try. WinTooLate wins on the first try, but after
// the time allowed has passed.
enum class Run { WinAtOnce, LoseFirst, WinTooLate };

struct MissionCase {
    const char* name;
    MissionType type;
    Run run;
    // The expected outcome: whether the reward is in the inventory once the level is won.
    bool isPaid;
};

class Missions : public Journey, public testing::WithParamInterface<MissionCase> {
protected:
    // Must come first in a test, as it sets the launch link before the game starts. The mission's
    // time runs from the moment it is built here.
    void StartWithMission(MissionType type) {
        options.launch.link = "dishwave://debugTools?debug_panel=1";
        const MissionProgressInfo mission{.levelId = std::to_string(level),
                                          .missionType = type,
                                          .targetValue = static_cast<int>(timeAllowed.count()),
                                          .reward = reward,
                                          .generatedTime = JsonDateTime::From(Clock().UtcNow())};
        // The mission is captured by copy, so the adjustment does not depend on this method's
        // locals. It replaces the whole list of missions.
        StartAs({.levelOrder = level, .adjustProgression = [=](auto& p) { p.missionsProgress = {mission}; }});
    }

    void EnterLevel() {
        game->Wait(1s);
        game->Tap("playButton");
        game->Until("LevelStartPopup");
        game->Tap("playButton");
        const auto& gameState = game->Get<gameplay::GameStateModel>("GameplayModule");
        // An open window does not yet mean a running level, and the options chosen next act on the
        // running one, so both are waited for.
        driver::PlayUntil(*game, [&] { return game->IsOpen("Gameplay") && gameState.IsActive(); });
    }

    // Ends in the lobby, where EnterLevel can begin again. Two close buttons are tapped on the way
    // from the lost level to the start popup, and a third closes that popup.
    void LoseAndGoBack() {
        driver::RunScript(*game,
                          "option Lose\nuntil LevelLosePopup\ntap closeButton\nwait 1\ntap closeButton\n"
                          "until LevelStartPopup\nwait 1\ntap closeButton\nuntil Lobby\nwait 4",
                          {});
    }
};

TEST_P(Missions, AreSettledByHowTheLevelGoes) {
    const auto [name, type, run, isPaid] = GetParam();
    StartWithMission(type);
    if (run == Run::LoseFirst) {
        EnterLevel();
        LoseAndGoBack();
        // Level 6 is looked up at 5, and at() throws if nothing is there. A mission that the loss
        // ends keeps its place in the progress, with its type changed to WithoutReward.
        EXPECT_EQ(Profile().GetWorldProgression().missionsProgress.at(level - 1).missionType,
                  isPaid ? type : WithoutReward);
    }
    EnterLevel();
    if (run == Run::WinTooLate) {
        // The clock moves after the level has been entered, so the mission runs out during play
        // and not before it.
        game->Host().Tick(timeAllowed);
    }
    driver::RunScript(*game, "option Win", {});
    driver::PlayCampaign(*game, level);
    EXPECT_EQ(Count(reward.itemId), isPaid ? reward.amount : 0);

    Restart();
    EXPECT_EQ(Count(reward.itemId), isPaid ? reward.amount : 0);
}

// A loss ends the two missions limited by tries, while the one without a limit and the timed one
// survive it. The names become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(OfEachType, Missions,
                         testing::Values(MissionCase{"NoLimitOutlivesALoss", WithoutLimit, Run::LoseFirst, true},
                                         MissionCase{"FirstTryWon", FirstTryLimit, Run::WinAtOnce, true},
                                         MissionCase{"FirstTryLost", FirstTryLimit, Run::LoseFirst, false},
                                         MissionCase{"CurrentTryWon", CurrentTryLimit, Run::WinAtOnce, true},
                                         MissionCase{"CurrentTryLost", CurrentTryLimit, Run::LoseFirst, false},
                                         MissionCase{"TimeOutlivesALoss", TimeLimit, Run::LoseFirst, true},
                                         MissionCase{"TimeRunOut", TimeLimit, Run::WinTooLate, false}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace dishwave::test
