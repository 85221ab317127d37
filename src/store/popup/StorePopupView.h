/*
 * Declares the store popup's view, which takes data through three setters and gives the player's
 * actions back through three events. It keeps the entity and the views made from it, so that it
 * can switch between its two lists without asking the presenter again.
 */
#pragma once

#include "navigation/interfaces/PopupView.h"
#include "store/popup/BundleViews.h"

#include <map>

namespace dishwave::store {

// The store's shelves: a short list of bundles at first, all of them once the player asks for more.
class StorePopupView final : public navigation::PopupView {
public:
    void SetViewEntity(StoreViewEntity viewEntity);
    void SetCount(int coins);
    void SetLoadingPanel(bool isLoading);

    Event<> OnClose;
    Event<std::string> OnBuyBundle;
    Event<> OnMoreOffersClicked;

private:
    void OnCreated() override;
    void ShowPayment(bool isExpanded);
    Transform ViewOf(const BundleItemViewEntity& bundle);

    Button closeButton = Field("closeButton");
    Button moreOffersButton = Field("moreOffersButton");
    Label coinsCount = Field("coinsCount");
    Transform content = Field("shelves");
    ScrollView scrollRect = Field("scrollRect");
    Transform loadingPanel = Field("loadingPanel");
    // ViewOf looks a kind up with at(), which throws if it is missing, so a new BundleKind needs
    // its prefab here.
    std::map<BundleKind, Template> prefabs{{BundleKind::Offer, Field("bundleOfferPrefab")},
                                           {BundleKind::ItemBanner, Field("bundleItemsPrefab")},
                                           {BundleKind::CoinBanner, Field("bundleCoinsPrefab")}};

    StoreViewEntity storeViewEntity;
    // Keyed by item id, so two bundles with the same id would share one view.
    std::map<std::string, ViewRef<BaseBundle>> cacheBundles;
};

} // namespace dishwave::store
