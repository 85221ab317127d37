#include "driver/Campaign.h"

#include "catalogue/interfaces/Worlds.h"
#include "support/Journey.h"

namespace dishwave::test {
namespace {

using namespace catalogue;
using namespace testing;

// The first world and one level more. The journey holds for any number up to the last level.
constexpr int levelsToPlay = 21;

class Campaign : public Journey {
protected:
    int Completed() { return Profile().GetGenericData().levelsCompleted; }
};

TEST_F(Campaign, ANewPlayerWinsLevelAfterLevelAndCompletesTheWorldsOnTheWay) {
    LaunchAsNewPlayer();
    driver::PlayCampaign(*game, levelsToPlay);
    EXPECT_THAT(Events("level completed"), SizeIs(levelsToPlay));

    Restart();
    EXPECT_EQ(Completed(), levelsToPlay);
    int worldsCompleted = 0;
    for (const World& world : game->Get<WorldCollection>().AllItems()) {
        const bool isCompleted = world.levelConfigsDto.back().order <= levelsToPlay;
        EXPECT_EQ(Count(world.id), isCompleted ? 1 : 0) << world.id;
        worldsCompleted += isCompleted ? 1 : 0;
    }
    EXPECT_THAT(Events("world completed"), SizeIs(worldsCompleted));
    EXPECT_FALSE(Profile().GetWorldProgression().isShowPreviewWorld);
}

TEST_F(Campaign, GoesOnFromAnOpenStoreWithNoLivesOnABadLine) {
    StartAs({.levelOrder = 4, .items = {{KnownItems::Life, 0}}});
    Open(navigation::NavigationRoutes::StorePopup);
    Line().InjectAtRandom(1, 0.4);
    driver::PlayCampaign(*game, 5);
    EXPECT_EQ(Completed(), 5);
    EXPECT_THAT(Events("no lives"), Not(IsEmpty()));
    EXPECT_THAT(Events("error happened"), Not(IsEmpty()));
}

} // namespace
} // namespace dishwave::test
