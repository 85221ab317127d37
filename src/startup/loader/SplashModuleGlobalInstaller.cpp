/*
 * Keeps the version check in the module's own container, registers the loading popup's views with
 * the root, and hands both containers to its route.
 */
#include "startup/loader/SplashModuleGlobalInstaller.h"

#include "navigation/interfaces/BindRoute.h"
#include "platform/scene/BindViews.h"
#include "startup/loader/LobbyLoaderPresenter.h"

namespace dishwave::startup {

void SplashModuleGlobalInstaller::Install(Container& root, Container& module) const {
    module.Bind<ClientVersionCheck>();
    navigation::BindRoute<LobbyLoaderPresenter>(root, module, navigation::NavigationRoutes::LobbyLoading);
    BindViews<LobbyLoaderPopupView>(root);
}

} // namespace dishwave::startup
