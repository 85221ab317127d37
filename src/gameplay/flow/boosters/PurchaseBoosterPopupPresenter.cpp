#include "gameplay/flow/boosters/PurchaseBoosterPopupPresenter.h"

#include "framework/interfaces/TaskHelpers.h"
#include "navigation/interfaces/NoCoins.h"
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

Task<> PurchaseBoosterPopupPresenter::LoadBooster(std::string boosterId) {
    const catalogue::Booster& booster = boosters.Require(boosterId);
    const Template button = co_await loader.LoadBoosterIcon(booster, false, WhileOpen());
    popupView->SetLots(booster, button);
}

Task<> PurchaseBoosterPopupPresenter::TryBuyBooster(std::string boosterId, catalogue::AmountForPrice lot) {
    if (IsClosing() || std::exchange(isPaying, true)) {
        co_return;
    }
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
