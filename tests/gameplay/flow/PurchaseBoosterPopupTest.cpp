// The booster purchase popup on a bare stage, without the level start popup that opens it.

#include "catalogue/interfaces/KnownItems.h"
#include "driver/Templates.h"
#include "gameplay/flow/boosters/PurchaseBoosterPopupView.h"

#include <gmock/gmock.h>

namespace dishwave::test {
namespace {

using namespace catalogue;
using namespace gameplay;

// The popup has two lots and needs a price for each. A booster with no price or just one is
// refused with an error that names the field.
TEST(PurchaseBoosterPopup, RefusesABoosterWithTooFewPricesBeforeItShowsALot) {
    driver::Driver game{{.startsGame = false}};
    const Transform popup = driver::ShowTemplate(game, "Popups/PurchaseBoosterPopup/PurchaseBoosterPopup");
    const Template button = game.GetStage().LoadTemplate("Boosters/booster_x2_coins");
    // Counts what hangs under both lot roots. Zero after a refusal means that the prices were
    // checked before the first lot was built, so no half-filled popup is left behind.
    const auto lotsShown = [&] {
        std::size_t shown = 0;
        for (const char* root : {"lot1Root", "lot2Root"}) {
            shown += game.GetStage().FindObjects(root).at(0).Children().size();
        }
        return shown;
    };
    Booster booster{.id = KnownItems::BoosterX2Coins, .isPreLevel = true, .sprite = "boosters/x2-coins"};

    for (const std::vector<AmountForPrice>& prices : {std::vector<AmountForPrice>{}, {{100, 1}}}) {
        booster.prices = prices;
        EXPECT_THAT([&] { ViewRef<PurchaseBoosterPopupView>(popup)->SetLots(booster, button); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("field prices")));
        EXPECT_EQ(lotsShown(), 0);
    }

    booster.prices = {{100, 1}, {250, 3}};
    // The same popup still works after two refusals and shows exactly one entry for each price.
    ViewRef<PurchaseBoosterPopupView>(popup)->SetLots(booster, button);
    EXPECT_EQ(lotsShown(), 2);
}

} // namespace
} // namespace dishwave::test
