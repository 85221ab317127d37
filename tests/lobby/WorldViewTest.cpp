// A restaurant on a bare stage, with no lobby to fill its queue.

#include "lobby/world/WorldView.h"

#include "driver/Templates.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace dishwave::lobby {
namespace {

TEST(WorldView, SeesNobodyOffWhileTheCounterIsFree) {
    const test::LogWatch log;
    driver::Driver game({.startsGame = false});
    const ViewRef<WorldView> world(driver::ShowTemplate(game, "Worlds/Grill"));
    std::vector<WorldVisitorViewContainer>& queue = world->visitorItems;
    const ViewRef<VisitorView> waiting(
        game.GetStage().LoadTemplate("Visitors/Artist").Instantiate(queue.at(1).container));
    queue[1].Init(waiting);

    const auto chefClip = [&] {
        for (const Transform& skeleton : game.GetStage().FindObjects("skeletonGraphic")) {
            if (driver::IsWithin(skeleton, world->chefView)) {
                return Skeleton(skeleton).Current(0);
            }
        }
        throw std::logic_error("The chef has no skeleton.");
    };
    const std::string resting = chefClip();

    // The one who waits behind the free counter is not served, and the chef does not cheer.
    EXPECT_FALSE(game.Finish(world->LeaveLobby()));
    game.Wait(6s);
    EXPECT_EQ(queue[1].visitorView, waiting);
    EXPECT_TRUE(waiting.Exists());
    EXPECT_EQ(chefClip(), resting);

    // Nor does a restaurant without a queue.
    queue.clear();
    EXPECT_FALSE(game.Finish(world->LeaveLobby()));
}

} // namespace
} // namespace dishwave::lobby
