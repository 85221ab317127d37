/*
 * Compares the catalogue with the shipped templates, so that an item or visitor without its
 * picture fails here. The catalogue's own check asks ShippedWorlds for the slots of each world,
 * which it reads from the instantiated world view.
 */
#include "catalogue/interfaces/Worlds.h"
#include "driver/Templates.h"
#include "lobby/world/WorldView.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace dishwave::lobby {
namespace {

using namespace catalogue;

struct ShippedWorlds final : ICollectionsTestSource {
    explicit ShippedWorlds(driver::Driver& game) : game(game) {}

    [[nodiscard]] std::vector<std::string> GetItemSlotIds(const World& world) const override {
        std::vector<std::string> ids;
        for (const auto& slot : ViewRef<WorldView>(driver::ShowTemplate(game, world.worldPrefab))->worldItems) {
            ids.push_back(slot->itemId);
        }
        return ids;
    }

    // Held by reference, so the driver has to outlive this source; the test declares the driver
    // first.
    driver::Driver& game;
};

TEST(WorldTemplates, HaveAPlaceAndAPictureForEverythingInTheCatalogue) {
    const test::LogWatch log;
    driver::Driver game({.startsGame = false});
    const ShippedWorlds worlds(game);
    EXPECT_THAT(game.Get<WorldCollection>().CheckForErrors(&worlds), testing::IsEmpty());

    const std::vector<std::string> templates = driver::TemplatePaths();
    for (const WorldUpgradableItem& item : game.Get<WorldUpgradableItemCollection>().AllItems()) {
        // The highest level is included: an item with a maximum of 3 needs four pictures, for
        // levels 0 to 3.
        for (int level = 0; level <= item.MaxUpgradeLevel(); ++level) {
            EXPECT_THAT(templates, testing::Contains(item.GetPrefabForLevel(level).value()));
        }
    }
    for (const Visitor& visitor : game.Get<VisitorCollection>().AllItems()) {
        EXPECT_THAT(templates, testing::Contains(visitor.visitorView));
    }
}

} // namespace
} // namespace dishwave::lobby
