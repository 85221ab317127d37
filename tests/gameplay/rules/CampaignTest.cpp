/*
 * Plays the shipped catalogue with simulated players instead of a screen. One test compares
 * session logs to show that a seed fixes the whole game; the other walks each level of each world
 * and asks a skilled player to win it within five attempts.
 */
#include "catalogue/CatalogueLoader.h"
#include "platform/device/Folders.h"
#include "simulation/Simulation.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>

namespace dishwave::test {
namespace {

using namespace catalogue;
using namespace simulation;

class CampaignTest : public testing::Test {
protected:
    LogWatch log;
    const Catalogue content = LoadCatalogue(ShippedAssets());
};

TEST_F(CampaignTest, ASeedAlwaysGivesTheSameMoves) {
    const World& world = content.worlds.AllItems().back();
    const auto play = [&](std::uint64_t seed) {
        Simulation game(content, seed);
        game.Start(world, world.levelConfigsDto.back());
        game.Play(casualPlayer);
        return game.board.manager.GetGameSessionLog();
    };

    EXPECT_EQ(play(7), play(7));
    EXPECT_NE(play(7), play(8));
}

TEST_F(CampaignTest, EveryLevelCanBeWonInOneSitting) {
    constexpr int mostAttempts = 5;
    // One simulation serves the whole campaign. A retry goes on from where the last attempt left
    // it, instead of replaying seed 1 from the start.
    Simulation game(content, 1);
    for (const World& world : content.worlds.AllItems()) {
        for (const Level& level : world.levelConfigsDto) {
            bool isWon = false;
            for (int attempt = 0; attempt < mostAttempts && !isWon; ++attempt) {
                game.Start(world, level);
                isWon = game.Play(sharpPlayer).isWon;
                game.board.Close();
            }
            EXPECT_TRUE(isWon) << "Level " << level.order;
        }
    }
}

} // namespace
} // namespace dishwave::test
