// The driver throws on any fault or unexpected error that the game logs, and when the way back to the lobby is barred.
#include "Endurance.h"
#include "driver/Play.h"
#include "navigation/interfaces/NavigationRoutes.h"

namespace dishwave::test {
namespace {

using namespace catalogue;
using namespace navigation;

class Monkey : public SeededEndurance {
protected:
    // Rich or poor, anywhere in the campaign.
    ReturningPlayer Somebody() {
        constexpr int levels = 75;
        constexpr int coins[] = {0, 500, 20000};
        constexpr int hammers[] = {0, 5, 500};
        constexpr int few[] = {0, 1, 5};
        ReturningPlayer player{.levelOrder = random.Range(1, levels + 1)};
        player.items = {{KnownItems::Coin, random.Pick(coins)}, {KnownItems::Hammer, random.Pick(hammers)}};
        for (const char* item :
             {"LI", "booster/inLevel/wild", "booster/inLevel/undo", "booster/preLevel/fail_shield"}) {
            player.items[item] = random.Pick(few);
        }
        return player;
    }

    // A monkey wins nothing by itself, and would never see what follows a win.
    void LendAHand() {
        const Seconds due = game->GetClock().GameTime() + longestHelp;
        driver::PlayUntil(
            *game, [&] { return game->GetClock().GameTime() >= due || game->DescribeOpenRoutes() != " Gameplay"; },
            simulation::sharpPlayer);
    }

    static constexpr Seconds longestHelp = 60s;
};

TEST_P(Monkey, BreaksNothingAndCanAlwaysGetBackToTheLobby) {
    constexpr Seconds bout = 20s;
    constexpr int boutsInARound = 5;
    constexpr int newPlayerEvery = 10;
    constexpr float helpShare = 0.3F;
    const int rounds = Sized(1, 3);
    GetParam() % newPlayerEvery == 0 ? LaunchAsNewPlayer() : LaunchAs(Somebody());

    for (int round = 0; round < rounds; ++round) {
        for (int count = 0; count < boutsInARound; ++count) {
            game->Monkey(bout);
            if (random.Value() < helpShare) {
                LendAHand();
            }
        }
        ReturnToLobby();
        EXPECT_THAT(Owned(), testing::Each(testing::Pair(testing::_, testing::Ge(0))));
    }
    fmt::print("{} s of monkey in {:.0f} s of game time\n", (rounds * boutsInARound * bout).count(),
               game->GetClock().GameTime().count());
}

// Five minutes a seed make ten hours.
INSTANTIATE_TEST_SUITE_P(Seed, Monkey, Seeds(3, 120));

} // namespace
} // namespace dishwave::test
