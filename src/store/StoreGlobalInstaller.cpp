/*
 * Splits the store between two containers: the classes that load and sell stay in the module,
 * while billing, the store's interface and the views go into the root. The two popup routes are
 * given both containers.
 */
#include "store/StoreGlobalInstaller.h"

#include "navigation/interfaces/BindRoute.h"
#include "platform/billing/SandboxTill.h"
#include "platform/billing/TillSheetView.h"
#include "platform/scene/BindViews.h"
#include "store/popup/StorePopupPresenter.h"
#include "store/success/PurchaseSuccessfulPopupPresenter.h"

namespace dishwave::store {

void StoreGlobalInstaller::Install(Container& root, Container& module) const {
    using namespace navigation;
    module.Bind<ImageCache>();
    module.Bind<StoreResourcesProvider>();
    module.Bind<PurchaseReports>();
    module.Bind<StoreProvider>();

    root.Bind<IBilling, SandboxTill>();
    // The root's interface is resolved from the module's StoreProvider, so the provider is bound
    // once and its own dependencies stay in the module.
    root.BindFromResolveGetter<IStoreProvider, StoreProvider>(module).NonLazy();
    BindRoute<StorePopupPresenter>(root, module, NavigationRoutes::StorePopup);
    BindRoute<PurchaseSuccessfulPopupPresenter>(root, module, NavigationRoutes::PurchaseSuccessfulPopup);
    BindViews<TillSheetView, StorePopupView, BundleCoinsView, BundleOfferView, BundleItemsView, ItemContainerView,
              StoreItemView, PurchaseSuccessfulPopupView, PurchaseRewardItemView>(root);
}

} // namespace dishwave::store
