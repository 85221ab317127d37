#include "driver/Templates.h"

#include "catalogue/interfaces/Catalogue.h"
#include "lobby/world/WorldView.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace dishwave {
namespace {

TEST(Templates, EachIsMadeDrawnAndDestroyedWithoutComplaint) {
    const test::LogWatch log;
    driver::Driver game({.startsGame = false});
    for (const std::string& path : driver::TemplatePaths()) {
        EXPECT_NO_THROW({
            const Transform object = driver::ShowTemplate(game, path);
            game.Host().Draw();
            object.Destroy();
            game.Step();
        }) << path;
    }
}

class WorldTemplates final : public catalogue::ICollectionsTestSource {
public:
    explicit WorldTemplates(driver::Driver& game) : game(game) {}

    [[nodiscard]] std::vector<std::string> GetItemSlotIds(const catalogue::World& world) const override {
        std::vector<std::string> ids;
        for (const auto& slot : ViewRef<lobby::WorldView>(driver::ShowTemplate(game, world.worldPrefab))->worldItems) {
            ids.push_back(slot->itemId);
        }
        return ids;
    }

private:
    driver::Driver& game;
};

TEST(Templates, EachWorldHasAPlaceForEveryFurnishing) {
    driver::Driver game({.startsGame = false});
    const WorldTemplates source(game);
    EXPECT_THAT(game.Get<catalogue::WorldCollection>().CheckForErrors(&source), testing::IsEmpty());
}

} // namespace
} // namespace dishwave
