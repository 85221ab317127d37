#include "lobby/LobbyModuleGlobalInstaller.h"

#include "lobby/rewards/FlyRewardsAnimationHandler.h"
#include "lobby/updates/UpgradeAppPresenters.h"
#include "lobby/upgrades/WorldUpgradeModel.h"
#include "lobby/world/WorldModel.h"
#include "navigation/interfaces/BindRoute.h"
#include "platform/scene/BindViews.h"

namespace dishwave::lobby {

namespace {

void InstallWorld(Container& module) {
    module.Bind<WorldModel>();
}

void InstallUpgrades(Container& module) {
    module.Bind<WorldUpgradeModel>();
}

void InstallRewards(Container& root) {
    BindViews<FlyRewardsAnimationHandler, FlyReward>(root);
}

void InstallUpdates(Container& root, Container& module) {
    using namespace navigation;
    BindRoute<UpgradeAppPresenter>(root, module, NavigationRoutes::UpgradeAppPopup);
    BindRoute<ForceUpgradeAppPresenter>(root, module, NavigationRoutes::ForceUpgradeAppPopup);
    BindViews<UpgradeAppPopupView>(root);
}

} // namespace

void LobbyModuleGlobalInstaller::Install(Container& root, Container& module) const {
    InstallWorld(module);
    InstallUpgrades(module);
    InstallRewards(root);
    InstallUpdates(root, module);
}

} // namespace dishwave::lobby
