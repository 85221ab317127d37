// The upgrade mode, in which hammers buy the furnishings' levels: one for each tap, or as many as they can, cheapest
// first. Levels are stored in the deal that pays for them. The last one completes the world.
#pragma once

#include "audio/interfaces/IAudioManager.h"
#include "lobby/LobbyLoader.h"
#include "lobby/LobbyView.h"
#include "lobby/upgrades/WorldUpgradeModel.h"
#include "lobby/world/WorldModel.h"
#include "lobby/world/WorldView.h"
#include "navigation/interfaces/INavigation.h"
#include "player/interfaces/IAnalytics.h"
#include "player/interfaces/IInventory.h"
#include "player/interfaces/IUserProfile.h"
#include "services/interfaces/ICrashlyticsManager.h"

namespace dishwave::lobby {

class LobbyUpgradePresenter : public FlowOwner {
public:
    LobbyUpgradePresenter(WorldUpgradeModel& worldUpgradeModel, WorldModel& worldModel, LobbyLoader& loader,
                          player::IUserProfile& userProfile, player::IInventory& inventory,
                          player::IAnalytics& analytics, navigation::INavigation& navigation,
                          audio::IAudioManager& audioManager, services::ICrashlyticsManager& crashlyticsManager,
                          const catalogue::WorldUpgradableItemCollection& upgradableItemCollection,
                          const catalogue::WorldsSequenceCollection& sequenceCollection);

    Task<> InitModel(player::WorldProgression worldProgress);
    void InjectTo(const ViewRef<LobbyView>& lobby, const ViewRef<WorldView>& world);

private:
    void SubscribeEvents();
    void UpgradingStateChanged(bool isUpgradingStateActive);
    Task<> RefreshStates();
    void UpdateWorldItemsViews() const;
    void PlaceItemView(const ViewRef<WorldItemViewContainer>& slot) const;

    void OnUpgradeDeviceButtonClick(const std::string& itemId);
    Task<> AutoUpgrade();
    void LoadGameStartPopup();
    Task<> UpgradeDevice(std::string id, int levels, bool isAutoUpgrade);
    // As many of the levels as the hammers cover. False when that is none, or the deal is refused.
    bool BuyLevels(const std::string& id, int levels, int hammers, bool isAutoUpgrade);
    void TransitToNextWorld();

    WorldUpgradeModel& worldUpgradeModel;
    WorldModel& worldModel;
    LobbyLoader& loader;
    player::IUserProfile& userProfile;
    player::IInventory& inventory;
    player::IAnalytics& analytics;
    navigation::INavigation& navigation;
    audio::IAudioManager& audioManager;
    services::ICrashlyticsManager& crashlyticsManager;
    const catalogue::WorldUpgradableItemCollection& upgradableItemCollection;
    const catalogue::WorldsSequenceCollection& sequenceCollection;

    ViewRef<LobbyView> lobbyView;
    ViewRef<WorldView> worldView;
    bool isWorldMarkedCompleted = false;
};

} // namespace dishwave::lobby
