/*
 * Hands each booster's data to its button and passes taps on as events of the panel. OnCreated
 * connects the buttons once, and SetViewEntity can then be called for each redraw.
 */
#include "gameplay/board/boosters/BottomPanelView.h"

#include "catalogue/interfaces/KnownItems.h"
#include "framework/interfaces/MiscellaneousHelpers.h"

namespace dishwave::gameplay {

using namespace catalogue;

// The entity is read at the time of the tap, not when the listener is attached, so it carries the
// data last drawn.
void BottomPanelView::OnCreated() {
    for (const auto& booster : {wildBoosterButtonView, maxLoyaltyBoosterButtonView, undoBoosterButtonView}) {
        // A copy, since a use draws the board again.
        Listen(booster->OnClick, [this, booster] { OnBoosterClick(BoosterConfigViewEntity(booster->ViewEntity())); });
    }
    Forward(settingsButton.Clicked(), OnSettingsClicked);
    Forward(buyCoinsButton.Clicked(), OnBuyCoinsClicked);
}

// Boosters are matched by id, so their order is free. An unknown id is passed over, and a button
// whose booster is not in the list keeps what it showed.
void BottomPanelView::SetViewEntity(const BottomPanelViewEntity& viewEntity) const {
    for (const BoosterConfigViewEntity& booster : viewEntity.boosters) {
        const std::string& id = booster.data->booster->id;
        if (id == KnownItems::BoosterWild) {
            wildBoosterButtonView->SetViewEntity(booster);
        } else if (id == KnownItems::BoosterMaxLoyalty) {
            maxLoyaltyBoosterButtonView->SetViewEntity(booster);
        } else if (id == KnownItems::BoosterUndo) {
            undoBoosterButtonView->SetViewEntity(booster);
        }
    }
    coinsLabel.SetText(MiscellaneousHelpers::FormatWholeNumber(viewEntity.coinsCount));
}

} // namespace dishwave::gameplay
