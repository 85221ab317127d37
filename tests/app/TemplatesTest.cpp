/*
 * Checks the real templates through the driver: that each can be made, drawn and destroyed, that a
 * broken one is refused with an error that names it, and that each world's template has the slots
 * its catalogue needs. The broken ones are made by EditedAssets, which swaps a piece of text in
 * one file and gives the driver a path to load from instead.
 */
#include "driver/Templates.h"

#include "catalogue/interfaces/Catalogue.h"
#include "lobby/world/WorldView.h"
#include "navigation/interfaces/INavigation.h"
#include "support/EditedAssets.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace dishwave {
namespace {

TEST(Templates, EachIsMadeDrawnAndDestroyedWithoutComplaint) {
    // Declared before the driver, so it is destroyed after it and is still there while the game
    // shuts down.
    const test::LogWatch log;
    driver::Driver game({.startsGame = false});
    for (const std::string& path : driver::TemplatePaths()) {
        // The step after Destroy gives the game a frame without the object, so that trouble left
        // behind surfaces under this path. A failure does not end the loop, and the other
        // templates still get their turn.
        EXPECT_NO_THROW({
            const Transform object = driver::ShowTemplate(game, path);
            game.Host().Draw();
            object.Destroy();
            game.Step();
        }) << path;
    }
}

// A slip in a template that would leave its screen waiting, or reading past the end of a list.
struct Slip {
    // The file to edit, with its extension. It may be a part that the template in path uses:
    // Visitor.qml is edited, and Visitors/Artist is loaded.
    std::string file;
    std::string text;
    std::string replacement;
    std::string path;
    // The field that the error must name, in quotes.
    std::string field;
};

TEST(Templates, ASlipThatWouldStallAScreenIsRefusedByNameAsTheTemplateIsMade) {
    const std::string congrats = "Lobby/LevelsWordMapPopup/CongratsWorldPopup";
    const Slip slips[] = {
        // The queue moves up when the served visitor has finished cheering.
        {"Visitors/Parts/Visitor.qml", R"(name: "happy"; duration: 1.5;)", R"(name: "happy";)", "Visitors/Artist",
         "happyAnim"},
        {"Visitors/Parts/Visitor.qml", R"(happyAnim: "happy")", R"(happyAnim: "cheer")", "Visitors/Granny",
         "happyAnim"},
        {congrats + ".qml", "model: 4", "model: 0", congrats, "rewardPositions"},
        {congrats + ".qml", "model: layout.amount", "model: 0", congrats, "rewardPositions"},
        {"Store/PurchaseSuccessfulPopup.qml",
         "property var rewardPositions: Array.from({ length: layouts.count }, (_, index) => layouts.itemAt(index))",
         "property var rewardPositions: []", "Store/PurchaseSuccessfulPopup", "rewardPositions"},
        {"Store/PurchaseSuccessfulPopup.qml", "amount: index + 1", "amount: index", "Store/PurchaseSuccessfulPopup",
         "rewardPositions"},
    };
    for (const Slip& slip : slips) {
        // Each slip gets its own assets and its own game, so that no slip can hide another. The
        // assets come first, since they must outlive the game that reads them.
        const test::EditedAssets assets(slip.file, slip.text, slip.replacement);
        driver::Driver game({.assets = assets.Path(), .startsGame = false});
        // Loading and making both happen inside the lambda, because the matcher calls it and
        // catches the error itself. The message must hold the template's path as well as the
        // field, so that the slip can be found from the log.
        EXPECT_THAT([&] { game.GetStage().LoadTemplate(slip.path).Instantiate(game.GetStage().Canvas()); },
                    testing::ThrowsMessage<SceneError>(
                        testing::AllOf(testing::HasSubstr(slip.path), testing::HasSubstr('"' + slip.field + '"'))))
            << slip.replacement;
    }
}

// What is wrong with the template reaches the log with the failure, rather than that an empty template was made.
TEST(Templates, APopupWhoseTemplateCannotBeReadFailsWithTheErrorThatNamesIt) {
    test::LogWatch log;
    // Sets a property that the template never declares, which QML refuses when it loads the file.
    const test::EditedAssets assets("Popups/ErrorOopsPopup.qml", "property Item okButton: okButton",
                                    "property Item okButton: okButton; unheardOf: 3");
    driver::Driver game({.assets = assets.Path()});
    const Task<> opening = game.Get<navigation::INavigation>().Navigate(navigation::NavigationRoutes::ErrorPopup);
    // The failed opening reaches the test through Finish, as the driver's own error; the details
    // are in the log.
    EXPECT_THROW(game.Finish(opening), driver::DriverError);
    // Exactly these two errors, in this order: first the asset, then the popup, whose line must
    // carry both the template's name and the property at fault.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Can't found asset Popups/ErrorOopsPopup"),
                                                       testing::AllOf(testing::HasSubstr("ErrorPopup failed to open"),
                                                                      testing::HasSubstr("Popups/ErrorOopsPopup"),
                                                                      testing::HasSubstr("\"unheardOf\""))));
}

// Lets the catalogue's own check see the slots that the world templates really have. It keeps a
// reference to the game, which must outlive it.
class WorldTemplates final : public catalogue::ICollectionsTestSource {
public:
    explicit WorldTemplates(driver::Driver& game) : game(game) {}

    [[nodiscard]] std::vector<std::string> GetItemSlotIds(const catalogue::World& world) const override {
        std::vector<std::string> ids;
        // Makes the world's prefab in the running game and reads the ids from its view, so a slot
        // counts only if the template wires it into worldItems.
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
    // The check returns its complaints as a list, so a failure prints them all rather than the
    // first.
    EXPECT_THAT(game.Get<catalogue::WorldCollection>().CheckForErrors(&source), testing::IsEmpty());
}

} // namespace
} // namespace dishwave
