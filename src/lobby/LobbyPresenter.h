// The restaurant between levels. Opens the scene, hands each part of it to its own presenter, and then shows what
// the player has brought back: a new world on the map, or rewards flying into the counters.
#pragma once

#include "lobby/panels/LobbyBottomPanelPresenter.h"
#include "lobby/panels/LobbyTopPanelPresenter.h"
#include "lobby/showcase/DishesShowcasePanelPresenter.h"
#include "lobby/upgrades/LobbyUpgradePresenter.h"
#include "lobby/world/LobbyWorldPresenter.h"
#include "navigation/interfaces/NavigationRoutePresenter.h"
#include "player/interfaces/WorldSelectionHelper.h"

namespace dishwave::lobby {

class LobbyPresenter final : public navigation::NavigationRoutePresenter {
public:
    LobbyPresenter(LobbyLoader& loader, std::shared_ptr<LobbyWorldPresenter> worldPresenter,
                   std::shared_ptr<LobbyUpgradePresenter> lobbyUpgradePresenter,
                   std::shared_ptr<LobbyTopPanelPresenter> topPanelPresenter,
                   std::shared_ptr<LobbyBottomPanelPresenter> bottomPanelPresenter,
                   std::shared_ptr<DishesShowcasePanelPresenter> dishesShowcasePanelPresenter,
                   std::shared_ptr<player::WorldSelectionHelper> worldSelectionHelper,
                   player::IUserProfile& userProfile, audio::IAudioManager& audioManager,
                   const catalogue::WorldCollection& worldCollection,
                   const catalogue::ItemsCollection& itemsCollection);

private:
    Task<> AfterInit() override;
    Task<> RepairCurrentWorld();
    // They are in the inventory already.
    void ReceiveCachedRewards(const std::vector<catalogue::SeveralItem>& cachedItems);

    LobbyLoader& loader;
    std::shared_ptr<LobbyWorldPresenter> worldPresenter;
    std::shared_ptr<LobbyUpgradePresenter> lobbyUpgradePresenter;
    std::shared_ptr<LobbyTopPanelPresenter> topPanelPresenter;
    std::shared_ptr<LobbyBottomPanelPresenter> bottomPanelPresenter;
    std::shared_ptr<DishesShowcasePanelPresenter> dishesShowcasePanelPresenter;
    std::shared_ptr<player::WorldSelectionHelper> worldSelectionHelper;
    player::IUserProfile& userProfile;
    audio::IAudioManager& audioManager;
    const catalogue::WorldCollection& worldCollection;
    const catalogue::ItemsCollection& itemsCollection;

    ViewRef<LobbyView> lobbyView;
};

} // namespace dishwave::lobby
