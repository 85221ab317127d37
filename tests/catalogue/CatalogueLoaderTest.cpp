/*
 * Spoils a copy of the shipped content in one place at a time and checks that loading it throws a
 * ContentError that names the file and, where there is one, the item and the field. The fixture
 * builds an assets folder for LoadCatalogue, and Edit derives each spoilt file from the shipped
 * one, so faults do not pile up. The last test goes through the dependency container instead,
 * where the content is loaded on Start.
 */
#include "catalogue/CatalogueLoader.h"

#include "catalogue/ProjectItemsModuleGlobalInstaller.h"
#include "platform/device/Folders.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace dishwave::catalogue {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A copy of the shipped content that a test may spoil.
class CatalogueLoaderTest : public testing::Test {
protected:
    // Only the content is copied, since that is what Edit writes to. The pictures and templates
    // are linked, so nothing may be changed through those links: that would change the shipped
    // files.
    CatalogueLoaderTest() {
        fs::copy(ShippedAssets() / "content", folders.assets / "content", fs::copy_options::recursive);
        fs::create_directory_symlink(ShippedAssets() / "art", folders.assets / "art");
        fs::create_directory_symlink(ShippedAssets() / "templates", folders.assets / "templates");
    }

    // Writes the shipped file with the first `from` in it replaced.
    void Edit(const std::string& file, const std::string& from, const std::string& to) const {
        // Reads the shipped file and not the copy, so an earlier edit never shows up in a later
        // one.
        std::string text = (std::stringstream() << std::ifstream(ShippedAssets() / "content" / file).rdbuf()).str();
        // A failed assertion leaves only this function and not the test that called it. It also
        // keeps replace from being called with a position that was not found, which would throw.
        ASSERT_THAT(text, HasSubstr(from));
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the catalogue is loaded.
        std::ofstream(folders.assets / "content" / file) << text.replace(text.find(from), from.size(), to);
    }

    // Declared before the folders, whose assets path is taken from it.
    test::TemporaryFolder folder;
    Folders folders{.assets = folder.Path()};
};

// Each row names a file, the text to replace, its replacement and the start of the expected
// complaint. Only the first match is replaced, so the item in the message is the first one in the
// file that has that text. If the content is reordered, the expected item may have to change too.
// The amount 4294967297 is 2^32 + 1, which would pass as a plain 1 if it were cut to 32 bits
// before the range check.
TEST_F(CatalogueLoaderTest, AFaultIsReportedWithItsFileItemAndField) {
    const struct {
        std::string file, from, to, message;
    } cases[] = {
        {"visitors.json", "}", "", ": this is not valid JSON"},
        {"game-settings.json", R"("fullLivesPrice")", R"("price")", ", field fullLivesPrice: is missing"},
        {"items.json", R"("HA")", R"("XX")", R"(: the game needs an item with the id "HA")"},
        {"visitors.json", "visitor/builder", "visitor/granny",
         R"(, item "visitor/granny", field id: another item has this id)"},
        {"ingredients.json", "ingredients/egg", "ingredients/eg",
         R"(, item "ingredient/egg", field icon: there is no picture art/ingredients/eg.svg)"},
        {"recipes.json", R"("amount": 1)", R"("amount": "1")",
         R"(, item "recipe/steak-house/steak-vegetables-01", field ingredients[0].amount: must be a whole number)"},
        {"recipes.json", R"("amount": 1)", R"("amount": 4294967297)",
         R"(, item "recipe/steak-house/steak-vegetables-01", field ingredients[0].amount: must be at most)"},
        {"boosters.json", "x2_coins_unlimited/1_h", "x2_coins_unlimited/hour",
         R"(, item "booster/preLevel/x2_coins", field unlimited1HId: Booster)"},
        {"boosters.json", "[",
         R"([{"id": "booster/inLevel/shuffle", "unlimitedId": "booster/inLevel/shuffle_unlimited",
              "unlimited1HId": "booster/inLevel/shuffle_unlimited/1_h", "unlockLevel": 3, "sprite": "boosters/undo",
              "prices": [{"price": 100}]},)",
         R"(, item "booster/inLevel/shuffle", field id: the game has no booster "booster/inLevel/shuffle")"},
        {"boosters.json", R"(, {"price": 450, "amount": 8})", "",
         R"(, item "booster/preLevel/x2_coins", field prices: must list at least 2)"},
        {"speed-scales.json", R"("stepPosition": 2)", R"("stepPosition": 40)",
         R"(, item "speed/first", field steps[1].stepPosition: must be above the step before it)"},
        {"gift-scales.json", R"("CO")", R"("HA")",
         R"(, item "gift/coins", field steps[0].reward.itemId: must be one of CO, card/wild)"},
        {"continues.json", "RecipesLimit", "FailsLimit", R"(, item "continue/1", field limitsInfo: needs a)"},
        {"worlds/grill.json", "burger-1", "burger-2",
         R"(, item "world/grill", field levelConfigsDto["1"].recipes[1].recipeId: "recipe/american/burger-2" is not)"},
        {"worlds/grill.json", "isHard", "isHrad",
         R"(, item "world/grill", field levelConfigsDto["10"].isHrad: there is no such field)"},
        {"worlds/grill.json", R"("id": "2")", R"("id": "9")",
         R"(, item "world/grill", field levelConfigsDto["9"].id: must be "2")"},
        {"worlds/grill.json", R"("order": 2,)", R"("order": 3,)",
         R"(, item "world/grill", field levelConfigsDto: World world/grill has repeated level orders: 3)"},
        {"worlds/sushi.json", R"("activeTime": 5,)", R"("activeTime": 5.5,)",
         R"(, item "world/sushi", field levelConfigsDto["5"].blockerConfig.bombBlockerConfig.activeTime: must be a whole)"},
        {"worlds/sushi.json", R"("delayTime": 10,)", R"("delayTime": 9.5,)",
         R"(, item "world/sushi", field levelConfigsDto["5"].blockerConfig.bombBlockerConfig.delayTime: must be a whole)"},
        {"worlds/sushi.json", R"("Chain", "weight": 2, "param": 3)", R"("Chain", "weight": 2, "param": 4)",
         R"(, item "world/sushi", field levelConfigsDto["10"].blockerConfig.cardBlockersConfig.cardBlockers[0].param: )"
         "must be at most 3"},
        {"worlds/grill.json", "\"jackpot/small\",\n        \"jackpotCardGapTry\": 1", R"("jackpot/small")",
         R"(, item "world/grill", field levelConfigsDto["16"].cardTypesConfigDto.jackpotCardGapTry: is needed)"},
        {"worlds/grill.json", R"("jackpotCardGapTry": 1)", R"("jackpotCardGapTry": 0)",
         R"(, item "world/grill", field levelConfigsDto["16"].cardTypesConfigDto.jackpotCardGapTry: must be at least 1)"},
    };
    for (const auto& [file, from, to, message] : cases) {
        Edit(file, from, to);
        // The message has to follow the file name directly, which is why the rows begin with a
        // colon or a comma. It is matched as a part of the whole text, so a row may stop in the
        // middle of a sentence. As an expectation and not an assertion, a failure still lets the
        // file be restored and the other rows run.
        EXPECT_THAT([&] { LoadCatalogue(folders.assets); }, ThrowsMessage<ContentError>(HasSubstr(file + message)));
        // Replacing the text with itself writes the shipped file back. Without this the next row
        // would load two faults, and the older one might be reported.
        Edit(file, from, from);
    }
}

// The level start and the purchase popup show a pre-level booster through templates named after its id.
TEST_F(CatalogueLoaderTest, APreLevelBoosterWithoutItsTemplatesIsRefused) {
    // Removes the link itself and not the folder it points to. The real copy that takes its place
    // lets the test move templates without touching the shipped ones.
    fs::remove(folders.assets / "templates");
    fs::copy(ShippedAssets() / "templates", folders.assets / "templates", fs::copy_options::recursive);
    // Each id goes with the path of one of its templates, without the extension. The two rows
    // cover two different folders.
    const std::pair<std::string, std::string> cases[] = {
        {"booster/preLevel/fail_shield", "Boosters/booster_fail_shield"},
        {"booster/preLevel/anti_level", "Boosters/BoosterInventory/booster_anti_level"},
    };
    for (const auto& [booster, path] : cases) {
        const fs::path file = folders.assets / "templates" / (path + ".qml");
        // The template is set aside and not deleted, so that it can be put back and the next case
        // lacks only its own.
        fs::rename(file, folders.assets / "aside.qml");
        EXPECT_THAT([&] { LoadCatalogue(folders.assets); },
                    ThrowsMessage<ContentError>(HasSubstr(R"(boosters.json, item ")" + booster +
                                                          R"(", field id: there is no template )" + path)));
        fs::rename(folders.assets / "aside.qml", file);
    }
}

TEST_F(CatalogueLoaderTest, TheRootOffersEachCollectionAndDoesNotStartWithoutItsContent) {
    Container root;
    // The folders are bound first, because the content is loaded from them.
    root.BindInstance(folders);
    ProjectItemsModuleGlobalInstaller().InstallBindings(root);

    // The bindings are already installed when the file goes away, so the error has to come from
    // Start.
    fs::rename(folders.assets / "content/recipes.json", folders.assets / "recipes.json");
    EXPECT_THAT([&] { root.Start(); },
                ThrowsMessage<ContentError>(HasSubstr("recipes.json: the file cannot be opened")));

    fs::rename(folders.assets / "recipes.json", folders.assets / "content/recipes.json");
    // The same container still delivers the catalogue once the file is back, even though Start has
    // thrown. Comparing addresses shows that the collection is the one inside the catalogue and
    // not a copy.
    EXPECT_EQ(&root.Resolve<WorldCollection>(), &root.Resolve<Catalogue>().worlds);
}

} // namespace
} // namespace dishwave::catalogue
