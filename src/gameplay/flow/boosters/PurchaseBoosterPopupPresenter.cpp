/*
 * Sells one of a booster's lots through a single inventory transaction that adds the boosters and
 * takes the coins. AfterSpawn reads the booster id from the route, subscribes to the view and
 * starts loading the lots; a tap on a lot then leads to TryBuyBooster. The flag isPaying spans
 * both the transaction and the trip to the store, and while it is set a second purchase and the
 * close button are ignored.
 */
#include "gameplay/flow/boosters/PurchaseBoosterPopupPresenter.h"

#include "framework/interfaces/TaskHelpers.h"
#include "navigation/interfaces/NoCoins.h"
#include "platform/log/Log.h"
#include "player/interfaces/AnalyticsSender.h"

namespace dishwave::gameplay {

using catalogue::KnownItems::Coin;
using player::AnalyticsSender::CurrencyParam;

void PurchaseBoosterPopupPresenter::AfterSpawn() {
    const auto boosterId = GetRouteParameter<std::string>(navigation::NavigationParams::ItemId);
    Listen(popupView->OnBuy,
           [this, boosterId](catalogue::AmountForPrice lot) { TaskHelpers::Run(TryBuyBooster(boosterId, lot)); });
    // Not while a payment waits for the inventory: the popup below must find its result.
    Listen(popupView->OnClose, [this] {
        if (!isPaying) {
            Close();
        }
    });
    TaskHelpers::Run(LoadBooster(boosterId));
}

// Lots that cannot be shown cannot be bought, so the popup goes rather than stand there empty or half drawn.
Task<> PurchaseBoosterPopupPresenter::LoadBooster(std::string boosterId) {
    try {
        const catalogue::Booster& booster = FindPreLevelBooster(boosterId);
        const Template button = co_await loader.LoadBoosterIcon(booster, false, WhileOpen());
        popupView->SetLots(booster, button);
    } catch (const std::exception& error) {
        Log::Error("{} cannot sell the booster of its parameter {}: {}", PopupViewPrefabKey(),
                   navigation::NavigationParams::ItemId, error.what());
        Close();
    }
}

const catalogue::Booster& PurchaseBoosterPopupPresenter::FindPreLevelBooster(const std::string& boosterId) const {
    for (const catalogue::Booster* booster : boosters.GetAllBoosters(true)) {
        if (booster->id == boosterId) {
            return *booster;
        }
    }
    // Ends up in the catch of LoadBooster, which logs the message and closes the popup.
    throw std::invalid_argument(fmt::format("\"{}\" is no booster that is chosen before a level", boosterId));
}

Task<> PurchaseBoosterPopupPresenter::TryBuyBooster(std::string boosterId, catalogue::AmountForPrice lot) {
    // A closing popup returns before the flag is touched. The exchange reads and sets the flag in
    // one step, so of two quick taps the second finds true and leaves.
    if (IsClosing() || std::exchange(isPaying, true)) {
        co_return;
    }
    // Both changes travel in one call: a lot of 3 for 900 coins is sent as +3 of the booster and
    // -900 of Coin.
    if (co_await inventory.MakeInventoryTransaction({{boosterId, lot.amount}, {Coin, -lot.price}})) {
        analytics->SendEvent(player::AnalyticEventNames::BoosterPurchased,
                             {CurrencyParam(boosterId, lot.amount), CurrencyParam(Coin, -lot.price)});
        Close();
    } else {
        co_await OfferStoreForCoins(*analytics, *navigation, CurrentWindowName());
    }
    isPaying = false;
}

Task<> PurchaseBoosterPopupPresenter::OnClose() {
    co_await popupView->PlayClosing();
    co_await PopupPresenter::OnClose();
}

} // namespace dishwave::gameplay
