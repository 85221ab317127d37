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
    popupView->SetView(WithPictures(GoodsOf(*item->bundle), itemsCollection));

    Listen(popupView->OnOkButtonClicked, [this] {
        StopListening();
        audioManager->PlaySound(audio::AudioNames::GeneralTap);
        TaskHelpers::Run(ClosePopup(WhileOpen()));
    });
}

Task<> PurchaseSuccessfulPopupPresenter::ClosePopup(EndsWith /*whileOpen*/) {
    // The goods count already. The load brings the rest of the backend's news, and an error would only cover the
    // success.
    co_await inventory.LoadQuietly();
    co_await popupView->PlayCloseAnimation();
    Close();
}

} // namespace dishwave::store
