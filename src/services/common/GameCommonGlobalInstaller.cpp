/*
 * Binds the shared services, the route to the empty scene and the common views, then sets up push
 * notifications to start with the root.
 */
#include "services/common/GameCommonGlobalInstaller.h"

#include "navigation/interfaces/BindRoute.h"
#include "platform/scene/BindViews.h"
#include "services/common/EmptySceneNavigatinWorker.h"
#include "services/common/InternetConnectionChecker.h"
#include "services/common/NetworkLoadingIndicatorPresenter.h"
#include "services/common/SafeZoneFitter.h"
#include "services/common/StoreLoadingIndicatorView.h"
#include "services/push/InitPushNotifications.h"

namespace dishwave::services {

void GameCommonGlobalInstaller::Install(Container& root, Container& module) const {
    root.Bind<INetworkLoadingIndicator, NetworkLoadingIndicatorPresenter>();
    root.Bind<IInternetConnectionChecker, InternetConnectionChecker>();
    navigation::BindRoute<EmptySceneNavigatinWorker>(root, module, navigation::NavigationRoutes::EmptyScene);
    BindViews<NetworkLoadingIndicatorView, StoreLoadingIndicatorView, SafeZoneFitter>(root);

    // This class is bound in the module and not in the root, so the root is given the module along
    // with the type to initialize.
    module.Bind<InitPushNotifications>();
    root.BindInitializable<InitPushNotifications>(module);
}

} // namespace dishwave::services
