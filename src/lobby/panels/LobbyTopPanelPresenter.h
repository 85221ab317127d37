// Keeps the lobby's counters in step with the inventory, and turns a tap on one into the way to get more.
#pragma once

#include "audio/interfaces/IAudioManager.h"
#include "lobby/panels/LobbyTopPanelView.h"
#include "navigation/interfaces/INavigation.h"

namespace dishwave::lobby {

class LobbyTopPanelPresenter : public FlowOwner {
public:
    LobbyTopPanelPresenter(navigation::INavigation& navigation, player::IInventory& inventory,
                           const player::IUnbiasedTime& unbiasedTime, audio::IAudioManager& audioManager)
        : navigation(navigation), inventory(inventory), unbiasedTime(unbiasedTime), audioManager(audioManager) {}

    void InjectTo(const ViewRef<LobbyTopPanelView>& view);
    // The rewards are in the inventory already; the counters leave them out until their icons land.
    Task<> ReceiveRewards(std::vector<catalogue::SeveralItem> rewards);

private:
    Task<> UpdateUI();
    Task<> UpdateLifePanel();
    Task<> OnHeartsFrameClickedHandler();
    Task<> OnRewardLanded(std::string itemId);

    navigation::INavigation& navigation;
    player::IInventory& inventory;
    const player::IUnbiasedTime& unbiasedTime;
    audio::IAudioManager& audioManager;

    ViewRef<LobbyTopPanelView> topPanel;
    // Off while hammers are in the air.
    bool hammersDynamicUpdateActive = true;
};

} // namespace dishwave::lobby
