/*
 * Binds the player's services in a module container and opens some of them to the root container
 * through their interfaces. What is bound in the module alone gets no root binding here, so code
 * that resolves from the root must go through a published contract.
 */
#include "player/UserProfileGlobalInstaller.h"

#include "player/account/DebugMode.h"
#include "player/account/PlayFabAuthModule.h"
#include "player/account/TitleData.h"
#include "player/account/UnbiasedTime.h"
#include "player/analytics/Analytics.h"
#include "player/analytics/AppsFlyerAnalytics.h"
#include "player/interfaces/WorldSelectionHelper.h"
#include "player/inventory/Holdings.h"
#include "player/inventory/Inventory.h"
#include "player/inventory/InventoryNotices.h"
#include "player/profile/UserProfile.h"

namespace dishwave::player {

namespace {

// Binds the implementation once in the module, then makes the root resolve each contract from
// there.
template <class Implementation, class... Contracts>
void Publish(Container& root, Container& module) {
    module.Bind<Implementation>();
    (root.BindFromResolveGetter<Contracts, Implementation>(module), ...);
}

} // namespace

void UserProfileGlobalInstaller::Install(Container& root, Container& module) const {
    // Other classes of the module take these by their concrete type, as UnbiasedTime does with
    // PlayFabAuthModule.
    module.Bind<PlayFabAuthModule>();
    module.Bind<PendingRecords>();
    module.Bind<Holdings>();
    module.Bind<InventoryNotices>();
    module.Bind<InventorySync>();

    Publish<DebugMode, IDebugMode>(root, module);
    Publish<UnbiasedTime, IUnbiasedTime>(root, module);
    Publish<TitleData, ITitleData>(root, module);
    Publish<Analytics, IAnalytics>(root, module);
    Publish<AppsFlyerAnalytics, IAppsFlyerAnalytics>(root, module);
    Publish<LocalData, ILocalData>(root, module);
    Publish<UserProfile, IUserProfile>(root, module);
    // Two contracts, one binding: both lead to the module's Inventory.
    Publish<Inventory, IInventory, IInventoryDebug>(root, module);
    // Bound in the root directly, with no interface between.
    root.Bind<WorldSelectionHelper>();
}

} // namespace dishwave::player
