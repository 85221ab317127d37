/*
 * Keeps the shown lives up to date and carries out the refill. The state is read before the popup
 * spawns, because GetViewEntity cannot wait and only hands over what is stored; each inventory
 * update then reads it again.
 */
#include "lobby/lives/MoreLivesPopupPresenter.h"

#include "framework/interfaces/TaskHelpers.h"
#include "navigation/interfaces/NoCoins.h"
#include "player/interfaces/AnalyticsSender.h"

namespace dishwave::lobby {

Task<> MoreLivesPopupPresenter::BeforeSpawn() {
    viewEntity = co_await ReadLives(inventory, unbiasedTime);
}

void MoreLivesPopupPresenter::AfterSpawn() {
    Listen(popupView->OnCloseButtonClicked, [this] { Close(); });
    Listen(popupView->OnBuyButtonClicked, [this] { TaskHelpers::Run(Buy()); });
    Listen(inventory.InventoryUpdated, [this] { TaskHelpers::Run(Refresh(WhileOpen())); });
    popupView->SetFullLivesPrice(gameSettings.fullLivesPrice);
}

Task<> MoreLivesPopupPresenter::Refresh(EndsWith /*whileOpen*/) {
    viewEntity = co_await ReadLives(inventory, unbiasedTime);
    popupView->SetViewEntity(viewEntity);
}

Task<> MoreLivesPopupPresenter::Buy() {
    using namespace catalogue::KnownItems;

    // Set before the first wait, so a second tap during the purchase returns here. The guard below
    // clears it on every way out.
    if (std::exchange(isBuying, true)) {
        co_return;
    }
    const Finally done([this] { isBuying = false; });

    // Read afresh, as a life may have come since the last display. The price is the same for one
    // missing life as for five, and with none missing nothing is charged.
    const int buyCount = (co_await ReadLives(inventory, unbiasedTime)).missingLives;
    const int price = gameSettings.fullLivesPrice;
    if (buyCount == 0) {
        Close();
    } else if (co_await inventory.MakeInventoryTransaction({{Life, buyCount}, {Coin, -price}})) {
        TaskHelpers::Run(inventory.SyncCachedInventory({}));
        player::AnalyticsSender::SendLivesRefilledAnalyticsEvent(*analytics, buyCount, price);
        Close();
    } else {
        co_await OfferStoreForCoins(*analytics, *navigation, CurrentWindowName());
    }
}

} // namespace dishwave::lobby
