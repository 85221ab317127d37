/*
 * Draws the shelves from a stored entity, in a short or a long form, and reports taps as events.
 * Setting an entity shows the short form; the button for more offers shows the long one from the
 * same entity. Bundle views are made when first needed and then reused.
 */
#include "store/popup/StorePopupView.h"

#include "framework/interfaces/MiscellaneousHelpers.h"

namespace dishwave::store {

void StorePopupView::OnCreated() {
    Forward(closeButton.Clicked(), OnClose);
    Listen(moreOffersButton.Clicked(), [this] {
        ShowPayment(true);
        OnMoreOffersClicked();
    });
}

void StorePopupView::SetViewEntity(StoreViewEntity viewEntity) {
    storeViewEntity = std::move(viewEntity);
    ShowPayment(false);
}

void StorePopupView::SetCount(int coins) {
    coinsCount.SetText(MiscellaneousHelpers::FormatWholeNumber(coins));
}

void StorePopupView::SetLoadingPanel(bool isLoading) {
    loadingPanel.SetActive(isLoading);
    moreOffersButton.SetActive(!isLoading);
}

void StorePopupView::ShowPayment(bool isExpanded) {
    for (const BundleItemViewEntity* bundle : storeViewEntity.Shown(isExpanded)) {
        // Moving each view to the end in turn leaves them in the order of Shown, and the button
        // then goes below them all.
        ViewOf(*bundle).SetAsLastSibling();
    }
    moreOffersButton.SetActive(!isExpanded && storeViewEntity.Has(BundleKind::ItemBanner));
    moreOffersButton.SetAsLastSibling();
    scrollRect.SetOffset({});
}

Transform StorePopupView::ViewOf(const BundleItemViewEntity& bundle) {
    // Looking up a new id inserts an empty reference, which is filled below. A known id gets its
    // view back with its first contents, and its event is not forwarded twice.
    ViewRef<BaseBundle>& view = cacheBundles[bundle.itemId];
    if (!view) {
        view = prefabs.at(bundle.kind).Instantiate<BaseBundle>(content);
        view->SetViewEntity(bundle);
        Forward(view->OnTryBuy, OnBuyBundle);
    }
    return view;
}

} // namespace dishwave::store
