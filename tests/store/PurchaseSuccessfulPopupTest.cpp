#include "driver/Driver.h"
#include "platform/device/Files.h"
#include "platform/device/Folders.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace dishwave::store {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

// Without a place for each icon to fly to, the popup would fail as it shows them, or worse.
TEST(PurchaseSuccessfulPopup, WithoutPlacesForTheRewardsIsRefusedWhenMade) {
    const test::LogWatch log;
    driver::Driver game({.startsGame = false});
    const fs::path templates = ShippedAssets() / "templates";
    const std::string shipped = ReadFile(templates / "Store/PurchaseSuccessfulPopup.qml").value();
    // The altered copies lie outside the game, beside a copy of the parts that they import.
    const driver::TemporaryFolder altered;
    fs::copy(templates / "Store/Parts", altered.Path() / "Parts", fs::copy_options::recursive);

    const std::string layouts =
        "property var rewardPositions: Array.from({ length: layouts.count }, (_, index) => layouts.itemAt(index))";
    int made = 0;
    for (const auto& [line, replacement] : std::vector<std::pair<std::string, std::string>>{
             {layouts, "property var rewardPositions: []"},
             {"amount: index + 1", "amount: index"},
         }) {
        std::string text = shipped;
        const auto found = text.find(line);
        ASSERT_NE(found, std::string::npos) << line;
        const fs::path file = altered.Path() / fmt::format("PurchaseSuccessfulPopup{}", ++made);
        WriteFileAtomically(file.string() + ".qml", text.replace(found, line.size(), replacement));
        Stage& stage = game.GetStage();
        EXPECT_THAT([&] { stage.LoadTemplate(fs::relative(file, templates)).Instantiate(stage.Canvas()); },
                    testing::ThrowsMessage<SceneError>(
                        AllOf(HasSubstr(file.filename().string()), HasSubstr("the field \"rewardPositions\""))))
            << replacement;
    }
}

} // namespace
} // namespace dishwave::store
