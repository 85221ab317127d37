#include "lobby/LobbyModuleGlobalInstaller.h"

#include "lobby/rewards/FlyRewardsAnimationHandler.h"
#include "lobby/upgrades/WorldUpgradeModel.h"
#include "lobby/world/WorldModel.h"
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

} // namespace

void LobbyModuleGlobalInstaller::Install(Container& root, Container& module) const {
    InstallWorld(module);
    InstallUpgrades(module);
    InstallRewards(root);
}

} // namespace dishwave::lobby
