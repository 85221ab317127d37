/*
 * Registers what the lobby is made of, one function for each feature. Views are bound in the root
 * container, while models, presenters and the loader go into the module's own. Routes are given
 * both containers. A new popup needs its route and its view bound here, in the function of its
 * feature.
 */
#include "lobby/LobbyModuleGlobalInstaller.h"

#include "lobby/LobbyPresenter.h"
#include "lobby/completion/CongratsWorldPopupPresenter.h"
#include "lobby/completion/WorldCompletedPopupPresenter.h"
#include "lobby/lives/MoreLivesPopupPresenter.h"
#include "lobby/map/WorldMapPopupPresenter.h"
#include "lobby/proposal/UpgradeProposalPopupPresenter.h"
#include "lobby/rewards/FlyRewardsAnimationHandler.h"
#include "lobby/settings/SettingsPopupPresenter.h"
#include "lobby/updates/UpgradeAppPresenters.h"
#include "lobby/world/AnimationTouch.h"
#include "navigation/interfaces/BindRoute.h"
#include "platform/scene/BindViews.h"

namespace dishwave::lobby {

namespace {

using namespace navigation;

void InstallScene(Container& root, Container& module) {
    // Not transient, unlike the presenters: the loader remembers the objects made ahead, and
    // Create finds them only if it is called on the same loader that made them.
    module.Bind<LobbyLoader>();
    module.Bind<player::WorldSelectionHelper>().AsTransient();
    BindRoute<LobbyPresenter>(root, module, NavigationRoutes::LobbyScene);
    BindViews<LobbyView>(root);
}

void InstallWorld(Container& root, Container& module) {
    module.Bind<WorldModel>();
    // Transient, so each request makes a new presenter, which LobbyPresenter then holds by shared
    // pointer. The model above is not marked so.
    module.Bind<LobbyWorldPresenter>().AsTransient();
    BindViews<WorldView, WorldItemViewContainer, WorldItemView, ChefView, VisitorView, AnimationTouch>(root);
}

void InstallMissions(Container& root, Container& module) {
    module.Bind<MissionsPresenter>().AsTransient();
    BindViews<HintTableView>(root);
}

// Follows the pattern of the world: a model bound plainly, and a transient presenter to work on
// it.
void InstallUpgrades(Container& root, Container& module) {
    module.Bind<WorldUpgradeModel>();
    module.Bind<LobbyUpgradePresenter>().AsTransient();
    BindViews<LobbyUpgradingBottomPanel, WorldItemUpgradeViewContainer>(root);
}

// Has views alone to bind, so it needs only the root.
void InstallRewards(Container& root) {
    BindViews<FlyRewardsAnimationHandler, FlyReward>(root);
}

// The top panel's view is bound along with the views of its counters, which rewards fly to.
void InstallPanels(Container& root, Container& module) {
    module.Bind<LobbyTopPanelPresenter>().AsTransient();
    module.Bind<LobbyBottomPanelPresenter>().AsTransient();
    BindViews<LobbyTopPanelView, HeartsPanelView, CurrencyPanelView, LobbyBottomPanelView, ButtonUnderConstruction>(
        root);
}

void InstallShowcase(Container& root, Container& module) {
    module.Bind<DishesShowcasePanelPresenter>().AsTransient();
    BindViews<DishesShowcasePanelView, RecipeLobbyView, DishesFinalBlock, DishesToolTip>(root);
}

// These popups are reached by route, so no presenter is bound here by a call of its own.
void InstallPanelPopups(Container& root, Container& module) {
    BindRoute<MoreLivesPopupPresenter>(root, module, NavigationRoutes::BuyLivesPopup);
    BindRoute<UpgradeProposalPopupPresenter>(root, module, NavigationRoutes::UpgradeProposalPopup);
    BindRoute<SettingsPopupPresenter>(root, module, NavigationRoutes::SettingsPopup);
    BindViews<MoreLivesPopupView, UpgradeProposalPopupView, SettingsPopupView, SettingsSupportPanel>(root);
}

void InstallCompletion(Container& root, Container& module) {
    BindRoute<WorldCompletedPopupPresenter>(root, module, NavigationRoutes::CompletedWorldPopup);
    BindRoute<CongratsWorldPopupPresenter>(root, module, NavigationRoutes::CongratsWorldPopup);
    BindViews<WorldCompletedPopupView, CongratsWorldPopupView, WorldRewardItem>(root);
}

void InstallMap(Container& root, Container& module) {
    // LobbyPresenter navigates to this route while it opens, when there is a new world to show.
    BindRoute<WorldMapPopupPresenter>(root, module, NavigationRoutes::MapWordsPopup);
    BindViews<WorldMapPopupView, WorldPreviewItemView>(root);
}

// Two routes with a presenter each, but a single view type bound between them.
void InstallUpdates(Container& root, Container& module) {
    using namespace navigation;
    BindRoute<UpgradeAppPresenter>(root, module, NavigationRoutes::UpgradeAppPopup);
    BindRoute<ForceUpgradeAppPresenter>(root, module, NavigationRoutes::ForceUpgradeAppPopup);
    BindViews<UpgradeAppPopupView>(root);
}

} // namespace

// A feature's function takes effect only if it is called here, so a new one has to be added to
// this list.
void LobbyModuleGlobalInstaller::Install(Container& root, Container& module) const {
    InstallScene(root, module);
    InstallWorld(root, module);
    InstallMissions(root, module);
    InstallUpgrades(root, module);
    InstallRewards(root);
    InstallPanels(root, module);
    InstallShowcase(root, module);
    InstallPanelPopups(root, module);
    InstallCompletion(root, module);
    InstallMap(root, module);
    InstallUpdates(root, module);
}

} // namespace dishwave::lobby
