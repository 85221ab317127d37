#include "store/success/PurchaseSuccessfulPopupPresenter.h"

#include "framework/interfaces/TaskHelpers.h"
#include "store/popup/PicturedItems.h"

namespace dishwave::store {

void PurchaseSuccessfulPopupPresenter::AfterSpawn() {
    const CatalogItem* item =
        storeResources.FindBundle(GetRouteParameter<std::string>(navigation::NavigationParams::ItemId));
    if (item == nullptr) {
        Close();
        return;
    }
    std::vector<catalogue::SeveralItem> rewards = CurrenciesOf(*item->bundle);
    std::ranges::copy(ItemsOf(*item->bundle), std::back_inserter(rewards));
    popupView->SetView(WithPictures(rewards, itemsCollection));

    Listen(popupView->OnOkButtonClicked, [this] {
        StopListening();
        audioManager->PlaySound(audio::AudioNames::GeneralTap);
        TaskHelpers::Run(ClosePopup(WhileOpen()));
    });
}

Task<> PurchaseSuccessfulPopupPresenter::ClosePopup(EndsWith /*whileOpen*/) {
    co_await inventory.ForceLoadInventory();
    co_await popupView->PlayCloseAnimation();
    Close();
}

} // namespace dishwave::store
