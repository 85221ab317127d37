/*
 * Fills the two lots with the first prices of a booster and reports a tap on a lot through OnBuy,
 * together with the offer drawn there.
 */
#include "gameplay/flow/boosters/PurchaseBoosterPopupView.h"

#include "gameplay/flow/boosters/BoosterButtonViews.h"

#include <fmt/format.h>

namespace dishwave::gameplay {

void PurchaseBoosterPopupView::SetLots(const catalogue::Booster& booster, const Template& boosterButton) {
    // Checked before anything is drawn: with one price, the loop would finish the first lot and
    // throw on the second. Prices beyond the number of lots are ignored.
    if (booster.prices.size() < lots.size()) {
        throw std::invalid_argument(fmt::format("{}, field prices: the popup sells {} lots, and it has {} prices",
                                                booster.id, lots.size(), booster.prices.size()));
    }
    for (std::size_t index = 0; index < lots.size(); ++index) {
        const Lot& lot = lots[index];
        const catalogue::AmountForPrice offer = booster.prices.at(index);
        const auto picture = boosterButton.Instantiate<BoosterPreLevelButtonView>(lot.root);
        picture.SetInteractable(false);
        // The entity keeps a plain pointer, so the booster must outlive the picture.
        picture->SetViewEntity(std::make_shared<PreLevelBoosterConfigDataEntity>(
            PreLevelBoosterConfigDataEntity{.booster = &booster, .count = offer.amount, .isUnlocked = true}));
        lot.price.SetText("<sprite=1>   " + std::to_string(offer.price));
        // The offer is captured by value because the listener runs long after the loop has ended.
        Listen(lot.button.Clicked(), [this, offer] { OnBuy(offer); });
    }
}

} // namespace dishwave::gameplay
